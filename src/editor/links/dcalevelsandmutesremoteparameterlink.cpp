#include "editor/links/dcalevelsandmutesremoteparameterlink.h"

void cDCALevelsAndMutesRemoteParameterLink::LinkParameters(bool unlink)
{
    sParameterLinkingCommand command = ObjectCommand(kObjectName, unlink);
    for (UWORD dca = 0; dca < kNumberOfDCAs; ++dca) {
        QueueMethod(command, PARAMETER_BASE + 0x00 + dca);
        QueueMethod(command, PARAMETER_BASE + 0x10 + dca);
        QueueMethod(command, PARAMETER_BASE + 0x20 + dca);
        QueueMethod(command, PARAMETER_BASE + 0x37 + dca);
    }
    QueueMethod(command, PARAMETER_BASE + 0x30);
}
