#include "net/identity/surfacediscoveryobjectbase.h"

#include "net/records/surfaceidentityparameters.h"

namespace {

constexpr auto& kSurfaceIdentificationName = sKivSurfaceIdentificationParameters::kObjectName;

} // namespace

cSurfaceDiscoveryObjectBase::cSurfaceDiscoveryObjectBase(const char* name, const char* namePrefix, bool inTickList,
                                                         bool seekNow)
    : cDiscoveryObjectBase(name, namePrefix, kSurfaceIdentificationName, kNumberOfParameters, inTickList)
{
    if (seekNow)
        SeekIdentification();
}

cSurfaceDiscoveryObjectBase::~cSurfaceDiscoveryObjectBase()
{
    Unregister();
}

void cSurfaceDiscoveryObjectBase::EntrypointMessage(cVXNetMessage& message)
{
    switch (message.GetMethod()) {
    case M_REPLY_OK:
        HandleIdentificationReply(message, true);
        break;
    case M_REPLY_FAIL:
        HandleIdentificationReply(message, false);
        break;
    default:
        cDiscoveryObjectBase::EntrypointMessage(message);
        break;
    }
}

void cSurfaceDiscoveryObjectBase::NameReceived(const cVXNetMessage& message)
{
    cDiscoveryObjectBase::NameReceived(message);
    if (message.GetLength() > 0)
        ProcessEvent(EVENT_REPLY_OK, nullptr);
}

void cSurfaceDiscoveryObjectBase::FinishIdentification(const cVXNetMessage& reply)
{
    mAnswerByte = reply.GetUBYTE(0);
    mIdentified = true;
    IdentificationComplete();
}
