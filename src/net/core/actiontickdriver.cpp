/*
 * Runs a timer on its own thread and turns its steps into tick messages for the router. Each
 * posted tick raises a counter that ActionTick lowers when the tick is done, so a slow pump gets
 * fewer ticks instead of a growing backlog.
 */
#include "net/core/actiontickdriver.h"

#include "net/core/registryrouter.h"

#include <QTimerEvent>

cActionTickObject::cActionTickObject(cActionTickDriver* driver)
    : mDriver(driver)
    , mTimerId(startTimer(cActionTickDriver::kTickIntervalMs, Qt::PreciseTimer))
{
}

cActionTickObject::~cActionTickObject()
{
    if (mTimerId)
        killTimer(mTimerId);
}

void cActionTickObject::timerEvent(QTimerEvent*)
{
    mDriver->TimerStep();
}

cActionTickDriver::cActionTickDriver(cActionTickParent* parent)
    : QThread(nullptr)
    , cNetObject("Action Tick Driver", 0, true, false)
    , mParent(parent)
{
    // No parameters, so no events.
    MarkParameterKinds();
    mTickMessage.SetConnectionId(kLocalConnection);
    mTickMessage.SetDestination(0);
    mTickMessage.SetSource(0xFFFF);
    mTickMessage.SetMethod(M_REG_TICK);
    mTickMessage.SetLength(0);
    QThread::setObjectName(QStringLiteral("ActionTickThread"));
    // The first tick pass happens as soon as the pump runs.
    PostTick();
}

cActionTickDriver::~cActionTickDriver()
{
    // The thread must have ended before Unregister, since its timer step still uses this object to
    // send.
    mStopping = true;
    quit();
    wait();
    Unregister();
}

void cActionTickDriver::Start()
{
    start(QThread::InheritPriority);
}

void cActionTickDriver::run()
{
    // Created inside run so that its timer belongs to this thread and fires from exec.
    cActionTickObject tickObject(this);
    setPriority(QThread::HighPriority);
    exec();
}

void cActionTickDriver::TimerStep()
{
    if (mStopping.load())
        return;
    if (mParent)
        mParent->ActionTickCallback();
    if (!AreActionTicksEnabled())
        return;
    if (mOutstanding.load() >= kMaxOutstandingTicks || GetNumberOfBufferedMessages() > kMaxBufferedForTick)
        return;
    PostTick();
}

void cActionTickDriver::PostTick()
{
    // Counted before sending, so the pump can't finish the tick before it is counted.
    ++mOutstanding;
    SendNetMessage(mTickMessage);
}

void cActionTickDriver::ActionTick()
{
    --mOutstanding;
}
