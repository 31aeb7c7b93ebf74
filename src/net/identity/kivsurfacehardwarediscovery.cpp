/*
 * Chooses the console model once, in the constructor. A configured console id of 3 decides it
 * directly; otherwise the hardware id code does. The registration hook is read at that moment, so
 * one installed later is not called for an object that already exists.
 */
#include "net/identity/kivsurfacehardwarediscovery.h"

#include "net/core/errorreport.h"
#include "net/services/editorsettings.h"

#include <atomic>

namespace {

// Atomic, so storing a hook on one thread while another constructs an object is not a data race.
std::atomic<tSurfaceHardwareRegistrationHook> gSurfaceHardwareRegistrationHook { nullptr };

} // namespace

void cKivSurfaceHardwareDiscovery::SetRegistrationHook(tSurfaceHardwareRegistrationHook hook)
{
    gSurfaceHardwareRegistrationHook.store(hook);
}

cKivSurfaceHardwareDiscovery::cKivSurfaceHardwareDiscovery(cUSBManager* manager)
{
    if (manager) {
        if (tSurfaceHardwareRegistrationHook hook = gSurfaceHardwareRegistrationHook.load())
            hook(manager, this);
    }
    mHardwareIDCode = kDesktopHardwareIDCode;

    // The settings accessor, not the member of the same name.
    const int configured = ::GetConsoleID();
    // Only reports: with a setting of 7 the code runs on, and 0x55 in the switch selects the
    // Dravo-50.
    if (configured != kConsoleIDDravo50 && configured != kConsoleIDDravo140)
        VX_REPORT_ERROR("Console ID %d in the settings is not a console model (%d or %d): the Dravo-50 console is used",
                        configured, kConsoleIDDravo50, kConsoleIDDravo140);
    if (configured == kConsoleIDDravo140) {
        mHardwareIDCode = 0x56;
        SetConsoleID(kConsoleIDDravo140);
        return;
    }
    switch (mHardwareIDCode) {
    case 0x4A:
    case 0x4B:
    case 0x55:
        SetConsoleID(kConsoleIDDravo50);
        break;
    case 0x56:
        SetConsoleID(kConsoleIDDravo140);
        break;
    default:
        VX_REPORT_ERROR("Unknown Hardware ID = 0x%X", mHardwareIDCode);
        break;
    }
}

bool cKivSurfaceHardwareDiscovery::USBSetup()
{
    return mPollDue == 0;
}

void cKivSurfaceHardwareDiscovery::Service()
{
    mPollDue = 1;
}
