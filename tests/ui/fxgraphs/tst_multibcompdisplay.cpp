// The multiband compressor display: its bands and colours, the layout at the panels' two sizes,
// crossover spacing, the parameter setters and their refusals, and pixel probes of what the two
// graphs draw (band areas, greying, the gain-reduction area, the make-up and full-scale curves).
#include "net/core/convert.h"
#include "net/core/vxnetmessage.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/fxgraphs/multibcompcrossoverwidget.h"
#include "ui/fxgraphs/multibcompmeternetobject.h"
#include "ui/fxgraphs/multibcompoverallgaincurvewidget.h"
#include "ui/fxgraphs/multibcomptesthelpers.h"

#include <QImage>
#include <QTest>
#include <cmath>

namespace tst_multibcompdisplay {

using namespace vxmultibcomptest;

const UWORD k100Hz = FrequencyToUWORD(100.0);
const UWORD k1kHz = FrequencyToUWORD(1000.0);
const UWORD k5kHz = FrequencyToUWORD(5000.0);

// Close to the expected colour (antialiasing and blending round by a step or two).
bool Near(const QColor& actual, const QColor& expected, int tolerance = 3)
{
    return std::abs(actual.red() - expected.red()) <= tolerance
        && std::abs(actual.green() - expected.green()) <= tolerance
        && std::abs(actual.blue() - expected.blue()) <= tolerance;
}

QString Describe(const QColor& colour)
{
    return QStringLiteral("(%1, %2, %3)").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

// A colour at alpha over the black background.
QColor OverBlack(int r, int g, int b, int alpha)
{
    return QColor(r * alpha / 255, g * alpha / 255, b * alpha / 255);
}

void SendRound(cMultiBCompMeterNetObject& meter, int bands, SWORD value)
{
    for (int band = 0; band < bands; ++band) {
        cVXNetMessage message;
        message.SetMethod(static_cast<UWORD>(0x100 + band));
        message.SetLength(2);
        message.SetSWORD(value, 0);
        meter.EntrypointMessage(message);
    }
}

class tst_MultiBCompDisplay : public QObject
{
    Q_OBJECT

private slots:
    void bandsAndColours()
    {
        vxtest::cTestRuntime runtime;
        auto four = MakeDisplay(0, 573, 128);
        auto three = MakeDisplay(1, 573, 128, "Three");
        QCOMPARE(int(four->GetSectionCount()), 12);
        QCOMPARE(int(four->GetBandCount()), 4);
        QCOMPARE(int(three->GetSectionCount()), 8);
        QCOMPARE(int(three->GetBandCount()), 3);
        const QColor fourColours[] = { QColor(255, 0, 255), QColor(16, 176, 177), QColor(0, 0, 255), QColor(255, 0, 0) };
        const QColor threeColours[] = { QColor(255, 0, 255), QColor(16, 176, 177), QColor(255, 0, 0) };
        for (int b = 0; b < 4; ++b) {
            QCOMPARE(four->GetBand(b)->GetColour(), fourColours[b]);
            QCOMPARE(four->GetBand(b)->GetFillColour().alpha(), 120);
        }
        for (int b = 0; b < 3; ++b)
            QCOMPARE(three->GetBand(b)->GetColour(), threeColours[b]);
        // The highest of three bands is crossover 1's high-pass side.
        QCOMPARE(int(three->GetBand(2)->GetSectionIndices()[0]), 6);
        QCOMPARE(int(three->GetBand(2)->GetSectionCount()), 2);
        QCOMPARE(int(four->GetSection(9)->GetBandIndex()), 2);
    }

    void layoutAtThePanelSizes_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("gainRows");
        QTest::addColumn<int>("crossoverRows");
        QTest::newRow("small") << 128 << 96 << 32;
        QTest::newRow("large") << 227 << 170 << 57;
    }
    void layoutAtThePanelSizes()
    {
        QFETCH(int, height);
        QFETCH(int, gainRows);
        QFETCH(int, crossoverRows);
        vxtest::cTestRuntime runtime;
        auto display = MakeDisplay(0, 573, height);
        QCOMPARE(int(display->GetNumPoints()), 574);
        QCOMPARE(display->GetGainCurveGraph()->geometry(), QRect(0, 0, 573, gainRows));
        QCOMPARE(display->GetCrossOverGraph()->geometry(), QRect(0, gainRows, 573, crossoverRows));
        QCOMPARE(display->GetGainCurvePixelsPerDB(), gainRows / 44.0);
        QCOMPARE(display->GetCrossoverPixelsPerDB(), crossoverRows / 6.0);
        QCOMPARE(display->GetGainCurveGraph()->GetOutlineColumns().size(), std::size_t(2 * 574 + 1));
        QCOMPARE(int(display->GetBand(3)->GetNumPoints()), 574);
        // The grid: 10 Hz at column 0, 20 kHz at the last column + 1.
        QCOMPARE(display->GetOmega().front(), (UWORDToFrequency(6091) * 2.0) * 3.141592654);
        QCOMPARE(display->FrequencyCodeToX(56621), 574.0);
        QCOMPARE(display->GainCurveGainToY(18.0), 0.0);
        QCOMPARE(display->CrossoverGainToY(-6.0), double(crossoverRows));
        // Resizing marks every section's coefficients dirty.
        display->UpdateSectionResponses();
        QVERIFY(!display->GetSection(0)->mCoefficientsDirty);
        display->resize(400, height);
        QCOMPARE(int(display->GetNumPoints()), 401);
        QVERIFY(display->GetSection(0)->mCoefficientsDirty);
    }

    void crossoversKeepTheirSpacing()
    {
        vxtest::cTestRuntime runtime;
        auto display = MakeDisplay(0, 573, 128);
        for (UBYTE c = 0; c < 3; ++c)
            display->SetCrossoverFrequencies(c, k100Hz, k1kHz, k5kHz);
        QCOMPARE(display->GetSection(4)->GetFrequency(), k1kHz);
        // Crossover 1 to 3 kHz: crossover 2 would be pushed to 7242 Hz, so crossover 1 is held at
        // 0.414 x 7242 = 2998.2 Hz; only its own sections move.
        const UWORD k3kHz = FrequencyToUWORD(3000.0);
        display->SetCrossoverFrequencies(1, k100Hz, k3kHz, k5kHz);
        const UWORD held = FrequencyToUWORD(0.414 * (2.414 * UWORDToFrequency(k3kHz)));
        QVERIFY(held < k3kHz && k3kHz - held < 10);
        for (int position = 4; position < 8; ++position)
            QCOMPARE(display->GetSection(position)->GetFrequency(), held);
        for (int position = 8; position < 12; ++position)
            QCOMPARE(display->GetSection(position)->GetFrequency(), k5kHz);
        QCOMPARE(display->GetSection(0)->GetFrequency(), k100Hz);

        // Three bands, crossover 1 at its maximum: crossover 0 raised near it is held at 0.414 of it.
        auto three = MakeDisplay(1, 573, 128, "Three");
        const UWORD maximum = 0xDA71;
        const UWORD raised = FrequencyToUWORD(UWORDToFrequency(maximum) / 2.0);
        three->SetCrossoverFrequencies(0, raised, maximum);
        QCOMPARE(three->GetSection(0)->GetFrequency(), FrequencyToUWORD(0.414 * UWORDToFrequency(maximum)));
        QCOMPARE(three->GetSection(4)->GetFrequency(), UWORD(0)); // untouched
        // Far enough apart: the code is kept as given.
        three->SetCrossoverFrequencies(1, k100Hz, k1kHz);
        QCOMPARE(three->GetSection(7)->GetFrequency(), k1kHz);
    }

    void settersAndRefusals()
    {
        vxtest::cTestRuntime runtime;
        vxtest::cReportCapture capture;
        auto display = MakeDisplay(0, 573, 128);
        display->SetThreshold(1, 0.0);
        QCOMPARE(display->GetBand(1)->GetThreshold(), -18.0);
        display->SetThreshold(1, 4608.0);
        QCOMPARE(display->GetBand(1)->GetThreshold(), 0.0);
        display->SetGain(2, 6.0);
        QVERIFY(std::fabs(display->GetBand(2)->GetGain() - 1.9953) < 0.0001);
        display->SetRatio(3, 52);
        QVERIFY(std::fabs(display->GetBand(3)->GetRatioFactor() - 0.95) < 1e-12);

        display->SetRatio(5, 10);
        display->SetGain(4, 3.0);
        display->SetThreshold(4, 100.0);
        display->SetBandActive(4, true);
        QCOMPARE(capture.CountErrors(QStringLiteral("Band out of range! MBCBand: 5")), 1);
        QCOMPARE(capture.CountErrors(QStringLiteral("Band out of range! MBCBand: 4")), 3);
        display->SetRatio(3, 53);
        QVERIFY(capture.HasError(QStringLiteral("Multiband ratio step 53 out of range")));
        QVERIFY(std::fabs(display->GetBand(3)->GetRatioFactor() - 0.95) < 1e-12);

        // The slope: a new mode marks every section; the same mode marks nothing.
        display->UpdateSectionResponses();
        display->SetSlopeMode(kMBCompSlope6);
        QVERIFY(!display->GetSection(3)->mCoefficientsDirty);
        display->SetSlopeMode(kMBCompSlope24);
        QVERIFY(display->GetSection(3)->mCoefficientsDirty);
        // A band switched on or off remakes its make-up response.
        display->UpdateSectionResponses();
        display->UpdateGainCurves();
        display->SetBandActive(0, false);
        QVERIFY(!display->GetBand(0)->mMakeUpDirty);
        display->SetBandActive(0, true);
        QVERIFY(display->GetBand(0)->mMakeUpDirty);
    }

    void graphsDrawBandsCurvesAndReduction()
    {
        vxtest::cTestRuntime runtime;
        auto display = MakeDisplay(0, 573, 227);
        QVERIFY(QTest::qWaitForWindowExposed(display.get()));
        for (UBYTE c = 0; c < 3; ++c)
            display->SetCrossoverFrequencies(c, k100Hz, k1kHz, k5kHz);
        display->SetSlopeMode(kMBCompSlope24);
        for (UBYTE b = 0; b < 4; ++b)
            display->SetBandActive(b, true);
        const int split = 170;
        auto pixel = [&](int x, int y) { return display->grab().toImage().pixelColor(x, y); };

        // Band areas: the lowest band (magenta) at 10 Hz, the highest (red) at 20 kHz.
        QColor c = pixel(5, split + 40);
        QVERIFY2(Near(c, OverBlack(255, 0, 255, 120)), qPrintable(Describe(c)));
        c = pixel(570, split + 40);
        QVERIFY2(Near(c, OverBlack(255, 0, 0, 120)), qPrintable(Describe(c)));
        // A band switched off is grey; so is every band when bypassed.
        display->SetBandActive(0, false);
        c = pixel(5, split + 40);
        QVERIFY2(Near(c, OverBlack(140, 140, 140, 120)), qPrintable(Describe(c)));
        display->SetBandActive(0, true);

        // The make-up curve (yellow), read where the model puts it at column 300.
        display->grab();
        const double perDB = 170.0 / 44.0;
        const double makeUpRow = display->GetGainCurveGraph()->GetMakeUpCurve()[300];
        QVERIFY(makeUpRow > 18.0 * perDB - 8.0 && makeUpRow < 18.0 * perDB + 8.0); // near 0 dB
        auto brightestOfRows = [&](double row) {
            const QColor upper = pixel(300, int(std::floor(row))), lower = pixel(300, int(std::floor(row)) + 1);
            return upper.red() + upper.green() > lower.red() + lower.green() ? upper : lower;
        };
        QColor line = brightestOfRows(makeUpRow);
        QVERIFY2(line.red() > 90 && std::abs(line.red() - line.green()) < 8 && line.blue() < 8,
                 qPrintable(Describe(line)));
        // No metering yet: no reduction area.
        const int reductionRow = int(makeUpRow + 3.0 * perDB);
        c = pixel(300, reductionRow);
        QVERIFY2(Near(c, Qt::black), qPrintable(Describe(c)));

        // 6 dB of reduction in every band, after the start-up hold: red from the make-up curve down
        // to 6 dB below it.
        cMultiBCompMeterNetObject& meter = *display->GetGainCurveGraph()->GetMeter();
        for (int round = 0; round <= cMultiBCompMeterNetObject::kStartupRounds; ++round)
            SendRound(meter, 4, -1536);
        c = pixel(300, reductionRow);
        QVERIFY2(Near(c, OverBlack(255, 0, 0, 180)), qPrintable(Describe(c)));
        QVERIFY(std::fabs(display->GetGainCurveGraph()->GetLiveCurve()[300] - makeUpRow - 6.0 * perDB) < 0.05);
        c = pixel(300, int(makeUpRow + 6.0 * perDB) + 4);
        QVERIFY2(Near(c, Qt::black), qPrintable(Describe(c)));

        // Threshold -40 dB at 20:1 everywhere: the full-scale curve 18 dB below the make-up curve, grey.
        for (UBYTE b = 0; b < 4; ++b) {
            display->SetThreshold(b, 4608.0 - 40.0 * 256.0);
            display->SetRatio(b, 52);
        }
        display->grab();
        const double fullScaleRow = display->GetGainCurveGraph()->GetFullScaleCurve()[300];
        QVERIFY(std::fabs(fullScaleRow - makeUpRow - 18.0 * perDB) < 0.05);
        const QColor grey = brightestOfRows(fullScaleRow);
        QVERIFY2(grey.red() > 60 && grey.red() == grey.green() && grey.green() == grey.blue(),
                 qPrintable(Describe(grey)));

        // Bypassed: bands and the reduction area in the bypass greys.
        display->SetBypass(true);
        c = pixel(570, split + 40);
        QVERIFY2(Near(c, OverBlack(140, 140, 140, 120)), qPrintable(Describe(c)));
        c = pixel(300, reductionRow);
        QVERIFY2(Near(c, OverBlack(173, 173, 173, 120)), qPrintable(Describe(c)));
    }

    void aGraphBeforeItsFirstLayoutDrawsItsBackground()
    {
        vxtest::cTestRuntime runtime;
        cMultiBCompWidget display("Unshown", 0, PlainStyle(), NoLines(), nullptr);
        const QImage image = display.GetGainCurveGraph()->grab().toImage();
        QVERIFY(!image.isNull());
        QCOMPARE(image.pixelColor(0, 0), QColor(Qt::black));
    }
};

VX_TEST_CLASS(tst_MultiBCompDisplay)

} // namespace tst_multibcompdisplay

#include "tst_multibcompdisplay.moc"
