// The network side of a continuous control (fader, rotary, value widget): four parameters, value,
// touched, range and flag. The controller polls its driver on every action tick and informs its
// subscribers of changes; values, ranges and flags arriving from the network are handed to the
// driver. The delta form adds a fifth parameter for relative movement (endless rotaries).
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
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, UWORD parameterMethod) override;

    // Posting from the driver's side (any thread): the value is limited to the range (with a
    // report) and posted to this object, so the change takes the network path on the pump and
    // reaches every subscriber.
    void PostContinuousControllerValue(UWORD value);
    void PostContinuousControllerRangeAndValue(UWORD lower, UWORD upper, UWORD value);

    // The range message handler (0x1002).
    void ContinuousControllerRange(cVXNetMessage& message);

    UWORD GetValue() const { return mValue; }
    UBYTE GetTouched() const { return mTouched; }
    bool IsFirstTickPending() const { return mFirstTickPending; }
    cContinuousControllerDriver* GetDriver() const { return mDriver; }

private:
    // Informs the subscribers of a change found by polling; nobody is skipped.
    void InformPolledChange(UWORD method, UWORD length, UWORD value);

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
