#include "model/audio/audiomodelhelpers.h"

#include "net/core/netobject.h"

void InformEverySubscriber(cNetObject& object, cVXNetMessage& message, UWORD method, const UBYTE* bytes,
                           UWORD length)
{
    message.SetLength(length);
    message.SetConnectionId(kNoConnection);
    message.SetDestination(kNoHandle);
    message.SetSource(kNoHandle);
    message.SetMethod(method);
    for (UWORD i = 0; i < length; ++i)
        message.SetUBYTE(bytes[i], i);
    object.InformListMembers(message);
}
