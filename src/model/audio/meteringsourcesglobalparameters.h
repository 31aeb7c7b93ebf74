// The parameters of "Global Metering Sources", the one place they are written: the meter type shown
// at each of the two meter locations (input channel points, mix channel points; one byte each).
// cMeteringSourcesGlobal derives from this table; the meter widgets and the metering source menu
// name the values from here. The numbers are the wire's.
#pragma once

#include "net/core/netmethods.h"
#include "net/records/audiocoreobjectnames.h"

struct sMeteringSourcesGlobalParameters
{
    static constexpr auto& kObjectName = sAudioCoreObjectNames::kGlobalMeteringSources;

    enum eParameter : UWORD { P_INPUT_TYPE = 0, P_MIX_TYPE = 1, kNumberOfParameters = 2 };

    static constexpr cParameterMethod Method(eParameter parameter) { return MethodOf(parameter); }
};
