// Microphone preamps. Every preamp of the console (the four local inputs on the surface and the
// inputs of the stage boxes) is one cAnalogueInput: a network object holding the preamp's gain,
// pad and 48 V phantom power in battery-backed memory, which hands every change to its driver. The
// drivers turn the settings into the hardware's control words (preampcontrolword.h).
//
// Parameters of an analogue input:
//   0x1000  not used
//   0x1001  gain, offset binary (1/256 dB + 0x8000)      stored as received, to the driver, informed
//   0x1002  48 V phantom power, one byte, on but for 0    stored, to the driver, informed
//   0x1003  pad, one byte, on but for 0                   stored, to the driver, informed
//   0x1004  not used
// Store methods: 10 applies a status, 14 too unless the preamp is scene safe or recall filtered,
// 11 answers M_REPLY_OK with the status (version 1, gain big-endian signed, pad, phantom power),
// 12 loads the first-use values (+27 dB, pad and phantom power off) and tells those that changed.
#pragma once

#include "model/devices/analogueinputparameters.h"
#include "model/devices/preampcontrolword.h"
#include "model/devices/usbdriverbase.h"
#include "net/core/netobject.h"
#include "net/core/parametercheck.h"
#include "net/core/vxtypes.h"

#include <memory>

class cAnalogueInputDriverBase;
class cBatteryBackedSRAMManager;

class cAnalogueInput : public cNetObject, public sAnalogueInputParameters
{
public:
    static constexpr UWORD kNumberOfParameters = 5;
    static constexpr UWORD kStartMarker = 0x1324;
    static constexpr UWORD kEndMarker = 0x2828;
    static constexpr SWORD kDefaultGain = 0x1B00; // +27 dB
    static constexpr UBYTE kStatusVersion = 1;
    // The gains the preamp's control word holds, 0 to +60 dB (clamped), as a parameter range. The
    // analogue input itself stores any gain it is given (the drivers clamp the control word) and
    // reads its flags as on for any byte but 0.
    static constexpr sParameterRange kGainRange =
        sParameterRange::ClampedWord(0x8000, static_cast<UWORD>(0x8000 + kPreampHighestGain));
    static constexpr UWORD kStatusLength = 5;

    // `driver` may be null (the settings then go nowhere); with a driver the stored settings are
    // passed to it for `port` at once.
    cAnalogueInput(cBatteryBackedSRAMManager* sram, cAnalogueInputDriverBase* driver, UBYTE port, const char* name);
    ~cAnalogueInput() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;

    SWORD GetGain() const;
    bool GetPad() const;
    bool GetPhantomPower() const;
    UBYTE GetPort() const { return mPort; }

    // Store the setting, pass it to the driver and tell the subscribers (when it changed).
    void SetGain(SWORD gain);
    void SetPad(bool pad);
    void SetPhantomPower(bool on);
    // The first-use values, passed to the driver; a setting that changed is told.
    void LoadDefaults();

    void SetSceneSafe(bool safe) { mSceneSafe = safe; }
    void SetRecallFilter(bool filtered) { mRecallFilter = filtered; }
    bool IsSceneSafe() const { return mSceneSafe; }
    bool IsRecallFiltered() const { return mRecallFilter; }

private:
    void SetStatus(const cVXNetMessage& message);
    void GetStatus(const cVXNetMessage& request);
    void StoreGain(SWORD gain);
    void StorePad(bool pad);
    void StorePhantomPower(bool on);
    // Tell the stored setting by the bus rule; `cause` is the write that led to it.
    void InformGain(const cVXNetMessage* cause = nullptr);
    void InformFlag(cParameterIndex parameter, bool value, const cVXNetMessage* cause = nullptr);

    cAnalogueInputDriverBase* mDriver;
    UBYTE mPort;
    bool mSceneSafe = false;
    bool mRecallFilter = false;
    UBYTE* mRecords = nullptr;
    std::unique_ptr<UBYTE[]> mOwnRecords;
    cVXNetMessage mScratch;
};

// The base of every preamp driver: the hardware side of its ports' analogue inputs. The pure
// operations take a port's settings to the hardware; the others reach a port's analogue input.
class cAnalogueInputDriverBase : public cUSBDriverBase
{
public:
    explicit cAnalogueInputDriverBase(cUSBManager* manager)
        : cUSBDriverBase(manager)
    {
    }

    virtual void SetGain(UBYTE port, SWORD gain) = 0;
    virtual void SetPad(UBYTE port, bool pad) = 0;
    virtual void SetPhantomPower(UBYTE port, bool on) = 0;
    // The analogue input of a port; null for a port the driver does not have.
    virtual cAnalogueInput* GetAnalogueInput(UBYTE port) const = 0;

    // The stored flags of a port's input (false without one).
    bool GetPad(UBYTE port) const;
    bool GetPhantomPower(UBYTE port) const;
    // Through the port's input: stored, passed to this driver and informed (the MIDI and scene
    // code set preamps this way).
    void SetInputGain(UBYTE port, SWORD gain);
    void SetInputPad(UBYTE port, bool pad);
    void SetInputPhantomPower(UBYTE port, bool on);
    void SetSceneSafe(UBYTE port, bool safe);
    void SetRecallFilter(UBYTE port, bool filtered);
};
