// Ties the four FX send mixers ("FX Send Mixer 01" to "04"): 0x1000 to 0x1025 and 0x1028 to
// 0x102B, queued as two interleaved runs (the even sends and the first half, then the odd sends and
// the second half), both ways with the present values.
#pragma once

#include "editor/links/remoteparameterlink.h"

class cFXSendMixerRemoteParameterLink : public cRemoteParameterLink
{
public:
    static constexpr char kMixerFormat[] = "FX Send Mixer %02d";
    static constexpr UBYTE kNumberOfMixers = 4;

    void LinkParameters(bool unlink) override;
};
