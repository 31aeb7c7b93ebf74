// What the steps of the stepped effect parameters mean: the tables the effect handlers turn a
// parameter step into (LFO and pan rates in Hz, modulation depths and predelays in samples at
// 48 kHz, regeneration and sub-harmonic levels in 1/256 dB), and the lookup of the table that
// serves a parameter type and sub-parameter, with the unit a user reads it in. One set of tables
// serves the handlers and the panels that show the values.
#pragma once

#include "net/core/vxtypes.h"

#include <cmath>
#include <string>

namespace fxlookup {

// Rates (Hz) and lengths (samples) by step; step 0 is 0.
inline constexpr double kFlangerRate[21] = { 0,   0.05, 0.08, 0.12, 0.15, 0.17, 0.2, 0.25, 0.3, 0.4, 0.5,
                                             0.6, 0.7,  0.8,  1,    1.2,  1.5,  2,   2.6,  3.2, 4 };
inline constexpr double kChorusRate[21] = { 0,   0.05, 0.1, 0.13, 0.15, 0.17, 0.2, 0.25, 0.3, 0.4, 0.5,
                                            0.6, 0.7,  0.8, 0.9,  1,    1.2,  1.4, 1.6,  1.8, 2 };
inline constexpr double kChorus12Rate[21] = { 0,    0.1, 0.13, 0.15, 0.17, 0.19, 0.21, 0.24, 0.27, 0.3, 0.33,
                                              0.37, 0.4, 0.45, 0.5,  0.55, 0.6,  0.65, 0.7,  0.75, 0.8 };
inline constexpr double kPhaserRate[21] = { 0,    0.1,  0.13, 0.18, 0.24, 0.33, 0.41, 0.51, 0.64, 0.79, 1,
                                            1.27, 1.62, 2.06, 2.62, 3.33, 4.15, 5.17, 6.44, 8.03, 10 };
inline constexpr double kPanRate[21] = { 0,   0.05, 0.08, 0.12, 0.15, 0.17, 0.2, 0.3, 0.4, 0.5, 0.6,
                                         0.7, 0.8,  1,    1.2,  1.5,  2,    2.5, 3,   3.5, 4 };
inline constexpr ULONG kFlangerDepth[21] = { 0,  14,  24,  33,  43,  52,  62,  72,  81,  91, 100,
                                             110, 124, 144, 168, 192, 240, 288, 384, 480, 576 };
inline constexpr ULONG kChorusDepth[21] = { 0,   72,  96,  120, 144, 168, 192, 215, 240, 288,  336,
                                            384, 431, 528, 576, 672, 768, 863, 960, 1104, 1344 };
inline constexpr ULONG kDoublerDepth[21] = { 0,   4,   24,  33,  48,  96,   144,  192,  240,  288,  384,
                                             480, 576, 672, 768, 863, 1008, 1152, 1296, 1440, 1584 };
inline constexpr ULONG kChorus12Depth[21] = { 0,   72,  96,  120, 144, 168, 192, 215, 240, 254, 268,
                                              288, 302, 316, 336, 350, 364, 384, 398, 412, 431 };
inline constexpr ULONG kDoublerPredelay[21] = { 0,    480,  720,  960,  1104, 1296, 1440, 1584, 1727, 1872, 2016,
                                                2160, 2304, 2448, 2592, 2688, 2880, 3120, 3360, 3840, 4320 };
inline constexpr SWORD kModRegeneration[21] = { 0,    -32767, -4096, -3072, -2304, -1792, -1536, -1280, -1152, -1024, -896,
                                                -819, -742,   -665,  -588,  -512,  -460,  -409,  -358,  -307,  -204 };
inline constexpr SWORD kSubHarmonicLevel[21] = { 0,     -32767, -12800, -11520, -10240, -8960, -7680,
                                                 -6400, -5632,  -5120,  -4608,  -4096,  -3584, -3072,
                                                 -2560, -2048,  -1536,  -1024,  -512,   -256,  0 };
inline constexpr double kPitchRate[21] = { 0,   0.1, 0.15, 0.17, 0.2, 0.25, 0.3, 0.4, 0.6, 0.8, 1,
                                           1.2, 1.5, 1.8,  2,    3.5, 4,    5,   6,   8,   10 };
inline constexpr double kRotorRate[21] = { 0,   0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1,
                                           1.2, 1.4, 1.6, 1.8, 2,   3,   4,   5,   6,   6.66 };
// Delay regeneration levels (1/256 dB) of steps 0 to 27 (step 0 off; the bucket brigade goes on
// past 20).
inline constexpr SWORD kRegeneration[28] = {
    -32767, -32767, -7680, -6400, -5120, -3840, -3072, -2560, -2048, -1792, -1536, -1280, -1152, -1024,
    -896,   -768,   -640,  -512,  -448,  -384,  -256,  -128,  0,     128,   256,   384,   512,   640,
};

// The echo's bass and treble gains (gain codes, 1/256 dB around 0x8000) and its intensity (dB) by step.
inline constexpr UWORD kEchoToneGains[11] = { 0x7600, 0x7800, 0x7B00, 0x7D00, 0x7F00, 0x8000,
                                              0x8100, 0x8300, 0x8500, 0x8800, 0x8A00 };
inline constexpr float kEchoIntensity[33] = {
    -90.0f, -90.0f, -30.0f, -25.0f, -20.0f, -15.0f, -12.0f, -10.0f, -8.0f, -7.0f, -6.0f,
    -5.0f,  -4.5f,  -4.0f,  -3.5f,  -3.0f,  -2.5f,  -2.0f,  -1.75f, -1.5f, -1.0f, -0.5f,
    0.0f,   0.5f,   1.0f,   1.5f,   2.0f,   2.5f,   3.0f,   3.5f,   4.0f,  4.5f,  5.0f,
};

// The dynamic equaliser's cut/boost ratios: step 24 is 1:1, step 24 - k cuts and 24 + k boosts
// by ratio k (k = 0 to 24).
inline constexpr double kDynEQCutBoostRatio[25] = { 1.0, 1.04, 1.08, 1.12, 1.16, 1.2, 1.26, 1.32, 1.4,
                                                    1.5, 1.6,  1.7,  1.8,  2.0,  2.3, 2.6,  3.0,  3.5,
                                                    4.0, 5.0,  6.0,  8.0,  12.0, 18.0, 25.0 };

// The multiband compressors' ratios to 1 of steps 0 to 52.
inline constexpr double kMultiBandRatio[53] = { 1,   1.025, 1.05, 1.075, 1.1, 1.125, 1.15, 1.175, 1.2, 1.25, 1.3,
                                                1.35, 1.4, 1.45, 1.5, 1.55, 1.6, 1.65, 1.7, 1.75, 1.8, 1.9,
                                                2.0, 2.1, 2.2, 2.3, 2.4, 2.5, 2.6, 2.8, 3.0, 3.2, 3.4,
                                                3.6, 3.8, 4.0, 4.2, 4.4, 4.6, 4.8, 5.0, 5.2, 5.5, 6.0,
                                                6.5, 7.0, 7.5, 8.0, 9.0, 10,  12,  16,  20 };

// The modulation width in samples of a step: a millisecond a step at 48 kHz, with the first two
// steps of the flanger (sub-parameter 25), chorus (26) and doubler (27) their own.
inline ULONG ModWidthSamples(ULONG subType, int step)
{
    const int t = step < 0 ? 0 : step;
    if (t <= 1) {
        switch (subType) {
        case 25:
            return t == 0 ? 0 : 33;
        case 26:
            return t == 0 ? 0 : 480;
        case 27:
            return t == 0 ? 144 : 480;
        default:
            break;
        }
    }
    return static_cast<ULONG>(std::trunc(t * 0.001 * 48000.0));
}

// The de-esser's reduction of a step (0 to 40) in 1/256 dB: 0.6 dB a step, truncated.
inline int DeEsserReductionLevel(int step)
{
    const int clamped = step < 0 ? 0 : (step > 40 ? 40 : step);
    return static_cast<int>(-153.6 * clamped);
}

// The unit a step table's entries are read in.
enum class eStepUnit
{
    HERTZ,            // the entry in Hz
    SAMPLES_AS_MS,    // samples at 48 kHz, read in ms
    GAIN_DB,          // 1/256 dB, -32767 and below read "Off"
    GAIN_FACTOR,      // a gain factor, read in dB
    WHOLE_DB,         // whole decibels
    RATIO,            // a ratio to 1, signed: "-2.00:1" cuts, "+2.00:1" boosts, "1.00:1" neither
    COMPRESSION,      // a compression ratio to 1: "2.50:1"
};

// One parameter's step table: the entry of each step and its unit.
struct sStepLookup
{
    double (*mEntry)(int step) = nullptr;
    eStepUnit mUnit = eStepUnit::HERTZ;
    // The lowest step the handler uses (a lower one is read as this one).
    int mLowestStep = 0;

    bool IsValid() const { return mEntry != nullptr; }
};

// The table of a parameter type and sub-parameter, or an invalid lookup where the value's format
// says all there is.
sStepLookup FindStepLookup(ULONG type, ULONG subType);

// The step of a stepped value: 0x8000 plus 16 a step, truncated toward zero.
inline int StepOf(UWORD value)
{
    return (static_cast<int>(value) - 0x8000) / 16;
}

// The value and the units texts of a stepped value read through its table ("0.25", " Hz").
struct sStepTexts
{
    std::string mValue;
    std::string mUnits;
};
sStepTexts StepTexts(const sStepLookup& lookup, UWORD value);

} // namespace fxlookup
