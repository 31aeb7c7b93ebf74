// The parameters of an input or mix channel's delay, the one place they are written. cDelay derives
// from this table; its intermediate mirrors time and bypass under the same numbers.
// The channel selector, the pages and the show archivers name the values from here. The numbers are
// the wire's.
#pragma once

#include "net/core/netmethods.h"

struct sDelayParameters
{
    enum eParameter : UWORD {
        P_TIME = 0,
        P_BYPASS = 1,
        P_MUTE_WHILE_CHANGING = 2,
        P_LEGACY_TIME = 3,
        P_LEGACY_BYPASS = 4,
        kNumberOfParameters = 5,
    };

    static constexpr cParameterMethod Method(eParameter parameter) { return MethodOf(parameter); }
};
