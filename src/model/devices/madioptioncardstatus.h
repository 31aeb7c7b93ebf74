// "MADI Set-up Option Card": the set-up object of the MADI option card. It keeps the card's five
// settings in battery-backed memory, passes them to the card driver and publishes the card's status
// once a second.
//
//   0x1000 card status (version 1 and three status bytes)   0x1003 aux BNC mode (0, 1 or 3; 2 is 3)
//   0x1001 field A (bits 0-1 of the configuration, 0-3)     0x1004 field D (bit 5, 0 or 1)
//   0x1002 redundant link (0 or 1)                           0x1005 input routing
//
// Stored record: version 1, A, redundant link, aux BNC mode, D, input routing.
#pragma once

#include "net/files/markedrecords.h"
#include "model/devices/optioncardsetupobject.h"

class cBatteryBackedSRAMManager;
class cMADIOptionCardDriver;

class cMADIOptionCardStatus : public cOptionCardSetupObject
{
public:
    static constexpr char kObjectName[] = "MADI Set-up Option Card";
    static constexpr UWORD kStartMarker = 0x6553;
    static constexpr UWORD kEndMarker = 0x8395;
    static constexpr UBYTE kStatusVersion = 1;
    static constexpr UWORD kStatusPeriod = 25;

    cMADIOptionCardStatus(cBatteryBackedSRAMManager& sram, cMADIOptionCardDriver* driver);
    ~cMADIOptionCardStatus() override;

    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, UWORD parameterMethod) override;

    // The value of a setting parameter (1 to 5) as it goes on the network.
    UBYTE GetSetting(UWORD parameter) const;

protected:
    void SetStatus(const cVXNetMessage& message) override;
    std::vector<UBYTE> GetStatusRecord() const override;
    void ParameterMessage(cVXNetMessage& message) override;

private:
    // Stores a setting parameter (1 to 5) and passes it to the driver; returns the value stored
    // (the redundant link as 0 or 1, an aux BNC mode of 2 as 3).
    UBYTE StoreSetting(UWORD parameter, UBYTE value);

    cMADIOptionCardDriver* mDriver;
    cMarkedSRAMRegion mRegion;
};
