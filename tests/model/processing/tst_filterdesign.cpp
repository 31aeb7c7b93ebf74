/*
 * Checks the filter designs against worked numbers, against relations between two designs and, at
 * the end, as integer DSP words. Design gives seven of them one signature and returns the five
 * coefficients; the all-pass designs are called directly, as they take no divisor n. The feedback
 * terms are added, y = b0 x + b1 x1 + b2 x2 + a1 y1 + a2 y2, so an unscaled denominator reads 1,
 * -a1, -a2. The sign changes in the tests below follow from that.
 */
#include "model/processing/filterdesign.h"
#include "support/testregistry.h"

#include <QTest>
#include <array>
#include <cmath>

namespace tst_filterdesign {

using tSection = std::array<double, 5>; // b0, b1, b2, a1, a2

// The data tables carry these as int, which QFETCH reads back without a metatype declaration for
// the enum.
enum eDesign { kLowPass2, kHighPass2, kSymmetric, kProportional, kGraphicBand, kLowShelf, kHighShelf };

// q has two meanings: the filter's q, or for kGraphicBand the band index, cut to an int. The pass
// filters ignore g and the shelves ignore q, so callers put a filler there. A design outside the
// enum matches no case and returns five zeros.
tSection Design(int design, double g, double f, double q, double n)
{
    tSection s {};
    switch (design) {
    // The pass functions take q before the frequency, the peaking ones the frequency before q.
    // Both are doubles, so a swap would compile.
    case kLowPass2: CalculateSecondOrderLowPassCoeffs(q, f, n, s[0], s[1], s[2], s[3], s[4]); break;
    case kHighPass2: CalculateSecondOrderHighPassCoeffs(q, f, n, s[0], s[1], s[2], s[3], s[4]); break;
    case kSymmetric: CalculatePeakingEQCoeffs(g, f, q, n, s[0], s[1], s[2], s[3], s[4]); break;
    case kProportional: CalculateProportionalPeakingEQCoeffs(g, f, q, n, s[0], s[1], s[2], s[3], s[4]); break;
    case kGraphicBand: CalculateGraphicEQBandCoeffs(g, f, static_cast<int>(q), n, s[0], s[1], s[2], s[3], s[4]); break;
    case kLowShelf: CalculateLowShelfCoeffs(g, f, n, s[0], s[1], s[2], s[3], s[4]); break;
    case kHighShelf: CalculateHighShelfCoeffs(g, f, n, s[0], s[1], s[2], s[3], s[4]); break;
    }
    return s;
}

// Equal to seven decimals, as the worked examples are given.
bool SameToSevenDigits(const tSection& a, const tSection& b)
{
    // The bound is half a unit of the seventh decimal: an expected 1.8137851 accepts about
    // 1.81378505 to 1.81378515.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::fabs(a[i] - b[i]) > 0.5e-7)
            return false;
    return true;
}

class tst_FilterDesign : public QObject
{
    Q_OBJECT
private slots:
    void knownAnswers_data()
    {
        // Rows stream their values in the order of these columns, while QFETCH finds them by name,
        // so a new column must go at the same place in both rows and header.
        QTest::addColumn<int>("design");
        QTest::addColumn<double>("gain");
        QTest::addColumn<double>("frequency");
        QTest::addColumn<double>("q");
        QTest::addColumn<double>("b0");
        QTest::addColumn<double>("b1");
        QTest::addColumn<double>("b2");
        QTest::addColumn<double>("a1");
        QTest::addColumn<double>("a2");
        // The filter functions' worked examples (second-order low-pass, proportional peaking).
        QTest::newRow("low-pass 1 kHz q 0.7") << int(kLowPass2) << 0.0 << 1000.0 << 0.7 << 0.0039128 << 0.0078255
                                              << 0.0039128 << 1.8137851 << -0.8294362;
        // A peaking filter leaves DC alone, which checks the row by hand: b0 + b1 + b2 = 0.0159588
        // and 1 - a1 - a2 = 1 - 1.8494393 + 0.8653981 = 0.0159588, a gain of 1.
        QTest::newRow("proportional +6 dB 1 kHz q 2") << int(kProportional) << 6.0 << 1000.0 << 2.0 << 1.0669821
                                                      << -1.8494393 << 0.7984160 << 1.8494393 << -0.8653981;
        // The symmetric peaking design at the proportional row's point (+6 dB, 1 kHz, q 2).
        QTest::newRow("symmetric +6 dB 1 kHz q 2") << int(kSymmetric) << 6.0 << 1000.0 << 2.0 << 1.0314942
                                                   << -1.9201429 << 0.9052175 << 1.9201429 << -0.9367117;
    }

    void knownAnswers()
    {
        QFETCH(int, design);
        QFETCH(double, gain);
        QFETCH(double, frequency);
        QFETCH(double, q);
        QFETCH(double, b0);
        QFETCH(double, b1);
        QFETCH(double, b2);
        QFETCH(double, a1);
        QFETCH(double, a2);
        // A divisor of 1 leaves the coefficients unscaled, as the tables list them.
        const tSection section = Design(design, gain, frequency, q, 1.0);
        QVERIFY2(SameToSevenDigits(section, { b0, b1, b2, a1, a2 }),
                 qPrintable(QStringLiteral("%1 %2 %3 %4 %5").arg(section[0], 0, 'f', 7).arg(section[1], 0, 'f', 7)
                                .arg(section[2], 0, 'f', 7).arg(section[3], 0, 'f', 7).arg(section[4], 0, 'f', 7)));
    }

    // A cut of the symmetric form is the inverse of the boost of the same size: its numerator is
    // the boost's denominator and the other way round, both scaled to a leading 1.
    void symmetricCutMirrorsTheBoost()
    {
        const tSection boost = Design(kSymmetric, 6.0, 1000.0, 2.0, 1.0);
        const tSection cut = Design(kSymmetric, -6.0, 1000.0, 2.0, 1.0);
        // Swapping numerator and denominator gives b = 1, -a1, -a2 over b0, b1, b2; dividing by
        // the boost's b0 makes the denominator lead with 1 again. For b0, 1 / 1.0314942 =
        // 0.9694674.
        const tSection mirror = { 1.0 / boost[0], -boost[3] / boost[0], -boost[4] / boost[0], -boost[1] / boost[0],
                                  -boost[2] / boost[0] };
        QVERIFY(SameToSevenDigits(cut, mirror));
        // Fixed numbers as well, since the mirror relation alone would also hold for a boost and a
        // cut that were wrong in the same way.
        QVERIFY(SameToSevenDigits(cut, { 0.9694674, -1.8615159, 0.9081114, 1.8615159, -0.8775788 }));
        // The proportional form is not symmetric.
        QVERIFY(!SameToSevenDigits(Design(kProportional, 6.0, 1000.0, 2.0, 1.0), boost));
    }

    void zeroGainIsFlat_data()
    {
        QTest::addColumn<int>("design");
        QTest::addColumn<double>("n");
        QTest::newRow("symmetric") << int(kSymmetric) << 1.0;
        QTest::newRow("proportional") << int(kProportional) << 8.0;
        QTest::newRow("graphic band") << int(kGraphicBand) << 2.0;
        QTest::newRow("low shelf") << int(kLowShelf) << 1.0;
        QTest::newRow("high shelf") << int(kHighShelf) << 4.0;
    }

    void zeroGainIsFlat()
    {
        QFETCH(int, design);
        QFETCH(double, n);
        for (double f : { 40.0, 1000.0, 15000.0 }) {
            // The 3.0 is a q for the two peaking forms, band index 3 for the graphic band and
            // unused by the shelves.
            const tSection s = Design(design, 0.0, f, 3.0, n);
            // Flat means numerator equals denominator. The divisor scales both, so b0 is 1 / n
            // (0.125 for the proportional row), and b1 and b2 cancel a1 and a2, which carry the
            // opposite sign.
            QVERIFY(std::fabs(s[0] - 1.0 / n) < 1e-12);
            QVERIFY(std::fabs(s[1] + s[3]) < 1e-12);
            QVERIFY(std::fabs(s[2] + s[4]) < 1e-12);
        }
    }

    // The graphic-EQ band takes its q from the width table, the index clamped to 0..24.
    void bandIndexIsClamped()
    {
        QCOMPARE(vxfilter::kGraphicEQBandWidthTable[0], 0.92);
        QCOMPARE(vxfilter::kGraphicEQBandWidthTable[24], 12.022);
        // The arrays compare exactly: a clamped index must select the very same table entry, not
        // one close to it.
        QCOMPARE(Design(kGraphicBand, 6.0, 1000.0, -3, 1.0), Design(kGraphicBand, 6.0, 1000.0, 0, 1.0));
        QCOMPARE(Design(kGraphicBand, 6.0, 1000.0, 30, 1.0), Design(kGraphicBand, 6.0, 1000.0, 24, 1.0));
        // The neighbours 1 and 23 must differ from the ends, which shows that the clamp does not
        // set in early.
        QVERIFY(Design(kGraphicBand, 6.0, 1000.0, 1, 1.0) != Design(kGraphicBand, 6.0, 1000.0, 0, 1.0));
        QVERIFY(Design(kGraphicBand, 6.0, 1000.0, 23, 1.0) != Design(kGraphicBand, 6.0, 1000.0, 24, 1.0));
    }

    void normalisationDividesAllButAllPasses()
    {
        // The feedback terms are divided too, so the denominator's leading 1 becomes 1 / n, and
        // whoever runs the section has to make up for that factor.
        const tSection one = Design(kLowPass2, 0.0, 2000.0, 0.7, 1.0);
        const tSection eight = Design(kLowPass2, 0.0, 2000.0, 0.7, 8.0);
        for (std::size_t i = 0; i < 5; ++i)
            QVERIFY(std::fabs(one[i] / 8.0 - eight[i]) < 1e-15);
        tSection s {};
        CalculateFirstOrderAllPassCoeffs(1000.0, s[0], s[1], s[2], s[3], s[4]);
        // An all-pass numerator is its denominator reversed. With the leading 1 halved, 0.5 turns
        // up as the last numerator term: b1 in first order, b2 in second order. The inverting form
        // negates it.
        QCOMPARE(s[1], 0.5);
        QCOMPARE(s[0], -s[3]);
        CalculateFirstOrderInvertingAllPassCoeffs(1000.0, s[0], s[1], s[2], s[3], s[4]);
        QCOMPARE(s[1], -0.5);
        CalculateSecondOrderAllPassCoeffs(1.0, 1000.0, s[0], s[1], s[2], s[3], s[4]);
        QCOMPARE(s[2], 0.5);
        QCOMPARE(s[1], -s[3]);
    }

    // Second-order high-pass at 100 Hz, q 0.707106781187, halved, as DSP words (order a2, a1, b2,
    // b1, b0): what a channel's high-pass filter of slope type 0 at 100 Hz loads into the DSP.
    void highPassWords()
    {
        tSection s {};
        // The divisor 2 keeps a1 in the range of a 24-bit fraction: halved it is 8310965 /
        // 8388608, about 0.99, whereas unhalved it would be about 1.98.
        CalculateSecondOrderHighPassCoeffs(vxfilter::kButterworthQ, 100.0, 2.0, s[0], s[1], s[2], s[3], s[4]);
        QCOMPARE(CoefficientToDSPWord(s[4]), SLONG(-4117373));
        QCOMPARE(CoefficientToDSPWord(s[3]), SLONG(8310965));
        QCOMPARE(CoefficientToDSPWord(s[2]), SLONG(4155660));
        // b1 is -2 b0 before conversion, yet the words are -8311321 and 4155660, not exact doubles
        // of each other: each is truncated by itself, and b0 loses a fraction of at least one
        // half.
        QCOMPARE(CoefficientToDSPWord(s[1]), SLONG(-8311321));
        QCOMPARE(CoefficientToDSPWord(s[0]), SLONG(4155660));
    }

    void dspWords()
    {
        // A word is the coefficient times 2^23, so 0.5 gives 4194304, which is 0x400000.
        QCOMPARE(CoefficientToDSPWord(0.5), SLONG(0x400000));
        QCOMPARE(CoefficientToDSPWord(-1.0), SLONG(-0x800000));
        // Toward zero on both sides.
        QCOMPARE(CoefficientToDSPWord(1.9 / 8388608.0), SLONG(1));
        QCOMPARE(CoefficientToDSPWord(-1.9 / 8388608.0), SLONG(-1));
        // Inputs with no integer value still have a defined result: NaN becomes 0, and a huge
        // value stops at the largest SLONG, not at the 24-bit full scale 0x7FFFFF.
        QCOMPARE(CoefficientToDSPWord(std::nan("")), SLONG(0));
        QCOMPARE(CoefficientToDSPWord(1e30), SLONG(0x7FFFFFFF));
        tSection s {};
        // A q of 0 yields coefficients that are not finite, and IsFiniteSection is how a caller
        // can tell before converting them to words.
        CalculateProportionalPeakingEQCoeffs(6.0, 1000.0, 0.0, 1.0, s[0], s[1], s[2], s[3], s[4]);
        QVERIFY(!IsFiniteSection(s[0], s[1], s[2], s[3], s[4]));
    }
};

VX_TEST_CLASS(tst_FilterDesign)
} // namespace tst_filterdesign
#include "tst_filterdesign.moc"
