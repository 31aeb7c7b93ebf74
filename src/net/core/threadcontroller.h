// Owns a thread for one cThreadWorker. StartWorker moves the worker to the thread and starts it
// with the controller's priority; destroying the controller quits the thread's event loop and
// waits for the thread to end, and the thread's end deletes the worker on that thread. Made and
// destroyed on the thread of its owner (the GUI thread).
#pragma once

#include <QObject>
#include <QThread>

class cThreadWorker;

class cThreadController : public QObject
{
    Q_OBJECT
public:
    explicit cThreadController(QThread::Priority priority);
    ~cThreadController() override;

    cThreadController(const cThreadController&) = delete;
    cThreadController& operator=(const cThreadController&) = delete;

    // Hands the worker to the thread: its InitOnThread() runs once the thread runs, and it is
    // deleted (deleteLater) when the thread finishes. From here on nobody else deletes it.
    void StartWorker(cThreadWorker* worker);

    QThread::Priority GetPriority() const { return mPriority; }
    QThread* GetThread() { return &mThread; }

protected:
    // Quits the thread's event loop and waits for the thread to end (the worker is deleted by
    // then). A controller whose worker calls into it directly, from the worker's thread, calls
    // this first in its own destructor, before its own part is gone; later calls do nothing.
    void StopThread();

private:
    QThread mThread;
    QThread::Priority mPriority;
};
