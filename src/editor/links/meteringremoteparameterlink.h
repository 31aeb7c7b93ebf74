// Ties the unit's meters to the editor's metering repeater. The kind queues nothing itself: the
// repeater ("Metering Repeater") links itself, eleven commands from the unit's "Metering Sources"
// 0x1000 to 0x100A to its own parameters, one way, over UDP and without the present values. The
// master flag never turns them round: meter levels always flow from the unit.
#pragma once

#include "editor/links/remoteparameterlink.h"
#include "net/records/meteringrepeaterparameters.h"

class cMeteringRemoteParameterLink : public cRemoteParameterLink
{
public:
    static constexpr const char* kRepeaterName = sMeteringRepeaterParameters::kObjectName;

    void LinkParameters(bool unlink) override;
};
