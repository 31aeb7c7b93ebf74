/*
 * Turns heartbeats into a verdict per connection id: slots start, refill or clear a countdown, and
 * the timer steps the running ones down. An id that reaches zero is logged and handed to the pool.
 * Ids run from 1 to 20, while the arrays and LogLostComms use the index, one less.
 */
#include "net/transport/lostcommsreceiverworker.h"

#include "net/core/errorreport.h"
#include "net/core/linesource.h"
#include "net/transport/networkconnection.h"

#include <QTimer>

cLostCommsReceiverWorker::cLostCommsReceiverWorker()
{
    mLogEnabled.fill(true);
}

cLostCommsReceiverWorker::~cLostCommsReceiverWorker() = default;

void cLostCommsReceiverWorker::SetLogEnabled(UWORD connectionId, bool enabled)
{
    if (!ValidId(connectionId))
        return;
    QMutexLocker locker(&mLock);
    mLogEnabled[connectionId - 1u] = enabled;
}

bool cLostCommsReceiverWorker::IsLogEnabled(UWORD connectionId) const
{
    if (!ValidId(connectionId))
        return false;
    QMutexLocker locker(&mLock);
    return mLogEnabled[connectionId - 1u];
}

void cLostCommsReceiverWorker::LogLostComms(UWORD index)
{
    if (!IsLogEnabled(static_cast<UWORD>(index + 1)))
        return;
    // IsLogEnabled has released the worker's lock by now, so it is not held while the pool takes
    // its own.
    const UWORD connectionId = static_cast<UWORD>(index + 1);
    std::string host;
    if (cNetworkConnection* pool = cNetworkConnection::ExistingInstance())
        host = pool->GetHostName(connectionId);
    // The connection's line: a host that greets and falls silent again and again is bounded in the
    // log.
    const cLineSourceScope lines(connectionId, host);
    VX_REPORT_EVENT("Communication lost to unit - %s", host.c_str());
}

UBYTE cLostCommsReceiverWorker::GetCountdown(UWORD connectionId) const
{
    return ValidId(connectionId) ? mCountdown[connectionId - 1u].load() : UBYTE(0);
}

void cLostCommsReceiverWorker::InitOnThread()
{
    // Made here and not in the constructor, so that the timer belongs to the worker's thread and
    // fires there.
    mTimer = new QTimer(this);
    mTimer->setInterval(kPeriodMs);
    connect(mTimer, &QTimer::timeout, this, &cLostCommsReceiverWorker::TimerFired);
    mTimer->start();
}

void cLostCommsReceiverWorker::TimerFired()
{
    emit Stepped();
    for (UWORD index = 0; index < mCountdown.size(); ++index) {
        // Zero means not watched; skipping it also keeps the unsigned byte from wrapping to 255.
        if (mCountdown[index] == 0)
            continue;
        // A loss is reported once: the step from 1 to 0 reports it, and the next step skips the
        // id.
        if (--mCountdown[index] == 0) {
            // Logged first, while the connection is still in its slot: its host name is looked up
            // there, and LostCommsToHost requests the removal.
            LogLostComms(index);
            if (cNetworkConnection* pool = cNetworkConnection::ExistingInstance())
                pool->LostCommsToHost(static_cast<UWORD>(index + 1));
        }
    }
}

void cLostCommsReceiverWorker::NewUDPConnectionSlot(UWORD connectionId)
{
    if (!ValidId(connectionId))
        return;
    // A running countdown is left as it is, not refilled.
    if (mCountdown[connectionId - 1u] != 0) {
        VX_REPORT_ERROR("Lost Comms Receiver Unit Already in Use, ConnectionId %d", connectionId);
        return;
    }
    mCountdown[connectionId - 1u] = kCountdownSteps;
    // An id is reused, so logging turned off for its previous connection must not silence this
    // one.
    SetLogEnabled(connectionId, true);
}

void cLostCommsReceiverWorker::ConnectionClosedSlot(UWORD connectionId)
{
    if (ValidId(connectionId))
        mCountdown[connectionId - 1u] = 0;
}

void cLostCommsReceiverWorker::ReceivedMessageSlot(UWORD connectionId)
{
    // A heartbeat refills only a running countdown: 7 becomes 30, but 0 stays 0, so one handled
    // after the close does not start the watch again.
    if (ValidId(connectionId) && mCountdown[connectionId - 1u] != 0)
        mCountdown[connectionId - 1u] = kCountdownSteps;
}
