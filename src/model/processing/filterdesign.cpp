/*
 * Computes section coefficients by bilinear-style formulas and converts them to DSP words. Most
 * designs start from the tangent of pi f / fs; the peaking forms then choose two bandwidth terms
 * and share one section builder, while the second-order low and high pass share a denominator. The
 * functions keep no state and return through reference arguments. A caller designs a section, can
 * test it with IsFiniteSection, and then converts each coefficient with CoefficientToDSPWord.
 */
#include "model/processing/filterdesign.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vxfilter {

// The values rise with the index, and q divides the bandwidth term, so a higher index gives a
// narrower band.
const double kGraphicEQBandWidthTable[kGraphicEQBandWidths] = {
    0.92,  0.991, 1.073, 1.169, 1.281, 1.415, 1.492, 1.578, 1.673, 1.781, 1.903, 2.041,  2.145,
    2.388, 2.608, 2.872, 3.194, 3.596, 4.319, 4.801, 5.765, 7.209, 8.653, 11.096, 12.022,
};

} // namespace vxfilter

namespace {

// Divisors of the bandwidth term of the proportional and graphic-EQ peaking forms.
constexpr double kFilterDesignProportionalDivisor = 0.3023944391;
constexpr double kFilterDesignGraphicDivisor = 0.30201242;
// Frequency warping of the two first-order all-passes.
constexpr double kFilterDesignAllPassWarp = 0.477;
constexpr double kFilterDesignInvertingAllPassWarp = 0.556;
// The high shelf's pole term, in units of w0.
constexpr double kFilterDesignHighShelfPole = 0.159;

// tan(theta) of a frequency: theta = pi f / fs.
double FilterDesignTan(double f)
{
    // At 12 kHz theta is pi / 4 and the result is 1, a handy check value. Towards 24 kHz it grows
    // without bound.
    return std::tan(vxfilter::kPi * f * vxfilter::kSamplePeriod);
}

// W = 2 fs tan(theta), computed as the console's code does.
double FilterDesignPrewarped(double f)
{
    const double T = FilterDesignTan(f);
    // At 12 kHz this gives 96000, equal to 2 fs, where the first-order sections lose their
    // feedback term.
    return (T + T) * vxfilter::kSampleRate;
}

// The section shared by the three peaking forms: m = w0 / T, numerator bandwidth term P,
// denominator bandwidth term R.
void FilterDesignPeaking(double w0, double m, double P, double R, double n, double& b0, double& b1, double& b2,
                         double& a1, double& a2)
{
    // With n = 1 the gain is 1 at DC and at 24 kHz, and P / R at f, where the other terms cancel.
    // The callers therefore set the peak gain purely by the ratio of P to R.
    const double w0Squared = w0 * w0;
    const double mSquared = m * m;
    const double D = (w0Squared + mSquared + R * m) * n;
    b0 = (w0Squared + mSquared + P * m) / D;
    b1 = 2.0 * (w0Squared - mSquared) / D;
    b2 = (w0Squared + mSquared - P * m) / D;
    // Numerator and denominator have the same middle term, so a1 is b1 with the sign turned.
    a1 = -b1;
    a2 = -(w0Squared + mSquared - R * m) / D;
}

// The proportional split of a bandwidth term h: P = h (1 + e), R = h (1 - e), e = (A - 1) / (A + 1).
void FilterDesignProportional(double g, double f, double q, double divisor, double n, double& b0, double& b1,
                              double& b2, double& a1, double& a2)
{
    const double T = FilterDesignTan(f);
    const double w0 = vxfilter::kTwoPi * f;
    const double A = std::pow(10.0, g / 20.0);
    const double m = w0 / T;
    // f and pi cancel, leaving h equal to 2 fs T / (q divisor) apart from rounding. Simplifying
    // the expression could change the last digits of the words.
    const double h = w0 * T / (f * q * vxfilter::kPi * vxfilter::kSamplePeriod * divisor);
    // This split makes P / R equal A. For +6 dB, A = 1.995 and e = 0.332, and 1.332 / 0.668 =
    // 1.995. For -6 dB e changes sign, which swaps P and R, so the cut undoes the boost.
    const double e = (A - 1.0) / (A + 1.0);
    FilterDesignPeaking(w0, m, h * (1.0 + e), h * (1.0 - e), n, b0, b1, b2, a1, a2);
}

void FilterDesignSecondOrderDenominator(double q, double W, double n, double& D, double& a1, double& a2)
{
    // Low and high pass differ in their numerators alone. D already contains n, so a numerator
    // divided by it is normalised too.
    const double WSquared = W * W;
    D = (WSquared + vxfilter::kTwiceSampleRate * W / q + vxfilter::kFourSampleRateSquared) * n;
    a1 = 2.0 * (vxfilter::kFourSampleRateSquared - WSquared) / D;
    a2 = -(WSquared + vxfilter::kFourSampleRateSquared - vxfilter::kTwiceSampleRate * W / q) / D;
}

} // namespace

void CalculateFirstOrderAllPassCoeffs(const double& f, double& b0, double& b1, double& b2, double& a1, double& a2)
{
    // A factor of 0.5 would put the 90 degree point exactly at f. With 0.477 it falls at 0.954 f,
    // or 954 Hz for f = 1000, taking the coefficients before they are halved.
    const double t = std::tan(vxfilter::kTwoPi * f * vxfilter::kSamplePeriod * kFilterDesignAllPassWarp);
    const double c = (t - 1.0) / (t + 1.0);
    b0 = c / 2.0;
    b1 = 0.5;
    b2 = 0.0;
    a1 = -c / 2.0;
    a2 = 0.0;
}

void CalculateFirstOrderInvertingAllPassCoeffs(const double& f, double& b0, double& b1, double& b2, double& a1,
                                               double& a2)
{
    const double t = std::tan(vxfilter::kTwoPi * f * vxfilter::kSamplePeriod * kFilterDesignInvertingAllPassWarp);
    const double c = (t - 1.0) / (t + 1.0);
    // Both numerator terms have the opposite sign to the plain all-pass while a1 keeps its form,
    // which inverts the polarity. The factor 0.556 puts the 90 degree point at 1.112 f.
    b0 = -c / 2.0;
    b1 = -0.5;
    b2 = 0.0;
    a1 = -c / 2.0;
    a2 = 0.0;
}

void CalculateFirstOrderHighPassCoeffs(const double& f, const double& n, double& b0, double& b1, double& b2,
                                       double& a1, double& a2)
{
    const double W = FilterDesignPrewarped(f);
    const double D = (W + vxfilter::kTwiceSampleRate) * n;
    // b0 and b1 cancel at DC, so a constant input gives nothing. At 12 kHz with n = 1 they are 0.5
    // and -0.5, and a1 is 0.
    b0 = vxfilter::kTwiceSampleRate / D;
    b1 = -vxfilter::kTwiceSampleRate / D;
    b2 = 0.0;
    a1 = (vxfilter::kTwiceSampleRate - W) / D;
    a2 = 0.0;
}

void CalculateFirstOrderLowPassCoeffs(const double& f, const double& n, double& b0, double& b1, double& b2,
                                      double& a1, double& a2)
{
    const double W = FilterDesignPrewarped(f);
    const double D = (W + vxfilter::kTwiceSampleRate) * n;
    // Equal terms cancel at 24 kHz. With n = 1 their sum equals 1 - a1, which is unity gain at DC.
    b0 = W / D;
    b1 = W / D;
    b2 = 0.0;
    a1 = (vxfilter::kTwiceSampleRate - W) / D;
    a2 = 0.0;
}

void CalculateSecondOrderLowPassCoeffs(const double& q, const double& f, const double& n, double& b0, double& b1,
                                       double& b2, double& a1, double& a2)
{
    const double W = FilterDesignPrewarped(f);
    double D = 0.0;
    FilterDesignSecondOrderDenominator(q, W, n, D, a1, a2);
    const double WSquared = W * W;
    // For 12 kHz, q = 0.7071 and n = 1 the numerator is 0.2929, 0.5858, 0.2929, with a1 = 0 and a2
    // = -0.1716. Its sum, 1.1716, equals 1 - a1 - a2, hence unity at DC.
    b0 = WSquared / D;
    b1 = 2.0 * WSquared / D;
    b2 = WSquared / D;
}

void CalculateSecondOrderHighPassCoeffs(const double& q, const double& f, const double& n, double& b0, double& b1,
                                        double& b2, double& a1, double& a2)
{
    const double W = FilterDesignPrewarped(f);
    double D = 0.0;
    FilterDesignSecondOrderDenominator(q, W, n, D, a1, a2);
    // The pattern 1, -2, 1 sums to zero, a double zero at DC. The prewarped W enters through D and
    // the feedback terms alone.
    b0 = vxfilter::kFourSampleRateSquared / D;
    b1 = -2.0 * vxfilter::kFourSampleRateSquared / D;
    b2 = vxfilter::kFourSampleRateSquared / D;
}

void CalculateSecondOrderAllPassCoeffs(const double& bandwidth, const double& f, double& b0, double& b1, double& b2,
                                       double& a1, double& a2)
{
    const double theta = vxfilter::kPi * f * vxfilter::kSamplePeriod;
    const double T = std::tan(theta);
    // The bandwidth argument acts like a q: a larger one lowers beta and brings c nearer 1, so the
    // phase turns over a narrower range. At 12 kHz with bandwidth 1, beta = 0.617 and c = 0.237.
    const double beta = theta * theta / (T * bandwidth);
    const double c = (1.0 - beta) / (1.0 + beta);
    const double d = std::cos(vxfilter::kTwoPi * f * vxfilter::kSamplePeriod);
    b0 = c / 2.0;
    b1 = -(1.0 + c) * d / 2.0;
    b2 = 0.5;
    a1 = (1.0 + c) * d / 2.0;
    a2 = -c / 2.0;
}

void CalculateHighShelfCoeffs(const double& g, const double& f, const double& n, double& b0, double& b1,
                              double& b2, double& a1, double& a2)
{
    const double T = FilterDesignTan(f);
    const double w0 = vxfilter::kTwoPi * f;
    const double A = std::pow(10.0, g / 20.0);
    const double P = kFilterDesignHighShelfPole * w0;
    // G is A times M. P sets the level at DC in numerator and denominator alike, giving 1 there,
    // while G / M sets A at 24 kHz. At 0 dB G equals M and the section is flat.
    const double M = w0 / (T * (A + 1.0));
    const double G = A * w0 / (T * (A + 1.0));
    const double D = (M + P) * n;
    b0 = (G + P) / D;
    b1 = (P - G) / D;
    b2 = 0.0;
    a1 = (M - P) / D;
    a2 = 0.0;
}

void CalculateLowShelfCoeffs(const double& g, const double& f, const double& n, double& b0, double& b1, double& b2,
                             double& a1, double& a2)
{
    const double T = FilterDesignTan(f);
    const double w0 = vxfilter::kTwoPi * f;
    const double A = std::pow(10.0, g / 20.0);
    const double Q0 = w0 / T;
    // The reverse of the high shelf: S / R = A gives the gain at DC, and Q0, common to both sides,
    // gives unity at 24 kHz.
    const double R = vxfilter::kTwoPi * w0 / (A + 1.0);
    const double S = vxfilter::kTwoPi * w0 * A / (A + 1.0);
    const double D = (Q0 + R) * n;
    b0 = (Q0 + S) / D;
    b1 = (S - Q0) / D;
    b2 = 0.0;
    a1 = (Q0 - R) / D;
    a2 = 0.0;
}

void CalculatePeakingEQCoeffs(const double& g, const double& f, const double& q, const double& n, double& b0,
                              double& b1, double& b2, double& a1, double& a2)
{
    const double T = FilterDesignTan(f);
    const double w0 = vxfilter::kTwoPi * f;
    const double A = std::pow(10.0, g / 20.0);
    const double m = w0 / T;
    const double h = w0 * T / (f * q * vxfilter::kPi * vxfilter::kSamplePeriod);
    // P / R is A in both branches, and they meet at 0 dB. A cut of 6 dB has R = 1.995 h, the same
    // as P for a boost of 6 dB, so numerator and denominator trade places.
    if (A >= 1.0)
        FilterDesignPeaking(w0, m, A * h, h, n, b0, b1, b2, a1, a2);
    else
        FilterDesignPeaking(w0, m, h, h / A, n, b0, b1, b2, a1, a2);
}

void CalculateProportionalPeakingEQCoeffs(const double& g, const double& f, const double& q, const double& n,
                                          double& b0, double& b1, double& b2, double& a1, double& a2)
{
    FilterDesignProportional(g, f, q, kFilterDesignProportionalDivisor, n, b0, b1, b2, a1, a2);
}

void CalculateGraphicEQBandCoeffs(const double& g, const double& f, int bandIndex, const double& n, double& b0,
                                  double& b1, double& b2, double& a1, double& a2)
{
    // An index of -1 takes q 0.92 and one of 40 takes 12.022, so the table is not read outside its
    // ends.
    const int index = std::clamp(bandIndex, 0, vxfilter::kGraphicEQBandWidths - 1);
    const double q = vxfilter::kGraphicEQBandWidthTable[index];
    FilterDesignProportional(g, f, q, kFilterDesignGraphicDivisor, n, b0, b1, b2, a1, a2);
}

void CalculateBilinearBellCoeffs(double numeratorBandwidth, double denominatorBandwidth, double w, double K,
                                 double& b0, double& b1, double& b2, double& fourth)
{
    const double KSquared = K * K;
    const double wSquared = w * w;
    // The fixed 8 stands where the other forms take n. With equal bandwidths b0 is 0.125 and the
    // fourth word is -b2, a flat band.
    const double a0 = 8.0 * (KSquared + denominatorBandwidth * K + wSquared);
    b0 = (KSquared + numeratorBandwidth * K + wSquared) / a0;
    b1 = 2.0 * (wSquared - KSquared) / a0;
    b2 = (KSquared - numeratorBandwidth * K + wSquared) / a0;
    fourth = -(KSquared - denominatorBandwidth * K + wSquared) / a0;
}

bool IsFiniteSection(double b0, double b1, double b2, double a1, double a2)
{
    // Test before converting: CoefficientToDSPWord turns NaN into 0 and infinity into a limit,
    // after which a failed design looks like ordinary words.
    return std::isfinite(b0) && std::isfinite(b1) && std::isfinite(b2) && std::isfinite(a1) && std::isfinite(a2);
}

SLONG CoefficientToDSPWord(double coefficient)
{
    const double scaled = std::trunc(coefficient * vxfilter::kDSPWordUnity);
    // NaN has to be caught first, since it fails both comparisons below and would reach the cast.
    // The limits are compared as doubles because casting an out-of-range double is undefined. 0.5
    // gives 4194304; 300.0 would be 2516582400 and becomes 2147483647.
    if (std::isnan(scaled))
        return 0;
    if (scaled >= static_cast<double>(std::numeric_limits<SLONG>::max()))
        return std::numeric_limits<SLONG>::max();
    if (scaled <= static_cast<double>(std::numeric_limits<SLONG>::min()))
        return std::numeric_limits<SLONG>::min();
    return static_cast<SLONG>(scaled);
}
