#include "editor/links/signalgenremoteparameterlink.h"

void cSignalGenRemoteParameterLink::LinkParameters(bool unlink)
{
    sParameterLinkingCommand command = ObjectCommand(kObjectName, unlink);
    QueueMethodRange(command, PARAMETER_BASE + sSignalGeneratorParameters::P_SIGNAL_TYPE, PARAMETER_BASE + sSignalGeneratorParameters::P_LAST);
}
