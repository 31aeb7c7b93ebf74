// The network side of a continuous control (fader, rotary, value widget): four parameters, value,
// touched, range and flag. The controller polls its driver on every action tick and informs its
// subscribers of changes; values, ranges and flags arriving from the network are handed to the
// driver. Value, touched, range and flag are told by the bus rule (InformValue): a write is told
// the others as written, never back to its writer, and a write that changes nothing tells nobody.
// The delta form adds a fifth parameter for relative movement (endless rotaries), an event told
// each time it comes.
#pragma once

#include "net/core/parameteraddress.h"
#include "net/core/netobject.h"

class cContinuousControllerDriver;
class cContinuousControllerWithDeltaDriver;

// Parameters of a continuous controller (payload words big-endian).
enum eContinuousControllerMethod : UWORD {
    // UWORD value
    M_CONTINUOUS_CONTROLLER_VALUE = 0x1000,
    // UBYTE touched (read only)
    M_CONTINUOUS_CONTROLLER_TOUCHED = 0x1001,
    // UWORD lower, UWORD upper, UBYTE flag (0 or 0xFF), optionally a UWORD value at offset 5
    M_CONTINUOUS_CONTROLLER_RANGE = 0x1002,
    // UBYTE flag
    M_CONTINUOUS_CONTROLLER_FLAG = 0x1003,
    // SWORD delta (delta form only)
    M_CONTINUOUS_CONTROLLER_DELTA = 0x1004,
};

template <> inline constexpr bool kMethodEnumeration<eContinuousControllerMethod> = true;

inline constexpr UWORD kContinuousControllerParameters = 4;
inline constexpr UWORD kContinuousControllerWithDeltaParameters = 5;

class cContinuousController : public cNetObject
{
public:
    cContinuousController(const char* name, cContinuousControllerDriver* driver,
                          UWORD numberOfParameters = kContinuousControllerParameters);
    ~cContinuousController() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;

    // Posting from the driver's side (any thread): the value is limited to the range (with a
    // report) and posted to this object, so the change takes the network path on the pump and
    // reaches every subscriber, also when it holds that value already (a resend).
    void PostContinuousControllerValue(UWORD value);
    void PostContinuousControllerRangeAndValue(UWORD lower, UWORD upper, UWORD value);

    // The range message handler (0x1002).
    void ContinuousControllerRange(cVXNetMessage& message);

    UWORD GetValue() const { return mValue; }
    UBYTE GetTouched() const { return mTouched; }
    bool IsFirstTickPending() const { return mFirstTickPending; }
    cContinuousControllerDriver* GetDriver() const { return mDriver; }

private:
    // Tells `value` (a byte when `length` is 1, else a word) on `method` by the bus rule; `cause`
    // is the write that led to it, null for a change of the control's own.
    void InformStored(cParameterMethod method, UWORD length, UWORD value, const cVXNetMessage* cause);
    // Tells a value or range as written: by the bus rule, or as it came when the driver's side
    // posted it.
    void TellWritten(const cVXNetMessage& message);

    UWORD mValue = 0;
    UBYTE mTouched = 0;
    bool mFirstTickPending = true;
    cContinuousControllerDriver* mDriver;
};

class cContinuousControllerWithDelta : public cContinuousController
{
public:
    cContinuousControllerWithDelta(const char* name, cContinuousControllerWithDeltaDriver* driver,
                                   UWORD numberOfParameters = kContinuousControllerWithDeltaParameters);
    ~cContinuousControllerWithDelta() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void ActionTick() override;

private:
    cContinuousControllerWithDeltaDriver* mDeltaDriver;
};
