// The multiband display's crossover network against a reference written in the s-domain with
// std::complex, column by column, in every slope mode; band edges at the crossover frequency;
// the full-scale gain change and its floor; the flag chain; an unknown slope mode.
#include "net/core/convert.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/fxgraphs/multibcompoverallgaincurvewidget.h"
#include "ui/fxgraphs/multibcomptesthelpers.h"

#include <QTest>
#include <cmath>
#include <complex>

namespace tst_multibcompmaths {

using namespace vxmultibcomptest;
using tComplex = std::complex<double>;

// 100 Hz, 1 kHz and 5 kHz.
const UWORD kCrossovers[3] = { FrequencyToUWORD(100.0), FrequencyToUWORD(1000.0), FrequencyToUWORD(5000.0) };

// One section at s = j omega, straight from its shape: first-order w0/(s + w0) and s/(s + w0),
// second-order w0^2/(s^2 + k w0 s + w0^2) and s^2/(...), unity otherwise.
tComplex ReferenceSection(int shape, double w0, double k, double omega)
{
    const tComplex s(0.0, omega);
    switch (shape) {
    case 8:
        return s * s / (s * s + k * w0 * s + w0 * w0);
    case 10:
        return s / (s + w0);
    case 11:
        return w0 / (s + w0);
    case 12:
        return w0 * w0 / (s * s + k * w0 * s + w0 * w0);
    default:
        return 1.0;
    }
}

// Rows are slope modes, columns the place within a crossover (position % 4): 0 and 1 make its
// low-pass side, 2 and 3 its high-pass side. Shape 9 has no case in ReferenceSection and falls to
// unity, so mode 0 is first order, mode 1 first times second order, and mode 2 two second-order
// sections.
const int kShapes[3][4] = { { 11, 9, 10, 9 }, { 11, 12, 10, 8 }, { 12, 12, 8, 8 } };

tComplex ReferenceBand(int mode, int bandCount, int band, double omega)
{
    // Crossover c owns positions 4c to 4c + 3. An inner band takes the high-pass pair of the
    // crossover below it and the low-pass pair of the one above: band 1 covers 2 to 5. An outer
    // band has one pair, so band 2 of three stops at 6 and 7, band 2 of four goes on to 9.
    static const int kFirst[4] = { 0, 2, 6, 10 };
    const int count = (band == 0 || band == bandCount - 1) ? 2 : 4;
    const double k = mode == 2 ? 1.41421356237219 : 1.0;
    tComplex product = 1.0;
    for (int position = kFirst[band]; position < kFirst[band] + count; ++position) {
        // Reading the code back with UWORDToFrequency uses the frequency the code stands for, not
        // the round number it was made from. The factor is two pi, hertz to radians per second.
        const double w0 = UWORDToFrequency(kCrossovers[position / 4]) * 6.283185308;
        product *= ReferenceSection(kShapes[mode][position % 4], w0, k, omega);
    }
    return product;
}

void SetAllCrossovers(cMultiBCompWidget& display)
{
    // With three bands the highest position is 7, and 7 / 4 = 1, so the third crossover is never
    // asked for.
    if (display.GetBandCount() == 3) {
        display.SetCrossoverFrequencies(0, kCrossovers[0], kCrossovers[1]);
        display.SetCrossoverFrequencies(1, kCrossovers[0], kCrossovers[1]);
    } else {
        for (UBYTE c = 0; c < 3; ++c)
            display.SetCrossoverFrequencies(c, kCrossovers[0], kCrossovers[1], kCrossovers[2]);
    }
}

// The level in dB of the cascade of two sections at a frequency in hertz.
double EdgeLevel(eMBCompSlopeMode mode, UBYTE first, UBYTE second, UWORD code, double hertz)
{
    const sMBCompSlopeMode* record = sMBCompSlopeMode::GetStruct(mode);
    const double omega = hertz * 6.283185308;
    tComplex product = 1.0;
    for (UBYTE position : { first, second }) {
        cMultiBCompSPlanePEQBand section(position, 0);
        // Has to come before CalculateCoefficients, which depends on the frequency.
        section.SetFrequency(code);
        product *= cMultiBCompSPlanePEQBand::ResponseAt(section.CalculateCoefficients(record), omega, omega * omega);
    }
    return 20.0 * std::log10(ComplexMagnitude(product));
}

class tst_MultiBCompMaths : public QObject
{
    Q_OBJECT

private slots:
    void bandsFollowTheReferenceColumnByColumn_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("mode");
        for (int mode = 0; mode < 3; ++mode) {
            QTest::addRow("four bands, mode %d", mode) << 0 << mode;
            QTest::addRow("three bands, mode %d", mode) << 1 << mode;
        }
    }
    void bandsFollowTheReferenceColumnByColumn()
    {
        QFETCH(int, layout);
        QFETCH(int, mode);
        // Declared before the display, so it is destroyed after it.
        vxtest::cTestRuntime runtime;
        auto display = MakeDisplay(layout, 573, 227);
        SetAllCrossovers(*display);
        display->SetSlopeMode(static_cast<eMBCompSlopeMode>(mode));
        display->UpdateSectionResponses();
        display->UpdateCrossoverCurves();
        const std::vector<double>& omega = display->GetOmega();
        // A width of 573 gives 574 points, both ends included; the last valid index is 573.
        QCOMPARE(omega.size(), std::size_t(574));
        for (int band = 0; band < display->GetBandCount(); ++band) {
            const cMultiBCompBand& model = *display->GetBand(band);
            for (std::size_t p = 0; p < omega.size(); ++p) {
                const tComplex expected = ReferenceBand(mode, display->GetBandCount(), band, omega[p]);
                const tComplex actual = model.mResponse[p];
                // Absolute for magnitudes up to 1, relative above that. The reference bands never
                // rise above 1, so in practice the limit is 1e-9 even deep in the stop band.
                if (std::abs(actual - expected) > 1e-9 * std::max(1.0, std::abs(expected)))
                    QFAIL(qPrintable(QStringLiteral("band %1 column %2: (%3, %4) instead of (%5, %6)")
                                         .arg(band).arg(p).arg(actual.real()).arg(actual.imag())
                                         .arg(expected.real()).arg(expected.imag())));
                // log10(0) is minus infinity, which a high-pass reaches at omega 0; -80 dB takes
                // its place.
                const double level = std::abs(expected) == 0.0 ? -80.0 : 20.0 * std::log10(std::abs(expected));
                QVERIFY(std::fabs(model.mCrossoverCurve[p] - display->CrossoverGainToY(level)) < 1e-6);
            }
        }
    }

    void slopeSixMakesEveryOddPositionUnity()
    {
        const sMBCompSlopeMode* record = sMBCompSlopeMode::GetStruct(kMBCompSlope6);
        // In row 0 of kShapes the odd columns hold shape 9. The comparison is exact: a response
        // merely close to 1 fails.
        for (UBYTE position : { 1, 3, 5, 7, 9, 11 }) {
            cMultiBCompSPlanePEQBand section(position, 0);
            section.SetFrequency(36707);
            const sSPlaneCoefficients c = section.CalculateCoefficients(record);
            for (double omega : { 10.0, 6283.0, 125000.0 })
                QCOMPARE(cMultiBCompSPlanePEQBand::ResponseAt(c, omega, omega * omega), tComplex(1.0, 0.0));
        }
    }

    // At omega = w0 a first-order section is 1 / (1 + j), magnitude 0.7071 or -3.01 dB. The
    // second-order one with k = 1 is 1 / j, magnitude 1, so slope 18 stays at -3.01 dB. With k =
    // sqrt(2) each section gives 0.7071, and two give 0.5 or -6.02 dB.
    void bandEdgesAtTheCrossover_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("level");
        QTest::newRow("Slope 6") << 0 << -3.01;
        QTest::newRow("Slope 18") << 1 << -3.01;
        QTest::newRow("Slope 24") << 2 << -6.02;
    }
    void bandEdgesAtTheCrossover()
    {
        QFETCH(int, mode);
        QFETCH(double, level);
        const auto slope = static_cast<eMBCompSlopeMode>(mode);
        // The level at the edge depends only on omega / w0, which is 1 here whatever the code.
        const UWORD code = 20000; // any crossover frequency
        const double hertz = UWORDToFrequency(code);
        // Lowest band: the low-pass side of crossover 0; highest: the high-pass side of crossover 2.
        QVERIFY(std::fabs(EdgeLevel(slope, 0, 1, code, hertz) - level) < 0.01);
        QVERIFY(std::fabs(EdgeLevel(slope, 10, 11, code, hertz) - level) < 0.01);
    }

    void fullScaleGainChange_data()
    {
        QTest::addColumn<double>("threshold");
        QTest::addColumn<int>("ratio");
        QTest::addColumn<double>("factor");
        // The change is threshold * (1 - 1 / ratio): -40 * 0.95 = -38 dB, held at -18 dB. In the
        // next row -10 * 0.5 = -5 dB stays above the floor.
        QTest::newRow("-40 dB at 20:1 floors at -18 dB") << -40.0 << 52 << std::pow(10.0, -18.0 / 20.0);
        QTest::newRow("-10 dB at 2:1 is -5 dB") << -10.0 << 22 << std::pow(10.0, -5.0 / 20.0);
        QTest::newRow("ratio 1:1") << -40.0 << 0 << 1.0;
        QTest::newRow("threshold 0 dB") << 0.0 << 52 << 1.0;
    }
    void fullScaleGainChange()
    {
        QFETCH(double, threshold);
        QFETCH(int, ratio);
        QFETCH(double, factor);
        vxtest::cTestRuntime runtime;
        auto display = MakeDisplay(0, 573, 128);
        // Threshold codes count 1/256 dB with 0 dB at 4608, so -40 dB is -5632.
        display->SetThreshold(2, 4608.0 + threshold * 256.0);
        display->SetRatio(2, static_cast<UWORD>(ratio));
        display->UpdateSectionResponses();
        display->UpdateGainCurves();
        const cMultiBCompBand& band = *display->GetBand(2);
        // The two rows without a change hold the literal 1.0, so == selects them reliably. The
        // others went through std::pow and need a tolerance.
        if (factor == 1.0)
            QCOMPARE(band.mFullScaleGain, tComplex(1.0, 0.0)); // exactly
        else
            QVERIFY(std::fabs(band.mFullScaleGain.real() - factor) < 1e-12);
        QCOMPARE(band.mFullScaleGain.imag(), 0.0);
        // An inactive band passes without its make-up gain, but compressed it carries the factor.
        display->SetGain(2, 6.0);
        display->UpdateGainCurves();
        for (std::size_t p : { std::size_t(0), std::size_t(300), std::size_t(573) }) {
            QCOMPARE(band.mMakeUpResponse[p], band.mResponse[p]);
            QCOMPARE(band.mCompressedResponse[p], band.mFullScaleGain * band.mResponse[p]);
        }
    }

    void equalValuesSetNoFlag()
    {
        vxtest::cTestRuntime runtime;
        auto display = MakeDisplay(0, 200, 100);
        cMultiBCompBand& band = *display->GetBand(1);
        // Position 4 is the first low-pass section of crossover 1, hence kCrossovers[1] further
        // down.
        cMultiBCompSPlanePEQBand& section = *display->GetSection(4);
        display->SetCrossoverFrequencies(1, kCrossovers[0], kCrossovers[1], kCrossovers[2]);
        display->SetGain(1, 3.0);
        display->SetThreshold(1, 1000.0);
        display->SetRatio(1, 30);
        // Clears the flags raised by the setters above; otherwise the checks could not tell an
        // equal value from a new one.
        display->UpdateSectionResponses();
        display->UpdateGainCurves();
        display->UpdateCrossoverCurves();
        QVERIFY(!band.mMakeUpDirty && !band.mFullScaleGainDirty && !band.mCompressedDirty);
        QVERIFY(!section.mCoefficientsDirty && !section.mResponseDirty);
        // The band takes converted values where the display takes codes, so each conversion must
        // reproduce the stored double exactly: threshold 1000 becomes (1000 - 4608) / 256 =
        // -14.09375 dB.
        QVERIFY(!band.SetGain(std::pow(10.0, 3.0 / 20.0)));
        QVERIFY(!band.SetThreshold((1000.0 - 4608.0) / 256.0));
        QVERIFY(!band.SetRatio(MBCompRatioFactor(30)));
        section.SetFrequency(kCrossovers[1]);
        QVERIFY(!band.mMakeUpDirty && !band.mFullScaleGainDirty && !band.mCompressedDirty);
        QVERIFY(!section.mCoefficientsDirty);
        // A new value starts its chain.
        QVERIFY(band.SetGain(2.0));
        // Make-up gain has no part in the full-scale gain change, so that flag must stay down
        // until the ratio moves.
        QVERIFY(band.mMakeUpDirty && !band.mFullScaleGainDirty);
        QVERIFY(band.SetRatio(MBCompRatioFactor(31)));
        QVERIFY(band.mFullScaleGainDirty);
    }

    void unknownSlopeModeIsReportedAndSlopeSix()
    {
        // Must exist before the call whose report it is to catch.
        vxtest::cReportCapture capture;
        const sMBCompSlopeMode* record = sMBCompSlopeMode::GetStruct(static_cast<eMBCompSlopeMode>(3));
        QVERIFY(capture.HasError(QStringLiteral("Unhandled eMBCompSlopeMode: 3")));
        // An unknown mode still yields a usable record, so the result can be dereferenced.
        QCOMPARE(QByteArray(record->mName), QByteArray("Slope 6"));
        QCOMPARE(record->mMode, kMBCompSlope6);
        QCOMPARE(QByteArray(sMBCompSlopeMode::GetStruct(kMBCompSlope24)->mName), QByteArray("Slope 24"));
    }

    void ratioTableAndMagnitude()
    {
        QCOMPARE(MBCompRatioFactor(0), 0.0);
        // The factor is 1 - 1 / ratio: 0 for 1:1, 0.95 for 20:1.
        QVERIFY(std::fabs(MBCompRatioFactor(52) - 0.95) < 1e-15);
        QCOMPARE(MBCompRatio(22), 2.0);
        QCOMPARE(ComplexMagnitude(0.0, 0.0), 0.0);
        QCOMPARE(ComplexMagnitude(3.0, -4.0), 5.0);
        // Squaring 1e300 would give infinity, as doubles end near 1.8e308, so the parts have to be
        // scaled first. The zero case above guards such scaling against 0 / 0.
        QCOMPARE(ComplexMagnitude(-1e300, 1e300), std::sqrt(2.0) * 1e300); // no overflow
    }
};

// Inside the namespace, where the class name needs no qualifier. The moc include must stay after
// the class and outside the namespace, because moc writes qualified names.
VX_TEST_CLASS(tst_MultiBCompMaths)

} // namespace tst_multibcompmaths

#include "tst_multibcompmaths.moc"
