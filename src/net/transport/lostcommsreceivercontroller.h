// Owns the heartbeat watcher's thread (lowest priority) and worker; the pool forwards connection
// events and received heartbeats to it, queued to the worker's thread.
#pragma once

#include "net/core/threadcontroller.h"
#include "net/core/vxtypes.h"

class cLostCommsReceiverWorker;

class cLostCommsReceiverController : public cThreadController
{
    Q_OBJECT
public:
    cLostCommsReceiverController();
    ~cLostCommsReceiverController() override;

    void NewUDPConnection(UWORD connectionId) { emit NewUDPConnectionSignal(connectionId); }
    void ConnectionClosed(UWORD connectionId) { emit ConnectionClosedSignal(connectionId); }
    void ReceivedMessage(UWORD connectionId) { emit ReceivedMessageSignal(connectionId); }

    // Any thread.
    void SetLogEnabled(UWORD connectionId, bool enabled);
    bool IsLogEnabled(UWORD connectionId) const;
    UBYTE GetCountdown(UWORD connectionId) const;

signals:
    // A relay of the worker's Stepped, on the worker's thread: connect directly.
    void Stepped();
    void NewUDPConnectionSignal(UWORD connectionId);
    void ConnectionClosedSignal(UWORD connectionId);
    void ReceivedMessageSignal(UWORD connectionId);

private:
    // Deleted on its own thread when the thread ends, which the controller's destructor awaits.
    cLostCommsReceiverWorker* mWorker;
};
