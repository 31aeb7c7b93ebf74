/*
 * Checks how a cThreadController starts, runs and ends the thread of its cThreadWorker. The
 * workers write what they do, and on which thread, into a trace owned by the test, and semaphores
 * tell the test when a step has been reached. Three tests put the controller in an inner block, so
 * leaving the block runs its destructor, and the checks after it see what that destructor has
 * waited for. A trace has to outlive its controller, because the worker still writes to it while
 * the thread is being stopped.
 */
#include "net/core/threadcontroller.h"
#include "net/core/threadworker.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QMetaObject>
#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <atomic>

namespace tst_threadcontroller {

// Records where it starts, works and dies; Busy() keeps its thread occupied for a while.
class cRecordingWorker : public cThreadWorker
{
    Q_OBJECT
public:
    struct sTrace
    {
        // Atomic because the worker's thread writes these while the test's thread reads them.
        std::atomic<QThread*> mInitThread { nullptr };
        std::atomic<QThread*> mDeleteThread { nullptr };
        std::atomic<bool> mBusyDone { false };
        std::atomic<bool> mDeleted { false };
        std::atomic<bool> mBusyDoneBeforeDelete { false };
        QSemaphore mInitialised;
        QSemaphore mBusyEntered;
    };

    explicit cRecordingWorker(sTrace& trace)
        : mTrace(trace)
    {
    }
    ~cRecordingWorker() override
    {
        // Copied at the moment of destruction: a worker destroyed during the sleep in Busy() would
        // store false here, even if mBusyDone became true later.
        mTrace.mBusyDoneBeforeDelete = mTrace.mBusyDone.load();
        mTrace.mDeleteThread = QThread::currentThread();
        mTrace.mDeleted = true;
    }

    void InitOnThread() override
    {
        mTrace.mInitThread = QThread::currentThread();
        mTrace.mInitialised.release();
    }

public slots:
    void Busy()
    {
        // Released before the sleep, so a test that acquires it knows the slot is running with
        // about 200 ms still to go.
        mTrace.mBusyEntered.release();
        QThread::msleep(200);
        mTrace.mBusyDone = true;
    }

private:
    sTrace& mTrace;
};

// A controller whose worker calls into it from the worker's thread (as the lost-comms receiver's
// worker signals its steps): it stops the thread in its own destructor, so every such call finds
// its own part still there.
class cCalledController : public cThreadController
{
public:
    struct sTrace
    {
        std::atomic<bool> mOwnPartGone { false };
        std::atomic<bool> mCalled { false };
        std::atomic<bool> mCalledWhileWhole { false };
        QSemaphore mBusyEntered;
    };

    explicit cCalledController(sTrace& trace)
        : cThreadController(QThread::NormalPriority)
        , mTrace(trace)
    {
    }
    ~cCalledController() override
    {
        // Must come first and in this class: by the time the base destructor runs, the derived
        // part is already gone, and a worker still running would call into it.
        StopThread();
        mTrace.mOwnPartGone = true;
    }

    void CalledFromTheWorker()
    {
        // Runs on the worker's thread; it stores true only if the destructor has not yet got past
        // StopThread().
        mTrace.mCalledWhileWhole = !mTrace.mOwnPartGone.load();
        mTrace.mCalled = true;
    }

private:
    sTrace& mTrace;
};

class cCallingWorker : public cThreadWorker
{
    Q_OBJECT
public:
    cCallingWorker(cCalledController* owner, cCalledController::sTrace& trace)
        : mOwner(owner)
        , mTrace(trace)
    {
    }
    void InitOnThread() override {}

public slots:
    void BusyThenCall()
    {
        mTrace.mBusyEntered.release();
        QThread::msleep(200);
        mOwner->CalledFromTheWorker();
    }

private:
    // Not owned; valid for as long as the worker runs because the controller's destructor stops
    // the thread before its own part goes.
    cCalledController* mOwner;
    cCalledController::sTrace& mTrace;
};

class tst_ThreadController : public QObject
{
    Q_OBJECT
private slots:
    void WorkerStartsAndDiesOnItsThread();
    void DestroyingWhileTheWorkerIsBusyWaits();
    void WorkerCallsFindTheDerivedControllerWhole();
    void ControllerWithoutWorker();
    void NullWorkerIsReported();
    void PriorityReachesTheThread();
};

void tst_ThreadController::WorkerStartsAndDiesOnItsThread()
{
    cRecordingWorker::sTrace trace;
    QThread* workerThread = nullptr;
    {
        cThreadController controller(QThread::NormalPriority);
        auto* worker = new cRecordingWorker(trace);
        controller.StartWorker(worker);
        workerThread = controller.GetThread();
        // The worker already belongs to the new thread when StartWorker() returns, even if
        // InitOnThread() has not run yet.
        QCOMPARE(worker->thread(), workerThread);
        QVERIFY(trace.mInitialised.tryAcquire(1, 10000));
        QCOMPARE(trace.mInitThread.load(), workerThread);
        QVERIFY(!trace.mDeleted);
    }
    // Read without waiting: the worker has to be deleted by the time the controller's destructor
    // returns. From here workerThread is only compared as an address, never dereferenced.
    QVERIFY(trace.mDeleted);
    QCOMPARE(trace.mDeleteThread.load(), workerThread);
    QVERIFY(trace.mDeleteThread.load() != QThread::currentThread());
}

void tst_ThreadController::DestroyingWhileTheWorkerIsBusyWaits()
{
    cRecordingWorker::sTrace trace;
    QThread* workerThread = nullptr;
    {
        cThreadController controller(QThread::LowestPriority);
        auto* worker = new cRecordingWorker(trace);
        controller.StartWorker(worker);
        workerThread = controller.GetThread();
        // Queued, so the slot runs in the event loop of the worker's thread; a direct call would
        // sleep on the test's own thread and prove nothing.
        QVERIFY(QMetaObject::invokeMethod(worker, "Busy", Qt::QueuedConnection));
        QVERIFY(trace.mBusyEntered.tryAcquire(1, 10000));
        // The controller goes while Busy() still runs.
    }
    QVERIFY(trace.mBusyDone);
    QVERIFY(trace.mDeleted);
    QVERIFY(trace.mBusyDoneBeforeDelete);
    QCOMPARE(trace.mDeleteThread.load(), workerThread);
    QCOMPARE(trace.mInitThread.load(), workerThread);
}

void tst_ThreadController::WorkerCallsFindTheDerivedControllerWhole()
{
    cCalledController::sTrace trace;
    {
        cCalledController controller(trace);
        auto* worker = new cCallingWorker(&controller, trace);
        controller.StartWorker(worker);
        QVERIFY(QMetaObject::invokeMethod(worker, "BusyThenCall", Qt::QueuedConnection));
        QVERIFY(trace.mBusyEntered.tryAcquire(1, 10000));
        // The controller goes while the worker is about to call into it.
    }
    QVERIFY(trace.mCalled);
    QVERIFY(trace.mCalledWhileWhole);
    QVERIFY(trace.mOwnPartGone);
}

void tst_ThreadController::ControllerWithoutWorker()
{
    vxtest::cReportCapture reports;
    {
        cThreadController controller(QThread::HighPriority);
        // The thread object exists from construction, but runs only once a worker is started.
        QVERIFY(!controller.GetThread()->isRunning());
    }
    QVERIFY(reports.Errors().isEmpty());
}

void tst_ThreadController::NullWorkerIsReported()
{
    vxtest::cReportCapture reports;
    cThreadController controller(QThread::NormalPriority);
    controller.StartWorker(nullptr);
    // Exactly one error is reported, and the thread stays unstarted, so the controller can still
    // be destroyed normally.
    QCOMPARE(reports.Errors().size(), 1);
    QVERIFY(!controller.GetThread()->isRunning());
}

void tst_ThreadController::PriorityReachesTheThread()
{
    // Declared before the controller, so it is destroyed after it.
    cRecordingWorker::sTrace trace;
    cThreadController controller(QThread::HighPriority);
    controller.StartWorker(new cRecordingWorker(trace));
    // Waiting for InitOnThread() makes sure that the thread is running; QThread reports
    // InheritPriority for one that is not.
    QVERIFY(trace.mInitialised.tryAcquire(1, 10000));
    QVERIFY(controller.GetThread()->isRunning());
    // The request reaches the thread even though Linux does not act on it.
    QCOMPARE(controller.GetThread()->priority(), QThread::HighPriority);
}

VX_TEST_CLASS(tst_ThreadController)

} // namespace tst_threadcontroller

#include "tst_threadcontroller.moc"
