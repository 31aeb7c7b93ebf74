#include "editor/links/monitormixerremoteparameterlink.h"

void cMonitorMixerRemoteParameterLink::LinkParameters(bool unlink)
{
    sParameterLinkingCommand command = ObjectCommand(kObjectName, unlink);
    QueueMethodRange(command, PARAMETER_BASE + 0, PARAMETER_BASE + 5);
}
