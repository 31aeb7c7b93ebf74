// The event logger's in-memory part: a worker on the logger thread that keeps the list of events
// (those read back from storage first, then those logged since it started), takes events from
// any thread through queued hand-over signals, answers list requests and clears the log. Storage
// is left to the subclass (cFileEventLogger). Every error is logged and signalled
// (ErrorEventOccurred), a repeat too; only floods are bounded, so that the stored history stays
// in the log:
// - from one place of the code (cRepeatedErrorFilter): past its bound within a window the place's
//   errors are counted, and one summary line, logged and signalled as an error, tells the count
//   when the window is over (at the latest on the one-second timer);
// - from the network (cConnectionLineBound): the lines, errors and events alike, raised for a
//   connection (sLineSource: while its write is carried out, and on its own thread) are bounded
//   as a whole by where they come from, the unit link's per connection and a peer's by its host,
//   whatever places raise them; what a window left out is told in one line, an error when an
//   error was left out, else an event.
// Both count time on the logger's clock (the shared steady clock unless set).
#pragma once

#include "net/core/monotonicclock.h"
#include "net/core/threadworker.h"
#include "net/core/vxtypes.h"
#include "net/services/connectionlinebound.h"
#include "net/services/eventlogger.h"
#include "net/services/repeatederrorfilter.h"
#include "net/services/traceevent.h"

#include <QList>
#include <QMutex>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>

class cBaseEventLogger : public cThreadWorker, public cEventLogger
{
    Q_OBJECT
public:
    cBaseEventLogger();
    ~cBaseEventLogger() override;

    // The running logger seen as its cBaseEventLogger part; null (with the debug message of
    // cEventLogger::Instance()) when there is none.
    static cBaseEventLogger* Instance();

    void InitOnThread() override;

    void LogEvent(const char* text) override;
    void LogMessage(const char* text) override;
    void LogError(const char* text) override;
    // The answers come later as RecentEventList / HistoricEventList with the same three tags.
    virtual void RequestRecentEventList(UWORD a, UWORD b, UWORD c);
    virtual void RequestHistoricEventList(UWORD a, UWORD b, UWORD c);
    bool HasErrorOccurred() override { return mErrorOccurred.load(); }
    void PermanentlyRemoveAllLogs() override;

    // Set on the logger thread once the logger is ready.
    bool IsStarted() const { return mStarted.load(); }
    // Returns once the logger is ready (true) or after `timeoutMs` without (false); the caller
    // wakes as soon as the logger thread sets it, without polling.
    bool WaitUntilStarted(int timeoutMs);
    // Calls `next` from the event loop of `context`'s thread once the logger is ready (at once
    // when it is already), or after `timeoutMs` without, with the error line "Event logger did not
    // start within <timeoutMs> ms"; `next` is called once either way. Nothing is called when
    // `context` is gone by then. Call it on `context`'s thread.
    void WhenStarted(QObject* context, std::function<void()> next, int timeoutMs);
    // The clock of the flood bounds' windows; null: the shared steady clock. The clock must
    // outlive the logger or be set back first.
    void SetClock(const cMonotonicClock* clock);

signals:
    // Emitted on the logger thread once the logger is ready.
    void Started();
    void EventOccurred(sTraceEvent event);
    void ErrorEventOccurred(sTraceEvent event);
    void EventLogsCleared();
    void RecentEventList(QList<sTraceEvent> events, UWORD a, UWORD b, UWORD c);
    void HistoricEventList(QList<sTraceEvent> events, UWORD a, UWORD b, UWORD c);

    // Hand-over to the logger thread (each connected, queued, to the slot of the same name).
    void AddEventSignal(sTraceEvent event);
    void PermanentlyRemoveAllLogsSignal();
    void RequestRecentEventListSignal(UWORD a, UWORD b, UWORD c);
    void RequestHistoricEventListSignal(UWORD a, UWORD b, UWORD c);

public slots:
    virtual void PermanentlyRemoveAllLogsSlot();
    void AddEventSlot(sTraceEvent event);
    void RequestRecentEventListSlot(UWORD a, UWORD b, UWORD c);
    void RequestHistoricEventListSlot(UWORD a, UWORD b, UWORD c);

protected:
    void SetStarted();
    // Ends the routing of reports to this logger; called first by the most derived destructor.
    void StopBeingRunningLogger();
    // Logs the summaries of finished runs of repeated errors (all runs with `all`); called on the
    // logger's timer and before the log is closed. `direct` (on the logger thread only) appends
    // them at once instead of through the queued hand-over.
    void LogFinishedRepeats(bool all, bool direct = false);

    // Touched only on the logger thread.
    QList<sTraceEvent> mEvents;
    bool mNewEvents = false;
    std::atomic<bool> mErrorOccurred { false };
    int mTimerId = 0;
    ULONG mRecentCount = 0;
    std::atomic<bool> mStarted { false };

private:
    std::mutex mStartLock;
    std::condition_variable mStartChanged;

    friend class cEventLoggerController;
    void MakeRunningLogger();
    void LogEventLine(const char* text);
    void LogErrorLine(const char* text, bool direct = false);
    void LogSummaries(const QList<cConnectionLineBound::sSummary>& summaries, bool direct = false);
    // Whether a line of `source` raised now is logged, by the bound of where it comes from
    // (always, for this program's own); the summaries to log first. With mRepeatLock held.
    bool TakesConnectionLine(const sLineSource& source, bool error, QList<cConnectionLineBound::sSummary>& summaries);
    qint64 NowMs() const { return mClock.load()->NowMs(); }

    QMutex mRepeatLock;
    cRepeatedErrorFilter mRepeats;
    cConnectionLineBound mConnectionLines;
    std::atomic<const cMonotonicClock*> mClock { &cMonotonicClock::Shared() };
};
