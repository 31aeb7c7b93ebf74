#include "editor/links/librarymanagerremoteparameterlink.h"

void cLibraryManagerRemoteParameterLink::LinkParameters(bool unlink)
{
    sParameterLinkingCommand command = ObjectCommand(kObjectName, unlink);
    for (UWORD method = PARAMETER_BASE; method <= PARAMETER_BASE + 3; ++method)
        QueueMethodWithoutValue(command, method);
    QueueMethod(command, PARAMETER_BASE + 4, false);
}
