#include "editor/links/quorlmasternoderemoteparameterlink.h"

void cQuorlMasterNodeRemoteParameterLink::LinkParameters(bool unlink)
{
    sParameterLinkingCommand command = ObjectCommand(kObjectName, unlink);
    QueueMethodRange(command, PARAMETER_BASE + sQuorlMasterNodeParameters::P_LINK_MASK_FIRST,
                     PARAMETER_BASE + sQuorlMasterNodeParameters::P_CONFIGURATION);
}
