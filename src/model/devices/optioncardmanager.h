// The I/O option card in the mix rack's slot: the manager reads the card's id byte and builds the
// card's driver; "Option Card Net Object" publishes the id.
//
//   id 0, 1, 7, 12, 13: no driver        2, 8: network-audio (Ethersound) driver
//   3: OXIL driver                        4: MADI driver
//   6: mini multi-out driver              11: Dante driver; 14, 15: Waves driver
//   5, 9, 10: not supported (reported)    above 15: nothing
//
// The id is asked for once, in a service pass at construction, when the device is open; without
// a device it stays 0 and no driver is built.
#pragma once

#include "model/devices/devicenetobject.h"
#include "model/devices/usbdriverbase.h"

#include <atomic>
#include <memory>

class cBatteryBackedSRAMManager;
class cOptionCardDriverBase;

class cOptionCardManager : public cUSBDriverBase
{
public:
    static constexpr UBYTE kPriority = 21;
    static constexpr UBYTE kPollPeriod = 0;

    cOptionCardManager(cUSBManager* manager, cBatteryBackedSRAMManager& sram);
    ~cOptionCardManager() override;

    // Answers true once, while the id has not been asked for and the device is open.
    bool USBSetup() override;
    // Reads the card's id byte.
    void Service() override;

    // Builds the driver's set-up object (once the engine's channel objects exist).
    void CreateOptionCardObjects();
    void SetSceneSafe(bool safe);
    void SetRecallFilter(bool filtered);

    UBYTE GetOptionCardId() const { return mOptionCardId.load(); }
    cOptionCardDriverBase* GetDriver() const { return mDriver.get(); }

    // The driver of a card id, or null (ids 5, 9 and 10 are reported).
    static std::unique_ptr<cOptionCardDriverBase> MakeDriver(UBYTE cardId, cUSBManager* manager);

private:
    cBatteryBackedSRAMManager& mSRAM;
    std::atomic<UBYTE> mOptionCardId { 0 };
    bool mIdRequested = false;
    std::unique_ptr<cOptionCardDriverBase> mDriver;
};

// "Option Card Net Object": parameter 0 is the card id, one byte, read-only.
class cOptionCardNetObject : public cDeviceNetObject
{
public:
    static constexpr char kObjectName[] = "Option Card Net Object";
    static constexpr cParameterMethod kCardIdMethod = kFirstParameterMethod;

    explicit cOptionCardNetObject(UBYTE cardId);
    ~cOptionCardNetObject() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;

    UBYTE GetCardId() const { return mCardId; }

private:
    UBYTE mCardId;
};
