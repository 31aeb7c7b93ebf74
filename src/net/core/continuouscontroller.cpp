/*
 * Carries a control's state between its driver and the network in both directions. ActionTick
 * polls the driver and tells what differs from the stored value and touch state, while
 * EntrypointMessage hands writes to the driver and stores what the driver then shows, so that the
 * next poll does not take the write for a movement. The Post functions change nothing themselves:
 * they send messages to this object's own handle, which come back through EntrypointMessage and
 * are recognised in TellWritten. The delta form puts relative movement in front of this and leaves
 * the rest to the base class.
 */
#include "net/core/continuouscontroller.h"

#include "net/core/continuouscontrollerdriver.h"
#include "net/core/errorreport.h"
#include "net/core/parametercheck.h"

namespace {

constexpr UWORD kContinuousControllerValueLength = 2;
constexpr UWORD kContinuousControllerTouchedLength = 1;
// Two words and the flag byte: lower at 0, upper at 2, flag at 4. A value word behind them makes 7
// bytes; a payload of 6 is handled as a plain range.
constexpr UWORD kContinuousControllerRangeLength = 5;
// A range payload longer than 6 bytes carries a value at offset 5.
constexpr UWORD kContinuousControllerRangeWithValueLength = 7;
constexpr UWORD kContinuousControllerRangeValueOffset = 5;
constexpr UWORD kContinuousControllerFlagLength = 1;
constexpr UWORD kContinuousControllerDeltaLength = 2;

UBYTE ContinuousControllerRangeFlagByte(bool flag)
{
    return flag ? 0xFF : 0x00;
}

} // namespace

cContinuousController::cContinuousController(const char* name, cContinuousControllerDriver* driver,
                                             UWORD numberOfParameters)
    : cNetObject(name, numberOfParameters, true, false)
    , mDriver(driver)
{
    MarkParameterKinds();
}

cContinuousController::~cContinuousController()
{
    Unregister();
}

// Tells changes only: polls of 500, 500 and 512 after the first tick send one value message, with
// 512. Value and touch are compared separately, so one tick can send both, one or neither.
void cContinuousController::ActionTick()
{
    // Without a driver the first tick stays pending and the stored state is left alone.
    if (!mDriver)
        return;
    if (mFirstTickPending) {
        // The first poll only learns where the control stands.
        mValue = mDriver->GetValue();
        mTouched = mDriver->IsTouched() ? 1 : 0;
        // Nothing is told on this tick, so the position found at the start does not go out as if
        // somebody had moved the control.
        mFirstTickPending = false;
        return;
    }
    const UWORD value = mDriver->GetValue();
    const UBYTE touched = mDriver->IsTouched() ? 1 : 0;
    if (value != mValue) {
        // Stored before it is told, so a request for the value answered during the telling would
        // already get the new one.
        mValue = value;
        InformStored(M_CONTINUOUS_CONTROLLER_VALUE, kContinuousControllerValueLength, value, nullptr);
    }
    if (touched != mTouched) {
        mTouched = touched;
        InformStored(M_CONTINUOUS_CONTROLLER_TOUCHED, kContinuousControllerTouchedLength, touched, nullptr);
    }
}

void cContinuousController::InformStored(cParameterMethod method, UWORD length, UWORD value, const cVXNetMessage* cause)
{
    cVXNetMessage message;
    PrepareInform(message, method, length);
    // The length picks the width to write. The one-byte case is the touch state, 0 or 1, so the
    // narrowing loses nothing.
    if (length == 1)
        message.SetUBYTE(static_cast<UBYTE>(value), 0);
    else
        message.SetUWORD(value, 0);
    InformValue(message, cause);
}

void cContinuousController::EntrypointMessage(cVXNetMessage& message)
{
    switch (message.GetMethod()) {
    case M_CONTINUOUS_CONTROLLER_VALUE:
        // The length is checked before the payload is read. A message that is too short reaches
        // neither the driver nor the subscribers.
        if (message.GetLength() < kContinuousControllerValueLength) {
            VX_REPORT_ERROR("Continuous controller \"%s\": value message too short (%d bytes)", mObjectName,
                            message.GetLength());
            return;
        }
        CheckParameterPayload(mObjectName, message, sParameterRange::Raw(kContinuousControllerValueLength));
        if (mDriver) {
            // Suppose the driver rounds to steps of 10 and 1003 is written: mValue becomes 1000,
            // the next poll reads 1000 and stays silent, and the subscribers are told 1003. If
            // mValue kept the old value, that poll would send 1000 as a movement of the control.
            mDriver->NewValue(message.GetUWORD(0));
            // The driver may have limited or quantised it; the next poll then sees no change.
            mValue = mDriver->GetValue();
        }
        // The value told is the one written: what the driver makes of it is the control's own
        // showing, and telling it back would move the writer's value to the control's steps.
        TellWritten(message);
        break;
    case M_CONTINUOUS_CONTROLLER_TOUCHED:
        VX_REPORT_ERROR("M_CONTINUOUS_CONTROLLER_TOUCHED - is read only");
        break;
    case M_CONTINUOUS_CONTROLLER_RANGE:
        ContinuousControllerRange(message);
        break;
    case M_CONTINUOUS_CONTROLLER_FLAG:
        if (message.GetLength() < kContinuousControllerFlagLength) {
            VX_REPORT_ERROR("Continuous controller \"%s\": flag message too short (%d bytes)", mObjectName,
                            message.GetLength());
            return;
        }
        CheckParameterPayload(mObjectName, message, sParameterRange::Raw(kContinuousControllerFlagLength));
        if (mDriver)
            mDriver->NewFlag(message.GetUBYTE(0) != 0);
        // The message serves both as what is told and as its own cause, which is how InformValue
        // knows the writer. TellWritten is not needed here, since the Post functions send values
        // and ranges but no flags.
        InformValue(message, &message);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

// Checks the range, hands it to the driver with a value that goes with it, then tells it as
// written. A refused range changes nothing and is not told.
void cContinuousController::ContinuousControllerRange(cVXNetMessage& message)
{
    if (message.GetLength() < kContinuousControllerRangeLength) {
        VX_REPORT_ERROR("Continuous controller \"%s\": range message too short (%d bytes)", mObjectName,
                        message.GetLength());
        return;
    }
    // A range, or a range with its value: what is passed on is one of the two.
    CheckParameterPayload(mObjectName, message,
                          sParameterRange::Raw(message.GetLength() >= kContinuousControllerRangeWithValueLength
                                                   ? kContinuousControllerRangeWithValueLength
                                                   : kContinuousControllerRangeLength));
    const UWORD lower = message.GetUWORD(0);
    const UWORD upper = message.GetUWORD(2);
    const bool flag = message.GetUBYTE(4) != 0;
    const bool withValue = message.GetLength() >= kContinuousControllerRangeWithValueLength;
    // Equal limits pass and leave the control a single value.
    if (lower > upper) {
        VX_REPORT_ERROR("ControllerRangeUpper = %d, is lower than ControllerRangeLower = %d", upper, lower);
        return;
    }
    if (mDriver) {
        // The range goes in before the value, so that the driver receives the value with the new
        // limits already set.
        mDriver->NewRange(lower, upper, flag);
        // When the message carries no value, the stored one is pulled into the new limits: with
        // 100 to 600, a stored 900 becomes 600, 50 becomes 100 and 300 stays.
        UWORD value = mValue;
        if (withValue)
            value = message.GetUWORD(kContinuousControllerRangeValueOffset);
        else if (value > upper)
            value = upper;
        else if (value < lower)
            value = lower;
        mDriver->NewValue(value);
        // Read back for the same reason as after a value write: the next poll must find nothing
        // new.
        mValue = mDriver->GetValue();
    }
    // Told as written, as the value is (a range that carries its value is told with it).
    TellWritten(message);
}

// Both conditions are needed to recognise a post of this object's own. A write from a peer has
// another connection id, and one from another object in this program has another source handle.
void cContinuousController::TellWritten(const cVXNetMessage& message)
{
    // What the driver's side posts (PostContinuousControllerValue and the range with it) asks for
    // the value to be told again: a page taking a shared control over posts the value it shows, to
    // bring peers back to it that others have moved since. Told to everybody, the same value too.
    if (message.GetConnectionId() == kLocalConnection && message.GetSource() == GetHandle()) {
        RetellValue(message);
        return;
    }
    InformValue(message, &message);
}

// Answers one asker with the current state of one parameter, sent under the method the asker chose
// in informMethod. The flag has no case here and goes to the base class.
void cContinuousController::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod,
                                            cParameterMethod parameterMethod)
{
    switch (parameterMethod) {
    case M_CONTINUOUS_CONTROLLER_VALUE: {
        cVXNetMessage& reply = PrepareReply(connectionId, handle, informMethod, kContinuousControllerValueLength);
        // The stored value is sent and the driver is not asked, so until a first tick or write has
        // set it the answer is 0.
        reply.SetUWORD(mValue, 0);
        SendNetMessage(reply);
        break;
    }
    case M_CONTINUOUS_CONTROLLER_TOUCHED: {
        cVXNetMessage& reply = PrepareReply(connectionId, handle, informMethod, kContinuousControllerTouchedLength);
        reply.SetUBYTE(mTouched, 0);
        SendNetMessage(reply);
        break;
    }
    case M_CONTINUOUS_CONTROLLER_RANGE:
        // The limits are kept by the driver only, so without one the request falls through to the
        // base class. Limits 0 and 1023 with the flag set go out as 00 00 03 FF FF.
        if (mDriver) {
            cVXNetMessage& reply = PrepareReply(connectionId, handle, informMethod, kContinuousControllerRangeLength);
            reply.SetUWORD(mDriver->GetLower(), 0);
            reply.SetUWORD(mDriver->GetUpper(), 2);
            reply.SetUBYTE(ContinuousControllerRangeFlagByte(mDriver->GetRangeFlag()), 4);
            SendNetMessage(reply);
            break;
        }
        [[fallthrough]];
    default:
        cNetObject::UpdateNewObject(connectionId, handle, informMethod, parameterMethod);
        break;
    }
}

void cContinuousController::PostContinuousControllerValue(UWORD value)
{
    // With no driver the limits are those of the word itself, so no value is changed or reported.
    const UWORD lower = mDriver ? mDriver->GetLower() : UWORD { 0 };
    const UWORD upper = mDriver ? mDriver->GetUpper() : UWORD { 0xFFFF };
    if (value > upper) {
        // Reported before the value is limited, so the report shows what the caller passed: 1200
        // with an upper limit of 1000 is reported as 1200 and posted as 1000.
        VX_REPORT_ERROR("PostContinuousControllerValue provided out of range value. Min:%d, Max:%d, Val:%d", lower,
                        upper, value);
        value = upper;
    }
    if (value < lower) {
        VX_REPORT_ERROR("PostContinuousControllerValue provided out of range value. Min:%d, Max:%d, Val:%d", lower,
                        upper, value);
        value = lower;
    }
    // A message of its own, not mReplyMessage: this may run on the GUI thread while the pump
    // uses the reply message.
    cVXNetMessage message(kContinuousControllerValueLength);
    // The local connection and this object's handle as source are the marks TellWritten looks for.
    // With either one changed, the post would be told as an ordinary write, and a value the
    // subscribers already have would not be sent again.
    message.SetConnectionId(kLocalConnection);
    message.SetDestination(GetHandle());
    message.SetSource(GetHandle());
    message.SetMethod(M_CONTINUOUS_CONTROLLER_VALUE);
    message.SetUWORD(value, 0);
    SendNetMessage(message);
}

// The value is limited to the new range given here, not to the range the driver still has.
void cContinuousController::PostContinuousControllerRangeAndValue(UWORD lower, UWORD upper, UWORD value)
{
    if (value > upper) {
        VX_REPORT_ERROR("PostContinuousControllerRangeAndValue provided out of range values. Min:%d, Max:%d, Val:%d",
                        lower, upper, value);
        value = upper;
    }
    if (value < lower) {
        VX_REPORT_ERROR("PostContinuousControllerRangeAndValue provided out of range values. Min:%d, Max:%d, Val:%d",
                        lower, upper, value);
        value = lower;
    }
    // The caller gives no flag, yet the range message must hold one, so the driver's present flag
    // is sent along and comes back to it unchanged.
    const bool rangeFlag = mDriver ? mDriver->GetRangeFlag() : false;

    // Limits 100 and 600 with value 300 and the flag clear fill the seven bytes 00 64 02 58 00 01
    // 2C.
    cVXNetMessage range(kContinuousControllerRangeWithValueLength);
    range.SetConnectionId(kLocalConnection);
    range.SetDestination(GetHandle());
    range.SetSource(GetHandle());
    range.SetMethod(M_CONTINUOUS_CONTROLLER_RANGE);
    range.SetUWORD(lower, 0);
    range.SetUWORD(upper, 2);
    range.SetUBYTE(ContinuousControllerRangeFlagByte(rangeFlag), 4);
    range.SetUWORD(value, kContinuousControllerRangeValueOffset);
    SendNetMessage(range);

    // The range message is told under the range method only, so the value follows in a message of
    // its own to be told under the value method too. It goes second, when the new limits have been
    // handled.
    cVXNetMessage valueMessage(kContinuousControllerValueLength);
    valueMessage.SetConnectionId(kLocalConnection);
    valueMessage.SetDestination(GetHandle());
    valueMessage.SetSource(GetHandle());
    valueMessage.SetMethod(M_CONTINUOUS_CONTROLLER_VALUE);
    valueMessage.SetUWORD(value, 0);
    SendNetMessage(valueMessage);
}

// The base class holds the same driver under its base type; the second pointer gives access to the
// delta calls without a cast. Neither destructor deletes the driver, so it stays with whoever
// created it.
cContinuousControllerWithDelta::cContinuousControllerWithDelta(const char* name,
                                                               cContinuousControllerWithDeltaDriver* driver,
                                                               UWORD numberOfParameters)
    : cContinuousController(name, driver, numberOfParameters)
    , mDeltaDriver(driver)
{
    MarkParameterKinds({ { IndexOf(M_CONTINUOUS_CONTROLLER_DELTA) } });
}

cContinuousControllerWithDelta::~cContinuousControllerWithDelta()
{
    // Called here as well as in the base destructor, because this is the last point at which
    // virtual calls still reach the overrides of this class.
    Unregister();
}

void cContinuousControllerWithDelta::ActionTick()
{
    if (mDeltaDriver) {
        const SWORD delta = mDeltaDriver->GetDelta();
        // Zero means no movement and sends nothing. There is no stored delta to compare with, so
        // movement on the very first tick is told, unlike a first value.
        if (delta != 0) {
            cVXNetMessage& message = PrepareReply(kNoConnection, kNoHandle, M_CONTINUOUS_CONTROLLER_DELTA,
                                                  kContinuousControllerDeltaLength);
            message.SetSource(kNoHandle);
            message.SetSWORD(delta, 0);
            // A delta is a movement, not a state: each one is told, the same twice too.
            InformEvent(message);
        }
    }
    // Runs whether or not there was movement, since value and touch are polled only there.
    cContinuousController::ActionTick();
}

void cContinuousControllerWithDelta::EntrypointMessage(cVXNetMessage& message)
{
    if (message.GetMethod() != M_CONTINUOUS_CONTROLLER_DELTA) {
        cContinuousController::EntrypointMessage(message);
        return;
    }
    if (message.GetLength() < kContinuousControllerDeltaLength) {
        VX_REPORT_ERROR("Continuous controller \"%s\": delta message too short (%d bytes)", mObjectName,
                        message.GetLength());
        return;
    }
    // The delta is signed: the bytes FF FD mean -3, a small step back, where an unsigned read
    // would give 65533. Nothing is stored, so a later asker cannot get this movement from mValue.
    CheckParameterPayload(mObjectName, message, sParameterRange::Raw(kContinuousControllerDeltaLength));
    if (mDeltaDriver)
        mDeltaDriver->NewDelta(message.GetSWORD(0));
    // An event: passed on each time it comes.
    InformEvent(message);
}
