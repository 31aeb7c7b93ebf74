// The fixed tables of the processing blocks: compressor ratios, the graphic equaliser's bands,
// calculation constants and neighbour-spill approximations, and the default coefficient words of
// the filters and equalisers. Shared by the blocks and the pages that show them.
#pragma once

#include "net/core/vxtypes.h"

// Compressor ratios ------------------------------------------------------------------------------

struct sCompressorRatio
{
    const char* mLabel; // as the pages show it
    double mRatio;      // as the DSP formula uses it ("Infinity" is 60)
};

inline constexpr int kCompressorRatioRows = 41;
// The ratio table of a compressor type: table A for type 4, B for type 5, C for types 0 to 3;
// nullptr for any other type.
const sCompressorRatio* CompressorRatioTable(ULONG compressorType);

// Graphic equaliser ------------------------------------------------------------------------------

inline constexpr int kGraphicEQBands = 28;

enum eGEQType : UBYTE
{
    GEQ_CONSTANT_Q = 0,     // "Constant-Q"
    GEQ_PROPORTIONAL_Q = 1, // "Proportional-Q"
    GEQ_DIGI = 2,           // "Digi-GEQ"
    GEQ_HYBRID = 3,         // "Hybrid"
};

enum eGEQBellType : UBYTE
{
    GEQ_BELL_CONSTANT_Q = 0,
    GEQ_BELL_PROPORTIONAL_Q = 1,
    GEQ_BELL_SPLIT = 2,
};

// Centre frequencies of the bands in Hz, band 0 to 27.
extern const double kGraphicEQBandFrequencies[kGraphicEQBands];

// Per band, for the bilinear design of its bell: w = 2 pi f, K = w / tan(pi f / fs) and the three
// bandwidths of the bell types. Built once (GraphicEQCalculationConsts); only 28 bands exist.
struct sGraphicEQBiquadCalculationConsts
{
    explicit sGraphicEQBiquadCalculationConsts(UBYTE bands);

    double mW[kGraphicEQBands] {};
    double mK[kGraphicEQBands] {};
    double mBandwidth0[kGraphicEQBands] {};
    double mBandwidth1[kGraphicEQBands] {};
    double mBandwidth2[kGraphicEQBands] {};
};
const sGraphicEQBiquadCalculationConsts& GraphicEQCalculationConsts();

// The gain (dB) a band with `gain` adds at a neighbour `distance` bands away (1 to 3), by the
// neighbour's bell type; another distance or type is reported and gives 0.
float ConstQApproxBellError(UBYTE distance, float gain);
float ProportionalQApproxBellError(UBYTE distance, float gain);
float SplitApproxBellError(UBYTE distance, float gain);
float ApproxBellError(eGEQBellType type, UBYTE distance, float gain);

// One band's five DSP words: b0, b1, b2, -a1, -a2, a fraction of 2^23 with 1.0 = 0x100000 (the
// coefficients divided by 8).
struct sGraphicEQ24BitBandCoeffs
{
    SLONG mWords[5] {};

    // Word 0 to 4; another index is reported and gives 0.
    SLONG GetCoeff(UBYTE index) const;
    bool operator==(const sGraphicEQ24BitBandCoeffs& other) const = default;
};
// The words of a band at 0 dB (numerator and denominator equal).
inline constexpr sGraphicEQ24BitBandCoeffs kGraphicEQFlatBand { { 0x100000, -1462576, 426621, 1462576, -426621 } };

// High-pass filter --------------------------------------------------------------------------------

// The flat section of a fresh high-pass filter, in the DSP's order a2, a1, b2, b1, b0.
inline constexpr SLONG kHighPassFlatSection[5] = { -3974806, 8168543, 3974806, -8168543, 4194304 };
inline constexpr UWORD kHighPassDefaultFrequency = 21398; // 100 Hz

// Parametric equaliser ----------------------------------------------------------------------------

enum ePEQBandType : UBYTE
{
    PEQ_BELL = 0,
    PEQ_LOW_SHELF = 1,
    PEQ_HIGH_SHELF = 2,
    PEQ_LOW_PASS = 3,
    PEQ_HIGH_PASS = 4,
    PEQ_NOTCH = 5,
};

struct sPEQBandDefault
{
    UBYTE mType;
    UWORD mFrequency; // frequency code
    SLONG mWords[5];  // b0, b1, b2, a1, a2: a flat section
};
inline constexpr UWORD kPEQDefaultWidth = 2688;
// The default of band `band` of an equaliser of `bands` bands (1, 2, 4 or 8); nullptr for another
// count or a band beyond it.
const sPEQBandDefault* PEQBandDefault(int bands, int band);
