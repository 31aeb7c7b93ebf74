// What the editor's surface controls read of the run: the console model's surface hardware
// discovery (console id, banks and their strips). It is the running application's; tests and
// hosts without an application set a source of their own.
#pragma once

#include <functional>

class cKivSurfaceHardwareDiscoveryBase;

class cSurfaceControlsEnvironment
{
public:
    using tHardwareDiscoverySource = std::function<const cKivSurfaceHardwareDiscoveryBase*()>;

    // An empty source goes back to the application's discovery.
    static void SetHardwareDiscoverySource(tHardwareDiscoverySource source);
    // Null when there is neither a source nor an application.
    static const cKivSurfaceHardwareDiscoveryBase* GetHardwareDiscovery();
    // 2 ("Dravo-50"), 3 ("Dravo-140"), 0 without a discovery.
    static int GetConsoleID();
};
