// The crossover network of the multiband compressor display as analogue (s-plane) filter
// sections, evaluated at one frequency point per pixel column. Three crossovers of four section
// positions each (4c, 4c + 1 low-pass side, 4c + 2, 4c + 3 high-pass side); the slope mode gives
// every position its shape. Drawing only: nothing here reaches the audio engine.
#pragma once

#include "net/core/vxtypes.h"
#include "ui/fx/fxguiidentity.h"

#include <complex>
#include <vector>

using tMBCompComplex = std::complex<double>;

// The slope modes are the effect's own (ui/fx), so that a panel can hand its slope switch's state
// to the display and name it with the same type.
inline constexpr eMBCompSlopeMode kMBCompSlope6 = MBC_SLOPE_6;
inline constexpr eMBCompSlopeMode kMBCompSlope18 = MBC_SLOPE_18;
inline constexpr eMBCompSlopeMode kMBCompSlope24 = MBC_SLOPE_24;

enum eMBCompSectionShape
{
    kMBCompSecondOrderHighPass = 8,
    kMBCompUnity = 9,
    kMBCompFirstOrderHighPass = 10,
    kMBCompFirstOrderLowPass = 11,
    kMBCompSecondOrderLowPass = 12,
};

struct sMBCompSlopeMode
{
    sMBCompSlopeMode(eMBCompSlopeMode mode, const char* name, const int* sectionShapes);

    // The record of mode 0, 1 or 2; any other value is reported and gives mode 0's record.
    static const sMBCompSlopeMode* GetStruct(eMBCompSlopeMode mode);

    eMBCompSlopeMode mMode;
    const char* mName;
    const int* mSectionShapes; // 12 entries
};

// H(s) = (b2 s^2 + b1 s + b0) / (a2 s^2 + a1 s + a0); all 1.0 is unity.
struct sSPlaneCoefficients
{
    double mB2 = 1.0;
    double mB1 = 1.0;
    double mB0 = 1.0;
    double mA2 = 1.0;
    double mA1 = 1.0;
    double mA0 = 1.0;
};

// One filter section of the network.
class cMultiBCompSPlanePEQBand
{
public:
    cMultiBCompSPlanePEQBand(UBYTE sectionIndex, UBYTE bandIndex);
    virtual ~cMultiBCompSPlanePEQBand() = default;

    // A new code marks the coefficients dirty; an equal one changes nothing.
    void SetFrequency(UWORD code);
    void Invalidate() { mCoefficientsDirty = true; }
    // Reallocates the response (all zero); the dirty flags stay as they are.
    void SetNumPoints(UWORD count);
    // Recomputes the coefficients when they are dirty, which marks the response dirty.
    void UpdateCoefficients(eMBCompSlopeMode mode);
    sSPlaneCoefficients CalculateCoefficients(const sMBCompSlopeMode* record) const;
    static tMBCompComplex ResponseAt(const sSPlaneCoefficients& c, double omega, double omegaSquared);

    UBYTE GetSectionIndex() const { return mSectionIndex; }
    UBYTE GetBandIndex() const { return mBandIndex; }
    UWORD GetFrequency() const { return mFrequency; }
    UWORD GetNumPoints() const { return mNumPoints; }
    const sSPlaneCoefficients& GetCoefficients() const { return mCoefficients; }

    std::vector<tMBCompComplex> mResponse;
    bool mCoefficientsDirty = true;
    bool mResponseDirty = true;

private:
    UBYTE mSectionIndex;
    UBYTE mBandIndex;
    UWORD mFrequency = 0;
    UWORD mNumPoints = 0;
    sSPlaneCoefficients mCoefficients;
};

// |re + j im| computed without overflow: 0 for 0.
double ComplexMagnitude(double re, double im);
inline double ComplexMagnitude(const tMBCompComplex& value)
{
    return ComplexMagnitude(value.real(), value.imag());
}

// 1 - 1/R of the 53 ratios of the effect's ratio parameter (index 0 is 1:1, 52 is 20:1).
constexpr int kMBCompRatioCount = 53;
double MBCompRatioFactor(UWORD ratioIndex);
// The ratio R of an index, as the panels label it.
double MBCompRatio(UWORD ratioIndex);

// The section positions of each band: four bands use positions 0-11, three bands 0-7.
extern const UBYTE kMBCompFourBandSections[12];
extern const UBYTE kMBCompThreeBandSections[8];
