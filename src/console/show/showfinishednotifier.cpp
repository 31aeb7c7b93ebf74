#include "console/show/showfinishednotifier.h"

#include "net/core/errorreport.h"
#include "net/core/registryrouter.h"

cShowFinishedNotifier::cShowFinishedNotifier()
    : cNetObject(kObjectName, 2, false, false)
{
    // Both parameters are values, as a switch object's are: the state is held and answered.
    MarkParameterKinds();
}

cShowFinishedNotifier::~cShowFinishedNotifier()
{
    cRegistryLocker locker;
    Unregister();
}

void cShowFinishedNotifier::EntrypointMessage(cVXNetMessage& message)
{
    if (message.GetMethod() != M_STATE) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (message.GetLength() < 1) {
        VX_REPORT_ERROR("%s: empty state message dropped", mObjectName);
        return;
    }
    const UBYTE state = message.GetUBYTE(0);
    mState = state;
    emit StateChangedSignal(state);
}

void cShowFinishedNotifier::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod,
                                            cParameterMethod parameterMethod)
{
    if (parameterMethod != M_STATE) {
        cNetObject::UpdateNewObject(connectionId, handle, informMethod, parameterMethod);
        return;
    }
    cVXNetMessage& reply = PrepareReply(connectionId, handle, informMethod, 1);
    reply.SetUBYTE(mState.load(), 0);
    SendNetMessage(reply);
}
