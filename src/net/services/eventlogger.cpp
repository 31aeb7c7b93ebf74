/*
 * Keeps one atomic pointer to the running logger and routes the error reporter's two hooks to it.
 * SetRunningLogger publishes the logger and installs the hooks; ClearRunningLogger takes both back
 * and has to run before the logger is destroyed.
 */
#include "net/services/eventlogger.h"

#include "net/core/errorreport.h"

#include <QDebug>
#include <QReadWriteLock>
#include <atomic>

namespace {

std::atomic<cEventLogger*> gEventLoggerRunning { nullptr };

// Held for reading while a report is handed to the running logger and for writing while the
// running logger changes, so a report never reaches a logger that is being destroyed.
QReadWriteLock& EventLoggerHandOverLock()
{
    // Recursive, so a report raised on the same thread while LogError or LogEvent is still
    // handling one can take the read lock again.
    static QReadWriteLock lock(QReadWriteLock::Recursive);
    return lock;
}

void EventLoggerNotCreated()
{
    qDebug("Event Logger has not been created yet!");
}

void EventLoggerErrorHook(const char* text)
{
    QReadLocker locker(&EventLoggerHandOverLock());
    if (cEventLogger* logger = gEventLoggerRunning.load())
        logger->LogError(text);
    else
        EventLoggerNotCreated();
}

void EventLoggerEventHook(const char* text)
{
    QReadLocker locker(&EventLoggerHandOverLock());
    if (cEventLogger* logger = gEventLoggerRunning.load())
        logger->LogEvent(text);
    else
        EventLoggerNotCreated();
}

} // namespace

cEventLogger* cEventLogger::Instance()
{
    cEventLogger* logger = gEventLoggerRunning.load();
    if (!logger)
        EventLoggerNotCreated();
    return logger;
}

cEventLogger* cEventLogger::RunningLogger()
{
    return gEventLoggerRunning.load();
}

void cEventLogger::SetRunningLogger(cEventLogger* logger)
{
    {
        QWriteLocker locker(&EventLoggerHandOverLock());
        gEventLoggerRunning.store(logger);
    }
    // Comes after the store, so the first report through the hooks already finds this logger.
    SetEventLogHooks(&EventLoggerErrorHook, &EventLoggerEventHook);
}

void cEventLogger::ClearRunningLogger(cEventLogger* logger)
{
    QWriteLocker locker(&EventLoggerHandOverLock());
    // A logger that was replaced meanwhile leaves its successor and the hooks alone.
    if (gEventLoggerRunning.load() != logger)
        return;
    gEventLoggerRunning.store(nullptr);
    SetEventLogHooks(nullptr, nullptr);
}
