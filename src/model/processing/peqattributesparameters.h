// The parameters of the PEQ attributes of a channel type ("Input Type PEQ Attributes", "Mix Type PEQ
// Attributes"), the one place they are written. cPEQAttributesNetObject derives from this table; the
// equalisers' intermediates, the PEQ options page, the show archivers and the editor's link name the
// values from here. The numbers are the wire's.
#pragma once

#include "net/core/netmethods.h"

struct sPEQAttributesParameters
{
    // The full-range flag (one byte).
    enum eParameter : UWORD { P_FULL_RANGE = 0, kNumberOfParameters = 1 };

    static constexpr cParameterMethod Method(eParameter parameter) { return MethodOf(parameter); }
};
