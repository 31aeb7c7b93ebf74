/*
 * Keeps an active flag per connection id and, on each timer tick, has the pool send for the
 * flagged ids. The slots set and clear the flags on the thread that also runs the timer, so no
 * lock is used.
 */
#include "net/transport/lostcommssenderworker.h"

#include "net/core/errorreport.h"
#include "net/transport/networkconnection.h"

#include <QTimer>

cLostCommsSenderWorker::cLostCommsSenderWorker() = default;

cLostCommsSenderWorker::~cLostCommsSenderWorker() = default;

bool cLostCommsSenderWorker::IsActive(UWORD connectionId) const
{
    // The range is tested first: for id 0 the unsigned subtraction would wrap to a huge index.
    return connectionId >= 1 && connectionId <= mActive.size() && mActive[connectionId - 1u];
}

void cLostCommsSenderWorker::InitOnThread()
{
    mTimer = new QTimer(this);
    mTimer->setInterval(kPeriodMs);
    connect(mTimer, &QTimer::timeout, this, &cLostCommsSenderWorker::TimerFired);
    mTimer->start();
}

void cLostCommsSenderWorker::TimerFired()
{
    for (UWORD id = 1; id <= mActive.size(); ++id) {
        if (!mActive[id - 1u])
            continue;
        // Looked up for each send and not kept, since there may be no pool; the tick then sends
        // nothing.
        if (cNetworkConnection* pool = cNetworkConnection::ExistingInstance())
            pool->SendUDPUtilMessage(&mHeartbeat, 1, id);
    }
}

void cLostCommsSenderWorker::NewUDPConnectionSlot(UWORD connectionId)
{
    if (connectionId < 1 || connectionId > mActive.size())
        return;
    if (mActive[connectionId - 1u]) {
        VX_REPORT_ERROR("Lost Comms Sender already active, ConnectionId %d", connectionId);
        return;
    }
    mActive[connectionId - 1u] = true;
}

void cLostCommsSenderWorker::ConnectionClosedSlot(UWORD connectionId)
{
    // Clearing needs no check of the flag: the pool reports a close even for an id that never
    // became active.
    if (connectionId >= 1 && connectionId <= mActive.size())
        mActive[connectionId - 1u] = false;
}
