#include "editor/links/paflsettingsremoteparameterlink.h"

#include "net/identity/discovery.h"
#include "net/identity/stageboxdiscoveryobjectbase.h"

void cPAFLSettingsRemoteParameterLink::LinkParameters(bool unlink)
{
    sParameterLinkingCommand selector = ObjectCommand(kChannelSelectorName, unlink);
    QueueMethod(selector, kDisablePFLOnSelectMethod);
    sParameterLinkingCommand talk = ObjectCommand(kTalkAttenuatorName, unlink);
    QueueMethod(talk, PARAMETER_BASE + 2);
    QueueMethod(talk, PARAMETER_BASE + 0);
    for (UBYTE index = 0; index < 2; ++index) {
        sParameterLinkingCommand delay = NumberedObjectCommand(kDelayFormat, index, unlink);
        QueueMethodRange(delay, PARAMETER_BASE, PARAMETER_BASE + 1);
    }
}

void cPAFLSettingsRemoteParameterLink::LinkConfigurationParameters()
{
    const cStageBoxDiscoveryObjectBase* discovery = cDiscovery::Instance()->GetDiscoveryObject();
    mMixerConfiguration = discovery ? discovery->GetMixerConfiguration() : sMixerConfigurationSettings {};
    LinkMainGains(false);
}

void cPAFLSettingsRemoteParameterLink::UnlinkConfigurationParameters()
{
    LinkMainGains(true);
}

void cPAFLSettingsRemoteParameterLink::LinkMainGains(bool unlink)
{
    const UBYTE mains = mMixerConfiguration.GetNumberOfActiveMainMixChannels();
    if (mains == 0)
        return;
    sParameterLinkingCommand command = ObjectCommand(kMainGainsName, unlink);
    for (UWORD main = 0; main < mains; ++main) {
        QueueMethod(command, static_cast<UWORD>(PARAMETER_BASE + cMainPAFLGains::kLeftGainParam + main));
        QueueMethod(command, static_cast<UWORD>(PARAMETER_BASE + cMainPAFLGains::kRightGainParam + main));
    }
}
