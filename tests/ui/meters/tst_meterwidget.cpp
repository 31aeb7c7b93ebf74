// The bar meter on the real router, fed by a stand-in "Metering Repeater": levels to pixels on
// the linear and LED-step scales, ballistics, the repainted strip, linking and the set-up rules.
#include "support/fakemodelobject.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/meters/meterstesthelpers.h"
#include "ui/graphics/graphicsfactory.h"
#include "ui/meters/meterwidget.h"
#include "ui/utility/drawingutility.h"

#include <QImage>
#include <QTest>

namespace tst_meterwidget {

using meterstest::Level;
using vxtest::cFakeModelObject;
using vxtest::cReportCapture;
using vxtest::cTestRuntime;

// A meter of the given bar length (vertical, no border: type 3) linked to the stand-in.
struct sLinkedMeter
{
    // Sizes the meter before Setup(), then links and drains, so a test can send levels at once.
    // Without a border the whole height is bar, and barLength is also the highest pixel count.
    sLinkedMeter(cTestRuntime& runtime, int barLength, GAIN minGain, GAIN maxGain, GAIN attack, GAIN release,
                 int type = 3)
        : mRuntime(runtime)
    {
        mMeter.resize(5, barLength);
        mMeter.Setup("Test Meter", minGain, maxGain, type, nullptr, attack, release);
        mMeter.Link("Metering Repeater", MethodOf(cParameterIndex(13)), 0);
        runtime.Drain();
    }
    int Send(GAIN level)
    {
        // Method 0x100D is parameter index 13 added to 0x1000, the one linked in the constructor.
        // The drain delivers the level before the pixels are read.
        mRepeater.Send(0x100D, Level(level));
        mRuntime.Drain();
        return mMeter.GetInnerMeter()->GetLevelInPixels();
    }
    cTestRuntime& mRuntime;
    // Declared before the meter, so it exists when the meter links to it by name and is destroyed
    // after the meter.
    cFakeModelObject mRepeater { "Metering Repeater", 0x400 };
    cMeterWidget mMeter;
};

class tst_MeterWidget : public QObject
{
    Q_OBJECT

private slots:
    void linearScale_data()
    {
        QTest::addColumn<int>("bar");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("pixels");
        // (-6144 + 12288) / 12288 is one half, and half of 120 is 60.
        QTest::newRow("half of 120") << 120 << -6144 << 60;
        // The exact result would be 50. The expected 49 pins down that the conversion truncates,
        // so a change to rounding would show here.
        QTest::newRow("half of 100 truncates") << 100 << -6144 << 49;
        QTest::newRow("top") << 120 << 0 << 120;
        QTest::newRow("above top") << 120 << 256 << 120;
        QTest::newRow("bottom") << 120 << -12288 << 0;
        QTest::newRow("minus infinity") << 120 << int(kMeterMinusInfinity) << 0;
    }
    void linearScale()
    {
        QFETCH(int, bar);
        QFETCH(int, level);
        QFETCH(int, pixels);
        cTestRuntime runtime;
        // The largest attack step and a release step of minus infinity switch the ballistics off:
        // each level is reached with one value.
        sLinkedMeter linked(runtime, bar, -12288, 0, 0x7FFF, kMeterMinusInfinity);
        QCOMPARE(linked.mMeter.GetInnerMeter()->GetMaxPixels(), bar);
        QCOMPARE(linked.Send(GAIN(level)), pixels);
        // Only the pixels are clamped to the bar. The level keeps the value that was sent, for
        // example 256 above the top.
        QCOMPARE(linked.mMeter.GetLevel(), level);
    }

    void ballistics()
    {
        cTestRuntime runtime;
        sLinkedMeter linked(runtime, 120, -12288, 0, 0x7FFF, -768);
        // The first value after a reset is shown unchanged.
        linked.Send(-12288);
        QCOMPARE(linked.mMeter.GetLevel(), -12288);
        linked.Send(0);
        // The attack step 0x7FFF is larger than the whole range of 12288, so the rise takes one
        // value.
        QCOMPARE(linked.mMeter.GetLevel(), 0);
        linked.Send(-12288);
        // Falling is limited to 768 per value: from 0 to -768, then to -1536, although the input
        // is already at the bottom.
        QCOMPARE(linked.mMeter.GetLevel(), -768);
        linked.Send(-12288);
        QCOMPARE(linked.mMeter.GetLevel(), -1536);

        // Steps of 0 freeze the level after the first value.
        linked.mMeter.SetAttackStep(0);
        linked.mMeter.SetReleaseStep(0);
        // Without the reset, the steps of 0 would hold the level at -1536 and -3000 would never be
        // shown.
        linked.mMeter.ResetLevel();
        linked.Send(-3000);
        linked.Send(0);
        linked.Send(-12000);
        // The level has neither risen to 0 nor fallen to -12000.
        QCOMPARE(linked.mMeter.GetLevel(), -3000);
    }

    void ledSteps()
    {
        static const GAIN kThresholds[9] = { -9000, -8000, -7000, -6000, -5000, -4000, -3000, -2000, -1000 };
        cTestRuntime runtime;
        // 117 pixels over nine steps make 13 pixels for each step.
        sLinkedMeter linked(runtime, 117, -12288, 0, 0x7FFF, kMeterMinusInfinity);
        linked.mMeter.SetLEDStepThresholds(9, kThresholds, 0);
        QCOMPARE(linked.Send(-9500), 0);
        // -5500 has passed the four thresholds from -9000 to -6000, so 4 * 13 = 52 pixels are lit.
        QCOMPARE(linked.Send(-5500), 52);
        QCOMPARE(linked.Send(0), 117);

        cReportCapture reports;
        // A count without a table is reported and refused. The nine old thresholds stay in force,
        // so the same level still gives 52.
        linked.mMeter.SetLEDStepThresholds(4, nullptr, 0);
        QVERIFY(reports.HasError(QStringLiteral("without a table")));
        QCOMPARE(linked.Send(-5500), 52);
    }

    void repaintStrip()
    {
        cBasicMeterWidget bar(nullptr);
        bar.resize(4, 100);
        // Pixel levels count up from the bottom while y counts down from the top: 30 becomes 100 -
        // 30 = 70 and 10 becomes 90. Both end rows belong to the strip.
        QCOMPARE(bar.ChangedStrip(10, 30), QRect(QPoint(0, 70), QPoint(3, 90)));
        // A falling level gives the same strip as a rising one.
        QCOMPARE(bar.ChangedStrip(30, 10), QRect(QPoint(0, 70), QPoint(3, 90)));
        bar.mAlignment = 1;
        bar.resize(100, 4);
        // A horizontal bar starts at the left, so the levels are x positions without being
        // mirrored.
        QCOMPARE(bar.ChangedStrip(10, 30), QRect(QPoint(10, 0), QPoint(30, 3)));
    }

    void paintsLitAndUnlit()
    {
        cBasicMeterWidget bar(nullptr);
        bar.resize(4, 100);
        bar.mUnlitPixmap = QPixmap(4, 100);
        // A new QPixmap has undefined contents, so both are filled before use.
        bar.mUnlitPixmap.fill(Qt::blue);
        bar.mLitPixmap = QPixmap(4, 100);
        bar.mLitPixmap.fill(Qt::red);
        bar.SetLevelInPixels(30);
        // Not linked: the unlit pixmap whatever the level.
        QImage image = bar.grab().toImage();
        QCOMPARE(QColor(image.pixel(1, 99)), QColor(Qt::blue));
        bar.mShowUnlitOnly = false;
        image = bar.grab().toImage();
        QCOMPARE(QColor(image.pixel(1, 99)), QColor(Qt::red));
        // 30 lit pixels of 100 cover rows 70 to 99. Row 70 is the last lit one and row 69 the
        // first unlit one.
        QCOMPARE(QColor(image.pixel(1, 70)), QColor(Qt::red));
        QCOMPARE(QColor(image.pixel(1, 69)), QColor(Qt::blue));
        // Now the bar is lit from the opposite end: the top row is lit and the bottom row is not.
        bar.mLitFromOrigin = false;
        image = bar.grab().toImage();
        QCOMPARE(QColor(image.pixel(1, 99)), QColor(Qt::blue));
        QCOMPARE(QColor(image.pixel(1, 0)), QColor(Qt::red));
    }

    void linkAndUnlink()
    {
        cTestRuntime runtime;
        sLinkedMeter linked(runtime, 120, -12288, 0, 0x7FFF, kMeterMinusInfinity);
        QVERIFY(!linked.mMeter.GetInnerMeter()->mShowUnlitOnly);
        QCOMPARE(linked.Send(-6144), 60);
        // Channel 0xFF unlinks the meter. The checks that follow come before the drain, so the
        // reset of level and bar must happen inside the call.
        linked.mMeter.Link("Metering Repeater", MethodOf(cParameterIndex(13)), 0xFF);
        QVERIFY(linked.mMeter.GetInnerMeter()->mShowUnlitOnly);
        QCOMPARE(linked.mMeter.GetLevel(), int(kMeterMinusInfinity));
        QCOMPARE(linked.mMeter.GetInnerMeter()->GetLevelInPixels(), 0);
        runtime.Drain();
        // A level sent after the unlink must no longer reach the meter.
        linked.mRepeater.Send(0x100D, Level(0));
        runtime.Drain();
        QCOMPARE(linked.mMeter.GetLevel(), int(kMeterMinusInfinity));
    }

    void setupRules()
    {
        cTestRuntime runtime;
        cReportCapture reports;
        cMeterWidget meter;
        meter.Link("Metering Repeater", MethodOf(cParameterIndex(13)), 0);
        QVERIFY(reports.HasError(QStringLiteral("Don't attempt to Link() before Setup()")));
        meter.SetStereoRole(0);
        QVERIFY(reports.HasError(QStringLiteral("SetScale() on cMeterWidget before Setup() (did you call SetStereo()?)")));

        // Gain reduction resets to 0 and has a border of 1; the rest of the types none.
        cMeterWidget reduction;
        reduction.resize(7, 102);
        reduction.Setup("Reduction Meter", -6400, 0, 1, nullptr, 0x7FFF, -768);
        // A gain reduction meter rests at 0, which means no reduction, and not at minus infinity
        // like the level meters.
        QCOMPARE(reduction.GetLevel(), 0);
        QCOMPARE(reduction.GetBorderWidth(), 1);
        // The border takes one pixel on each side, so 7 x 102 leaves 5 x 100.
        QCOMPARE(reduction.GetInnerMeter()->geometry(), QRect(1, 1, 5, 100));
        // Gain reduction grows from the far end of the bar.
        QVERIFY(!reduction.GetInnerMeter()->mLitFromOrigin);
        QVERIFY(!reduction.GetBackground().isNull());
    }

    // Each type's bar pixmaps are the factory's for its widget type, range (shifted by 18 dB but
    // for type 1) and size; horizontal meters turn the upright bar clockwise.
    void factoryLooks_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("widgetType");
        QTest::addColumn<int>("shift");
        QTest::addColumn<bool>("scaled");
        QTest::addColumn<QRect>("inner");
        // Indexed by the meter type. Types 1 and 2 share one widget type, and so do types 4 and 5.
        static const int kWidgetTypes[] = { 0, 6, 6, 2, 4, 4, 5 };
        for (int type = 0; type <= 6; ++type) {
            // 0x1200 is 4608, or 18 * 256: levels have 256 steps to the dB.
            const int shift = type == 1 ? 0 : 0x1200;
            const QRect inner = type <= 1 ? QRect(1, 1, 8, 98) : QRect(0, 0, 10, 100);
            // Types 0 to 2 take their bar from the scaled meter drawing, the others from the
            // gradient.
            QTest::addRow("type %d vertical", type) << type << 0 << kWidgetTypes[type] << shift << (type <= 2) << inner;
            QTest::addRow("type %d horizontal", type)
                << type << 1 << kWidgetTypes[type] << shift << (type <= 2) << inner;
        }
    }
    void factoryLooks()
    {
        QFETCH(int, type);
        QFETCH(int, alignment);
        QFETCH(int, widgetType);
        QFETCH(int, shift);
        QFETCH(bool, scaled);
        QFETCH(QRect, inner);
        cTestRuntime runtime;
        cMeterWidget meter;
        meter.resize(alignment == 0 ? QSize(10, 100) : QSize(100, 10));
        meter.Setup("Looks Meter", -6400, 0, type, nullptr, 0x7FFF, -768);
        meter.SetAlignment(alignment);
        meter.UpdatePixmaps();
        // Transposing swaps width and height but keeps the top left corner, so 8 x 98 at (1, 1)
        // becomes 98 x 8 at (1, 1).
        const QRect expectedInner = alignment == 0 ? inner : inner.transposed();
        QCOMPARE(meter.GetInnerMeter()->geometry(), expectedInner);
        QCOMPARE(meter.GetBorderWidth(), type <= 1 ? 1 : 0);
        // This is the upright size for both alignments, because a horizontal bar is drawn upright
        // and turned afterwards.
        const QSize bar = inner.size();
        // With the shift the range -6400 to 0 becomes -1792 to 4608; for type 1 it stays as it is.
        const auto lower = GAIN(-6400 + shift);
        const auto upper = GAIN(shift);
        const auto widget = static_cast<eWidgetType>(widgetType);
        cGraphicsFactory* factory = cGraphicsFactory::Instance();
        QPixmap lit = scaled ? factory->GetScaledMeter(bar, lower, upper, widget, GRAPHICS_SCALED_LIT_TICKS)
                             : factory->GetMeterGradient(bar, lower, upper, widget, GRAPHICS_LIT);
        QPixmap unlit = scaled ? factory->GetScaledMeter(bar, lower, upper, widget, GRAPHICS_SCALED_UNLIT_TICKS)
                               : factory->GetMeterGradient(bar, lower, upper, widget, GRAPHICS_UNLIT);
        if (alignment == 1) {
            cDrawingUtility::RotatePixmapClockwise(lit);
            cDrawingUtility::RotatePixmapClockwise(unlit);
        }
        QCOMPARE(meter.GetInnerMeter()->mLitPixmap.toImage(), lit.toImage());
        QCOMPARE(meter.GetInnerMeter()->mUnlitPixmap.toImage(), unlit.toImage());
        // The background takes the meter's full size as it stands and is not turned.
        QCOMPARE(meter.GetBackground().toImage(), factory->GetMeterBorderedBackground(meter.size(), widget).toImage());
    }

    void stereoHalvesAndState()
    {
        cTestRuntime runtime;
        cGraphicsFactory* factory = cGraphicsFactory::Instance();
        cMeterWidget left;
        left.resize(9, 100);
        left.Setup("Left Meter", -12288, 0, 0, nullptr, 0x7FFF, -768);
        left.SetStereoRole(0);
        // The left half has no border on its inner side, so the bar is 8 wide instead of 7 and
        // reaches the right edge of the 9 pixels.
        QCOMPARE(left.GetInnerMeter()->geometry(), QRect(1, 1, 8, 98));
        QCOMPARE(left.GetInnerMeter()->mLitPixmap.toImage(),
                 factory->GetScaledStereoMeter(QSize(8, 98), -12288 + 0x1200, 0x1200, LEFT_CHANNEL_METER,
                                               STEREO_LEVEL_METER, GRAPHICS_SCALED_LIT_TICKS)
                     .toImage());
        // Only type 0 has stereo halves.
        cMeterWidget reduction;
        reduction.resize(9, 100);
        reduction.Setup("Reduction Meter", -6400, 0, 1, nullptr, 0x7FFF, -768);
        reduction.SetStereoRole(1);
        // The right half mirrors this: the bar starts at x 0 and the border is left on the right.
        QCOMPARE(reduction.GetInnerMeter()->geometry(), QRect(0, 1, 8, 98));
        const auto reductionLook = [&](int widgetType) {
            return factory
                ->GetScaledMeter(QSize(8, 98), -6400, 0, static_cast<eWidgetType>(widgetType), GRAPHICS_SCALED_LIT_TICKS)
                .toImage();
        };
        // For type 1 the role moves the bar, but its look stays that of the ordinary scaled meter
        // at the new width.
        QCOMPARE(reduction.GetInnerMeter()->mLitPixmap.toImage(), reductionLook(6));

        // State 0 on method 0x101 turns the reduction meter to widget type 10, on the GUI thread.
        cFakeModelObject repeater("Metering Repeater", 0x400);
        runtime.Subscribe(repeater, 0x1010, *reduction.GetAudioObject(), M_METER_WIDGET_STATE);
        repeater.Send(0x1010, { 0 });
        runtime.Drain();
        // The new pixmap is made on the GUI thread, after the message was handled, so the check
        // retries while events run.
        QTRY_COMPARE(reduction.GetInnerMeter()->mLitPixmap.toImage(), reductionLook(10));
        cReportCapture reports;
        // State 2 is reported as an error and brings back widget type 6. Starting from type 10
        // makes that change visible.
        repeater.Send(0x1010, { 2 });
        runtime.Drain();
        QTRY_COMPARE(reduction.GetInnerMeter()->mLitPixmap.toImage(), reductionLook(6));
        QVERIFY(reports.CountErrors(QString()) >= 1);
    }

    void shortPayloadIgnored()
    {
        cTestRuntime runtime;
        sLinkedMeter linked(runtime, 120, -12288, 0, 0x7FFF, kMeterMinusInfinity);
        cReportCapture reports;
        // A level needs two bytes. With one, the message is reported and the level stays where the
        // reset put it.
        linked.mRepeater.Send(0x100D, { 0x12 });
        runtime.Drain();
        QVERIFY(reports.HasError(QStringLiteral("too short")));
        QCOMPARE(linked.mMeter.GetLevel(), int(kMeterMinusInfinity));
    }

    void ownImagesCentred()
    {
        cTestRuntime runtime;
        QImage off(4, 10, QImage::Format_RGB32);
        off.fill(Qt::blue);
        QImage on(4, 10, QImage::Format_RGB32);
        on.fill(Qt::red);
        const sMeterImages images { off, on };
        cMeterWidget meter;
        meter.resize(8, 20);
        // Type 2 has no border, so the inner meter fills the whole 8 x 20.
        meter.Setup("Own Images", -6400, 0, 2, &images, 0x7FFF, -768);
        const QImage unlit = meter.GetInnerMeter()->mUnlitPixmap.toImage();
        QCOMPARE(unlit.size(), QSize(8, 20));
        // The 4 x 10 image is centred at x (8 - 4) / 2 = 2 and y (20 - 10) / 2 = 5, which makes
        // this its first pixel.
        QCOMPARE(QColor(unlit.pixel(2, 5)), QColor(Qt::blue));
        // One pixel further out, the pixmap is transparent rather than stretched or filled.
        QCOMPARE(qAlpha(unlit.pixel(1, 4)), 0);
        QVERIFY(meter.GetBackground().isNull());
    }
};

VX_TEST_CLASS(tst_MeterWidget)

} // namespace tst_meterwidget

#include "tst_meterwidget.moc"
