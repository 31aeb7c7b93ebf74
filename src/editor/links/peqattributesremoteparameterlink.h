// Ties the parametric-EQ attribute tables of the input and of the mix channel types ("Input Type
// PEQ Attributes", "Mix Type PEQ Attributes"), the full-range flag of each, both ways with the present
// values.
#pragma once

#include "editor/links/remoteparameterlink.h"
#include "net/records/audiocoreobjectnames.h"

class cPEQAttributesRemoteParameterLink : public cRemoteParameterLink
{
public:
    static constexpr auto& kInputObjectName = sAudioCoreObjectNames::kInputPEQAttributes;
    static constexpr auto& kMixObjectName = sAudioCoreObjectNames::kMixPEQAttributes;

    void LinkParameters(bool unlink) override;
};
