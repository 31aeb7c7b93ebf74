// The value conversions shared by the effect handlers: decoding the stored parameter values and
// turning times, rates, thresholds and gains into effect DSP words (24-bit fixed point with 2^23 as
// 1.0, held in 32 bits, negative words in two's complement; reals are truncated toward zero).
#pragma once

#include "net/core/vxtypes.h"

#include <initializer_list>

inline constexpr ULONG kFXWordFullScale = 0x7FFFFF;
// The offsets (1/256 dB) taken from trims and from the multiband compressors' band gains.
inline constexpr int kFXTrimOffset = 3082;
inline constexpr int kFXBandGainOffset = 4623;
// The first listen code (10: first band; 11, 12, 13 the next).
inline constexpr UBYTE kFXFirstListenCode = 10;

// The step of a step value, (value - 0x8000) / 16 truncated toward zero (32752 gives -1, 32753
// to 32767 give 0).
int FXStep(UWORD value);
// A switch stored as a step value: on when its step is not 0.
bool FXSwitchOn(UWORD value);
// The step value of a step.
UWORD FXStepValue(int step);
// trunc(s x 1000 x 48).
ULONG FXSecondsToSamples(double seconds);
// The coefficient of a sine oscillator of `hertz`: trunc(float(sin(f 2 pi / 48000)) x 2^23) - 1.
ULONG FXOscillatorCoefficient(double hertz);
// A compressor threshold step (18 dB below the step offset) as a DSP word:
// trunc(ln(10^((256 s - 4608) / 5120)) x 0.0625 x 2^23).
ULONG FXCompressorThresholdWord(int step);
// A half-decibel trim step value less `offset` (1/256 dB) as a linear gain word.
ULONG FXTrimCoefficient(UWORD value, int offset = kFXTrimOffset);
// A time code as a time constant: the ratio form 5.996315346338659e-6 / t and the exponential
// form 1 - exp(-(1/12000) / t); full scale when either reaches 1.
ULONG FXRatioTimeConstant(UWORD timeCode);
ULONG FXExponentialTimeConstant(UWORD timeCode);
// A real coefficient as a DSP word (x 2^23, truncated toward zero; full scale from 1 up).
ULONG FXFractionWord(double value);
// A level (1/256 dB, -32767 off) as a linear gain word.
ULONG FXGainWord(SWORD level);
// The listen request of a set of listen switches: the first switch that is on gives `firstCode`
// plus its position; none on gives 0.
UBYTE FXListenCode(std::initializer_list<bool> switches, UBYTE firstCode = kFXFirstListenCode);
