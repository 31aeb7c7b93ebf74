// Ties the talkback: the gain of "Talkback Digital Attenuator", the latching of "Talkback Settings"
// and the band set (without the present value), all bands and bypass of "Talkback Highpass
// Filter", both ways.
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
