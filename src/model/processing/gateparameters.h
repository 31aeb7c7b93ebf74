// The parameters of an input channel's gate (and of its intermediate, which mirrors them), the one
// place they are written. cGate derives from this table; the channel selector and the pages name
// the values from here. The numbers are the wire's.
#pragma once

#include "net/core/netmethods.h"

struct sGateParameters
{
    // Parameter indexes: threshold and depth (offset binary, 1/256 dB), attack, hold and release
    // (time codes), in (one byte).
    enum eParameter : UWORD {
        P_THRESHOLD = 0,
        P_ATTACK = 1,
        P_HOLD = 2,
        P_DEPTH = 3,
        P_RELEASE = 4,
        P_IN = 5,
        kNumberOfParameters = 6,
    };

    static constexpr cParameterMethod Method(eParameter parameter) { return MethodOf(parameter); }
};
