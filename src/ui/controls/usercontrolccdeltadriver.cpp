/*
 * Moves a control by signed counts, or reports its movements as signed counts. In the first driver
 * an arriving delta becomes a number of value steps, and StepValue applies them by reading the
 * value, adding or subtracting, and handing the result to the virtual NewValue. The QObject
 * variant overrides GetValue and NewValue, so the same steps also keep its interpreter up to date.
 * The generating driver compares successive positions, so its deltas depend on when GetDelta is
 * polled.
 */
#include "ui/controls/usercontrolccdeltadriver.h"

#include "net/core/continuouscontroller.h"
#include "ui/controls/usercontrol.h"
#include "ui/controls/usercontrolccdriver.h"

#include <algorithm>
#include <cstdlib>

cUserControlCCDeltaDriver::cUserControlCCDeltaDriver(cUserControl* control, const char* name, UWORD lower,
                                                     UWORD upper, UBYTE zeroAtBottom)
    : cContinuousControllerWithDeltaDriver(name, lower, upper, zeroAtBottom != 0, true)
    , mControl(control)
{
    mControl->setObjectName(QString::fromLatin1(name));
}

cUserControlCCDeltaDriver::~cUserControlCCDeltaDriver()
{
    DestroyAudioObject();
}

bool cUserControlCCDeltaDriver::IsTouched()
{
    return mControl->IsAdjusting();
}

UWORD cUserControlCCDeltaDriver::GetValue()
{
    return cUserControlCCMapping::ControlValue(mControl, *this);
}

void cUserControlCCDeltaDriver::NewValue(UWORD value)
{
    MoveControl(value);
}

UWORD cUserControlCCDeltaDriver::MoveControl(UWORD value)
{
    return cUserControlCCMapping::MoveControl(mControl, value, *this);
}

SWORD cUserControlCCDeltaDriver::GetDelta()
{
    return 0;
}

void cUserControlCCDeltaDriver::NewDelta(SWORD delta)
{
    // An empty range has nothing to step through, and CountsPerStep would divide by zero.
    const UWORD span = static_cast<UWORD>(GetUpper() - GetLower());
    if (span == 0)
        return;
    if (span < mFineSpanLimit)
        AccumulateDelta(delta, span);
    else
        AccelerateDelta(delta, span);
}

int cUserControlCCDeltaDriver::CountsPerStep(int span, int maxCounts)
{
    // A span of 100 needs 256 / 100 = 2 counts per step; a span of 20 would need 12 and is held to
    // the maximum, 10 by default. Spans up to 255 give at least 1, so the result can be used as a
    // divisor.
    return std::min(256 / span, maxCounts);
}

double cUserControlCCDeltaDriver::AcceleratedFraction(int counts)
{
    // Zero means no acceleration: AccelerateDelta then falls back on half the counts.
    if (counts <= 6)
        return 0.0;
    if (counts <= 8)
        return 0.02;
    if (counts <= 10)
        return 0.04;
    if (counts <= 12)
        return 0.06;
    // The slope grows again from 27 counts. 15 counts give 0.06 + 0.01 * (3 + 1) = 0.10 of the
    // range; 30 counts give 0.06 + 0.01 * (18 + 6) = 0.30, plus 0.02 * (4 + 1), so 0.40.
    double fraction = 0.06 + 0.01 * ((counts - 12) + (counts - 12) / 3.0);
    if (counts >= 27)
        fraction += 0.02 * ((counts - 26) + (counts - 26) / 4.0);
    return fraction;
}

void cUserControlCCDeltaDriver::AccumulateDelta(SWORD delta, UWORD span)
{
    // Counts too few for a step are kept, so slow turning still adds up. With q = 10, a remainder
    // of 7 and a delta of 8 make 15: one step up, 5 kept. A delta of -12 from zero makes one step
    // down and keeps -2. Turning back first uses up the remainder of the other direction.
    const int q = CountsPerStep(span, mMaxCountsPerStep);
    int accumulator = static_cast<SWORD>(mCountAccumulator + delta);
    if (accumulator >= q) {
        StepValue(true, accumulator / q);
        accumulator %= q;
    } else if (accumulator <= -q) {
        StepValue(false, (-accumulator) / q);
        accumulator = -((-accumulator) % q);
    }
    mCountAccumulator = static_cast<SWORD>(accumulator);
}

void cUserControlCCDeltaDriver::AccelerateDelta(SWORD delta, UWORD span)
{
    const int counts = std::abs(static_cast<int>(delta));
    // Rounded up, so a single count still moves one step. On a span of 1000, 10 counts give the
    // larger of 5 and 1000 * 0.04 = 40 steps.
    const int half = (counts + 1) / 2;
    const int share = static_cast<int>(span * AcceleratedFraction(counts));
    StepValue(delta > 0, std::max(half, share));
}

void cUserControlCCDeltaDriver::StepValue(bool up, int count)
{
    const UWORD reported = GetValue();
    // With the range flag the lower bound reads 0: step from the bound itself, or a control at the
    // bottom of a range that starts above the step could never leave it.
    const int current = (GetRangeFlag() && reported == 0) ? GetLower() : reported;
    if (up) {
        // Limited before the cast, which would otherwise wrap: 65530 + 10 would become 4 and throw
        // the control to the bottom.
        NewValue(static_cast<UWORD>(std::min(current + count, 0xFFFF)));
        // If the reported value did not change, one single step is tried. At the upper bound
        // MoveControl limits that as well, so the control stays there.
        if (GetValue() == reported && current != 0xFFFF)
            NewValue(static_cast<UWORD>(current + 1));
    } else {
        NewValue(static_cast<UWORD>(std::max(current - count, 0)));
        if (GetValue() == reported && current != 0)
            NewValue(static_cast<UWORD>(current - 1));
    }
}

cUserControlCCDeltaDriverQObject::cUserControlCCDeltaDriverQObject(sVXCCFormat format, cUserControl* control,
                                                                   const char* name, UWORD lower, UWORD upper,
                                                                   UBYTE zeroAtBottom,
                                                                   cExternalControllerManagerBase* externalManager)
    : cVXCCValueInterpreterQObject(lower, format, control)
    , cUserControlCCDeltaDriver(control, name, lower, upper, zeroAtBottom)
{
    // Registration needs the audio object's name, so it is left out without an object as well as
    // without a manager.
    if (externalManager && GetAudioObject())
        SetExternalControl(control, GetAudioObject()->GetObjectName(), externalManager, M_CONTINUOUS_CONTROLLER_DELTA,
                           0, cExternalControllerManagerBase::CONTROL_TYPE_DELTA);
}

cUserControlCCDeltaDriverQObject::~cUserControlCCDeltaDriverQObject()
{
    // The base destructor makes the same call, but by then the overrides of this class are no
    // longer reached.
    DestroyAudioObject();
}

UWORD cUserControlCCDeltaDriverQObject::GetValue()
{
    const UWORD value = cUserControlCCDeltaDriver::GetValue();
    // Polling is what carries a user's move to the interpreter, since such a move does not pass
    // through NewValue.
    ThreadSafeSetValue(value);
    return value;
}

void cUserControlCCDeltaDriverQObject::NewValue(UWORD value)
{
    // MoveControl returns the value after limiting, so the interpreter gets what the control shows
    // and not the raw argument.
    ThreadSafeSetValue(MoveControl(value));
}

cUserControlCCGenerateDeltaDriver::cUserControlCCGenerateDeltaDriver(cUserControl* control, const char* name,
                                                                     UWORD lower, UWORD upper, UBYTE zeroAtBottom)
    : cContinuousControllerWithDeltaDriver(name, lower, upper, zeroAtBottom != 0, true)
    , mControl(control)
{
    mControl->setObjectName(QString::fromLatin1(name));
}

cUserControlCCGenerateDeltaDriver::~cUserControlCCGenerateDeltaDriver()
{
    DestroyAudioObject();
}

bool cUserControlCCGenerateDeltaDriver::IsTouched()
{
    return mControl->IsAdjusting();
}

UWORD cUserControlCCGenerateDeltaDriver::GetValue()
{
    return cUserControlCCMapping::ControlValue(mControl, *this);
}

void cUserControlCCGenerateDeltaDriver::NewValue(UWORD value)
{
    cUserControlCCMapping::MoveControl(mControl, value, *this);
}

SWORD cUserControlCCGenerateDeltaDriver::GetDelta()
{
    // The difference is taken between rounded positions, so rounding errors do not pile up: going
    // from 0.25 to 0.5 is 128 - 64 = 64 counts, however many polls it is split over. The last
    // position starts at 0, so the first poll reports the distance from the bottom.
    const SWORD position = static_cast<SWORD>(static_cast<int>(mControl->GetPosition() * 256.0f + 0.5f));
    const SWORD delta = static_cast<SWORD>(position - mLastStepPosition);
    mLastStepPosition = position;
    return delta;
}

void cUserControlCCGenerateDeltaDriver::NewDelta(SWORD)
{
}
