// Ties the remote-audio device statuses: parameters 0x1000 to 0x1003 of the unit's "Quorl Device
// Status Repeater" (one 20-byte status per device) to the editor's repeater of the same name,
// both ways, with the present values. The unit's repeater is the source in both modes: the
// devices are the unit's, so connecting as master never overwrites their statuses.
#pragma once

#include "editor/links/remoteparameterlink.h"
#include "net/core/parameteraddress.h"
#include "net/identity/quorldevicestatusrepeater.h"

class cQuorlDeviceRemoteParameterLink : public cRemoteParameterLink
{
public:
    static constexpr auto& kObjectName = cQuorlDeviceStatusRepeater::kObjectName;
    static constexpr cParameterMethod kFirstMethod = MethodOf(cParameterIndex(0));
    static constexpr cParameterMethod kLastMethod = MethodOf(cParameterIndex(3));

    void LinkParameters(bool unlink) override;
};
