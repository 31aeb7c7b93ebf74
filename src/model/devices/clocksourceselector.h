// The audio clock of the box. "Audio Clock Source" (parameter 0, one byte) holds the selected
// source in battery-backed memory: 0 the box's own clock, 1 the clock of the installed option card.
// Its driver turns the source into the clock code of the hardware, which for the card's clock
// depends on the card type. "PLL Locked Source" reports whether the clock is locked (always, as no
// hardware reports otherwise).
//
// A source is taken as it comes, written or recalled; the driver reports one it does not know
// ("Invalid eClockSource") and gives it the code of the box's own clock. Store and recall: method
// 11 answers version 1 and the source; method 10 applies such a record (another version is
// refused, an unchanged source informs nobody).
#pragma once

#include "model/devices/clocksourceparameters.h"
#include "model/devices/devicenetobject.h"
#include "net/files/markedrecords.h"
#include "model/devices/usbdriverbase.h"
#include "net/core/parametercheck.h"
#include "net/core/switchbasedriver.h"

#include <atomic>
#include <memory>

class cBatteryBackedSRAMManager;
class cClockSourceSelectorDriver;

enum eClockSource : ULONG {
    CLOCK_SOURCE_INTERNAL = 0,
    CLOCK_SOURCE_OPTION_CARD = 1,
};

class cClockSourceSelector : public cDeviceNetObject, public sAudioClockSourceParameters
{
public:
    static constexpr UWORD kStartMarker = 0x5A39;
    static constexpr UWORD kEndMarker = 0xBB0D;
    static constexpr UBYTE kStatusVersion = 1;

    // Passes the stored source to the driver at once.
    cClockSourceSelector(cBatteryBackedSRAMManager* sram, cClockSourceSelectorDriver* driver);
    ~cClockSourceSelector() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;

    ULONG GetClockSource() const { return mRegion.Get<ULONG>(0); }

private:
    void StoreSource(ULONG source);

    cClockSourceSelectorDriver* mDriver;
    cMarkedSRAMRegion mRegion;
};

// "PLL Locked Source": 1 (locked) unless a peer writes another value.
class cPLLStatusDriver : public cSwitchBaseDriver, public sPLLLockedSourceParameters
{
public:

    explicit cPLLStatusDriver(cClockSourceSelectorDriver* clockDriver);
    ~cPLLStatusDriver() override;

    UBYTE GetSwitchState() override { return mState.load(); }
    void SetSwitchState(UBYTE state) override { mState.store(state); }

private:
    cClockSourceSelectorDriver* mClockDriver;
    std::atomic<UBYTE> mState { 1 };
};

class cClockSourceSelectorDriver : public cUSBDriverBase
{
public:
    static constexpr UBYTE kPriority = 21;
    static constexpr UBYTE kPollPeriod = 0;
    static constexpr UBYTE kNumberOfCardTypes = 16;

    // Creates "Audio Clock Source" and "PLL Locked Source" and registers with the manager.
    cClockSourceSelectorDriver(cUSBManager* manager, cBatteryBackedSRAMManager* sram, UBYTE optionCardType);
    ~cClockSourceSelectorDriver() override;

    // Answers true once after each change of the clock code.
    bool USBSetup() override;

    void SetClockSource(ULONG source);
    // 0 for the box's clock; the card type's code for the card's clock; any other source reports
    // "Invalid eClockSource" and gives 0.
    UBYTE GetClockSourceUBYTEFromEnum(ULONG source) const;

    UBYTE GetHardwareClockCode() const { return mClockCode.load(); }
    UBYTE GetOptionCardType() const { return mOptionCardType; }
    cClockSourceSelector* GetClockSourceSelector() const { return mSelector.get(); }
    cPLLStatusDriver* GetPLLStatusDriver() const { return mPLLStatus.get(); }

private:
    UBYTE mOptionCardType;
    std::atomic<UBYTE> mClockCode { 0 };
    std::atomic<UBYTE> mPending { 0 };
    std::unique_ptr<cClockSourceSelector> mSelector;
    std::unique_ptr<cPLLStatusDriver> mPLLStatus;
};
