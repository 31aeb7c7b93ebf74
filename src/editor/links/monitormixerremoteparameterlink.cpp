/*
 * One command is reused for the whole contiguous run of methods, one queueing per method.
 */
#include "editor/links/monitormixerremoteparameterlink.h"

void cMonitorMixerRemoteParameterLink::LinkParameters(bool unlink)
{
    sParameterLinkingCommand command = ObjectCommand(kObjectName, unlink);
    QueueMethodRange(command, MethodOf(MONITOR_1_LEVEL), MethodOf(DIM_ON_TALKBACK));
}
