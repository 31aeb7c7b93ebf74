// The type of a metering point: which kind of level a meter shows (a 32-bit value, 0 to 51).
// A metering point is a type and a number within it; type 0 is no meter. The metering repeater
// and the channel model give the types their meaning.
#pragma once

#include "net/core/vxtypes.h"

enum eMeterType : int
{
    METER_TYPE_NONE = 0,
    METER_TYPE_INPUT_POST_COMPRESSOR = 3, // what an input strip's meter shows
    METER_TYPE_MIX_POST_FADER = 18,       // what a mix strip's meter shows
    METER_TYPE_FX_TAP_1 = 36, // the first and second tap of a tap-delay effect unit
    METER_TYPE_FX_TAP_2 = 37,
};

inline constexpr int kNumberOfMeterTypes = 52;

// One metering point: a meter type and a number within it.
struct sMeterPoint
{
    eMeterType mMeterType = METER_TYPE_NONE;
    UBYTE mNumber = 0;

    bool operator==(const sMeterPoint& other) const = default;

    // The point that carries the right channel of this point's stereo pair: the next number of
    // the same type for the types whose pairs take two numbers (1-5, 8, 12-19), the separate
    // right-hand type with the same number for 24, 29, 31, 33, 34, 36, 38 and 49. Any other type
    // has none: reported, and the result is type 0 number 0. Numbers are not range-checked.
    sMeterPoint GetRHSMeterPoint() const;
};
