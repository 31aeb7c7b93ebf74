// Ties the monitor manager ("Monitor Manager"), its listen selection, both ways without the
// present value.
#pragma once

#include "editor/links/remoteparameterlink.h"
#include "net/records/monitormanagerparameters.h"

class cMonitorManagerRemoteParameterLink : public cRemoteParameterLink
{
public:
    static constexpr auto& kObjectName = sMonitorManagerParameters::kObjectName;

    void LinkParameters(bool unlink) override;
};
