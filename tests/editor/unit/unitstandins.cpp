#include "editor/unit/unitstandins.h"

#include "net/core/errorreport.h"
#include "net/core/systembuilder.h"

namespace vxunit {

cStandInObject::cStandInObject(const char* name, UWORD numberOfParameters, const QByteArray& initialValue)
    : cNetObject(name, numberOfParameters, false, false)
    , mValues(numberOfParameters, initialValue)
{
}

cStandInObject::~cStandInObject()
{
    Unregister();
}

void cStandInObject::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    // A scene store asks for the status (the first parameter); a recall of it is taken silently.
    if (method == M_ALL_GET_CURRENT_STORE) {
        const QByteArray value = GetValue(PARAMETER_BASE);
        cVXNetMessage& reply =
            PrepareReply(message.GetConnectionId(), message.GetSource(), M_REPLY_OK, static_cast<UWORD>(value.size()));
        for (int i = 0; i < value.size(); ++i)
            reply.SetUBYTE(static_cast<UBYTE>(value[i]), static_cast<UWORD>(i));
        SendNetMessage(reply);
        return;
    }
    if (method == M_ALL_SET_CURRENT_STORE || method == M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED)
        return;
    if (method < PARAMETER_BASE || method >= PARAMETER_BASE + mValues.size()) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (message.GetLength() == 0) {
        VX_REPORT_ERROR("%s: empty parameter message 0x%X dropped", GetObjectName(), method);
        return;
    }
    const auto* bytes = reinterpret_cast<const char*>(message.GetPayloadPointer(0));
    mValues[method - PARAMETER_BASE] = QByteArray(bytes, message.GetLength());
    PrintLine(QByteArray("VALUE ") + GetObjectName() + " 0x" + QByteArray::number(method, 16) + " "
              + mValues[method - PARAMETER_BASE].toHex() + " " + QByteArray::number(message.GetConnectionId()));
    InformListMembers(message);
}

void cStandInObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, UWORD parameterMethod)
{
    const QByteArray value = GetValue(parameterMethod);
    cVXNetMessage& reply = PrepareReply(connectionId, handle, informMethod, static_cast<UWORD>(value.size()));
    for (int i = 0; i < value.size(); ++i)
        reply.SetUBYTE(static_cast<UBYTE>(value[i]), static_cast<UWORD>(i));
    SendNetMessage(reply);
}

void cStandInObject::SetLocally(UWORD method, const QByteArray& value)
{
    if (method < PARAMETER_BASE || method >= PARAMETER_BASE + mValues.size() || value.isEmpty()) {
        VX_REPORT_ERROR("%s: no parameter 0x%X to set", GetObjectName(), method);
        return;
    }
    mValues[method - PARAMETER_BASE] = value;
    mOutgoing.SetLength(static_cast<UWORD>(value.size()));
    for (int i = 0; i < value.size(); ++i)
        mOutgoing.SetUBYTE(static_cast<UBYTE>(value[i]), static_cast<UWORD>(i));
    mOutgoing.SetConnectionId(kLocalConnection);
    mOutgoing.SetDestination(GetHandle());
    mOutgoing.SetSource(GetHandle());
    mOutgoing.SetMethod(method);
    InformListMembers(mOutgoing);
}

QByteArray cStandInObject::GetValue(UWORD method) const
{
    const std::size_t index = static_cast<std::size_t>(method) - PARAMETER_BASE;
    return method >= PARAMETER_BASE && index < mValues.size() ? mValues[index] : QByteArray();
}

// ---------------------------------------------------------------------------------------------

cParameterEcho::cParameterEcho(const char* name, const char* watchedName, const std::vector<UWORD>& methods)
    : cNetObject(name, 0, false, false)
    , mWatchedName(watchedName)
{
    for (UWORD method : methods)
        AddParameterLinkingCommand(watchedName, method, name, method, false, 0, 0);
}

cParameterEcho::~cParameterEcho()
{
    Unregister();
}

void cParameterEcho::EntrypointMessage(cVXNetMessage& message)
{
    if (message.GetMethod() < PARAMETER_BASE) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    const QByteArray value(reinterpret_cast<const char*>(message.GetPayloadPointer(0)), message.GetLength());
    PrintLine(QByteArray("VALUE ") + mWatchedName.c_str() + " 0x" + QByteArray::number(message.GetMethod(), 16) + " "
              + value.toHex() + " " + QByteArray::number(message.GetConnectionId()));
}

// ---------------------------------------------------------------------------------------------

cSurfaceIdentificationStandIn::cSurfaceIdentificationStandIn(const QByteArray& surfaceType,
                                                             const QByteArray& versionText)
    : cNetObject(kObjectName, 0, false, false)
    , mText(surfaceType + ' ' + versionText)
{
}

cSurfaceIdentificationStandIn::~cSurfaceIdentificationStandIn()
{
    Unregister();
}

void cSurfaceIdentificationStandIn::EntrypointMessage(cVXNetMessage& message)
{
    switch (message.GetMethod()) {
    case 0x100: {
        VX_REPORT_EVENT("%s: identification requested on connection %u", GetObjectName(), message.GetConnectionId());
        cVXNetMessage& reply = PrepareReply(message.GetConnectionId(), message.GetSource(), M_REPLY_OK,
                                            static_cast<UWORD>(mText.size() + 1));
        reply.SetString(mText.constData(), 0);
        SendNetMessage(reply);
        break;
    }
    case 0x101: {
        cVXNetMessage& reply = PrepareReply(message.GetConnectionId(), message.GetSource(), M_REPLY_OK, 1);
        reply.SetUBYTE(0, 0);
        SendNetMessage(reply);
        break;
    }
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

} // namespace vxunit
