// Ties the test-signal generator's four settings ("Signal Generator Manager"), both ways with the
// present values.
#pragma once

#include "editor/links/remoteparameterlink.h"

class cSignalGenRemoteParameterLink : public cRemoteParameterLink
{
public:
    static constexpr char kObjectName[] = "Signal Generator Manager";

    void LinkParameters(bool unlink) override;
};
