// The dynamic EQ response graph: axes, range gain from threshold and ratio, live gains held to
// +-15 dB, every column's curve against a closed-form filter response, handle picking and
// dragging, bypass drawing, bad band numbers and Q, and a graph without width.
#include "net/core/convert.h"
#include "support/testregistry.h"
#include "ui/dyneqgraph/dyneqtesthelpers.h"
#include "ui/meters/meterstesthelpers.h"

#include <QImage>
#include <QTest>
#include <cmath>
#include <complex>

namespace tst_dyneqwidget {

using dyneqtest::SendBandValue;
using dyneqtest::sGraph;
using meterstest::SendMouse;
using vxtest::cReportCapture;
using vxtest::cTestRuntime;

// The band's response at a gain, written out as the analogue filter it stands for.
std::complex<double> Reference(cDynEQBand::eDynEQBandType type, double w0, double q, double omega, double gaindB)
{
    // The gain is an amplitude ratio, hence the division by 20: +6 dB gives about 2.0.
    const double g = std::pow(10.0, gaindB / 20.0);
    const std::complex<double> jw(0.0, omega);
    switch (type) {
    // The low shelf tends to g far below w0 and to 1 far above it; the high shelf does the
    // reverse. Neither uses q.
    case cDynEQBand::LowShelf:
        return (g * w0 + jw) / (w0 + jw);
    case cDynEQBand::HighShelf:
        return (g * jw + w0) / (w0 + jw);
    // At omega equal to w0 the real part is zero and the fraction reduces to exactly g, so a bell
    // peaks at its full gain on its own frequency. Unknown types land here too.
    default: {
        const std::complex<double> base(w0 * w0 - omega * omega, 0.0);
        return (base + g * jw * w0 / q) / (base + jw * w0 / q);
    }
    }
}

// Ends the meter's start-up hold-off and sets the live gains (in dB) of the four bands.
void SetLiveGains(cTestRuntime& runtime, cDynEQWidget& widget, const double (&gains)[4])
{
    // The <= sends one cycle more than kStartupCycles, so a complete set of values still arrives
    // after the hold-off has been counted down.
    for (int cycle = 0; cycle <= cDynEQMeterNetObject::kStartupCycles; ++cycle) {
        for (int band = 0; band < 4; ++band) {
            // The meter adds 4608 (18 dB at 256 per dB) to what it receives, so that is taken off
            // here: +6 dB is sent as 1536 - 4608 = -3072.
            SendBandValue(runtime, widget.GetMeter(), band, SWORD(gains[band] * 256 - 4608));
        }
    }
}

class tst_DynEQWidget : public QObject
{
    Q_OBJECT

private slots:
    void axes()
    {
        // Declared before the graph so that it is destroyed after it; the graph's meter is fed
        // through this runtime's router.
        cTestRuntime runtime;
        sGraph graph(515, 140);
        // The height covers 32 dB, from +16 at the top to -16 at the bottom: 140 / 32 = 4.375,
        // with 0 dB at half height.
        QCOMPARE(graph.mWidget.GetPixelsPerdB(), 4.375);
        QCOMPARE(graph.mWidget.GetZeroY(), 70.0);
        // The x position is linear in the frequency word: (36707 - 10699) / (56621 - 10699) * 515
        // = 291.67.
        QVERIFY(std::abs(graph.mWidget.FreqToX(36707) - 291.67) < 0.01);
        QCOMPARE(graph.mWidget.FreqToX(10699), 0.0);
        QCOMPARE(graph.mWidget.FreqToX(56621), 515.0);
        QCOMPARE(graph.mWidget.DBToY(16.0), 0.0);
        QCOMPARE(graph.mWidget.DBToY(-16.0), 140.0);
        QCOMPARE(graph.mWidget.XToFreq(0.0), UWORD(10699));
        QCOMPARE(graph.mWidget.XToFreq(515.0), UWORD(56621));
        QVERIFY(graph.mWidget.GetPlotLeft() > 0);
        // A new graph's handles sit on 1 kHz and 0 dB.
        QCOMPARE(graph.Band(3)->GetHandleX(), graph.mWidget.FreqToX(36707));
        QCOMPARE(graph.Band(3)->GetHandleY(), 70.0);
    }

    void rangeGain_data()
    {
        QTest::addColumn<bool>("above");
        QTest::addColumn<double>("threshold");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<double>("gain");
        // Above the threshold the gain is the distance from the threshold up to 0 dBFS times the
        // ratio: 20 * -0.5 = -10.
        QTest::newRow("above -20, -0.5") << true << -20.0 << -0.5 << -10.0;
        // Below the threshold the distance is counted up from -80: 40 * -0.5 = -20, held to -15.
        // The next row has 20 * -0.5 = -10, inside the limit.
        QTest::newRow("below -40, -0.5 held") << false << -40.0 << -0.5 << -15.0;
        QTest::newRow("below -60, -0.5") << false << -60.0 << -0.5 << -10.0;
        QTest::newRow("above -40, +1 held") << true << -40.0 << 1.0 << 15.0;
        QTest::newRow("above 0") << true << 0.0 << -0.5 << 0.0;
    }
    void rangeGain()
    {
        QFETCH(bool, above);
        QFETCH(double, threshold);
        QFETCH(double, ratio);
        QFETCH(double, gain);
        cTestRuntime runtime;
        sGraph graph(515, 140);
        graph.mWidget.SetAboveBelow(2, above);
        graph.mWidget.SetThreshdBFS(2, threshold);
        graph.mWidget.SetRatioG(2, ratio);
        // The gain, the handle and the flags are read after a paint, by which time the dirty flags
        // must have been cleared.
        graph.mWidget.grab();
        cDynEQBand* band = graph.Band(2);
        QCOMPARE(band->GetRangeGain(), gain);
        QCOMPARE(band->GetHandleY(), graph.mWidget.DBToY(gain));
        QVERIFY(!band->IsGainDirty() && !band->IsRangeCurveDirty());
        // The range line at the bell's own column reaches the range gain.
        const int column = 200;
        // Taking the frequency from the column gives the band and that column the same word, so
        // the bell is evaluated exactly at its centre and must reach the full gain.
        graph.mWidget.SetFreq(2, graph.mWidget.XToFreq(column));
        graph.mWidget.grab();
        QVERIFY(std::abs(band->GetRangeCurve()[column] - graph.mWidget.DBToY(gain)) < 1e-6);

        // The same value again marks nothing.
        graph.mWidget.SetThreshdBFS(2, threshold);
        // The flag was clear after the last paint, and nothing is painted in between, so a mark
        // set by the repeated call would still show.
        QVERIFY(!band->IsGainDirty());
    }

    void curvesMatchTheFilterResponse_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("q");
        QTest::addColumn<int>("column");
        QTest::addColumn<double>("live");
        // Q is passed in 1/256: 358 is about 1.4, 148 about 0.58, 256 is 1 and 512 is 2.
        QTest::newRow("bell Q 1.4, +6") << int(cDynEQBand::Bell) << 358 << 120 << 6.0;
        QTest::newRow("bell Q 0.58, -12") << int(cDynEQBand::Bell) << 148 << 300 << -12.0;
        QTest::newRow("bell, +20 held to +15") << int(cDynEQBand::Bell) << 256 << 250 << 20.0;
        QTest::newRow("low shelf -9") << int(cDynEQBand::LowShelf) << 256 << 100 << -9.0;
        QTest::newRow("high shelf +9") << int(cDynEQBand::HighShelf) << 256 << 400 << 9.0;
        // The value 7 matches neither shelf, so both the widget and Reference have to treat it as
        // a bell.
        QTest::newRow("unknown type is a bell") << 7 << 512 << 260 << -6.0;
    }
    void curvesMatchTheFilterResponse()
    {
        QFETCH(int, type);
        QFETCH(int, q);
        QFETCH(int, column);
        QFETCH(double, live);
        cTestRuntime runtime;
        // A height of 262 puts the 0 dB line at 131, the value the flat curves are compared with
        // below.
        sGraph graph(515, 262);
        const auto bandType = static_cast<cDynEQBand::eDynEQBandType>(type);
        // Snapping the band to a column's own word lets the peak check below hit the centre
        // exactly, without a rounding error between column and frequency.
        const UWORD code = graph.mWidget.XToFreq(column);
        graph.mWidget.SetEQTypeAndQ(1, bandType, q);
        graph.mWidget.SetFreq(1, code);
        const double gains[4] = { 0.0, live, 0.0, 0.0 };
        SetLiveGains(runtime, graph.mWidget, gains);
        graph.mWidget.grab();

        cDynEQBand* band = graph.Band(1);
        const double held = std::clamp(live, -15.0, 15.0);
        // The stored gain is not limited, the drawn curve is: +20 dB is kept as 5120 while the
        // curve is computed for +15.
        QCOMPARE(band->GetLiveGain(), SWORD(live * 256));
        const double w0 = UWORDToFrequency(code) * 2.0 * M_PI;
        for (int i = 0; i < 515; ++i) {
            // Each column is evaluated at its rounded frequency word, not at the exact x position;
            // a reference without that rounding could miss the tolerance on steep parts.
            const double omega = UWORDToFrequency(graph.mWidget.XToFreq(i)) * 2.0 * M_PI;
            const double expected = graph.mWidget.DBToY(
                20.0 * std::log10(std::abs(Reference(bandType, w0, q / 256.0, omega, held))));
            QVERIFY2(std::abs(band->GetLiveCurve()[i] - expected) < 1e-3, qPrintable(QString::number(i)));
            QCOMPARE(band->GetRangeCurve()[i], 131.0); // range gain 0: flat on the 0 dB line
        }
        // Shelves are left out because they reach only part of their gain at their own frequency:
        // a +9 dB shelf is at about +6.5 dB there.
        if (bandType != cDynEQBand::LowShelf && bandType != cDynEQBand::HighShelf) {
            QVERIFY(std::abs(band->GetLiveCurve()[column] - graph.mWidget.DBToY(held)) < 1e-4);
        }
        // Bands with a live gain of 0 dB lie on the 0 dB line.
        QCOMPARE(graph.Band(0)->GetLiveCurve()[column], 131.0);
    }

    void pickingAndDragging()
    {
        cTestRuntime runtime;
        sGraph graph(515, 140);
        graph.mWidget.SetFreq(0, 20000);
        graph.mWidget.SetFreq(1, 36707);
        graph.mWidget.SetFreq(2, 36707);
        graph.mWidget.SetFreq(3, 50000);
        const QPoint onTie(int(graph.mWidget.FreqToX(36707)), 70);

        // Overlapping handles: the higher band is grabbed.
        SendMouse(&graph.mWidget, QEvent::MouseButtonPress, onTie, Qt::LeftButton);
        QCOMPARE(graph.mWidget.GetSelected(), graph.Band(2));
        // A press 40 pixels from every handle deselects.
        SendMouse(&graph.mWidget, QEvent::MouseButtonPress, onTie + QPoint(0, 46), Qt::LeftButton);
        QCOMPARE(graph.mWidget.GetSelected(), static_cast<cDynEQBand*>(nullptr));

        // Dragging band 3 far right sends its top frequency; the vertical position is ignored.
        const QPoint onBand3(int(graph.mWidget.FreqToX(50000)), 70);
        // The press is 3 pixels off the centre, still inside the handle. It selects the band but
        // must not report a frequency, as the count after the first move shows.
        SendMouse(&graph.mWidget, QEvent::MouseButtonPress, onBand3 + QPoint(3, 0), Qt::LeftButton);
        QCOMPARE(graph.mWidget.GetSelected(), graph.Band(3));
        // The move goes left, so the frequency has to fall below 50000; the 30 pixels down must
        // leave the handle on the 0 dB line.
        SendMouse(&graph.mWidget, QEvent::MouseMove, onBand3 + QPoint(-37, 30), Qt::LeftButton);
        QCOMPARE(graph.mDriver.mDragged.size(), size_t(1));
        QCOMPARE(graph.mDriver.mDragged.back().first, 3);
        QVERIFY(graph.mDriver.mDragged.back().second < 50000);
        QCOMPARE(graph.Band(3)->GetHandleY(), 70.0);
        // This x is about 840, well beyond the 515 pixel width, so the driver and the band must
        // both get the clamped word.
        SendMouse(&graph.mWidget, QEvent::MouseMove, onBand3 + QPoint(400, 0), Qt::LeftButton);
        QCOMPARE(graph.mDriver.mDragged.back(), std::make_pair(3, UWORD(55921)));
        QCOMPARE(graph.Band(3)->GetFrequency(), UWORD(55921));
        QVERIFY(graph.Band(3)->IsResponseDirty());
        SendMouse(&graph.mWidget, QEvent::MouseButtonRelease, onBand3, Qt::NoButton);
        QCOMPARE(graph.mWidget.GetSelected(), static_cast<cDynEQBand*>(nullptr));
        // Moves without a selection send nothing.
        SendMouse(&graph.mWidget, QEvent::MouseMove, QPoint(10, 10), Qt::LeftButton);
        // The two drags reported before the release are still the whole record.
        QCOMPARE(graph.mDriver.mDragged.size(), size_t(2));
    }

    void bypassDrawsEveryBandGrey()
    {
        cTestRuntime runtime;
        sGraph graph(515, 140);
        for (int band = 0; band < 4; ++band) {
            graph.mWidget.SetFreq(band, UWORD(20000 + band * 8000));
        }
        // Band 0 is boosted so that its fill covers the pixel sampled below.
        const double gains[4] = { 9.0, -9.0, 6.0, -6.0 };
        SetLiveGains(runtime, graph.mWidget, gains);
        graph.mWidget.SetBypass(true);
        // Taken while the bands are still inactive. Activating all of them under bypass must then
        // give the identical picture, so bypass overrides the active state.
        const QImage inactive = graph.mWidget.grab().toImage();
        for (int band = 0; band < 4; ++band) {
            graph.mWidget.SetBandActive(band, true);
        }
        QCOMPARE(graph.mWidget.grab().toImage(), inactive);
        graph.mWidget.SetBypass(false);
        const QImage coloured = graph.mWidget.grab().toImage();
        QVERIFY(coloured != inactive);
        // The grey fill of band 0 at its peak column: the grid background under (140, 140, 140, 120).
        const int x = int(graph.mWidget.FreqToX(20000));
        // At +9 dB the peak lies at 70 - 9 * 4.375, about 30.6, so y = 60 is inside the fill
        // between the curve and the 0 dB line.
        const QColor grey = inactive.pixelColor(x, 60);
        QVERIFY(grey.red() == grey.green() && grey.green() == grey.blue() && grey.red() > 40);
        QVERIFY(coloured.pixelColor(x, 60) != grey);
    }

    void refusals()
    {
        cTestRuntime runtime;
        sGraph graph(515, 140);
        cReportCapture reports;
        // Bands run from 0 to 3, so 4 and -1 are the nearest bad numbers on either side. Each
        // refused call reports exactly one error.
        graph.mWidget.SetEQTypeAndQ(4, cDynEQBand::Bell, 256);
        graph.mWidget.SetFreq(-1, 36707);
        QCOMPARE(reports.CountErrors(QStringLiteral("Band out of range! Band: 4")), 1);
        QCOMPARE(reports.CountErrors(QStringLiteral("Band out of range! Band: -1")), 1);
        // These three setters name themselves in their message, unlike the two above.
        graph.mWidget.SetThreshdBFS(4, -10.0);
        graph.mWidget.SetRatioG(4, -1.0);
        graph.mWidget.SetAboveBelow(4, true);
        QVERIFY(reports.HasError(QStringLiteral("Band out of range! ThreshdBFS Band: 4")));
        QVERIFY(reports.HasError(QStringLiteral("Band out of range! RatioG Band: 4")));
        QVERIFY(reports.HasError(QStringLiteral("Band out of range! AboveBelow Band: 4")));

        // A Q of zero or less is refused; the band keeps its Q.
        graph.mWidget.SetEQTypeAndQ(0, cDynEQBand::Bell, 148);
        // The type is valid here and only the Q is bad, yet the whole call must be dropped: a band
        // left as a low shelf with the old Q would be half updated.
        graph.mWidget.SetEQTypeAndQ(0, cDynEQBand::LowShelf, 0);
        QVERIFY(reports.HasError(QStringLiteral("Q out of range! Band: 0 Q: 0")));
        QCOMPARE(graph.Band(0)->GetQ(), 148);
        QCOMPARE(graph.Band(0)->GetType(), cDynEQBand::Bell);

        // A graph without width maps every x to the left end and paints without reading columns.
        graph.mWidget.resize(0, 140);
        // With a width of 0 the mapping from x to frequency has nothing to divide by, so painting
        // and XToFreq both have to cope with it.
        graph.mWidget.grab();
        QCOMPARE(graph.mWidget.XToFreq(10.0), UWORD(10699));
        graph.mWidget.resize(1, 1);
        QVERIFY(!graph.mWidget.grab().isNull());
        // The sample count follows the width down to a single column, and painting that one column
        // has to work.
        QCOMPARE(graph.Band(0)->GetSampleCount(), 1);
    }
};

VX_TEST_CLASS(tst_DynEQWidget)
} // namespace tst_dyneqwidget
#include "tst_dyneqwidget.moc"
