// "Ethernet Link Status": whether the network link is up, taken from the marker file "eth_up" in
// the temporary folder (present: up). The switch object polls the driver on every action tick;
// the file is tested once every 25 polls (once a second), and a change is written inverted to
// register 0x12 of the device (1 when the link is down) and informed on parameter 0.
#pragma once

#include "net/core/switchbasedriver.h"

#include <QString>
#include <atomic>

class cUSBManager;

class cEthernetLinkStatusDriver : public cSwitchBaseDriver
{
public:
    static constexpr char kObjectName[] = "Ethernet Link Status";
    static constexpr UBYTE kPollsPerTest = 25;
    static constexpr UBYTE kLinkDownRegister = 0x12;

    // `markerFile`: empty for the temporary folder's "eth_up".
    explicit cEthernetLinkStatusDriver(cUSBManager* manager, const QString& markerFile = QString());
    ~cEthernetLinkStatusDriver() override;

    UBYTE GetSwitchState() override;
    void SetSwitchState(UBYTE) override {}

    const QString& GetMarkerFile() const { return mMarkerFile; }

private:
    bool TestMarkerFile() const;
    void WriteLinkDown();

    cUSBManager* mUSBManager;
    QString mMarkerFile;
    UBYTE mCountdown = kPollsPerTest;
    std::atomic<UBYTE> mLinkUp { 0 };
};
