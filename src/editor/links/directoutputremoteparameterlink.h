// Ties the global direct-output settings ("Global Direct Outputs"), both ways with the present
// values.
#pragma once

#include "editor/links/remoteparameterlink.h"

class cDirectOutputRemoteParameterLink : public cRemoteParameterLink
{
public:
    static constexpr char kObjectName[] = "Global Direct Outputs";

    void LinkParameters(bool unlink) override;
};
