// Ties the talkback: "Talkback Digital Attenuator" 0x1000, "Talkback Settings" 0x1000 and
// "Talkback Highpass Filter" 0x1000 (without the present value), 0x1001 and 0x1002, both ways.
#pragma once

#include "editor/links/remoteparameterlink.h"
#include "model/surface/talkbacksettingsparameters.h"
#include "net/records/audiocoreobjectnames.h"

class cTalkbackSettingsRemoteParameterLink : public cRemoteParameterLink
{
public:
    static constexpr auto& kAttenuatorName = sAudioCoreObjectNames::kTalkbackAttenuator;
    static constexpr auto& kSettingsName = sTalkbackSettingsParameters::kObjectName;
    static constexpr auto& kHighpassName = sAudioCoreObjectNames::kTalkbackHighpassFilter;

    void LinkParameters(bool unlink) override;
};
