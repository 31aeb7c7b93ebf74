// The network object "Quorl MAC Address" that carries the MAC addresses of the two remote-audio
// link ports and the monitors-port mode between the model and the factory set-up page.
// Parameters: 0x1000 the first port's address (6 bytes), 0x1001 the second port's (6 bytes),
// 0x1002 the monitors-port mode (1 boolean byte).
#pragma once

#include "net/core/netobject.h"
#include "net/core/parameteraddress.h"
#include "net/identity/macaddress.h"

// The page that owns the object. Both calls come on the message pump; the page passes them on
// through its signals, which Qt queues to the GUI thread.
class cQuorlMACAddressReceiver
{
public:
    virtual ~cQuorlMACAddressReceiver() = default;
    virtual void ReceiveMACAddress(int link, sMACAddress address) = 0;
    virtual void ReceiveMonitorsPortMode(bool mode) = 0;
};

class cQuorlMACAddressNetObject : public cNetObject
{
public:
    static constexpr char kObjectName[] = "Quorl MAC Address";
    static constexpr UWORD kNumberOfParameters = 3;
    static constexpr cParameterMethod kFirstPortMethod = MethodOf(cParameterIndex(0));
    static constexpr cParameterMethod kSecondPortMethod = MethodOf(cParameterIndex(1));
    static constexpr cParameterMethod kMonitorsPortModeMethod = MethodOf(cParameterIndex(2));

    // The owner may be null: received values are then dropped.
    explicit cQuorlMACAddressNetObject(cQuorlMACAddressReceiver* owner);
    ~cQuorlMACAddressNetObject() override;

    void EntrypointMessage(cVXNetMessage& message) override;

    // Inform the subscribers of 0x1000 (first port) or 0x1001 (second port) with the six bytes.
    void InformMACAddress(bool secondPort, const sMACAddress& address);
    // Informs the subscribers of 0x1002 with one boolean byte.
    void InformMonitorsPortMode(bool mode);

private:
    cQuorlMACAddressReceiver* mOwner;
    cVXNetMessage mOutgoing;
};
