/*
 * Publishes a switch on the network: ActionTick polls the driver for changes made at the switch,
 * and EntrypointMessage passes writes from the network on to the driver. Both paths keep the value
 * in mState and announce it through InformState. The driver pointer may be null; the object then
 * just stores the state written to it and passes it on.
 */
#include "net/core/switchobject.h"

#include "net/core/errorreport.h"
#include "net/core/parametercheck.h"
#include "net/core/switchbasedriver.h"

namespace {

constexpr UWORD kSwitchObjectStateLength = 1;
constexpr UWORD kSwitchObjectSecondaryLength = 2;

} // namespace

cSwitchObject::cSwitchObject(const char* name, cSwitchBaseDriver* driver)
    : cNetObject(name, kSwitchObjectParameters, true, false)
    , mDriver(driver)
{
    MarkParameterKinds();
}

cSwitchObject::~cSwitchObject()
{
    Unregister();
}

void cSwitchObject::ActionTick()
{
    if (!mDriver)
        return;
    const UBYTE state = mDriver->GetSwitchState();
    if (mFirstTickPending) {
        // The first poll only learns the state: a press before it is not reported.
        mState = state;
        mFirstTickPending = false;
        return;
    }
    if (state == mState)
        return;
    mState = state;
    // The change comes from the switch: every subscriber is told.
    InformState(nullptr);
}

void cSwitchObject::InformState(const cVXNetMessage* cause)
{
    cVXNetMessage message;
    PrepareInform(message, M_SWITCH_STATE, kSwitchObjectStateLength).SetUBYTE(mState, 0);
    // The cause hands InformValue the write that led here; null stands for a change made at the
    // switch itself.
    InformValue(message, cause);
}

void cSwitchObject::EntrypointMessage(cVXNetMessage& message)
{
    switch (message.GetMethod()) {
    case M_SWITCH_STATE: {
        if (message.GetLength() < kSwitchObjectStateLength) {
            VX_REPORT_ERROR("Switch \"%s\": state message too short (%d bytes)", mObjectName, message.GetLength());
            return;
        }
        CheckParameterPayload(mObjectName, message, sParameterRange::Raw(kSwitchObjectStateLength));
        const UBYTE state = message.GetUBYTE(0);
        if (mDriver)
            mDriver->SetSwitchState(state);
        // Storing the written state keeps the next ActionTick from announcing it again once the
        // driver has taken it: 1 written, 1 polled, no change.
        mState = state;
        InformState(&message);
        break;
    }
    case M_SWITCH_SECONDARY_VALUE:
        if (message.GetLength() < kSwitchObjectSecondaryLength) {
            VX_REPORT_ERROR("Switch \"%s\": secondary value message too short (%d bytes)", mObjectName,
                            message.GetLength());
            return;
        }
        if (mDriver)
            mDriver->NewSecondaryValue(message.GetSWORD(0));
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cSwitchObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod)
{
    if (parameterMethod != M_SWITCH_STATE) {
        VX_REPORT_ERROR("Method undefined at this level");
        return;
    }
    // A subscriber linked before the first poll would get the initial mState, so the poll is done
    // now. That first poll informs nobody; the reply below carries the state.
    if (mFirstTickPending)
        ActionTick();
    cVXNetMessage& reply = PrepareReply(connectionId, handle, informMethod, kSwitchObjectStateLength);
    reply.SetUBYTE(mState, 0);
    SendNetMessage(reply);
}
