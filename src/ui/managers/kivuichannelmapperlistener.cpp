/*
 * Links the channel mapper's talkback parameter to this object and hands each state that arrives
 * to the holder, which signals it on.
 */
#include "ui/managers/kivuichannelmapperlistener.h"

#include "net/core/convert.h"
#include "net/core/errorreport.h"
#include "net/core/systembuilder.h"
#include "ui/managers/kivuimanagerholder.h"

cKivUIChannelMapperListener::cKivUIChannelMapperListener(cKivUIManagerHolder* holder)
    : cNetObject(kObjectName, 1, false, false)
    , mHolder(holder)
{
    MarkParameterKinds();
    AddOptionalParameterLinkingCommand(kChannelMapperName, MethodOf(sChannelMapperParameters::P_TALKBACK_STATUS),
                                       mObjectName, kTalkbackMethod, false, 0, 0xFF);
}

cKivUIChannelMapperListener::~cKivUIChannelMapperListener()
{
    // Done while this class's EntrypointMessage is still in place; after this body the object is
    // only a cNetObject.
    Unregister();
}

void cKivUIChannelMapperListener::EntrypointMessage(cVXNetMessage& message)
{
    if (message.GetMethod() != kTalkbackMethod) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // Must come before byte 0 is read; extra bytes are ignored.
    if (message.GetLength() < 1) {
        VX_REPORT_ERROR("Talkback state without a byte dropped");
        return;
    }
    if (mHolder)
        mHolder->SetTalkbackState(UBYTEToBool(message.GetUBYTE(0)));
}
