// The gate graph and its driver on the real router: both points stacked at depth 0 and taken
// together by a press, clamped network and drag values, the curve's step at the threshold, the
// depth point kept on the bottom row, and what the tick sends.
#include "support/fakemodelobject.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/meters/meterstesthelpers.h"
#include "ui/meters/gategraphwidget.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_gategraph {

using meterstest::DBWord;
using meterstest::SendMouse;
using meterstest::TickDriver;
using vxtest::cFakeModelObject;
using vxtest::cReportCapture;
using vxtest::cTestRuntime;

struct sGraph
{
    explicit sGraph(cTestRuntime& runtime)
        : mRuntime(runtime)
    {
        mWidget.resize(184, 184);
        mWidget.Setup("Test Gate Graph Widget");
        mWidget.grab(); // delivers the pending resize
        for (UWORD method = 0x1000; method <= 0x1002; ++method) {
            runtime.Subscribe(mGate, method, *mWidget.GetDriver(), method);
            runtime.Subscribe(*mWidget.GetDriver(), method, mGate, method);
        }
    }
    void Network(UWORD method, const std::vector<UBYTE>& payload)
    {
        mGate.Send(method, payload);
        mRuntime.Drain();
    }
    void Tick() { TickDriver(*mWidget.GetDriver(), mRuntime); }
    cTestRuntime& mRuntime;
    cFakeModelObject mGate { "Test Gate", 3 };
    cGateGraphWidget mWidget;
};

class tst_GateGraph : public QObject
{
    Q_OBJECT

private slots:
    void networkValuesClamp()
    {
        cTestRuntime runtime;
        sGraph graph(runtime);
        graph.Network(0x1001, DBWord(70));
        graph.Network(0x1002, DBWord(-80));
        QCOMPARE(graph.mWidget.GetDepth(), 60.0f);
        QCOMPARE(graph.mWidget.GetThreshold(), -72.0f);
        graph.Network(0x1002, DBWord(20));
        QCOMPARE(graph.mWidget.GetThreshold(), 12.0f);
        cReportCapture reports;
        graph.Network(0x1001, { 0x80 });
        QVERIFY(reports.HasError(QStringLiteral("too short")));
        QCOMPARE(graph.mWidget.GetDepth(), 60.0f);
        graph.mGate.Clear();
        graph.Tick();
        QCOMPARE(graph.mGate.Received().size(), size_t(0));
        QVERIFY(!graph.mWidget.grab().isNull());
    }

    void curveAndPoints()
    {
        cTestRuntime runtime;
        sGraph graph(runtime);
        // Threshold -72: the step is at the left edge, the curve is the whole diagonal.
        graph.Network(0x1001, DBWord(20));
        graph.Network(0x1002, DBWord(-72));
        const std::vector<float> diagonal = graph.mWidget.CurvePoints();
        QCOMPARE(diagonal.size(), size_t(184));
        for (std::size_t x = 0; x < diagonal.size(); ++x)
            QCOMPARE(diagonal[x], 183.0f - float(x));

        // Threshold -20, depth 20: 40 pixels lower left of the step.
        graph.Network(0x1002, DBWord(-20));
        const int tx = graph.mWidget.ControlPoint(cGateGraphWidget::DRAG_THRESHOLD).x();
        const std::vector<float> stepped = graph.mWidget.CurvePoints();
        QCOMPARE(stepped[std::size_t(tx - 1)], 183.0f - float(tx - 1) + 40.0f);
        QCOMPARE(stepped[std::size_t(tx)], 183.0f - float(tx));
        QCOMPARE(graph.mWidget.ControlPoint(cGateGraphWidget::DRAG_DEPTH).y(),
                 graph.mWidget.ControlPoint(cGateGraphWidget::DRAG_THRESHOLD).y() + 40);

        // A deep depth keeps its point on the bottom row.
        graph.Network(0x1001, DBWord(60));
        graph.Network(0x1002, DBWord(-60));
        QCOMPARE(graph.mWidget.ControlPoint(cGateGraphWidget::DRAG_DEPTH).y(), 183);
    }

    void dragsAndTicks()
    {
        cTestRuntime runtime;
        sGraph graph(runtime);
        graph.Network(0x1002, DBWord(-20));
        QSignalSpy selected(&graph.mWidget, &cGateGraphWidget::DragPointSelected);
        // Depth 0: both points on top of each other; a press takes both.
        const QPoint point = graph.mWidget.ControlPoint(cGateGraphWidget::DRAG_THRESHOLD);
        QCOMPARE(graph.mWidget.ControlPoint(cGateGraphWidget::DRAG_DEPTH), point);
        SendMouse(&graph.mWidget, QEvent::MouseButtonPress, point + QPoint(2, 2), Qt::LeftButton);
        QCOMPARE(graph.mWidget.GetCurrentDragPoint(), cGateGraphWidget::DRAG_BOTH);
        QCOMPARE(selected.count(), 1);
        // Down by 40 pixels (20 dB) below the diagonal at the same x.
        SendMouse(&graph.mWidget, QEvent::MouseMove, point + QPoint(2, 42), Qt::LeftButton);
        QCOMPARE(graph.mWidget.GetThreshold(), -20.0f);
        QCOMPARE(graph.mWidget.GetDepth(), 20.0f);
        SendMouse(&graph.mWidget, QEvent::MouseButtonRelease, point + QPoint(2, 42), Qt::NoButton);
        QCOMPARE(graph.mWidget.GetCurrentDragPoint(), cGateGraphWidget::DRAG_DEPTH);

        graph.Tick();
        graph.Tick();
        QCOMPARE(graph.mGate.Count(0x1001), 1);
        QCOMPARE(graph.mGate.Received(0x1001)[0].GetUWORD(0), UWORD(0x8000 + 20 * 256));
        // The threshold was dragged but kept the network's value: nothing to send.
        QCOMPARE(graph.mGate.Count(0x1002), 0);

        // Depth drags stop at 60 and 0, threshold drags at 12 and -72.
        const QPoint depth = graph.mWidget.ControlPoint(cGateGraphWidget::DRAG_DEPTH);
        SendMouse(&graph.mWidget, QEvent::MouseButtonPress, depth, Qt::LeftButton);
        SendMouse(&graph.mWidget, QEvent::MouseMove, depth + QPoint(0, 400), Qt::LeftButton);
        QCOMPARE(graph.mWidget.GetDepth(), 60.0f);
        SendMouse(&graph.mWidget, QEvent::MouseMove, depth - QPoint(0, 400), Qt::LeftButton);
        QCOMPARE(graph.mWidget.GetDepth(), 0.0f);
        SendMouse(&graph.mWidget, QEvent::MouseButtonRelease, depth, Qt::NoButton);
        graph.Network(0x1001, DBWord(30));
        const QPoint threshold = graph.mWidget.ControlPoint(cGateGraphWidget::DRAG_THRESHOLD);
        SendMouse(&graph.mWidget, QEvent::MouseButtonPress, threshold, Qt::LeftButton);
        QCOMPARE(graph.mWidget.GetCurrentDragPoint(), cGateGraphWidget::DRAG_THRESHOLD);
        SendMouse(&graph.mWidget, QEvent::MouseMove, threshold + QPoint(400, 0), Qt::LeftButton);
        QCOMPARE(graph.mWidget.GetThreshold(), 12.0f);
        SendMouse(&graph.mWidget, QEvent::MouseMove, threshold - QPoint(600, 0), Qt::LeftButton);
        QCOMPARE(graph.mWidget.GetThreshold(), -72.0f);
    }
};

VX_TEST_CLASS(tst_GateGraph)

} // namespace tst_gategraph

#include "tst_gategraph.moc"
