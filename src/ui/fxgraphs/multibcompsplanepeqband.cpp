/*
 * Turns a crossover section's frequency code and the slope mode into s-plane coefficients and
 * evaluates them on the frequency axis. SetFrequency marks the coefficients dirty,
 * UpdateCoefficients picks the shape from the slope record and marks the response dirty, and the
 * owner then fills mResponse through ResponseAt. The remaining functions give the band
 * calculations magnitudes and ratio factors.
 */
#include "ui/fxgraphs/multibcompsplanepeqband.h"

#include "model/fx/fxvaluelookups.h"
#include "net/core/convert.h"
#include "net/core/errorreport.h"

#include <cmath>
#include <iterator>

namespace {

constexpr double kTwoPi = 6.283185308;
constexpr double kRoot2 = 1.41421356237219;

constexpr int kSlope6Shapes[12] = { 11, 9, 10, 9, 11, 9, 10, 9, 11, 9, 10, 9 };
// A first-order and a second-order section in series on each side of a crossover make third order,
// hence 18 dB per octave.
constexpr int kSlope18Shapes[12] = { 11, 12, 10, 8, 11, 12, 10, 8, 11, 12, 10, 8 };
constexpr int kSlope24Shapes[12] = { 12, 12, 8, 8, 12, 12, 8, 8, 12, 12, 8, 8 };

} // namespace

const UBYTE kMBCompFourBandSections[12] = { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 };
const UBYTE kMBCompThreeBandSections[8] = { 0, 1, 2, 3, 4, 5, 6, 7 };

sMBCompSlopeMode::sMBCompSlopeMode(eMBCompSlopeMode mode, const char* name, const int* sectionShapes)
    : mMode(mode)
    , mName(name)
    , mSectionShapes(sectionShapes)
{
}

const sMBCompSlopeMode* sMBCompSlopeMode::GetStruct(eMBCompSlopeMode mode)
{
    static const sMBCompSlopeMode kModes[3] = {
        { kMBCompSlope6, "Slope 6", kSlope6Shapes },
        { kMBCompSlope18, "Slope 18", kSlope18Shapes },
        { kMBCompSlope24, "Slope 24", kSlope24Shapes },
    };
    // The mode value is also the table index, so the rows must stay in enumerator order.
    if (mode < kMBCompSlope6 || mode > kMBCompSlope24) {
        VX_REPORT_ERROR("Unhandled eMBCompSlopeMode: %d", int(mode));
        return &kModes[0];
    }
    return &kModes[mode];
}

cMultiBCompSPlanePEQBand::cMultiBCompSPlanePEQBand(UBYTE sectionIndex, UBYTE bandIndex)
    : mSectionIndex(sectionIndex)
    , mBandIndex(bandIndex)
{
}

void cMultiBCompSPlanePEQBand::SetFrequency(UWORD code)
{
    if (code == mFrequency)
        return;
    mFrequency = code;
    mCoefficientsDirty = true;
}

void cMultiBCompSPlanePEQBand::SetNumPoints(UWORD count)
{
    mNumPoints = count;
    mResponse.assign(count, tMBCompComplex(0.0, 0.0));
}

void cMultiBCompSPlanePEQBand::UpdateCoefficients(eMBCompSlopeMode mode)
{
    if (!mCoefficientsDirty)
        return;
    mCoefficientsDirty = false;
    mCoefficients = CalculateCoefficients(sMBCompSlopeMode::GetStruct(mode));
    mResponseDirty = true;
}

sSPlaneCoefficients cMultiBCompSPlanePEQBand::CalculateCoefficients(const sMBCompSlopeMode* record) const
{
    const double w0 = UWORDToFrequency(mFrequency) * kTwoPi;
    // The damping term: root 2 makes each second-order section a Butterworth one, and two in
    // series are 6 dB down at the crossover. With 1.0, the second-order section and its
    // first-order partner form a third-order Butterworth, 3 dB down.
    const double k = record->mMode == kMBCompSlope24 ? kRoot2 : 1.0;
    const int shape = mSectionIndex < 12 ? record->mSectionShapes[mSectionIndex] : 0;
    sSPlaneCoefficients c;
    switch (shape) {
    case kMBCompSecondOrderHighPass:
        c = { 1.0, 0.0, 0.0, 1.0, k * w0, w0 * w0 };
        break;
    case kMBCompUnity:
        c = { 1.0, w0, 1.0, 1.0, w0, 1.0 };
        break;
    case kMBCompFirstOrderHighPass:
        c = { 0.0, 1.0, 0.0, 0.0, 1.0, w0 };
        break;
    case kMBCompFirstOrderLowPass:
        c = { 0.0, 0.0, w0, 0.0, 1.0, w0 };
        break;
    case kMBCompSecondOrderLowPass:
        c = { 0.0, 0.0, w0 * w0, 1.0, k * w0, w0 * w0 };
        break;
    default:
        break; // unity
    }
    return c;
}

tMBCompComplex cMultiBCompSPlanePEQBand::ResponseAt(const sSPlaneCoefficients& c, double omega, double omegaSquared)
{
    // With s = j omega, s squared is -omega squared, so the outer coefficients form the real part
    // and the middle one the imaginary part. A first-order low-pass at omega = w0 gives 0.5 -
    // 0.5j, or -3 dB.
    const tMBCompComplex numerator(c.mB0 - c.mB2 * omegaSquared, c.mB1 * omega);
    const tMBCompComplex denominator(c.mA0 - c.mA2 * omegaSquared, c.mA1 * omega);
    return numerator / denominator;
}

double ComplexMagnitude(double re, double im)
{
    if (re == 0.0 && im == 0.0)
        return 0.0;
    // Dividing by the larger part keeps q within -1 to 1, so its square cannot overflow: 3 + 4j
    // gives 4 * sqrt(0.5625 + 1) = 5.
    if (std::fabs(re) >= std::fabs(im)) {
        const double q = im / re;
        return std::fabs(re) * std::sqrt(q * q + 1.0);
    }
    const double q = re / im;
    return std::fabs(im) * std::sqrt(q * q + 1.0);
}

double MBCompRatio(UWORD ratioIndex)
{
    static_assert(std::size(fxlookup::kMultiBandRatio) == kMBCompRatioCount);
    return fxlookup::kMultiBandRatio[ratioIndex < kMBCompRatioCount ? ratioIndex : kMBCompRatioCount - 1];
}

double MBCompRatioFactor(UWORD ratioIndex)
{
    // The share of the overshoot above the threshold that is removed: 0 at 1:1, 0.95 at 20:1.
    return 1.0 - 1.0 / MBCompRatio(ratioIndex);
}
