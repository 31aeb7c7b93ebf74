/*
 * Queues one method of the MIDI manager, then steps through the mediator's method numbers from
 * play to record strobe, so any method numbered between those two is included.
 */
#include "editor/links/midisettingsremoteparameterlink.h"

void cMIDISettingsRemoteParameterLink::LinkParameters(bool unlink)
{
    sParameterLinkingCommand manager = ObjectCommand(kManagerName, unlink);
    QueueMethod(manager, sMIDIManagerParameters::kChannelMethod);
    sParameterLinkingCommand mediator = ObjectCommand(kMediatorName, unlink);
    using mediatorParameters = sMIDIMMCMediatorParameters;
    for (UWORD method = MethodOf(mediatorParameters::P_PLAY); method <= MethodOf(mediatorParameters::P_RECORD_STROBE);
         ++method)
        QueueMethodWithoutValue(mediator, cParameterMethod(method));
}
