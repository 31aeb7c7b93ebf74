/*
 * Asks the discovery singleton for the prefix on each call, giving an empty string while no
 * discovery object exists.
 */
#include "editor/surfacesim/surfacesimnames.h"

#include "net/identity/discovery.h"
#include "net/identity/stageboxdiscoveryobjectbase.h"

namespace surfacesim {

std::string LocalPrefix()
{
    cDiscovery* discovery = cDiscovery::Instance();
    if (discovery && discovery->GetDiscoveryObject())
        return discovery->GetDiscoveryObject()->GetNamePrefix();
    return {};
}

} // namespace surfacesim
