// The channel mapper's patch bay: where each target's output and each source's address lie, the
// rules that keep insert returns exclusive, and what the configurations' changes re-patch.
#include "model/channels/channelmapper.h"

#include "model/channels/channelmapperhooks.h"
#include "model/channels/channelmapperusbdriver.h"
#include "model/devices/analogueinputparameters.h"
#include "model/devices/zerodbinput.h"
#include "net/core/errorreport.h"
#include "net/core/systembuilder.h"

#include <cstdio>

namespace {

// The channel mapper's input channel, insert return and direct-output blocks by group of eight.
constexpr UBYTE kPatchInputBlocks[8] = { 20, 24, 19, 23, 18, 22, 17, 21 };
// Each block here serves its eight channels twice: channels 0-7 of the block are direct outputs
// and 8-15 the insert sends of the same inputs. Input 13 is in group 1, so its direct output is
// block 20, channel 5 and its insert send block 20, channel 13.
constexpr UBYTE kPatchDirectOutputBlocks[8] = { 16, 20, 15, 19, 14, 18, 13, 17 };

// Block numbers are counted apart for targets and for sources. Block 23 as a target holds input
// channels 24-31, while as a source it holds the first mix outputs, so a number from one side must
// not be used on the other.
constexpr UBYTE kPatchLocalInputsBlock = 0;
constexpr UBYTE kPatchRemoteBlock = 5;
constexpr UBYTE kPatchIOPortBlock = 9;
constexpr UBYTE kPatchLocalOutputsBlock = 3;
constexpr UBYTE kPatchBusOutputsBlock = 21;
constexpr UBYTE kPatchMixOutputsBlock = 23;
constexpr UBYTE kPatchEffectInputsBlock = 26;
constexpr UBYTE kPatchMixInputsBlock = 28;
constexpr UBYTE kPatchMonitorBlock = 30;
constexpr UBYTE kPatchEffectOutputsBlock = 31;
constexpr UBYTE kPatchMonitorPairBlock = 13;
// Added to a number of the internal block, not a block of its own: 5 and 6 are the two IEM
// channels there.
constexpr UBYTE kPatchMonitorPairIEM = 5;

constexpr auto& kPatchSurfacePreampFormat = sAnalogueInputParameters::kSurfaceNameFormat;
constexpr auto& kPatchRemotePreampFormat = sAnalogueInputParameters::kRemoteNameFormat;
constexpr UBYTE kPatchSurfacePreamps = sAnalogueInputParameters::kNumberOfSurfaceInputs;
constexpr UBYTE kPatchRemotePreamps = sAnalogueInputParameters::kNumberOfRemoteInputs;

} // namespace

// The guard lasts as long as the returned pointer, so a caller keeps it in a local for the whole
// of its access to mPatchBay; a discarded result would end it at once. Without a driver the
// pointer is null and the access simply goes ahead.
std::unique_ptr<cUSBDriverStateGuard> cChannelMapper::LockPatchBay() const
{
    return mDriver ? std::make_unique<cUSBDriverStateGuard>(*mDriver) : nullptr;
}

// --- Addresses -----------------------------------------------------------------------------------

sDFFOutput cChannelMapper::InputChannelOutput(UBYTE channel)
{
    // Channel 13 gives group 1 and slot 5, so block 24, slot 5. The outer remainder keeps the
    // index inside the table: channel 64 wraps round to group 0.
    return { kPatchInputBlocks[(channel / 8) % 8], static_cast<UBYTE>(channel % 8) };
}

sDFFOutput cChannelMapper::InputInsertOutput(UBYTE channel)
{
    // Insert returns take the upper half of the block that holds the same channels' inputs:
    // channel 13 is block 24, slot 13.
    return { kPatchInputBlocks[(channel / 8) % 8], static_cast<UBYTE>(8 + channel % 8) };
}

sDFFOutput cChannelMapper::MixExternalOutput(UBYTE bus)
{
    // Eight buses lie in each block, with their external inputs in slots 0-7 and their insert
    // returns in 8-15. Bus 10 is block 29, slot 2 here and slot 10 in MixInsertOutput.
    return { static_cast<UBYTE>(kPatchMixInputsBlock + (bus / 8) % 4), static_cast<UBYTE>(bus % 8) };
}

sDFFOutput cChannelMapper::MixInsertOutput(UBYTE bus)
{
    return { static_cast<UBYTE>(kPatchMixInputsBlock + (bus / 8) % 4), static_cast<UBYTE>(8 + bus % 8) };
}

sDFFOutput cChannelMapper::LocalOutput(UBYTE output)
{
    // Sixteen outputs lie in each block, so output 20 is block 4, slot 4. Nothing is bounded here:
    // output 32 would already be block 5, the first remote block, so the caller keeps the number
    // within its table.
    return { static_cast<UBYTE>(kPatchLocalOutputsBlock + output / 16), static_cast<UBYTE>(output % 16) };
}

sDFFOutput cChannelMapper::RemoteOutput(UBYTE output)
{
    return { static_cast<UBYTE>(kPatchRemoteBlock + output / 16), static_cast<UBYTE>(output % 16) };
}

sDFFOutput cChannelMapper::IOPortOutput(UBYTE output)
{
    return { static_cast<UBYTE>(kPatchIOPortBlock + output / 16), static_cast<UBYTE>(output % 16) };
}

sDFFOutput cChannelMapper::EffectInputOutput(UBYTE input)
{
    return { static_cast<UBYTE>(kPatchEffectInputsBlock + input / 16), static_cast<UBYTE>(input % 16) };
}

// Turns a source into the block and channel it is read from. The address starts as unpatched and a
// case fills it in only when the number is acceptable, so an empty or unsuitable source
// disconnects its target. `side` adds one to the number for the right half of a stereo target;
// `entry` matters only to the effect sends, where its parity chooses left or right.
void cChannelMapper::GetSourceAddress(const sAudioSource& source, UBYTE side, UBYTE entry, UBYTE& block,
                                      UBYTE& channel) const
{
    block = kUnpatchedBlock;
    channel = 0;
    const eAudioSourceType type = source.mSourceType;
    const int n = source.mSourceNumber + side;
    // A number past its type's sources has no address (its arithmetic would leave the block); the
    // signal generator keeps its channel on either side.
    const bool generator = type == SOURCE_UTILITY_OUTPUTS && source.mSourceNumber == kSignalGeneratorSource;
    // The first comparison depends on the order of eAudioSourceType: a type placed at or before
    // SOURCE_MIX_OUTPUTS is checked against AudioSourceCount. Where the number matters for other
    // types, their own case has to limit it.
    const bool counted = type <= SOURCE_MIX_OUTPUTS || type == SOURCE_FX_UNIT_OUTPUTS || type == SOURCE_UTILITY_OUTPUTS;
    if (counted && !generator && n >= AudioSourceCount(type))
        return;
    // Turns a number counted within a mix type into a bus under the present mixer configuration.
    // It gives -1 for a mix that fails validation or a bus out of range, and the callers then
    // leave the source unpatched.
    auto mixBus = [&](eAudioSourceType mixType) -> int {
        const sAudioSource sided { mixType, static_cast<UBYTE>(n) };
        if (!ValidateMixTypeAndNumber(sided))
            return -1;
        const UBYTE bus = GetNumberOfMixChannel(sided);
        return bus < kNumberOfMixBuses ? bus : -1;
    };
    switch (type) {
    case SOURCE_LOCAL_INPUTS:
        block = static_cast<UBYTE>(kPatchLocalInputsBlock + n / 16);
        channel = static_cast<UBYTE>(n % 16);
        break;
    case SOURCE_REMOTE_INPUTS:
        block = static_cast<UBYTE>(kPatchRemoteBlock + n / 16);
        channel = static_cast<UBYTE>(n % 16);
        break;
    case SOURCE_IO_PORT_INPUTS:
        block = static_cast<UBYTE>(kPatchIOPortBlock + n / 16);
        channel = static_cast<UBYTE>(n % 16);
        break;
    case SOURCE_DIRECT_OUTPUTS:
        block = kPatchDirectOutputBlocks[n / 8];
        channel = static_cast<UBYTE>(n % 8);
        break;
    case SOURCE_INPUT_INSERT_SENDS:
        block = kPatchDirectOutputBlocks[n / 8];
        // Insert sends use the same blocks as the direct outputs, eight channels higher.
        channel = static_cast<UBYTE>(8 + n % 8);
        break;
    case SOURCE_BUS_OUTPUTS:
        block = static_cast<UBYTE>(kPatchBusOutputsBlock + n / 16);
        channel = static_cast<UBYTE>(n % 16);
        break;
    case SOURCE_MIX_OUTPUTS:
        // Four buses lie in each mix output block, with outputs at channels 2-5 and insert sends
        // at 6-9. Bus 6 has its output at block 24, channel 4 and its insert send at block 24,
        // channel 8. The typed mix cases below use the same layout once mixBus has found the bus.
        block = static_cast<UBYTE>(kPatchMixOutputsBlock + n / 4);
        channel = static_cast<UBYTE>(2 + n % 4);
        break;
    // Here the number is taken as a bus directly, without mixBus. The use is reported as an error,
    // yet a number below kNumberOfMixBuses still gets its address.
    case SOURCE_MIX_INSERT_SENDS:
        VX_REPORT_ERROR("This has been made mix bus aware, see above, so this is redundant, SOURCE_MIX_INSERT_SENDS - %d",
                        n);
        if (n < kNumberOfMixBuses) {
            block = static_cast<UBYTE>(kPatchMixOutputsBlock + n / 4);
            channel = static_cast<UBYTE>(6 + n % 4);
        }
        break;
    case SOURCE_MONO_GROUP_OUTPUTS:
    case SOURCE_STEREO_GROUP_OUTPUTS:
    case SOURCE_MONO_AUX_OUTPUTS:
    case SOURCE_STEREO_AUX_OUTPUTS:
    case SOURCE_MAIN_OUTPUTS:
    case SOURCE_MONO_MATRIX_OUTPUTS:
    case SOURCE_STEREO_MATRIX_OUTPUTS:
        if (const int bus = mixBus(type); bus >= 0) {
            block = static_cast<UBYTE>(kPatchMixOutputsBlock + bus / 4);
            channel = static_cast<UBYTE>(2 + bus % 4);
        }
        break;
    case SOURCE_MONO_GROUP_INSERT_SENDS:
    case SOURCE_STEREO_GROUP_INSERT_SENDS:
    case SOURCE_MONO_AUX_INSERT_SENDS:
    case SOURCE_STEREO_AUX_INSERT_SENDS:
    case SOURCE_MAIN_INSERT_SENDS:
    case SOURCE_MONO_MATRIX_INSERT_SENDS:
    case SOURCE_STEREO_MATRIX_INSERT_SENDS:
        if (const int bus = mixBus(type); bus >= 0) {
            block = static_cast<UBYTE>(kPatchMixOutputsBlock + bus / 4);
            channel = static_cast<UBYTE>(6 + bus % 4);
        }
        break;
    case SOURCE_UTILITY_OUTPUTS:
        block = kInternalBlock;
        // The generator's own number is used rather than n, which side 1 would have moved on to
        // the next channel.
        channel = generator ? kSignalGeneratorSource : static_cast<UBYTE>(n);
        break;
    case SOURCE_FX_UNIT_OUTPUTS:
        block = static_cast<UBYTE>(kPatchEffectOutputsBlock + n / 16);
        channel = static_cast<UBYTE>(n % 16);
        break;
    // Effect sends have no block of their own but lie among the bus outputs, in the order groups,
    // mono effect sends, mono auxes, stereo effect sends. With 4 mono groups, 2 stereo groups, 2
    // mono sends, 3 mono auxes and 1 stereo send, base is 8: send 1 is bus output 9, and send 2,
    // the stereo one, is 13 for an even entry and 14 for an odd one.
    case SOURCE_FX_SENDS: {
        const sMixerConfigurationSettings& c = mMixerConfiguration;
        const int mono = c.mNumberOfMonoFXSends;
        const int stereo = c.mNumberOfStereoFXSends;
        const int send = source.mSourceNumber;
        if (send >= mono + stereo)
            break;
        const int base = c.mNumberOfMonoGroups + 2 * c.mNumberOfStereoGroups;
        const int raw = send < mono ? base + send : base + mono + c.mNumberOfMonoAuxes + 2 * (send - mono) + (entry & 1);
        // The bus outputs fill two blocks of sixteen. From 32 on the block would be 23, which
        // belongs to the mix outputs, so such a send stays unpatched.
        if (raw >= 32)
            break;
        block = static_cast<UBYTE>(kPatchBusOutputsBlock + raw / 16);
        channel = static_cast<UBYTE>(raw % 16);
        break;
    }
    // The wedge, IEM and reserved sources have fixed channels in the internal block, the same
    // block that the utility outputs index by number. The paired ones accept only numbers 0 and 1
    // and ignore `side`.
    case SOURCE_WEDGE:
        block = kInternalBlock;
        channel = 4;
        break;
    case SOURCE_RESERVED_27:
        if (source.mSourceNumber < 2) {
            block = kInternalBlock;
            channel = static_cast<UBYTE>(2 + source.mSourceNumber);
        }
        break;
    case SOURCE_RESERVED_28:
        block = kInternalBlock;
        channel = 7;
        break;
    case SOURCE_IEM:
        if (source.mSourceNumber < 2) {
            block = kInternalBlock;
            channel = static_cast<UBYTE>(kPatchMonitorPairIEM + source.mSourceNumber);
        }
        break;
    default:
        break;
    }
}

// All the Repatch methods end here. It resolves the source, stores the address with its polarity
// and marks the entry pending. It returns true only if the entry changed, and false for a target
// outside the patch bay. It does not wake the driver; that is left to RequestServiceIfChanged, so
// that many changes can share one request.
bool cChannelMapper::ConfigurePatchBay(sDFFOutput output, const sAudioSource& source, UBYTE side, UBYTE entry,
                                       bool invert)
{
    if (output.mBlock >= kNumberOfBlocks || output.mSlot >= kOutputsPerBlock)
        return false;
    UBYTE block = kUnpatchedBlock;
    UBYTE channel = 0;
    GetSourceAddress(source, side, entry, block, channel);
    const UBYTE flag = invert ? 1 : 0;
    {
        // One guard covers both the comparison and the write, so the entry is judged and replaced
        // as a unit. The braces end it before InformShownEntry is called.
        const auto guard = LockPatchBay();
        sPatchBayEntry& target = mPatchBay[output.mBlock][output.mSlot];
        // An equal entry is left as it is, including its pending mark. This is what lets callers
        // re-patch whole tables freely: only real differences are queued. The polarity takes part,
        // so flipping it alone counts as a change.
        if (target.mBlock == block && target.mChannel == channel && target.mInvert == flag)
            return false;
        // The last value marks the entry as pending until TakePendingEntry clears it.
        target = { block, channel, flag, 1 };
    }
    mPatchChanged = true;
    // Only the block being shown has its slots reported; changes in other blocks are stored
    // without notice.
    if (output.mBlock == mShownBlock)
        InformShownEntry(output.mSlot);
    return true;
}

sPatchBayEntry cChannelMapper::GetPatchBayEntry(UBYTE block, UBYTE slot) const
{
    // A position outside the patch bay reads as a default entry. A valid one is returned as a copy
    // taken under the guard, so the caller holds no reference into the patch bay.
    if (block >= kNumberOfBlocks || slot >= kOutputsPerBlock)
        return {};
    const auto guard = LockPatchBay();
    return mPatchBay[block][slot];
}

// Clears the mark of one pending entry per call and returns false once none is left. It goes
// through the blocks within each slot, so an entry at block 9, slot 0 is taken before one at block
// 3, slot 1. It takes no guard itself.
bool cChannelMapper::TakePendingEntry()
{
    for (UBYTE slot = 0; slot < kOutputsPerBlock; ++slot) {
        for (UBYTE block = 0; block < kNumberOfBlocks; ++block) {
            if (mPatchBay[block][slot].mPending) {
                mPatchBay[block][slot].mPending = 0;
                return true;
            }
        }
    }
    return false;
}

// The same search as TakePendingEntry but without clearing, so asking does not use up an entry.
bool cChannelMapper::HasPendingEntry() const
{
    for (const auto& block : mPatchBay)
        for (const sPatchBayEntry& entry : block)
            if (entry.mPending)
                return true;
    return false;
}

// Makes one request for all the changes since the last call. The flag is cleared first, so a
// change made while the request runs sets it anew instead of being wiped. Without a driver the
// flag is still dropped, but the entries keep their pending marks.
void cChannelMapper::RequestServiceIfChanged()
{
    if (!mPatchChanged)
        return;
    mPatchChanged = false;
    if (mDriver)
        mDriver->RequestService();
}

// --- Re-patching ---------------------------------------------------------------------------------

void cChannelMapper::RepatchInputChannel(UBYTE channel)
{
    // The table is read here, not passed in, so a new source must be stored before the channel is
    // re-patched. The same holds for the other Repatch methods that work from a table.
    ConfigurePatchBay(InputChannelOutput(channel), mTables[MAPPER_INPUT_CHANNELS].Get(channel), 0, channel, false);
}

void cChannelMapper::RepatchInputInsert(UBYTE channel)
{
    ConfigurePatchBay(InputInsertOutput(channel), mTables[MAPPER_INPUT_INSERT_RETURNS].Get(channel), 0, channel,
                      false);
}

void cChannelMapper::RepatchMixInsert(int type, UBYTE entry)
{
    // An entry beyond the configured mixes has no bus and therefore no slot to patch; its source
    // just stays in the table.
    const UBYTE bus = MixTableBus(type, entry);
    if (bus == sMixerConfigurationSettings::kInvalidNumber)
        return;
    const sAudioSource source = mTables[MAPPER_MIX_INSERT_FIRST + type].Get(entry);
    ConfigurePatchBay(MixInsertOutput(bus), source, 0, entry, false);
    // A stereo mix takes two neighbouring buses, and side 1 feeds the second from the next source
    // number: with source number 10 on bus 6, bus 7 gets number 11. The bound keeps the second
    // half from running past the last bus.
    if (IsStereoMixTable(type) && bus + 1 < kNumberOfMixBuses)
        ConfigurePatchBay(MixInsertOutput(static_cast<UBYTE>(bus + 1)), source, 1, entry, false);
}

// Physical outputs carry their polarity along, and without a polarity object they count as not
// inverted. The entry is also passed on as `entry`, which gives an even effect input the left half
// of a stereo effect send and an odd one the right half.
void cChannelMapper::RepatchOutput(eMapperTable table, UBYTE entry)
{
    const sAudioSource source = mTables[table].Get(entry);
    switch (table) {
    case MAPPER_LOCAL_OUTPUTS:
        ConfigurePatchBay(LocalOutput(entry), source, 0, entry, mPolarity && mPolarity->IsLocalInverted(entry));
        break;
    case MAPPER_REMOTE_OUTPUTS:
        ConfigurePatchBay(RemoteOutput(entry), source, 0, entry, mPolarity && mPolarity->IsRemoteInverted(entry));
        break;
    case MAPPER_IO_PORT_OUTPUTS:
        ConfigurePatchBay(IOPortOutput(entry), source, 0, entry, mPolarity && mPolarity->IsIOPortInverted(entry));
        break;
    case MAPPER_EFFECT_INPUTS:
        ConfigurePatchBay(EffectInputOutput(entry), source, 0, entry, false);
        break;
    case MAPPER_WEDGE_INPUT:
        // The monitor targets sit at slot 4 for the wedge and 5 and 6 for IEM, matching the
        // channels that the same sources have in GetSourceAddress.
        ConfigurePatchBay({ kPatchMonitorBlock, 4 }, source, 0, entry, false);
        break;
    case MAPPER_IEM_INPUTS:
        ConfigurePatchBay({ kPatchMonitorBlock, static_cast<UBYTE>(5 + entry) }, source, 0, entry, false);
        break;
    default:
        break;
    }
}

void cChannelMapper::RepatchMonitorPair()
{
    // A non-zero flag selects utility outputs 5 and 6, otherwise 0 and 1. The flag is read through
    // its pointer unchecked, so mMonitorFlag has to be set before this is called.
    const UBYTE first = *mMonitorFlag != 0 ? kPatchMonitorPairIEM : 0;
    for (UBYTE side = 0; side < 2; ++side)
        ConfigurePatchBay({ kPatchMonitorPairBlock, side },
                          { SOURCE_UTILITY_OUTPUTS, static_cast<UBYTE>(first + side) }, 0, side, false);
    RequestServiceIfChanged();
}

// A bus fed this way ignores its external source table, though the table keeps its entry.
bool cChannelMapper::IsBusFedInternally(UBYTE bus) const
{
    return IsBusFedByTalkback(bus) || IsSignalGeneratorAssigned(bus);
}

void cChannelMapper::RepatchMixBus(UBYTE bus)
{
    if (bus >= kNumberOfMixBuses)
        return;
    // The order sets the priority: talkback wins over the signal generator, and both win over the
    // table. Since neither overwrites the table, running this again after an assignment has ended
    // brings the bus's own source back.
    if (IsBusFedByTalkback(bus)) {
        ConfigurePatchBay(MixExternalOutput(bus), { SOURCE_UTILITY_OUTPUTS, kTalkbackSource }, 0, 0, false);
        return;
    }
    if (IsSignalGeneratorAssigned(bus)) {
        ConfigurePatchBay(MixExternalOutput(bus), { SOURCE_UTILITY_OUTPUTS, kSignalGeneratorSource }, 0, 0, false);
        return;
    }
    int type = 0;
    UBYTE entry = 0;
    bool right = false;
    // Goes from a bus back to its table type and entry, the reverse of MixTableBus. A bus that no
    // configured mix uses gets the empty source, which removes whatever an earlier configuration
    // had patched there.
    if (!FindMixTableEntry(bus, type, entry, right)) {
        ConfigurePatchBay(MixExternalOutput(bus), sAudioSource {}, 0, 0, false);
        return;
    }
    // The right bus of a stereo mix shares the entry of the left one and takes the next source
    // number.
    ConfigurePatchBay(MixExternalOutput(bus), mTables[MAPPER_MIX_EXTERNAL_FIRST + type].Get(entry), right ? 1 : 0,
                      entry, false);
}

void cChannelMapper::RepatchMixExternalEntry(int type, UBYTE entry)
{
    const UBYTE bus = MixTableBus(type, entry);
    if (bus == sMixerConfigurationSettings::kInvalidNumber)
        return;
    // The two buses of a stereo mix are tested separately, as talkback or the generator may feed
    // just one of them. The skipped one keeps its internal feed, and the new source waits in the
    // table.
    if (!IsBusFedInternally(bus))
        RepatchMixBus(bus);
    if (IsStereoMixTable(type) && !IsBusFedInternally(static_cast<UBYTE>(bus + 1)))
        RepatchMixBus(static_cast<UBYTE>(bus + 1));
}

// RepatchOutput asks for the polarity afresh, so the new state must already be in place when this
// is called. An output outside the table is ignored, but any change still waiting is requested all
// the same. The remote and IO port versions work alike.
void cChannelMapper::UpdateLocalOutputPolarity(UBYTE output)
{
    if (output < mTables[MAPPER_LOCAL_OUTPUTS].Size())
        RepatchOutput(MAPPER_LOCAL_OUTPUTS, output);
    RequestServiceIfChanged();
}

void cChannelMapper::UpdateRemoteOutputPolarity(UBYTE output)
{
    if (output < mTables[MAPPER_REMOTE_OUTPUTS].Size())
        RepatchOutput(MAPPER_REMOTE_OUTPUTS, output);
    RequestServiceIfChanged();
}

void cChannelMapper::UpdateIOPortOutputPolarity(UBYTE output)
{
    if (output < mTables[MAPPER_IO_PORT_OUTPUTS].Size())
        RepatchOutput(MAPPER_IO_PORT_OUTPUTS, output);
    RequestServiceIfChanged();
}

// --- Table writes ------------------------------------------------------------------------------

bool cChannelMapper::ApplyTable(eMapperTable table, const std::vector<sAudioSource>& sources)
{
    // Each kind of table has its own side effects, so the writes part ways here. The range tests
    // below depend on the order of eMapperTable: mix externals, then mix insert returns, then
    // local outputs. Informing about the given table and the final service request are left to the
    // caller.
    if (table == MAPPER_INPUT_CHANNELS)
        return ApplyInputChannels(sources);
    if (table == MAPPER_INPUT_INSERT_RETURNS || (table >= MAPPER_MIX_INSERT_FIRST && table < MAPPER_LOCAL_OUTPUTS)) {
        bool changed = false;
        // The call stands before the `||`, so an earlier change cannot short-circuit it and leave
        // the later entries unapplied. Surplus sources are ignored, and entries without a source
        // keep theirs.
        for (UBYTE entry = 0; entry < sources.size() && entry < mTables[table].Size(); ++entry)
            changed = ApplyInsertReturn(table, entry, sources[entry]) || changed;
        return changed;
    }
    if (table >= MAPPER_MIX_EXTERNAL_FIRST && table < MAPPER_MIX_INSERT_FIRST)
        return ApplyMixExternal(table - MAPPER_MIX_EXTERNAL_FIRST, sources);
    return ApplyOutputs(table, sources);
}

// The selector is told on both sides of the write: at the first call the table still holds the old
// source, at the second the new one. Moving Set out from between them would make both calls see
// the same source.
void cChannelMapper::SetInputChannelSource(UBYTE channel, const sAudioSource& source)
{
    if (mSelector)
        mSelector->CreateInputPreAmpAssignments(channel, true);
    mTables[MAPPER_INPUT_CHANNELS].Set(channel, source);
    if (mSelector)
        mSelector->CreateInputPreAmpAssignments(channel, false);
    RepatchInputChannel(channel);
}

bool cChannelMapper::ApplyInputChannels(const std::vector<sAudioSource>& sources)
{
    bool changed = false;
    for (UBYTE channel = 0; channel < sources.size() && channel < kNumberOfInputChannels; ++channel) {
        // An equal source is passed over so that the selector does not rebuild its assignments for
        // nothing.
        if (mTables[MAPPER_INPUT_CHANNELS].Get(channel) == sources[channel])
            continue;
        SetInputChannelSource(channel, sources[channel]);
        changed = true;
    }
    return changed;
}

bool cChannelMapper::ApplyOutputs(eMapperTable table, const std::vector<sAudioSource>& sources)
{
    cAudioSourceTable& entries = mTables[table];
    bool changed = false;
    for (UBYTE entry = 0; entry < sources.size() && entry < entries.Size(); ++entry) {
        if (!(entries.Get(entry) == sources[entry])) {
            entries.Set(entry, sources[entry]);
            changed = true;
        }
        // This runs for unchanged entries too, which picks up a new polarity or address at no
        // cost, since ConfigurePatchBay drops equal entries. The result reports only changes of
        // the table.
        RepatchOutput(table, entry);
    }
    return changed;
}

void cChannelMapper::SetMixExternalSource(int type, UBYTE entry, const sAudioSource& source)
{
    const UBYTE bus = MixTableBus(type, entry);
    const bool configured = bus != sMixerConfigurationSettings::kInvalidNumber;
    const bool stereo = IsStereoMixTable(type);
    // A stereo mix occupies two buses, so the selector hears of both, before and after. For an
    // entry without a bus the source is only stored, since there is no preamp assignment or patch
    // to move.
    if (configured && mSelector) {
        mSelector->CreateMixPreAmpAssignments(bus, true);
        if (stereo)
            mSelector->CreateMixPreAmpAssignments(static_cast<UBYTE>(bus + 1), true);
    }
    mTables[MAPPER_MIX_EXTERNAL_FIRST + type].Set(entry, source);
    if (!configured)
        return;
    if (mSelector) {
        mSelector->CreateMixPreAmpAssignments(bus, false);
        if (stereo)
            mSelector->CreateMixPreAmpAssignments(static_cast<UBYTE>(bus + 1), false);
    }
    RepatchMixExternalEntry(type, entry);
}

bool cChannelMapper::ApplyMixExternal(int type, const std::vector<sAudioSource>& sources)
{
    cAudioSourceTable& entries = mTables[MAPPER_MIX_EXTERNAL_FIRST + type];
    bool changed = false;
    for (UBYTE entry = 0; entry < sources.size() && entry < entries.Size(); ++entry) {
        if (entries.Get(entry) == sources[entry])
            continue;
        SetMixExternalSource(type, entry, sources[entry]);
        changed = true;
    }
    return changed;
}

// Only the first numbers of the local and remote inputs have a preamp; higher numbers of the same
// types fail the test, and LinkZerodB then does nothing.
bool cChannelMapper::IsPreamp(const sAudioSource& source)
{
    return (source.mSourceType == SOURCE_LOCAL_INPUTS && source.mSourceNumber < kPatchSurfacePreamps)
           || (source.mSourceType == SOURCE_REMOTE_INPUTS && source.mSourceNumber < kPatchRemotePreamps);
}

void cChannelMapper::LinkZerodB(const sAudioSource& source, bool set)
{
    if (!IsPreamp(source))
        return;
    char preamp[64];
    // Source numbers count from zero and preamp names from one, so source 0 becomes the preamp
    // numbered 1.
    std::snprintf(preamp, sizeof preamp,
                  source.mSourceType == SOURCE_LOCAL_INPUTS ? kPatchSurfacePreampFormat : kPatchRemotePreampFormat,
                  source.mSourceNumber + 1);
    // The object's parameters 0, 1 and 2 are paired with the preamp's 1, 2 and 3. Adding p to the
    // first method relies on the preamp's methods being numbered consecutively.
    auto queue = [&](UBYTE unlink) {
        for (UWORD p = 0; p < 3; ++p)
            AddOptionalParameterLinkingCommand(cZerodBInput::kObjectName, MethodOf(cParameterIndex(p)), preamp,
                                               MethodOf(cParameterIndex(1)) + p, true, unlink, 1);
    };
    // Linked with the present value and unlinked again: the preamp takes the fixed settings once
    // and stays free.
    if (set)
        queue(0);
    // The unlink is queued in both cases: after the link when setting, alone when releasing. The
    // order matters, because unlinking first would leave the preamp tied to the fixed settings.
    queue(1);
}

// Switches the insert of an input channel, or of each bus a mix entry occupies. `table` must be
// one of the insert return tables, as the mix type is worked out from it by subtraction. Without a
// host, or for an unconfigured mix, nothing happens.
void cChannelMapper::ActivateInsert(eMapperTable table, UBYTE entry, bool active)
{
    if (!mHost)
        return;
    if (table == MAPPER_INPUT_INSERT_RETURNS) {
        if (active)
            mHost->ActivateInputInsertIntermediate(entry);
        else
            mHost->DeactivateInputInsertIntermediate(entry);
        return;
    }
    const int type = table - MAPPER_MIX_INSERT_FIRST;
    const UBYTE bus = MixTableBus(type, entry);
    if (bus == sMixerConfigurationSettings::kInvalidNumber)
        return;
    const int buses = IsStereoMixTable(type) ? 2 : 1;
    for (int i = 0; i < buses; ++i) {
        if (active)
            mHost->ActivateMixInsertIntermediate(static_cast<UBYTE>(bus + i));
        else
            mHost->DeactivateMixInsertIntermediate(static_cast<UBYTE>(bus + i));
    }
}

// Assigns an insert return and enforces that its source feeds nothing else among the inputs and
// mix externals. The old preamp is released, the table written, other uses of the new source
// removed, the insert switched, and the return patched last.
bool cChannelMapper::ApplyInsertReturn(eMapperTable table, UBYTE entry, const sAudioSource& source)
{
    cAudioSourceTable& entries = mTables[table];
    const sAudioSource old = entries.Get(entry);
    if (old == source)
        return false;
    const bool mix = table != MAPPER_INPUT_INSERT_RETURNS;
    const int type = mix ? table - MAPPER_MIX_INSERT_FIRST : -1;
    // MixerConfigurationChanged later activates and patches such an entry, once the configuration
    // has grown to include it.
    if (mix && MixTableBus(type, entry) == sMixerConfigurationSettings::kInvalidNumber) {
        // Beyond the configured mixes: only kept.
        entries.Set(entry, source);
        return true;
    }
    if (IsPreamp(old))
        LinkZerodB(old, false);
    entries.Set(entry, source);
    if (source.mSourceType == SOURCE_MUTED_CHANNEL) {
        ActivateInsert(table, entry, false);
    } else {
        // If local input 3 fed input channel 7 and now becomes an insert return, channel 7 is left
        // empty. A stereo return also uses the next source number, so that one has to be freed as
        // well.
        UnassignSource(source);
        if (mix && IsStereoMixTable(type))
            UnassignSource({ source.mSourceType, static_cast<UBYTE>(source.mSourceNumber + 1) });
        ActivateInsert(table, entry, true);
        if (IsPreamp(source))
            LinkZerodB(source, true);
    }
    if (mix)
        RepatchMixInsert(type, entry);
    else
        RepatchInputInsert(entry);
    return true;
}

// Removes a source from all input channels and mix externals that use it, and informs once for
// each table touched rather than for each entry. Outputs and insert returns are not searched, so a
// source may still go to several outputs.
void cChannelMapper::UnassignSource(const sAudioSource& source)
{
    const sAudioSource none {};
    bool inputsChanged = false;
    cAudioSourceTable& inputs = mTables[MAPPER_INPUT_CHANNELS];
    for (UBYTE channel = 0; channel < kNumberOfInputChannels; ++channel) {
        if (!(inputs.Get(channel) == source))
            continue;
        SetInputChannelSource(channel, none);
        inputsChanged = true;
        const UBYTE pair = channel / 2;
        // A linked pair must not keep half a source, so the partner is emptied too. Flipping the
        // lowest bit finds it: 6 gives 7 and 7 gives 6.
        if (mInputConfiguration.mStereoLinks[pair] != 0) {
            const UBYTE partner = static_cast<UBYTE>(channel ^ 1);
            if (!(inputs.Get(partner) == none))
                SetInputChannelSource(partner, none);
        }
    }
    if (inputsChanged)
        InformTable(P_INPUT_CHANNELS);

    for (int type = 0; type < kNumberOfMapperMixTypes; ++type) {
        cAudioSourceTable& entries = mTables[MAPPER_MIX_EXTERNAL_FIRST + type];
        bool changed = false;
        for (UBYTE entry = 0; entry < entries.Size(); ++entry) {
            const sAudioSource present = entries.Get(entry);
            // A stereo entry stores only its left source but uses the next one as well. An entry
            // with source number 4 also occupies 5, so freeing 5 has to clear it.
            const bool same = present == source
                              || (IsStereoMixTable(type) && present.mSourceType == source.mSourceType
                                  && present.mSourceNumber + 1 == source.mSourceNumber);
            if (!same || present == none)
                continue;
            SetMixExternalSource(type, entry, none);
            changed = true;
        }
        // Relies on the mix external parameters being numbered in the same order as the mix types.
        if (changed)
            InformTable(static_cast<UWORD>(P_MIX_EXTERNAL_INPUTS + type));
    }
    RequestServiceIfChanged();
}

// Applies the rule of ApplyInsertReturn to returns already in the tables. `inputs` chooses whether
// the input channels' returns are included. Mix returns beyond the configuration are left out, so
// a stored but inactive return takes no source away.
void cChannelMapper::MakeInsertReturnsExclusive(bool inputs)
{
    if (inputs) {
        for (UBYTE channel = 0; channel < kNumberOfInputChannels; ++channel) {
            const sAudioSource source = mTables[MAPPER_INPUT_INSERT_RETURNS].Get(channel);
            if (source.mSourceType != SOURCE_MUTED_CHANNEL)
                UnassignSource(source);
        }
    }
    for (int type = 0; type < kNumberOfMapperMixTypes; ++type) {
        for (UBYTE entry = 0; entry < ConfiguredMixEntries(type); ++entry) {
            const sAudioSource source = mTables[MAPPER_MIX_INSERT_FIRST + type].Get(entry);
            if (source.mSourceType == SOURCE_MUTED_CHANNEL)
                continue;
            UnassignSource(source);
            if (IsStereoMixTable(type))
                UnassignSource({ source.mSourceType, static_cast<UBYTE>(source.mSourceNumber + 1) });
        }
    }
}

// --- Configuration changes -----------------------------------------------------------------------

void cChannelMapper::MixerConfigurationChanged()
{
    // The settings are copied first because the addresses below depend on them: two more mono
    // groups move every effect send up by two bus outputs. So targets are patched again even
    // though their table entries stay the same.
    if (mConfigurationSource)
        mMixerConfiguration = *mConfigurationSource;
    for (UBYTE channel = 0; channel < kNumberOfInputChannels; ++channel)
        RepatchInputChannel(channel);
    for (UBYTE output = 0; output < mTables[MAPPER_LOCAL_OUTPUTS].Size(); ++output)
        RepatchOutput(MAPPER_LOCAL_OUTPUTS, output);
    for (int type = 0; type < kNumberOfMapperMixTypes; ++type) {
        const eMapperTable table = eMapperTable(MAPPER_MIX_INSERT_FIRST + type);
        for (UBYTE entry = 0; entry < ConfiguredMixEntries(type); ++entry) {
            // Entries that have just become configured were only stored until now, so their
            // inserts are activated here before their returns are patched.
            if (mTables[table].Get(entry).mSourceType != SOURCE_MUTED_CHANNEL)
                ActivateInsert(table, entry, true);
            RepatchMixInsert(type, entry);
        }
    }
    for (UBYTE bus = 0; bus < kNumberOfMixBuses; ++bus)
        RepatchMixBus(bus);
    for (UBYTE output = 0; output < mTables[MAPPER_REMOTE_OUTPUTS].Size(); ++output)
        RepatchOutput(MAPPER_REMOTE_OUTPUTS, output);
    for (UBYTE output = 0; output < mTables[MAPPER_IO_PORT_OUTPUTS].Size(); ++output)
        RepatchOutput(MAPPER_IO_PORT_OUTPUTS, output);
    // Newly configured returns now claim their sources and may empty inputs and mix externals
    // patched above; UnassignSource re-patches those itself.
    MakeInsertReturnsExclusive(false);
    for (UBYTE input = 0; input < mTables[MAPPER_EFFECT_INPUTS].Size(); ++input)
        RepatchOutput(MAPPER_EFFECT_INPUTS, input);
    ClearTalkbackAssigns(false);
    RepatchMonitorPair();
    // Generator assignments are kept by bus number, and a bus may now belong to another mix, so
    // they are all dropped. Only buses that were assigned are reported, each with the value 0.
    for (UBYTE bus = 0; bus < kNumberOfMixBuses; ++bus) {
        if (mSignalGeneratorAssigns[bus] == 0)
            continue;
        SetSignalGeneratorAssign(bus, false);
        InformByte(static_cast<UWORD>(P_SIGNAL_GENERATOR_ASSIGNS + bus), 0);
    }
    // RequestServiceIfChanged has already run inside RepatchMonitorPair and may have cleared the
    // flag. Setting it here ensures one request after the last step, even if no entry differs.
    mPatchChanged = true;
    RequestServiceIfChanged();
}

void cChannelMapper::InputConfigurationChanged()
{
    const sInputConfigurationSettings old = mInputConfiguration;
    // Without a link source the old settings are compared with themselves; no pair then counts as
    // newly linked and the tables stay as they are.
    const sInputConfigurationSettings now = mStereoLinkSource ? *mStereoLinkSource : old;
    const sAudioSource none {};
    cAudioSourceTable& inputs = mTables[MAPPER_INPUT_CHANNELS];
    cAudioSourceTable& returns = mTables[MAPPER_INPUT_INSERT_RETURNS];
    bool inputsChanged = false;
    bool returnsChanged = false;
    bool outputsChanged[kNumberOfMapperTables] = {};
    // A linked pair must be fed by an even source and the one after it, of the same type: 4 and 5
    // pass, 5 and 6 do not. Two empty sources fail as well, because their numbers are equal, so
    // such a pair is emptied again and reported.
    auto properPair = [](const sAudioSource& left, const sAudioSource& right) {
        return left.mSourceNumber % 2 == 0 && left.mSourceType == right.mSourceType
               && right.mSourceNumber == left.mSourceNumber + 1;
    };
    for (UBYTE pair = 0; pair < sInputConfigurationSettings::kNumberOfInputPairs; ++pair) {
        // Only pairs that become linked now are examined; unlinking a pair changes none of its
        // sources.
        if (now.mStereoLinks[pair] == 0 || old.mStereoLinks[pair] != 0)
            continue;
        const UBYTE left = static_cast<UBYTE>(2 * pair);
        const UBYTE right = static_cast<UBYTE>(left + 1);
        if (!properPair(inputs.Get(left), inputs.Get(right))) {
            SetInputChannelSource(left, none);
            SetInputChannelSource(right, none);
            inputsChanged = true;
        }
        if (!properPair(returns.Get(left), returns.Get(right))) {
            for (UBYTE channel : { left, right }) {
                // The source must be read before the second loop over the pair empties the
                // returns, as it tells which preamp to release and which effect pair is affected.
                const sAudioSource source = returns.Get(channel);
                if (IsPreamp(source))
                    LinkZerodB(source, false);
                if (source.mSourceType != SOURCE_FX_UNIT_OUTPUTS)
                    continue;
                // The channel fed by the other output of this effect pair takes the pair's first
                // output, and this effect input takes that channel's insert send.
                const UBYTE other = static_cast<UBYTE>(source.mSourceNumber ^ 1);
                // If channel 0 loses effect output 5 while channel 9 is fed by output 4, channel 9
                // stays on 4 and effect input 5 takes channel 9's insert send. Had channel 0 held
                // 4 and channel 9 held 5, channel 9 would move to 4 and effect input 4 would take
                // its send. The pair itself is skipped, since its returns are about to be emptied,
                // and the search stops at the first match.
                for (UBYTE c = 0; c < kNumberOfInputChannels; ++c) {
                    const sAudioSource fed = returns.Get(c);
                    if (fed.mSourceType != SOURCE_FX_UNIT_OUTPUTS || fed.mSourceNumber != other || c == left
                        || c == right)
                        continue;
                    returns.Set(c, { SOURCE_FX_UNIT_OUTPUTS, static_cast<UBYTE>(other & ~1u) });
                    RepatchInputInsert(c);
                    if (source.mSourceNumber < mTables[MAPPER_EFFECT_INPUTS].Size()) {
                        mTables[MAPPER_EFFECT_INPUTS].Set(source.mSourceNumber, { SOURCE_INPUT_INSERT_SENDS, c });
                        RepatchOutput(MAPPER_EFFECT_INPUTS, source.mSourceNumber);
                        outputsChanged[MAPPER_EFFECT_INPUTS] = true;
                    }
                    break;
                }
            }
            for (UBYTE channel : { left, right }) {
                // The table is emptied before the re-patch, which reads it.
                returns.Set(channel, none);
                ActivateInsert(MAPPER_INPUT_INSERT_RETURNS, channel, false);
                RepatchInputInsert(channel);
            }
            returnsChanged = true;
            // Nothing may carry the insert send of either channel any more.
            for (eMapperTable table : { MAPPER_LOCAL_OUTPUTS, MAPPER_REMOTE_OUTPUTS, MAPPER_IO_PORT_OUTPUTS,
                                        MAPPER_EFFECT_INPUTS }) {
                // Runs after the effect inputs were redirected above. Those now carry the send of
                // a channel outside the pair and so are kept.
                for (UBYTE entry = 0; entry < mTables[table].Size(); ++entry) {
                    const sAudioSource carried = mTables[table].Get(entry);
                    if (carried.mSourceType != SOURCE_INPUT_INSERT_SENDS
                        || (carried.mSourceNumber != left && carried.mSourceNumber != right))
                        continue;
                    mTables[table].Set(entry, none);
                    RepatchOutput(table, entry);
                    outputsChanged[table] = true;
                }
            }
        }
    }
    if (inputsChanged)
        InformTable(P_INPUT_CHANNELS);
    if (returnsChanged)
        InformTable(P_INPUT_INSERT_RETURNS);
    // Each table is reported once, after all pairs are done, however many of its entries changed.
    for (eMapperTable table : { MAPPER_LOCAL_OUTPUTS, MAPPER_REMOTE_OUTPUTS, MAPPER_IO_PORT_OUTPUTS,
                                MAPPER_EFFECT_INPUTS })
        if (outputsChanged[table])
            InformTable(TableParameter(table));
    // Stored last, so the selector calls made above still find the old links in
    // mInputConfiguration.
    mInputConfiguration = now;
    // Forces a service request even if no patch entry came out different.
    mPatchChanged = true;
    RequestServiceIfChanged();
}
