#include "editor/links/talkbacksettingsremoteparameterlink.h"

void cTalkbackSettingsRemoteParameterLink::LinkParameters(bool unlink)
{
    sParameterLinkingCommand attenuator = ObjectCommand(kAttenuatorName, unlink);
    QueueMethod(attenuator, PARAMETER_BASE);
    sParameterLinkingCommand settings = ObjectCommand(kSettingsName, unlink);
    QueueMethod(settings, PARAMETER_BASE + sTalkbackSettingsParameters::P_LATCHING);
    sParameterLinkingCommand highpass = ObjectCommand(kHighpassName, unlink);
    QueueMethodWithoutValue(highpass, PARAMETER_BASE);
    QueueMethod(highpass, PARAMETER_BASE + 1);
    QueueMethod(highpass, PARAMETER_BASE + 2);
}
