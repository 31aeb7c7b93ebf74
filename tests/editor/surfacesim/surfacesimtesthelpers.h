// What the simulated-surface tests share: whether one object is subscribed to another's parameter
// on the router, and the images released at the end of a run.
#pragma once

#include "net/core/netobject.h"
#include "net/core/registryrouter.h"

#include <QByteArray>

namespace surfacesimtest {

// Whether `subscriber` is on the inform list of `source`'s parameter `method` (both local).
inline bool Subscribed(const QByteArray& source, UWORD method, const QByteArray& subscriber)
{
    cRegistryLocker lock;
    const cNetObject* from = GetRegistryRouter()->FindObject(source.constData());
    const cNetObject* to = GetRegistryRouter()->FindObject(subscriber.constData());
    if (!from || !to)
        return false;
    const std::vector<sInformListEntry>* list = from->InformList(UWORD(method - 0x1000));
    if (!list)
        return false;
    for (const sInformListEntry& entry : *list)
        if (entry.mHandle == to->GetHandle() && entry.mConnectionId == 0)
            return true;
    return false;
}

} // namespace surfacesimtest
