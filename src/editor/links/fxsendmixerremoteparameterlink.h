// Ties the four FX send mixers ("FX Send Mixer 01" to "04"): every parameter but the DCA-muted
// flags, queued as two runs (the first send's level, mute and listen, the memberships of DCAs 1 to
// 8 of both sends and the first send's options, then the same of the second send with DCAs 9 to
// 16), both ways with the present values.
#pragma once

#include "editor/links/remoteparameterlink.h"
#include "net/records/mixerparameters.h"

class cFXSendMixerRemoteParameterLink : public cRemoteParameterLink, private sFXSendMixerParameters
{
public:
    static constexpr UBYTE kNumberOfMixers = 4;

    void LinkParameters(bool unlink) override;
};
