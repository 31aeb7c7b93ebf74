#include "model/surface/sceneselectnetobject.h"

cSceneSelectNetObject::cSceneSelectNetObject()
    : cNetObject(kObjectName, kNumberOfParameters, false, false)
{
    // Events: every relay is a request (recall, step), each passed on as it comes.
    MarkParameterKinds({ { P_RECALL_NEXT, kNumberOfParameters } });
}

cSceneSelectNetObject::~cSceneSelectNetObject()
{
    Unregister();
}

void cSceneSelectNetObject::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    if (method >= kFirstParameterMethod && method < MethodOf(cParameterIndex(kNumberOfParameters))) {
        if (CheckParameterPayload(kObjectName, message, kPulseRange))
            InformEvent(message);
    } else {
        cNetObject::EntrypointMessage(message);
    }
}
