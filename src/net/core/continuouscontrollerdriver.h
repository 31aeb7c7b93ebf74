// The control side of a continuous controller: what a fader, rotary or widget implements (report
// its value and touch state, accept a value, a range and a flag from the network). The driver
// owns its cContinuousController, which other objects link to.
//
// Threads: GetValue, IsTouched and the New... operations are called on the message pump and must
// be safe against the control changing on the GUI thread. PostValue and PostRangeAndValue may be
// called from any thread: they only post a message. Code that creates or destroys a driver while
// the pump runs holds the registry lock (LockRegistryRouter) around it, and a derived destructor
// calls DestroyAudioObject() first, before its own members go.
#pragma once

#include "net/core/audiodriver.h"
#include "net/core/parameteraddress.h"
#include "net/core/vxtypes.h"

#include <atomic>

class cContinuousController;

class cContinuousControllerDriver : public cAudioDriver
{
public:
    // Stores the range (span upper - lower, at least 1) and the range flag; with `create` and a
    // name, makes its cContinuousController of that name with 4 parameters.
    cContinuousControllerDriver(const char* name, UWORD lower, UWORD upper, bool rangeFlag, bool create = true);
    ~cContinuousControllerDriver() override;

    // Whether the control is being touched.
    virtual bool IsTouched() = 0;
    // The control's current value within the range.
    virtual UWORD GetValue() = 0;
    // A value from the network.
    virtual void NewValue(UWORD value) = 0;
    // A range from the network: stores range and flag and sets the span.
    virtual void NewRange(UWORD lower, UWORD upper, bool rangeFlag);
    // The flag of parameter 0x1003 from the network.
    virtual void NewFlag(bool flag);

    // Forward to the controller's PostContinuousControllerValue / ...RangeAndValue.
    void PostValue(UWORD value);
    void PostRangeAndValue(UWORD lower, UWORD upper, UWORD value);

    // Queue linking commands (send-current-value set) between the controller's value (0x1000) or
    // range (0x1002) and another object's parameter.
    void LinkValueTo(const char* destinationPath, cParameterMethod destinationMethod, UBYTE unlink,
                     bool bothDirections);
    void LinkValueFrom(const char* sourcePath, cParameterMethod sourceMethod, UBYTE unlink, bool bothDirections);
    void LinkRangeTo(const char* destinationPath, cParameterMethod destinationMethod, UBYTE unlink);
    void LinkRangeFrom(const char* sourcePath, cParameterMethod sourceMethod, UBYTE unlink);

    UWORD GetLower() const { return mLower.load(); }
    UWORD GetUpper() const { return mUpper.load(); }
    UWORD GetSpan() const { return mSpan.load(); }
    bool GetRangeFlag() const { return mRangeFlag.load(); }
    bool GetFlag() const { return mFlag.load(); }
    // The owned controller, or nullptr when the driver was made without one.
    cContinuousController* GetController() const;

protected:
    static UWORD SpanOf(UWORD lower, UWORD upper);
    // The own object's name, or nullptr (reported) when there is no controller.
    const char* OwnObjectNameForLink(const char* operation) const;

    // Written on the pump, read by posts from the GUI thread.
    std::atomic<UWORD> mLower;
    std::atomic<UWORD> mUpper;
    std::atomic<UWORD> mSpan;
    std::atomic<bool> mRangeFlag;
    std::atomic<bool> mFlag { false };
};

class cContinuousControllerWithDeltaDriver : public cContinuousControllerDriver
{
public:
    // As the base, but with `create` the controller is a cContinuousControllerWithDelta with 5
    // parameters.
    cContinuousControllerWithDeltaDriver(const char* name, UWORD lower, UWORD upper, bool rangeFlag,
                                         bool create = true);
    ~cContinuousControllerWithDeltaDriver() override;

    // The movement since the last poll (asked on every tick before GetValue).
    virtual SWORD GetDelta() = 0;
    // A delta from the network.
    virtual void NewDelta(SWORD delta) = 0;
};
