// The methods of a mix channel's graphic equaliser intermediate (and of the graphs that show it),
// the one place they are written. cGraphicEqIntermediate derives from this table; the channel
// selector and the pages name the values from here. The numbers are the wire's.
#pragma once

#include "net/core/netmethods.h"

struct sGraphicEqParameters
{
    enum eMethod : UWORD {
        M_IN = 0x1000,
        M_FLATTEN = 0x1001,
        M_LONG_FORM = 0x1002,
        M_TYPE = 0x1003,
        M_NARROW_CUTS = 0x1004,
        M_COEFFICIENTS = 0x1005,
        M_CHANGED = 0x1006,
        M_FIRST_USER_GAIN = 0x1007,
    };
};

template <> inline constexpr bool kMethodEnumeration<sGraphicEqParameters::eMethod> = true;
