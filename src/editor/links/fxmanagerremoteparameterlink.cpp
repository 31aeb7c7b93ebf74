/*
 * Queues the commands for each effect slot in turn and the tap tempo last; link and unlink run
 * through the same lists, so an unlink names the same methods as a link.
 */
#include "editor/links/fxmanagerremoteparameterlink.h"

void cFXManagerRemoteParameterLink::LinkParameters(bool unlink)
{
    for (UBYTE index = 0; index < kNumberOfManagers; ++index) {
        sParameterLinkingCommand command = NumberedObjectCommand(kManagerFormat, index, unlink);
        QueueMethod(command, MethodOf(cParameterIndex(0x64)));
        QueueMethodRange(command, MethodOf(cParameterIndex(0x01)), MethodOf(cParameterIndex(0x31)));
        QueueMethod(command, MethodOf(cParameterIndex(0x62)));
    }
    sParameterLinkingCommand command = ObjectCommand(kTapTempoName, unlink);
    QueueMethod(command, sFXGlobalTapTempoParameters::kPeriodParameter);
}
