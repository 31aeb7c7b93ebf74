/*
 * Keeps the tables that name the audio source of every input, insert return, mix bus and output,
 * and turns them into patch bay entries that a driver is asked to service. Network messages are
 * decoded into one parameter or a whole status record, compared with what is stored, written to
 * the battery-backed tables and told to subscribers. Direct inputs and outputs are repatched at
 * once, while a change to a mix bus first runs through a short silencing sequence: a setter marks
 * the bus and later ticks lower its attenuator, wait, repatch and restore it. The constructor
 * replays the stored state through the same repatch methods, so the tables must be attached and
 * valid before anything is patched.
 */
#include "model/channels/channelmapper.h"

#include "model/channels/channelmapperhooks.h"
#include "model/channels/channelmapperusbdriver.h"
#include "net/core/convert.h"
#include "net/core/errorreport.h"
#include "net/files/batterybackedsrammanager.h"
#include "net/files/markedrecords.h"

#include <cstring>

namespace {

// Ties a table to its number of entries. The constructor sizes the memory block from it and
// ParameterRange the message payload, so one number decides both.
struct sMapperTableInfo
{
    eMapperTable mTable;
    // Counts source pairs, not bytes: 48 entries make a parameter of 96 bytes.
    UBYTE mEntries;
};

// The tables in the order of their battery-backed blocks.
constexpr sMapperTableInfo kMapperTableBlocks[kNumberOfMapperTables] = {
    { MAPPER_INPUT_CHANNELS, 48 },
    { MAPPER_INPUT_INSERT_RETURNS, 48 },
    { eMapperTable(MAPPER_MIX_EXTERNAL_FIRST + 0), 20 },
    { eMapperTable(MAPPER_MIX_EXTERNAL_FIRST + 1), 10 },
    { eMapperTable(MAPPER_MIX_EXTERNAL_FIRST + 2), 20 },
    { eMapperTable(MAPPER_MIX_EXTERNAL_FIRST + 3), 10 },
    { eMapperTable(MAPPER_MIX_EXTERNAL_FIRST + 4), 3 },
    { eMapperTable(MAPPER_MIX_EXTERNAL_FIRST + 5), 20 },
    { eMapperTable(MAPPER_MIX_EXTERNAL_FIRST + 6), 10 },
    { eMapperTable(MAPPER_MIX_INSERT_FIRST + 0), 20 },
    { eMapperTable(MAPPER_MIX_INSERT_FIRST + 1), 10 },
    { eMapperTable(MAPPER_MIX_INSERT_FIRST + 2), 20 },
    { eMapperTable(MAPPER_MIX_INSERT_FIRST + 3), 10 },
    { eMapperTable(MAPPER_MIX_INSERT_FIRST + 4), 3 },
    { eMapperTable(MAPPER_MIX_INSERT_FIRST + 5), 20 },
    { eMapperTable(MAPPER_MIX_INSERT_FIRST + 6), 10 },
    { MAPPER_LOCAL_OUTPUTS, 24 },
    { MAPPER_WEDGE_INPUT, 1 },
    { MAPPER_EFFECT_INPUTS, 32 },
    { MAPPER_IEM_INPUTS, 2 },
    { MAPPER_REMOTE_OUTPUTS, 64 },
    { MAPPER_IO_PORT_OUTPUTS, 64 },
};

// The tables in the order of the status record.
constexpr eMapperTable kMapperStatusOrder[kNumberOfMapperTables] = {
    MAPPER_INPUT_CHANNELS,
    MAPPER_INPUT_INSERT_RETURNS,
    eMapperTable(MAPPER_MIX_EXTERNAL_FIRST + 0),
    eMapperTable(MAPPER_MIX_EXTERNAL_FIRST + 1),
    eMapperTable(MAPPER_MIX_EXTERNAL_FIRST + 2),
    eMapperTable(MAPPER_MIX_EXTERNAL_FIRST + 3),
    eMapperTable(MAPPER_MIX_EXTERNAL_FIRST + 4),
    eMapperTable(MAPPER_MIX_EXTERNAL_FIRST + 5),
    eMapperTable(MAPPER_MIX_EXTERNAL_FIRST + 6),
    eMapperTable(MAPPER_MIX_INSERT_FIRST + 0),
    eMapperTable(MAPPER_MIX_INSERT_FIRST + 1),
    eMapperTable(MAPPER_MIX_INSERT_FIRST + 2),
    eMapperTable(MAPPER_MIX_INSERT_FIRST + 3),
    eMapperTable(MAPPER_MIX_INSERT_FIRST + 4),
    eMapperTable(MAPPER_MIX_INSERT_FIRST + 5),
    eMapperTable(MAPPER_MIX_INSERT_FIRST + 6),
    MAPPER_LOCAL_OUTPUTS,
    MAPPER_REMOTE_OUTPUTS,
    MAPPER_IO_PORT_OUTPUTS,
    MAPPER_WEDGE_INPUT,
    MAPPER_EFFECT_INPUTS,
    MAPPER_IEM_INPUTS,
};

// Eight units of four inputs give 32, which has to stay the entry count of MAPPER_EFFECT_INPUTS in
// the block list.
constexpr UBYTE kMapperEffectUnits = 8;
constexpr UBYTE kMapperEffectInputsPerUnit = 4;
// Remote outputs 16-19 of a version-1 record are the present outputs 60-63.
constexpr UBYTE kMapperVersion1MovedFirst = 16;
// 60 + 4 reaches exactly the 64 entries of the remote output table, so the moved entries are its
// last four.
constexpr UBYTE kMapperVersion1MovedTo = 60;
constexpr UBYTE kMapperVersion1MovedCount = 4;

// Relies on the mix external tables having consecutive enum values, one per mix type.
bool MapperIsMixExternalTable(eMapperTable table)
{
    return table >= MAPPER_MIX_EXTERNAL_FIRST && table < MAPPER_MIX_EXTERNAL_FIRST + kNumberOfMapperMixTypes;
}

} // namespace

// Works in three stages that depend on each other: claim the memory, make its content valid, then
// replay it into the patch bay. The repatch calls read the tables and the configuration copies, so
// they cannot move ahead of the first two stages.
cChannelMapper::cChannelMapper(cChannelMapperUSBDriver* driver, cChannelMapperHost* host,
                               cBatteryBackedSRAMManager* sram, const sMixerConfigurationSettings* configuration,
                               const sInputConfigurationSettings* stereoLinks)
    : cChannelMapperBase(kObjectName, kNumberOfParameters, true)
    , mDriver(driver)
    , mHost(host)
    , mConfigurationSource(configuration)
    , mStereoLinkSource(stereoLinks)
{
    // Without a battery-backed manager the blocks are zero-filled heap memory owned by mOwnBlocks,
    // and the settings last only as long as the object. The rest of the class works through the
    // same raw pointers either way.
    auto allocate = [&](std::size_t bytes) -> UBYTE* {
        if (sram)
            return static_cast<UBYTE*>(sram->AllocateBBSRAM(bytes));
        mOwnBlocks.push_back(std::make_unique<UBYTE[]>(bytes));
        return mOwnBlocks.back().get();
    };
    // The order and sizes of these requests form the layout of the stored data. Reordering them,
    // or changing an entry count, makes data kept from an earlier run read as something else while
    // the markers may still match.
    UBYTE* firstMarker = allocate(sizeof(UWORD));
    // Each table becomes a view of its block, so a later Set writes straight into the kept memory.
    for (const sMapperTableInfo& info : kMapperTableBlocks)
        mTables[info.mTable].Attach(allocate(info.mEntries * cAudioSourceTable::kEntryBytes), info.mEntries);
    mTalkbackAssigns = allocate(kNumberOfMixBuses);
    mSignalGeneratorAssigns = allocate(kNumberOfMixBuses);
    mMonitorFlag = allocate(1);
    UBYTE* secondMarker = allocate(sizeof(UWORD));

    // Has to come before WriteDefaults, which derives the local outputs from the copied mixer
    // configuration.
    CopyConfigurations();
    // One wrong marker at either end is enough to discard everything in between; there is no
    // partial recovery.
    if (ReadRecordField<UWORD>(firstMarker, 0) != kFirstMarker
        || ReadRecordField<UWORD>(secondMarker, 0) != kSecondMarker) {
        WriteDefaults();
        // The markers are written last. If power fails while the defaults are being written, the
        // wrong marker is still there and the next start writes them again.
        WriteRecordField<UWORD>(firstMarker, 0, kFirstMarker);
        WriteRecordField<UWORD>(secondMarker, 0, kSecondMarker);
    }

    // The patch bay starts with every output unpatched and pending.
    for (auto& block : mPatchBay)
        block.fill(sPatchBayEntry {});
    // Receives this mapper while it is still being constructed, but with the tables attached and
    // the patch bay already filled with empty entries.
    mPolarity = std::make_unique<cOutputPolarity>(this, sram);

    // Besides being patched directly below, every bus goes through the silencing sequence on the
    // first ticks.
    for (UBYTE bus = 0; bus < kNumberOfMixBuses; ++bus)
        MarkBus(bus);

    for (UBYTE channel = 0; channel < kNumberOfInputChannels; ++channel)
        RepatchInputChannel(channel);
    // A muted source in an insert return table means that no insert is in use, so only other
    // sources activate one. The repatch runs for every channel, with or without an insert.
    for (UBYTE channel = 0; channel < kNumberOfInputChannels; ++channel) {
        const sAudioSource source = mTables[MAPPER_INPUT_INSERT_RETURNS].Get(channel);
        if (source.mSourceType != SOURCE_MUTED_CHANNEL) {
            ActivateInsert(MAPPER_INPUT_INSERT_RETURNS, channel, true);
            if (IsPreamp(source))
                LinkZerodB(source, true);
        }
        RepatchInputInsert(channel);
    }
    for (UBYTE output = 0; output < mTables[MAPPER_LOCAL_OUTPUTS].Size(); ++output)
        RepatchOutput(MAPPER_LOCAL_OUTPUTS, output);
    for (UBYTE output = 0; output < mTables[MAPPER_REMOTE_OUTPUTS].Size(); ++output)
        RepatchOutput(MAPPER_REMOTE_OUTPUTS, output);
    for (UBYTE output = 0; output < mTables[MAPPER_IO_PORT_OUTPUTS].Size(); ++output)
        RepatchOutput(MAPPER_IO_PORT_OUTPUTS, output);
    for (int type = 0; type < kNumberOfMapperMixTypes; ++type) {
        const eMapperTable table = eMapperTable(MAPPER_MIX_INSERT_FIRST + type);
        // Walks only the entries the present configuration has for this mix type, not the full
        // table; the entries above keep their stored sources but are not patched.
        for (UBYTE entry = 0; entry < ConfiguredMixEntries(type); ++entry) {
            if (mTables[table].Get(entry).mSourceType != SOURCE_MUTED_CHANNEL)
                ActivateInsert(table, entry, true);
            RepatchMixInsert(type, entry);
        }
    }
    for (UBYTE bus = 0; bus < kNumberOfMixBuses; ++bus)
        RepatchMixBus(bus);
    RepatchOutput(MAPPER_WEDGE_INPUT, 0);
    for (UBYTE side = 0; side < mTables[MAPPER_IEM_INPUTS].Size(); ++side)
        RepatchOutput(MAPPER_IEM_INPUTS, side);
    for (UBYTE input = 0; input < mTables[MAPPER_EFFECT_INPUTS].Size(); ++input)
        RepatchOutput(MAPPER_EFFECT_INPUTS, input);
    RepatchMonitorPair();

    // The repatching above is covered by the single direct request below, so the changed flag
    // starts clear and the next message or tick reports only newer changes.
    mPatchChanged = false;
    if (mDriver)
        mDriver->RequestService();
}

cChannelMapper::~cChannelMapper()
{
    // Unregisters first, while all members are still alive, and only then destroys the polarity
    // object, which was given a pointer to this mapper.
    Unregister();
    mPolarity.reset();
}

// Takes copies, so a later change in the sources has no effect here until this runs again. A null
// source leaves the present copy as it is.
void cChannelMapper::CopyConfigurations()
{
    if (mConfigurationSource)
        mMixerConfiguration = *mConfigurationSource;
    if (mStereoLinkSource)
        mInputConfiguration = *mStereoLinkSource;
}

// Empties every table first, so entries that get no default below hold an empty source rather than
// leftover memory. It leaves the markers to the constructor.
void cChannelMapper::WriteDefaults()
{
    for (UBYTE table = 0; table < kNumberOfMapperTables; ++table)
        for (UBYTE entry = 0; entry < mTables[table].Size(); ++entry)
            mTables[table].Set(entry, sAudioSource {});
    cAudioSourceTable& inputs = mTables[MAPPER_INPUT_CHANNELS];
    for (UBYTE channel = 0; channel < kNumberOfInputChannels; ++channel) {
        // Channels 0 to 39 take the remote input of the same number and the rest start again at
        // local input 0: channel 43 gets local input 3.
        if (channel < 40)
            inputs.Set(channel, { SOURCE_REMOTE_INPUTS, channel });
        else
            inputs.Set(channel, { SOURCE_LOCAL_INPUTS, static_cast<UBYTE>(channel - 40) });
    }
    cAudioSourceTable& locals = mTables[MAPPER_LOCAL_OUTPUTS];
    for (UBYTE output = 0; output < locals.Size(); ++output) {
        // Outputs beyond the configured mix outputs keep the empty source, and the configuration
        // is not asked about a bus it does not have.
        if (output >= mMixerConfiguration.GetNumberOfMixOutputs())
            continue;
        const eChannelStripType strip = mMixerConfiguration.GetChannelStripTypeForBus(output);
        const UBYTE mix = mMixerConfiguration.GetMixNumberForBus(output);
        UBYTE number = mix;
        // Stereo sources are numbered by side and mono ones by mix: the right side of stereo mix 2
        // is source 5, while mono mix 2 is source 2.
        if (mMixerConfiguration.IsBusStereo(output)) {
            // The side of the bus in its pair (a pair may start at an odd bus).
            const char* side = mMixerConfiguration.GetBusSideName(output);
            number = static_cast<UBYTE>(2 * mix + (side && std::strcmp(side, "Right") == 0 ? 1 : 0));
        }
        locals.Set(output, { GetSourceTypeForStripType(strip), number });
    }
    cAudioSourceTable& effects = mTables[MAPPER_EFFECT_INPUTS];
    for (UBYTE unit = 0; unit < kMapperEffectUnits; ++unit) {
        // The send of a unit feeds the first two of its four inputs. Unit 3 fills entries 12 and
        // 13 and leaves 14 and 15 empty.
        effects.Set(static_cast<UBYTE>(kMapperEffectInputsPerUnit * unit), { SOURCE_FX_SENDS, unit });
        effects.Set(static_cast<UBYTE>(kMapperEffectInputsPerUnit * unit + 1), { SOURCE_FX_SENDS, unit });
    }
    std::memset(mTalkbackAssigns, 0, kNumberOfMixBuses);
    std::memset(mSignalGeneratorAssigns, 0, kNumberOfMixBuses);
    *mMonitorFlag = 0;
}

// Both main strip types share one source type. A strip type not listed here gives the muted
// source, so a new type needs its own case before it can be patched by default.
eAudioSourceType cChannelMapper::GetSourceTypeForStripType(int stripType)
{
    switch (stripType) {
    case STRIP_MONO_GROUP: return SOURCE_MONO_GROUP_OUTPUTS;
    case STRIP_STEREO_GROUP: return SOURCE_STEREO_GROUP_OUTPUTS;
    case STRIP_MONO_AUX: return SOURCE_MONO_AUX_OUTPUTS;
    case STRIP_STEREO_AUX: return SOURCE_STEREO_AUX_OUTPUTS;
    case STRIP_MAIN_MC:
    case STRIP_MAIN_LR: return SOURCE_MAIN_OUTPUTS;
    case STRIP_MONO_MATRIX: return SOURCE_MONO_MATRIX_OUTPUTS;
    case STRIP_STEREO_MATRIX: return SOURCE_STEREO_MATRIX_OUTPUTS;
    case STRIP_MONO_WEDGE: return SOURCE_WEDGE;
    case STRIP_STEREO_IEM: return SOURCE_IEM;
    default: return SOURCE_MUTED_CHANNEL;
    }
}

// --- Tables and parameters ---------------------------------------------------------------------

UWORD cChannelMapper::TableParameter(eMapperTable table)
{
    // The inverse of ParameterTable; a table added to one has to be added to the other.
    switch (table) {
    case MAPPER_INPUT_CHANNELS: return P_INPUT_CHANNELS;
    case MAPPER_INPUT_INSERT_RETURNS: return P_INPUT_INSERT_RETURNS;
    case MAPPER_LOCAL_OUTPUTS: return P_LOCAL_OUTPUTS;
    case MAPPER_WEDGE_INPUT: return P_WEDGE_INPUT;
    case MAPPER_EFFECT_INPUTS: return P_EFFECT_INPUTS;
    case MAPPER_IEM_INPUTS: return P_IEM_INPUTS;
    case MAPPER_REMOTE_OUTPUTS: return P_REMOTE_OUTPUTS;
    case MAPPER_IO_PORT_OUTPUTS: return P_IO_PORT_OUTPUTS;
    default:
        if (MapperIsMixExternalTable(table))
            return static_cast<UWORD>(P_MIX_EXTERNAL_INPUTS + (table - MAPPER_MIX_EXTERNAL_FIRST));
        // Whatever is not matched above is taken for a mix insert table, so callers must pass a
        // real table and not kNumberOfMapperTables.
        return static_cast<UWORD>(P_MIX_INSERT_RETURNS + (table - MAPPER_MIX_INSERT_FIRST));
    }
}

// Answers kNumberOfMapperTables when the parameter is not a table. That value is one past the last
// table, so it must be tested before it is used as an index.
eMapperTable cChannelMapper::ParameterTable(UWORD parameter)
{
    switch (parameter) {
    case P_INPUT_CHANNELS: return MAPPER_INPUT_CHANNELS;
    case P_INPUT_INSERT_RETURNS: return MAPPER_INPUT_INSERT_RETURNS;
    case P_LOCAL_OUTPUTS: return MAPPER_LOCAL_OUTPUTS;
    case P_WEDGE_INPUT: return MAPPER_WEDGE_INPUT;
    case P_EFFECT_INPUTS: return MAPPER_EFFECT_INPUTS;
    case P_IEM_INPUTS: return MAPPER_IEM_INPUTS;
    case P_REMOTE_OUTPUTS: return MAPPER_REMOTE_OUTPUTS;
    case P_IO_PORT_OUTPUTS: return MAPPER_IO_PORT_OUTPUTS;
    default:
        if (parameter >= P_MIX_EXTERNAL_INPUTS && parameter < P_MIX_EXTERNAL_INPUTS + kNumberOfMapperMixTypes)
            return eMapperTable(MAPPER_MIX_EXTERNAL_FIRST + (parameter - P_MIX_EXTERNAL_INPUTS));
        if (parameter >= P_MIX_INSERT_RETURNS && parameter < P_MIX_INSERT_RETURNS + kNumberOfMapperMixTypes)
            return eMapperTable(MAPPER_MIX_INSERT_FIRST + (parameter - P_MIX_INSERT_RETURNS));
        return kNumberOfMapperTables;
    }
}

bool cChannelMapper::ReadTable(const cVXNetMessage& message, UWORD offset, UBYTE entries,
                               std::vector<sAudioSource>& sources) const
{
    // The whole range is checked before anything is read, so on failure the caller's sources stay
    // as they were.
    if (!message.HasBytes(offset, 2u * entries)) {
        VX_REPORT_ERROR("%s: method 0x%X needs %u bytes from %u, got %u", mObjectName, message.GetMethod(),
                        2u * entries, offset, message.GetLength());
        return false;
    }
    sources.resize(entries);
    for (UBYTE i = 0; i < entries; ++i) {
        // Each entry is a type byte followed by a number byte: entry 5 of a table starting at
        // offset 2 is read from bytes 12 and 13. The type byte is cast without a range check, so
        // users of the table must cope with unknown types.
        const UWORD at = static_cast<UWORD>(offset + 2 * i);
        sources[i] = { static_cast<eAudioSourceType>(message.GetUBYTE(at)),
                       message.GetUBYTE(static_cast<UWORD>(at + 1)) };
    }
    return true;
}

// The parameter must be one that belongs to a table, because the result of ParameterTable is used
// as an index untested. SetStatus ensures this by deriving it with TableParameter.
void cChannelMapper::InformTable(UWORD parameter)
{
    const cAudioSourceTable& table = mTables[ParameterTable(parameter)];
    cVXNetMessage& inform
        = PrepareInform(mScratch, MethodOf(cParameterIndex(parameter)), static_cast<UWORD>(2 * table.Size()));
    for (UBYTE i = 0; i < table.Size(); ++i) {
        const sAudioSource source = table.Get(i);
        inform.SetUBYTE(static_cast<UBYTE>(source.mSourceType), static_cast<UWORD>(2 * i));
        inform.SetUBYTE(source.mSourceNumber, static_cast<UWORD>(2 * i + 1));
    }
    InformValue(inform, nullptr);
}

// Builds the message in mScratch, which InformTable uses too, so a message prepared there has to
// be sent before the next inform is started.
void cChannelMapper::InformByte(UWORD parameter, UBYTE value)
{
    PrepareInform(mScratch, MethodOf(cParameterIndex(parameter)), 1).SetUBYTE(value, 0);
    InformValue(mScratch, nullptr);
}

void cChannelMapper::InformShownEntry(UBYTE slot)
{
    // By the value rule: a write of a shown entry is told as written, so every subscriber holds
    // what it was last told, and an entry the same in the block shown now tells nobody.
    const sPatchBayEntry entry = mPatchBay[mShownBlock][slot];
    InformByte(static_cast<UWORD>(P_SHOWN_SOURCE_BLOCKS + slot), entry.mBlock);
    InformByte(static_cast<UWORD>(P_SHOWN_SOURCE_CHANNELS + slot), entry.mChannel);
}

void cChannelMapper::InformShownBlock()
{
    for (UBYTE slot = 0; slot < kOutputsPerBlock; ++slot)
        InformShownEntry(slot);
}

// The block number goes out before its entries, so a subscriber knows which block the following
// values belong to. The number is used as an index and is not checked here; the caller must keep
// it below kNumberOfBlocks.
void cChannelMapper::SetShownBlock(UBYTE block)
{
    mShownBlock = block;
    InformByte(P_SHOWN_BLOCK, block);
    InformShownBlock();
}

void cChannelMapper::SetShownEntry(UWORD index, UBYTE value)
{
    // The channel parameters follow directly after the block parameters, so one comparison tells
    // the two apart and the difference from the right base is the slot.
    const bool channel = index >= P_SHOWN_SOURCE_CHANNELS;
    const UBYTE slot = static_cast<UBYTE>(index - (channel ? P_SHOWN_SOURCE_CHANNELS : P_SHOWN_SOURCE_BLOCKS));
    // The value, its pending mark and the changed flag are set under one lock, so whoever else
    // takes it does not find a new value without its mark.
    const auto guard = LockPatchBay();
    sPatchBayEntry& entry = mPatchBay[mShownBlock][slot];
    (channel ? entry.mChannel : entry.mBlock) = value;
    entry.mPending = 1;
    mPatchChanged = true;
}

// Every message ends in a single check for patch changes, so a status record that rewrites many
// tables is handed on once, after the last of them.
void cChannelMapper::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    switch (method) {
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message);
        break;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        // The mapper is safed or filtered as a whole: either flag drops the complete record.
        if (!mSceneSafe && !mRecallFilter)
            SetStatus(message);
        break;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        break;
    default:
        // Parameter methods are consecutive, so the distance from the first one is the parameter
        // index. Anything outside goes to the base class.
        if (method >= kFirstParameterMethod && method < MethodOf(cParameterIndex(kNumberOfParameters)))
            ParameterMessage(static_cast<UWORD>(method - kFirstParameterMethod), message);
        else
            cNetObject::EntrypointMessage(message);
        break;
    }
    RequestServiceIfChanged();
}

sParameterRange cChannelMapper::ParameterRange(UWORD index)
{
    if (index == P_SHOWN_BLOCK)
        return sParameterRange::Byte(0, kNumberOfBlocks - 1);
    // The source block and channel of a shown output are bytes for the driver, as they come.
    if (index >= P_SHOWN_SOURCE_BLOCKS && index < P_INPUT_CHANNELS)
        return sParameterRange::Raw(1);
    const eMapperTable table = ParameterTable(index);
    if (table != kNumberOfMapperTables) {
        // The size comes from the constant block list rather than from an attached table, so this
        // answer needs no memory behind it.
        for (const sMapperTableInfo& info : kMapperTableBlocks)
            if (info.mTable == table)
                return sParameterRange::Raw(static_cast<UWORD>(2 * info.mEntries));
    }
    if (index == P_CLEAR_TALKBACK || index == P_CLEAR_TALKBACK_INFORMING)
        return sParameterRange::Raw(0);
    // What remains are switches: talkback and generator assignments, the two talkback switches,
    // the monitor flag and the like.
    return sParameterRange::Bool();
}

// The order of the tests matters: the read-only status, the tables and the two clear commands are
// dealt with first, because the code after them assumes a payload of one byte.
void cChannelMapper::ParameterMessage(UWORD index, cVXNetMessage& message)
{
    if (index == P_TALKBACK_STATUS) {
        VX_REPORT_ERROR("%s: parameter %u is set by the mapper only; dropped", mObjectName, index);
        return;
    }
    const eMapperTable table = ParameterTable(index);
    if (table != kNumberOfMapperTables) {
        // Every pair is stored as it came: a source that does not exist patches the unpatched
        // address where it is applied, as the mapper's own tables may name one (the fourth main
        // of a configuration with three).
        if (!CheckParameterPayload(mObjectName, message, ParameterRange(index)))
            return;
        std::vector<sAudioSource> sources;
        if (!ReadTable(message, 0, mTables[table].Size(), sources))
            return;
        // The table as stored is the table written; a write that changes nothing is not told.
        if (ApplyTable(table, sources))
            InformValue(message, &message);
        return;
    }
    // The clear commands carry no value to store or compare, and ClearTalkbackAssigns does its own
    // informing, so both return before the general inform at the end.
    if (index == P_CLEAR_TALKBACK) {
        ClearTalkbackAssigns(false);
        return;
    }
    if (index == P_CLEAR_TALKBACK_INFORMING) {
        ClearTalkbackAssigns(true);
        return;
    }
    if (!CheckParameterPayload(mObjectName, message, ParameterRange(index)))
        return;
    const UBYTE value = message.GetUBYTE(0);
    // A value written as it is stored changes nothing (no bus is silenced for it) and nobody is
    // told; a shown entry written as it is still marks the entry pending.
    if (index < P_SHOWN_SOURCE_BLOCKS || index >= P_INPUT_CHANNELS) {
        if (WriteChangesNothing(index, value))
            return;
    }
    if (index == P_SHOWN_BLOCK) {
        mShownBlock = value;
        // The number is told before the entries, in the same order as in SetShownBlock.
        InformValue(message, &message);
        InformShownBlock();
        return;
    }
    if (index >= P_SHOWN_SOURCE_BLOCKS && index < P_INPUT_CHANNELS) {
        // Written into the entry and marked pending for the driver; not told to anybody.
        SetShownEntry(index, value);
        return;
    }
    // The setters for assignments tell subscribers about the right bus of a pair only; the bus
    // that was written is told by the InformValue at the end.
    if (index >= P_TALKBACK_ASSIGNS && index < P_TALKBACK_ASSIGNS + kNumberOfMixBuses) {
        SetTalkbackAssign(static_cast<UBYTE>(index - P_TALKBACK_ASSIGNS), value != 0);
    } else if (index == P_TALKBACK_ON_FIRST || index == P_TALKBACK_ON_SECOND) {
        SetTalkbackOn(index == P_TALKBACK_ON_FIRST ? 0 : 1, value != 0);
    } else if (index >= P_SIGNAL_GENERATOR_ASSIGNS && index < P_SIGNAL_GENERATOR_ASSIGNS + kNumberOfMixBuses) {
        SetSignalGeneratorAssign(static_cast<UBYTE>(index - P_SIGNAL_GENERATOR_ASSIGNS), value != 0);
    } else if (index == P_MONITOR_FOLLOWS_IEM) {
        *mMonitorFlag = value;
        RepatchMonitorPair();
    }
    InformValue(message, &message);
}

// --- Status ------------------------------------------------------------------------------------

void cChannelMapper::SetStatus(const cVXNetMessage& message)
{
    if (message.GetLength() < 1) {
        VX_REPORT_ERROR("%s: empty status", mObjectName);
        return;
    }
    const UBYTE version = message.GetUBYTE(0);
    // Both versions have the same length and order. They differ only in where four of the remote
    // outputs are found.
    if (version != 1 && version != kStatusVersion) {
        VX_REPORT_ERROR("Version number mismatch");
        return;
    }
    // Checked before anything is stored, so a short record changes nothing. A longer one is
    // accepted and its tail ignored.
    if (message.GetLength() < kStatusLength) {
        VX_REPORT_ERROR("%s: status needs %u bytes, got %u; nothing applied", mObjectName, kStatusLength,
                        message.GetLength());
        return;
    }
    // The record is decoded completely into local tables first, which lets the version 1 entries
    // be moved before any table is applied.
    std::array<std::vector<sAudioSource>, kNumberOfMapperTables> tables;
    // Bytes 0 and 1 hold the version and the monitor flag; the tables follow without gaps.
    UWORD offset = 2;
    for (eMapperTable table : kMapperStatusOrder) {
        std::vector<sAudioSource>& sources = tables[table];
        const UBYTE entries = mTables[table].Size();
        ReadTable(message, offset, entries, sources);
        offset = static_cast<UWORD>(offset + 2 * entries);
        if (version == 1 && table == MAPPER_REMOTE_OUTPUTS) {
            for (UBYTE i = 0; i < kMapperVersion1MovedCount; ++i) {
                // The move happens in the decoded copy: what the record held for output 60 is
                // replaced by entry 16, and entry 16 becomes empty.
                sources[kMapperVersion1MovedTo + i] = sources[kMapperVersion1MovedFirst + i];
                sources[kMapperVersion1MovedFirst + i] = sAudioSource {};
            }
        }
    }

    // Any value other than zero is stored as 1. Unlike the tables, the flag is told even when it
    // did not change.
    const UBYTE monitor = BoolToUBYTE(message.GetUBYTE(1) != 0);
    *mMonitorFlag = monitor;
    InformByte(P_MONITOR_FOLLOWS_IEM, monitor);
    RepatchMonitorPair();

    for (eMapperTable table : kMapperStatusOrder)
        if (ApplyTable(table, tables[table]))
            InformTable(TableParameter(table));
    // Runs after the loop, so it works on the recalled tables together and not on a mixture of old
    // and new ones.
    MakeInsertReturnsExclusive(true);
    InformShownBlock();
}

// Writes the present version whatever was recalled before, in the same table order that SetStatus
// reads. That order differs from the memory blocks: the wedge, effect and IEM inputs come last
// here.
void cChannelMapper::GetStatus(const cVXNetMessage& request)
{
    cVXNetMessage& reply = PrepareReply(request.GetConnectionId(), request.GetSource(), M_REPLY_OK, kStatusLength);
    reply.SetUBYTE(kStatusVersion, 0);
    reply.SetUBYTE(*mMonitorFlag, 1);
    // The tables add up to 469 entries of two bytes, so together with the two leading bytes the
    // record ends at 940. A changed entry count has to be matched in kStatusLength.
    UWORD offset = 2;
    for (eMapperTable table : kMapperStatusOrder) {
        for (UBYTE i = 0; i < mTables[table].Size(); ++i) {
            const sAudioSource source = mTables[table].Get(i);
            reply.SetUBYTE(static_cast<UBYTE>(source.mSourceType), offset++);
            reply.SetUBYTE(source.mSourceNumber, offset++);
        }
    }
    SendNetMessage(reply);
}

// Gives one new subscriber the present value, sent with its own inform method so that it arrives
// like a later change would. The clear commands hold no value and are left to the base class.
void cChannelMapper::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod)
{
    const int index = static_cast<int>(parameterMethod) - kFirstParameterMethod;
    if (index < 0 || index >= kNumberOfParameters || index == P_CLEAR_TALKBACK || index == P_CLEAR_TALKBACK_INFORMING) {
        cNetObject::UpdateNewObject(connectionId, handle, informMethod, parameterMethod);
        return;
    }
    const eMapperTable table = ParameterTable(static_cast<UWORD>(index));
    if (table != kNumberOfMapperTables) {
        const cAudioSourceTable& entries = mTables[table];
        cVXNetMessage& reply = PrepareReply(connectionId, handle, informMethod, static_cast<UWORD>(2 * entries.Size()));
        for (UBYTE i = 0; i < entries.Size(); ++i) {
            const sAudioSource source = entries.Get(i);
            reply.SetUBYTE(static_cast<UBYTE>(source.mSourceType), static_cast<UWORD>(2 * i));
            reply.SetUBYTE(source.mSourceNumber, static_cast<UWORD>(2 * i + 1));
        }
        SendNetMessage(reply);
        return;
    }
    PrepareReply(connectionId, handle, informMethod, 1).SetUBYTE(StoredByte(static_cast<UWORD>(index)), 0);
    SendNetMessage(mReplyMessage);
}

// Gives the present value of a one-byte parameter, both for new subscribers and for the comparison
// in WriteChangesNothing. Table parameters are not covered and give 0, so callers handle those
// first.
UBYTE cChannelMapper::StoredByte(UWORD index) const
{
    if (index == P_SHOWN_BLOCK)
        return mShownBlock;
    if (index >= P_SHOWN_SOURCE_BLOCKS && index < P_SHOWN_SOURCE_CHANNELS)
        return mPatchBay[mShownBlock][index - P_SHOWN_SOURCE_BLOCKS].mBlock;
    if (index >= P_SHOWN_SOURCE_CHANNELS && index < P_INPUT_CHANNELS)
        return mPatchBay[mShownBlock][index - P_SHOWN_SOURCE_CHANNELS].mChannel;
    if (index >= P_TALKBACK_ASSIGNS && index < P_TALKBACK_ASSIGNS + kNumberOfMixBuses)
        return mTalkbackAssigns[index - P_TALKBACK_ASSIGNS];
    if (index == P_TALKBACK_ON_FIRST || index == P_TALKBACK_ON_SECOND)
        return BoolToUBYTE(mTalkbackOn[index - P_TALKBACK_ON_FIRST]);
    if (index == P_TALKBACK_STATUS)
        return TalkbackStatus();
    if (index >= P_SIGNAL_GENERATOR_ASSIGNS && index < P_SIGNAL_GENERATOR_ASSIGNS + kNumberOfMixBuses)
        return mSignalGeneratorAssigns[index - P_SIGNAL_GENERATOR_ASSIGNS];
    if (index == P_MONITOR_FOLLOWS_IEM)
        return *mMonitorFlag;
    return 0;
}

// Compares the right bus as well. If bus 4 of a pair holds 1 and bus 5 holds 0, writing 1 to bus 4
// still counts as a change, because it has to be copied to bus 5.
bool cChannelMapper::WriteChangesNothing(UWORD index, UBYTE value) const
{
    if (StoredByte(index) != value)
        return false;
    // An assignment is copied to the right bus of its pair, which may differ.
    const UBYTE* assigns = nullptr;
    UBYTE bus = 0;
    if (index >= P_TALKBACK_ASSIGNS && index < P_TALKBACK_ASSIGNS + kNumberOfMixBuses) {
        assigns = mTalkbackAssigns;
        bus = static_cast<UBYTE>(index - P_TALKBACK_ASSIGNS);
    } else if (index >= P_SIGNAL_GENERATOR_ASSIGNS && index < P_SIGNAL_GENERATOR_ASSIGNS + kNumberOfMixBuses) {
        assigns = mSignalGeneratorAssigns;
        bus = static_cast<UBYTE>(index - P_SIGNAL_GENERATOR_ASSIGNS);
    }
    const UBYTE right = assigns ? RightBusOfPair(bus) : sMixerConfigurationSettings::kInvalidNumber;
    return right == sMixerConfigurationSettings::kInvalidNumber || assigns[right] == value;
}

// --- Talkback and signal generator -------------------------------------------------------------

UBYTE cChannelMapper::RightBusOfPair(UBYTE bus) const
{
    // Answers a bus only for the left side of a stereo pair. For a mono bus, a right side or a bus
    // beyond the configured outputs it gives kInvalidNumber, so a write to the right side changes
    // that side alone. The range tests come first to keep the configuration from being asked about
    // a bus it does not have.
    if (bus + 1 >= kNumberOfMixBuses || bus >= mMixerConfiguration.GetNumberOfMixOutputs()
        || !mMixerConfiguration.IsBusStereo(bus))
        return sMixerConfigurationSettings::kInvalidNumber;
    const char* side = mMixerConfiguration.GetBusSideName(bus);
    return side && std::strcmp(side, "Left") == 0 ? static_cast<UBYTE>(bus + 1)
                                                  : sMixerConfigurationSettings::kInvalidNumber;
}

// Gives the first assignment found while talkback is active. With talkback active but no bus
// assigned the answer is 0, the same as inactive.
UBYTE cChannelMapper::TalkbackStatus() const
{
    if (!IsTalkbackActive())
        return 0;
    for (UBYTE bus = 0; bus < kNumberOfMixBuses; ++bus)
        if (mTalkbackAssigns[bus] != 0)
            return mTalkbackAssigns[bus];
    return 0;
}

void cChannelMapper::InformTalkbackStatus()
{
    InformByte(P_TALKBACK_STATUS, TalkbackStatus() != 0 ? 1 : 0);
}

// Compares the overall talkback state before and after the switch changes. If it stays the same,
// no bus is interrupted and no status is sent.
void cChannelMapper::SetTalkbackOn(int which, bool on)
{
    const bool wasActive = IsTalkbackActive();
    mTalkbackOn[which] = on;
    if (wasActive == IsTalkbackActive())
        return;
    // Only assigned buses carry talkback, so the others keep playing without being silenced.
    for (UBYTE bus = 0; bus < kNumberOfMixBuses; ++bus)
        if (mTalkbackAssigns[bus] != 0)
            MarkBus(bus);
    InformTalkbackStatus();
}

void cChannelMapper::SetTalkbackAssign(UBYTE bus, bool on)
{
    mTalkbackAssigns[bus] = BoolToUBYTE(on);
    const UBYTE right = RightBusOfPair(bus);
    if (right != sMixerConfigurationSettings::kInvalidNumber) {
        mTalkbackAssigns[right] = BoolToUBYTE(on);
        // The sender named only the left bus, so subscribers have to be told separately that the
        // right one followed.
        InformByte(static_cast<UWORD>(P_TALKBACK_ASSIGNS + right), BoolToUBYTE(on));
    }
    // While talkback is inactive the assignment is just stored; SetTalkbackOn marks the bus when
    // talkback starts.
    if (IsTalkbackActive()) {
        MarkBus(bus);
        if (right != sMixerConfigurationSettings::kInvalidNumber)
            MarkBus(right);
    }
    InformTalkbackStatus();
}

// The informing form clears bus by bus and tells each one. The other form clears them in one go,
// marks every bus whether assigned or not, and tells only the overall status.
void cChannelMapper::ClearTalkbackAssigns(bool informEach)
{
    if (informEach) {
        for (UBYTE bus = 0; bus < kNumberOfMixBuses; ++bus) {
            // Also skips right buses already cleared with their left one: with buses 2 and 3 a
            // pair, clearing 2 clears and tells 3, so the loop passes over 3.
            if (mTalkbackAssigns[bus] == 0)
                continue;
            SetTalkbackAssign(bus, false);
            InformByte(static_cast<UWORD>(P_TALKBACK_ASSIGNS + bus), 0);
        }
        return;
    }
    std::memset(mTalkbackAssigns, 0, kNumberOfMixBuses);
    for (UBYTE bus = 0; bus < kNumberOfMixBuses; ++bus)
        MarkBus(bus);
    InformTalkbackStatus();
}

void cChannelMapper::SetSignalGeneratorAssign(UBYTE bus, bool on)
{
    mSignalGeneratorAssigns[bus] = BoolToUBYTE(on);
    const UBYTE right = RightBusOfPair(bus);
    if (right != sMixerConfigurationSettings::kInvalidNumber) {
        mSignalGeneratorAssigns[right] = BoolToUBYTE(on);
        InformByte(static_cast<UWORD>(P_SIGNAL_GENERATOR_ASSIGNS + right), BoolToUBYTE(on));
    }
    // A bus that talkback is feeding is not silenced for a generator change; the assignment is
    // stored and nothing is interrupted.
    if (!IsBusFedByTalkback(bus))
        MarkBus(bus);
    if (right != sMixerConfigurationSettings::kInvalidNumber && !IsBusFedByTalkback(right))
        MarkBus(right);
}

// Starts the silencing sequence that ActionTick carries out. Marking a bus already under way
// starts it over, so several quick changes end in one repatch after the last of them. A number
// beyond the buses is ignored.
void cChannelMapper::MarkBus(UBYTE bus)
{
    if (bus >= kNumberOfMixBuses)
        return;
    mBusStates[bus] = BUS_SILENCING;
    mBusCounters[bus] = 2;
    mRepatchPending = true;
}

// Moves each marked bus one step per call. Tick 1 writes the switching gain, tick 2 changes to
// waiting, tick 3 counts down and tick 4 repatches, so the patch changes three ticks after the
// gain was lowered. Buses marked at different times run independently.
void cChannelMapper::ActionTick()
{
    if (!mRepatchPending)
        return;
    bool busy = false;
    for (UBYTE bus = 0; bus < kNumberOfMixBuses; ++bus) {
        UBYTE& counter = mBusCounters[bus];
        switch (mBusStates[bus]) {
        case BUS_SILENCING:
            if (counter == 2) {
                if (mHost)
                    mHost->WriteMixAttenuatorGain(bus, kSwitchingGain);
                --counter;
            } else if (counter <= 1) {
                // The counter is loaded again for the waiting state, which needs its own two
                // ticks.
                counter = 2;
                mBusStates[bus] = BUS_WAITING;
            }
            break;
        case BUS_WAITING:
            if (counter <= 1) {
                RepatchMixBus(bus);
                mBusStates[bus] = BUS_IDLE;
                // Asked for only after the bus has its new sources, so the switching gain stays in
                // force up to the repatch.
                if (mHost)
                    mHost->RewriteMixAttenuator(bus);
            } else {
                --counter;
            }
            break;
        case BUS_IDLE:
            break;
        }
        busy = busy || mBusStates[bus] != BUS_IDLE;
    }
    // Goes false when the last bus is idle, and later ticks then return at once until MarkBus sets
    // it again.
    mRepatchPending = busy;
    // A tick does not pass through EntrypointMessage, so patch changes made here need their own
    // request.
    RequestServiceIfChanged();
}
