// The type of a metering point: which kind of level a meter shows (a 32-bit value, 0 to 51).
// A metering point is a type and a number within it; type 0 is no meter. The metering repeater
// and the channel model give the types their meaning; the named ones are those the channels, the
// surface strips and the pages meter; the other types (4, 8, 11, 17, 21, 23, 27 to 30, 40 to 48,
// 51) keep their numbers only.
#pragma once

#include "net/core/vxtypes.h"

enum eMeterType : int
{
    METER_TYPE_NONE = 0,
    // Input channels (number: the input).
    METER_TYPE_INPUT_POST_DIGITAL_ATTENUATOR = 1,
    METER_TYPE_INPUT_POST_PEQ = 2, // post gate and parametric EQ
    METER_TYPE_INPUT_POST_COMPRESSOR = 3, // what an input strip's meter shows
    METER_TYPE_INPUT_POST_DELAY = 5,      // an input's main meter on the pages
    METER_TYPE_INPUT_POST_GATE_SIDECHAIN = 6,
    METER_TYPE_INPUT_POST_COMPRESSOR_SIDECHAIN = 7,
    METER_TYPE_INPUT_GATE_GAIN_REDUCTION = 9,
    METER_TYPE_INPUT_COMPRESSOR_GAIN_REDUCTION = 10,
    // Mix outputs (number: the mix).
    METER_TYPE_MIX_POST_DIGITAL_ATTENUATOR = 12,
    METER_TYPE_MIX_POST_MIX_MATRIX = 13,
    METER_TYPE_MIX_POST_PEQ = 14,
    METER_TYPE_MIX_POST_GEQ = 15,
    METER_TYPE_MIX_POST_COMPRESSOR = 16,
    METER_TYPE_MIX_POST_FADER = 18, // post fader and mute: what a mix strip's meter shows
    METER_TYPE_MIX_POST_INSERT = 19,
    METER_TYPE_MIX_POST_COMPRESSOR_SIDECHAIN = 20,
    METER_TYPE_MIX_COMPRESSOR_GAIN_REDUCTION = 22,
    // Single points (number 0): the PAFL of the stereo monitor (in-ear) and of the mono monitor
    // (wedge).
    METER_TYPE_STEREO_MONITOR_PAFL_LEFT = 24,
    METER_TYPE_STEREO_MONITOR_PAFL_RIGHT = 25,
    METER_TYPE_MONO_MONITOR_PAFL = 26,
    // Effect points (number: the FX unit, 0 to 7). 31 and 32 are the unit's left and right send
    // points (the repeater's send indicators are fed from them; a mono send's surface strip meters
    // 31); 33 is the unit's mono send point, its input summed to mono, which the pages show for a
    // mono send. The FX return pre-EQ points are the unit's output.
    METER_TYPE_FX_SEND_LEFT = 31,
    METER_TYPE_FX_SEND_RIGHT = 32,
    METER_TYPE_MONO_FX_SEND = 33,
    METER_TYPE_FX_RETURN_PRE_EQ_LEFT = 34, // pre-fade, pre-EQ
    METER_TYPE_FX_RETURN_PRE_EQ_RIGHT = 35,
    METER_TYPE_FX_TAP_1 = 36, // the first and second tap of a tap-delay effect unit
    METER_TYPE_FX_TAP_2 = 37,
    METER_TYPE_FX_RETURN_POST_EQ_LEFT = 38, // pre-fade, post-EQ
    METER_TYPE_FX_RETURN_POST_EQ_RIGHT = 39,
    // The analyser's bands (number: the band).
    METER_TYPE_ANALYSER_LEFT = 49,
    METER_TYPE_ANALYSER_RIGHT = 50,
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
