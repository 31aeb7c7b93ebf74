#include "model/devices/devicenetobject.h"

#include "net/core/errorreport.h"

#include <cstring>

cDeviceNetObject::cDeviceNetObject(const char* name, UWORD numberOfParameters, bool inTickList)
    : cNetObject(name, numberOfParameters, inTickList, false)
{
}

bool cDeviceNetObject::HasPayload(const cVXNetMessage& message, UWORD length) const
{
    if (message.GetLength() >= length)
        return true;
    VX_REPORT_ERROR("%s - method 0x%X needs %u bytes, got %u", mObjectName, message.GetMethod(), unsigned(length),
                    unsigned(message.GetLength()));
    return false;
}

void cDeviceNetObject::InformAll(cParameterMethod method, const UBYTE* bytes, UWORD length, const cVXNetMessage* cause)
{
    InformValue(method, bytes, length, cause);
}

void cDeviceNetObject::InformAll(cParameterMethod method, std::initializer_list<UBYTE> bytes,
                                 const cVXNetMessage* cause)
{
    InformAll(method, bytes.begin(), static_cast<UWORD>(bytes.size()), cause);
}

void cDeviceNetObject::InformWord(cParameterMethod method, UWORD value, const cVXNetMessage* cause)
{
    InformAll(method, { static_cast<UBYTE>(value >> 8), static_cast<UBYTE>(value & 0xFF) }, cause);
}

void cDeviceNetObject::InformEvent(cParameterMethod method, const UBYTE* bytes, UWORD length)
{
    PrepareInform(mValueMessage, method, length);
    if (length > 0)
        std::memcpy(mValueMessage.GetPayloadPointer(0), bytes, length);
    InformEvent(mValueMessage);
}

void cDeviceNetObject::InformEvent(cParameterMethod method, std::initializer_list<UBYTE> bytes)
{
    InformEvent(method, bytes.begin(), static_cast<UWORD>(bytes.size()));
}

void cDeviceNetObject::SendTo(UWORD connectionId, UWORD handle, UWORD method, const UBYTE* bytes, UWORD length)
{
    cVXNetMessage& message = PrepareReply(connectionId, handle, method, length);
    if (length > 0)
        std::memcpy(message.GetPayloadPointer(0), bytes, length);
    SendNetMessage(message);
}

void cDeviceNetObject::SendTo(UWORD connectionId, UWORD handle, UWORD method, std::initializer_list<UBYTE> bytes)
{
    SendTo(connectionId, handle, method, bytes.begin(), static_cast<UWORD>(bytes.size()));
}

void cDeviceNetObject::ReplyOK(const cVXNetMessage& request, const UBYTE* bytes, UWORD length)
{
    SendTo(request.GetConnectionId(), request.GetSource(), M_REPLY_OK, bytes, length);
}

void cDeviceNetObject::ReplyOK(const cVXNetMessage& request, std::initializer_list<UBYTE> bytes)
{
    ReplyOK(request, bytes.begin(), static_cast<UWORD>(bytes.size()));
}
