#include "editor/links/monitormixerremoteparameterlink.h"

void cMonitorMixerRemoteParameterLink::LinkParameters(bool unlink)
{
    sParameterLinkingCommand command = ObjectCommand(kObjectName, unlink);
    QueueMethodRange(command, PARAMETER_BASE + MONITOR_1_LEVEL, PARAMETER_BASE + DIM_ON_TALKBACK);
}
