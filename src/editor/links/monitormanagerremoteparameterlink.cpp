/*
 * Queues a single command, the listen selection, and leaves its present value unsent when linking.
 */
#include "editor/links/monitormanagerremoteparameterlink.h"

void cMonitorManagerRemoteParameterLink::LinkParameters(bool unlink)
{
    sParameterLinkingCommand command = ObjectCommand(kObjectName, unlink);
    QueueMethodWithoutValue(command, sMonitorManagerParameters::Method(sMonitorManagerParameters::P_LISTEN));
}
