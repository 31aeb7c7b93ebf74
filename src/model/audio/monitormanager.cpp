/*
 * Turns a P_LISTEN message into a monitor source held in mSelection, and later into DSP writes.
 * EntrypointMessage checks the message and hands it to NewSelection, which silences the old source
 * and starts a countdown; ActionTick, called once per tick, routes the new source through the
 * driver when the countdown has run out. The manager holds the state and the mixers, while the
 * driver owns the manager and keeps no selection of its own. The driver is given the whole
 * selection on each call, so mSelection must stay unchanged between NewSelection and the tick that
 * applies it.
 */
#include "model/audio/monitormanager.h"

#include "model/audio/dcamixers.h"
#include "model/audio/levelramp.h"
#include "model/audio/mixer.h"
#include "model/audio/mixmixer.h"
#include "model/devices/dspm5637x.h"
#include "model/devices/ostranedsps.h"
#include "net/core/errorreport.h"
#include "net/core/parametercheck.h"

namespace {

// The DSP equates of the tap-point bases, by select type 1-9: input channel, mix channel (on an
// even and on an odd mix DSP).
struct sMonitorTapPoint
{
    UWORD mInput;
    UWORD mMixEven;
    UWORD mMixOdd;
};

// The entries are equate numbers, not addresses; TapPointBase looks up their values. The row is
// the select type less one, so rows must stay in type order. Only type 2 has different equates for
// even and odd mix DSPs.
constexpr sMonitorTapPoint kMonitorTapPoints[cMonitorManager::kLastChannelTap] = {
    { 66, 66, 66 }, { 56, 73, 74 }, { 58, 58, 58 }, { 63, 63, 63 }, { 68, 68, 68 },
    { 59, 79, 79 }, { 80, 80, 80 }, { 64, 85, 85 }, { 60, 81, 81 },
};

// These split the DSP table: 48 inputs at 8 each fill DSPs 0-5, 20 mixes at 4 each fill DSPs 6-10,
// and the 8 FX units, two to a DSP, fill 12-15.
constexpr UBYTE kMonitorInputsPerDSP = 8;
constexpr UBYTE kMonitorMixesPerDSP = 4;
constexpr UBYTE kMonitorFirstMixDSP = 6;
constexpr UBYTE kMonitorFirstFXDSP = 12;

} // namespace

// --- Driver --------------------------------------------------------------------------------------

cMonitorManagerDriver::cMonitorManagerDriver(const sMonitorMixers& mixers)
{
    // The manager's constructor calls NewMonitorSettings on this driver while mManager is still
    // empty, so nothing reached from there may use mManager.
    mManager = std::make_unique<cMonitorManager>(this, mixers);
}

// Defined here, where cMonitorManager is a complete type, as the unique_ptr needs to delete it.
cMonitorManagerDriver::~cMonitorManagerDriver() = default;

// Gives 0 for a type outside 1-9, which also keeps the table index in range. For type 2 on mix DSP
// 7 (odd) the row { 56, 73, 74 } gives the value of equate 74; on an input DSP it gives that of
// equate 56, whatever the DSP number.
ULONG cMonitorManagerDriver::TapPointBase(UBYTE selectType, bool mixChannel, UBYTE dsp)
{
    if (selectType < 1 || selectType > cMonitorManager::kLastChannelTap)
        return 0;
    const sMonitorTapPoint& point = kMonitorTapPoints[selectType - 1];
    const UWORD equate = !mixChannel ? point.mInput : (dsp % 2 == 0 ? point.mMixEven : point.mMixOdd);
    return cOstraneDSPs::GetEquateValue(equate);
}

void cMonitorManagerDriver::NewMonitorSettings(UBYTE channelType, UBYTE firstChannel, UBYTE secondChannel,
                                               UBYTE fxNumber, UBYTE selectType)
{
    // No source needs no write: the old source was already silenced when the selection was taken.
    if (selectType == cMonitorManager::kNoSource)
        return;
    if (selectType > cMonitorManager::kLastFXPoint) {
        VX_REPORT_ERROR("Unknown Monitor Select Type");
        return;
    }
    if (selectType >= cMonitorManager::kFirstFXPoint) {
        WriteFXPoint(fxNumber, selectType, kFXPointOn);
        return;
    }
    UBYTE dsp = 0;
    UBYTE first = 0;
    UBYTE second = 0;
    // Only the first channel picks the DSP; the second gives just its index within a DSP. Inputs
    // 10 and 11 become DSP 1 with indexes 2 and 3; mix channels 6 and 7 become DSP 7, also with
    // indexes 2 and 3.
    if (channelType == cMonitorManager::kInputChannel) {
        dsp = static_cast<UBYTE>(firstChannel / kMonitorInputsPerDSP);
        first = static_cast<UBYTE>(firstChannel % kMonitorInputsPerDSP);
        second = static_cast<UBYTE>(secondChannel % kMonitorInputsPerDSP);
    } else if (channelType == cMonitorManager::kMixChannel) {
        dsp = static_cast<UBYTE>(firstChannel / kMonitorMixesPerDSP + kMonitorFirstMixDSP);
        first = static_cast<UBYTE>(firstChannel % kMonitorMixesPerDSP);
        second = static_cast<UBYTE>(secondChannel % kMonitorMixesPerDSP);
    } else {
        return;
    }
    // Bounds the table index for callers that have not checked the channel: input channel 255
    // would ask for DSP 31.
    if (dsp >= kNumberOfDSPs)
        return;
    cDSPM5637x* target = gDSPTable[dsp];
    if (!target)
        return;
    // Left and right share one tap point base and differ only in the index added to it.
    const ULONG base = TapPointBase(selectType, channelType == cMonitorManager::kMixChannel, dsp);
    target->WriteULONGXMem(cOstraneDSPs::GetEquateValue(kLeftSelectEquate), base + first);
    target->WriteULONGXMem(cOstraneDSPs::GetEquateValue(kRightSelectEquate), base + second);
}

void cMonitorManagerDriver::ClearFXMonitorSettings(UBYTE fxNumber, UBYTE selectType)
{
    if (selectType < cMonitorManager::kFirstFXPoint || selectType > cMonitorManager::kLastFXPoint) {
        VX_REPORT_ERROR("ClearFXMonitorSettings: Bad switch value: %d", selectType);
        return;
    }
    WriteFXPoint(fxNumber, selectType, 0);
}

// Shared by switching on and off, so both reach the same word. FX 5 with type 12 goes to DSP 14 (5
// / 2 + 12), at the odd equate plus 2. The caller must have checked that the type is 10-13, since
// the offset is taken from it unchecked.
void cMonitorManagerDriver::WriteFXPoint(UBYTE fxNumber, UBYTE selectType, ULONG value)
{
    const UBYTE dsp = static_cast<UBYTE>(fxNumber / 2 + kMonitorFirstFXDSP);
    // The FX number is tested first, so the table is not read with an index taken from a number
    // above 7.
    if (fxNumber >= cMonitorManager::kNumberOfFXUnits || !gDSPTable[dsp])
        return;
    const UWORD equate = fxNumber % 2 == 0 ? kEvenFXPointEquate : kOddFXPointEquate;
    const ULONG address = cOstraneDSPs::GetEquateValue(equate) + (selectType - cMonitorManager::kFirstFXPoint);
    gDSPTable[dsp]->WriteULONGYMem(address, value);
}

// --- Manager -------------------------------------------------------------------------------------

cMonitorManager::cMonitorManager(cMonitorManagerDriver* driver, const sMonitorMixers& mixers)
    : cNetObject(kObjectName, kNumberOfParameters, true, false)
    , mDriver(driver)
    , mMixers(mixers)
{
    // The monitor source selection is a value; there are no events.
    MarkParameterKinds();
    // The selection starts as no source, so this writes nothing unless the defaults of sSelection
    // change.
    if (mDriver)
        mDriver->NewMonitorSettings(mSelection.mChannelType, mSelection.mFirstChannel, mSelection.mSecondChannel,
                                    mSelection.mFXNumber, mSelection.mSelectType);
}

cMonitorManager::~cMonitorManager()
{
    // Done here, while this class's members and overrides still exist; in the base destructor
    // virtual calls no longer reach them.
    Unregister();
}

// Sets both gains of the channel's tap alike. A channel type other than input or mix, or an absent
// mixer, is passed over silently, which lets NewSelection and ActionTick call it for selections
// that are stored but not routed.
void cMonitorManager::SetTapGains(UBYTE channelType, UBYTE channel, SWORD gain)
{
    if (channelType == kInputChannel && mMixers.mInputMixer)
        mMixers.mInputMixer->SetMonitorTapGains(channel, gain, gain);
    else if (channelType == kMixChannel && mMixers.mMixMixer)
        mMixers.mMixMixer->SetMonitorTapGains(channel, gain, gain);
}

// Must pass before NewSelection, which reads bytes 1 to 3 without looking at the length. An empty
// message counts as type 0 here and then fails the one-byte length check.
bool cMonitorManager::IsAcceptable(cVXNetMessage& message) const
{
    // The type decides how long the selection is and what its other bytes take; a longer payload
    // is cut to that length.
    const UBYTE type = message.GetLength() < 1 ? kNoSource : message.GetUBYTE(0);
    if (type == kNoSource)
        return CheckRecordPayload(mObjectName, message, 1, {});
    if (type > kLastFXPoint) {
        // Taken, it would undo the selection in force and route nothing in its place (the monitor
        // silent, every listen feed held off): reported, it writes nothing and the selection in
        // force stays.
        VX_REPORT_ERROR("Unknown Monitor Select Type");
        message.SetRefused();
        return false;
    }
    if (type >= kFirstFXPoint)
        return CheckRecordPayload(mObjectName, message, 2, { { 1, kFXNumberRange } });
    // With the channel type byte missing, input is assumed only to reach a check for four bytes,
    // which the message cannot meet.
    const UBYTE channelType = message.GetLength() < 2 ? kInputChannel : message.GetUBYTE(1);
    if (channelType == kInputChannel)
        return CheckRecordPayload(mObjectName, message, 4, { { 2, kInputRange }, { 3, kInputRange } });
    if (channelType == kMixChannel)
        return CheckRecordPayload(mObjectName, message, 4, { { 2, kMixRange }, { 3, kMixRange } });
    return CheckRecordPayload(mObjectName, message, 4, {}); // stored, not routed
}

// Takes an already checked selection in two stages: old source off and new one stored now, routing
// later in ActionTick. For type 0 only the select type changes; the channel and FX fields keep
// their last values.
void cMonitorManager::NewSelection(const cVXNetMessage& message)
{
    // 1. The previous source goes.
    const sSelection previous = mSelection;
    // A channel tap is silenced by its gain and its select words stay as they are, whereas an FX
    // point is switched off in the DSP itself. If the previous selection was still waiting, this
    // only repeats an off state.
    if (previous.mSelectType >= 1 && previous.mSelectType <= kLastChannelTap)
        SetTapGains(previous.mChannelType, previous.mFirstChannel, kLevelOff);
    else if (previous.mSelectType >= kFirstFXPoint && previous.mSelectType <= kLastFXPoint && mDriver)
        mDriver->ClearFXMonitorSettings(previous.mFXNumber, previous.mSelectType);

    // 2. Every mixer learns whether a source is selected.
    const UBYTE type = message.GetUBYTE(0);
    mSelection.mSelectType = type;
    const bool disabled = type != kNoSource;
    if (mMixers.mInputMixer)
        mMixers.mInputMixer->SetListenBusesDisabled(disabled);
    for (int slot = 0; slot < sMonitorMixers::kNumberOfFXMixers; ++slot) {
        if (mMixers.mFXReturnMixers[slot])
            mMixers.mFXReturnMixers[slot]->SetListenBusesDisabled(disabled);
        if (mMixers.mFXSendMixers[slot])
            mMixers.mFXSendMixers[slot]->SetListenBusesDisabled(disabled);
    }
    if (mMixers.mMixMixer)
        mMixers.mMixMixer->SetListenBusesDisabled(disabled);

    // 3.-4. The new source, its tap muted until it is routed.
    if (type >= 1 && type <= kLastChannelTap) {
        mSelection.mChannelType = message.GetUBYTE(1);
        mSelection.mFirstChannel = message.GetUBYTE(2);
        mSelection.mSecondChannel = message.GetUBYTE(3);
        mSelection.mFXNumber = 0;
        SetTapGains(mSelection.mChannelType, mSelection.mFirstChannel, kLevelOff);
    } else if (type >= kFirstFXPoint && type <= kLastFXPoint) {
        mSelection.mFXNumber = message.GetUBYTE(1);
        // FX selections carry no channel, so these fields get fixed values in place of those of an
        // earlier channel tap.
        mSelection.mChannelType = kFXChannel;
        mSelection.mFirstChannel = 1;
        mSelection.mSecondChannel = 1;
    }

    // 5. Routed on the fourth tick.
    mCountdown = kApplyDelayTicks;
    mState = WAITING;
}

void cMonitorManager::EntrypointMessage(cVXNetMessage& message)
{
    if (message.GetMethod() != Method(P_LISTEN)) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!IsAcceptable(message))
        return;
    NewSelection(message);
    // The selection is passed on as soon as it is stored, before the DSP has been switched to it.
    InformValue(message, &message);
}

void cMonitorManager::ActionTick()
{
    if (mState == WAITING) {
        if (--mCountdown <= 0)
            mState = APPLY;
        return;
    }
    if (mState != APPLY)
        return;
    // Leaving APPLY first makes the routing happen once per selection; idle ticks do nothing.
    mState = IDLE;
    if (mDriver)
        mDriver->NewMonitorSettings(mSelection.mChannelType, mSelection.mFirstChannel, mSelection.mSecondChannel,
                                    mSelection.mFXNumber, mSelection.mSelectType);
    // The gain returns only after the select words are written; the other way round, the tap would
    // open on whatever those words selected before. Levels count 256 to the dB, so -3082 is -12.04
    // dB. FX points have no tap gain to restore.
    if (mSelection.mSelectType >= 1 && mSelection.mSelectType <= kLastChannelTap)
        SetTapGains(mSelection.mChannelType, mSelection.mFirstChannel, mSelection.mSelectType == 2 ? kTapPoint2Gain : 0);
}
