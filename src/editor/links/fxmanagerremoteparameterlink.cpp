#include "editor/links/fxmanagerremoteparameterlink.h"

void cFXManagerRemoteParameterLink::LinkParameters(bool unlink)
{
    for (UBYTE index = 0; index < kNumberOfManagers; ++index) {
        sParameterLinkingCommand command = NumberedObjectCommand(kManagerFormat, index, unlink);
        QueueMethod(command, PARAMETER_BASE + 0x64);
        QueueMethodRange(command, PARAMETER_BASE + 0x01, PARAMETER_BASE + 0x31);
        QueueMethod(command, PARAMETER_BASE + 0x62);
    }
    sParameterLinkingCommand command = ObjectCommand(kTapTempoName, unlink);
    QueueMethod(command, sFXGlobalTapTempoParameters::kPeriodParameter);
}
