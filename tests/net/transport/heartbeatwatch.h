// The heartbeat watcher of a pool seen from a test: the time of each of its steps and of the first
// loss it declares, both taken on the watcher's own thread against the test's clock. The loss rule
// counts one-second steps, so on a starved machine it runs late by the time those steps took
// beyond their second: StepsBetween gives the count and that stretch.
//
// Declare the watch before the pool's owner and Attach it once the pool exists: the pool's
// teardown stops the watcher's thread before the watch goes.
#pragma once

#include "net/transport/lostcommsreceivercontroller.h"
#include "net/transport/lostcommsreceiverworker.h"
#include "net/transport/networkconnection.h"

#include <QList>
#include <QMutex>
#include <QObject>

#include <algorithm>
#include <functional>

namespace vxtransporttest {

class cHeartbeatWatch
{
public:
    struct sSteps
    {
        int mCount = 0;
        qint64 mStretchMs = 0;
    };

    explicit cHeartbeatWatch(std::function<qint64()> now)
        : mNow(std::move(now))
    {
    }

    // False when the pool has no heartbeat watcher.
    bool Attach(cNetworkConnection& pool)
    {
        mWatcher = pool.GetLostCommsReceiver();
        if (!mWatcher)
            return false;
        QObject::connect(mWatcher, &cLostCommsReceiverController::Stepped, mWatcher, [this] {
            const qint64 at = mNow();
            QMutexLocker locker(&mLock);
            mSteps.append(at);
        }, Qt::DirectConnection);
        QObject::connect(&pool, &cNetworkConnection::LostComms, mWatcher, [this] {
            const qint64 at = mNow();
            QMutexLocker locker(&mLock);
            if (mLostAt < 0)
                mLostAt = at;
        }, Qt::DirectConnection);
        return true;
    }

    cLostCommsReceiverController* Watcher() const { return mWatcher; }

    // -1 until a loss is declared.
    qint64 LostAt() const
    {
        QMutexLocker locker(&mLock);
        return mLostAt;
    }

    // The steps from `from` up to and with `to`, and the time they took beyond their period. The
    // clock counts milliseconds: a step in the same millisecond as `from` may have come after it
    // (a heartbeat passed on and taken in, then the step, within one millisecond), so it counts.
    sSteps StepsBetween(qint64 from, qint64 to) const
    {
        QMutexLocker locker(&mLock);
        sSteps steps;
        qint64 previous = -1;
        for (const qint64 at : std::as_const(mSteps)) {
            if (at < from || at > to)
                continue;
            ++steps.mCount;
            if (previous >= 0)
                steps.mStretchMs += std::max<qint64>(0, at - previous - cLostCommsReceiverWorker::kPeriodMs);
            previous = at;
        }
        return steps;
    }

private:
    std::function<qint64()> mNow;
    cLostCommsReceiverController* mWatcher = nullptr;
    mutable QMutex mLock;
    QList<qint64> mSteps;
    qint64 mLostAt = -1;
};

} // namespace vxtransporttest
