#include "net/identity/kivsurfacehardwarediscovery.h"

#include "net/core/errorreport.h"
#include "net/services/editorsettings.h"

#include <atomic>

namespace {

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
    if (::GetConsoleID() == kConsoleIDDravo140) {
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
