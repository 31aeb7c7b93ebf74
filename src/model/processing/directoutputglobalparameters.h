// The network name and the parameters of "Global Direct Outputs" (the settings all 48 direct
// outputs share), the one place they are written. cDirectOutputGlobal derives from this table; the
// scenes, the FX page, the direct output menu and the editor's link name the values from here. The
// method is MethodOf(index) (net/core/parameteraddress.h). The numbers are the wire's.
#pragma once

#include "net/core/parameteraddress.h"
#include "net/core/vxtypes.h"

struct sDirectOutputGlobalParameters
{
    static constexpr char kObjectName[] = "Global Direct Outputs";

    enum eParameter : UWORD
    {
        P_SOURCE = 0,
        P_FOLLOW_FADER = 1,
        P_FOLLOW_MUTE = 2,
        P_COMPENSATION = 3,
        P_LAST = P_COMPENSATION,
    };
};
