#include "editor/links/preampremoteparameterlink.h"

void cPreampRemoteParameterLink::LinkParameters(bool unlink)
{
    for (UBYTE index = 0; index < kNumberOfSurfaceInputs; ++index) {
        sParameterLinkingCommand command = NumberedObjectCommand(kSurfaceFormat, index, unlink);
        QueueMethodRange(command, PARAMETER_BASE + 1, PARAMETER_BASE + 3);
    }
    for (UBYTE index = 0; index < kNumberOfRemoteInputs; ++index) {
        sParameterLinkingCommand command = NumberedObjectCommand(kRemoteFormat, index, unlink);
        QueueMethodRange(command, PARAMETER_BASE + 1, PARAMETER_BASE + 3);
    }
}
