// The surface brightness settings: three LED brightness values and the touch-screen brightness,
// kept in the battery-backed store between the markers 0xFACE and 0xAC4E (50 each on first use),
// with a change mask (bit 0-3) of the values the device must be told about. The mask is set on
// the message pump and taken by exchange by the USB manager's service pass.
//
// "LED Brightness" sets them through parameters 0x1000-0x1002 (LED brightness 0-2) and 0x1003
// (touch screen; stored as 100 - value); each value is the low byte of a word, clamped to 1..99.
#pragma once

#include "net/files/markedrecords.h"
#include "model/devices/usbdriverbase.h"
#include "model/surface/ledbrightnessparameters.h"
#include "net/core/netobject.h"
#include "net/core/parametercheck.h"

#include <atomic>
#include <memory>

class cBatteryBackedSRAMManager;
class cLEDBrightnessUSBManager;

class cLEDBrightnessNetObject : public cNetObject, public sLEDBrightnessParameters
{
public:
    static constexpr auto& kObjectName = sLEDBrightnessParameters::kObjectName;
    // Every value is the low byte of a word, 1 to 99; outside it, the nearest end, silently.
    static constexpr UWORD kLowestBrightness = 1;
    static constexpr UWORD kHighestBrightness = 99;

    explicit cLEDBrightnessNetObject(cLEDBrightnessUSBManager* driver);
    ~cLEDBrightnessNetObject() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;

private:
    cLEDBrightnessUSBManager* mDriver;
};

class cLEDBrightnessUSBManager : public cUSBDriverBase
{
public:
    static constexpr UWORD kStartMarker = 0xFACE;
    static constexpr UWORD kEndMarker = 0xAC4E;
    static constexpr UBYTE kDefaultBrightness = 50;
    static constexpr UBYTE kAllChanged = 0x0F;
    static constexpr UBYTE kDriverPriority = 32;

    cLEDBrightnessUSBManager(cUSBManager* manager, cBatteryBackedSRAMManager* sram);
    ~cLEDBrightnessUSBManager() override;

    // True when any value changed since the last call; clears the mask.
    bool USBSetup() override { return HasWork(); }
    bool HasWork() { return mChangeMask.exchange(0) != 0; }

    // index 0-2: LED brightness; 3: touch screen.
    void SetLEDBrightness(UBYTE index, UBYTE value);
    void SetTouchScreenBrightness(UBYTE value);

    // The stored bytes (the touch screen's as 100 - value).
    UBYTE GetStoredValue(UBYTE index) const;
    // The mask without clearing it (tests and diagnostics).
    UBYTE PeekChangeMask() const { return mChangeMask.load(); }
    cLEDBrightnessNetObject* GetNetObject() const { return mNetObject.get(); }

private:
    void Store(UBYTE index, UBYTE stored);

    cMarkedSRAMRegion mRegion;
    std::atomic<UBYTE> mChangeMask { kAllChanged };
    std::unique_ptr<cLEDBrightnessNetObject> mNetObject;
};
