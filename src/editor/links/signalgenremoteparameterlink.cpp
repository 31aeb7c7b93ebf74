/*
 * Queues the generator's settings as one unbroken range of methods, on a single command for its
 * object.
 */
#include "editor/links/signalgenremoteparameterlink.h"

void cSignalGenRemoteParameterLink::LinkParameters(bool unlink)
{
    sParameterLinkingCommand command = ObjectCommand(kObjectName, unlink);
    QueueMethodRange(command, MethodOf(sSignalGeneratorParameters::P_SIGNAL_TYPE),
                     MethodOf(sSignalGeneratorParameters::P_LAST));
}
