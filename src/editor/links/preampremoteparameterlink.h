// Ties the preamps: the surface's four analogue inputs ("Surface Analogue Input, Number 01" to
// "04") and the remote-audio link's 48 ("Remote Quorl Analogue Input, Number 01" to "48"),
// parameters 0x1001 to 0x1003 of each, both ways with the present values.
#pragma once

#include "editor/links/remoteparameterlink.h"

class cPreampRemoteParameterLink : public cRemoteParameterLink
{
public:
    static constexpr char kSurfaceFormat[] = "Surface Analogue Input, Number %02d";
    static constexpr UBYTE kNumberOfSurfaceInputs = 4;
    static constexpr char kRemoteFormat[] = "Remote Quorl Analogue Input, Number %02d";
    static constexpr UBYTE kNumberOfRemoteInputs = 48;

    void LinkParameters(bool unlink) override;
};
