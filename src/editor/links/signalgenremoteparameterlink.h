// Ties the test-signal generator's four settings ("Signal Generator Manager"), both ways with the
// present values.
#pragma once

#include "editor/links/remoteparameterlink.h"
#include "model/devices/signalgeneratorparameters.h"

class cSignalGenRemoteParameterLink : public cRemoteParameterLink
{
public:
    static constexpr auto& kObjectName = sSignalGeneratorParameters::kObjectName;

    void LinkParameters(bool unlink) override;
};
