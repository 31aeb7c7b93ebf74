/*
 * Checks when cActionTickDriver posts ticks to the router and when it holds them back.
 * Constructing a driver already posts one tick, so the expected counts start from one unless the
 * test drains it first. Each test makes its runtime before its driver, so the driver is destroyed
 * while the router still exists. Whether ticks are enabled is a setting outside these objects,
 * which each test sets for itself.
 */
#include "net/core/actiontickdriver.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QTest>
#include <atomic>

namespace tst_actiontick {

class cCountingParent : public cActionTickParent
{
public:
    void ActionTickCallback() override { ++mCalls; }
    // Atomic because the test reads the count while a started driver may be calling back from
    // another thread.
    std::atomic<int> mCalls { 0 };
};

class cTickCounter : public cNetObject
{
public:
    cTickCounter()
        : cNetObject("Tick Counter", 0, true, false)
    {
    }
    // Unregisters while the object is still a whole cTickCounter, before mTicks and the base are
    // destroyed.
    ~cTickCounter() override { Unregister(); }
    void ActionTick() override { ++mTicks; }
    std::atomic<int> mTicks { 0 };
};

class tst_ActionTick : public QObject
{
    Q_OBJECT
private slots:
    // QTest calls this after each test function, even one that a failed check left early, so
    // enabled ticks don't leak into the next test.
    void cleanup() { SetActionTicksEnabled(false); }

    void disabledTicksStillCallTheParent()
    {
        vxtest::cTestRuntime runtime;
        cCountingParent parent;
        cActionTickDriver driver(&parent);
        QCOMPARE(runtime.Router().GetNumberOfBufferedMessages(), UWORD(1)); // the constructor's tick
        SetActionTicksEnabled(false);
        driver.Start();
        QTest::qWait(500);
        // About 25 calls a second; a loaded machine may deliver fewer.
        QVERIFY2(parent.mCalls >= 5 && parent.mCalls <= 14, qPrintable(QString::number(parent.mCalls)));
        // Still only the constructor's tick: the timer steps reached the parent but posted
        // nothing.
        QCOMPARE(runtime.Router().GetNumberOfBufferedMessages(), UWORD(1));
    }

    void atMostTwoTicksWaitForAHeldPump()
    {
        vxtest::cTestRuntime runtime; // no pump
        cActionTickDriver driver(nullptr);
        SetActionTicksEnabled(true);
        driver.Start();
        QTest::qWait(300);
        // At about 25 steps a second, 300 ms gives some seven steps, yet only one tick joins the
        // constructor's.
        QCOMPARE(driver.OutstandingTicks(), 2);
        QCOMPARE(runtime.Router().GetNumberOfBufferedMessages(), UWORD(2));
    }

    void ticksFlowWithARunningPump()
    {
        vxtest::cTestRuntime runtime;
        cTickCounter counter;
        cActionTickDriver driver(nullptr);
        SetActionTicksEnabled(true);
        runtime.StartPump();
        driver.Start();
        // As no more than two ticks can be outstanding, reaching five shows that handled ticks
        // make room for new ones.
        QTRY_VERIFY_WITH_TIMEOUT(counter.mTicks >= 5, 5000);
        SetActionTicksEnabled(false);
        runtime.StopPump();
    }

    void backPressureOnBufferedMessages_data()
    {
        QTest::addColumn<int>("buffered");
        QTest::addColumn<int>("ticks");
        QTest::newRow("4999 buffered: a tick") << 4999 << 1;
        QTest::newRow("5000 buffered: none") << 5000 << 0;
    }

    void backPressureOnBufferedMessages()
    {
        QFETCH(int, buffered);
        QFETCH(int, ticks);
        vxtest::cTestRuntime runtime;
        cActionTickDriver driver(nullptr);
        runtime.Drain(); // the constructor's tick is done: none outstanding
        QCOMPARE(driver.OutstandingTicks(), 0);
        const cVXNetMessage filler = vxtest::MakeMessage(0x1FFF, kFirstParameterMethod);
        for (int i = 0; i < buffered; ++i)
            runtime.Post(filler);
        // The driver is never started, so the direct TimerStep call is the only step that can add
        // a tick.
        SetActionTicksEnabled(true);
        driver.TimerStep(); // one timer step, on this thread
        QCOMPARE(driver.OutstandingTicks(), ticks);
        // The limit counts what is buffered before the step: 4999 grows to 5000, while 5000 stays
        // as it is.
        QCOMPARE(int(runtime.Router().GetNumberOfBufferedMessages()), buffered + ticks);
    }

    void stoppingDriverPostsNothing()
    {
        vxtest::cTestRuntime runtime;
        cCountingParent parent;
        {
            cActionTickDriver driver(&parent);
            SetActionTicksEnabled(true);
            driver.Start();
            QTest::qWait(100);
        }
        // Read after the driver's scope has ended with ticks still enabled. A timer left running
        // would take about two steps in the next 100 ms and change these counts.
        const int calls = parent.mCalls;
        const UWORD buffered = runtime.Router().GetNumberOfBufferedMessages();
        QTest::qWait(100);
        QCOMPARE(parent.mCalls.load(), calls);
        QCOMPARE(runtime.Router().GetNumberOfBufferedMessages(), buffered);
        runtime.Drain(); // ticks for the destroyed driver are harmless
    }
};

VX_TEST_CLASS(tst_ActionTick)

} // namespace tst_actiontick

#include "tst_actiontick.moc"
