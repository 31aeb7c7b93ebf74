// Drivers that tie a user control to a continuous controller: the control's position (0 to 1)
// becomes a 16-bit controller value inside the controller's range and a value from the network
// moves the control. The linear drivers map the range linearly (rounding half up); the lookup
// drivers step through an ascending table. The QObject forms are at the same time the value
// interpreter of the controlled value, so that it can be shown as text.
//
// Threads: the controller calls every driver operation on the message pump with the registry
// lock held. The drivers read the control's position and touched flag there (both atomics) and
// call its SetPosition, which only stores and repaints later. The QObject forms hand each value
// to the interpreter's ThreadSafeSetValue; the texts are made on the GUI thread. Drivers are
// created and deleted on the GUI thread under the registry lock. A driver never owns its control.
#pragma once

#include "net/core/continuouscontrollerdriver.h"
#include "net/records/valueformat.h"
#include "ui/controls/vxccvalueinterpreterqobject.h"

class cUserControl;
struct sValueLookupTable;

// The linear mapping that the linear, delta and generate-delta drivers share.
class cUserControlCCMapping
{
public:
    cUserControlCCMapping() = delete;

    // The control's position as a value of the driver's range: truncate(p * span + 0.5) + lower,
    // limited to the range; the lower bound reads 0 when the range flag (zero at bottom) is set.
    static UWORD PositionToValue(float position, const cContinuousControllerDriver& driver);
    // An arriving value limited to the range (0 stands for the lower bound with the range flag).
    static UWORD LimitArrivingValue(UWORD value, const cContinuousControllerDriver& driver);
    // The position of a value inside the range (the value already limited).
    static float ValueToPosition(UWORD value, const cContinuousControllerDriver& driver);
    // The control's value, and the move of the control to an arriving value (returned as limited).
    static UWORD ControlValue(const cUserControl* control, const cContinuousControllerDriver& driver);
    static UWORD MoveControl(cUserControl* control, UWORD value, const cContinuousControllerDriver& driver);
};

// The linear driver of a page's control. A value that arrives outside the range puts the control at
// the nearer end, and the driver reports (and its QObject form shows) the value as it came until
// the user moves the control: a control never reads a value its object does not hold, and nothing
// goes back to the object. A new range keeps such a value, placing the control again. With the
// range flag (zero at bottom) the bottom stands for 0, off: a value below the range is off, at the
// bottom, and reads as the bottom does.
class cUserControlCCDriver : public cContinuousControllerDriver
{
public:
    // Makes the controller under the name and gives the control the same object name.
    cUserControlCCDriver(cUserControl* control, const char* name, UWORD lower, UWORD upper, UBYTE zeroAtBottom);
    ~cUserControlCCDriver() override;

    bool IsTouched() override;
    UWORD GetValue() override;
    void NewValue(UWORD value) override;
    void NewRange(UWORD lower, UWORD upper, bool rangeFlag) override;

protected:
    // Moves the control to the value and returns the value it shows: the value as it came when it
    // lies outside the range, else as limited to it.
    UWORD MoveControl(UWORD value);

    cUserControl* mControl;

private:
    // Whether the control still stands where a value from outside the range put it.
    bool HoldsArrivedValue() const;

    bool mHoldsArrived = false;
    UWORD mArrivedValue = 0;
    float mArrivedPosition = 0.0f;
    // After a range change while such a value is held: the value the controller places the control
    // at (its last value limited to the new range), which stands for the held one.
    bool mRangeFollowUpPending = false;
    UWORD mRangeFollowUp = 0;
};

class cUserControlCCDriverQObject : public cVXCCValueInterpreterQObject, public cUserControlCCDriver
{
    Q_OBJECT

public:
    // With a manager, the control's attach requests reach it for the value and range parameters.
    cUserControlCCDriverQObject(sVXCCFormat format, cUserControl* control, const char* name, UWORD lower,
                                UWORD upper, UBYTE zeroAtBottom, cExternalControllerManagerBase* externalManager);
    ~cUserControlCCDriverQObject() override;

    UWORD GetValue() override;
    void NewValue(UWORD value) override;
};

class cUserControlCCDriverWithLookup : public cContinuousControllerDriver
{
public:
    // The range is the table's first to last entry. The table needs two entries at least (a
    // one-entry table is reported; its control then always stands at 0). The control's object
    // name is left alone.
    cUserControlCCDriverWithLookup(cUserControl* control, const char* name, const sValueLookupTable* table);
    ~cUserControlCCDriverWithLookup() override;

    bool IsTouched() override;
    // Recomputed only when the control moved since the last poll.
    UWORD GetValue() override;
    void NewValue(UWORD value) override;
    virtual float GetPositionOfCurrentValue();

    UWORD GetCurrentValue() const { return mCurrentValue; }

protected:
    cUserControl* mControl;
    const sValueLookupTable* mTable;
    UWORD mFirstIndex = 0;
    UWORD mLastIndex;
    UWORD mCurrentValue;
    float mLastPosition;
};

class cUserControlCCDriverWithLookupQObject : public cVXCCValueInterpreterQObject,
                                              public cUserControlCCDriverWithLookup
{
    Q_OBJECT

public:
    cUserControlCCDriverWithLookupQObject(sVXCCFormat format, cUserControl* control, const char* name,
                                          const sValueLookupTable* table);
    ~cUserControlCCDriverWithLookupQObject() override;

    UWORD GetValue() override;
    void NewValue(UWORD value) override;
};
