// "OXIL Option Card Status. Option Card": the set-up object of the network-audio option card.
// It keeps the card flag, the redundancy switch and the input routing mode in battery-backed
// memory, passes them to the card driver and publishes the card's status once a second. Its
// parameters are those of sOXILOptionCardParameters.
//
// Stored record: version (3; 1 and 2 accepted), card flag, redundancy enable, routing mode.
#pragma once

#include "net/files/markedrecords.h"
#include "model/devices/optioncardsetupobject.h"
#include "model/devices/oxiloptioncardparameters.h"

#include <array>

class cBatteryBackedSRAMManager;
class cOXILOptionCardDriver;

enum eOXILInputRoutingMode : ULONG {
    OXIL_INPUTS_FROM_LINK_1 = 0,
    OXIL_INPUTS_SPLIT_OVER_LINKS = 1,
};

class cOXILOptionCardStatus : public cOptionCardSetupObject, public sOXILOptionCardParameters
{
public:
    using sOXILOptionCardParameters::kObjectName;
    static constexpr UWORD kStartMarker = 0xEED4;
    static constexpr UWORD kEndMarker = 0x48EA;
    static constexpr UBYTE kStatusVersion = 3;
    static constexpr UWORD kStatusPeriod = 25;
    static constexpr int kStatusBlockLength = 15;

    cOXILOptionCardStatus(cBatteryBackedSRAMManager& sram, cOXILOptionCardDriver* driver);
    ~cOXILOptionCardStatus() override;

    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;

    // A mode above 1 is reported and changes nothing.
    void SetInputRoutingMode(ULONG mode);
    // Informs subscribers of the MAC address (the driver calls it when a new address is set).
    void PublishMACAddress(const std::array<UBYTE, 6>& address);

    bool GetCardFlag() const { return mRegion.Get<UBYTE>(kCardFlag) != 0; }
    bool GetRedundancyEnable() const { return mRegion.Get<UBYTE>(kRedundancy) != 0; }
    ULONG GetInputRoutingMode() const { return mRegion.Get<ULONG>(kRoutingMode); }

protected:
    void SetStatus(const cVXNetMessage& message) override;
    std::vector<UBYTE> GetStatusRecord() const override;
    void ParameterMessage(cVXNetMessage& message) override;

private:
    static constexpr std::size_t kCardFlag = 0;
    static constexpr std::size_t kRedundancy = 1;
    static constexpr std::size_t kRoutingMode = 2;

    void StoreCardFlag(bool on);
    void StoreRedundancy(bool on);
    void FlushInputRoutingToDriver();

    cOXILOptionCardDriver* mDriver;
    cMarkedSRAMRegion mRegion;
};
