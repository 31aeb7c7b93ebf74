// Ties the preamps: the surface's four analogue inputs ("Surface Analogue Input, Number 01" to
// "04") and the remote-audio link's 48 ("Remote Quorl Analogue Input, Number 01" to "48"),
// parameters 0x1001 to 0x1003 of each, both ways with the present values.
#pragma once

#include "editor/links/remoteparameterlink.h"
#include "model/devices/analogueinputparameters.h"

class cPreampRemoteParameterLink : public cRemoteParameterLink
{
public:
    static constexpr auto& kSurfaceFormat = sAnalogueInputParameters::kSurfaceNameFormat;
    static constexpr UBYTE kNumberOfSurfaceInputs = sAnalogueInputParameters::kNumberOfSurfaceInputs;
    static constexpr auto& kRemoteFormat = sAnalogueInputParameters::kRemoteNameFormat;
    static constexpr UBYTE kNumberOfRemoteInputs = sAnalogueInputParameters::kNumberOfRemoteInputs;

    void LinkParameters(bool unlink) override;
};
