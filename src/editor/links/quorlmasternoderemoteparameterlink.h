// Ties the remote-audio master node ("Quorl Master Node"), parameters 0x1000 to 0x1003, both ways
// with the present values.
#pragma once

#include "editor/links/remoteparameterlink.h"
#include "net/records/quorlmasternodeparameters.h"

class cQuorlMasterNodeRemoteParameterLink : public cRemoteParameterLink
{
public:
    static constexpr auto& kObjectName = sQuorlMasterNodeParameters::kObjectName;

    void LinkParameters(bool unlink) override;
};
