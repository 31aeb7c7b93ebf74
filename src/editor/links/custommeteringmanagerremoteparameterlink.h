// Ties the four custom metering views ("Custom Metering Manager Name 0" to "... Name 3", the index
// from 0 without a leading zero), parameter 0x1000 of each, both ways with the present values.
#pragma once

#include "console/show/custommeteringmanager.h"
#include "editor/links/remoteparameterlink.h"

class cCustomMeteringManagerRemoteParameterLink : public cRemoteParameterLink
{
public:
    static constexpr auto& kObjectNamePrefix = cCustomMeteringManager::kNamePrefix;
    static constexpr int kNumberOfManagers = 4;

    void LinkParameters(bool unlink) override;
};
