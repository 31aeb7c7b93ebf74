#include "editor/links/outputpolarityremoteparameterlink.h"

void cOutputPolarityRemoteParameterLink::LinkParameters(bool unlink)
{
    sParameterLinkingCommand command = ObjectCommand(kObjectName, unlink);
    QueueMethodRange(command, PARAMETER_BASE + 0x00, PARAMETER_BASE + 0x17);
    for (UWORD method = PARAMETER_BASE + 0x18; method <= PARAMETER_BASE + 0x57; ++method) {
        QueueMethod(command, method);
        QueueMethod(command, static_cast<UWORD>(method + 0x40));
    }
}
