// The event-log interface that the rest of the system calls, from any thread. Logging never
// blocks and never touches a file on the caller's thread: the running logger stamps and copies
// the event and hands it to its own thread.
#pragma once

class cEventLogger
{
public:
    virtual ~cEventLogger() = default;

    virtual void LogEvent(const char* text) = 0;
    // The same as LogEvent.
    virtual void LogMessage(const char* text) = 0;
    // Logs an error event and sets the error flag.
    virtual void LogError(const char* text) = 0;
    // Whether an error event was logged since the log was last cleared.
    virtual bool HasErrorOccurred() = 0;
    // Clears the log, log files included (later, on the logger's thread).
    virtual void PermanentlyRemoveAllLogs() = 0;

    // The running logger; null, with "Event Logger has not been created yet!" on the debug
    // output, before it exists and after it is destroyed.
    static cEventLogger* Instance();

protected:
    // Makes the logger the running one and routes the error reporter's lines to it (ReportError
    // as error events, ReportEvent as ordinary events).
    static void SetRunningLogger(cEventLogger* logger);
    // Ends that when the logger is still the running one; waits for reports being handed over.
    static void ClearRunningLogger(cEventLogger* logger);
    // The running logger without the debug message.
    static cEventLogger* RunningLogger();
};
