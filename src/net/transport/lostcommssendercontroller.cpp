/*
 * Connects its signals to the worker's slots before starting the worker, so a forwarded call only
 * emits and the worker's flags change on its own thread.
 */
#include "net/transport/lostcommssendercontroller.h"

#include "net/transport/lostcommssenderworker.h"

cLostCommsSenderController::cLostCommsSenderController()
    : cThreadController(QThread::HighPriority)
    , mWorker(new cLostCommsSenderWorker)
{
    connect(this, &cLostCommsSenderController::NewUDPConnectionSignal, mWorker,
            &cLostCommsSenderWorker::NewUDPConnectionSlot);
    connect(this, &cLostCommsSenderController::ConnectionClosedSignal, mWorker,
            &cLostCommsSenderWorker::ConnectionClosedSlot);
    StartWorker(mWorker);
}

// No worker signal is connected back into this class, so the thread's end can be left to the base
// destructor.
cLostCommsSenderController::~cLostCommsSenderController() = default;
