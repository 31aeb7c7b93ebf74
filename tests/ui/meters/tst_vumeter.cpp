// The VU meter with the compressor skin's 69-frame set on the real router (levels from a
// stand-in "Metering Repeater"), the frame lookup, the two ballistics types, the needle sweep,
// rendering and saving a frame set; the pulsing LED's frames and level-to-frame mapping.
#include "support/fakemodelobject.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/meters/compskinimages.h"
#include "ui/meters/meterstesthelpers.h"
#include "ui/meters/pulsingledwidget.h"
#include "ui/meters/vumeterwidget.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace tst_vumeter {

using meterstest::Level;
using vxtest::cFakeModelObject;
using vxtest::cReportCapture;
using vxtest::cTestRuntime;

constexpr UWORD kPoint = 0x13F1;

// The compressor page's meter: attack 3 dB, release 0.25 dB, offset +18 dB, fixed size.
struct sCompressorVU
{
    explicit sCompressorVU(cTestRuntime& runtime)
        : mRuntime(runtime)
    {
        mMeter.Setup("Comp 16 VU Meter", mImages.Get16VUMeterImages(), true, 768, -64, 4608);
        mMeter.SetMeterType(0);
        mMeter.Link("Metering Repeater", cParameterMethod(kPoint), 0);
        runtime.Drain();
    }
    int Send(GAIN level)
    {
        mRepeater.Send(kPoint, Level(level));
        mRuntime.Drain();
        return mMeter.GetFrame();
    }
    cTestRuntime& mRuntime;
    cFakeModelObject mRepeater { "Metering Repeater", 0x400 };
    cCompSkinImages mImages;
    cVUMeterWidget mMeter;
};

// The frame a meter showed at its last paint.
struct sPaintCounter : QObject
{
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++mCount;
            mShown = static_cast<cVUMeterWidget*>(watched)->GetFrame();
        }
        return false;
    }
    int mCount = 0;
    int mShown = -1;
};

class tst_VUMeter : public QObject
{
    Q_OBJECT

private slots:
    void frameLookup_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("frame");
        QTest::newRow("off") << -32767 << 0;
        QTest::newRow("just above off") << -32766 << 1;
        QTest::newRow("equal to frame 47") << 25 << 47;
        QTest::newRow("between 46 and 47") << 0 << 47;
        QTest::newRow("last") << 5120 << 68;
        QTest::newRow("above last") << 32767 << 68;
    }
    void frameLookup()
    {
        QFETCH(int, level);
        QFETCH(int, frame);
        QCOMPARE(int(cCompSkinImages::GetVUMeterFrameLevels().FindFrame(GAIN(level))), frame);
    }

    void compressorMeter()
    {
        cTestRuntime runtime;
        sCompressorVU vu(runtime);
        QCOMPARE(vu.mMeter.size(), QSize(200, 140));
        QCOMPARE(vu.mMeter.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
        // -18 dB plus the +18 dB offset is 0 dB: the first frame above it, 47.
        QCOMPARE(vu.Send(-4608), 47);
        QCOMPARE(vu.mMeter.GetLevel(), 0);
        // Later values rise by at most 3 dB and fall by at most 0.25 dB.
        vu.Send(0);
        QCOMPARE(vu.mMeter.GetLevel(), 768);
        vu.Send(-32767);
        QCOMPARE(vu.mMeter.GetLevel(), 704);

        // The painted meter is the frame's picture.
        QImage shown(vu.mMeter.size(), QImage::Format_ARGB32_Premultiplied);
        shown.fill(Qt::transparent);
        vu.mMeter.render(&shown, QPoint(), QRegion(), QWidget::RenderFlags());
        const QImage frame = vu.mImages.Get16VUMeterImages()->GetFrame(vu.mMeter.GetFrame()).toImage().convertToFormat(
            QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(shown, frame);

        vu.mMeter.PositionChanged(0);
        QCOMPARE(int(vu.mMeter.GetFrame()), 0);
        vu.mMeter.PositionChanged(1);
        QCOMPARE(int(vu.mMeter.GetFrame()), 68);
        vu.mMeter.PositionChanged(2.5f);
        QCOMPARE(int(vu.mMeter.GetFrame()), 68);

        // Type 1 rests at the last frame and takes values without the offset.
        vu.mMeter.SetMeterType(1);
        QCOMPARE(int(vu.mMeter.GetFrame()), 68);
        QCOMPARE(vu.mMeter.GetLevel(), 5120);
        QCOMPARE(vu.Send(-4608), 28);
        vu.mMeter.SetMeterType(0);
        QCOMPARE(int(vu.mMeter.GetFrame()), 0);

        // Unlinking rests at frame 0.
        vu.Send(-4608);
        vu.mMeter.Unlink();
        QCOMPARE(int(vu.mMeter.GetFrame()), 0);

        cReportCapture reports;
        vu.mMeter.SetMeterType(3);
        QVERIFY(reports.HasError(QStringLiteral("Unahndled Type: 3")));
    }

    // The compressor page switches the meter between its sources by a type change and a reset;
    // when that moves the needle, the meter is painted again (the frame update that follows
    // finds the frame already stored).
    void aResetThatMovesTheNeedleRepaints()
    {
        cTestRuntime runtime;
        sCompressorVU vu(runtime);
        sPaintCounter paints;
        vu.mMeter.installEventFilter(&paints);
        vu.mMeter.show();
        QVERIFY(QTest::qWaitForWindowExposed(&vu.mMeter));
        vu.mMeter.SetMeterType(1);
        vu.mMeter.ResetMeterBallistics();
        QTRY_VERIFY(paints.mShown == 68);
        vu.mMeter.SetMeterType(0);
        vu.mMeter.ResetMeterBallistics();
        QTRY_COMPARE(paints.mShown, 0);
        // An unlink rests at frame 0 and repaints too.
        vu.mMeter.SetMeterType(1);
        QTRY_COMPARE(paints.mShown, 68);
        vu.mMeter.Unlink();
        QTRY_COMPARE(paints.mShown, 0);
        // A reset that leaves the needle where it is paints nothing more.
        const int count = paints.mCount;
        vu.mMeter.ResetMeterBallistics();
        QCoreApplication::processEvents();
        QCOMPARE(paints.mCount, count);
    }

    void frameNames()
    {
        cCompSkinImages images;
        sVUMeterImages* set = images.Get16VUMeterImages();
        QCOMPARE(images.Get16VUMeterImages(), set);
        QCOMPARE(int(set->mFrameCount), 69);
        QCOMPARE(set->mNames.front(), QStringLiteral(":/CompSkins/16VU/VUMeter/VUMeter_1.png"));
        QCOMPARE(set->mNames[8], QStringLiteral(":/CompSkins/16VU/VUMeter/VUMeter_9.png"));
        QCOMPARE(set->mNames[9], QStringLiteral(":/CompSkins/16VU/VUMeter/VUMeter_10.png"));
        QCOMPARE(set->mNames.back(), QStringLiteral(":/CompSkins/16VU/VUMeter/VUMeter_69.png"));
        // Frames load when first shown.
        QVERIFY(set->mFrames[5].isNull());
        QCOMPARE(set->GetFrame(5).size(), QSize(200, 140));
    }

    void linkBeforeSetup()
    {
        cTestRuntime runtime;
        cReportCapture reports;
        cVUMeterWidget meter;
        meter.Link("Metering Repeater", cParameterMethod(kPoint), 0);
        QVERIFY(reports.HasError(QStringLiteral("Don't attempt to Link() before Setup()")));
        cPulsingLEDWidget led;
        reports.Clear();
        led.Link("Metering Repeater", cParameterMethod(kPoint), 0);
        QVERIFY(reports.HasError(QStringLiteral("Don't attempt to Link() before Setup()")));
    }

    // Three frames rendered with a needle turned by 0, 45 and 90 degrees, then saved.
    void renderAndSave()
    {
        static const GAIN kLevels[3] = { -32767, 0, 256 };
        static const sVUMeterFrameLevels kTable(kLevels, 2);
        QPixmap background(20, 20);
        background.fill(Qt::black);
        QPixmap needle(2, 10);
        needle.fill(Qt::white);
        QPixmap overlay(20, 20);
        overlay.fill(Qt::transparent);
        const sVUMeterImages set(3, &kTable, background, needle, overlay, 0, 90, 45, 10, 10, 9, 0, 0,
                                 QRect(0, 0, 20, 20));
        QVERIFY(set.mNames.empty());
        // Frame 0: the needle straight up from the pivot; frame 2 turned to the left of it.
        QCOMPARE(set.mFrames[0].toImage().pixelColor(10, 5), QColor(Qt::white));
        QCOMPARE(set.mFrames[2].toImage().pixelColor(10, 5), QColor(Qt::black));
        QCOMPARE(set.mFrames[2].toImage().pixelColor(15, 10), QColor(Qt::white));

        QTemporaryDir folder;
        cReportCapture reports;
        set.SaveAll(folder.filePath(QStringLiteral("Frame")));
        for (int i = 1; i <= 3; ++i)
            QVERIFY(QFileInfo::exists(folder.filePath(QStringLiteral("Frame_%1.png").arg(i))));
        QVERIFY(reports.Errors().filter(QStringLiteral("Failed to save")).isEmpty());

        // A named set saves only what was shown.
        const QString names[3] = { QStringLiteral(":/a.png"), QStringLiteral(":/b.png"), QStringLiteral(":/c.png") };
        const sVUMeterImages named(3, &kTable, names);
        named.SaveAll(folder.filePath(QStringLiteral("Named")));
        QCOMPARE(reports.CountErrors(QStringLiteral("Failed to save:")), 3);
    }

    // 40 frames from black to white: frame i blends white in at (i / 40)^2 x 255.
    void pulsingFrames()
    {
        QImage unlit(4, 4, QImage::Format_ARGB32);
        unlit.fill(QColor(0, 0, 0));
        QImage lit(4, 4, QImage::Format_ARGB32);
        lit.fill(QColor(255, 255, 255));
        const sPulsingLEDImages set(unlit, lit, 40);
        QCOMPARE(int(set.mFrameCount), 40);
        auto red = [&set](int frame) { return set.mFrames[frame].toImage().pixelColor(1, 1).red(); };
        QCOMPARE(red(0), 0);
        QCOMPARE(red(1), 0);
        QCOMPARE(red(39), 255);
        const std::pair<int, int> blends[] = { { 10, 15 }, { 20, 63 }, { 30, 143 }, { 38, 230 } };
        for (const auto& [frame, alpha] : blends) {
            QCOMPARE(sPulsingLEDImages::BlendAlpha(frame, 40), alpha);
            QVERIFY2(std::abs(red(frame) - alpha) <= 1, qPrintable(QString::number(frame)));
        }
    }

    void pulsingLevels()
    {
        cTestRuntime runtime;
        QImage unlit(6, 5, QImage::Format_ARGB32);
        unlit.fill(QColor(0, 0, 0));
        QImage lit(6, 5, QImage::Format_ARGB32);
        lit.fill(QColor(255, 255, 255));
        sPulsingLEDImages set(unlit, lit, 40);
        cFakeModelObject repeater("Metering Repeater", 0x400);
        cPulsingLEDWidget led;
        led.Setup("Test FXUnit 1 Left Tap Meter", -12000, 0, &set, true);
        QCOMPARE(led.size(), QSize(6, 5));
        auto send = [&](GAIN level) {
            repeater.Send(0x1331, Level(level));
            runtime.Drain();
            return int(led.GetFrame());
        };
        // Not linked: values are ignored.
        QCOMPARE(send(0), 0);
        led.Link("Metering Repeater", MethodOf(cParameterIndex(817)), 0);
        runtime.Drain();
        QCOMPARE(send(-12001), 0);
        QCOMPARE(led.GetLevel(), -12000);
        QCOMPARE(send(-11701), 0);
        QCOMPARE(send(-11700), 1);
        QCOMPARE(send(-1), 39);
        QCOMPARE(send(0), 39);
        QCOMPARE(send(600), 39);
        QCOMPARE(led.GetLevel(), 0);
        QCOMPARE(led.grab().toImage().pixelColor(2, 2), QColor(255, 255, 255));
        led.Unlink();
        QCOMPARE(int(led.GetFrame()), 0);
        QCOMPARE(led.GetLevel(), -12000);
        QCOMPARE(led.grab().toImage().pixelColor(2, 2), QColor(0, 0, 0));
    }
};

VX_TEST_CLASS(tst_VUMeter)

} // namespace tst_vumeter

#include "tst_vumeter.moc"
