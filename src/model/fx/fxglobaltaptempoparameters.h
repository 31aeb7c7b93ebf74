// The network name and the parameters of "FX Global Tap Tempo" (the console-wide tap tempo), the one
// place they are written. cFXGlobalTapTempo derives from this table; the FX units, the scenes, the
// surface's tap key, the FX pages and the editor's link name the values from here. The numbers are
// the wire's methods.
#pragma once

#include "net/core/parameteraddress.h"
#include "net/core/vxtypes.h"

struct sFXGlobalTapTempoParameters
{
    static constexpr char kObjectName[] = "FX Global Tap Tempo";
    static constexpr cParameterMethod kPeriodParameter = cParameterMethod(0x1000); // UWORD milliseconds
    static constexpr cParameterMethod kFlagParameter = cParameterMethod(0x1001);   // UBYTE 0 or 1
};
