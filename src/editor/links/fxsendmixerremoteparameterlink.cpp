#include "editor/links/fxsendmixerremoteparameterlink.h"

void cFXSendMixerRemoteParameterLink::LinkParameters(bool unlink)
{
    for (UBYTE index = 0; index < kNumberOfMixers; ++index) {
        sParameterLinkingCommand command = NumberedObjectCommand(kMixerFormat, index, unlink);
        QueueMethod(command, PARAMETER_BASE + 0x00);
        QueueMethod(command, PARAMETER_BASE + 0x02);
        QueueMethod(command, PARAMETER_BASE + 0x04);
        QueueMethodRange(command, PARAMETER_BASE + 0x06, PARAMETER_BASE + 0x15);
        QueueMethod(command, PARAMETER_BASE + 0x28);
        QueueMethod(command, PARAMETER_BASE + 0x2A);
        QueueMethod(command, PARAMETER_BASE + 0x01);
        QueueMethod(command, PARAMETER_BASE + 0x03);
        QueueMethod(command, PARAMETER_BASE + 0x05);
        QueueMethodRange(command, PARAMETER_BASE + 0x16, PARAMETER_BASE + 0x25);
        QueueMethod(command, PARAMETER_BASE + 0x29);
        QueueMethod(command, PARAMETER_BASE + 0x2B);
    }
}
