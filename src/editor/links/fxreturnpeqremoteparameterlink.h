// Ties the parametric EQs of the eight FX returns, left then right ("Parametric EQ, FX Return 01
// Left" ...): 0x1000 without the present value, then 0x1001 and 0x1002 with it, both ways.
#pragma once

#include "editor/links/remoteparameterlink.h"

class cFXReturnPEQRemoteParameterLink : public cRemoteParameterLink
{
public:
    static constexpr UBYTE kNumberOfReturns = 8;

    void LinkParameters(bool unlink) override;
};
