// The parameter of a send bus's "Send Source Select", the one place it is written. cSendSourceSelect
// derives from this table; the routing page and the editor's mix link name the value from here.
// The number is the wire's.
#pragma once

#include "net/core/netmethods.h"

struct sSendSourceSelectParameters
{
    // Parameter index: the input channels' source point for the bus (one byte, 0-7).
    enum eParameter : UWORD { P_SOURCE_POINT = 0, kNumberOfParameters = 1 };

    static constexpr cParameterMethod Method(eParameter parameter) { return MethodOf(parameter); }
};
