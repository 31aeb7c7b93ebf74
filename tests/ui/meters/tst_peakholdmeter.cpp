// The peak-hold meter on the real router, fed by a stand-in "Metering Repeater": the held-peak
// rule against the bar's ballistics, the repainted rows, the normal and highlight colours probed
// on the painted meter, and linking.
#include "support/fakemodelobject.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/meters/meterstesthelpers.h"
#include "ui/meters/peakholdmeterwidget.h"

#include <QImage>
#include <QTest>

namespace tst_peakholdmeter {

using meterstest::Level;
using vxtest::cFakeModelObject;
using vxtest::cReportCapture;
using vxtest::cTestRuntime;

constexpr UWORD kPoint = 0x136E;

// The analyser's meter: -48 dB to 0 dB, instant rise, 3 dB fall per value.
struct sAnalyserMeter
{
    explicit sAnalyserMeter(cTestRuntime& runtime)
        : mRuntime(runtime)
    {
        mMeter.Setup("Test Peak Hold Meter", -12288, 0, 0, 0x7FFF, -768);
        mMeter.Link("Metering Repeater", cParameterMethod(kPoint), 0);
        runtime.Drain();
    }
    void Send(GAIN level)
    {
        mRepeater.Send(kPoint, Level(level));
        mRuntime.Drain();
    }
    int Bar() const { return mMeter.GetInnerMeter()->GetLevelInPixels(); }
    int Peak() const { return mMeter.GetInnerMeter()->GetPeakRow(); }

    cTestRuntime& mRuntime;
    cFakeModelObject mRepeater { "Metering Repeater", 0x400 };
    cPeakHoldMeterWidget mMeter;
};

// The colour of a linear gradient from `from` at (0, 0) to `to` at (w, h), at the pixel's centre.
QColor GradientAt(const QColor& from, const QColor& to, int w, int h, int x, int y)
{
    const double t = ((x + 0.5) * w + (y + 0.5) * h) / double(w * w + h * h);
    auto mix = [t](int a, int b) { return int(a + t * (b - a) + 0.5); };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue()));
}

bool Near(const QColor& actual, const QColor& expected)
{
    return std::abs(actual.red() - expected.red()) <= 3 && std::abs(actual.green() - expected.green()) <= 3
        && std::abs(actual.blue() - expected.blue()) <= 3;
}

class tst_PeakHoldMeter : public QObject
{
    Q_OBJECT

private slots:
    void geometryAndSetup()
    {
        cTestRuntime runtime;
        cReportCapture reports;
        cPeakHoldMeterWidget meter;
        QCOMPARE(meter.size(), QSize(11, 80));
        QCOMPARE(meter.GetInnerMeter()->size(), QSize(9, 78));
        QCOMPARE(meter.sizeHint(), QSize(2, 3));
        meter.Link("Metering Repeater", cParameterMethod(kPoint), 0);
        QVERIFY(reports.HasError(QStringLiteral("Don't attempt to Link() before Setup()")));
        QVERIFY(!meter.IsLinked());
        meter.SetScale();
        QVERIFY(reports.HasError(QStringLiteral("SetScale() on cMeterWidget before Setup() (did you call SetStereo()?)")));

        meter.Setup("Test Peak Hold Meter", -12288, 0, 0, 0x7FFF, -768);
        QCOMPARE(meter.objectName(), QStringLiteral("Test Peak Hold Meter"));
        QCOMPARE(meter.GetInnerMeter()->geometry(), QRect(1, 1, 9, 78));
        QVERIFY(meter.GetInnerMeter()->testAttribute(Qt::WA_OpaquePaintEvent));
        QCOMPARE(meter.GetLevel(), int(kMeterMinusInfinity));
        QVERIFY(runtime.Router().FindObject("Test Peak Hold Meter"));
        // Set up but not linked: only the unlit picture, no marker.
        QVERIFY(meter.GetInnerMeter()->mShowUnlitOnly);
    }

    // After a value at 0 dB, values at -48 dB empty the bar in 16 values of 3 dB while the marker
    // holds the top for 24 values and drops with the 25th.
    void holdAndRelease()
    {
        cTestRuntime runtime;
        sAnalyserMeter linked(runtime);
        linked.Send(0);
        QCOMPARE(linked.Bar(), 78);
        QCOMPARE(linked.Peak(), 78);
        for (int i = 1; i <= 24; ++i) {
            linked.Send(-12288);
            const int level = std::max(-768 * i, -12288);
            QCOMPARE(linked.mMeter.GetLevel(), level);
            QCOMPARE(linked.Bar(), int((level + 12288) * (78.0f / 12288.0f)));
            QCOMPARE(linked.Peak(), 78);
        }
        QCOMPARE(linked.Bar(), 0);
        linked.Send(-12288);
        QCOMPARE(linked.Peak(), 0);

        // A higher value moves the marker up at once; an equal one does not restart the hold.
        linked.Send(-6144);
        QCOMPARE(linked.Peak(), 39);
        for (int i = 0; i < 24; ++i)
            linked.Send(-6144);
        QCOMPARE(linked.Peak(), 39);
        linked.Send(-12288);
        QCOMPARE(linked.Peak(), 0);
        // Above the top: a full bar, never more.
        linked.Send(2560);
        QCOMPARE(linked.Bar(), 78);
        QCOMPARE(linked.Peak(), 78);
    }

    // The first value after a reset is taken as it comes, even with a limited attack.
    void firstValueAfterReset()
    {
        cTestRuntime runtime;
        sAnalyserMeter linked(runtime);
        linked.mMeter.SetAttackStep(256);
        linked.Send(-3000);
        QCOMPARE(linked.mMeter.GetLevel(), -3000);
        linked.Send(0);
        QCOMPARE(linked.mMeter.GetLevel(), -2744);
        linked.mMeter.ResetLevel();
        QCOMPARE(linked.mMeter.GetLevel(), int(kMeterMinusInfinity));
        linked.Send(-100);
        QCOMPARE(linked.mMeter.GetLevel(), -100);
    }

    void paintsNormalAndHighlightColours()
    {
        cTestRuntime runtime;
        sAnalyserMeter linked(runtime);
        linked.Send(0);
        const QColor amberFrom(255, 190, 150);
        const QColor amberTo(255, 255, 20);
        QImage image = linked.mMeter.grab().toImage();
        // The painter sits at (1, 1); probe its pixels (4, 3) and (4, 74).
        QVERIFY(Near(image.pixelColor(5, 4), GradientAt(amberFrom, amberTo, 9, 78, 4, 3)));
        QVERIFY(Near(image.pixelColor(5, 75), GradientAt(amberFrom, amberTo, 9, 78, 4, 74)));

        linked.mMeter.SetHighlighted(true);
        QVERIFY(linked.mMeter.IsHighlighted());
        image = linked.mMeter.grab().toImage();
        const QColor pinkFrom(255, 80, 80);
        const QColor pinkTo(255, 100, 80);
        QVERIFY(Near(image.pixelColor(5, 4), GradientAt(pinkFrom, pinkTo, 9, 78, 4, 3)));
        QVERIFY(Near(image.pixelColor(5, 75), GradientAt(pinkFrom, pinkTo, 9, 78, 4, 74)));

        // Bar empty, marker held on the top row: the top row lit, the row below unlit.
        linked.mMeter.SetHighlighted(false);
        for (int i = 0; i < 16; ++i)
            linked.Send(-12288);
        QCOMPARE(linked.Bar(), 0);
        QCOMPARE(linked.Peak(), 78);
        image = linked.mMeter.grab().toImage();
        QVERIFY(Near(image.pixelColor(5, 1), GradientAt(amberFrom, amberTo, 9, 78, 4, 0)));
        QVERIFY(!Near(image.pixelColor(5, 2), GradientAt(amberFrom, amberTo, 9, 78, 4, 1)));
        QVERIFY(!Near(image.pixelColor(5, 75), GradientAt(amberFrom, amberTo, 9, 78, 4, 74)));
    }

    // A change repaints only the rows between the old and new bar and marker rows.
    void repaintsChangedRowsOnly()
    {
        cTestRuntime runtime;
        sAnalyserMeter linked(runtime);
        QWidget window;
        linked.mMeter.setParent(&window);
        linked.mMeter.setGeometry(0, 0, 11, 80);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        meterstest::FlushEvents();
        meterstest::cPaintCounter paints(linked.mMeter.GetInnerMeter());
        linked.Send(-6144);
        QTRY_COMPARE(paints.mPaints, 1);
        // Rows 39 to 78, clipped to the painter's 78 rows.
        QCOMPARE(paints.mLastRect, QRect(QPoint(0, 39), QPoint(8, 77)));
        // The same value: neither height changes, nothing is posted.
        linked.Send(-6144);
        meterstest::FlushEvents();
        QCOMPARE(paints.mPaints, 1);
        linked.mMeter.setParent(nullptr);
    }

    // A level message without its two bytes is reported and changes nothing.
    void shortLevelMessage()
    {
        cTestRuntime runtime;
        sAnalyserMeter linked(runtime);
        linked.Send(-3000);
        cReportCapture reports;
        runtime.Post(vxtest::MakeMessage(linked.mMeter.GetAudioObject()->GetHandle(), M_METER_WIDGET_LEVEL, { 0x00 }));
        runtime.Drain();
        QVERIFY(reports.HasError(QStringLiteral("level message too short")));
        QCOMPARE(linked.mMeter.GetLevel(), -3000);
    }

    void unlinkAndRelink()
    {
        cTestRuntime runtime;
        sAnalyserMeter linked(runtime);
        linked.Send(-3000);
        QVERIFY(!linked.mMeter.GetInnerMeter()->mShowUnlitOnly);
        linked.mMeter.Unlink();
        runtime.Drain();
        QVERIFY(linked.mMeter.GetInnerMeter()->mShowUnlitOnly);
        QCOMPARE(linked.mMeter.GetLevel(), int(kMeterMinusInfinity));
        linked.Send(0);
        QCOMPARE(linked.mMeter.GetLevel(), int(kMeterMinusInfinity));

        // Linking to the repeater while linked first drops the old source.
        linked.mMeter.LinkToMeteringRepeater(cParameterMethod(kPoint), 0);
        runtime.Drain();
        linked.mMeter.LinkToMeteringRepeater(cParameterMethod(kPoint + 1), 0);
        runtime.Drain();
        linked.Send(-1000);
        QCOMPARE(linked.mMeter.GetLevel(), int(kMeterMinusInfinity));
        linked.mRepeater.Send(kPoint + 1, Level(-2000));
        runtime.Drain();
        QCOMPARE(linked.mMeter.GetLevel(), -2000);
    }
};

VX_TEST_CLASS(tst_PeakHoldMeter)

} // namespace tst_peakholdmeter

#include "tst_peakholdmeter.moc"
