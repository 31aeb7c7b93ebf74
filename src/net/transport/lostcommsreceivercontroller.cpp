#include "net/transport/lostcommsreceivercontroller.h"

#include "net/transport/lostcommsreceiverworker.h"

cLostCommsReceiverController::cLostCommsReceiverController()
    : cThreadController(QThread::LowestPriority)
    , mWorker(new cLostCommsReceiverWorker)
{
    connect(this, &cLostCommsReceiverController::NewUDPConnectionSignal, mWorker,
            &cLostCommsReceiverWorker::NewUDPConnectionSlot);
    connect(this, &cLostCommsReceiverController::ConnectionClosedSignal, mWorker,
            &cLostCommsReceiverWorker::ConnectionClosedSlot);
    connect(this, &cLostCommsReceiverController::ReceivedMessageSignal, mWorker,
            &cLostCommsReceiverWorker::ReceivedMessageSlot);
    connect(mWorker, &cLostCommsReceiverWorker::Stepped, this, &cLostCommsReceiverController::Stepped,
            Qt::DirectConnection);
    StartWorker(mWorker);
}

cLostCommsReceiverController::~cLostCommsReceiverController()
{
    // The worker emits Stepped on its own thread straight into this object: its thread ends
    // before this object's own part is gone, not in the base's destructor after it.
    StopThread();
}

void cLostCommsReceiverController::SetLogEnabled(UWORD connectionId, bool enabled)
{
    mWorker->SetLogEnabled(connectionId, enabled);
}

bool cLostCommsReceiverController::IsLogEnabled(UWORD connectionId) const
{
    return mWorker->IsLogEnabled(connectionId);
}

UBYTE cLostCommsReceiverController::GetCountdown(UWORD connectionId) const
{
    return mWorker->GetCountdown(connectionId);
}
