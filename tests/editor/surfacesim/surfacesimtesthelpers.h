// What the simulated-surface tests share: whether one object is subscribed to another's parameter
// on the router, and a surface window without banks.
#pragma once

#include "editor/surfacecontrols/surfacecontrolsenvironment.h"
#include "editor/surfacesim/editorguidialog.h"
#include "net/core/netobject.h"
#include "net/core/registryrouter.h"

#include <QByteArray>
#include <memory>

namespace surfacesimtest {

// Whether `subscriber` is on the inform list of `source`'s parameter `method` (both local).
inline bool Subscribed(const QByteArray& source, UWORD method, const QByteArray& subscriber)
{
    cRegistryLocker lock;
    const cNetObject* from = GetRegistryRouter()->FindObject(source.constData());
    const cNetObject* to = GetRegistryRouter()->FindObject(subscriber.constData());
    if (!from || !to)
        return false;
    const std::vector<sInformListEntry>* list = from->InformList(cParameterIndex(UWORD(method - 0x1000)));
    if (!list)
        return false;
    for (const sInformListEntry& entry : *list)
        if (entry.mHandle == to->GetHandle() && entry.mConnectionId == 0)
            return true;
    return false;
}

// A surface window made while no console model is known (so without banks, whose strips would
// share the names of a test's own strips); the console model is `hardware` again afterwards.
inline std::unique_ptr<cEditorGUIDialog> MakeBanklessSurfaceWindow(const cKivSurfaceHardwareDiscoveryBase& hardware)
{
    cSurfaceControlsEnvironment::SetHardwareDiscoverySource([] { return nullptr; });
    auto window = std::make_unique<cEditorGUIDialog>(nullptr);
    cSurfaceControlsEnvironment::SetHardwareDiscoverySource([&hardware] { return &hardware; });
    return window;
}

} // namespace surfacesimtest
