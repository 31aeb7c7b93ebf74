// The parameters of an input channel's high-pass filter as its intermediate offers them (and as
// the filter graphs answer them), the one place they are written. cHighPassFilterIntermediate
// derives from this table; the block itself has the packed value only (P_PACKED). The channel
// selector and the pages name the values from here. The numbers are the wire's.
#pragma once

#include "net/core/netmethods.h"

struct sHighPassFilterParameters
{
    // Parameter indexes: the packed value (exchanged with the blocks), bypass (one byte), frequency
    // code (UWORD), slope type (one byte).
    enum eParameter : UWORD { P_PACKED = 0, P_BYPASS = 1, P_FREQUENCY = 2, P_TYPE = 3, kNumberOfParameters = 4 };

    static constexpr cParameterMethod Method(eParameter parameter) { return MethodOf(parameter); }
};
