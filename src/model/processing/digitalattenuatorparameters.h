// The parameters of a digital attenuator (the trim, polarity and mute of an input or mix channel
// and of the talk paths), the one place they are written. cDigitalAttenuator derives from this
// table; the channel selector, the strips, the pages, the show archivers and the editor's links
// name the values from here. The numbers are the wire's.
#pragma once

#include "net/core/netmethods.h"

struct sDigitalAttenuatorParameters
{
    // Parameter indexes: gain (offset binary, 1/256 dB), polarity invert (one byte), mute (one byte).
    enum eParameter : UWORD { P_GAIN = 0, P_POLARITY = 1, P_MUTE = 2, kNumberOfParameters = 3 };

    static constexpr cParameterMethod Method(eParameter parameter) { return MethodOf(parameter); }
};
