/*
 * Translates between a control's position and a controller value inside a driver's range. An
 * arriving value goes through NewValue to the control's SetPosition, and a poll through GetValue
 * turns the position back into a value. The linear driver also remembers an arrived value that its
 * range had to limit, and reports it unchanged until the control moves. The lookup driver spreads
 * table indices evenly over the travel and keeps the last value and position as a pair, which
 * tells it whether the control has moved since.
 */
#include "ui/controls/usercontrolccdriver.h"

#include "net/core/continuouscontroller.h"
#include "net/core/errorreport.h"
#include "model/surface/valuelookuptable.h"
#include "ui/controls/usercontrol.h"

UWORD cUserControlCCMapping::PositionToValue(float position, const cContinuousControllerDriver& driver)
{
    const UWORD lower = driver.GetLower();
    const UWORD upper = driver.GetUpper();
    // Rounds to the nearest step: with a lower bound of 10 and a span of 100, position 0.25 gives
    // 25 steps and the value 35.
    const int steps = static_cast<int>(position * static_cast<float>(driver.GetSpan()) + 0.5f);
    UWORD value = static_cast<UWORD>(steps + lower);
    if (value > upper)
        value = upper;
    if (value < lower)
        value = lower;
    // Tested after the limits, so everything that ends up at the bottom reads 0. With a lower
    // bound of 10 and the flag set, 10 itself is never returned.
    if (driver.GetRangeFlag() && value == lower)
        value = 0;
    return value;
}

UWORD cUserControlCCMapping::LimitArrivingValue(UWORD value, const cContinuousControllerDriver& driver)
{
    const UWORD lower = driver.GetLower();
    const UWORD upper = driver.GetUpper();
    // The counterpart of the rule in PositionToValue: 0 stands for the bottom of the control.
    if (driver.GetRangeFlag() && value == 0)
        value = lower;
    if (value > upper)
        value = upper;
    if (value < lower)
        value = lower;
    return value;
}

float cUserControlCCMapping::ValueToPosition(UWORD value, const cContinuousControllerDriver& driver)
{
    // Expects a value already passed through LimitArrivingValue; one below the lower bound would
    // give a negative position.
    return static_cast<float>(value - driver.GetLower()) / static_cast<float>(driver.GetSpan());
}

UWORD cUserControlCCMapping::ControlValue(const cUserControl* control, const cContinuousControllerDriver& driver)
{
    return PositionToValue(control->GetPosition(), driver);
}

UWORD cUserControlCCMapping::MoveControl(cUserControl* control, UWORD value, const cContinuousControllerDriver& driver)
{
    const UWORD limited = LimitArrivingValue(value, driver);
    // The mark is cleared before the position is stored, so a user move that comes in afterwards
    // sets it again and is not lost.
    control->ForgetUserMove();
    control->SetPosition(ValueToPosition(limited, driver));
    return limited;
}

// cUserControlCCDriver ---------------------------------------------------------------------------

cUserControlCCDriver::cUserControlCCDriver(cUserControl* control, const char* name, UWORD lower, UWORD upper,
                                           UBYTE zeroAtBottom)
    : cContinuousControllerDriver(name, lower, upper, zeroAtBottom != 0, true)
    , mControl(control)
{
    mControl->setObjectName(QString::fromLatin1(name));
}

cUserControlCCDriver::~cUserControlCCDriver()
{
    DestroyAudioObject();
}

bool cUserControlCCDriver::IsTouched()
{
    return mControl->IsAdjusting();
}

bool cUserControlCCDriver::HoldsArrivedValue() const
{
    // The exact comparison works because the arrived position was read back from the control
    // itself. The user mark covers what it cannot see: a user who moves away and returns to the
    // same position.
    return mHoldsArrived && !mControl->IsMovedByUser() && mControl->GetPosition() == mArrivedPosition;
}

UWORD cUserControlCCDriver::GetValue()
{
    if (HoldsArrivedValue())
        return mArrivedValue;
    // Once the control has moved, the held value is dropped for good; returning to the old
    // position does not revive it.
    mHoldsArrived = false;
    return cUserControlCCMapping::ControlValue(mControl, *this);
}

void cUserControlCCDriver::NewValue(UWORD value)
{
    MoveControl(value);
}

void cUserControlCCDriver::NewRange(UWORD lower, UWORD upper, bool rangeFlag)
{
    // A held value may come back limited to the new range. That number is remembered so that
    // MoveControl can recognise it and put the full value back. For example, 120 is held under an
    // upper bound of 100 and the bound becomes 110: a following 110 is then taken as 120 again. If
    // the bound becomes 200, 120 fits and the holding ends.
    const bool held = HoldsArrivedValue();
    cContinuousControllerDriver::NewRange(lower, upper, rangeFlag);
    mRangeFollowUpPending = held;
    if (held)
        mRangeFollowUp = cUserControlCCMapping::LimitArrivingValue(mArrivedValue, *this);
}

UWORD cUserControlCCDriver::MoveControl(UWORD value)
{
    if (mRangeFollowUpPending) {
        // Only the first value after a range change is compared; a different one is taken as it
        // is.
        mRangeFollowUpPending = false;
        if (value == mRangeFollowUp)
            value = mArrivedValue;
    }
    const UWORD limited = cUserControlCCMapping::MoveControl(mControl, value, *this);
    // With the range flag the bottom of the control stands for 0 (off): a value below the range
    // is at the bottom, as 0 is.
    mHoldsArrived = limited != value && !(GetRangeFlag() && value < GetLower());
    if (!mHoldsArrived)
        return limited;
    mArrivedValue = value;
    // Read after the control has moved, so it matches even if SetPosition altered the position it
    // was given.
    mArrivedPosition = mControl->GetPosition();
    // The full value is returned, so the QObject variant passes its interpreter 120 even though
    // the control stands at an upper bound of 100.
    return value;
}

cUserControlCCDriverQObject::cUserControlCCDriverQObject(sVXCCFormat format, cUserControl* control, const char* name,
                                                         UWORD lower, UWORD upper, UBYTE zeroAtBottom,
                                                         cExternalControllerManagerBase* externalManager)
    : cVXCCValueInterpreterQObject(lower, format, control)
    , cUserControlCCDriver(control, name, lower, upper, zeroAtBottom)
{
    if (externalManager && GetAudioObject())
        SetExternalControl(control, GetAudioObject()->GetObjectName(), externalManager, M_CONTINUOUS_CONTROLLER_VALUE,
                           M_CONTINUOUS_CONTROLLER_RANGE, cExternalControllerManagerBase::CONTROL_TYPE_ABSOLUTE);
}

cUserControlCCDriverQObject::~cUserControlCCDriverQObject()
{
    DestroyAudioObject();
}

UWORD cUserControlCCDriverQObject::GetValue()
{
    const UWORD value = cUserControlCCDriver::GetValue();
    ThreadSafeSetValue(value);
    return value;
}

void cUserControlCCDriverQObject::NewValue(UWORD value)
{
    ThreadSafeSetValue(MoveControl(value));
}

// cUserControlCCDriverWithLookup -----------------------------------------------------------------

cUserControlCCDriverWithLookup::cUserControlCCDriverWithLookup(cUserControl* control, const char* name,
                                                               const sValueLookupTable* table)
    : cContinuousControllerDriver(name, table->mTable[0], table->mTable[table->mHighestIndex], false, true)
    , mControl(control)
    , mTable(table)
    , mLastIndex(table->mHighestIndex)
    , mCurrentValue(table->mTable[0])
{
    // The table is read again on later calls through the stored pointer, so it must outlive the
    // driver. A single entry is reported but still works: GetPositionOfCurrentValue then returns 0
    // instead of dividing by zero.
    if (mLastIndex == mFirstIndex)
        VX_REPORT_ERROR("Lookup driver \"%s\": the table has a single entry", name ? name : "");
    // Completes the starting pair of value and position without moving the control.
    mLastPosition = GetPositionOfCurrentValue();
}

cUserControlCCDriverWithLookup::~cUserControlCCDriverWithLookup()
{
    DestroyAudioObject();
}

bool cUserControlCCDriverWithLookup::IsTouched()
{
    return mControl->IsAdjusting();
}

UWORD cUserControlCCDriverWithLookup::GetValue()
{
    const float position = mControl->GetPosition();
    // An unmoved control reports the stored value without a trip through the table. This keeps an
    // arrived value that lies between two entries, which the index would replace with an entry.
    if (position == mLastPosition)
        return mCurrentValue;
    mLastPosition = position;
    // With indices 0 to 4, position 0.6 gives 2.4 + 0.5 = 2.9 and so index 2.
    UWORD index = static_cast<UWORD>(static_cast<int>(position * static_cast<float>(mLastIndex - mFirstIndex) + 0.5f)
                                     + mFirstIndex);
    if (index > mLastIndex)
        index = mLastIndex;
    if (index < mFirstIndex)
        index = mFirstIndex;
    UWORD value = mTable->GetEntry(static_cast<UBYTE>(index));
    // The entry is limited as well, because the driver's range can be narrower than the table.
    if (value > GetUpper())
        value = GetUpper();
    if (value < GetLower())
        value = GetLower();
    mCurrentValue = value;
    return value;
}

void cUserControlCCDriverWithLookup::NewValue(UWORD value)
{
    if (value > GetUpper())
        value = GetUpper();
    else if (value < GetLower())
        value = GetLower();
    // A value equal to the current one leaves the control where it is. If the user stopped at 0.6
    // and index 2 of 4 was sent, its return does not pull the control to 0.5.
    if (value == mCurrentValue)
        return;
    mCurrentValue = value;
    // Stored before the control moves, so the next GetValue finds the same position and returns
    // this value, provided the control keeps the position unaltered.
    mLastPosition = GetPositionOfCurrentValue();
    mControl->ForgetUserMove();
    mControl->SetPosition(mLastPosition);
}

float cUserControlCCDriverWithLookup::GetPositionOfCurrentValue()
{
    if (mLastIndex == mFirstIndex)
        return 0.0f;
    const UWORD index = mTable->FindIndex(mCurrentValue);
    return static_cast<float>(index - mFirstIndex) / static_cast<float>(mLastIndex - mFirstIndex);
}

cUserControlCCDriverWithLookupQObject::cUserControlCCDriverWithLookupQObject(sVXCCFormat format,
                                                                             cUserControl* control, const char* name,
                                                                             const sValueLookupTable* table)
    : cVXCCValueInterpreterQObject(table->mTable[0], format, control)
    , cUserControlCCDriverWithLookup(control, name, table)
{
}

cUserControlCCDriverWithLookupQObject::~cUserControlCCDriverWithLookupQObject()
{
    DestroyAudioObject();
}

UWORD cUserControlCCDriverWithLookupQObject::GetValue()
{
    const UWORD value = cUserControlCCDriverWithLookup::GetValue();
    ThreadSafeSetValue(value);
    return value;
}

void cUserControlCCDriverWithLookupQObject::NewValue(UWORD value)
{
    cUserControlCCDriverWithLookup::NewValue(value);
    // The stored value is passed on instead of the argument, because it has been limited and is
    // also right when the base returned early.
    ThreadSafeSetValue(mCurrentValue);
}
