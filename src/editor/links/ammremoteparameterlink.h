// Ties the automatic mic mixer ("AutoMicMixer"): its global settings (0x1061 to 0x1063, 0x1094 to
// 0x1096, 0x10F7 to 0x10F9, 0x112A, 0x112C, 0x112B), its status 0x1000 one way from the unit's
// object whatever the master flag and without the present value, then for each of the 48 channels
// c its 0x1031+c, 0x1064+c, 0x1097+c and 0x10C7+c, both ways with the present values.
#pragma once

#include "editor/links/remoteparameterlink.h"
#include "net/records/automicmixerparameters.h"

class cAMMRemoteParameterLink : public cRemoteParameterLink
{
public:
    static constexpr auto& kObjectName = sAutoMicMixerParameters::kObjectName;
    static constexpr UBYTE kNumberOfChannels = 48;

    void LinkParameters(bool unlink) override;

private:
    void LinkChannel(UBYTE channel);

    UBYTE mUnlinking = 0;
};
