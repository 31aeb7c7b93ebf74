#include "net/identity/quorlmacaddressnetobject.h"

#include "net/core/convert.h"
#include "net/core/errorreport.h"

cQuorlMACAddressNetObject::cQuorlMACAddressNetObject(cQuorlMACAddressReceiver* owner)
    : cNetObject(kObjectName, kNumberOfParameters, false, false)
    , mOwner(owner)
{
    // All three are events: the object keeps none of them. The page's addresses and mode are
    // requests to the master node (program this address, set this mode), sent again on every
    // submit or press, the same one too; the node's answers are passed to the page as they come.
    MarkParameterKinds({ { IndexOf(kFirstPortMethod), kNumberOfParameters } });
}

cQuorlMACAddressNetObject::~cQuorlMACAddressNetObject()
{
    Unregister();
}

void cQuorlMACAddressNetObject::EntrypointMessage(cVXNetMessage& message)
{
    switch (message.GetMethod()) {
    case kFirstPortMethod:
    case kSecondPortMethod: {
        if (message.GetLength() < sMACAddress::kLength) {
            VX_REPORT_ERROR("MAC address message of %u bytes dropped", message.GetLength());
            return;
        }
        sMACAddress address;
        for (int i = 0; i < sMACAddress::kLength; ++i)
            address.mAddress[i] = message.GetUBYTE(static_cast<UWORD>(i));
        if (mOwner)
            mOwner->ReceiveMACAddress(message.GetMethod() == kFirstPortMethod ? 0 : 1, address);
        break;
    }
    case kMonitorsPortModeMethod:
        if (message.GetLength() < 1) {
            VX_REPORT_ERROR("Empty monitors-port mode message dropped");
            return;
        }
        if (mOwner)
            mOwner->ReceiveMonitorsPortMode(UBYTEToBool(message.GetUBYTE(0)));
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cQuorlMACAddressNetObject::InformMACAddress(bool secondPort, const sMACAddress& address)
{
    mOutgoing.SetConnectionId(kNoConnection);
    mOutgoing.SetDestination(kNoHandle);
    mOutgoing.SetSource(GetHandle());
    mOutgoing.SetMethod(secondPort ? kSecondPortMethod : kFirstPortMethod);
    mOutgoing.SetLength(sMACAddress::kLength);
    for (int i = 0; i < sMACAddress::kLength; ++i)
        mOutgoing.SetUBYTE(address.mAddress[i], static_cast<UWORD>(i));
    InformEvent(mOutgoing);
}

void cQuorlMACAddressNetObject::InformMonitorsPortMode(bool mode)
{
    mOutgoing.SetConnectionId(kNoConnection);
    mOutgoing.SetDestination(kNoHandle);
    mOutgoing.SetSource(GetHandle());
    mOutgoing.SetMethod(kMonitorsPortModeMethod);
    mOutgoing.SetLength(1);
    mOutgoing.SetUBYTE(BoolToUBYTE(mode), 0);
    InformEvent(mOutgoing);
}
