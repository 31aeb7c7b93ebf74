// EQ responses: each band type and each high-pass slope against its expected levels at the
// band frequency, towards the ends of the axis and one and two octaves below the cut-off.
#include "net/core/convert.h"
#include "support/testregistry.h"
#include "ui/eqgraphs/eqresponse.h"

#include <QTest>
#include <cmath>

namespace tst_eqresponse {

double BandDB(UBYTE type, UWORD code, SWORD gain, UWORD width, double omega)
{
    // Omega is in rad/s, not an angle per sample, and its square is passed along with it, so both
    // must come from the same value.
    return EQBandResponseDB(EQBandCoefficients(type, code, gain, width), omega, omega * omega);
}

class tst_EQResponse : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs the test once per row. The two pass filters are set to large gains and must
    // still read -3.0103 dB, which is 10 * log10(1/2), the half-power point.
    void bandAtItsFrequency_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("gain");
        QTest::addColumn<double>("expected");
        QTest::newRow("bell +9 dB") << 0 << 9 * 256 << 9.0;
        QTest::newRow("bell -12 dB") << 0 << -12 * 256 << -12.0;
        QTest::newRow("bell 0 dB") << 0 << 0 << 0.0;
        QTest::newRow("unknown type is a bell") << 7 << 6 * 256 << 6.0;
        QTest::newRow("low-pass ignores gain") << 3 << 12 * 256 << -3.0103;
        QTest::newRow("high-pass ignores gain") << 4 << -15 * 256 << -3.0103;
    }
    void bandAtItsFrequency()
    {
        QFETCH(int, type);
        QFETCH(int, gain);
        QFETCH(double, expected);
        const UWORD code = FrequencyToUWORD(1000.0);
        // Taken from the 16-bit code and not from 1000 Hz, since the code may round the frequency
        // and the level is checked exactly where the band lies.
        const double w0 = FrequencyCodeToOmega(code);
        // At the band's own frequency the width must make no difference, for the pass filters
        // either.
        for (UWORD width : {UWORD(0), UWORD(0x0C00), UWORD(0x1800)})
            QVERIFY2(std::abs(BandDB(UBYTE(type), code, SWORD(gain), width, w0) - expected) < 0.01,
                     qPrintable(QString::number(BandDB(UBYTE(type), code, SWORD(gain), width, w0))));
    }

    void shelvesTendToTheirGain_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("farEndHz");
        QTest::addColumn<double>("otherEndHz");
        // The far end is the one the shelf lifts or cuts, 0.01 Hz for a low shelf at 1 kHz; the
        // other end, 10 MHz, must stay at 0 dB. Both are so distant that the transition is over.
        QTest::newRow("low shelf") << 1 << 0.01 << 1.0e7;
        QTest::newRow("high shelf") << 2 << 1.0e9 << 0.001;
    }
    void shelvesTendToTheirGain()
    {
        QFETCH(int, type);
        QFETCH(double, farEndHz);
        QFETCH(double, otherEndHz);
        const UWORD code = FrequencyToUWORD(1000.0);
        for (int gainDB : {-15, 6, 15}) {
            const double far = 2.0 * M_PI * farEndHz;
            const double other = 2.0 * M_PI * otherEndHz;
            QVERIFY(std::abs(BandDB(UBYTE(type), code, SWORD(gainDB * 256), 0, far) - gainDB) < 0.05);
            QVERIFY(std::abs(BandDB(UBYTE(type), code, SWORD(gainDB * 256), 0, other)) < 0.05);
        }
        // A flat band of 0 dB stays on the 0 dB row everywhere.
        for (double hz : {20.0, 1000.0, 20000.0})
            QVERIFY(std::abs(BandDB(UBYTE(type), code, 0, 0, 2.0 * M_PI * hz)) < 1e-9);
    }

    void widthAboveTheTableUsesTheNarrowest()
    {
        // A higher code means a narrower band, from Q 0.92 at code 0 up to 12.022. 0x18FF and
        // 0x1900 lie on either side of the table's end, and 0xFFFF shows that the largest code
        // does not wrap round.
        QCOMPARE(PEQWidthToQ(0x0000), 0.92);
        QCOMPARE(PEQWidthToQ(0x18FF), 12.022);
        QCOMPARE(PEQWidthToQ(0x1900), 12.022);
        QCOMPARE(PEQWidthToQ(0xFFFF), 12.022);
    }

    void highPassSlopes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("octaveBelow");
        QTest::addColumn<double>("twoOctavesBelow");
        // One octave down a Butterworth filter of order n reads -10 * log10(1 + 2^(2n)): order 2
        // gives 10 * log10(17) = 12.3, order 3 gives 10 * log10(65) = 18.1. Two octaves down the 2
        // becomes 4, so order 2 gives 10 * log10(257) = 24.1.
        QTest::newRow("12 dB Butterworth") << 0 << -12.3 << -24.1;
        QTest::newRow("18 dB Butterworth") << 1 << -18.1 << -36.1;
        QTest::newRow("24 dB Butterworth") << 2 << -24.1 << -48.2;
        // Also third order, but a Bessel filter falls more gently near the cut-off: 12.0 dB after
        // an octave, not 18.1.
        QTest::newRow("18 dB Bessel") << 3 << -12.0 << -27.9;
        QTest::newRow("unknown type is 12 dB") << 9 << -12.3 << -24.1;
    }
    void highPassSlopes()
    {
        QFETCH(int, type);
        QFETCH(double, octaveBelow);
        QFETCH(double, twoOctavesBelow);
        const UWORD code = FrequencyToUWORD(200.0);
        const double w0 = FrequencyCodeToOmega(code);
        // Each type, the Bessel too, must be 3 dB down at the code's frequency; the octave levels
        // assume that cut-off.
        QVERIFY2(std::abs(HPFResponseDB(type, code, w0) + 3.0103) < 0.05,
                 qPrintable(QString::number(HPFResponseDB(type, code, w0))));
        QVERIFY2(std::abs(HPFResponseDB(type, code, w0 / 2.0) - octaveBelow) < 0.1,
                 qPrintable(QString::number(HPFResponseDB(type, code, w0 / 2.0))));
        QVERIFY2(std::abs(HPFResponseDB(type, code, w0 / 4.0) - twoOctavesBelow) < 0.1,
                 qPrintable(QString::number(HPFResponseDB(type, code, w0 / 4.0))));
        // Well above the cut-off the filter passes flat; at 0 rad/s it reads the floor.
        QVERIFY(std::abs(HPFResponseDB(type, code, w0 * 100.0)) < 0.05);
        QCOMPARE(HPFResponseDB(type, code, 0.0), -80.0);
    }

    void zeroMagnitudeReadsTheFloor()
    {
        // The logarithm of 0 is minus infinity, which would spoil any sum of bands; the floor
        // keeps the value finite.
        QCOMPARE(MagnitudeToDB(0.0), -80.0);
        QCOMPARE(MagnitudeToDB(1.0), 0.0);
        // A high-pass EQ band at 0 rad/s has a zero numerator.
        QCOMPARE(BandDB(kEQTypeHighPass, FrequencyToUWORD(100.0), 0, 0, 0.0), -80.0);
    }
};

VX_TEST_CLASS(tst_EQResponse)
} // namespace tst_eqresponse
#include "tst_eqresponse.moc"
