// The parameters of a channel's insert (and of its intermediate, which mirrors them), the one place
// they are written. cInsertNetObject and cInsertIntermediate derive from this table; the channel
// selector names the values from here. The numbers are the wire's.
#pragma once

#include "net/core/netmethods.h"

struct sInsertParameters
{
    // Parameter indexes: assigned (the return is patched), bypass, operating level (one byte each).
    enum eParameter : UWORD { P_ASSIGNED = 0, P_BYPASS = 1, P_LEVEL = 2, kNumberOfParameters = 3 };

    static constexpr cParameterMethod Method(eParameter parameter) { return MethodOf(parameter); }
};
