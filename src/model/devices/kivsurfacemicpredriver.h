// The driver of the four microphone preamps on the console surface ("Surface Analogue Input,
// Number 01" to "04", ports 0 to 3). It keeps one control word per port (preampcontrolword.h) and a
// changed flag; a service pass takes the flag. No word goes to the hardware from here: the surface
// port has no transfer layer on a desktop machine, so the words are composed and kept.
//
// The setters run on the message pump and a service pass on the action-tick thread reads the
// words: both hold the USB manager's service mutex.
#pragma once

#include "model/devices/analogueinput.h"
#include "model/devices/analogueinputparameters.h"

#include <array>
#include <memory>

class cBatteryBackedSRAMManager;

class cKivSurfaceMicPreDriver : public cAnalogueInputDriverBase
{
public:
    static constexpr UBYTE kNumberOfPorts = 4;
    static constexpr UBYTE kPriority = 21;
    static constexpr UWORD kInitialControlWord = 4;
    static constexpr auto& kInputNameFormat = sAnalogueInputParameters::kSurfaceNameFormat;

    cKivSurfaceMicPreDriver(cUSBManager* manager, cBatteryBackedSRAMManager* sram);
    ~cKivSurfaceMicPreDriver() override;

    // Ports above 3 are ignored.
    void SetGain(UBYTE port, SWORD gain) override;
    void SetPad(UBYTE port, bool pad) override;
    void SetPhantomPower(UBYTE port, bool on) override;
    // A port above 3 is reported ("Invalid Port Number %d") and gives null.
    cAnalogueInput* GetAnalogueInput(UBYTE port) const override;

    // True once when a word changed since the last pass; nothing is transferred.
    bool USBSetup() override;

    UWORD GetControlWord(UBYTE port) const;
    bool HasChanged() const;

private:
    std::array<UWORD, kNumberOfPorts> mControlWords {};
    bool mChanged = false;
    std::array<std::unique_ptr<cAnalogueInput>, kNumberOfPorts> mInputs;
};
