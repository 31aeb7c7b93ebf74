#include "editor/links/midisettingsremoteparameterlink.h"

void cMIDISettingsRemoteParameterLink::LinkParameters(bool unlink)
{
    sParameterLinkingCommand manager = ObjectCommand(kManagerName, unlink);
    QueueMethod(manager, PARAMETER_BASE + 1);
    sParameterLinkingCommand mediator = ObjectCommand(kMediatorName, unlink);
    for (UWORD method = PARAMETER_BASE; method <= PARAMETER_BASE + 5; ++method)
        QueueMethodWithoutValue(mediator, method);
}
