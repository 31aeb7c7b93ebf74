// The dynamic EQ band and its meter feed: a new band's state, frequency clamping, sizing and the
// handle (clamp and hit rectangle); the feed's start-up hold-off, one repaint per changed cycle,
// the -18 dB offset, and short payloads.
#include "support/testregistry.h"
#include "ui/dyneqgraph/dyneqtesthelpers.h"
#include "ui/meters/meterstesthelpers.h"

#include <QTest>

namespace tst_dyneqband {

using dyneqtest::SendBandValue;
using dyneqtest::sGraph;
using meterstest::cPaintCounter;
using meterstest::FlushEvents;
using vxtest::cReportCapture;
using vxtest::cTestRuntime;

class tst_DynEQBand : public QObject
{
    Q_OBJECT

private slots:
    void newBandAndFrequencyClamp()
    {
        cTestRuntime runtime;
        cDynEQWidget* noOwner = nullptr;
        cDynEQBand lone(noOwner, 2);
        QCOMPARE(lone.GetFrequency(), UWORD(36707));
        QCOMPARE(lone.GetType(), cDynEQBand::Bell);
        QCOMPARE(lone.GetQ(), 1);
        QCOMPARE(lone.GetThreshdBFS(), 0.0);
        QCOMPARE(lone.GetRangeGain(), 0.0);
        QVERIFY(lone.IsGainDirty() && lone.IsResponseDirty() && lone.IsRangeCurveDirty());
        QVERIFY(!lone.IsActive() && !lone.IsInitialised());
        QCOMPARE(lone.GetMainColour(), QColor(255, 0, 0, 255));
        QCOMPARE(lone.GetFillColour(), QColor(255, 0, 0, 255));
        // Before the first sizing a type change tells no one (there is no owner to tell here).
        lone.SetType(cDynEQBand::HighShelf);
        QCOMPARE(lone.GetType(), cDynEQBand::HighShelf);

        sGraph graph(515, 140);
        cDynEQBand* band = graph.Band(0);
        band->SetFrequency(100);
        QCOMPARE(band->GetFrequency(), UWORD(15307));
        band->SetFrequency(65000);
        QCOMPARE(band->GetFrequency(), UWORD(55921));
        band->SetFrequency(36707);
        QCOMPARE(band->GetFrequency(), UWORD(36707));
    }

    void sizingAndHandle()
    {
        cTestRuntime runtime;
        sGraph graph(515, 140);
        cDynEQBand* band = graph.Band(1);
        band->SetSampleCount(300);
        QCOMPARE(band->GetSampleCount(), 300);
        QCOMPARE(band->GetLiveCurve(), std::vector<double>(300, 70.0));
        QCOMPARE(band->GetRangeCurve(), std::vector<double>(300, 70.0));
        QCOMPARE(band->GetResponse(), std::vector<std::complex<double>>(300, { 0.0, 0.0 }));
        QVERIFY(band->IsInitialised() && band->IsResponseDirty());
        band->SetSampleCount(515);

        band->SetHandleX(100.7, false);
        band->SetHandleY(50.2);
        const QRect rect = band->GetHandleRect();
        QCOMPARE(rect.left(), 94);
        QCOMPARE(rect.top(), 44);
        QCOMPARE(rect.right(), 105);
        QCOMPARE(rect.bottom(), 55);

        band->SetHandleX(2000.0, true);
        QCOMPARE(band->GetHandleX(), double(band->GetXMax()));
        QCOMPARE(band->GetXMax(), int(graph.mWidget.FreqToX(55921)));
        band->SetHandleY(-30.0); // above the top limit: kept until the next clamp
        QCOMPARE(band->GetHandleY(), -30.0);
        band->SetHandleX(-50.0, true);
        QCOMPARE(band->GetHandleX(), double(band->GetXMin()));
        QCOMPARE(band->GetHandleY(), double(band->GetYTop()));
        QCOMPARE(band->GetYTop(), int(graph.mWidget.DBToY(15.0)));
    }

    void meterFeedHoldsOffThenRepaintsOncePerChangedCycle()
    {
        cTestRuntime runtime;
        sGraph graph(515, 140);
        graph.mWidget.show();
        FlushEvents();
        cDynEQMeterNetObject* meter = graph.mWidget.GetMeter();
        cPaintCounter paints(&graph.mWidget);

        for (int message = 0; message < 200; ++message) {
            SendBandValue(runtime, meter, message % 4, SWORD(256 * (message % 7)));
            FlushEvents();
            for (UBYTE band = 0; band < 4 && message < 199; ++band) {
                QCOMPARE(meter->GetBandValue(band), UWORD(0));
            }
        }
        // The 200th message ends the hold-off: the values show from now on, still unpainted.
        QCOMPARE(meter->GetBandValue(3), UWORD(4608 + 256 * (199 % 7)));
        QCOMPARE(paints.mPaints, 0);
        QCOMPARE(meter->GetStartupCycles(), UBYTE(0));

        // The next cycle changes values: one repaint at its end, none before.
        SendBandValue(runtime, meter, 0, -4608);
        SendBandValue(runtime, meter, 1, 0);
        SendBandValue(runtime, meter, 2, 256);
        FlushEvents();
        QCOMPARE(paints.mPaints, 0);
        SendBandValue(runtime, meter, 3, 512);
        FlushEvents();
        QCOMPARE(paints.mPaints, 1);
        QCOMPARE(meter->GetBandValue(0), UWORD(0));
        QCOMPARE(meter->GetBandValue(1), UWORD(4608));
        QCOMPARE(meter->GetBandValue(2), UWORD(4864));

        // A cycle of the same values repaints nothing; four messages of one band are a cycle too.
        for (int band = 0; band < 4; ++band) {
            SendBandValue(runtime, meter, band, meter->GetBandValue(UBYTE(band)) - 4608);
        }
        FlushEvents();
        QCOMPARE(paints.mPaints, 1);
        for (int message = 0; message < 4; ++message) {
            SendBandValue(runtime, meter, 2, SWORD(message * 256));
        }
        FlushEvents();
        QCOMPARE(paints.mPaints, 2);
        QCOMPARE(meter->GetBandValue(2), UWORD(4608 + 3 * 256));
    }

    void shortPayloadIsReportedAndIgnored()
    {
        cTestRuntime runtime;
        sGraph graph(515, 140);
        cDynEQMeterNetObject* meter = graph.mWidget.GetMeter();
        cReportCapture reports;
        for (int message = 0; message < 3; ++message) {
            runtime.Post(vxtest::MakeMessage(meter->GetHandle(), 0x101, { 0x12 }));
        }
        runtime.Drain();
        QVERIFY(reports.HasError(QStringLiteral("meter message of 1 bytes")));
        // The ignored messages counted nothing: 200 good ones still only end the hold-off.
        for (int message = 0; message < 200; ++message) {
            SendBandValue(runtime, meter, message % 4, 256);
        }
        QCOMPARE(meter->GetStartupCycles(), UBYTE(0));
        QCOMPARE(meter->GetBandValue(1), UWORD(4608 + 256));
    }
};

VX_TEST_CLASS(tst_DynEQBand)
} // namespace tst_dyneqband
#include "tst_dyneqband.moc"
