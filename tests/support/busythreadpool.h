// Every worker of the global thread pool kept busy from construction until Release (or the end of
// the scope): work started meanwhile (a read ahead) waits behind, so a test can ask for its result
// before it is done.
#pragma once

#include <QSemaphore>
#include <QThreadPool>

namespace vxtest {

class cBusyThreadPool
{
public:
    cBusyThreadPool()
        : mWorkers(QThreadPool::globalInstance()->maxThreadCount())
    {
        for (int i = 0; i < mWorkers; ++i)
            QThreadPool::globalInstance()->start([this] {
                mStarted.release();
                mRelease.acquire();
            });
        mHeld = mStarted.tryAcquire(mWorkers, 30000);
    }
    ~cBusyThreadPool() { Release(); }
    cBusyThreadPool(const cBusyThreadPool&) = delete;
    cBusyThreadPool& operator=(const cBusyThreadPool&) = delete;

    // False when the workers did not all start within 30 s (the pool is not held then).
    bool IsHeld() const { return mHeld; }
    // Frees the workers and waits for everything the pool was given.
    void Release()
    {
        if (mWorkers == 0)
            return;
        mRelease.release(mWorkers);
        mWorkers = 0;
        QThreadPool::globalInstance()->waitForDone();
    }

private:
    int mWorkers;
    bool mHeld = false;
    QSemaphore mStarted;
    QSemaphore mRelease;
};

} // namespace vxtest
