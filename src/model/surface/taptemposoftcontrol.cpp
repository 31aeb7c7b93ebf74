/*
 * Turns switch presses into a delay time or tempo in the units the target expects, and tap meter
 * values into an LED state. The constructor takes the target from the setting and makes the links
 * that don't depend on the FX program. The others are made when parameter 0 reports a program
 * type, and are taken down and remade when that type changes. The flags arriving over those links
 * then decide which limits, number format and output parameter a tap uses.
 */
#include "model/surface/taptemposoftcontrol.h"

#include "model/fx/fxglobaltaptempoparameters.h"
#include "model/fx/fxtaputility.h"
#include "model/surface/softcontrolassignmenthelpers.h"
#include "model/surface/softsetting.h"
#include "net/core/convert.h"
#include "net/core/monotonicclock.h"
#include "net/records/meteringrepeaterparameters.h"
#include "net/records/meteringutility.h"

#include <atomic>
#include <cmath>

namespace {

std::atomic<const cMonotonicClock*> gClock { nullptr };

constexpr UWORD kFormatStep = 6;    // steps of 1/16 ms around 0x8000
constexpr UWORD kFormatLogTime = 11; // 16-bit log time code
constexpr UWORD kMeterRepeater = 0; // no metering repeater parameter for the point
// The metering point of the global tap tempo (type 51, number 0).
constexpr eMeterType kGlobalTapMeterType = static_cast<eMeterType>(51);

const cMonotonicClock& Clock()
{
    // Loaded once, so the null test and the dereference use the same pointer even if SetClock runs
    // in between. The clock isn't owned and must outlive its use here.
    const cMonotonicClock* clock = gClock.load();
    return clock ? *clock : cMonotonicClock::Shared();
}

} // namespace

void cTapTempoSoftControl::SetClock(const cMonotonicClock* clock)
{
    gClock.store(clock);
}

cTapTempoSoftControl::cTapTempoSoftControl(const char* name, const cSoftSetting* setting, UWORD index,
                                           cSoftLEDCallback* callback)
    : cSoftControl(name, kNumberOfParameters, false, setting, index, callback)
{
    // Events: the tap meters' frames, and the tapped delay times and tempo: the control never hears
    // the delay or tempo back (linked one way), so each tap sets it again, the same time too.
    MarkParameterKinds({ { cParameterIndex(2), 4 }, { cParameterIndex(8), 2 } });
    // With a null setting or one of another type the cast gives null, and the member defaults
    // stay: not global, unit 0, first delay.
    if (const auto* tap = dynamic_cast<const cTapTempoSoftSetting*>(setting)) {
        mGlobal = tap->mGlobal;
        mFXUnit = tap->mFXUnit;
        mFirstDelay = tap->mFirstDelay;
    }
    // A switch control links the global tempo even when it serves an FX unit, because a delay
    // locked to global sends its taps to parameter 8.
    if (!callback) {
        cSoftControlAssignmentHelpers::PrefixedName(mGlobalObjectName, sFXGlobalTapTempoParameters::kObjectName);
        LinkTo(8, mGlobalObjectName, sFXGlobalTapTempoParameters::kPeriodParameter);
        if (mGlobal)
            return;
    } else if (mGlobal) {
        const UWORD meter = cMeteringUtility::GetParamPoint(kGlobalTapMeterType, 0);
        if (meter != kMeterRepeater)
            LinkFrom(sMeteringRepeaterParameters::kObjectName, cParameterMethod(meter), 9, false, false);
        return;
    }
    cSoftControlAssignmentHelpers::Instance()->GetFXUnitNetObjectName(mFXUnitObjectName, mFXUnit);
    // Only the program type is linked here; its arrival triggers LinkForProgram for the rest. An
    // empty object name also makes LinkForProgram do nothing.
    if (mFXUnitObjectName[0] != '\0' && mFXUnit < 8)
        LinkFrom(mFXUnitObjectName, cParameterMethod(cFXTapUtility::GetFXProgramTypeParameter(mFXUnit)), 0, false,
                 true);
}

cTapTempoSoftControl::~cTapTempoSoftControl()
{
    // Done here, while this class's overrides are still in place; by the time the base destructor
    // runs they are gone.
    Unregister();
}

// Makes or, with unlink set, removes the links that depend on mProgramType. Both directions look
// the parameters up from the current mProgramType, so an unlink must run before that member
// changes. A parameter number of 0 means there is nothing to link.
void cTapTempoSoftControl::LinkForProgram(bool unlink)
{
    if (mFXUnitObjectName[0] == '\0')
        return;
    if (IsLEDControl()) {
        cSoftControlAssignmentHelpers* helpers = cSoftControlAssignmentHelpers::Instance();
        const UWORD first = helpers->GetTapDelayMeterParameter(mProgramType, mFXUnit, true);
        const UWORD second = helpers->GetTapDelayMeterParameter(mProgramType, mFXUnit, false);
        if (first != kMeterRepeater)
            LinkFrom(sMeteringRepeaterParameters::kObjectName, cParameterMethod(first), 4, false, false, unlink);
        if (second != kMeterRepeater)
            LinkFrom(sMeteringRepeaterParameters::kObjectName, cParameterMethod(second), 5, false, false, unlink);
        return;
    }
    const UWORD firstDelay = cFXTapUtility::GetTapDelayParameter(mProgramType, mFXUnit, true);
    const UWORD secondDelay = cFXTapUtility::GetTapDelayParameter(mProgramType, mFXUnit, false);
    const UWORD linked = cFXTapUtility::GetTapDelayLinkedParameter(mProgramType, mFXUnit);
    const UWORD locked = cFXTapUtility::GetTapDelayLockedToGlobalParameter(mProgramType, mFXUnit);
    const UWORD bpm = cFXTapUtility::GetTapDelayBPMModeParameter(mProgramType, mFXUnit);
    if (firstDelay != 0)
        LinkTo(2, mFXUnitObjectName, cParameterMethod(firstDelay), false, unlink);
    if (secondDelay != 0)
        LinkTo(3, mFXUnitObjectName, cParameterMethod(secondDelay), false, unlink);
    if (linked != 0)
        LinkFrom(mFXUnitObjectName, cParameterMethod(linked), 1, false, true, unlink);
    if (locked != 0)
        LinkFrom(mFXUnitObjectName, cParameterMethod(locked), 6, false, true, unlink);
    if (bpm != 0)
        LinkFrom(mFXUnitObjectName, cParameterMethod(bpm), 7, false, true, unlink);
}

void cTapTempoSoftControl::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    const bool handled = method == MethodOf(cParameterIndex(0)) || method == MethodOf(cParameterIndex(1))
        || (method >= MethodOf(cParameterIndex(4)) && method <= MethodOf(cParameterIndex(7)))
        || method == MethodOf(cParameterIndex(9));
    if (!handled) {
        cSoftControl::EntrypointMessage(message);
        return;
    }
    // Every parameter handled below is read as one word, so a shorter payload is dropped before
    // GetUWORD.
    if (!HasPayload(message, 2))
        return;
    const UWORD value = message.GetUWORD(0);
    switch (method - kFirstParameterMethod) {
    case 0:
        // A repeated program type keeps the links, the flags and a tap measurement already under
        // way.
        if (value == mProgramType)
            return;
        // The old links go while mProgramType still names the old program; after the assignment
        // the lookups would give the new program's parameters and leave the old links standing.
        LinkForProgram(true);
        if (IsLEDControl()) {
            SetLEDState(0);
        } else {
            // The flags described the old program, and an interval begun under it is dropped: the
            // next press only starts a new one.
            mLinked = mLockedToGlobal = mBPMMode = mTapStarted = false;
        }
        mProgramType = value;
        LinkForProgram(false);
        break;
    case 1:
        mLinked = cFXTapUtility::IsTapLinked(mProgramType, value);
        break;
    case 6:
        mLockedToGlobal = cFXTapUtility::IsLockedToGlobal(mProgramType, value);
        break;
    case 7:
        mBPMMode = cFXTapUtility::IsBPMMode(mProgramType, value);
        break;
    case 4:
    case 5:
        // Both delay meters may be linked, but only the one matching mFirstDelay drives the LED.
        // The word is compared as signed, and the LED is lit at or below the threshold.
        if (cFXTapUtility::IsTapDelayProgram(mProgramType) && mFirstDelay == (method == MethodOf(cParameterIndex(4))))
            SetLEDState(UWORDToSWORD(value) <= cFXTapUtility::GetTapDelayMeterThreshold(mProgramType) ? 1 : 0);
        break;
    case 9:
        SetLEDState(UWORDToSWORD(value) <= cFXTapUtility::GetGlobalTapLEDThreshold() ? 1 : 0);
        break;
    default:
        break;
    }
}

void cTapTempoSoftControl::SwitchChanged(UBYTE state)
{
    if (state != 0 && !IsLEDControl())
        Tap();
}

void cTapTempoSoftControl::Tap()
{
    if (!mGlobal && !cFXTapUtility::IsTapTempoProgram(mProgramType))
        return;
    const std::int64_t now = Clock().NowMs();
    if (!mTapStarted) {
        mTapStarted = true;
        mLastTapTime = now;
        return;
    }
    const std::int64_t interval = now - mLastTapTime;
    // Updated before the range check, so a rejected interval still makes this press the start of
    // the next one.
    mLastTapTime = now;

    const bool plain = mGlobal || mLockedToGlobal;
    // True selects the first delay's limits and format. It matches the choice of parameter 2 over
    // 3 at the end, so a value is never scaled for one delay and sent to the other.
    const bool which = mFirstDelay || mLinked ? true : mBPMMode;
    std::int64_t minimum = cFXTapUtility::GetMinDelayTime();
    std::int64_t maximum = cFXTapUtility::GetMaxDelayTime();
    ULONG format = 0;
    if (!plain) {
        minimum = cFXTapUtility::GetTapDelayMin(mProgramType, which);
        maximum = cFXTapUtility::GetTapDelayMax(mProgramType, which);
        format = cFXTapUtility::GetTapDelayFormat(mProgramType, which);
        // The limits are brought to milliseconds to compare with the interval. In the step format
        // 500 ms is 500 * 16 + 0x8000 = 40768, and (40768 - 32768) / 16 gives 500 again.
        if (format == kFormatStep) {
            minimum = (minimum - 0x8000) / 16;
            maximum = (maximum - 0x8000) / 16;
        } else if (format == kFormatLogTime) {
            minimum = std::int64_t(UWORDToTime(UWORD(minimum)) * 1000.0);
            maximum = std::int64_t(UWORDToTime(UWORD(maximum)) * 1000.0);
        }
    }
    std::int64_t taken = interval;
    // An interval up to 20% too long counts as the maximum. With a maximum of 2000 ms, 2400
    // becomes 2000, while 2401 fails (24010 > 24000) and is rejected below.
    if (taken > maximum && taken * 10 <= maximum * 12)
        taken = maximum;
    if (taken < minimum || taken > maximum)
        return;

    // The range check comes first, so the narrowing works on a limited value. Plain targets keep
    // format 0 and get whole milliseconds.
    UWORD value = UWORD(taken);
    if (format == kFormatStep)
        value = UWORD(taken * 16 + 0x8000);
    else if (format == kFormatLogTime)
        value = TimeToUWORD(double(taken) / 1000.0);
    if (plain)
        InformWord(8, value);
    else if (mFirstDelay || mLinked || mBPMMode)
        InformWord(2, value);
    else
        InformWord(3, value);
}
