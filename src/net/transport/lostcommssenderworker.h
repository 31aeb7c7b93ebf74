// The heartbeat sender: once a second, for every connection whose UDP companion knows the peer's
// port, asks the pool to send the one-byte heartbeat util message (3) by UDP. Lives on the sender
// controller's thread; its state changes only through queued slot calls.
#pragma once

#include "net/core/threadworker.h"
#include "net/core/vxtypes.h"

#include <array>

class QTimer;

class cLostCommsSenderWorker : public cThreadWorker
{
    Q_OBJECT
public:
    static constexpr int kPeriodMs = 1000;

    cLostCommsSenderWorker();
    ~cLostCommsSenderWorker() override;

    bool IsActive(UWORD connectionId) const;

public slots:
    void InitOnThread() override;
    void TimerFired();
    void NewUDPConnectionSlot(UWORD connectionId);
    void ConnectionClosedSlot(UWORD connectionId);

private:
    std::array<bool, 20> mActive {};
    UBYTE mHeartbeat = 3;
    QTimer* mTimer = nullptr;
};
