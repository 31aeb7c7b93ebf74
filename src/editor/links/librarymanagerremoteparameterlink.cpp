/*
 * Queues the first four methods one by one without values, then the fifth with the flag that makes
 * it one-way.
 */
#include "editor/links/librarymanagerremoteparameterlink.h"

void cLibraryManagerRemoteParameterLink::LinkParameters(bool unlink)
{
    sParameterLinkingCommand command = ObjectCommand(kObjectName, unlink);
    for (UWORD method = kFirstParameterMethod; method <= MethodOf(cParameterIndex(3)); ++method)
        QueueMethodWithoutValue(command, cParameterMethod(method));
    QueueMethod(command, MethodOf(cParameterIndex(4)), false);
}
