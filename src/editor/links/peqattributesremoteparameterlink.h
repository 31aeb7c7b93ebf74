// Ties the parametric-EQ attribute tables of the input and of the mix channel types ("Input Type
// PEQ Attributes", "Mix Type PEQ Attributes"), parameter 0x1000 of each, both ways with the present
// values.
#pragma once

#include "editor/links/remoteparameterlink.h"

class cPEQAttributesRemoteParameterLink : public cRemoteParameterLink
{
public:
    static constexpr char kInputObjectName[] = "Input Type PEQ Attributes";
    static constexpr char kMixObjectName[] = "Mix Type PEQ Attributes";

    void LinkParameters(bool unlink) override;
};
