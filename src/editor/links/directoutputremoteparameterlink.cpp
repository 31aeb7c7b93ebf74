#include "editor/links/directoutputremoteparameterlink.h"

void cDirectOutputRemoteParameterLink::LinkParameters(bool unlink)
{
    sParameterLinkingCommand command = ObjectCommand(kObjectName, unlink);
    QueueMethodRange(command, PARAMETER_BASE + sDirectOutputGlobalParameters::P_SOURCE, PARAMETER_BASE + sDirectOutputGlobalParameters::P_LAST);
}
