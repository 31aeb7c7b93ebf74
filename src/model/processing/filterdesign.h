// Filter design: the coefficients of one first- or second-order section for a DSP running at
// 48 kHz, from a frequency f in Hz, a gain g in dB, a quality q or a bandwidth. Shared by the
// channel filters and equalisers, the automatic mic mixer and the effects engine.
//
// Every function writes five doubles in the order b0, b1, b2, a1, a2 for the section
//     y[n] = b0 x[n] + b1 x[n-1] + b2 x[n-2] + a1 y[n-1] + a2 y[n-2]
// (the feedback coefficients carry the sign that is added). All except the all-passes divide the
// five by the normalisation n; the all-passes return halved coefficients. First-order sections
// have b2 = a2 = 0. No function checks its inputs: f must lie strictly between 0 and 24 kHz and
// q, bandwidth and n must be positive, or the results are infinite, NaN or meaningless (callers
// that take values from messages check the section with IsFiniteSection before using it).
//
// The constants are the ones the console's DSP code was tuned with (pi to ten digits, 1/fs as a
// stored double), so the words agree with the console's to the last digit.
#pragma once

#include "net/core/vxtypes.h"

#include <optional>

namespace vxfilter {

inline constexpr double kSampleRate = 48000.0;
inline constexpr double kSamplePeriod = 2.0833333333333333e-5;
inline constexpr double kPi = 3.141592654;
inline constexpr double kTwoPi = 6.283185308;
inline constexpr double kTwiceSampleRate = 96000.0;
inline constexpr double kFourSampleRateSquared = 9.216e9;
// The q of a Butterworth section, as the channel filters use it.
inline constexpr double kButterworthQ = 0.707106781187;
// The q of the flat sections that stand in for a bypassed filter.
inline constexpr double kFlatSectionQ = 0.7071;
// 2^23: a DSP word of 1.0.
inline constexpr double kDSPWordUnity = 8388608.0;

// Graphic-EQ band widths (q values) of CalculateGraphicEQBandCoeffs, index 0 to 24.
inline constexpr int kGraphicEQBandWidths = 25;
extern const double kGraphicEQBandWidthTable[kGraphicEQBandWidths];

} // namespace vxfilter

// One section, b0, b1, b2, a1, a2 as above.
struct sFilterSection
{
    double mB0 = 0.0;
    double mB1 = 0.0;
    double mB2 = 0.0;
    double mA1 = 0.0;
    double mA2 = 0.0;
};

void CalculateFirstOrderAllPassCoeffs(const double& f, double& b0, double& b1, double& b2, double& a1, double& a2);
void CalculateFirstOrderInvertingAllPassCoeffs(const double& f, double& b0, double& b1, double& b2, double& a1,
                                               double& a2);
void CalculateFirstOrderHighPassCoeffs(const double& f, const double& n, double& b0, double& b1, double& b2,
                                       double& a1, double& a2);
void CalculateFirstOrderLowPassCoeffs(const double& f, const double& n, double& b0, double& b1, double& b2,
                                      double& a1, double& a2);
void CalculateSecondOrderLowPassCoeffs(const double& q, const double& f, const double& n, double& b0, double& b1,
                                       double& b2, double& a1, double& a2);
void CalculateSecondOrderHighPassCoeffs(const double& q, const double& f, const double& n, double& b0, double& b1,
                                        double& b2, double& a1, double& a2);
void CalculateSecondOrderAllPassCoeffs(const double& bandwidth, const double& f, double& b0, double& b1, double& b2,
                                       double& a1, double& a2);
// First-order shelves: gain A = 10^(g/20) above the corner (high) or at DC (low), unity elsewhere.
void CalculateHighShelfCoeffs(const double& g, const double& f, const double& n, double& b0, double& b1,
                              double& b2, double& a1, double& a2);
void CalculateLowShelfCoeffs(const double& g, const double& f, const double& n, double& b0, double& b1, double& b2,
                             double& a1, double& a2);
// Peaking sections (unity at DC, A at f). The symmetric form switches the bandwidth term with the
// sign of the gain, so a cut mirrors the boost of the same size; the proportional and graphic-EQ
// forms split it between numerator and denominator. The graphic-EQ band takes its q from the band
// width table (index clamped to 0..24).
void CalculatePeakingEQCoeffs(const double& g, const double& f, const double& q, const double& n, double& b0,
                              double& b1, double& b2, double& a1, double& a2);
void CalculateProportionalPeakingEQCoeffs(const double& g, const double& f, const double& q, const double& n,
                                          double& b0, double& b1, double& b2, double& a1, double& a2);
void CalculateGraphicEQBandCoeffs(const double& g, const double& f, int bandIndex, const double& n, double& b0,
                                  double& b1, double& b2, double& a1, double& a2);

// The graphic equaliser's band design: the bilinear transform of
//     (s^2 + N s + w^2) / (s^2 + D s + w^2)
// with the prewarped constant K, the factor 1/8 folded in. Outputs b0, b1, b2 and the fourth word
// -(K^2 - D K + w^2) / (8 a0); the DSP takes b0, b1, b2, -b1 and the fourth.
void CalculateBilinearBellCoeffs(double numeratorBandwidth, double denominatorBandwidth, double w, double K,
                                 double& b0, double& b1, double& b2, double& fourth);

// True when all five coefficients are finite numbers.
bool IsFiniteSection(double b0, double b1, double b2, double a1, double a2);
// A coefficient as a DSP word: x * 2^23 truncated toward zero (a 24-bit fraction with 2^23 as 1.0,
// held sign-extended in 32 bits). Values beyond the 32-bit range saturate; NaN gives 0.
SLONG CoefficientToDSPWord(double coefficient);
