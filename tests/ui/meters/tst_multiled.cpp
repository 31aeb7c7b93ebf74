// The multi-LED widget and the metering source follower on the real router: steps picked from the
// thresholds, repaints only on a change of step, the refused sets and links; the follower's
// defaults and its signal, delivered on the GUI thread.
#include "support/fakemodelobject.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/meters/meterstesthelpers.h"
#include "ui/meters/meteringsourcesslaveqobject.h"
#include "ui/meters/multiledwidget.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

namespace tst_multiled {

using meterstest::Level;
using vxtest::cFakeModelObject;
using vxtest::cReportCapture;
using vxtest::cTestRuntime;

// Four images of 6 x 6, each a colour of its own, image 0 at -100 dB.
void FillSet(sMultiLEDImages& set, const QList<int>& thresholds)
{
    // The order matches the image index, so the colour of a painted pixel tells which step is
    // shown.
    static const Qt::GlobalColor kColours[] = { Qt::black, Qt::green, Qt::yellow, Qt::red };
    for (UBYTE i = 0; i < 4; ++i) {
        QImage image(6, 6, QImage::Format_RGB32);
        image.fill(kColours[i]);
        // The list holds the thresholds of images 1 to 3 only and needs at least three entries:
        // with -7680, -3840 and -2560, image 2 gets -3840.
        set.SetImage(image, i == 0 ? GAIN(-25600) : GAIN(thresholds[i - 1]), i);
    }
}

// Counts the paint events a widget receives.
class cPaintCounter : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++mPaints;
        // Returning false passes the event on, so the widget still paints and the counter only
        // watches.
        return false;
    }
    int mPaints = 0;
};

class tst_MultiLED : public QObject
{
    Q_OBJECT

private slots:
    void steps_data()
    {
        QTest::addColumn<QList<int>>("thresholds");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("step");
        const QList<int> rising { -7680, -3840, -2560 };
        QTest::newRow("below the first") << rising << -8000 << 0;
        // A level equal to a threshold has reached it.
        QTest::newRow("at the first") << rising << -7680 << 1;
        QTest::newRow("between") << rising << -3000 << 2;
        QTest::newRow("above all") << rising << 0 << 3;
        // The search goes up from image 1 and ends at the first threshold not reached. -3000
        // passes -3840 but not -2560, so step 1 stays, although the later -7680 would be reached
        // too.
        QTest::newRow("falling thresholds stop early") << QList<int> { -3840, -2560, -7680 } << -3000 << 1;
    }
    void steps()
    {
        QFETCH(QList<int>, thresholds);
        QFETCH(int, level);
        QFETCH(int, step);
        cTestRuntime runtime;
        cFakeModelObject repeater("Metering Repeater", 0x400);
        // Declared before the widget that is given its address, so the set outlives it.
        sMultiLEDImages set(4);
        FillSet(set, thresholds);
        cMultiLEDWidget led;
        led.Setup("Lamp", &set, true);
        // Setup() gives the widget the size of the images.
        QCOMPARE(led.size(), QSize(6, 6));
        led.Link("Metering Repeater", MethodOf(cParameterIndex(941)), 0);
        runtime.Drain();
        // Method 0x13AD is parameter index 941 (0x3AD) added to 0x1000, as linked above.
        repeater.Send(0x13AD, Level(GAIN(level)));
        runtime.Drain();
        QCOMPARE(int(led.GetStep()), step);
        static const Qt::GlobalColor kColours[] = { Qt::black, Qt::green, Qt::yellow, Qt::red };
        QCOMPARE(QColor(led.grab().toImage().pixel(3, 3)), QColor(kColours[step]));

        // Unlinked: image 0 at once.
        led.Link("Metering Repeater", MethodOf(cParameterIndex(941)), 0xFF);
        QCOMPARE(int(led.GetStep()), 0);
        // Unlinking sets the level back to the threshold of image 0.
        QCOMPARE(led.GetLevel(), -25600);
        QCOMPARE(QColor(led.grab().toImage().pixel(3, 3)), QColor(Qt::black));
    }

    void repaintsOnlyOnAChangeOfStep()
    {
        cTestRuntime runtime;
        cFakeModelObject repeater("Metering Repeater", 0x400);
        sMultiLEDImages set(4);
        FillSet(set, { -7680, -3840, -2560 });
        cMultiLEDWidget led;
        led.Setup("Lamp", &set, true);
        led.show();
        // The first paints of the new window must be over before the counter is installed, or they
        // would be counted too.
        QVERIFY(QTest::qWaitForWindowExposed(&led));
        led.Link("Metering Repeater", MethodOf(cParameterIndex(941)), 0);
        runtime.Drain();
        cPaintCounter counter;
        led.installEventFilter(&counter);
        // -3000 lies between -3840 and -2560, which changes the step from 0 to 2 and causes the
        // one expected paint.
        repeater.Send(0x13AD, Level(-3000));
        runtime.Drain();
        QTRY_COMPARE(counter.mPaints, 1);
        // -3100 and -3000 both stay in step 2, so the level changes but the picture does not.
        repeater.Send(0x13AD, Level(-3100));
        repeater.Send(0x13AD, Level(-3000));
        runtime.Drain();
        // A paint that should not come can only be ruled out by giving it time to arrive.
        QTest::qWait(50);
        QCOMPARE(counter.mPaints, 1);
    }

    void refusedSetsAndLinks()
    {
        cTestRuntime runtime;
        cReportCapture reports;
        sMultiLEDImages empty(0);
        QVERIFY(empty.IsEmpty());
        QCOMPARE(int(empty.GetStepCount()), 0);
        QVERIFY(reports.HasError(QStringLiteral("at least one image")));
        sMultiLEDImages set(2);
        // Index 2 is one past the end of a set of two, whose images are 0 and 1.
        set.SetImage(QImage(2, 2, QImage::Format_RGB32), 0, 2);
        QVERIFY(reports.HasError(QStringLiteral("past the set")));

        cMultiLEDWidget led;
        led.Setup("No Set", nullptr, false);
        led.Setup("Empty Set", &empty, false);
        // A null set and an empty one are refused alike. Neither counts as a set-up, so the link
        // below is refused as well.
        QCOMPARE(reports.CountErrors(QStringLiteral("without an image set")), 2);
        led.Link("Metering Repeater", MethodOf(cParameterIndex(941)), 0);
        QVERIFY(reports.HasError(QStringLiteral("Don't attempt to Link() before Setup()")));
    }

    void sourceFollower()
    {
        cTestRuntime runtime;
        cFakeModelObject global("Global Metering Sources", 2);
        // The value is stored before the follower exists, so it can only arrive as the answer to
        // the follower's link.
        global.SetValue(0x1000, { 9 });
        cMeteringSourcesSlaveQObject* follower = nullptr;
        {
            cRegistryLocker locker;
            follower = new cMeteringSourcesSlaveQObject("Input Metering Sources Slave", nullptr);
        }
        // Installed before the first drain, so the signal for the value already held is caught.
        QSignalSpy spy(follower, &cMeteringSourcesSlaveQObject::MeteringSourceTypeChanged);
        // Nothing has been delivered yet, so these are the follower's built-in defaults.
        QCOMPARE(int(follower->GetMeteringSourceType(cMeteringSourcesSlaveQObject::INPUT_METERS)), 5);
        QCOMPARE(int(follower->GetMeteringSourceType(cMeteringSourcesSlaveQObject::MIX_METERS)), 18);
        // The links ask for the present types: the one the source holds arrives and is signalled.
        runtime.Drain();
        QCOMPARE(int(follower->GetMeteringSourceType(cMeteringSourcesSlaveQObject::INPUT_METERS)), 9);
        // The source holds no value for the mix meters, so their default stays and only one signal
        // is sent.
        QCOMPARE(int(follower->GetMeteringSourceType(cMeteringSourcesSlaveQObject::MIX_METERS)), 18);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<eMeterType>(), eMeterType(9));
        spy.clear();

        // A short payload is reported and changes nothing.
        cReportCapture reports;
        global.Send(0x1000, {});
        runtime.Drain();
        QVERIFY(reports.HasError(QStringLiteral("without its byte")));
        QCOMPARE(spy.count(), 0);

        QObject receiver;
        std::vector<std::pair<int, int>> received;
        bool onGuiThread = true;
        // With the receiver as context object, the lambda runs in the receiver's thread even when
        // the signal comes from the pump. That is why the list and the flag need no lock.
        connect(follower, &cMeteringSourcesSlaveQObject::MeteringSourceTypeChanged, &receiver,
                [&](eMeterType type, cMeteringSourcesSlaveQObject::eMeterLocation location) {
                    onGuiThread = onGuiThread && QThread::currentThread() == receiver.thread();
                    received.emplace_back(int(type), int(location));
                });
        runtime.StartPump();
        global.Send(0x1001, { 7 });
        QVERIFY(runtime.WaitUntilIdle());
        // The same type is sent again on purpose: each message is signalled, even without a
        // change.
        global.Send(0x1001, { 7 });
        QVERIFY(runtime.WaitUntilIdle());
        runtime.StopPump();
        // The queued signals are delivered only while the GUI thread runs its event loop, so the
        // check retries.
        QTRY_COMPARE(received.size(), size_t(2));
        QVERIFY(onGuiThread);
        QCOMPARE(received[0], std::make_pair(7, 1));
        QCOMPARE(received[1], std::make_pair(7, 1));
        // The messages for location 1 leave the input meters' type alone.
        QCOMPARE(int(follower->GetMeteringSourceType(cMeteringSourcesSlaveQObject::INPUT_METERS)), 9);

        {
            // Deleting the follower takes the registry lock, as creating it did.
            cRegistryLocker locker;
            delete follower;
        }
    }
};

VX_TEST_CLASS(tst_MultiLED)

} // namespace tst_multiled

#include "tst_multiled.moc"
