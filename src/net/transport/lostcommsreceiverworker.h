// The heartbeat watcher: per connection id a countdown of one-second steps, set to 30 when the
// connection's UDP companion learns the peer's port and again on every heartbeat received. At the
// 30th step without a heartbeat (29 to 30 s after the last one) the peer is declared lost: the
// event "Communication lost to unit - <host>" (unless logging is off for the id) and the pool's
// LostCommsToHost, which removes the connection without a farewell.
//
// Countdowns are changed only on the worker's thread (queued slot calls) and may be read from any
// thread; the log-enabled flags may be set from any thread under the worker's lock. Stepped is
// emitted on the worker's thread at the start of every step, before any countdown moves: the
// rule counts steps, and a starved thread stretches them.
#pragma once

#include "net/core/threadworker.h"
#include "net/core/vxtypes.h"

#include <QMutex>
#include <array>
#include <atomic>

class QTimer;

class cLostCommsReceiverWorker : public cThreadWorker
{
    Q_OBJECT
public:
    static constexpr int kPeriodMs = 1000;
    static constexpr UBYTE kCountdownSteps = 30;

    cLostCommsReceiverWorker();
    ~cLostCommsReceiverWorker() override;

    void SetLogEnabled(UWORD connectionId, bool enabled);
    bool IsLogEnabled(UWORD connectionId) const;
    void LogLostComms(UWORD index);
    // Any thread: the steps left before the id is declared lost, 0 when it is not watched.
    UBYTE GetCountdown(UWORD connectionId) const;

signals:
    void Stepped();

public slots:
    void InitOnThread() override;
    void TimerFired();
    void NewUDPConnectionSlot(UWORD connectionId);
    void ConnectionClosedSlot(UWORD connectionId);
    void ReceivedMessageSlot(UWORD connectionId);

private:
    static bool ValidId(UWORD connectionId) { return connectionId >= 1 && connectionId <= 20; }

    std::array<std::atomic<UBYTE>, 20> mCountdown {};
    std::array<bool, 20> mLogEnabled {};
    mutable QMutex mLock; // guards mLogEnabled
    QTimer* mTimer = nullptr;
};
