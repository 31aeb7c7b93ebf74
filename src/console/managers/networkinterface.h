// "Network Interface": the unit's own network settings (address, netmask, gateway, DHCP) for the
// network setup page, kept in a file in the form of the Debian interfaces file, and the Ethernet
// link state that "Ethernet Link Status" sends on parameter 0 (0x1000, one byte, kept and not
// passed on).
//
// The settings are read once from the interfaces file (the temporary folder's "interfaces") when
// the object is made; WriteFile writes them to "tmpinterfaces" beside it:
//
//   # This file describes the network interfaces available on your system
//   # and how to activate them. For more information, see interfaces(5).
//   # The loopback network interface
//   auto lo
//   iface lo inet loopback
//   # The primary network interface
//   auto eth0
//   iface eth0 inet static|dhcp
//   [#]address <a.b.c.d>
//   [#]netmask <a.b.c.d>
//   [#]gateway <a.b.c.d>
//
// (the three address lines carry "#" with DHCP on, so the static values survive a switch to DHCP
// and back). A missing interfaces file is not created: it sets the read-failed flag.
//
// One object at most (Instance / DestroyInstance), made and deleted under the registry lock and
// the class's own lock. The page's thread (GUI) reads and sets the settings; the pump writes the
// link flag, which is atomic, as is the singleton pointer.
#pragma once

#include "model/devices/ethernetlinkstatusdriver.h"
#include "net/core/netobject.h"

#include <QHostAddress>
#include <atomic>

class cNetworkInterface : public cNetObject
{
public:
    static constexpr char kObjectName[] = "Network Interface";
    static constexpr auto& kLinkStatusName = cEthernetLinkStatusDriver::kObjectName;

    static cNetworkInterface* Instance();
    static cNetworkInterface* ExistingInstance();
    static void DestroyInstance();

    void SetIPAddress(const QHostAddress& address, bool write);
    void SetNetmask(const QHostAddress& netmask, bool write);
    void SetGateway(const QHostAddress& gateway, bool write);
    void SetDHCP(bool dhcp, bool write);
    // False when the temporary file could not be written (reported).
    bool WriteFile();
    void ReadFile();
    void ClearReadFailed() { mReadFailed = false; }

    const QHostAddress& GetIPAddress() const { return mIPAddress; }
    const QHostAddress& GetNetmask() const { return mNetmask; }
    const QHostAddress& GetGateway() const { return mGateway; }
    bool IsDHCP() const { return mDHCP; }
    bool IsLinkUp() const { return mLinkUp.load(); }
    bool HasReadFailed() const { return mReadFailed; }

    void EntrypointMessage(cVXNetMessage& message) override;

private:
    cNetworkInterface();
    ~cNetworkInterface() override;

    QHostAddress mIPAddress;
    QHostAddress mNetmask;
    QHostAddress mGateway;
    bool mDHCP = false;
    std::atomic<bool> mLinkUp { false };
    bool mReadFailed = false;
};
