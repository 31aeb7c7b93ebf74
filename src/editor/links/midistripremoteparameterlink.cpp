#include "editor/links/midistripremoteparameterlink.h"

void cMIDIStripRemoteParameterLink::LinkParameters(bool unlink)
{
    for (UBYTE index = 0; index < kNumberOfStrips; ++index) {
        sParameterLinkingCommand command = NumberedObjectCommand(kStripFormat, index, unlink);
        QueueMethodRange(command, PARAMETER_BASE + 0x23, PARAMETER_BASE + 0x2D);
        QueueMethodRange(command, PARAMETER_BASE + 0x36, PARAMETER_BASE + 0x3B);
        QueueMethodWithoutValue(command, PARAMETER_BASE + 0x3C);
        QueueMethod(command, PARAMETER_BASE + 0x3D);
        QueueMethodWithoutValue(command, PARAMETER_BASE + 0x3E);
        QueueMethod(command, PARAMETER_BASE + 0x3F);
        QueueMethodWithoutValue(command, PARAMETER_BASE + 0x40);
    }
}
