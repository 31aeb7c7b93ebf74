#include "model/processing/coefficienttables.h"

#include "model/processing/filterdesign.h"
#include "net/core/errorreport.h"

#include <array>
#include <cmath>

namespace {

constexpr sCompressorRatio kCompressorRatiosA[kCompressorRatioRows] = {
    { "1  : 1", 1 },       { "1.03 : 1", 1.025 }, { "1.05 : 1", 1.05 }, { "1.1 : 1", 1.1 },   { "1.2 : 1", 1.2 },
    { "1.3 : 1", 1.3 },    { "1.5 : 1", 1.5 },    { "1.7 : 1", 1.7 },   { "2 : 1", 2 },       { "2.1 : 1", 2.1 },
    { "2.3 : 1", 2.25 },   { "2.5 : 1", 2.5 },    { "2.6 : 1", 2.6 },   { "2.7 : 1", 2.75 },  { "2.85 : 1", 2.85 },
    { "3 : 1", 3 },        { "3.1 : 1", 3.1 },    { "3.3 : 1", 3.25 },  { "3.5 : 1", 3.5 },   { "3.7 : 1", 3.75 },
    { "4 : 1", 4 },        { "4.3 : 1", 4.25 },   { "4.5 : 1", 4.5 },   { "5 : 1", 5 },       { "5.5 : 1", 5.5 },
    { "6 : 1", 6 },        { "7 : 1", 7 },        { "8 : 1", 8 },       { "10 : 1", 10 },     { "12 : 1", 12 },
    { "16 : 1", 16 },      { "20 : 1", 20 },      { "Infinity", 60 },   { "Infinity", 60 },   { "-5 : 1", -5 },
    { "-3.2 : 1", -3.2 },  { "-2 : 1", -2 },      { "-1.7 : 1", -1.7 }, { "-1.5 : 1", -1.5 }, { "-1.2 : 1", -1.2 },
    { "-1 : 1", -1 },
};

constexpr sCompressorRatio kCompressorRatiosB[kCompressorRatioRows] = {
    { "1  : 1", 1 },     { "1.1 : 1", 1.1 },   { "1.25 : 1", 1.25 }, { "1.5 : 1", 1.5 },   { "1.6 : 1", 1.6 },
    { "1.75 : 1", 1.75 }, { "2 : 1", 2 },      { "2.1 : 1", 2.1 },   { "2.3 : 1", 2.25 },  { "2.5 : 1", 2.5 },
    { "2.6 : 1", 2.6 },  { "2.7 : 1", 2.75 },  { "2.85 : 1", 2.85 }, { "3 : 1", 3 },       { "3.1 : 1", 3.1 },
    { "3.3 : 1", 3.25 }, { "3.5 : 1", 3.5 },   { "3.6 : 1", 3.6 },   { "3.7 : 1", 3.75 },  { "3.85 : 1", 3.85 },
    { "4 : 1", 4 },      { "4.3 : 1", 4.25 },  { "4.5 : 1", 4.5 },   { "4.7 : 1", 4.75 },  { "5 : 1", 5 },
    { "5.3 : 1", 5.25 }, { "5.5 : 1", 5.5 },   { "5.7 : 1", 5.75 },  { "6 : 1", 6 },       { "6.5 : 1", 6.5 },
    { "7 : 1", 7 },      { "7.5 : 1", 7.5 },   { "8 : 1", 8 },       { "9 : 1", 9 },       { "10 : 1", 10 },
    { "12 : 1", 12 },    { "16 : 1", 16 },     { "20 : 1", 20 },     { "30 : 1", 30 },     { "40 : 1", 40 },
    { "Infinity", 60 },
};

constexpr sCompressorRatio kCompressorRatiosC[kCompressorRatioRows] = {
    { "1  : 1", 1 },     { "1.03 : 1", 1.025 }, { "1.05 : 1", 1.05 }, { "1.07 : 1", 1.075 }, { "1.1 : 1", 1.1 },
    { "1.15 : 1", 1.15 }, { "1.2 : 1", 1.2 },   { "1.25 : 1", 1.25 }, { "1.3 : 1", 1.3 },    { "1.35 : 1", 1.35 },
    { "1.4 : 1", 1.4 },  { "1.5 : 1", 1.5 },    { "1.6 : 1", 1.6 },   { "1.7 : 1", 1.7 },    { "1.8 : 1", 1.8 },
    { "1.9 : 1", 1.9 },  { "2 : 1", 2 },        { "2.3 : 1", 2.25 },  { "2.5 : 1", 2.5 },    { "2.7 : 1", 2.75 },
    { "3 : 1", 3 },      { "3.3 : 1", 3.25 },   { "3.5 : 1", 3.5 },   { "3.7 : 1", 3.75 },   { "4 : 1", 4 },
    { "4.3 : 1", 4.25 }, { "4.5 : 1", 4.5 },    { "4.7 : 1", 4.75 },  { "5 : 1", 5 },        { "5.3 : 1", 5.25 },
    { "5.5 : 1", 5.5 },  { "5.7 : 1", 5.75 },   { "6 : 1", 6 },       { "7 : 1", 7 },        { "8 : 1", 8 },
    { "10 : 1", 10 },    { "12 : 1", 12 },      { "16 : 1", 16 },     { "20 : 1", 20 },      { "40 : 1", 40 },
    { "Infinity", 60 },
};

// Correction of the bandwidth of a band with its frequency: c = 1 + 5.06e-6 f - 2.79e-9 f^2.
constexpr double kGraphicEQWidthCorrection1 = 5.06e-6;
constexpr double kGraphicEQWidthCorrection2 = -2.79e-9;
constexpr double kGraphicEQConstantQWidth = 4.318;
constexpr double kGraphicEQSplitWidth = 0.401520018;

// Proportional-Q spill: per distance, a polynomial in the gain (dB) without constant term,
// tabulated from 0 to 12 dB in 1/8 dB.
constexpr int kGraphicEQSpillEntries = 97;
constexpr double kGraphicEQSpillPolynomials[3][6] = {
    { 0.7751, 0.04032, -0.02241, 0.00184, -3.889e-05, -5.447e-07 },
    { 0.4642, 0.05109, -0.03701, 0.005445, -0.0003402, 7.986e-06 },
    { 0.273, 0.02509, -0.02381, 0.003857, -0.0002596, 6.478e-06 },
};
// Split-bell spill: p1 x + p3 x^3 per distance.
constexpr float kGraphicEQSplitSpill[3][2] = { { 0.597f, -0.0007f }, { 0.2599f, -0.0003f }, { 0.126f, -0.00013f } };

using tGraphicEQSpillTable = std::array<std::array<float, kGraphicEQSpillEntries>, 3>;

const tGraphicEQSpillTable& GraphicEQProportionalSpill()
{
    static const tGraphicEQSpillTable table = [] {
        tGraphicEQSpillTable rows {};
        for (int d = 0; d < 3; ++d) {
            for (int k = 0; k < kGraphicEQSpillEntries; ++k) {
                const double x = k / 8.0;
                double power = x;
                double sum = 0.0;
                for (double c : kGraphicEQSpillPolynomials[d]) {
                    sum += c * power;
                    power *= x;
                }
                rows[static_cast<std::size_t>(d)][static_cast<std::size_t>(k)] = static_cast<float>(sum);
            }
        }
        return rows;
    }();
    return table;
}

float GraphicEQWithSign(float gain, float magnitude)
{
    return gain < 0.0f ? -magnitude : magnitude;
}

bool GraphicEQDistanceValid(UBYTE distance)
{
    if (distance >= 1 && distance <= 3)
        return true;
    VX_REPORT_ERROR("Unhandled OffsetDistance for ConstQApproxBellError");
    return false;
}

// Defaults of the equalisers by band count (b0, b1, b2, a1, a2 of a flat section each).
constexpr sPEQBandDefault kPEQDefaultHighPass100 = { 4, 21398, { 0x400000, -8168543, 3974806, 8168543, -3974806 } };
constexpr sPEQBandDefault kPEQDefaultHighPass50 = { 4, 16791, { 0x400000, -8297699, 4103573, 8297699, -4103573 } };
constexpr sPEQBandDefault kPEQDefaultLowPass20k = { 3, 56622, { 0x400000, 100, -1511750, -100, 1511750 } };
constexpr sPEQBandDefault kPEQDefaultBell63 = { 0, 18327, { 0x100000, -2085567, 1037066, 2085567, -1037066 } };
constexpr sPEQBandDefault kPEQDefaultBell200 = { 0, 26007, { 0x100000, -2060342, 1012471, 2060342, -1012471 } };
constexpr sPEQBandDefault kPEQDefaultBell2500 = { 0, 42798, { 0x100000, -1631710, 674578, 1631710, -674578 } };
constexpr sPEQBandDefault kPEQDefaultBell10k = { 0, 52014, { 0x100000, -812411, 285959, 812411, -285959 } };
constexpr sPEQBandDefault kPEQDefaultLowShelf63 = { 1, 18327, { 0x100000, -2085567, 1037066, 2085567, -1037066 } };
constexpr sPEQBandDefault kPEQDefaultHighShelf7k = { 2, 49643, { 0x100000, -812411, 285959, 812411, -285959 } };

const sPEQBandDefault* const kPEQDefaults1[1] = { &kPEQDefaultHighPass100 };
const sPEQBandDefault* const kPEQDefaults2[2] = { &kPEQDefaultHighPass50, &kPEQDefaultLowPass20k };
const sPEQBandDefault* const kPEQDefaults4[4] = { &kPEQDefaultBell63, &kPEQDefaultBell200, &kPEQDefaultBell2500,
                                                  &kPEQDefaultBell10k };
const sPEQBandDefault* const kPEQDefaults8[8] = { &kPEQDefaultLowShelf63,  &kPEQDefaultBell200,
                                                  &kPEQDefaultBell2500, &kPEQDefaultBell2500,
                                                  &kPEQDefaultBell2500, &kPEQDefaultBell2500,
                                                  &kPEQDefaultBell2500, &kPEQDefaultHighShelf7k };

} // namespace

const sCompressorRatio* CompressorRatioTable(ULONG compressorType)
{
    if (compressorType <= 3)
        return kCompressorRatiosC;
    if (compressorType == 4)
        return kCompressorRatiosA;
    if (compressorType == 5)
        return kCompressorRatiosB;
    return nullptr;
}

const double kGraphicEQBandFrequencies[kGraphicEQBands] = {
    31.25, 39.37, 49.6, 62.5, 78.75, 99.2, 125,  157.49, 198.4, 250,  314.98, 396.85, 500,  629.963,
    793.702, 1000, 1260, 1587, 1999, 2519, 3174, 3999, 5038, 6347, 7997, 10080, 12699, 16000,
};

sGraphicEQBiquadCalculationConsts::sGraphicEQBiquadCalculationConsts(UBYTE bands)
{
    if (bands != kGraphicEQBands)
        VX_REPORT_ERROR("Unhandled number of bands (%d)", bands);
    for (int b = 0; b < kGraphicEQBands; ++b) {
        const double f = kGraphicEQBandFrequencies[b];
        const double w = vxfilter::kTwoPi * f;
        const double c = 1.0 + kGraphicEQWidthCorrection1 * f + kGraphicEQWidthCorrection2 * f * f;
        mW[b] = w;
        mK[b] = w / std::tan(vxfilter::kPi * f / vxfilter::kSampleRate);
        mBandwidth0[b] = w / (kGraphicEQConstantQWidth * c);
        mBandwidth1[b] = w / c;
        mBandwidth2[b] = mBandwidth0[b] / kGraphicEQSplitWidth;
    }
}

const sGraphicEQBiquadCalculationConsts& GraphicEQCalculationConsts()
{
    static const sGraphicEQBiquadCalculationConsts consts(kGraphicEQBands);
    return consts;
}

float ConstQApproxBellError(UBYTE distance, float gain)
{
    if (!GraphicEQDistanceValid(distance))
        return 0.0f;
    const float x = std::fabs(gain);
    float magnitude = 0.0f;
    switch (distance) {
    case 1: magnitude = 0.177f * x + 0.0266f * x * x; break;
    case 2: magnitude = 0.073f * x + 0.001f * x * x * x; break;
    default: magnitude = 0.0255f * x + 0.0004f * x * x + 0.00053f * x * x * x; break;
    }
    return GraphicEQWithSign(gain, magnitude);
}

float ProportionalQApproxBellError(UBYTE distance, float gain)
{
    if (!GraphicEQDistanceValid(distance))
        return 0.0f;
    // Gains beyond 12 dB use the 12 dB entry.
    const float position = std::fabs(gain) * 8.0f + 0.5f;
    const int index = position >= kGraphicEQSpillEntries - 1 ? kGraphicEQSpillEntries - 1 : static_cast<int>(position);
    const float magnitude = GraphicEQProportionalSpill()[distance - 1u][static_cast<std::size_t>(index)];
    return GraphicEQWithSign(gain, magnitude);
}

float SplitApproxBellError(UBYTE distance, float gain)
{
    if (!GraphicEQDistanceValid(distance))
        return 0.0f;
    const float x = std::fabs(gain);
    const float* p = kGraphicEQSplitSpill[distance - 1u];
    return GraphicEQWithSign(gain, p[0] * x + p[1] * x * x * x);
}

float ApproxBellError(eGEQBellType type, UBYTE distance, float gain)
{
    switch (type) {
    case GEQ_BELL_CONSTANT_Q: return ConstQApproxBellError(distance, gain);
    case GEQ_BELL_PROPORTIONAL_Q: return ProportionalQApproxBellError(distance, gain);
    case GEQ_BELL_SPLIT: return SplitApproxBellError(distance, gain);
    }
    VX_REPORT_ERROR("Unhandled eGEQBellType (%d)", static_cast<int>(type));
    return 0.0f;
}

SLONG sGraphicEQ24BitBandCoeffs::GetCoeff(UBYTE index) const
{
    if (index < 5)
        return mWords[index];
    VX_REPORT_ERROR("Unhandled CoeffIndex %d", index);
    return 0;
}

const sPEQBandDefault* PEQBandDefault(int bands, int band)
{
    if (band < 0 || band >= bands)
        return nullptr;
    switch (bands) {
    case 1: return kPEQDefaults1[band];
    case 2: return kPEQDefaults2[band];
    case 4: return kPEQDefaults4[band];
    case 8: return kPEQDefaults8[band];
    default: return nullptr;
    }
}
