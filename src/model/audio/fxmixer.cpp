/*
 * Mixes four FX return inputs, held as two stereo pairs, onto 32 rows and leaves each gain as a
 * coefficient word in the DSP's Y memory. The driver builds and owns the mixer; a gain becomes a
 * word in its SetCrosspointGain, where a per-pair enable flag can force it to zero. A network
 * write goes from EntrypointMessage to HandleParameter, which picks a setter by parameter block,
 * and is informed only if it was applied. New subscribers are answered from the same records by
 * UpdateNewObject. The mixer registers itself with the DCA object while it is built and withdraws
 * before it goes.
 */
#include "model/audio/fxmixer.h"

#include "model/audio/audiomodelhelpers.h"
#include "model/audio/dcalevelsandmutes.h"
#include "model/audio/mixermidireporter.h"
#include "model/audio/panlookup.h"
#include "model/devices/dspm5637x.h"
#include "model/devices/ostranedsps.h"
#include "net/core/convert.h"
#include "net/core/errorreport.h"
#include "net/core/netmethods.h"

namespace {

// Rows per input in the coefficient table. The crosspoint parameters also span 32 rows per input,
// while the assign, send and pre-fade blocks address only 30.
constexpr UWORD kFXMixerRows = 32;

} // namespace

// --- Driver ----------------------------------------------------------------------------------------

cFXMixerDriver::cFXMixerDriver(const char* name, cBatteryBackedSRAMManager* sram, cDCALevelsAndMutes* dcas,
                               cDSPM5637x* dsp, UBYTE index, const sMixerConfigurationSettings* configuration)
    : cMixerDriver(configuration)
    , mDSP(dsp)
    , mCoefficientBase(cOstraneDSPs::GetEquateValue(kCrosspointEquate))
{
    // A null configuration falls back to a default-constructed one, so the mixer is handed a real
    // object either way.
    const sMixerConfigurationSettings current = configuration ? *configuration : sMixerConfigurationSettings {};
    // The mixer's constructor recalculates its crosspoints with this driver already in hand, so
    // the DSP pointer, the coefficient base and the pair flags must be set before this line. The
    // initialisers see to that.
    mAudioObject = new cFXMixer(name, this, sram, current, dcas, index);
}

cFXMixerDriver::~cFXMixerDriver()
{
    // The mixer was given a pointer to this driver, so it is destroyed here, while the driver's
    // members and overrides still exist. By the time the base destructor runs they are gone.
    DestroyAudioObject();
}

// The cast holds because the constructor stores nothing but a cFXMixer in mAudioObject.
cFXMixer* cFXMixerDriver::GetFXMixer() const
{
    return static_cast<cFXMixer*>(mAudioObject);
}

// Four consecutive words make up one row, so the address is base + input + 4 * row: input 2 on row
// 5 lands at base + 22.
void cFXMixerDriver::SetCrosspointGain(UBYTE input, UBYTE row, SWORD gain, bool invert)
{
    if (input >= cFXMixer::kNumberOfInputs || row >= kFXMixerRows || !mDSP)
        return;
    // Inputs 0 and 1 belong to pair 0, inputs 2 and 3 to pair 1. A disabled pair is written as 0
    // whatever gain is asked for, so a recalculation made while it is off cannot bring it back.
    const ULONG word = mPairEnabled[input / 2] ? HeadroomCoefficient(gain, invert) : 0;
    mDSP->WriteULONGYMem(mCoefficientBase + input + 4u * row, word);
}

// Switching a pair on has the mixer work out its crosspoints again; switching it off writes zeros
// straight to the DSP. The mixer's records are left alone in both cases, which is what lets the
// gains return later.
void cFXMixerDriver::SetPairEnabled(UBYTE pair, bool enabled)
{
    if (pair >= kNumberOfPairs) {
        VX_REPORT_ERROR("FX return pair %d out of range", pair);
        return;
    }
    if (mPairEnabled[pair] == enabled)
        return;
    // The flag has to change before the recalculation, because SetCrosspointGain reads it for each
    // word and would otherwise go on writing zeros.
    mPairEnabled[pair] = enabled;
    if (enabled) {
        if (cFXMixer* mixer = GetFXMixer())
            mixer->RecalculateAllCrosspoints();
        return;
    }
    if (!mDSP)
        return;
    // Clears both sides of the pair on all 32 rows, 64 words in total. Pair 1 on row 3, for
    // example, is base + 14 and base + 15.
    for (ULONG row = 0; row < kFXMixerRows; ++row) {
        mDSP->WriteULONGYMem(mCoefficientBase + 2u * pair + 4u * row, 0);
        mDSP->WriteULONGYMem(mCoefficientBase + 2u * pair + 1u + 4u * row, 0);
    }
}

// --- Mixer -----------------------------------------------------------------------------------------

cFXMixer::cFXMixer(const char* name, cFXMixerDriver* driver, cBatteryBackedSRAMManager* sram,
                   const sMixerConfigurationSettings& configuration, cDCALevelsAndMutes* dcas, UBYTE index)
    : cMixer(name, kNumberOfParameters, sram, kNumberOfInputs, driver, configuration, dcas)
    , mIndex(index)
{
    // Events: the commands that set a row's assignment, send on or pre-fade flag of every input
    // (they hold nothing and answer no subscriber; each write acts again).
    MarkParameterKinds({ { IndexOf(kAllBusAssignBase), 3 * kNumberOfBusRows } });
    // Registered under the mixer's index, which the destructor uses again to withdraw the pointer.
    if (dcas)
        dcas->SetFXReturnMixer(mIndex, this);
    // Records not set up yet get their starting values first, so that the crosspoints are worked
    // out from initialised records.
    ApplyInputConfiguration();
    RecalculateAllCrosspoints();
}

cFXMixer::~cFXMixer()
{
    // The DCA object's pointer is cleared before the object is taken apart, so that no DCA change
    // is pushed to a mixer that is going away.
    if (cDCALevelsAndMutes* dcas = GetDCAObject())
        dcas->SetFXReturnMixer(mIndex, nullptr);
    Unregister();
}

// Gives a new record its fixed stereo layout. The stereo flag doubles as the mark that a record
// has been set up, so calling this again does not reset an input.
void cFXMixer::ApplyInputConfiguration()
{
    const UBYTE mode = GetConfiguration().mMainMixMode;
    for (UBYTE input = 0; input < kNumberOfInputs; ++input) {
        sInputAttributes& r = Record(input);
        if (r.mStereo != 0)
            continue;
        r.Initialise(mode);
        // Gains are in 1/256 dB, so 0 means unity and not silence. The left, right, group and send
        // pan gains start at unity, and only the centre starts off.
        r.mMainLeftGain = 0;
        r.mMainRightGain = 0;
        r.mMainCentreGain = kLevelOff;
        r.mStereoGroupLeftGain = 0;
        r.mStereoGroupRightGain = 0;
        for (UBYTE row = 0; row < kNumberOfBusRows; ++row) {
            r.mSendPanLeftGain[row] = 0;
            r.mSendPanRightGain[row] = 0;
        }
        // This keeps the record out of the next pass. Even inputs are the left side of their pair:
        // 0 and 2 are left, 1 and 3 are right.
        r.mStereo = 1;
        r.mLeft = input % 2 == 0 ? 1 : 0;
    }
}

// --- Informs ----------------------------------------------------------------------------------------

void cFXMixer::InformMute(UBYTE input)
{
    InformFlag(kMuteBase + input, IsChannelMuted(input));
}

void cFXMixer::InformDCAMuted(UBYTE input, bool muted)
{
    InformFlag(kDCAMutedBase + input, muted);
}

void cFXMixer::InformCrosspointGain(UBYTE input, UBYTE row)
{
    // Each input owns 32 consecutive crosspoint parameters, so input 3 on row 1 is informed at the
    // base plus 97.
    InformLevel(kCrosspointBase + 32 * input + row, GetCrosspoint(input, row));
}

// Sends the values held for each input. The crosspoints and the two monitor-follow flags are not
// part of this round.
void cFXMixer::InformAll()
{
    for (UBYTE input = 0; input < kNumberOfInputs; ++input) {
        const sInputAttributes& r = Record(input);
        // Levels go out as they stand at this moment; during a fade that is the moving level and
        // not its target.
        InformLevel(kFaderBase + input, r.mFader.mCurrent);
        InformFlag(kMainAssignBase + input, r.mMainAssign != 0);
        InformFlag(kMainMonoAssignBase + input, r.mMainMonoAssign != 0);
        InformFlag(kMuteBase + input, r.mMute != 0);
        // Worked out from the DCAs when asked, unlike its neighbours, which are read straight from
        // the record.
        InformFlag(kDCAMutedBase + input, IsChannelDCAMuted(input));
        InformPosition(kMainPanBase + input, r.mMainPan.mCurrent);
        InformFlag(kListenBase + input, r.mListen != 0);
        // Start of this input's run inside each per-bus block. For input 2 it is 60, so its bus 4
        // is parameter 64 of the block.
        const UWORD rowBase = static_cast<UWORD>(input * kNumberOfBusRows);
        for (UBYTE row = 0; row < kNumberOfBusRows; ++row)
            InformFlag(kBusAssignBase + rowBase + row, r.mBusAssign[row] != 0);
        for (UBYTE row = 0; row < kNumberOfBusRows; ++row) {
            InformFlag(kSendOnBase + rowBase + row, r.mSendOn[row] != 0);
            InformFlag(kPreFadeBase + rowBase + row, r.mSendPreFade[row] != 0);
            InformLevel(kSendLevelBase + rowBase + row, r.mSendLevel[row].mCurrent);
            InformPosition(kSendPanBase + rowBase + row, r.mSendPan[row].mCurrent);
        }
        // Memberships are laid out input by input, 16 DCAs each: input 1 with DCA 3 is parameter
        // 19 of the block.
        for (UBYTE dca = 0; dca < kNumberOfDCAs; ++dca)
            InformFlag(kDCAAssignBase + input * kNumberOfDCAs + dca, r.mDCAAssign[dca] != 0);
    }
}

// --- Safe flags -------------------------------------------------------------------------------------

namespace {

// Widens the FX return flags to the channel flags that the mixer base works with. Channel flags
// with no counterpart here keep their defaults.
sInputChannelSafeFlags AsChannelFlags(const sFXReturnSafeFlags& flags)
{
    sInputChannelSafeFlags channel;
    channel.mLevel = flags.mLevel;
    channel.mMute = flags.mMute;
    channel.mPan = flags.mPan;
    channel.mRouting = flags.mRouting;
    channel.mDCA = flags.mDCA;
    channel.mNameColour = flags.mNameColour;
    channel.mPEQ = flags.mPEQ;
    return channel;
}

} // namespace

sInputChannelSafeFlags cFXMixer::GetStoreFlags(UBYTE) const
{
    // The scene safe manager's working records: nothing is safe.
    return sInputChannelSafeFlags {};
}

// The DCA object is asked by mono FX return channel, counted over all the mixers: input 3 of mixer
// 2 is channel 11.
sInputChannelSafeFlags cFXMixer::GetRecallFlags(UBYTE input) const
{
    // The scratch record is shared by all calls, so it is cleared first; without a DCA object the
    // result is then simply the default flags. The caller gets a converted copy and never a
    // reference to the scratch.
    mMergedSafeFlags = sFXReturnSafeFlags {};
    if (const cDCALevelsAndMutes* dcas = GetDCAObject())
        mMergedSafeFlags = dcas->GetFXReturnRecallFlags(static_cast<UBYTE>(kNumberOfInputs * mIndex + input));
    return AsChannelFlags(mMergedSafeFlags);
}

// --- Parameters ---------------------------------------------------------------------------------------

namespace {

// The blocks in method order, with what each needs of the payload (the muted-by-a-DCA flags, sent
// only, are answered before these).
constexpr cMixer::sParameterBlock kFXMixerBlocks[] = {
    { cFXMixer::kCrosspointBase, 32, cMixer::kCrosspoint },
    { cFXMixer::kFaderBase, 1, cMixer::kLevel },
    { cFXMixer::kMainAssignBase, 1, cMixer::kBool },
    { cFXMixer::kMainMonoAssignBase, 1, cMixer::kBool },
    { cFXMixer::kMuteBase, 1, cMixer::kAnyFlag }, // muted for any byte but 0
    { cFXMixer::kMainPanBase, 1, cMixer::kPan },
    { cFXMixer::kListenBase, 1, cMixer::kBool },
    { cFXMixer::kBusAssignBase, 30, cMixer::kBool },
    { cFXMixer::kSendOnBase, 30, cMixer::kBool },
    { cFXMixer::kPreFadeBase, 30, cMixer::kBool },
    { cFXMixer::kSendLevelBase, 30, cMixer::kLevel },
    { cFXMixer::kSendPanBase, 30, cMixer::kPan },
    { cFXMixer::kDCAAssignBase, 16, cMixer::kBool },
    { cFXMixer::kFlagABase, 1, cMixer::kBool },
    { cFXMixer::kFlagBBase, 1, cMixer::kBool },
    { cFXMixer::kAllBusAssignBase, 0, cMixer::kBool },
    { cFXMixer::kAllSendOnBase, 0, cMixer::kBool },
    { cFXMixer::kAllPreFadeBase, 0, cMixer::kBool },
};

} // namespace

std::vector<cMixer::sParameterExtent> cFXMixer::ParameterExtents()
{
    // The block table lists only what can be written, so the muted-by-a-DCA block is added by hand
    // to make the list complete.
    std::vector<sParameterExtent> extents = ExtentsOf(kFXMixerBlocks, std::size(kFXMixerBlocks), kNumberOfInputs);
    extents.push_back({ kDCAMutedBase, kNumberOfInputs });
    return extents;
}

// Store methods get the first look. Whatever is then not a writable parameter of this mixer is
// left to the base.
void cFXMixer::EntrypointMessage(cVXNetMessage& message)
{
    if (HandleStoreMethod(message))
        return;
    const UWORD method = message.GetMethod();
    // This test relies on the muted-by-a-DCA block ending exactly where kFlagABase begins. A block
    // placed between them would become read-only too.
    const bool readOnly = method >= kDCAMutedBase && method < kFlagABase;
    if (method < kFirstParameterMethod || method >= MethodOf(cParameterIndex(kNumberOfParameters)) || readOnly) {
        cMixer::EntrypointMessage(message);
        return;
    }
    sParameterRange range;
    // A refused write returns false and is not informed, so subscribers hear only of values that
    // were applied.
    if (HandleParameter(message, range))
        InformWrite(*this, message, range);
}

// The block lookup splits the method into input and item and hands back the payload word. The item
// is a bus, a row or a DCA, depending on the block.
bool cFXMixer::HandleParameter(cVXNetMessage& message, sParameterRange& range)
{
    const sParameterPlace place = FindParameterBlock(message, kFXMixerBlocks, std::size(kFXMixerBlocks));
    const sParameterBlock* block = place.mBlock;
    // Without a matching block there is nothing to apply, and `range` stays untouched because the
    // caller does not use it after false.
    if (!block)
        return false;
    range = block->mRange;
    const UBYTE input = place.mInput;
    const UBYTE item = place.mItem;
    const UWORD word = place.mWord;
    // Read as a flag only by the flag parameters: a level's first byte is no flag.
    const UBYTE byte = message.GetUBYTE(0);
    auto flag = [byte]() { return UBYTEToBool(byte); };

    switch (block->mBase) {
    case kCrosspointBase:
        WriteCrosspointGain(input, item, UWORDToSWORD(word));
        return true;
    case kFaderBase:
        SetChannelLevel(input, UWORDToSWORD(word));
        // The MIDI side counts stereo strips, so both inputs of a pair report the same one: inputs
        // 2 and 3 of mixer 3 are strip 7. It gets the word as received, not the signed level.
        if (mMIDIReporter)
            mMIDIReporter->SendFXReturnLevel(Strip(input), word);
        return true;
    case kMainAssignBase:
        SetMainAssignment(input, flag());
        if (mMIDIReporter)
            mMIDIReporter->SendFXReturnMainAssign(Strip(input), flag());
        return true;
    case kMainMonoAssignBase:
        SetMainMonoAssignment(input, flag());
        return true;
    case kMuteBase:
        SetChannelMute(input, flag());
        if (mMIDIReporter)
            mMIDIReporter->SendFXReturnMute(Strip(input), flag());
        return true;
    case kMainPanBase:
        // The pan setters take the position in the upper byte. Position 37 becomes 9472, and the
        // highest, 74, becomes 18944, which still fits a UWORD.
        SetMainPan(input, static_cast<UWORD>(word << 8), true);
        UpdateChannelCrosspoints(input);
        return true;
    case kListenBase:
        SetChannelPAFL(input, flag());
        return true;
    case kBusAssignBase:
        SetBusAssignment(input, item, flag());
        return true;
    case kSendOnBase:
        SetSendOn(input, item, flag());
        return true;
    case kPreFadeBase:
        SetSendPreFade(input, item, flag());
        return true;
    case kSendLevelBase:
        SetSendLevel(input, item, UWORDToSWORD(word));
        if (mMIDIReporter)
            mMIDIReporter->SendFXReturnSendLevel(Strip(input), item, word);
        return true;
    case kSendPanBase:
        SetSendPan(input, item, static_cast<UWORD>(word << 8), true);
        return true;
    case kDCAAssignBase:
        // The setter takes the DCA first and the input second, the reverse of the other per-item
        // setters here. Both are UBYTE, so swapping them would compile without complaint.
        SetChannelDCAAssignment(item, input, flag());
        if (mMIDIReporter)
            mMIDIReporter->SendFXReturnDCAAssign(Strip(input), item, flag());
        return true;
    case kFlagABase:
        // Flag A is held as the first monitor-follow flag and flag B as the second.
        SetMonitorFollow1(input, flag());
        return true;
    case kFlagBBase:
        SetMonitorFollow2(input, flag());
        return true;
    // Only the three set-all blocks get here, since each of the other blocks in the table has its
    // own case.
    default: {
        // Bus `item` of every input: each input that differs is set and its own parameter informed.
        const cParameterMethod own = block->mBase == kAllBusAssignBase ? kBusAssignBase
                                     : block->mBase == kAllSendOnBase  ? kSendOnBase
                                                                       : kPreFadeBase;
        for (UBYTE i = 0; i < kNumberOfInputs; ++i) {
            const sInputAttributes& r = Record(i);
            const UBYTE current = own == kBusAssignBase ? r.mBusAssign[item]
                                  : own == kSendOnBase  ? r.mSendOn[item]
                                                        : r.mSendPreFade[item];
            // Inputs already in the wanted state are skipped, which spares them both the setter
            // and an inform.
            if ((current != 0) == flag())
                continue;
            if (own == kBusAssignBase)
                SetBusAssignment(i, item, flag());
            else if (own == kSendOnBase)
                SetSendOn(i, item, flag());
            else
                SetSendPreFade(i, item, flag());
            // The inform goes to the input's own parameter and not to the command: bus 7 of input
            // 2 is parameter 67 of its block.
            InformFlag(own + kNumberOfBusRows * i + item, flag());
        }
        return true;
    }
    }
}

// Tells a new subscriber the present value of one parameter. The block is found by range, and the
// offset inside it gives the input and the item.
void cFXMixer::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod)
{
    const UWORD m = parameterMethod;
    auto reply = [&](UWORD value, UWORD length) {
        cVXNetMessage& message = PrepareReply(connectionId, handle, informMethod, length);
        if (length == 1)
            message.SetUBYTE(static_cast<UBYTE>(value), 0);
        else
            message.SetUWORD(value, 0);
        SendNetMessage(message);
    };
    // `count` is the number of items per input, so a block is four times that wide. In the DCA
    // block, offset 35 with a count of 16 is input 2, DCA 3.
    auto in = [m](UWORD base, UWORD count) { return m >= base && m < base + kNumberOfInputs * count; };
    // Valid only once `in` has confirmed the block: below the base the difference would be
    // negative and the cast would turn it into a wrong index.
    auto inputOf = [m](UWORD base, UWORD count) { return static_cast<UBYTE>((m - base) / count); };
    auto itemOf = [m](UWORD base, UWORD count) { return static_cast<UBYTE>((m - base) % count); };

    if (in(kCrosspointBase, 32)) {
        reply(SWORDToUWORD(GetCrosspoint(inputOf(kCrosspointBase, 32), itemOf(kCrosspointBase, 32))), 2);
    } else if (in(kFaderBase, 1)) {
        reply(SWORDToUWORD(Record(inputOf(kFaderBase, 1)).mFader.mCurrent), 2);
    } else if (in(kMainAssignBase, 1)) {
        reply(Record(inputOf(kMainAssignBase, 1)).mMainAssign, 1);
    } else if (in(kMainMonoAssignBase, 1)) {
        reply(Record(inputOf(kMainMonoAssignBase, 1)).mMainMonoAssign, 1);
    } else if (in(kMuteBase, 1)) {
        reply(Record(inputOf(kMuteBase, 1)).mMute, 1);
    } else if (in(kMainPanBase, 1)) {
        // Pans are answered as a position, the form in which they are written, and not as the
        // gains derived from it.
        reply(Record(inputOf(kMainPanBase, 1)).mMainPan.GetPosition(), 2);
    } else if (in(kListenBase, 1)) {
        reply(Record(inputOf(kListenBase, 1)).mListen, 1);
    } else if (in(kBusAssignBase, kNumberOfBusRows)) {
        reply(Record(inputOf(kBusAssignBase, 30)).mBusAssign[itemOf(kBusAssignBase, 30)], 1);
    } else if (in(kSendOnBase, kNumberOfBusRows)) {
        reply(Record(inputOf(kSendOnBase, 30)).mSendOn[itemOf(kSendOnBase, 30)], 1);
    } else if (in(kPreFadeBase, kNumberOfBusRows)) {
        reply(Record(inputOf(kPreFadeBase, 30)).mSendPreFade[itemOf(kPreFadeBase, 30)], 1);
    } else if (in(kSendLevelBase, kNumberOfBusRows)) {
        const sInputAttributes& r = Record(inputOf(kSendLevelBase, 30));
        reply(SWORDToUWORD(r.mSendLevel[itemOf(kSendLevelBase, 30)].mCurrent), 2);
    } else if (in(kSendPanBase, kNumberOfBusRows)) {
        const sInputAttributes& r = Record(inputOf(kSendPanBase, 30));
        reply(r.mSendPan[itemOf(kSendPanBase, 30)].GetPosition(), 2);
    } else if (in(kDCAAssignBase, kNumberOfDCAs)) {
        reply(Record(inputOf(kDCAAssignBase, 16)).mDCAAssign[itemOf(kDCAAssignBase, 16)], 1);
    } else if (in(kDCAMutedBase, 1)) {
        // Computed for the answer, as in InformAll, because the record holds no such flag.
        reply(IsChannelDCAMuted(inputOf(kDCAMutedBase, 1)) ? 1 : 0, 1);
    } else if (in(kFlagABase, 1)) {
        reply(Record(inputOf(kFlagABase, 1)).mMonitorFollow1, 1);
    } else if (in(kFlagBBase, 1)) {
        reply(Record(inputOf(kFlagBBase, 1)).mMonitorFollow2, 1);
    } else {
        // The set-all commands end up here as well, since they hold no value that could be
        // answered.
        cMixer::UpdateNewObject(connectionId, handle, informMethod, parameterMethod);
    }
}
