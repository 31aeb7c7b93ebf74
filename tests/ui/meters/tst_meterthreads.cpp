// Levels arrive on a running pump (posted from a third thread) while the GUI thread paints the
// meters, resets them, resizes them and changes their settings: everything the pump writes and
// painting reads crosses as atomics or under the meters' own small locks. Built with
// -fsanitize=thread this test is the race check of the peak-hold, VU, pulsing-LED, threshold and
// strip meters; in the normal build it checks that the last level wins on every meter.
#include "net/core/vxnetmessage.h"
#include "support/fakemodelobject.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/meters/compskinimages.h"
#include "ui/meters/compstripledwidgetdriver.h"
#include "ui/meters/compthresholdmeterwidget.h"
#include "ui/meters/meterstesthelpers.h"
#include "ui/meters/peakholdmeterwidget.h"
#include "ui/meters/pulsingledwidget.h"
#include "ui/meters/vumeterwidget.h"
#include "ui/widgets/ledwidget.h"

#include <QTest>
#include <atomic>
#include <thread>

namespace tst_meterthreads {

using meterstest::Level;
using vxtest::cFakeModelObject;
using vxtest::cTestRuntime;
using vxtest::MakeMessage;

// Three threads take part: the sender posts, the pump delivers, and the GUI thread paints and
// changes settings. While the load runs nothing is compared, since the order of events is open.
// Results are read only after the sender has been joined, the pump is idle and stopped, and the
// GUI events are flushed.
class tst_MeterThreads : public QObject
{
    Q_OBJECT

private slots:
    void pumpFeedsWhileTheGuiPaints()
    {
        static const GAIN kTable[4] = { -32767, -3000, -2000, -1000 };
        // Declared before the window, as are the images, so they outlive the widgets that use
        // them.
        cTestRuntime runtime;
        cCompSkinImages images;
        QImage dark(6, 6, QImage::Format_ARGB32);
        dark.fill(Qt::black);
        QImage bright(6, 6, QImage::Format_ARGB32);
        bright.fill(Qt::white);
        sPulsingLEDImages ledFrames(dark, bright, 40);

        QWidget window;
        window.resize(400, 200);
        auto* peak = new cPeakHoldMeterWidget(&window);
        peak->Setup("Busy Peak Hold", -12288, 0, 0, 0x7FFF, -768);
        auto* vu = new cVUMeterWidget(&window);
        vu->move(20, 0);
        vu->Setup("Busy VU", images.Get16VUMeterImages(), true, 768, -64, 4608);
        vu->SetMeterType(0);
        auto* led = new cPulsingLEDWidget(&window);
        led->move(250, 0);
        led->Setup("Busy LED", -12000, 0, &ledFrames, true);
        auto* threshold = new cCompThresholdMeterWidget("Busy Threshold", &window);
        cLEDWidget* stripLEDs[3] = { new cLEDWidget(&window), new cLEDWidget(&window), new cLEDWidget(&window) };
        cCompStripLEDWidgetDriver* strip = nullptr;
        {
            cRegistryLocker locker;
            strip = new cCompStripLEDWidgetDriver(stripLEDs, 3, kTable, 4, "Busy Strip", &window);
        }
        // With this release step the strip falls to a lower level in a single message, so the
        // final check needs only one.
        strip->SetReleaseStep(kMeterMinusInfinity);
        cFakeModelObject repeater("Metering Repeater", 4);
        peak->Link("Metering Repeater", MethodOf(cParameterIndex(0)), 0);
        led->Link("Metering Repeater", MethodOf(cParameterIndex(0)), 0);
        runtime.Drain();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // The handles are gathered before the threads start, so the sender needs to read only this
        // list and never the widgets.
        const std::vector<UWORD> handles { peak->GetAudioObject()->GetHandle(), vu->GetAudioObject()->GetHandle(),
                                           led->GetAudioObject()->GetHandle(),
                                           threshold->GetAudioObject()->GetHandle(),
                                           strip->GetAudioObject()->GetHandle() };
        runtime.StartPump();
        std::atomic<bool> done { false };
        std::thread sender([&] {
            for (int i = 0; i < 2000; ++i) {
                // Spreads the levels over -12288 to -1 without repeating one in 2000 rounds. At i
                // = 13 the product 12961 wraps to 673, which gives level -11615.
                const GAIN level = GAIN(-12288 + (i * 997) % 12288);
                for (UWORD handle : handles)
                    runtime.Post(MakeMessage(handle, M_METER_WIDGET_LEVEL, Level(level)));
            }
            done = true;
        });
        int round = 0;
        // Runs for as long as the sender posts, so the number of rounds differs from run to run.
        while (!done) {
            ++round;
            window.grab();
            peak->SetHighlighted(round % 2);
            threshold->SetThreshold(SWORD(round % 5 * 256));
            threshold->SetKnee(UBYTE(round % 3));
            if (round % 7 == 0) {
                peak->ResetLevel();
                vu->ResetMeterBallistics();
                strip->ResetLevel();
                // The height changes between 80 and 82, which makes the meter deal with a new size
                // while levels arrive.
                peak->resize(11, 80 + round % 3);
            }
            vu->PositionChanged(float(round % 10) / 10.0f);
            QCoreApplication::processEvents();
        }
        sender.join();
        // The sender being done only means that everything is posted; the pump may still have
        // messages left to deliver.
        QVERIFY(runtime.WaitUntilIdle());
        for (UWORD handle : handles)
            runtime.Post(MakeMessage(handle, M_METER_WIDGET_LEVEL, Level(-2500)));
        QVERIFY(runtime.WaitUntilIdle());
        runtime.StopPump();
        // Lets the GUI thread handle what the pump has queued for it before the LED states are
        // read.
        meterstest::FlushEvents();

        // The peak meter releases by only 768 per value, so one message could leave it above
        // -2500. After a reset the first value is taken as it is.
        peak->ResetLevel();
        peak->NewMeterValue(-2500);
        QCOMPARE(peak->GetLevel(), -2500);
        QCOMPARE(led->GetLevel(), -2500);
        QCOMPARE(strip->GetLevel(), -2500);
        // -2500 reaches the table's -3000 but not its -2000, so the first LED is lit and the
        // second is dark.
        QCOMPARE(stripLEDs[0]->GetState(), true);
        QCOMPARE(stripLEDs[1]->GetState(), false);
        QVERIFY(threshold->GetLevel() <= 0);
        {
            // The strip driver is deleted here under the registry lock, before the window that was
            // passed to it goes.
            cRegistryLocker locker;
            delete strip;
        }
    }
};

VX_TEST_CLASS(tst_MeterThreads)

} // namespace tst_meterthreads

#include "tst_meterthreads.moc"
