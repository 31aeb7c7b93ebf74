#include "editor/links/peqattributesremoteparameterlink.h"

void cPEQAttributesRemoteParameterLink::LinkParameters(bool unlink)
{
    for (const char* name : { kInputObjectName, kMixObjectName }) {
        sParameterLinkingCommand command = ObjectCommand(name, unlink);
        QueueMethod(command, PARAMETER_BASE);
    }
}
