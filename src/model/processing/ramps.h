// Time constants of the dynamics blocks: the attack and release ramps and hold counts that the
// compressor and the gate write to the DSP, from times in seconds (UWORDToTime of a time code).
//
// The compressor's side chain runs at 24,000 steps a second, the gate's at 6,000; the step times
// are single-precision constants, as the DSP program was tuned with them.
#pragma once

#include "net/core/vxtypes.h"

namespace vxramp {

// The full-scale word: a ramp that completes in one step.
inline constexpr SLONG kImmediate = 0x7FFFFF;
// One step of the compressor's and of the gate's side chain, in seconds.
inline constexpr float kCompressorStep = 4.1666666e-5f;
inline constexpr float kGateStep = 1.6666666e-4f;
// The compressor's linear release: 10 dB per time constant on its ln(gain)/16 scale.
inline constexpr float kCompressorLinearReleaseRate = 2.9981577e-6f;
// The compressor's hold time is 0.12 of its release time.
inline constexpr double kCompressorHoldShare = 0.12;

} // namespace vxramp

// 1 - exp(-step / T) as a word; kImmediate when it reaches 1 (T = 0 included).
SLONG ExponentialRampWord(double seconds, float step);
// The compressor's linear release slope 2.9981577e-6 / T as a word; kImmediate when it reaches 1
// (T = 0 included).
SLONG LinearReleaseSlopeWord(double seconds);
// Steps of `step` in `seconds`, truncated.
ULONG RampStepCount(double seconds, float step);
