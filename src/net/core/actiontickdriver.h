// The 40 ms clock of the model. A thread of high priority whose timer calls the parent back on
// every step and, while action ticks are enabled, posts M_REG_TICK to the router, holding back a
// tick while two are outstanding or more than 4,999 messages are buffered.
#pragma once

#include "net/core/netobject.h"

#include <QObject>
#include <QThread>
#include <atomic>

class cActionTickParent
{
public:
    virtual ~cActionTickParent() = default;
    // Called on every timer step on the action-tick thread, whether ticks are enabled or not.
    virtual void ActionTickCallback() = 0;
};

class cActionTickDriver;

class cActionTickObject : public QObject
{
    Q_OBJECT
public:
    explicit cActionTickObject(cActionTickDriver* driver);
    ~cActionTickObject() override;

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    cActionTickDriver* mDriver;
    int mTimerId;
};

class cActionTickDriver : public QThread, public cNetObject
{
    Q_OBJECT
public:
    static constexpr int kTickIntervalMs = 40;
    static constexpr UWORD kMaxBufferedForTick = 4999;
    static constexpr int kMaxOutstandingTicks = 2;

    explicit cActionTickDriver(cActionTickParent* parent);
    ~cActionTickDriver() override;

    void Start();
    // One timer step (called by the tick object on the action-tick thread).
    void TimerStep();
    // Counts one outstanding tick as done (the router's tick pass, on the pump).
    void ActionTick() override;

    int OutstandingTicks() const { return mOutstanding.load(); }

protected:
    void run() override;

private:
    void PostTick();

    cVXNetMessage mTickMessage;
    cActionTickParent* mParent;
    std::atomic<int> mOutstanding { 0 };
    std::atomic<bool> mStopping { false };
};
