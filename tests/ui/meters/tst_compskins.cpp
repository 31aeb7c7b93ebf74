// The compressor skins: the image holder's loading rules, the threshold LEDs and the strip LED
// driver fed through the real router by a stand-in "Metering Repeater", and the user-control
// meter's fill line.
#include "support/fakemodelobject.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/controls/rotarywidget.h"
#include "ui/images/switchimages.h"
#include "ui/meters/compskinimages.h"
#include "ui/meters/compstripledwidgetdriver.h"
#include "ui/meters/compthresholdmeterwidget.h"
#include "ui/meters/meterstesthelpers.h"
#include "ui/meters/usercontrolmeter.h"
#include "ui/widgets/ledwidget.h"

#include <QDir>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace tst_compskins {

using meterstest::Level;
using vxtest::cFakeModelObject;
using vxtest::cReportCapture;
using vxtest::cTestRuntime;

// The fake repeater must send on the same method the meter is linked to, or no level arrives.
constexpr UWORD kThresholdPoint = 0x13F1;
constexpr UWORD kReductionPoint = 0x13F0;

// Which of the three threshold LEDs the last evaluation lit: "green", "orange" or "red".
struct sThresholdLEDs
{
    // The spies record only from here on, so build this after the setters whose emissions should
    // not count.
    explicit sThresholdLEDs(cCompThresholdMeterWidget& meter)
        : mGreen(&meter, &cCompThresholdMeterWidget::GreenLEDState)
        , mOrange(&meter, &cCompThresholdMeterWidget::OrangeLEDState)
        , mRed(&meter, &cCompThresholdMeterWidget::RedLEDState)
    {
    }
    // Reads the last emission of each signal. More than one lit LED shows up as a joined name such
    // as "green+red", which matches no expected row.
    QString Lit() const
    {
        // last() must not be called on an empty spy. "none" also tells a level that never arrived
        // from a wrong colour.
        if (mGreen.isEmpty() || mOrange.isEmpty() || mRed.isEmpty())
            return QStringLiteral("none");
        QStringList lit;
        if (mGreen.last().at(0).toBool())
            lit << QStringLiteral("green");
        if (mOrange.last().at(0).toBool())
            lit << QStringLiteral("orange");
        if (mRed.last().at(0).toBool())
            lit << QStringLiteral("red");
        return lit.join(QLatin1Char('+'));
    }
    QSignalSpy mGreen;
    QSignalSpy mOrange;
    QSignalSpy mRed;
};

// Slots ending in _data supply the rows for the test of the same name. Tests that use the router
// create their runtime before the objects that depend on it.
class tst_CompSkins : public QObject
{
    Q_OBJECT

private slots:
    void groupsAreBuiltOnce()
    {
        cCompSkinImages images;
        // The pointer is kept and compared with that of a second request: the same address means
        // the group was not built again.
        cSwitchImageFiles* knee = images.Get16TKneeSwitchImages();
        QCOMPARE(images.Get16TKneeSwitchImages(), knee);
        QCOMPARE(knee->GetSize(), QSize(89, 64));
        QCOMPARE(images.Get16TInOutSwitchImages()->GetSize(), QSize(48, 45));
        QCOMPARE(images.Get16VUMidButtonImages()->GetSize(), QSize(67, 42));
        // A pressed skin button looks like its released state.
        const QImage up = knee->GetPixmap(1).toImage();
        // Checked first because two null images compare equal, and the next comparison would then
        // pass without any picture.
        QVERIFY(!up.isNull());
        QCOMPARE(knee->GetDownPixmap(1).toImage(), up);
        QVERIFY(knee->AreDisabledPixmapsGenerated());

        sRotaryImages* knob = images.Get16TRedKnob();
        QCOMPARE(images.Get16TRedKnob(), knob);
        QCOMPARE(knob->mDisabledBackground, knob->mNormalBackground);
        // Only the product of step count and step size is fixed here, not either value.
        QCOMPARE(int(knob->mStepCount) * int(knob->mStepSize), 270);
        QCOMPARE(int(knob->mRestRotation), 225);

        cCompSkinImages::tLEDImages* leds = images.Get16TGreenLEDImages();
        QCOMPARE(images.Get16TGreenLEDImages(), leds);
        QVERIFY(!leds->first.isNull());
        QVERIFY(leds->first != leds->second);
        QCOMPARE(images.Get16VUBackground().size(), QSize(770, 320));
    }

    // A missing single picture is tried again at the next request; a group keeps what it got.
    void missingImages()
    {
        QTemporaryDir folder;
        // path() has no trailing slash, so one is added before it is used as the folder prefix.
        cCompSkinImages images(folder.path() + QLatin1Char('/'));
        QVERIFY(images.GetPunchbagImage().isNull());
        // Requesting the group while its files are missing is what fixes its null pictures for the
        // rest of the test.
        cCompSkinImages::tLEDImages* leds = images.Get16VULEDImages();
        QVERIFY(leds->first.isNull());

        QImage picture(8, 6, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(folder.filePath(QStringLiteral("Punchbag.png"))));
        // save() does not create folders, so the subfolder has to exist first.
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("16VU")));
        QVERIFY(picture.save(folder.filePath(QStringLiteral("16VU/LED_Off.png"))));
        QCOMPARE(images.GetPunchbagImage().size(), QSize(8, 6));
        // The same group comes back, still with its null picture, although a file has since been
        // written to its folder.
        QCOMPARE(images.Get16VULEDImages(), leds);
        QVERIFY(leds->first.isNull());
    }

    // 18 dB is 4608 in these units, 256 to the decibel. The hard rows therefore compare with -2560
    // and the soft rows with 0.
    void thresholdLEDs_data()
    {
        QTest::addColumn<int>("knee");
        QTest::addColumn<int>("threshold");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("lit");
        // The threshold given is 18 dB above the one compared.
        QTest::newRow("hard at") << 0 << -2560 + 4608 << -2560 << "green";
        // One unit above the threshold is enough for red; exactly at it, as in the row before, is
        // still green.
        QTest::newRow("hard above") << 0 << -2560 + 4608 << -2559 << "red";
        // The soft knee lights orange strictly within 1536 units (6 dB) of the threshold. The
        // limits themselves already belong to green and red.
        QTest::newRow("soft -1535") << 1 << 4608 << -1535 << "orange";
        QTest::newRow("soft +1535") << 1 << 4608 << 1535 << "orange";
        QTest::newRow("soft -1536") << 1 << 4608 << -1536 << "green";
        QTest::newRow("soft +1536") << 1 << 4608 << 1536 << "red";
    }
    void thresholdLEDs()
    {
        QFETCH(int, knee);
        QFETCH(int, threshold);
        QFETCH(int, level);
        QFETCH(QString, lit);
        cTestRuntime runtime;
        cFakeModelObject repeater("Metering Repeater", 0x400);
        cCompThresholdMeterWidget meter("Comp 16T Threshold Meter");
        QCOMPARE(meter.size(), QSize(1, 1));
        meter.LinkToMeteringRepeater(cParameterMethod(kThresholdPoint), 0);
        // Drained before the level is sent, so that the link is in place when the repeater sends.
        runtime.Drain();
        meter.SetKnee(UBYTE(knee));
        meter.SetThreshold(SWORD(threshold));
        // Created after both setters, so only an evaluation caused by the sent level can give a
        // result.
        sThresholdLEDs leds(meter);
        repeater.Send(kThresholdPoint, Level(GAIN(level)));
        runtime.Drain();
        QCOMPARE(leds.Lit(), lit);
    }

    void thresholdSettersEmitOnChangeOnly()
    {
        cTestRuntime runtime;
        cCompThresholdMeterWidget meter("Comp 16VU Threshold Meter");
        sThresholdLEDs leds(meter);
        meter.SetThreshold(0);
        // The getter returns the compared value, 0 - 4608, not the one passed in.
        QCOMPARE(meter.GetThreshold(), -4608);
        QCOMPARE(leds.mRed.count(), 1);
        meter.SetThreshold(0);
        QCOMPARE(leds.mRed.count(), 1);
        meter.SetKnee(1);
        QCOMPARE(leds.mRed.count(), 2);
        // Knee 5 after knee 1 causes no new evaluation, so the count stays at 2.
        meter.SetKnee(5);
        QCOMPARE(leds.mRed.count(), 2);
        // Not linked: Unlink queues nothing and reports nothing.
        cReportCapture reports;
        meter.Unlink();
        // Anything Unlink had queued would run here and could report, so the errors are read only
        // afterwards.
        runtime.Drain();
        QVERIFY(reports.Errors().isEmpty());
    }

    // LED i lights from the table's entry i + 1 upwards, the entry itself included: -101 lights
    // none, -100 the first. Beyond the last entry no more LEDs are left to light.
    void stripLEDs_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("lit");
        QTest::newRow("below") << -101 << 0;
        QTest::newRow("first") << -100 << 1;
        QTest::newRow("second") << 0 << 2;
        QTest::newRow("third") << 100 << 3;
        QTest::newRow("above") << 20000 << 3;
    }
    void stripLEDs()
    {
        QFETCH(int, level);
        QFETCH(int, lit);
        // Three LEDs need four entries, because the first one lights nothing.
        static const GAIN kTable[4] = { -32767, -100, 0, 100 };
        cTestRuntime runtime;
        cFakeModelObject repeater("Metering Repeater", 0x400);
        cLEDWidget leds[3];
        cLEDWidget* list[3] = { &leds[0], &leds[1], &leds[2] };
        cCompStripLEDWidgetDriver* strip = nullptr;
        {
            cRegistryLocker locker;
            strip = new cCompStripLEDWidgetDriver(list, 3, kTable, 4, "Comp 16T Gain Reduction Strip Meter");
        }
        // With these attack and release steps a single inform brings the full level, so the rows
        // test the table and not the ballistics.
        strip->SetAttackStep(0x7FFF);
        strip->SetReleaseStep(kMeterMinusInfinity);
        strip->LinkToMeteringRepeater(cParameterMethod(kReductionPoint), 0);
        runtime.Drain();
        repeater.Send(kReductionPoint, Level(GAIN(level)));
        runtime.Drain();
        QCOMPARE(strip->GetLevel(), level);
        // LEDs fill from index 0: with two lit, 0 and 1 are on and 2 is off.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(leds[i].GetState(), i < lit);
        {
            cRegistryLocker locker;
            // Deleted while the LEDs it drives still exist.
            delete strip;
        }
    }

    // A table shorter than the LEDs need is never read past its end; the extra LEDs stay dark.
    void stripWithShortTable()
    {
        static const GAIN kShort[2] = { -32767, -100 };
        cTestRuntime runtime;
        // Must come before the strip, whose constructor makes the report.
        cReportCapture reports;
        cLEDWidget leds[3];
        cLEDWidget* list[3] = { &leds[0], &leds[1], &leds[2] };
        cCompStripLEDWidgetDriver strip(list, 3, kShort, 2, "Short Strip");
        QVERIFY(reports.HasError(QStringLiteral("2 thresholds for 3 LEDs")));
        // Even the highest level lights one LED: of the two entries only -100 belongs to an LED.
        QCOMPARE(strip.LitCount(32767), 1);
        // No LEDs and a null list are accepted; the level is still kept.
        cCompStripLEDWidgetDriver empty(nullptr, 0, kShort, 2, "Empty Strip");
        empty.NewMeterValue(-50);
        QCOMPARE(empty.GetLevel(), -50);
    }

    // The fill is 9 + position * 82 cut to whole rows, with the position limited to 0..1: 0.25
    // gives 29.5, so 29. The property is not limited and fits position * 255 + 0.5 cut towards
    // zero: 1.5 gives 383, and -0.2 gives -50.5, so -50.
    void controlMeter_data()
    {
        QTest::addColumn<float>("position");
        QTest::addColumn<int>("fill");
        QTest::addColumn<int>("property");
        QTest::newRow("0") << 0.0f << 9 << 0;
        QTest::newRow("0.25") << 0.25f << 29 << 64;
        QTest::newRow("0.5") << 0.5f << 50 << 128;
        QTest::newRow("1") << 1.0f << 91 << 255;
        QTest::newRow("1.5") << 1.5f << 91 << 383;
        QTest::newRow("-0.2") << -0.2f << 9 << -50;
    }
    void controlMeter()
    {
        QFETCH(float, position);
        QFETCH(int, fill);
        QFETCH(int, property);
        QPixmap empty(20, 100);
        empty.fill(Qt::blue);
        QPixmap full(20, 100);
        full.fill(Qt::red);
        cUserControlMeter meter;
        meter.resize(20, 100);
        meter.SetPixmaps(empty, full, 9, 9);
        // The travel is the height without both margins: 100 - 9 - 9 = 82.
        QCOMPARE(meter.GetTravel(), 82);
        meter.SetPosition(position);
        QCOMPARE(meter.GetFillHeight(), fill);
        QCOMPARE(meter.property("Position").toInt(), property);
        const QImage image = meter.grab().toImage();
        // The fill is counted from the bottom. For 50 rows, row 50 is the topmost red one and row
        // 49 the last blue one.
        QCOMPARE(image.pixelColor(5, 100 - fill), QColor(Qt::red));
        QCOMPARE(image.pixelColor(5, 99 - fill), QColor(Qt::blue));
        meter.SetStyleIndex(1);
        // Row 99 lies inside the fill at all tested positions, as the fill is at least 9 rows, so
        // blue here shows that style 1 leaves the fill out there.
        QCOMPARE(meter.grab().toImage().pixelColor(5, 99), QColor(Qt::blue));
    }

    void controlMeterRepaintsAndSignals()
    {
        QPixmap picture(10, 100);
        picture.fill(Qt::gray);
        QWidget window;
        // The window owns the meter and deletes it.
        auto* meter = new cUserControlMeter(&window);
        meter->setGeometry(0, 0, 10, 100);
        meter->SetPixmaps(picture, picture, 9, 9);
        window.show();
        // Paint events arrive only once the window is exposed, so counting before that would prove
        // nothing.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        meter->SetPosition(0.5f);
        // Flushes the paints of showing and of the first position, so that the counter starts with
        // none pending.
        meterstest::FlushEvents();
        // Declared after the window, so it is destroyed first and can still remove its filter from
        // the meter.
        meterstest::cPaintCounter paints(meter);
        // 0.5 and 0.505 both fill 50 rows: no repaint.
        meter->SetPosition(0.505f);
        meterstest::FlushEvents();
        QCOMPARE(paints.mPaints, 0);
        meter->SetPosition(0.75f);
        // The fill goes from 50 to 70 rows (9 + 61.5, cut). The repaint is deferred, so the check
        // waits for it.
        QTRY_COMPARE(paints.mPaints, 1);

        QSignalSpy changed(meter, &cUserControl::PositionChanged);
        // The meter already stands at 0.75, so the user's move changes nothing and must not
        // signal.
        meter->SetPositionFromUser(0.75f);
        QCOMPARE(changed.count(), 0);
        meter->SetPositionFromUser(0.25f);
        QCOMPARE(changed.count(), 1);
    }
};

VX_TEST_CLASS(tst_CompSkins)

} // namespace tst_compskins

#include "tst_compskins.moc"
