/*
 * Queues the talkback's methods on three separate objects, each through a command of its own made
 * with the same unlink flag.
 */
#include "editor/links/talkbacksettingsremoteparameterlink.h"

#include "model/processing/digitalattenuatorparameters.h"
#include "model/processing/parametriceqparameters.h"

void cTalkbackSettingsRemoteParameterLink::LinkParameters(bool unlink)
{
    sParameterLinkingCommand attenuator = ObjectCommand(kAttenuatorName, unlink);
    QueueMethod(attenuator, sDigitalAttenuatorParameters::Method(sDigitalAttenuatorParameters::P_GAIN));
    sParameterLinkingCommand settings = ObjectCommand(kSettingsName, unlink);
    QueueMethod(settings, MethodOf(sTalkbackSettingsParameters::P_LATCHING));
    sParameterLinkingCommand highpass = ObjectCommand(kHighpassName, unlink);
    using filter = sParametricEQParameters;
    // Only this method is queued without its present value; the filter's present values come with
    // the two methods queued after it.
    QueueMethodWithoutValue(highpass, filter::Method(filter::P_BAND_SET));
    QueueMethod(highpass, filter::Method(filter::P_ALL_BANDS));
    QueueMethod(highpass, filter::Method(filter::P_BYPASS));
}
