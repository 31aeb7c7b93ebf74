/*
 * Stores each LED state that arrives, informs the subscribers and then the driver, and answers a
 * new subscriber with the stored byte. Other methods go to the base class.
 */
#include "net/core/ledobject.h"

#include "net/core/errorreport.h"
#include "net/core/ledbasedriver.h"

namespace {

constexpr UWORD kLEDObjectStateLength = 1;

} // namespace

cLEDObject::cLEDObject(const char* name, cLEDBaseDriver* driver)
    : cNetObject(name, kLEDObjectParameters, false, false)
    , mDriver(driver)
{
    MarkParameterKinds();
}

cLEDObject::~cLEDObject()
{
    // Done here while mState and mDriver, which the message handlers use, still exist.
    Unregister();
}

void cLEDObject::EntrypointMessage(cVXNetMessage& message)
{
    if (message.GetMethod() != M_LED_STATE) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // Checked before the byte is read; a message that is too short leaves the state unchanged.
    if (message.GetLength() < kLEDObjectStateLength) {
        VX_REPORT_ERROR("LED \"%s\": state message too short (%d bytes)", mObjectName, message.GetLength());
        return;
    }
    const UBYTE state = message.GetUBYTE(0);
    mState = state;
    cVXNetMessage stored;
    PrepareInform(stored, M_LED_STATE, kLEDObjectStateLength).SetUBYTE(mState, 0);
    // The original message goes along so that its writer can be left out.
    InformValue(stored, &message);
    if (mDriver)
        mDriver->NewLEDState(state);
}

void cLEDObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod)
{
    if (parameterMethod != M_LED_STATE) {
        VX_REPORT_ERROR("Method undefined at this level");
        return;
    }
    cVXNetMessage& reply = PrepareReply(connectionId, handle, informMethod, kLEDObjectStateLength);
    reply.SetUBYTE(mState, 0);
    SendNetMessage(reply);
}
