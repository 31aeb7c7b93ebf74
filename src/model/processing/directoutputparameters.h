// The parameters and own methods of an input channel's direct output, the one place they are
// written. cDirectOutput derives from this table; the channel selector, the input strips, the FX
// page and the editor's link name the values from here. The numbers are the wire's.
#pragma once

#include "net/core/netmethods.h"

struct sDirectOutputParameters
{
    // Parameter indexes: source point, level (offset binary, 1/256 dB), follow fader, follow mute,
    // compensation.
    enum eParameter : UWORD {
        P_SOURCE = 0,
        P_LEVEL = 1,
        P_FOLLOW_FADER = 2,
        P_FOLLOW_MUTE = 3,
        P_COMPENSATION = 4,
        kNumberOfParameters = 5,
    };
    // Own methods: the channel's fader level and mute, the gain of the preamp feeding it.
    enum eMethod : UWORD { M_FADER = 0x100, M_MUTE = 0x101, M_PREAMP_GAIN = 0x102 };

    static constexpr cParameterMethod Method(eParameter parameter) { return MethodOf(parameter); }
};

template <> inline constexpr bool kMethodEnumeration<sDirectOutputParameters::eMethod> = true;
