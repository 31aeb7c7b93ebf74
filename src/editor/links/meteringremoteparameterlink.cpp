/*
 * Looks up the local metering repeater and passes it the unit's path prefix, holding the registry
 * lock until the call returns; without a repeater it reports an error and links nothing.
 */
#include "editor/links/meteringremoteparameterlink.h"

#include "console/metering/ostranemeteringrepeater.h"
#include "net/core/errorreport.h"
#include "net/core/registryrouter.h"

void cMeteringRemoteParameterLink::LinkParameters(bool unlink)
{
    cRegistryLocker locker;
    cRegistryRouter* router = GetRegistryRouter();
    auto* repeater =
        router ? dynamic_cast<cOstraneMeteringRepeater*>(router->FindObject(kRepeaterName)) : nullptr;
    if (!repeater) {
        VX_REPORT_ERROR("No metering repeater: the meters are not linked");
        return;
    }
    repeater->LinkToMeteringSources(mPathPrefix.c_str(), unlink ? 1 : 0, true);
}
