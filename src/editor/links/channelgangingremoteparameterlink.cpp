/*
 * Queues the gang parameters and switches the local ganging off and on around the connection.
 * CreateLinks quiets the local object before the base class makes the links, and ConnectionClosed
 * undoes this.
 */
#include "editor/links/channelgangingremoteparameterlink.h"

#include "model/audio/channelganging.h"
#include "net/core/registryrouter.h"

namespace {

// The local ganging object; the caller holds the registry lock.
cChannelGangingBase* ChannelGangingLinkLocalObject()
{
    cRegistryRouter* router = GetRegistryRouter();
    // Null when there is no router, no object of that name or one of another type; both callers
    // then skip the ganging steps.
    return router ? dynamic_cast<cChannelGangingBase*>(router->FindObject(cChannelGangingBase::kObjectName)) : nullptr;
}

} // namespace

void cChannelGangingRemoteParameterLink::CreateLinks(const std::string& pathPrefix, bool master)
{
    {
        // The lock covers finding and using the object, and the inner block releases it before the
        // base class is called.
        cRegistryLocker locker;
        if (cChannelGangingBase* ganging = ChannelGangingLinkLocalObject()) {
            ganging->UnlinkAllGangs();
            ganging->SetGangingSuspended(true);
        }
    }
    cRemoteParameterLink::CreateLinks(pathPrefix, master);
}

void cChannelGangingRemoteParameterLink::ConnectionClosed()
{
    cRegistryLocker locker;
    if (cChannelGangingBase* ganging = ChannelGangingLinkLocalObject()) {
        // The suspension is lifted before the gangs are linked again, the reverse of the order in
        // CreateLinks.
        ganging->SetGangingSuspended(false);
        ganging->RelinkAllGangs();
    }
}

void cChannelGangingRemoteParameterLink::LinkParameters(bool unlink)
{
    sParameterLinkingCommand command = ObjectCommand(kObjectName, unlink);
    QueueMethodRange(command, cParameterMethod(sChannelGangingParameters::GangMethod(0)),
                     cParameterMethod(sChannelGangingParameters::GangMethod(kNumberOfGangs - 1)));
}
