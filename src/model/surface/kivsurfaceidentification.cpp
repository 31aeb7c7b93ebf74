#include "model/surface/kivsurfaceidentification.h"

#include "net/core/errorreport.h"
#include "net/core/netmethods.h"
#include "net/identity/kivsurfacehardwarediscoverybase.h"
#include "net/records/unittypes.h"
#include "net/services/editorversion.h"

#include <QByteArray>
#include <cstring>

cKivSurfaceIdentification::cKivSurfaceIdentification(int buildStatus, const cKivSurfaceHardwareDiscoveryBase* hardware)
    : cNetObject(kObjectName, kNumberOfParameters, false, false)
    , mBuildStatus(buildStatus)
    , mHardware(hardware)
{
    // No values of its own: the box type and status are requests answered to their sender.
    MarkParameterKinds();
}

cKivSurfaceIdentification::~cKivSurfaceIdentification()
{
    Unregister();
}

QByteArray cKivSurfaceIdentification::GetBoxTypeText() const
{
    const ULONG id = mHardware ? mHardware->GetConsoleID() : 0;
    const char* type = id == 2 ? kSurface50TypeText : id == 3 ? kSurface140TypeText : nullptr;
    if (!type)
        return {};
    return QByteArray(type) + ' ' + QByteArray(kEditorVersionAndRevisionText);
}

void cKivSurfaceIdentification::GetBoxType(const cVXNetMessage& request)
{
    const QByteArray text = GetBoxTypeText();
    UWORD method = M_REPLY_OK;
    if (text.isEmpty()) {
        VX_REPORT_ERROR("Unknown Console ID: %d", mHardware ? int(mHardware->GetConsoleID()) : 0);
        method = M_REPLY_FAIL;
    }
    cVXNetMessage& reply = PrepareReply(request.GetConnectionId(), request.GetSource(), method, UWORD(text.size() + 1));
    std::memcpy(reply.GetPayloadPointer(0), text.constData(), std::size_t(text.size()) + 1);
    SendNetMessage(reply);
}

void cKivSurfaceIdentification::EntrypointMessage(cVXNetMessage& message)
{
    switch (message.GetMethod()) {
    case M_GET_BOX_TYPE:
        GetBoxType(message);
        return;
    case M_GET_BOX_STATUS: {
        cVXNetMessage& reply = PrepareReply(message.GetConnectionId(), message.GetSource(), M_REPLY_OK, 1);
        reply.SetUBYTE(UBYTE(mBuildStatus), 0);
        SendNetMessage(reply);
        return;
    }
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}
