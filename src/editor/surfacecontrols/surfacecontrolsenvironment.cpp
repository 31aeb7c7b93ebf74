/*
 * Looks the discovery up afresh on every call and keeps no pointer to it, so a changed source or
 * application takes effect at the next call.
 */
#include "editor/surfacecontrols/surfacecontrolsenvironment.h"

#include "editor/app/kivapplication.h"
#include "net/identity/kivsurfacehardwarediscoverybase.h"

namespace {

cSurfaceControlsEnvironment::tHardwareDiscoverySource& SurfaceControlsHardwareSource()
{
    static cSurfaceControlsEnvironment::tHardwareDiscoverySource source;
    return source;
}

} // namespace

void cSurfaceControlsEnvironment::SetHardwareDiscoverySource(tHardwareDiscoverySource source)
{
    SurfaceControlsHardwareSource() = std::move(source);
}

const cKivSurfaceHardwareDiscoveryBase* cSurfaceControlsEnvironment::GetHardwareDiscovery()
{
    // A source that is set has the last word: if it returns null, the application is not asked.
    if (const tHardwareDiscoverySource& source = SurfaceControlsHardwareSource())
        return source();
    const cKivApplication* application = cKivApplication::ExistingInstance();
    return application != nullptr ? application->GetSurfaceHardwareDiscovery() : nullptr;
}

int cSurfaceControlsEnvironment::GetConsoleID()
{
    const cKivSurfaceHardwareDiscoveryBase* discovery = GetHardwareDiscovery();
    // Callers that compare with 3 treat the 0 of a missing discovery like the smaller console.
    return discovery != nullptr ? static_cast<int>(discovery->GetConsoleID()) : 0;
}
