// The parametric EQ graph: the layouts and drivers of each mode, band values from the pump,
// touch selection (distance limit, ties), drags that stop at the range ends, pass bands that
// move in frequency only, the high-pass band's drag range, a disabled graph ignoring touches,
// and the summed response.
#include "net/core/convert.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/eqgraphs/eqresponse.h"
#include "ui/eqgraphs/parametricwidget.h"

#include <QSignalSpy>
#include <QTest>
#include <cmath>

namespace tst_parametricwidget {

using vxtest::cRecordingProbe;
using vxtest::cReportCapture;
using vxtest::cTestRuntime;
using vxtest::MakeMessage;

// A graph of the given mode, 800 by 200, set up.
struct sGraph
{
    // The graph holds one response value per pixel column and places its handles by pixel, so the
    // size is set before Setup. The last name is for the high-pass driver, which exists only in
    // the modes that have that band.
    explicit sGraph(int mode)
    {
        mWidget.resize(800, 200);
        mWidget.Setup("Input 1 PEQ Graph Widget", mode, "Input 1 HPF Graph Widget");
    }
    void Press(QPoint at) { QTest::mousePress(&mWidget, Qt::LeftButton, Qt::NoModifier, at); }
    // Presses at one point and moves to another in a single step. No release is sent, so the drag
    // is left open and the next one starts with a new press.
    void Drag(QPoint from, QPoint to)
    {
        Press(from);
        // The event is built by hand because the target may lie far outside the widget. A move has
        // no changed button, so the held left button goes in the second button argument; without
        // it the move would not look like a drag.
        QMouseEvent move(QEvent::MouseMove, QPointF(to), QPointF(mWidget.mapToGlobal(to)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&mWidget, &move);
    }
    // Read from the band on each call, so it must be called again after a drag or a change of
    // value.
    QPoint Handle(int band) const { return QPoint(mWidget.Band(band)->mHandleX, mWidget.Band(band)->mHandleY); }

    cTestRuntime mRuntime;
    cParametricWidget mWidget;
};

class tst_ParametricWidget : public QObject
{
    Q_OBJECT

private slots:
    void modesBuildTheirBandsAndDrivers_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("bands");
        QTest::addColumn<bool>("hpf");
        QTest::addColumn<int>("parameters");
        QTest::addColumn<bool>("decadeLabels");
        // The parameter count is 6 + 7 * bands: 34 for four bands, 20 for two and 13 for one.
        // Preamp mode has no parametric driver, so its 0 is not compared.
        QTest::newRow("channel") << 1 << 4 << true << 34 << false;
        QTest::newRow("effect") << 2 << 4 << false << 34 << false;
        QTest::newRow("side chain") << 3 << 2 << false << 20 << true;
        QTest::newRow("preamp") << 4 << 0 << true << 0 << true;
        QTest::newRow("talkback") << 5 << 1 << false << 13 << true;
        // A mode that is not in the list falls back to the channel layout, high-pass band
        // included.
        QTest::newRow("unlisted is channel") << 9 << 4 << true << 34 << false;
    }
    void modesBuildTheirBandsAndDrivers()
    {
        QFETCH(int, mode);
        QFETCH(int, bands);
        QFETCH(bool, hpf);
        QFETCH(int, parameters);
        QFETCH(bool, decadeLabels);
        sGraph graph(mode);
        QCOMPARE(graph.mWidget.NumberOfBands(), bands);
        QCOMPARE(graph.mWidget.IsDecadeLabelsOnly(), decadeLabels);
        QCOMPARE(graph.mWidget.HPFDriver() != nullptr, hpf);
        QCOMPARE(graph.mWidget.ParametricDriver() != nullptr, mode != 4);
        if (graph.mWidget.ParametricDriver())
            QCOMPARE(int(graph.mWidget.ParametricDriver()->GetNumberOfParameters()), parameters);
        cReportCapture capture;
        // A second Setup is reported even with the same mode; the new names are there to differ
        // from the first ones.
        graph.mWidget.Setup("again", mode, "again");
        QVERIFY(capture.HasError("previously set up"));
    }

    void preampModeSelectsTheHighPassBandOnAnyPress()
    {
        sGraph graph(4);
        QSignalSpy hpf(&graph.mWidget, &cParametricWidget::HPFBandSelected);
        // The point is near the bottom right corner, well away from the handle: with a single band
        // there is no distance limit.
        graph.Press(QPoint(790, 190));
        QCOMPARE(hpf.count(), 1);
        QCOMPARE(graph.mWidget.SelectedBand(), cParametricWidget::kHPFBandIndex);
    }

    void pressSelection()
    {
        sGraph graph(2);
        QSignalSpy peq(&graph.mWidget, &cParametricWidget::PEQBandSelected);
        // Far from every handle: nothing selected, nothing emitted.
        const QPoint band1 = graph.Handle(1);
        // 41 pixels below the handle is too far, while 30 pixels below, further down, is near
        // enough. The limit lies between the two.
        graph.Press(QPoint(band1.x(), band1.y() + 8 + 33));
        QCOMPARE(graph.mWidget.SelectedBand(), cParametricWidget::kNoBand);
        QCOMPARE(peq.count(), 0);
        graph.Press(band1 + QPoint(0, 30));
        QCOMPARE(graph.mWidget.SelectedBand(), 1);
        QCOMPARE(peq.count(), 1);
        // Two handles on the same spot: the lower band wins.
        graph.mWidget.SetFreq(2, graph.mWidget.GetGraphFreq(1));
        // The gains have not been touched, so giving band 2 the frequency of band 1 puts both
        // handles on one spot.
        graph.Press(graph.Handle(1));
        QCOMPARE(graph.mWidget.SelectedBand(), 1);
    }

    void highPassHandleWinsTies()
    {
        sGraph graph(1);
        QSignalSpy hpf(&graph.mWidget, &cParametricWidget::HPFBandSelected);
        cHPFBand* band = graph.mWidget.GetPreampHPFBand();
        // The high-pass handle sits on the 0 dB row, so the same frequency and a gain of 0 put
        // band 0 exactly on top of it. The distances are then equal and the high-pass band must
        // win, unlike between two parametric bands, where the lower index does.
        graph.mWidget.SetFreq(0, band->GetFrequency());
        graph.mWidget.SetGain(0, 0);
        graph.Press(band->GetHandle());
        QCOMPARE(graph.mWidget.SelectedBand(), cParametricWidget::kHPFBandIndex);
        QCOMPARE(hpf.count(), 1);
    }

    void dragsStopAtTheRangeEnds()
    {
        sGraph graph(2);
        // Up and to the left means more gain and a lower frequency. The target is far outside the
        // graph, so both values must stop at their ends: 15 dB is 15 * 256 = 3840.
        graph.Drag(graph.Handle(0), QPoint(-500, -500));
        QCOMPARE(graph.mWidget.GetGraphFreq(0), UWORD(10699));
        QCOMPARE(graph.mWidget.GetGraphGain(0), SWORD(15 * 256));
        // The handle has moved, so its position is read again before dragging to the opposite
        // corner.
        graph.Drag(graph.Handle(0), QPoint(2000, 2000));
        QCOMPARE(graph.mWidget.GetGraphFreq(0), UWORD(26007));
        QCOMPARE(graph.mWidget.GetGraphGain(0), SWORD(-15 * 256));
        // A pass band moves in frequency only.
        graph.mWidget.SetEQType(3, 3);
        // Height and gain are read after the type change, since the handle may have moved with it.
        const int height = graph.Handle(3).y();
        const SWORD gain = graph.mWidget.GetGraphGain(3);
        graph.Drag(graph.Handle(3), graph.Handle(3) + QPoint(20, 60));
        QCOMPARE(graph.Handle(3).y(), height);
        // The 60 pixels downwards must not count. A difference below 256, one dB, is allowed for
        // the rounding between pixels and gain.
        QVERIFY(std::abs(graph.mWidget.GetGraphGain(3) - gain) < 256);
        QVERIFY(graph.mWidget.GetGraphFreq(3) > 41314);
    }

    void highPassDragStaysInItsRange()
    {
        sGraph graph(4);
        cHPFBand* band = graph.mWidget.GetPreampHPFBand();
        // Any press takes hold of the band in this mode, so the drag need not start on the handle.
        // The range is wider at the top than that of band 0: 41314 against 26007.
        graph.Drag(QPoint(400, 100), QPoint(-300, 0));
        QCOMPARE(band->GetFrequency(), UWORD(10699));
        graph.Drag(QPoint(400, 100), QPoint(1200, 0));
        QCOMPARE(band->GetFrequency(), UWORD(41314));
        // The drag also went up to row 0, but the handle has no vertical movement and stays on the
        // 0 dB line.
        QCOMPARE(band->GetHandle().y(), graph.mWidget.ZeroRow());
    }

    // Switched out, the high-pass band keeps its response (drawn grey): an octave below a 1 kHz
    // cut-off it is still about 12 dB down.
    void switchedOutHighPassKeepsItsShape()
    {
        sGraph graph(4);
        cHPFBand* band = graph.mWidget.GetPreampHPFBand();
        band->ReceiveFrequency(FrequencyToUWORD(1000.0));
        band->ReceiveBypass(true);
        // Changes only mark the response as out of date, so it has to be computed before it is
        // read.
        band->ComputeResponseIfDirty();
        // The response is indexed by pixel column, so the frequency is turned into a column first.
        // The rounding to a whole pixel is one reason for the wide limits below.
        const int x = int(graph.mWidget.FrequencyToX(FrequencyToUWORD(500.0)));
        const double below = band->ResponseDB()[std::size_t(x)];
        // A second-order Butterworth high-pass is down by 10 * log10(1 + 2^4) = 12.3 dB one octave
        // below its cut-off, inside the window. A band made flat by the bypass would give 0 dB and
        // fail.
        QVERIFY2(below < -11.0 && below > -13.5, qPrintable(QString::number(below)));
    }

    void disabledGraphIgnoresTouches()
    {
        sGraph graph(2);
        graph.mWidget.setEnabled(false);
        QSignalSpy peq(&graph.mWidget, &cParametricWidget::PEQBandSelected);
        // Right on the handle, where an enabled graph would select band 1.
        graph.Press(graph.Handle(1));
        QCOMPARE(peq.count(), 0);
        QCOMPARE(graph.mWidget.SelectedBand(), cParametricWidget::kNoBand);
    }

    void summedResponseAddsTheBands()
    {
        sGraph graph(2);
        const UWORD code = FrequencyToUWORD(1000.0);
        graph.mWidget.SetEQType(0, 1);
        graph.mWidget.SetGain(0, 6 * 256);
        graph.mWidget.SetFreq(0, FrequencyToUWORD(100.0));
        graph.mWidget.SetGain(2, -9 * 256);
        graph.mWidget.SetFreq(2, code);
        // Nothing is painted here, so the responses are computed by an explicit call.
        graph.mWidget.ComputeResponses();
        const std::vector<double>& total = graph.mWidget.TotalResponseDB();
        QCOMPARE(total.size(), std::size_t(800));
        QVERIFY(std::abs(total.front() - 6.0) < 0.5); // the low shelf at 20 Hz
        // Every column is the sum of the two bands; the others are flat at 0 dB.
        const sEQBandCoefficients shelf = EQBandCoefficients(1, FrequencyToUWORD(100.0), 6 * 256, 0);
        const sEQBandCoefficients bell = EQBandCoefficients(0, code, -9 * 256, 0);
        for (std::size_t i = 0; i < total.size(); ++i) {
            const double w = graph.mWidget.Omega()[i];
            const double expected = EQBandResponseDB(shelf, w, w * w) + EQBandResponseDB(bell, w, w * w);
            // The limit leaves room for floating point rounding only, so a band left out or
            // counted twice would fail.
            QVERIFY(std::abs(total[i] - expected) < 1e-9);
        }
        // Near 1 kHz the bell dominates.
        const int x = int(graph.mWidget.FrequencyToX(code));
        // The bell gives -9 dB at its centre and the shelf at 100 Hz has nearly died away there,
        // so the sum stays below -8.
        QVERIFY(total[std::size_t(x)] < -8.0);
    }

    void highPassDriverDoesNotEchoAndSendsDrags()
    {
        sGraph graph(4);
        cRecordingProbe probe("HPF Probe");
        cHPFWidgetDriver& driver = *graph.mWidget.HPFDriver();
        graph.mRuntime.Subscribe(driver, 0x1002, probe, 0x1002);
        graph.mRuntime.Subscribe(driver, 0x1003, probe, 0x1003);
        // Whatever arrived while subscribing is thrown away, so the later counts start from zero.
        probe.Clear();
        // From the probe, as from the filter linked both ways: its writes are never sent back.
        auto deliver = [&](UWORD method, const std::vector<UBYTE>& payload) {
            graph.mRuntime.Post(MakeMessage(driver.GetHandle(), method, payload, probe.GetHandle()));
            graph.mRuntime.Drain();
        };
        // Two bytes, high byte first: 0x7000. Type and bypass take one byte each.
        deliver(0x1002, {0x70, 0x00});
        deliver(0x1003, {2});
        deliver(0x1001, {1});
        cHPFBand* band = graph.mWidget.GetPreampHPFBand();
        QCOMPARE(band->GetFrequency(), UWORD(0x7000));
        QCOMPARE(band->GetFilterType(), 2);
        QVERIFY(band->IsBypassed());
        // Changes are sent on the tick, so the empty list proves something only after a pass has
        // run.
        graph.mRuntime.TickPass();
        QVERIFY(probe.Received().empty());
        // Received outside the drag range: the handle follows; the next drag snaps it back.
        graph.Drag(QPoint(10, 10), QPoint(-1000, 10));
        graph.mRuntime.TickPass();
        // The press and the move together give one message, and it carries the frequency at which
        // the drag stopped.
        QCOMPARE(probe.Count(0x1002), 1);
        QCOMPARE(probe.ReceivedWithMethod(0x1002).front().GetUWORD(0), UWORD(10699));
        cReportCapture capture;
        deliver(0x1002, {0x12});
        QVERIFY(capture.HasError("0x1002 of 1 bytes"));
        // One byte is too short for a frequency, so the message is reported and the old value
        // stays.
        QCOMPARE(band->GetFrequency(), UWORD(10699));
    }

    void paintsEveryMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("bypassed");
        QTest::addColumn<bool>("separate");
        // Variant 0 is the plain graph, 1 is bypassed and 2 fills the curves separately: three
        // rows for each of the five modes.
        for (int mode = 1; mode <= 5; ++mode)
            for (int variant = 0; variant < 3; ++variant)
                QTest::addRow("mode %d variant %d", mode, variant) << mode << (variant == 1) << (variant == 2);
    }
    void paintsEveryMode()
    {
        QFETCH(int, mode);
        QFETCH(bool, bypassed);
        QFETCH(bool, separate);
        sGraph graph(mode);
        for (int band = 0; band < graph.mWidget.NumberOfBands(); ++band) {
            // The frequencies are kept inside each band's own range, and the gains alternate
            // between +6 and -6 dB so that curves lie on both sides of the 0 dB line.
            graph.mWidget.SetFreq(UBYTE(band), graph.mWidget.GetFreqRangeMin(UBYTE(band)) + 3000);
            graph.mWidget.SetGain(UBYTE(band), SWORD((band % 2 ? -6 : 6) * 256));
        }
        graph.mWidget.SetBypassed(bypassed);
        QCoreApplication::processEvents();
        graph.mWidget.SetFillSeparateCurves(separate);
        // Grabbing renders the widget into a pixmap without showing it, so the paint code runs
        // here.
        const QImage image = graph.mWidget.grab().toImage();
        QCOMPARE(image.size(), QSize(800, 200));
        // The grid background and some curve or line pixels differ.
        QVERIFY(image.pixel(400, 5) != image.pixel(400, graph.mWidget.ZeroRow()));
        QCOMPARE(graph.mWidget.IsBypassed(), bypassed);
    }

    void badBandIndexesAreReported()
    {
        sGraph graph(2);
        cReportCapture capture;
        // The bands are 0 to 3, so 4 is the first bad index. The setter and the getter report once
        // each, which makes the two errors counted below.
        graph.mWidget.SetGain(4, 100);
        QCOMPARE(graph.mWidget.GetGraphGain(4), SWORD(0));
        QCOMPARE(capture.CountErrors("Band out of range!"), 2);
        graph.mWidget.ExternalSelectPEQBand(1);
        graph.mWidget.ExternalSelectPEQBand(4);
        QVERIFY(capture.HasError("Unhandled band:4"));
        // The refused selection must not clear or replace the valid one made just before it.
        QCOMPARE(graph.mWidget.SelectedBand(), 1);
        // Effect mode has no high-pass band, so callers get null and have to check for it.
        QVERIFY(graph.mWidget.GetPreampHPFBand() == nullptr);
        QVERIFY(capture.HasError("HPF not available - will return null!"));
    }
};

VX_TEST_CLASS(tst_ParametricWidget)
} // namespace tst_parametricwidget
#include "tst_parametricwidget.moc"
