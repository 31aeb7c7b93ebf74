/*
 * Queues the fixed PAFL commands, and separately the main gains, whose number follows the mixer
 * configuration. Linking the gains first copies the configuration; unlinking works from that copy,
 * so the two passes cover the same mains.
 */
#include "editor/links/paflsettingsremoteparameterlink.h"

#include "model/processing/delayparameters.h"
#include "model/processing/digitalattenuatorparameters.h"
#include "net/identity/discovery.h"
#include "net/identity/stageboxdiscoveryobjectbase.h"

void cPAFLSettingsRemoteParameterLink::LinkParameters(bool unlink)
{
    sParameterLinkingCommand selector = ObjectCommand(kChannelSelectorName, unlink);
    QueueMethod(selector, cParameterMethod(kDisablePFLOnSelectMethod));
    sParameterLinkingCommand talk = ObjectCommand(kTalkAttenuatorName, unlink);
    QueueMethod(talk, sDigitalAttenuatorParameters::Method(sDigitalAttenuatorParameters::P_MUTE));
    QueueMethod(talk, sDigitalAttenuatorParameters::Method(sDigitalAttenuatorParameters::P_GAIN));
    // Index 0 names delay 01 and index 1 names delay 02.
    for (UBYTE index = 0; index < 2; ++index) {
        sParameterLinkingCommand delay = NumberedObjectCommand(kDelayFormat, index, unlink);
        QueueMethodRange(delay, sDelayParameters::Method(sDelayParameters::P_TIME), sDelayParameters::Method(sDelayParameters::P_BYPASS));
    }
}

void cPAFLSettingsRemoteParameterLink::LinkConfigurationParameters()
{
    const cStageBoxDiscoveryObjectBase* discovery = cDiscovery::Instance()->GetDiscoveryObject();
    // Without a discovery object a default-built configuration decides the number of mains.
    mMixerConfiguration = discovery ? discovery->GetMixerConfiguration() : sMixerConfigurationSettings {};
    LinkMainGains(false);
}

void cPAFLSettingsRemoteParameterLink::UnlinkConfigurationParameters()
{
    // Has to run before the next LinkConfigurationParameters, which overwrites the copy; mains
    // that the new configuration lacks would otherwise stay linked.
    LinkMainGains(true);
}

void cPAFLSettingsRemoteParameterLink::LinkMainGains(bool unlink)
{
    const UBYTE mains = mMixerConfiguration.GetNumberOfActiveMainMixChannels();
    if (mains == 0)
        return;
    sParameterLinkingCommand command = ObjectCommand(kMainGainsName, unlink);
    for (UWORD main = 0; main < mains; ++main) {
        // Main 1 uses the method one past the first left gain and the one past the first right
        // gain.
        QueueMethod(command, MethodOf(cParameterIndex(cMainPAFLGains::kLeftGainParam)) + main);
        QueueMethod(command, MethodOf(cParameterIndex(cMainPAFLGains::kRightGainParam)) + main);
    }
}
