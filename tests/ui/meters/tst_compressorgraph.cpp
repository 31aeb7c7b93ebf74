// The compressor graph and its driver on the real router: parameter words into the widget, the
// ignored ratio beyond the table, drags and their limits, what the tick sends (only dragged,
// changed values, never an echo), the press distance, and curve points against the transfer law.
#include "support/fakemodelobject.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/meters/meterstesthelpers.h"
#include "ui/meters/compressorgraphwidget.h"

#include <QSignalSpy>
#include <QTest>
#include <cmath>

namespace tst_compressorgraph {

using meterstest::DBWord;
using meterstest::SendMouse;
using meterstest::TickDriver;
using vxtest::cFakeModelObject;
using vxtest::cReportCapture;
using vxtest::cTestRuntime;
using vxtest::MakeMessage;

// High byte first: 0x8600 gives { 0x86, 0x00 }. It takes the raw word where DBWord takes decibels,
// because the ratio is sent as index * 256 without the 0x8000 offset.
std::vector<UBYTE> Word(UWORD word)
{
    return { UBYTE(word >> 8), UBYTE(word & 0xFF) };
}

// A 200-pixel graph whose driver is linked both ways with a stand-in compressor.
struct sGraph
{
    // The runtime must outlive the graph, which keeps a reference to it.
    explicit sGraph(cTestRuntime& runtime)
        : mRuntime(runtime)
    {
        mWidget.resize(200, 200);
        mWidget.Setup("Test Comp Graph Widget");
        mWidget.grab(); // delivers the pending resize
        // Both directions use the same method number. The first link carries network values to the
        // driver, the second brings what the tick sends back to mCompressor, where the tests count
        // it.
        for (UWORD method = 0x1000; method <= 0x1005; ++method) {
            runtime.Subscribe(mCompressor, method, *mWidget.GetDriver(), method);
            runtime.Subscribe(*mWidget.GetDriver(), method, mCompressor, method);
        }
    }
    // Drains before returning, so the widget's getters can be checked on the next line.
    void Network(UWORD method, const std::vector<UBYTE>& payload)
    {
        mCompressor.Send(method, payload);
        mRuntime.Drain();
    }
    void Tick() { TickDriver(*mWidget.GetDriver(), mRuntime); }
    // The press must land on a control point to take it, so callers pass a fresh ControlPoint as
    // the start. The move is a single jump and may end far outside the widget. The release passes
    // NoButton because the buttons are those still held after the event.
    void Drag(QPoint from, QPoint to)
    {
        SendMouse(&mWidget, QEvent::MouseButtonPress, from, Qt::LeftButton);
        SendMouse(&mWidget, QEvent::MouseMove, to, Qt::LeftButton);
        SendMouse(&mWidget, QEvent::MouseButtonRelease, to, Qt::NoButton);
    }
    cTestRuntime& mRuntime;
    // Declared before the widget, so it is destroyed after it.
    cFakeModelObject mCompressor { "Test Compressor", 6 };
    cCompressorGraphWidget mWidget;
};

// Tests that need the router build a runtime first and then an sGraph on it. curvePoints needs
// neither, as it calls only static functions of the widget.
class tst_CompressorGraph : public QObject
{
    Q_OBJECT

private slots:
    void networkValues()
    {
        cTestRuntime runtime;
        sGraph graph(runtime);
        // Offset-binary levels: 0x8000 + 6 * 256 = 0x8600 is +6 dB, and 0x8000 - 20 * 256 = 0x6C00
        // is -20 dB.
        graph.Network(0x1001, Word(0x8000 + 6 * 256));
        graph.Network(0x1002, Word(0x8000 - 20 * 256));
        QCOMPARE(graph.mWidget.GetGain(), 6.0f);
        QCOMPARE(graph.mWidget.GetThreshold(), -20.0f);
        // The index sits in the high byte: 40 * 256 = 0x2800. Index 40 is the last one accepted
        // here; 41 below leaves it in place.
        graph.Network(0x1003, Word(40 * 256));
        QCOMPARE(graph.mWidget.GetRatioIndex(), UWORD(40));
        QCOMPARE(cCompressorGraphWidget::RatioFor(0, graph.mWidget.GetRatioIndex()), 60.0f);
        graph.Network(0x1003, Word(41 * 256));
        QCOMPARE(graph.mWidget.GetRatioIndex(), UWORD(40));

        // The capture must exist before the bad payload is sent. One byte cannot hold a word, so
        // the driver reports it and the threshold keeps its -20 dB.
        cReportCapture reports;
        graph.Network(0x1002, { 0x80 });
        QVERIFY(reports.HasError(QStringLiteral("too short")));
        QCOMPARE(graph.mWidget.GetThreshold(), -20.0f);

        // Network values are not echoed; untouched values are never sent.
        graph.mCompressor.Clear();
        // The record was cleared just before, so anything received now could only come from this
        // tick.
        graph.Tick();
        QCOMPARE(graph.mCompressor.Received().size(), size_t(0));

        // Paints at any side; beyond 506 pixels the ratio point still reads inside the curve.
        QVERIFY(!graph.mWidget.grab().isNull());
        graph.mWidget.resize(600, 600);
        // Grabbing comes before the size checks because it also delivers the pending resize.
        QVERIFY(!graph.mWidget.grab().isNull());
        QCOMPARE(graph.mWidget.GetSide(), 600);
        QCOMPARE(graph.mWidget.ControlPoint(cCompressorGraphWidget::DRAG_RATIO).x(), 589);
        graph.mWidget.resize(8, 8);
        QVERIFY(!graph.mWidget.grab().isNull());
    }

    void dragsAndWhatTheTickSends()
    {
        cTestRuntime runtime;
        sGraph graph(runtime);
        graph.Network(0x1001, Word(0x8000 + 6 * 256));
        graph.mCompressor.Clear();
        const QPoint gain = graph.mWidget.ControlPoint(cCompressorGraphWidget::DRAG_GAIN);
        // 500 pixels is more than the whole 200-pixel graph, so the drag ends at the upper gain
        // limit wherever the point started.
        graph.Drag(gain, gain - QPoint(0, 500));
        QCOMPARE(graph.mWidget.GetGain(), 18.0f);
        graph.Tick();
        // The second tick finds the gain unchanged since the first and must send nothing, hence
        // the single message expected below.
        graph.Tick();
        const auto sent = graph.mCompressor.Received(0x1001);
        QCOMPARE(sent.size(), size_t(1));
        QCOMPARE(sent[0].GetUWORD(0), UWORD(0x8000 + 18 * 256));
        QCOMPARE(graph.mCompressor.Count(0x1002), 0);
        QCOMPARE(graph.mCompressor.Count(0x1003), 0);

        // The point moved with the gain, so its position is read again; a press at the old place
        // could miss it.
        const QPoint lowered = graph.mWidget.ControlPoint(cCompressorGraphWidget::DRAG_GAIN);
        graph.Drag(lowered, lowered + QPoint(0, 500));
        QCOMPARE(graph.mWidget.GetGain(), 0.0f);

        const QPoint threshold = graph.mWidget.ControlPoint(cCompressorGraphWidget::DRAG_THRESHOLD);
        graph.Drag(threshold, threshold + QPoint(500, 0));
        QCOMPARE(graph.mWidget.GetThreshold(), 18.0f);
        const QPoint raised = graph.mWidget.ControlPoint(cCompressorGraphWidget::DRAG_THRESHOLD);
        graph.Drag(raised, raised - QPoint(500, 0));
        QCOMPARE(graph.mWidget.GetThreshold(), -46.0f);
        // Both threshold drags happened before this tick, so the value sent is the final one:
        // 0x8000 - 46 * 256 = 0x5200.
        graph.Tick();
        QCOMPARE(graph.mCompressor.Received(0x1002).back().GetUWORD(0), UWORD(0x8000 - 46 * 256));
    }

    void pressSelection()
    {
        cTestRuntime runtime;
        sGraph graph(runtime);
        QSignalSpy selected(&graph.mWidget, &cCompressorGraphWidget::DragPointSelected);
        const QPoint gain = graph.mWidget.ControlPoint(cCompressorGraphWidget::DRAG_GAIN);
        SendMouse(&graph.mWidget, QEvent::MouseButtonPress, gain, Qt::LeftButton);
        SendMouse(&graph.mWidget, QEvent::MouseButtonRelease, gain, Qt::NoButton);
        // 40 pixels beside the point is too far to take it, so no drag point is current.
        SendMouse(&graph.mWidget, QEvent::MouseButtonPress, gain + QPoint(8 + 32, 0), Qt::LeftButton);
        QCOMPARE(graph.mWidget.GetCurrentDragPoint(), cCompressorGraphWidget::DRAG_NONE);
        SendMouse(&graph.mWidget, QEvent::MouseButtonRelease, gain, Qt::NoButton);
        SendMouse(&graph.mWidget, QEvent::MouseButtonPress, gain, Qt::LeftButton);
        // The release deselects silently: the far press changes nothing, the second press on the
        // point emits again.
        QCOMPARE(selected.count(), 2);
        // The second emission is the one from the last press; its first argument is the point
        // selected.
        QCOMPARE(selected.at(1).at(0).value<cCompressorGraphWidget::eCompDragPoint>(),
                 cCompressorGraphWidget::DRAG_GAIN);
        QCOMPARE(graph.mWidget.GetCurrentDragPoint(), cCompressorGraphWidget::DRAG_GAIN);
    }

    // With type 0, index 16 is 2:1 and index 40 is 60:1, which stands for infinity. The 2:1 row
    // gives -20 + 10 / 2 = -15 dB, the infinity row -30 + 30 / 60 = -29.5 dB.
    void curvePoints_data()
    {
        QTest::addColumn<float>("input");
        QTest::addColumn<float>("threshold");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("softKnee");
        QTest::newRow("hard, below the threshold") << -50.0f << -20.0f << 0 << 16 << false;
        QTest::newRow("hard, 2:1 above") << -10.0f << -20.0f << 0 << 16 << false;
        QTest::newRow("hard, infinity") << 0.0f << -30.0f << 0 << 40 << false;
        // At the threshold v is 0, but the knee still gives g = 0.0526, so the soft curve already
        // reduces here.
        QTest::newRow("soft, at the threshold") << -20.0f << -20.0f << 0 << 24 << true;
        QTest::newRow("soft, far above") << 10.0f << -20.0f << 5 << 20 << true;
        // A negative ratio turns the curve downwards: -20 + 10 / -5 = -22 dB, below the threshold
        // although the input is above it.
        QTest::newRow("type 4, -5:1") << -10.0f << -20.0f << 4 << 34 << false;
    }
    void curvePoints()
    {
        QFETCH(float, input);
        QFETCH(float, threshold);
        QFETCH(int, type);
        QFETCH(int, index);
        QFETCH(bool, softKnee);
        const double ratio = cCompressorGraphWidget::RatioFor(type, UWORD(index));
        // The law in double, with levels relative to +18 dB.
        const double x = std::pow(10.0, (input - 18.0) / 20.0);
        const double t = std::log(std::pow(10.0, (threshold - 18.0) / 20.0)) / 16.0;
        // v is the log distance above the threshold, divided by 16. The power of 16 in the
        // expected value undoes that division.
        const double v = std::log(x) / 16.0 - t;
        double g = softKnee ? 0.52649117 * v * v + 0.57880676 * v + 0.05261576 : v;
        // Below the threshold a hard v is negative; cutting it to 0 makes the gain factor 1, so
        // the input passes unchanged.
        g = std::max(0.0, g);
        const double expected = 20.0 * std::log10(std::pow(std::exp(g * (1.0 / ratio - 1.0)), 16.0) * x) + 18.0;
        // The input goes in relative to +18 dB and the result comes back the same way, but the
        // threshold is passed as an absolute level.
        const float output = cCompressorGraphWidget::TransferOutput(input - 18.0f, threshold, float(ratio), softKnee)
            + 18.0f;
        QVERIFY2(std::abs(output - expected) < 0.01, qPrintable(QString::number(output)));
        // Without a knee the law reduces to a straight line in decibels, which checks the formula
        // above independently. A soft curve leaves that line, so it is skipped.
        if (!softKnee) {
            const double hard = input <= threshold ? input : threshold + (input - threshold) / ratio;
            QVERIFY2(std::abs(output - hard) < 0.01, qPrintable(QString::number(output)));
        }
    }
};

VX_TEST_CLASS(tst_CompressorGraph)

} // namespace tst_compressorgraph

#include "tst_compressorgraph.moc"
