// The network name and the parameters of "LED Brightness" (the surface's LED, strip LCD and
// touch-screen brightness), the one place they are written. cLEDBrightnessNetObject derives from
// this table; the brightness page names the values from here. The numbers are the wire's.
#pragma once

#include "net/core/netmethods.h"
#include "net/core/vxtypes.h"

struct sLEDBrightnessParameters
{
    static constexpr char kObjectName[] = "LED Brightness";

    // Parameter indexes (the method is MethodOf(index)); each is also the stored value's index.
    enum eParameter : UBYTE
    {
        P_LED_0 = 0,
        P_LED_1 = 1,
        P_LED_2 = 2,
        P_TOUCH_SCREEN = 3,
        NUMBER_OF_PARAMETERS = 4,
    };

    static constexpr cParameterMethod Method(eParameter parameter) { return MethodOf(parameter); }
};
