// "Mini Multi-Out Set-up Option Card": the set-up object of the mini multi-out option card.
//   0x1000 the Aviom pair mask (one bit per pair of 16-channel blocks of the card's Aviom ports),
//          passed to the card driver;
//   0x1001 a second byte, stored and reported only.
// Both live in battery-backed memory. Stored record: version 1, mask, second byte.
#pragma once

#include "net/files/markedrecords.h"
#include "model/devices/optioncardsetupobject.h"

class cBatteryBackedSRAMManager;
class cMiniMultiOutCardDriver;

class cMiniMultiOutput : public cOptionCardSetupObject
{
public:
    static constexpr char kObjectName[] = "Mini Multi-Out Set-up Option Card";
    static constexpr UWORD kStartMarker = 0x9365;
    static constexpr UWORD kEndMarker = 0x5579;
    static constexpr UBYTE kStatusVersion = 1;
    static constexpr cParameterMethod kPairMaskMethod = kFirstParameterMethod;

    // Passes the stored mask to the driver.
    cMiniMultiOutput(cBatteryBackedSRAMManager& sram, cMiniMultiOutCardDriver* driver);
    ~cMiniMultiOutput() override;

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;

    UBYTE GetParameter(int index) const { return mRegion.Get<UBYTE>(index == 0 ? 0 : 1); }

protected:
    void SetStatus(const cVXNetMessage& message) override;
    std::vector<UBYTE> GetStatusRecord() const override;
    void ParameterMessage(cVXNetMessage& message) override;

private:
    void StoreParameter(int index, UBYTE value);

    cMiniMultiOutCardDriver* mDriver;
    cMarkedSRAMRegion mRegion;
};
