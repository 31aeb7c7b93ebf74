/*
 * Folds gain, pad and phantom power settings into one control word per port and flags the change
 * for the next service pass. The driver owns the input objects, which call its setters, so the
 * words are set up before the inputs and outlive them. Setters and getters take the state guard;
 * USBSetup relies on the pass already holding the mutex.
 */
#include "model/devices/kivsurfacemicpredriver.h"

#include "model/devices/preampcontrolword.h"
#include "net/core/errorreport.h"

#include <cstdio>

cKivSurfaceMicPreDriver::cKivSurfaceMicPreDriver(cUSBManager* manager, cBatteryBackedSRAMManager* sram)
    : cAnalogueInputDriverBase(manager)
{
    for (UBYTE port = 0; port < kNumberOfPorts; ++port) {
        // Must precede the making of the input: the stored settings are merged into this word, and
        // setting it afterwards would wipe them.
        mControlWords[port] = kInitialControlWord;
        char name[64];
        std::snprintf(name, sizeof name, kInputNameFormat, port + 1);
        // The input passes its stored settings to this driver as it is made.
        mInputs[port] = std::make_unique<cAnalogueInput>(sram, this, port, name);
    }
    // Raised regardless of the inputs, so the first pass also takes words still at their initial
    // value.
    mChanged = true;
    AddToManager(kPriority, 0);
    ServiceUSBManager();
}

cKivSurfaceMicPreDriver::~cKivSurfaceMicPreDriver()
{
    // The inputs were given a pointer to this driver, so they go while it is still whole and
    // registered.
    for (std::unique_ptr<cAnalogueInput>& input : mInputs)
        input.reset();
    RemoveFromManager();
}

void cKivSurfaceMicPreDriver::SetGain(UBYTE port, SWORD gain)
{
    if (port >= kNumberOfPorts)
        return;
    // Covers the word's read-modify-write and the flag together, so a service pass cannot come
    // between them.
    cUSBDriverStateGuard guard(*this);
    mControlWords[port] = PreampControlWordWithGain(mControlWords[port], gain);
    mChanged = true;
}

void cKivSurfaceMicPreDriver::SetPad(UBYTE port, bool pad)
{
    if (port >= kNumberOfPorts)
        return;
    cUSBDriverStateGuard guard(*this);
    mControlWords[port] = PreampControlWordWithBit(mControlWords[port], kPreampPadBit, pad);
    mChanged = true;
}

void cKivSurfaceMicPreDriver::SetPhantomPower(UBYTE port, bool on)
{
    if (port >= kNumberOfPorts)
        return;
    cUSBDriverStateGuard guard(*this);
    mControlWords[port] = PreampControlWordWithBit(mControlWords[port], kPreampPhantomPowerBit, on);
    mChanged = true;
}

cAnalogueInput* cKivSurfaceMicPreDriver::GetAnalogueInput(UBYTE port) const
{
    if (port >= kNumberOfPorts) {
        VX_REPORT_ERROR("Invalid Port Number %d", port);
        return nullptr;
    }
    return mInputs[port].get();
}

bool cKivSurfaceMicPreDriver::USBSetup()
{
    // Runs inside a service pass, which holds the manager's service mutex.
    if (!mChanged)
        return false;
    // Several setter calls between two passes collapse into a single true result.
    mChanged = false;
    return true;
}

UWORD cKivSurfaceMicPreDriver::GetControlWord(UBYTE port) const
{
    cUSBDriverStateGuard guard(*this);
    return port < kNumberOfPorts ? mControlWords[port] : 0;
}

bool cKivSurfaceMicPreDriver::HasChanged() const
{
    cUSBDriverStateGuard guard(*this);
    return mChanged;
}
