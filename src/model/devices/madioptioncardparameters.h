// The network name and the parameters of "MADI Set-up Option Card" (the MADI card's settings and
// status), the one place they are written. cMADIOptionCardStatus derives from this table; the MADI
// card page names the values from here. The numbers are the wire's.
#pragma once

#include "net/core/netmethods.h"
#include "net/core/vxtypes.h"

struct sMADIOptionCardParameters
{
    static constexpr char kObjectName[] = "MADI Set-up Option Card";

    // Parameter indexes (the method is MethodOf(index)). 1 to 5 are the stored settings.
    enum eParameter : UBYTE
    {
        P_CARD_STATUS = 0,    // version 1 and three status bytes, published once a second
        P_FIELD_A = 1,        // bits 0-1 of the card's configuration (0 to 3)
        P_REDUNDANT_LINK = 2, // 0 or 1
        P_AUX_BNC_MODE = 3,   // 0, 1 or 3 (2 is taken as 3)
        P_FIELD_D = 4,        // bit 5 of the configuration (0 or 1)
        P_INPUT_ROUTING = 5,  // a mask of eight input blocks
        NUMBER_OF_PARAMETERS = 6,
    };
    static constexpr UWORD kFirstSetting = P_FIELD_A;
    static constexpr UWORD kLastSetting = P_INPUT_ROUTING;

    static constexpr cParameterMethod Method(eParameter parameter) { return MethodOf(parameter); }
};
