// The parameters of an input or mix channel's compressor (and of its intermediate, which mirrors
// them), the one place they are written. cCompressor derives from this table; the channel selector
// names the values from here. The numbers are the wire's.
#pragma once

#include "net/core/netmethods.h"

struct sCompressorParameters
{
    // Parameter indexes: make-up gain, soft knee, ratio code, attack and release time codes, threshold
    // range (read only), threshold, in, type, wet and dry levels, parallel.
    enum eParameter : UWORD {
        P_GAIN = 0,
        P_SOFT_KNEE = 1,
        P_RATIO = 2,
        P_ATTACK = 3,
        P_RELEASE = 4,
        P_THRESHOLD_RANGE = 5,
        P_THRESHOLD = 6,
        P_IN = 7,
        P_TYPE = 8,
        P_WET = 9,
        P_DRY = 10,
        P_PARALLEL = 11,
        kNumberOfParameters = 12,
    };

    static constexpr cParameterMethod Method(eParameter parameter) { return MethodOf(parameter); }
};
