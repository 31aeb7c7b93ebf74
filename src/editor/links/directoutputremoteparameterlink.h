// Ties the global direct-output settings ("Global Direct Outputs"), both ways with the present
// values.
#pragma once

#include "editor/links/remoteparameterlink.h"
#include "model/processing/directoutputglobalparameters.h"

class cDirectOutputRemoteParameterLink : public cRemoteParameterLink
{
public:
    static constexpr auto& kObjectName = sDirectOutputGlobalParameters::kObjectName;

    void LinkParameters(bool unlink) override;
};
