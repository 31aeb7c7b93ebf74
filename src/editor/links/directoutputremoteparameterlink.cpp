/*
 * Queues the global direct-output settings as a single range, from P_SOURCE up to and including
 * P_LAST.
 */
#include "editor/links/directoutputremoteparameterlink.h"

void cDirectOutputRemoteParameterLink::LinkParameters(bool unlink)
{
    sParameterLinkingCommand command = ObjectCommand(kObjectName, unlink);
    QueueMethodRange(command, MethodOf(sDirectOutputGlobalParameters::P_SOURCE),
                     MethodOf(sDirectOutputGlobalParameters::P_LAST));
}
