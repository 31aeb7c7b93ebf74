#include "support/fakemodelobject.h"

#include <QMutexLocker>

namespace vxtest {

namespace {

cVXNetMessage MessageWithPayload(const std::vector<UBYTE>& payload)
{
    cVXNetMessage message(static_cast<UWORD>(payload.size()));
    for (std::size_t i = 0; i < payload.size(); ++i)
        message.SetUBYTE(payload[i], static_cast<UWORD>(i));
    return message;
}

} // namespace

std::vector<UBYTE> PayloadOf(const cVXNetMessage& message)
{
    std::vector<UBYTE> bytes;
    for (UWORD i = 0; i < message.GetLength(); ++i)
        bytes.push_back(message.GetUBYTE(i));
    return bytes;
}

cFakeModelObject::cFakeModelObject(const char* name, UWORD numberOfParameters)
    : cNetObject(name, numberOfParameters, false, false)
{
}

cFakeModelObject::~cFakeModelObject()
{
    Unregister();
}

void cFakeModelObject::SetValue(UWORD method, const std::vector<UBYTE>& payload)
{
    QMutexLocker locker(&mLock);
    mValues[method] = payload;
}

std::vector<UBYTE> cFakeModelObject::Value(UWORD method) const
{
    QMutexLocker locker(&mLock);
    const auto it = mValues.find(method);
    return it == mValues.end() ? std::vector<UBYTE> {} : it->second;
}

void cFakeModelObject::Send(UWORD method, const std::vector<UBYTE>& payload)
{
    SetValue(method, payload);
    cVXNetMessage message = MessageWithPayload(payload);
    PrepareInform(message, cParameterMethod(method), static_cast<UWORD>(payload.size()));
    InformEvent(message);
}

std::vector<cVXNetMessage> cFakeModelObject::Received(UWORD method) const
{
    QMutexLocker locker(&mLock);
    std::vector<cVXNetMessage> result;
    for (const cVXNetMessage& message : mReceived)
        if (message.GetMethod() == method)
            result.push_back(message);
    return result;
}

std::vector<cVXNetMessage> cFakeModelObject::Received() const
{
    QMutexLocker locker(&mLock);
    return mReceived;
}

void cFakeModelObject::Clear()
{
    QMutexLocker locker(&mLock);
    mReceived.clear();
}

int cFakeModelObject::UpdateRequests() const
{
    QMutexLocker locker(&mLock);
    return mUpdateRequests;
}

void cFakeModelObject::EntrypointMessage(cVXNetMessage& message)
{
    if (message.GetMethod() < kFirstParameterMethod) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    QMutexLocker locker(&mLock);
    mReceived.push_back(message);
    mValues[message.GetMethod()] = PayloadOf(message);
}

void cFakeModelObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod)
{
    std::vector<UBYTE> value;
    {
        QMutexLocker locker(&mLock);
        ++mUpdateRequests;
        const auto it = mValues.find(parameterMethod);
        if (it == mValues.end())
            return;
        value = it->second;
    }
    cVXNetMessage& reply = PrepareReply(connectionId, handle, informMethod, static_cast<UWORD>(value.size()));
    for (std::size_t i = 0; i < value.size(); ++i)
        reply.SetUBYTE(value[i], static_cast<UWORD>(i));
    SendNetMessage(reply);
}

} // namespace vxtest
