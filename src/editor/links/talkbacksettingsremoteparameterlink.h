// Ties the talkback: "Talkback Digital Attenuator" 0x1000, "Talkback Settings" 0x1000 and
// "Talkback Highpass Filter" 0x1000 (without the present value), 0x1001 and 0x1002, both ways.
#pragma once

#include "editor/links/remoteparameterlink.h"

class cTalkbackSettingsRemoteParameterLink : public cRemoteParameterLink
{
public:
    static constexpr char kAttenuatorName[] = "Talkback Digital Attenuator";
    static constexpr char kSettingsName[] = "Talkback Settings";
    static constexpr char kHighpassName[] = "Talkback Highpass Filter";

    void LinkParameters(bool unlink) override;
};
