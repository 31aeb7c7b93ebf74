#include "net/core/threadcontroller.h"

#include "net/core/errorreport.h"
#include "net/core/threadworker.h"

cThreadController::cThreadController(QThread::Priority priority)
    : QObject(nullptr)
    , mThread(nullptr)
    , mPriority(priority)
{
}

cThreadController::~cThreadController()
{
    StopThread();
}

void cThreadController::StopThread()
{
    // The worker's event processing in progress finishes first; the thread's finished() then
    // deletes the worker on its own thread before wait() returns.
    mThread.quit();
    mThread.wait();
}

void cThreadController::StartWorker(cThreadWorker* worker)
{
    if (!worker) {
        VX_REPORT_ERROR("No worker to start on the thread");
        return;
    }
    worker->moveToThread(&mThread);
    connect(&mThread, &QThread::started, worker, &cThreadWorker::InitOnThread);
    connect(&mThread, &QThread::finished, worker, &QObject::deleteLater);
    // Thread priorities have no effect on normal Linux threads; the request is kept all the same.
    mThread.start(mPriority);
}
