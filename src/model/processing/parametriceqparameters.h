// The parameters of a parametric equaliser block (the channel EQs, the side-chain filters and the
// talkback filter) and of its intermediate, the one place they are written. cParametricEQ and
// cParametricEqIntermediate derive from these tables; the channel selector, the pages and the
// editor's links name the values from here. The numbers are the wire's.
#pragma once

#include "net/core/netmethods.h"

struct sParametricEQParameters
{
    // Parameter indexes of the block: one band set (band number and the band), all bands, bypass.
    enum eParameter : UWORD { P_BAND_SET = 0, P_ALL_BANDS = 1, P_BYPASS = 2, kNumberOfParameters = 3 };

    static constexpr cParameterMethod Method(eParameter parameter) { return MethodOf(parameter); }
};

struct sParametricEqIntermediateParameters
{
    enum eMethod : UWORD {
        M_BAND_SET = 0x1000,
        M_ALL_BANDS = 0x1001,
        M_BLOCK_BYPASS = 0x1002,
        M_BYPASS = 0x1003,
        M_FULL_RANGE = 0x1005,
        M_FIRST_BAND_PARAMETER = 0x1006,
    };
    // Per band b of N: M_FIRST_BAND_PARAMETER + parameter * N + b.
    enum eBandParameter : UWORD {
        BAND_GAIN = 0,
        BAND_FREQUENCY = 1,
        BAND_WIDTH = 2,
        BAND_TYPE = 3,
        BAND_BELL_SHAPE = 4,
        BAND_FREQUENCY_RANGE = 5,
        BAND_WIDTH_RANGE = 6,
        kBandParameters = 7,
    };
    // The band counts of the equalisers the console builds: the channel EQs, the side-chain filters
    // (high pass then low pass), the talkback filter.
    static constexpr UBYTE kChannelBands = 4;
    static constexpr UBYTE kSideChainBands = 2;
    static constexpr UBYTE kTalkbackBands = 1;
    // The frequencies of a side-chain filter's high pass (band 0) and low pass (band 1).
    static constexpr UWORD kSideChainHighPass = M_FIRST_BAND_PARAMETER + BAND_FREQUENCY * kSideChainBands;
    static constexpr UWORD kSideChainLowPass = kSideChainHighPass + 1;

    static constexpr UWORD BandMethod(UBYTE bands, eBandParameter parameter, UBYTE band)
    {
        return static_cast<UWORD>(M_FIRST_BAND_PARAMETER + parameter * bands + band);
    }
    // The methods of an intermediate of `bands` bands.
    static constexpr UWORD NumberOfParameters(UBYTE bands)
    {
        return IndexOf(cParameterMethod(UWORD(M_FIRST_BAND_PARAMETER)), kBandParameters * bands);
    }
};

template <> inline constexpr bool kMethodEnumeration<sParametricEqIntermediateParameters::eMethod> = true;
