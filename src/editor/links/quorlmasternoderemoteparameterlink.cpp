#include "editor/links/quorlmasternoderemoteparameterlink.h"

void cQuorlMasterNodeRemoteParameterLink::LinkParameters(bool unlink)
{
    sParameterLinkingCommand command = ObjectCommand(kObjectName, unlink);
    QueueMethodRange(command, PARAMETER_BASE + 0, PARAMETER_BASE + 3);
}
