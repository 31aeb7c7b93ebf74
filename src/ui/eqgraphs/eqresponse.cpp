/*
 * Evaluates analogue filter transfer functions for plotting. The settings of an EQ band become six
 * polynomial coefficients once, which are then evaluated per angular frequency, while the preamp
 * high-pass is a product of first- and second-order sections. Both paths end in MagnitudeToDB, so
 * a zero response becomes a finite -80 dB. Nothing here keeps state between calls.
 */
#include "ui/eqgraphs/eqresponse.h"

#include "net/core/convert.h"
#include "ui/eqgraphs/graphstyle.h"

#include <array>
#include <cmath>

namespace {

constexpr double kPi = 3.141592654;
constexpr double kButterworthQ = 0.707106781187;

constexpr std::array<double, 25> kQTable = {0.92,  0.991, 1.073, 1.169, 1.281, 1.415, 1.492, 1.578, 1.673,
                                            1.781, 1.903, 2.041, 2.145, 2.388, 2.608, 2.872, 3.194, 3.596,
                                            4.319, 4.801, 5.765, 7.209, 8.653, 11.096, 12.022};

// First-order high-pass section j w / (wc + j w).
std::complex<double> FirstOrderHighPass(double wc, double w)
{
    return std::complex<double>(0.0, w) / std::complex<double>(wc, w);
}

// Second-order high-pass section -w^2 / (wc^2 - w^2 + j w wc / Q).
std::complex<double> SecondOrderHighPass(double wc, double q, double w)
{
    return std::complex<double>(-w * w, 0.0) / std::complex<double>(wc * wc - w * w, w * wc / q);
}

} // namespace

double PEQWidthToQ(UWORD width)
{
    // The low byte is ignored: 0x0380 gives index 3 and Q 1.169, and 0x1900 gives 25, held at the
    // last entry, 12.022.
    const std::size_t index = width >> 8;
    return kQTable[index < kQTable.size() ? index : kQTable.size() - 1];
}

sEQBandCoefficients EQBandCoefficients(UBYTE type, UWORD frequencyCode, SWORD gain, UWORD width)
{
    const double w0 = UWORDToFrequency(frequencyCode) * kGraphTwoPi;
    const double a = std::pow(10.0, (gain / 256.0) / 20.0);
    const double k = (a - 1.0) / (a + 1.0);
    sEQBandCoefficients c;
    switch (type) {
    case kEQTypeLowShelf:
        // At omega 0 only N0 / D0 counts, which is the linear gain a; far above w0 the ratio tends
        // to 1. The high shelf swaps the two ends.
        c = {kGraphTwoPi * w0 * a / (a + 1.0), 1.0, 0.0, kGraphTwoPi * w0 / (a + 1.0), 1.0, 0.0};
        break;
    case kEQTypeHighShelf:
        c = {w0, kGraphTwoPi * a / (a + 1.0), 0.0, w0, kGraphTwoPi / (a + 1.0), 0.0};
        break;
    case kEQTypeLowPass:
        c = {w0 * w0, 0.0, 0.0, w0 * w0, w0 / kButterworthQ, 1.0};
        break;
    case kEQTypeHighPass:
        c = {0.0, 0.0, 1.0, w0 * w0, w0 / kButterworthQ, 1.0};
        break;
    default: {
        const double q = PEQWidthToQ(width);
        // At omega = w0 the real parts vanish and (1 + k) / (1 - k) = a remains, so the peak
        // equals the gain: 1536 is 6 dB, a = 1.995, k = 0.332.
        c = {w0 * w0, w0 * (kPi / q) * (1.0 + k), 1.0, w0 * w0, w0 * (kPi / q) * (1.0 - k), 1.0};
        break;
    }
    }
    return c;
}

double EQBandResponseDB(const sEQBandCoefficients& c, double omega, double omegaSquared)
{
    const std::complex<double> numerator(c.mN0 - c.mN2 * omegaSquared, c.mN1 * omega);
    const std::complex<double> denominator(c.mD0 - c.mD2 * omegaSquared, c.mD1 * omega);
    if (denominator == std::complex<double>(0.0, 0.0))
        return -80.0;
    return MagnitudeToDB(std::abs(numerator / denominator));
}

std::complex<double> HPFResponse(int filterType, double w0, double w)
{
    switch (filterType) {
    case 1:
        return SecondOrderHighPass(w0, 1.0, w) * FirstOrderHighPass(w0, w);
    case 2:
        // At the cut-off each second-order section has magnitude Q, so 0.5412 * 1.3066 = 0.7071,
        // or -3 dB.
        return SecondOrderHighPass(w0, 0.541196100146, w) * SecondOrderHighPass(w0, 1.306562964876, w);
    case 3:
        return SecondOrderHighPass(w0 / 1.44761713315, 0.691046625825, w) * FirstOrderHighPass(w0 / 1.32267579991, w);
    default:
        return SecondOrderHighPass(w0, kButterworthQ, w);
    }
}

double HPFResponseDB(int filterType, UWORD frequencyCode, double omega)
{
    if (omega <= 0.0)
        return -80.0;
    return MagnitudeToDB(std::abs(HPFResponse(filterType, FrequencyCodeToOmega(frequencyCode), omega)));
}

double MagnitudeToDB(double magnitude)
{
    // Written as a negated test so that NaN also gives -80.
    if (!(magnitude > 0.0))
        return -80.0;
    return 20.0 * std::log10(magnitude);
}

double FrequencyCodeToOmega(UWORD code)
{
    return UWORDToFrequency(code) * kGraphTwoPi;
}
