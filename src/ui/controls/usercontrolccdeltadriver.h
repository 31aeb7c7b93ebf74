// The relative members of the user-control driver family. Their controller also carries signed
// movements (deltas) on parameter 0x1004.
//
// cUserControlCCDeltaDriver moves its control by the deltas that arrive (an endless encoder's
// counts): ranges narrower than 256 steps are stepped by counting (a whole step for every q
// counts, the rest kept with its sign), wider ones by the speed of the encoder (the counts in
// one message). It never sends deltas. The new value leaves on the next tick like any other move.
// cUserControlCCGenerateDeltaDriver works the other way: it reports the control's movements as
// deltas, 256 counts over the whole travel, and ignores arriving deltas.
//
// Threads as for the linear drivers (usercontrolccdriver.h): everything runs on the pump.
#pragma once

#include "net/core/continuouscontrollerdriver.h"
#include "net/records/valueformat.h"
#include "ui/controls/vxccvalueinterpreterqobject.h"

class cUserControl;

class cUserControlCCDeltaDriver : public cContinuousControllerWithDeltaDriver
{
public:
    cUserControlCCDeltaDriver(cUserControl* control, const char* name, UWORD lower, UWORD upper, UBYTE zeroAtBottom);
    ~cUserControlCCDeltaDriver() override;

    bool IsTouched() override;
    UWORD GetValue() override;
    void NewValue(UWORD value) override;
    SWORD GetDelta() override;
    void NewDelta(SWORD delta) override;

    SWORD GetCountAccumulator() const { return mCountAccumulator; }

    // Counts per step for a range of `span` (1 to 255) with at most `maxCounts` per step.
    static int CountsPerStep(int span, int maxCounts);
    // The share of the range that one message of `counts` counts moves (accelerated stepping).
    static double AcceleratedFraction(int counts);

protected:
    UWORD MoveControl(UWORD value);

private:
    void AccumulateDelta(SWORD delta, UWORD span);
    void AccelerateDelta(SWORD delta, UWORD span);
    void StepValue(bool up, int count);

    UWORD mFineSpanLimit = 256;
    UBYTE mMaxCountsPerStep = 10;
    SWORD mCountAccumulator = 0;
    cUserControl* mControl;
};

class cUserControlCCDeltaDriverQObject : public cVXCCValueInterpreterQObject, public cUserControlCCDeltaDriver
{
    Q_OBJECT

public:
    // With a manager, the control's attach requests reach it for the delta parameter.
    cUserControlCCDeltaDriverQObject(sVXCCFormat format, cUserControl* control, const char* name, UWORD lower,
                                     UWORD upper, UBYTE zeroAtBottom,
                                     cExternalControllerManagerBase* externalManager);
    ~cUserControlCCDeltaDriverQObject() override;

    UWORD GetValue() override;
    void NewValue(UWORD value) override;
};

class cUserControlCCGenerateDeltaDriver : public cContinuousControllerWithDeltaDriver
{
public:
    cUserControlCCGenerateDeltaDriver(cUserControl* control, const char* name, UWORD lower, UWORD upper,
                                      UBYTE zeroAtBottom);
    ~cUserControlCCGenerateDeltaDriver() override;

    bool IsTouched() override;
    UWORD GetValue() override;
    void NewValue(UWORD value) override;
    // The movement since the last poll in 256ths of the travel.
    SWORD GetDelta() override;
    void NewDelta(SWORD delta) override;

private:
    SWORD mLastStepPosition = 0;
    cUserControl* mControl;
};
