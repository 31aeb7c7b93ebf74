// "Quorl Master Node": the remote-audio link's settings and state as a network object.
//
//   0-2   link mask bytes (bit p of the 24 bits: the stereo flag of channel-name pair p)
//   3     link configuration byte (the "Monitors" port mode, 0 or 1)
//   4, 5  MAC address of the Quorl port / the expander port (6 bytes; stored in reverse order)
//   7     link-up flags of links 0-3 (informed by the tick)
//   8-11  status of device slot 0-3 (20 bytes, informed by the tick): slot, MAC (wire order),
//         present, type, id, port, position, update state, status flag, six status flags
//
// The mask and configuration bytes live in battery-backed memory; store record: version 2, the
// three mask bytes, the configuration byte (version 1 carries mask byte 0 only).
#pragma once

#include "model/devices/devicenetobject.h"
#include "net/core/parametercheck.h"
#include "net/files/markedrecords.h"
#include "net/records/quorlmasternodeparameters.h"

#include <array>
#include <atomic>

class cBatteryBackedSRAMManager;
class cQuorlMasterNodeDriver;

class cQuorlMasterNode : public cDeviceNetObject, public sQuorlMasterNodeParameters
{
public:
    static constexpr UWORD kStartMarker = 0xAB56;
    static constexpr UWORD kEndMarker = 0x17E1;
    static constexpr UBYTE kStatusVersion = 2;
    static constexpr int kDeviceStatusLength = 20;
    // What a peer may write: any mask byte; any configuration byte (the "Monitors" port mode the
    // outputs page and the factory set-up page switch), kept as it came and handed to the devices;
    // a MAC address of six bytes.
    static constexpr sParameterRange kMaskRange = sParameterRange::Raw(1);
    static constexpr sParameterRange kConfigurationRange = sParameterRange::Raw(1);
    static constexpr sParameterRange kMACRange = sParameterRange::Raw(6);

    // Pushes the stored settings to the driver.
    cQuorlMasterNode(cBatteryBackedSRAMManager* sram, cQuorlMasterNodeDriver* driver);
    ~cQuorlMasterNode() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;

    void SetSceneSafe(bool safe) { mSceneSafe = safe; }
    void SetRecallFilter(bool filtered) { mRecallFilter = filtered; }

    // Marks for the next tick (called by the driver on the action-tick thread).
    void MarkDeviceChanged(int slot);
    void MarkLinkStatesChanged() { mLinkStatesChanged.store(true); }
    void MarkMACsChanged() { mMACsChanged.store(true); }

    UBYTE GetMaskByte(int index) const { return mRegion.Get<UBYTE>(static_cast<std::size_t>(index)); }
    UBYTE GetConfigurationByte() const { return mRegion.Get<UBYTE>(3); }
    // The 20-byte status parameter of a slot.
    std::array<UBYTE, kDeviceStatusLength> DeviceStatusBytes(int slot) const;

private:
    void SetStatus(cVXNetMessage& message);
    void PushAll();
    void InformSettings();
    void InformMAC(int port);
    std::array<UBYTE, 4> LinkFlags() const;

    cQuorlMasterNodeDriver* mDriver;
    cMarkedSRAMRegion mRegion;
    bool mSceneSafe = false;
    bool mRecallFilter = false;
    std::array<std::atomic<bool>, 4> mDeviceChanged {};
    std::atomic<bool> mLinkStatesChanged { false };
    std::atomic<bool> mMACsChanged { false };
};
