/*
 * Gathers event and error lines into one list and hands out its recent and older parts. Logging
 * and request methods emit signals, whose queued connections run the slots in this object's
 * thread, where the list is kept without a lock. Lines tied to a connection first pass a bound,
 * and errors then a repeat filter, both guarded by mRepeatLock. The direct path skips the queue
 * and touches the list at once, so it belongs in the object's thread.
 */
#include "net/services/baseeventlogger.h"

#include "net/core/errorreport.h"
#include "net/core/linesource.h"

#include <QTimer>
#include <memory>
#include <utility>

cBaseEventLogger::cBaseEventLogger()
{
    // Queued signals copy their arguments by meta type, so the types are registered before the
    // connections are made.
    RegisterTraceEventMetaTypes();
    connect(this, &cBaseEventLogger::AddEventSignal, this, &cBaseEventLogger::AddEventSlot,
            Qt::QueuedConnection);
    connect(this, &cBaseEventLogger::PermanentlyRemoveAllLogsSignal, this,
            &cBaseEventLogger::PermanentlyRemoveAllLogsSlot, Qt::QueuedConnection);
    connect(this, &cBaseEventLogger::RequestRecentEventListSignal, this,
            &cBaseEventLogger::RequestRecentEventListSlot, Qt::QueuedConnection);
    connect(this, &cBaseEventLogger::RequestHistoricEventListSignal, this,
            &cBaseEventLogger::RequestHistoricEventListSlot, Qt::QueuedConnection);
}

cBaseEventLogger::~cBaseEventLogger()
{
    StopBeingRunningLogger();
}

cBaseEventLogger* cBaseEventLogger::Instance()
{
    // Gives null when there is no running logger or when it is of another class, so callers must
    // check.
    return dynamic_cast<cBaseEventLogger*>(cEventLogger::Instance());
}

void cBaseEventLogger::MakeRunningLogger()
{
    SetRunningLogger(this);
}

void cBaseEventLogger::StopBeingRunningLogger()
{
    ClearRunningLogger(this);
}

void cBaseEventLogger::InitOnThread()
{
    // A QObject timer can only be started in the object's own thread, so this must be called after
    // any move to another thread.
    mTimerId = startTimer(1000);
}

void cBaseEventLogger::SetStarted()
{
    {
        // The flag changes under the lock so that a waiter between its test and its sleep cannot
        // miss the notification.
        const std::lock_guard<std::mutex> hold(mStartLock);
        mStarted.store(true);
    }
    mStartChanged.notify_all();
    emit Started();
}

bool cBaseEventLogger::WaitUntilStarted(int timeoutMs)
{
    std::unique_lock<std::mutex> hold(mStartLock);
    // Blocks the calling thread, returns at once if already started, and gives false if the flag
    // is still unset at the timeout.
    return mStartChanged.wait_for(hold, std::chrono::milliseconds(timeoutMs), [this] { return mStarted.load(); });
}

void cBaseEventLogger::WhenStarted(QObject* context, std::function<void()> next, int timeoutMs)
{
    // The waiter goes with the context, and with it the connection, the timer and the queued call.
    auto* waiter = new QObject(context);
    // Shared by the signal, the timer and the queued call. Whichever comes first takes the
    // function out, and the others find it empty, so it runs at most once, after a timeout too.
    auto pending = std::make_shared<std::function<void()>>(std::move(next));
    auto finish = [waiter, pending, timeoutMs](bool ready) {
        if (!*pending)
            return;
        const std::function<void()> call = std::exchange(*pending, nullptr);
        // Deferred, because this code runs in a call delivered to the waiter itself.
        waiter->deleteLater();
        if (!ready)
            VX_REPORT_ERROR("Event logger did not start within %d ms", timeoutMs);
        call();
    };
    connect(this, &cBaseEventLogger::Started, waiter, [finish] { finish(true); }, Qt::QueuedConnection);
    QTimer::singleShot(timeoutMs, waiter, [finish] { finish(false); });
    // Ready before the connection was made: its signal is gone, so continue from the loop.
    if (IsStarted())
        QMetaObject::invokeMethod(waiter, [finish] { finish(true); }, Qt::QueuedConnection);
}

// The caller must hold mRepeatLock for lines that are not the program's own, since the bound is
// shared between threads.
bool cBaseEventLogger::TakesConnectionLine(const sLineSource& source, bool error,
                                           QList<cConnectionLineBound::sSummary>& summaries)
{
    if (source.mKind == sLineSource::eKind::OWN)
        return true;
    return mConnectionLines.Offer(source, error, NowMs(), summaries);
}

void cBaseEventLogger::LogEvent(const char* text)
{
    QList<cConnectionLineBound::sSummary> summaries;
    bool taken = true;
    // Who raised the line is found before the lock: it asks the connection rights.
    const sLineSource source = cLineSourceScope::Current();
    if (source.mKind != sLineSource::eKind::OWN) {
        QMutexLocker locker(&mRepeatLock);
        taken = TakesConnectionLine(source, false, summaries);
    }
    // Logged after the lock is released, because a directly connected slot may log again and need
    // it. Summaries go ahead of the new line.
    LogSummaries(summaries);
    if (taken)
        LogEventLine(text);
}

void cBaseEventLogger::LogEventLine(const char* text)
{
    const sTraceEvent event = MakeTraceEvent(text);
    // The list gets the event later, through the queue, so a listener of EventOccurred may hear of
    // it before it is stored.
    emit AddEventSignal(event);
    emit EventOccurred(event);
}

void cBaseEventLogger::LogMessage(const char* text)
{
    LogEvent(text);
}

void cBaseEventLogger::SetClock(const cMonotonicClock* clock)
{
    // Only the pointer is kept, so the clock must stay alive while it is set; null goes back to
    // the shared one.
    mClock.store(clock ? clock : &cMonotonicClock::Shared());
}

void cBaseEventLogger::LogError(const char* text)
{
    QList<cConnectionLineBound::sSummary> summaries;
    QList<QByteArray> lines;
    const sLineSource source = cLineSourceScope::Current();
    {
        QMutexLocker locker(&mRepeatLock);
        // A line the bound turns down never reaches the repeat filter and so does not count as a
        // repeat. The filter may return no line or several.
        if (TakesConnectionLine(source, true, summaries))
            lines = mRepeats.Offer(QByteArray(text ? text : ""), NowMs());
    }
    LogSummaries(summaries);
    for (const QByteArray& line : lines)
        LogErrorLine(line.constData());
}

// Collects under the lock and logs after it, like LogError. With direct set, the events are stored
// before this returns, without needing the event loop to run again.
void cBaseEventLogger::LogFinishedRepeats(bool all, bool direct)
{
    QList<cConnectionLineBound::sSummary> summaries;
    QList<QByteArray> lines;
    {
        QMutexLocker locker(&mRepeatLock);
        const qint64 now = NowMs();
        summaries = mConnectionLines.TakeFinished(now, all);
        lines = mRepeats.TakeFinished(now, all);
    }
    LogSummaries(summaries, direct);
    for (const QByteArray& line : lines)
        LogErrorLine(line.constData(), direct);
}

void cBaseEventLogger::LogSummaries(const QList<cConnectionLineBound::sSummary>& summaries, bool direct)
{
    for (const cConnectionLineBound::sSummary& summary : summaries) {
        if (summary.mError) {
            LogErrorLine(summary.mText.constData(), direct);
        } else if (direct) {
            const sTraceEvent event = MakeTraceEvent(summary.mText.constData());
            // Stored before it is announced, so a listener called straight from the signal already
            // finds it in the list.
            AddEventSlot(event);
            emit EventOccurred(event);
        } else {
            LogEventLine(summary.mText.constData());
        }
    }
}

void cBaseEventLogger::LogErrorLine(const char* text, bool direct)
{
    const sTraceEvent event = MakeTraceEvent(text);
    if (direct)
        AddEventSlot(event);
    else
        emit AddEventSignal(event);
    mErrorOccurred.store(true);
    emit ErrorEventOccurred(event);
}

void cBaseEventLogger::RequestRecentEventList(UWORD a, UWORD b, UWORD c)
{
    emit RequestRecentEventListSignal(a, b, c);
}

void cBaseEventLogger::RequestHistoricEventList(UWORD a, UWORD b, UWORD c)
{
    emit RequestHistoricEventListSignal(a, b, c);
}

void cBaseEventLogger::PermanentlyRemoveAllLogs()
{
    emit PermanentlyRemoveAllLogsSignal();
}

void cBaseEventLogger::PermanentlyRemoveAllLogsSlot()
{
    {
        // Pending repeats and summaries are dropped too, or they would later add lines about logs
        // that were removed.
        QMutexLocker locker(&mRepeatLock);
        mRepeats.Clear();
        mConnectionLines.Clear();
    }
    mEvents = QList<sTraceEvent>();
    mNewEvents = false;
    mErrorOccurred.store(false);
    emit EventLogsCleared();
}

void cBaseEventLogger::AddEventSlot(sTraceEvent event)
{
    mEvents.append(event);
    ++mRecentCount;
    mNewEvents = true;
}

void cBaseEventLogger::RequestRecentEventListSlot(UWORD a, UWORD b, UWORD c)
{
    const qsizetype size = mEvents.size();
    // Clearing the logs leaves mRecentCount as it is, so it can exceed the list. With 5 counted
    // before a clear and 2 added after it, 7 is cut to 2 and both are recent.
    const qsizetype recent = qMin<qsizetype>(mRecentCount, size);
    emit RecentEventList(mEvents.mid(size - recent), a, b, c);
}

void cBaseEventLogger::RequestHistoricEventListSlot(UWORD a, UWORD b, UWORD c)
{
    const qsizetype size = mEvents.size();
    const qsizetype recent = qMin<qsizetype>(mRecentCount, size);
    // The complement of the recent part: of 10 events with 4 recent, this sends the first 6 and
    // the other slot the last 4.
    emit HistoricEventList(mEvents.mid(0, size - recent), a, b, c);
}
