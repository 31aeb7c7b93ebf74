// The network names and the parameters of the box's audio clock objects, "Audio Clock Source" (the
// selected clock) and "PLL Locked Source" (whether the clock is locked), the one place they are
// written. cClockSourceSelector and cPLLStatusDriver derive from these tables; the audio sync page,
// the home screen, the show archiver and the editor name the values from here. The numbers are the
// wire's methods.
#pragma once

#include "net/core/parameteraddress.h"
#include "net/core/vxtypes.h"

struct sAudioClockSourceParameters
{
    static constexpr char kObjectName[] = "Audio Clock Source";
    static constexpr cParameterMethod kSourceParameter
        = cParameterMethod(0x1000); // one byte: 0 the box's clock, 1 the option card's
};

struct sPLLLockedSourceParameters
{
    static constexpr char kObjectName[] = "PLL Locked Source";
    static constexpr cParameterMethod kLockedParameter = cParameterMethod(0x1000); // one byte: 1 locked
};
