// The multiband meter feed: the start-up hold of 50 rounds, the level-to-gain conversion, one
// notification per changed round, rounds counted by messages, other methods to the base, short
// payloads refused.
#include "net/core/vxnetmessage.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/fxgraphs/multibcompmeternetobject.h"
#include "ui/fxgraphs/multibcompoverallgaincurvewidget.h"
#include "ui/fxgraphs/multibcomptesthelpers.h"

#include <QTest>
#include <cmath>

namespace tst_multibcompmeterfeed {

using namespace vxmultibcomptest;

void Send(cMultiBCompMeterNetObject& meter, UWORD method, SWORD value, UWORD length = 2)
{
    cVXNetMessage message;
    message.SetMethod(method);
    message.SetLength(length);
    if (length >= 2)
        message.SetSWORD(value, 0);
    meter.EntrypointMessage(message);
}

// One round: a value for each of the first `bands` methods.
void Round(cMultiBCompMeterNetObject& meter, int bands, SWORD value)
{
    for (int band = 0; band < bands; ++band)
        Send(meter, static_cast<UWORD>(0x100 + band), value);
}

class tst_MultiBCompMeterFeed : public QObject
{
    Q_OBJECT

private slots:
    void holdsFiftyRoundsThenNotifiesChangedRoundsOnce()
    {
        vxtest::cTestRuntime runtime;
        auto display = MakeDisplay(0, 573, 128);
        cMultiBCompOverallGainCurveWidget& graph = *display->GetGainCurveGraph();
        cMultiBCompMeterNetObject& meter = *graph.GetMeter();
        QCOMPARE(runtime.Router().FindObject("Test MultiBandComp4 1 Meter Netobject"), static_cast<cNetObject*>(&meter));
        graph.UpdateCurves(); // clears every curve flag
        QVERIFY(!graph.IsLiveCurveDirty());
        for (int round = 0; round < 49; ++round)
            Round(meter, 4, SWORD(-1536 - round));
        QCOMPARE(meter.GetMeterValue(3), SWORD(-1584)); // stored while held
        QCOMPARE(meter.GetBandGain(0), 1.0);
        Round(meter, 4, -1585);
        QVERIFY(!graph.IsLiveCurveDirty());
        QCOMPARE(meter.GetStartupHold(), UBYTE(0));
        // Live: a changed round notifies; an unchanged one does not.
        Round(meter, 4, -1536);
        QVERIFY(graph.IsLiveCurveDirty());
        QVERIFY(std::fabs(meter.GetBandGain(2) - 0.501) < 0.0005);
        graph.UpdateCurves();
        Round(meter, 4, -1536);
        QVERIFY(!graph.IsLiveCurveDirty());
        // A round is counted by messages, whichever bands they carry.
        Send(meter, 0x100, -5120);
        Send(meter, 0x100, -5120);
        Send(meter, 0x101, -1536);
        QVERIFY(!graph.IsLiveCurveDirty());
        Send(meter, 0x100, -5120);
        QVERIFY(graph.IsLiveCurveDirty());
        QVERIFY(std::fabs(meter.GetBandGain(0) - 0.1) < 1e-12);
    }

    void levelsToGain_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<double>("gain");
        QTest::newRow("0 dB") << 0 << 1.0;
        QTest::newRow("-6 dB") << -1536 << std::pow(10.0, -0.3);
        QTest::newRow("-20 dB") << -5120 << 0.1;
    }
    void levelsToGain()
    {
        QFETCH(int, value);
        QFETCH(double, gain);
        vxtest::cTestRuntime runtime;
        cMultiBCompMeterNetObject meter("Meter", 3, nullptr);
        for (int round = 0; round <= 50; ++round)
            Round(meter, 3, SWORD(value));
        QVERIFY(std::fabs(meter.GetBandGain(1) - gain) < 1e-12);
    }

    void threeBandsCountTheFourthAndPassOthersOn()
    {
        vxtest::cTestRuntime runtime;
        vxtest::cReportCapture capture;
        auto display = MakeDisplay(1, 573, 128);
        cMultiBCompOverallGainCurveWidget& graph = *display->GetGainCurveGraph();
        cMultiBCompMeterNetObject& meter = *graph.GetMeter();
        for (int round = 0; round < 50; ++round)
            Round(meter, 3, 0);
        graph.UpdateCurves();
        // 0x103 is kept and completes the round with two others.
        Send(meter, 0x100, 0);
        Send(meter, 0x101, 0);
        QVERIFY(!graph.IsLiveCurveDirty());
        Send(meter, 0x103, -512);
        QCOMPARE(meter.GetMeterValue(3), SWORD(-512));
        QVERIFY(graph.IsLiveCurveDirty());
        // 0x104 and 0xFF are the base's (an unknown method), and count nothing.
        Send(meter, 0x104, -512);
        Send(meter, 0xFF, -512);
        QCOMPARE(capture.CountErrors(QStringLiteral("Unknown Method: 104")), 1);
        QCOMPARE(capture.CountErrors(QStringLiteral("Unknown Method: FF")), 1);
        // A value without its two bytes is refused and counts nothing.
        graph.UpdateCurves();
        Send(meter, 0x100, 0, 1);
        QVERIFY(capture.HasError(QStringLiteral("Multiband meter value without its level")));
        Send(meter, 0x101, -100);
        Send(meter, 0x102, -100);
        QVERIFY(!graph.IsLiveCurveDirty());
        Send(meter, 0x100, -100);
        QVERIFY(graph.IsLiveCurveDirty());
    }
};

VX_TEST_CLASS(tst_MultiBCompMeterFeed)

} // namespace tst_multibcompmeterfeed

#include "tst_multibcompmeterfeed.moc"
