// "MADI Set-up Option Card": the set-up object of the MADI option card. It keeps the card's five
// settings in battery-backed memory, passes them to the card driver and publishes the card's status
// once a second. Its parameters are those of sMADIOptionCardParameters.
//
// Stored record: version 1, A, redundant link, aux BNC mode, D, input routing.
#pragma once

#include "net/files/markedrecords.h"
#include "model/devices/madioptioncardparameters.h"
#include "model/devices/optioncardsetupobject.h"

class cBatteryBackedSRAMManager;
class cMADIOptionCardDriver;

class cMADIOptionCardStatus : public cOptionCardSetupObject, public sMADIOptionCardParameters
{
public:
    using sMADIOptionCardParameters::kObjectName;
    static constexpr UWORD kStartMarker = 0x6553;
    static constexpr UWORD kEndMarker = 0x8395;
    static constexpr UBYTE kStatusVersion = 1;
    static constexpr UWORD kStatusPeriod = 25;

    cMADIOptionCardStatus(cBatteryBackedSRAMManager& sram, cMADIOptionCardDriver* driver);
    ~cMADIOptionCardStatus() override;

    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;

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
