// The surface hardware discovery of the local surface model: the console id comes from the setting
// Setup/ConsoleID (default 2); a setting of 3 chooses the 140-strip model, anything else the model
// that the hardware id code names (0x55 on the desktop: the 50-strip model).
//
// On a console this object is also a driver of the surface's USB manager, through which it reads
// the hardware id once at start-up. The USB driver layer of the audio I/O subsystem is not part of
// this library: a manager passed to the constructor is handed to the registration hook, which that
// layer installs (register with priority 32 and poll period 0, service once, remove again). When it
// exists, this class also derives from cUSBDriverBase and USBSetup/Service become its overrides.
#pragma once

#include "net/identity/kivsurfacehardwarediscoverybase.h"

class cUSBManager;
class cKivSurfaceHardwareDiscovery;

using tSurfaceHardwareRegistrationHook = void (*)(cUSBManager* manager, cKivSurfaceHardwareDiscovery* driver);

class cKivSurfaceHardwareDiscovery : public cKivSurfaceHardwareDiscoveryBase
{
public:
    static constexpr UBYTE kDriverPriority = 32;
    static constexpr UBYTE kDriverPollPeriod = 0;
    // The hardware id code of the desktop (no surface hardware).
    static constexpr UBYTE kDesktopHardwareIDCode = 0x55;

    // The manager may be null.
    explicit cKivSurfaceHardwareDiscovery(cUSBManager* manager = nullptr);
    ~cKivSurfaceHardwareDiscovery() override = default;

    // Driver operations: USBSetup answers true until the poll-due flag is set; Service sets it.
    virtual bool USBSetup();
    virtual void Service();
    bool IsPollDue() const { return mPollDue != 0; }

    UBYTE GetHardwareIDCode() const { return mHardwareIDCode; }

    // Installed by the USB driver layer; nullptr removes it.
    static void SetRegistrationHook(tSurfaceHardwareRegistrationHook hook);

private:
    UBYTE mHardwareIDCode = 0;
    UBYTE mPollDue = 0;
};
