// Owns the heartbeat sender's thread (high priority) and worker; the pool forwards connection
// events to it, queued to the worker's thread.
#pragma once

#include "net/core/threadcontroller.h"
#include "net/core/vxtypes.h"

class cLostCommsSenderWorker;

class cLostCommsSenderController : public cThreadController
{
    Q_OBJECT
public:
    cLostCommsSenderController();
    ~cLostCommsSenderController() override;

    void NewUDPConnection(UWORD connectionId) { emit NewUDPConnectionSignal(connectionId); }
    void ConnectionClosed(UWORD connectionId) { emit ConnectionClosedSignal(connectionId); }

signals:
    void NewUDPConnectionSignal(UWORD connectionId);
    void ConnectionClosedSignal(UWORD connectionId);

private:
    cLostCommsSenderWorker* mWorker;
};
