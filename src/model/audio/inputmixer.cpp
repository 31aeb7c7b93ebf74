/*
 * Turns net parameter messages for the input channels into channel settings and crosspoint gains,
 * and writes those gains into the DSPs that carry the inputs. A message is matched to a block of
 * methods, applied to the addressed input, repeated on the other members of its gang and then
 * informed to the subscribers. New subscribers are answered from the same per-input records that
 * the setters change. Stereo links are folded into those records first, and the crosspoints are
 * worked out from them afterwards. The driver owns the mixer and does the DSP addressing, while
 * the gangs and the DCA object hold a pointer back to the mixer that its destructor clears.
 */
#include "model/audio/inputmixer.h"

#include "model/audio/audiomodelhelpers.h"
#include "model/audio/channelganginginterface.h"
#include "model/audio/dcalevelsandmutes.h"
#include "model/audio/mixermidireporter.h"
#include "model/audio/panlookup.h"
#include "model/devices/dspm5637x.h"
#include "model/devices/ostranedsps.h"
#include "net/core/coefflookup.h"
#include "net/core/convert.h"
#include "net/core/errorreport.h"

namespace {

// Crosspoint methods run in strides of this size per input: input 2, row 5 is kCrosspointBase + 2
// * 32 + 5, offset 69. The informs, the block table and the subscriber replies must all use the
// same stride, or a gain is reported for the wrong crosspoint.
constexpr UBYTE kInputMixerRowsPerInput = 32;

} // namespace

// --- Driver --------------------------------------------------------------------------------------

cInputMixerDriver::cInputMixerDriver(cBatteryBackedSRAMManager* sram, cDCALevelsAndMutes* dcas,
                                     cChannelGangingInterface* gangs, const sMixerConfigurationSettings* configuration,
                                     const sInputConfigurationSettings* stereoLinks)
    : cMixerDriver(configuration)
    , mCrosspointBase(cOstraneDSPs::GetEquateValue(kCrosspointEquate))
    , mMonitorTapLeft(cOstraneDSPs::GetEquateValue(kMonitorTapLeftEquate))
    , mMonitorTapRight(cOstraneDSPs::GetEquateValue(kMonitorTapRightEquate))
{
    // A null configuration is replaced by value-initialised settings, so the mixer always has a
    // record to read its main mix mode from.
    const sMixerConfigurationSettings current = configuration ? *configuration : sMixerConfigurationSettings {};
    // The mixer's constructor already recalculates all crosspoints with this driver in hand, so
    // the equate addresses are looked up in the initialiser list, before this line runs.
    mAudioObject = new cInputMixer(this, sram, current, stereoLinks, dcas, gangs);
}

cInputMixerDriver::~cInputMixerDriver()
{
    // Done here, not left to the base destructor, so that the mixer goes while this class's own
    // members still exist.
    DestroyAudioObject();
}

cInputMixer* cInputMixerDriver::GetInputMixer() const
{
    // The cast is unchecked and relies on the constructor storing nothing but a cInputMixer. A
    // null object stays null, so callers test the result.
    return static_cast<cInputMixer*>(mAudioObject);
}

ULONG cInputMixerDriver::CrosspointCoefficient(SWORD gain, bool invert)
{
    return HeadroomCoefficient(gain, invert);
}

void cInputMixerDriver::SetCrosspointGain(UBYTE input, UBYTE row, SWORD gain, bool invert)
{
    // Row and input both enter the address, so an index out of range would land on another
    // coefficient or outside the DSP table.
    if (input >= cInputMixer::kNumberOfInputs || row >= cMixer::kNumberOfRows)
        return;
    // Each DSP holds its coefficients row by row, one word per input. With n inputs per DSP, input
    // n + 1 on row 2 goes to DSP 1 at base + 2n + 1. Without a DSP in the table slot the write is
    // dropped.
    if (cDSPM5637x* dsp = gDSPTable[input / kInputsPerDSP])
        dsp->WriteULONGYMem(mCrosspointBase + kInputsPerDSP * row + input % kInputsPerDSP,
                            CrosspointCoefficient(gain, invert));
}

void cInputMixerDriver::SetMonitorTapGains(UBYTE channel, SWORD left, SWORD right)
{
    // Checks the DSP number, not the channel, because that is the only thing derived from the
    // channel here.
    if (channel / kInputsPerDSP >= kNumberOfDSPs)
        return;
    if (cDSPM5637x* dsp = gDSPTable[channel / kInputsPerDSP]) {
        // The two addresses have no channel term: there is one left and right pair per DSP.
        // Channels of the same DSP share it, and the last write stands.
        dsp->WriteULONGYMem(mMonitorTapLeft, static_cast<ULONG>(cCoeffLookup::Shared().GetCoefficient(left)));
        dsp->WriteULONGYMem(mMonitorTapRight, static_cast<ULONG>(cCoeffLookup::Shared().GetCoefficient(right)));
    }
}

void cInputMixerDriver::ReapplyInputConfiguration()
{
    if (cInputMixer* mixer = GetInputMixer())
        mixer->ReapplyInputConfiguration();
}

// --- Construction --------------------------------------------------------------------------------

cInputMixer::cInputMixer(cInputMixerDriver* driver, cBatteryBackedSRAMManager* sram,
                         const sMixerConfigurationSettings& configuration,
                         const sInputConfigurationSettings* stereoLinks, cDCALevelsAndMutes* dcas,
                         cChannelGangingInterface* gangs)
    : cMixer(kObjectName, kNumberOfParameters, sram, kNumberOfInputs, driver, configuration, dcas)
    , mStereoLinks(stereoLinks)
    , mGangs(gangs)
{
    // Events: the commands that set a row's assignment, send on or pre-fade flag of every input
    // (they hold nothing and answer no subscriber; each write acts again).
    MarkParameterKinds({ { IndexOf(kAllBusAssignBase), 3 * kNumberOfBusRows } });
    // Both objects are optional. Whichever exists gets a pointer to this mixer, which the
    // destructor has to take back.
    if (mGangs)
        mGangs->SetInputMixer(this);
    if (dcas)
        dcas->SetInputMixer(this);
    // Comes before the recalculation because it may reset whole records, and the crosspoints have
    // to be worked out from the final ones. Nothing is informed here, unlike in
    // ReapplyInputConfiguration().
    ApplyInputConfiguration();
    RecalculateAllCrosspoints();
}

cInputMixer::~cInputMixer()
{
    Unregister();
    // The gangs and the DCA object were given `this` in the constructor; clearing it keeps them
    // from calling a destroyed mixer. Both must therefore still exist at this point.
    if (mGangs)
        mGangs->SetInputMixer(nullptr);
    if (cDCALevelsAndMutes* dcas = GetDCAObject())
        dcas->SetInputMixer(nullptr);
}

// --- Stereo links ----------------------------------------------------------------------------------

void cInputMixer::ApplyInputConfiguration()
{
    const UBYTE mode = GetConfiguration().mMainMixMode;
    for (UBYTE input = 0; input < kNumberOfInputs; ++input) {
        sInputAttributes& r = Record(input);
        // One link flag serves a pair: inputs 6 and 7 both read entry 3. Without a link table
        // every input counts as unlinked.
        const bool linked = mStereoLinks && mStereoLinks->mStereoLinks[input / 2] != 0;
        if (!linked) {
            // mStereo remembers how the record was last set up, so only a real change of the link
            // resets the channel. Applying the same configuration again leaves an unlinked input's
            // settings alone.
            if (r.mStereo != 0)
                r.Initialise(mode);
            r.mStereo = 0;
            continue;
        }
        // Newly linked inputs start from defaults with fixed pan gains: left and right at 0,
        // centre off, and the same 0 gains on every send row. These are set after Initialise() so
        // that they stand whatever it wrote. An input that was linked already keeps its settings.
        if (r.mStereo == 0) {
            r.Initialise(mode);
            r.mMainLeftGain = 0;
            r.mMainRightGain = 0;
            r.mMainCentreGain = kLevelOff;
            r.mStereoGroupLeftGain = 0;
            r.mStereoGroupRightGain = 0;
            for (UBYTE row = 0; row < kNumberOfBusRows; ++row) {
                r.mSendPanLeftGain[row] = 0;
                r.mSendPanRightGain[row] = 0;
            }
        }
        r.mStereo = 1;
        // The even input of a pair is the left side, the odd one the right: 6 is left, 7 is right.
        r.mLeft = input % 2 == 0 ? 1 : 0;
    }
}

// Runs in a fixed order: records, then crosspoints, then informs, then the DCA object. Subscribers
// are thus told values that are already in effect.
void cInputMixer::ReapplyInputConfiguration()
{
    ApplyInputConfiguration();
    for (UBYTE input = 0; input < kNumberOfInputs; ++input) {
        // The pair level does not depend on the row, so it is fetched once per input and used for
        // every row, not just the bus rows.
        const SWORD level = GetPairLevel(input);
        for (UBYTE row = 0; row < kNumberOfRows; ++row)
            SetCrosspointGain(input, row, CalculateCrosspointGain(input, row, level));
    }
    InformAll();
    if (cDCALevelsAndMutes* dcas = GetDCAObject())
        dcas->UpdatePAFLStatus(0, 0, 0);
}

// --- Informs -----------------------------------------------------------------------------------

void cInputMixer::InformMute(UBYTE input)
{
    // Reads the mute back from the mixer instead of taking it as an argument, so it has to be
    // called after SetChannelMute().
    InformFlag(kMuteBase + input, IsChannelMuted(input));
}

void cInputMixer::InformDCAMuted(UBYTE input, bool muted)
{
    InformFlag(kDCAMutedBase + input, muted);
}

void cInputMixer::InformCrosspointGain(UBYTE input, UBYTE row)
{
    InformLevel(kCrosspointBase + kInputMixerRowsPerInput * input + row, GetCrosspoint(input, row));
}

// Tells the held values of every input whether or not they changed, for use after whole records
// may have been replaced. Crosspoint gains, trims and the monitor-follow flags are not sent from
// here.
void cInputMixer::InformAll()
{
    for (UBYTE input = 0; input < kNumberOfInputs; ++input) {
        const sInputAttributes& r = Record(input);
        InformLevel(kFaderBase + input, r.mFader.mCurrent);
        InformFlag(kMainAssignBase + input, r.mMainAssign != 0);
        InformFlag(kMainMonoAssignBase + input, r.mMainMonoAssign != 0);
        InformFlag(kMuteBase + input, r.mMute != 0);
        InformFlag(kDCAMutedBase + input, IsChannelDCAMuted(input) && r.mMute == 0);
        InformPosition(kMainPanBase + input, r.mMainPan.mCurrent);
        InformFlag(kListenBase + input, r.mListen != 0);
        // Row parameters are numbered input by input: with 30 bus rows, input 2 starts at offset
        // 60 and its row 4 is offset 64.
        const UWORD rowBase = static_cast<UWORD>(input * kNumberOfBusRows);
        for (UBYTE row = 0; row < kNumberOfBusRows; ++row)
            InformFlag(kBusAssignBase + rowBase + row, r.mBusAssign[row] != 0);
        for (UBYTE row = 0; row < kNumberOfBusRows; ++row) {
            InformFlag(kSendOnBase + rowBase + row, r.mSendOn[row] != 0);
            InformFlag(kPreFadeBase + rowBase + row, r.mSendPreFade[row] != 0);
            InformLevel(kSendLevelBase + rowBase + row, r.mSendLevel[row].mCurrent);
            InformPosition(kSendPanBase + rowBase + row, r.mSendPan[row].mCurrent);
        }
        for (UBYTE dca = 0; dca < kNumberOfDCAs; ++dca)
            InformFlag(kDCAAssignBase + input * kNumberOfDCAs + dca, r.mDCAAssign[dca] != 0);
    }
}

// --- Safe flags ----------------------------------------------------------------------------------

sInputChannelSafeFlags cInputMixer::GetStoreFlags(UBYTE) const
{
    // The scene safe manager's working records: nothing is safe.
    return sInputChannelSafeFlags {};
}

sInputChannelSafeFlags cInputMixer::GetRecallFlags(UBYTE input) const
{
    // Without a DCA object there are no stored flags, and the default record is returned.
    const cDCALevelsAndMutes* dcas = GetDCAObject();
    return dcas ? dcas->GetInputRecallFlags(input) : sInputChannelSafeFlags {};
}

// --- Parameters --------------------------------------------------------------------------------

namespace {

// The blocks in method order, with what each needs of the payload. Flags are read as bools, the
// monitor-follow flags as on for any byte but 0.
constexpr cMixer::sParameterBlock kInputMixerBlocks[] = {
    { cInputMixer::kCrosspointBase, kInputMixerRowsPerInput, cMixer::kCrosspoint },
    { cInputMixer::kFaderBase, 1, cMixer::kLevel },
    { cInputMixer::kMainAssignBase, 1, cMixer::kBool },
    { cInputMixer::kMainMonoAssignBase, 1, cMixer::kBool },
    { cInputMixer::kMuteBase, 1, cMixer::kBool },
    { cInputMixer::kMainPanBase, 1, cMixer::kPan },
    { cInputMixer::kListenBase, 1, cMixer::kBool },
    { cInputMixer::kBusAssignBase, 30, cMixer::kBool },
    { cInputMixer::kSendOnBase, 30, cMixer::kBool },
    { cInputMixer::kPreFadeBase, 30, cMixer::kBool },
    { cInputMixer::kSendLevelBase, 30, cMixer::kLevel },
    { cInputMixer::kSendPanBase, 30, cMixer::kPan },
    { cInputMixer::kDCAAssignBase, 16, cMixer::kBool },
    { cInputMixer::kDCAMutedBase, 1, cMixer::kBool },
    { cInputMixer::kMonitorFollow1Base, 1, cMixer::kAnyFlag },
    { cInputMixer::kMonitorFollow2Base, 1, cMixer::kAnyFlag },
    { cInputMixer::kAllBusAssignBase, 0, cMixer::kBool },
    { cInputMixer::kAllSendOnBase, 0, cMixer::kBool },
    { cInputMixer::kAllPreFadeBase, 0, cMixer::kBool },
    { cInputMixer::kTrimBase, 1, cMixer::kTrim },
};

} // namespace

// Store methods get the first look, then anything that is not a writable parameter goes to the
// base class. What remains is applied by HandleParameter(), and only a write it accepted is
// informed.
void cInputMixer::EntrypointMessage(cVXNetMessage& message)
{
    if (HandleStoreMethod(message))
        return;
    const UWORD method = message.GetMethod();
    // The DCA-muted flags are an output of the mixer. They have a block in the table, but a write
    // to them is handed to the base class and never reaches HandleParameter().
    const bool readOnly = method >= kDCAMutedBase && method < kMonitorFollow1Base;
    // MethodOf() of the parameter count is the method just past the last parameter, hence the >=
    // test.
    if (method < kFirstParameterMethod || method >= MethodOf(cParameterIndex(kNumberOfParameters)) || readOnly) {
        cMixer::EntrypointMessage(message);
        return;
    }
    sParameterRange range;
    if (HandleParameter(message, range))
        InformWrite(*this, message, range);
}

// Calls `apply` for every other member of the input's gang, provided the gang links the given kind
// of control. The members are changed through the plain setters, not through HandleParameter(), so
// a member's change does not start another round through the gang.
template <typename tApply>
void cInputMixer::ForEachGangMember(UBYTE input, eGangKind kind, tApply apply)
{
    if (!mGangs || kind == GANG_KIND_NONE || !mGangs->IsInputChannelGanged(input))
        return;
    const sChannelGang* gang = mGangs->GetGang(mGangs->GetInputGangNumber(input));
    if (!gang)
        return;
    // Indexed by the eGangKind value, so the order here must follow that enum. A new kind needs an
    // entry at its own position.
    static constexpr sChannelGang::eAttribute kAttributes[] = { sChannelGang::GANG_SPARE, sChannelGang::GANG_FADER,
                                                                sChannelGang::GANG_MUTE, sChannelGang::GANG_PANS,
                                                                sChannelGang::GANG_ROUTING };
    if (!gang->HasAttribute(kAttributes[kind]))
        return;
    for (UBYTE slot : gang->mMembers) {
        // Must be tested before the modulo below, which would turn the empty marker into a valid
        // input number.
        if (slot == sChannelGang::kEmptySlot)
            continue;
        const UBYTE member = static_cast<UBYTE>(slot % kNumberOfInputs);
        // The addressed input is itself a member of its gang and has already been set by the
        // caller.
        if (member != input)
            apply(member);
    }
}

std::vector<cMixer::sParameterExtent> cInputMixer::ParameterExtents()
{
    // Built from the same table that decodes the messages, so a block added there is covered here
    // too.
    return ExtentsOf(kInputMixerBlocks, std::size(kInputMixerBlocks), kNumberOfInputs);
}

// Applies one parameter write. The addressed input is set first, then its gang members, and
// finally the MIDI manager is told where the parameter has a MIDI counterpart. Each member's
// change is noted here under the member's own method; the addressed input's inform is left to
// EntrypointMessage(). Returns false when nothing was applied, and then nothing is informed.
bool cInputMixer::HandleParameter(cVXNetMessage& message, sParameterRange& range)
{
    const sParameterPlace place = FindParameterBlock(message, kInputMixerBlocks, std::size(kInputMixerBlocks));
    const sParameterBlock* block = place.mBlock;
    if (!block)
        return false;
    // Set before the switch, so it is filled even when false is returned; the caller uses it only
    // on true.
    range = block->mRange;
    const UBYTE input = place.mInput;
    const UBYTE item = place.mItem;
    const UWORD word = place.mWord;
    const UBYTE byte = message.GetUBYTE(0);
    const cParameterMethod base = block->mBase;
    // The method of the same item on another input. For send levels, 30 per input, member 3 and
    // item 4 give base + 3 * 30 + 4, offset 94.
    auto memberMethod = [&](UBYTE member) { return base + member * block->mPerInput + item; };
    auto flag = [byte]() { return UBYTEToBool(byte); };

    switch (base) {
    // Crosspoint writes address a single cell: they are not repeated on the gang and not sent to
    // MIDI.
    case kCrosspointBase:
        WriteCrosspointGain(input, item, UWORDToSWORD(word));
        return true;
    case kFaderBase: {
        const SWORD level = UWORDToSWORD(word);
        SetChannelLevel(input, level);
        ForEachGangMember(input, GANG_KIND_FADER, [&](UBYTE member) {
            SetChannelLevel(member, level);
            // The member took the same value, so the received message serves as the payload; only
            // the method differs.
            mChanges.HeldValue(memberMethod(member), message, block->mRange);
        });
        // Only the addressed input is sent, in the unsigned form it arrived in. The gang members
        // are not sent from here.
        if (mMIDIManager)
            mMIDIManager->SendInputLevel(input, word);
        return true;
    }
    case kMainAssignBase: {
        const bool value = flag();
        SetMainAssignment(input, value);
        ForEachGangMember(input, GANG_KIND_ROUTING, [&](UBYTE member) {
            SetMainAssignment(member, value);
            mChanges.HeldValue(memberMethod(member), message, block->mRange);
        });
        if (mMIDIManager)
            mMIDIManager->SendInputMainAssign(input, value);
        return true;
    }
    case kMainMonoAssignBase: {
        const bool value = flag();
        SetMainMonoAssignment(input, value);
        ForEachGangMember(input, GANG_KIND_ROUTING, [&](UBYTE member) {
            SetMainMonoAssignment(member, value);
            mChanges.HeldValue(memberMethod(member), message, block->mRange);
        });
        return true;
    }
    case kMuteBase: {
        const bool value = flag();
        SetChannelMute(input, value);
        ForEachGangMember(input, GANG_KIND_MUTE, [&](UBYTE member) {
            SetChannelMute(member, value);
            // Unlike the other ganged parameters, the member's mute is told from the mixer's state
            // and not from the message, so this must follow SetChannelMute().
            InformMute(member);
        });
        if (mMIDIManager)
            mMIDIManager->SendInputMute(input, value);
        return true;
    }
    case kMainPanBase: {
        // The message carries whole pan positions, the record holds them in 256ths: position 64
        // becomes 64 << 8 = 16384.
        const UWORD position256 = static_cast<UWORD>(word << 8);
        SetMainPan(input, position256, true);
        // SetMainPan() is followed by an explicit crosspoint update wherever it is called here,
        // for the members too. The send pan setter is called without one.
        UpdateChannelCrosspoints(input);
        ForEachGangMember(input, GANG_KIND_PANS, [&](UBYTE member) {
            SetMainPan(member, position256, true);
            UpdateChannelCrosspoints(member);
            mChanges.HeldValue(memberMethod(member), message, block->mRange);
        });
        return true;
    }
    // A listen stays on the addressed input; gangs do not carry it.
    case kListenBase:
        SetChannelPAFL(input, flag());
        return true;
    case kBusAssignBase:
    case kSendOnBase:
    case kPreFadeBase: {
        const bool value = flag();
        // One setter choice shared by the addressed input and its members, so all of them take the
        // same row and value.
        auto set = [&](UBYTE channel) {
            if (base == kBusAssignBase)
                SetBusAssignment(channel, item, value);
            else if (base == kSendOnBase)
                SetSendOn(channel, item, value);
            else
                SetSendPreFade(channel, item, value);
        };
        set(input);
        ForEachGangMember(input, GANG_KIND_ROUTING, [&](UBYTE member) {
            set(member);
            mChanges.HeldValue(memberMethod(member), message, block->mRange);
        });
        return true;
    }
    case kSendLevelBase: {
        const SWORD level = UWORDToSWORD(word);
        SetSendLevel(input, item, level);
        ForEachGangMember(input, GANG_KIND_ROUTING, [&](UBYTE member) {
            SetSendLevel(member, item, level);
            mChanges.HeldValue(memberMethod(member), message, block->mRange);
        });
        if (mMIDIManager)
            mMIDIManager->SendInputSendLevel(input, item, word);
        return true;
    }
    case kSendPanBase: {
        const UWORD position256 = static_cast<UWORD>(word << 8);
        SetSendPan(input, item, position256, true);
        ForEachGangMember(input, GANG_KIND_PANS, [&](UBYTE member) {
            SetSendPan(member, item, position256, true);
            mChanges.HeldValue(memberMethod(member), message, block->mRange);
        });
        return true;
    }
    case kDCAAssignBase: {
        const bool value = flag();
        // The DCA number comes first and the channel second. Both are small integers, so swapping
        // them would compile unnoticed.
        SetChannelDCAAssignment(item, input, value);
        ForEachGangMember(input, GANG_KIND_ROUTING, [&](UBYTE member) {
            SetChannelDCAAssignment(item, member, value);
            mChanges.HeldValue(memberMethod(member), message, block->mRange);
        });
        if (mMIDIManager)
            mMIDIManager->SendInputDCAAssign(input, item, value);
        return true;
    }
    case kMonitorFollow1Base:
        SetMonitorFollow1(input, byte != 0);
        return true;
    case kMonitorFollow2Base:
        SetMonitorFollow2(input, byte != 0);
        return true;
    case kAllBusAssignBase:
    case kAllSendOnBase:
    case kAllPreFadeBase:
        // These blocks have no per-input size, so the item is the bus row itself and is checked
        // here before it indexes the records.
        if (item >= kNumberOfBusRows)
            return false;
        SetRowForAllInputs(base, item, flag());
        return true;
    case kTrimBase:
        SetChannelTrim(input, UWORDToSWORD(word));
        return true;
    default:
        // A block without a case, such as the DCA-muted flags, ends here as not applied.
        return false;
    }
}

// Sets one row's flag on every input. Inputs that already hold the value are skipped, which saves
// both the setter's work and an inform. The others are informed one by one under their own method,
// because the command itself holds no value. Gangs are not consulted, since every input is visited
// anyway.
void cInputMixer::SetRowForAllInputs(cParameterMethod allBase, UBYTE row, bool value)
{
    for (UBYTE input = 0; input < kNumberOfInputs; ++input) {
        const sInputAttributes& r = Record(input);
        // Offset of this input's row within any of the three blocks: with 30 rows, input 4 and row
        // 5 give 125.
        const UWORD rowIndex = static_cast<UWORD>(input * kNumberOfBusRows + row);
        if (allBase == kAllBusAssignBase) {
            if ((r.mBusAssign[row] != 0) == value)
                continue;
            SetBusAssignment(input, row, value);
            InformFlag(kBusAssignBase + rowIndex, value);
        } else if (allBase == kAllSendOnBase) {
            if ((r.mSendOn[row] != 0) == value)
                continue;
            SetSendOn(input, row, value);
            InformFlag(kSendOnBase + rowIndex, value);
        } else {
            // Pre-fade is the only base left, as the caller passes just these three.
            if ((r.mSendPreFade[row] != 0) == value)
                continue;
            SetSendPreFade(input, row, value);
            InformFlag(kPreFadeBase + rowIndex, value);
        }
    }
}

// Answers a new subscriber with the current value of one parameter. The method is tested against
// each block in turn, split into input and item, and read from the record; the first match replies
// and returns.
void cInputMixer::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod)
{
    const UWORD m = parameterMethod;
    // The length also selects the encoding: 1 writes a byte, anything else a word.
    auto reply = [&](UWORD value, UWORD length) {
        cVXNetMessage& message = PrepareReply(connectionId, handle, informMethod, length);
        if (length == 1)
            message.SetUBYTE(static_cast<UBYTE>(value), 0);
        else
            message.SetUWORD(value, 0);
        SendNetMessage(message);
    };
    // A block spans `count` methods for each input. Within it, division gives the input and the
    // remainder the item: offset 125 in a block of 30 is input 4, item 5.
    auto perInput = [m](UWORD base, UWORD count) { return m >= base && m < base + kNumberOfInputs * count; };
    auto inputOf = [m](UWORD base, UWORD count) { return static_cast<UBYTE>((m - base) / count); };
    auto itemOf = [m](UWORD base, UWORD count) { return static_cast<UBYTE>((m - base) % count); };

    if (perInput(kCrosspointBase, kInputMixerRowsPerInput)) {
        reply(SWORDToUWORD(GetCrosspoint(inputOf(kCrosspointBase, 32), itemOf(kCrosspointBase, 32))), 2);
        return;
    }
    if (perInput(kFaderBase, 1)) {
        reply(SWORDToUWORD(Record(inputOf(kFaderBase, 1)).mFader.mCurrent), 2);
        return;
    }
    if (perInput(kSendLevelBase, kNumberOfBusRows)) {
        const sInputAttributes& r = Record(inputOf(kSendLevelBase, kNumberOfBusRows));
        reply(SWORDToUWORD(r.mSendLevel[itemOf(kSendLevelBase, kNumberOfBusRows)].mCurrent), 2);
        return;
    }
    if (perInput(kMainPanBase, 1)) {
        // Replies with the position as the net carries it, not with the 256ths held in mCurrent.
        reply(Record(inputOf(kMainPanBase, 1)).mMainPan.GetPosition(), 2);
        return;
    }
    if (perInput(kSendPanBase, kNumberOfBusRows)) {
        const sInputAttributes& r = Record(inputOf(kSendPanBase, kNumberOfBusRows));
        reply(r.mSendPan[itemOf(kSendPanBase, kNumberOfBusRows)].GetPosition(), 2);
        return;
    }
    if (perInput(kMainMonoAssignBase, 1)) {
        // Sends the stored byte as it is, while the flags in the table below are reduced to 1 or
        // 0.
        reply(Record(inputOf(kMainMonoAssignBase, 1)).mMainMonoAssign, 1);
        return;
    }
    if (perInput(kDCAAssignBase, kNumberOfDCAs)) {
        const sInputAttributes& r = Record(inputOf(kDCAAssignBase, kNumberOfDCAs));
        reply(UBYTEToBool(r.mDCAAssign[itemOf(kDCAAssignBase, kNumberOfDCAs)]) ? 1 : 0, 1);
        return;
    }
    if (perInput(kDCAMutedBase, 1)) {
        reply(IsChannelDCAMuted(inputOf(kDCAMutedBase, 1)) ? 1 : 0, 1);
        return;
    }
    // The flags answered as 1 or 0.
    struct sFlagBlock
    {
        UWORD mBase;
        UWORD mCount;
        bool (*mRead)(const sInputAttributes&, UBYTE);
    };
    // The readers capture nothing, so they convert to plain function pointers and the table can be
    // constexpr. Blocks with a count of 1 always pass item 0, which their readers ignore.
    static constexpr sFlagBlock kFlags[] = {
        { kMainAssignBase, 1, [](const sInputAttributes& r, UBYTE) { return r.mMainAssign != 0; } },
        { kMuteBase, 1, [](const sInputAttributes& r, UBYTE) { return r.mMute != 0; } },
        { kListenBase, 1, [](const sInputAttributes& r, UBYTE) { return r.mListen != 0; } },
        { kBusAssignBase, 30, [](const sInputAttributes& r, UBYTE row) { return r.mBusAssign[row] != 0; } },
        { kSendOnBase, 30, [](const sInputAttributes& r, UBYTE row) { return r.mSendOn[row] != 0; } },
        { kPreFadeBase, 30, [](const sInputAttributes& r, UBYTE row) { return r.mSendPreFade[row] != 0; } },
        { kMonitorFollow1Base, 1, [](const sInputAttributes& r, UBYTE) { return r.mMonitorFollow1 != 0; } },
        { kMonitorFollow2Base, 1, [](const sInputAttributes& r, UBYTE) { return r.mMonitorFollow2 != 0; } },
    };
    for (const sFlagBlock& block : kFlags) {
        if (perInput(block.mBase, block.mCount)) {
            const sInputAttributes& r = Record(inputOf(block.mBase, block.mCount));
            reply(block.mRead(r, itemOf(block.mBase, block.mCount)) ? 1 : 0, 1);
            return;
        }
    }
    // Methods matched by no block above, the trims and the all-input commands among them, are left
    // to the base class.
    cMixer::UpdateNewObject(connectionId, handle, informMethod, parameterMethod);
}

// --- Channel ganging -----------------------------------------------------------------------------

// A member follows its leader; only the member's values that change are told (by the bus's rule).

void cInputMixer::CopyChannelLevel(UBYTE from, UBYTE to)
{
    if (from >= kNumberOfInputs || to >= kNumberOfInputs)
        return;
    // Read before the setter overwrites it; the comparison below needs the old value to tell
    // whether there is a change to inform.
    const SWORD before = Record(to).mFader.mCurrent;
    const SWORD level = Record(from).mFader.mCurrent;
    SetChannelLevel(to, level);
    mChanges.ChangedLevel(kFaderBase + to, before, level);
}

void cInputMixer::CopyMute(UBYTE from, UBYTE to)
{
    if (from >= kNumberOfInputs || to >= kNumberOfInputs)
        return;
    const bool before = IsChannelMuted(to);
    SetChannelMute(to, Record(from).mMute != 0);
    // Both sides are read from the mixer, so what is compared is the mute the setter left behind,
    // not the leader's flag.
    mChanges.ChangedFlag(kMuteBase + to, before, IsChannelMuted(to));
}

void cInputMixer::CopyMainPan(UBYTE from, UBYTE to)
{
    if (from >= kNumberOfInputs || to >= kNumberOfInputs)
        return;
    const UWORD before = Record(to).mMainPan.mCurrent;
    // Copied record to record, already in 256ths, so there is no shift by 8 as for a received
    // position.
    const UWORD position256 = Record(from).mMainPan.mCurrent;
    SetMainPan(to, position256, true);
    // Needed after SetMainPan(), as in the handling of a received pan, for the new position to
    // reach the crosspoints.
    UpdateChannelCrosspoints(to);
    mChanges.ChangedPosition(kMainPanBase + to, before, position256);
}

void cInputMixer::CopySendPans(UBYTE from, UBYTE to)
{
    if (from >= kNumberOfInputs || to >= kNumberOfInputs)
        return;
    // Send pans are copied for the even rows only, one per pair of rows: 30 rows give 15 pans,
    // informed under the even row's method.
    for (UBYTE row = 0; row < kNumberOfBusRows; row += 2) {
        const UWORD before = Record(to).mSendPan[row].mCurrent;
        const UWORD position256 = Record(from).mSendPan[row].mCurrent;
        SetSendPan(to, row, position256, true);
        mChanges.ChangedPosition(kSendPanBase + to * kNumberOfBusRows + row, before, position256);
    }
}

void cInputMixer::CopyRouting(UBYTE from, UBYTE to)
{
    if (from >= kNumberOfInputs || to >= kNumberOfInputs)
        return;
    // Copies the same parameters that follow a gang's routing attribute in HandleParameter(): the
    // main and mono assignments, the bus rows' assignments, send switches, pre-fade flags and
    // levels, and the DCA memberships. A parameter added to one should be added to the other, or
    // members will differ depending on how they were brought into line.
    const sInputAttributes& leader = Record(from);
    // A copy, not a reference: the setters below change this record, and each comparison needs its
    // value from before.
    const sInputAttributes before = Record(to);
    SetMainAssignment(to, leader.mMainAssign != 0);
    mChanges.ChangedFlag(kMainAssignBase + to, before.mMainAssign != 0, leader.mMainAssign != 0);
    SetMainMonoAssignment(to, leader.mMainMonoAssign != 0);
    mChanges.ChangedFlag(kMainMonoAssignBase + to, before.mMainMonoAssign != 0, leader.mMainMonoAssign != 0);
    // The member's offset, not the leader's, since the informs go out for the channel that
    // changed.
    const UWORD rowBase = static_cast<UWORD>(to * kNumberOfBusRows);
    for (UBYTE row = 0; row < kNumberOfBusRows; ++row) {
        SetBusAssignment(to, row, leader.mBusAssign[row] != 0);
        mChanges.ChangedFlag(kBusAssignBase + rowBase + row, before.mBusAssign[row] != 0, leader.mBusAssign[row] != 0);
    }
    for (UBYTE row = 0; row < kNumberOfBusRows; ++row) {
        SetSendOn(to, row, leader.mSendOn[row] != 0);
        mChanges.ChangedFlag(kSendOnBase + rowBase + row, before.mSendOn[row] != 0, leader.mSendOn[row] != 0);
    }
    for (UBYTE row = 0; row < kNumberOfBusRows; ++row) {
        SetSendPreFade(to, row, leader.mSendPreFade[row] != 0);
        mChanges.ChangedFlag(kPreFadeBase + rowBase + row, before.mSendPreFade[row] != 0,
                             leader.mSendPreFade[row] != 0);
    }
    for (UBYTE row = 0; row < kNumberOfBusRows; ++row) {
        // Takes the level the leader holds now, and the same value is used for the setter and the
        // comparison.
        const SWORD level = leader.mSendLevel[row].mCurrent;
        SetSendLevel(to, row, level);
        mChanges.ChangedLevel(kSendLevelBase + rowBase + row, before.mSendLevel[row].mCurrent, level);
    }
    for (UBYTE dca = 0; dca < kNumberOfDCAs; ++dca) {
        // DCA first, then channel, as in HandleParameter(). The inform is numbered by channel
        // first: member 2 and DCA 5 give 2 * 16 + 5, offset 37.
        SetChannelDCAAssignment(dca, to, leader.mDCAAssign[dca] != 0);
        mChanges.ChangedFlag(kDCAAssignBase + to * kNumberOfDCAs + dca, before.mDCAAssign[dca] != 0,
                             leader.mDCAAssign[dca] != 0);
    }
}

// --- Stage-box MIDI ------------------------------------------------------------------------------
// (The remote setters are the base's.)

