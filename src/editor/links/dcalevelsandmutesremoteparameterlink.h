// Ties the DCAs ("DCA Levels and Mutes"): for each of the 16 DCAs its level, mute, listen and fader
// to zero, then the additive mode, both ways with the present values; the listen status, output
// listen, any listen, clear listens and the two AFL flags stay local.
#pragma once

#include "editor/links/remoteparameterlink.h"
#include "net/records/mixerparameters.h"

class cDCALevelsAndMutesRemoteParameterLink : public cRemoteParameterLink, private sDCALevelsAndMutesParameters
{
public:
    using sDCALevelsAndMutesParameters::kObjectName;
    static constexpr UBYTE kNumberOfDCAs = 16;

    void LinkParameters(bool unlink) override;
};
