/*
 * Queues the master node's methods as one range, from the first link mask through the
 * configuration.
 */
#include "editor/links/quorlmasternoderemoteparameterlink.h"

void cQuorlMasterNodeRemoteParameterLink::LinkParameters(bool unlink)
{
    sParameterLinkingCommand command = ObjectCommand(kObjectName, unlink);
    QueueMethodRange(command, MethodOf(sQuorlMasterNodeParameters::P_LINK_MASK_FIRST),
                     MethodOf(sQuorlMasterNodeParameters::P_CONFIGURATION));
}
