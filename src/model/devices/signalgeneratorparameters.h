// The network name and the parameters of "Signal Generator Manager", the one place they are
// written. cSignalGeneratorManager derives from this table; the signal generator page, the show
// archiver and the editor's link name the values from here. The method is MethodOf(index)
// (net/core/netmethods.h). The numbers are the wire's.
#pragma once

#include "net/core/parameteraddress.h"
#include "net/core/vxtypes.h"

struct sSignalGeneratorParameters
{
    static constexpr char kObjectName[] = "Signal Generator Manager";

    enum eParameter : UWORD
    {
        P_SIGNAL_TYPE = 0, // one byte: 0 sine, 1 white, 2 pink, 3 band-pass noise
        P_FREQUENCY = 1,   // UWORD code
        P_LEVEL = 2,       // UWORD, offset binary
        P_MUTE = 3,        // one byte 0/1
        P_LAST = P_MUTE,
    };
};
