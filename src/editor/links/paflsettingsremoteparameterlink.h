// Ties the PAFL settings. The fixed part: "Channel Selector" 0x205A (disable PFL on select),
// "External Talk To PAFL Digital Attenuator" 0x1002 then 0x1000, and "PFL 01 Delay" and "PFL 02
// Delay" 0x1000 and 0x1001. The configuration part: "Main PAFL Gains" left then right gain of main b for
// every active main channel b of the mixer configuration copied when linking (none for main mix
// mode 0), kept for unlinking.
#pragma once

#include "editor/links/remoteparameterlink.h"
#include "model/audio/mainpaflgains.h"
#include "model/processing/channelprocessingnames.h"
#include "model/selection/channelselectorparameters.h"
#include "net/records/audiocoreobjectnames.h"
#include "net/records/mixerconfigurationsettings.h"

class cPAFLSettingsRemoteParameterLink : public cRemoteParameterLink
{
public:
    static constexpr const char* kChannelSelectorName = sChannelSelectorParameters::kObjectName;
    static constexpr cParameterMethod kDisablePFLOnSelectMethod = sChannelSelectorParameters::kPFLOnSelectDisabled;
    static constexpr auto& kTalkAttenuatorName = sAudioCoreObjectNames::kExternalTalkAttenuator;
    static constexpr auto& kDelayFormat = sChannelProcessingNames::kPFLDelayFormat;
    static constexpr const char* kMainGainsName = cMainPAFLGains::kObjectName;

    void LinkParameters(bool unlink) override;
    void LinkConfigurationParameters() override;
    void UnlinkConfigurationParameters() override;

private:
    void LinkMainGains(bool unlink);

    sMixerConfigurationSettings mMixerConfiguration {};
};
