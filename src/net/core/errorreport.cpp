/*
 * Formats each report into a buffer on the stack and passes it on: errors to the console and the
 * log hook, events to the hook alone, traces to the console alone. The hooks are atomic, so they
 * can be exchanged while other threads report, and they are called outside the console lock.
 */
#include "net/core/errorreport.h"

#include <QDebug>
#include <QMutex>
#include <atomic>
#include <cstdio>

namespace {

// Being a local static, the mutex is built on first use, so a report made during static
// initialisation finds it ready.
QRecursiveMutex& ReporterLock()
{
    static QRecursiveMutex lock;
    return lock;
}

std::atomic<tEventLogHook> gLogErrorHook { nullptr };
std::atomic<tEventLogHook> gLogEventHook { nullptr };

void WriteConsoleLine(const char* prefix, const char* message, const char* sourceFile, int line,
                      char* lineBuffer, int lineSize)
{
    std::snprintf(lineBuffer, static_cast<size_t>(lineSize), "%s%s\t(%s:%d)", prefix, message,
                  sourceFile ? sourceFile : "", line);
    // The line is already complete in the caller's buffer; the lock keeps text and newline
    // together when several threads print.
    QMutexLocker locker(&ReporterLock());
    std::fputs(lineBuffer, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace

void FormatReport(char* buffer, int size, const char* format, va_list args)
{
    if (size <= 0)
        return;
    const int written = std::vsnprintf(buffer, static_cast<size_t>(size), format ? format : "", args);
    // A negative result means formatting failed and the contents cannot be relied on, so the
    // message becomes empty.
    if (written < 0)
        buffer[0] = '\0';
}

void SetEventLogHooks(tEventLogHook logError, tEventLogHook logEvent)
{
    gLogErrorHook.store(logError);
    gLogEventHook.store(logEvent);
}

void ReportError(const char* sourceFile, int line, const char*, const char* format, ...)
{
    char message[kReportBufferSize];
    va_list args;
    va_start(args, format);
    FormatReport(message, kReportBufferSize, format, args);
    va_end(args);

    // "ERROR: " + message + tab + "(" + file + ":" + line + ")": the message is at most 511
    // characters, the rest is bounded by the file name.
    char errorLine[kReportBufferSize + 320];
    // The array has 832 bytes; after the prefix, a full message and the terminator, 313 remain for
    // the file name, line number and punctuation. Anything longer is cut.
    WriteConsoleLine("ERROR: ", message, sourceFile, line, errorLine, sizeof errorLine);

    // Loading once into a local makes the test and the call use the same pointer, even if the hook
    // is removed in between.
    if (tEventLogHook hook = gLogErrorHook.load())
        hook(errorLine);
    else
        qDebug("Event Logger has not been created yet!");
}

void ReportEvent(const char*, int, const char*, const char* format, ...)
{
    char message[kReportBufferSize];
    va_list args;
    va_start(args, format);
    FormatReport(message, kReportBufferSize, format, args);
    va_end(args);

    if (tEventLogHook hook = gLogEventHook.load())
        hook(message);
    else
        qDebug("Event Logger has not been created yet!");
}

void ReportTrace(const char* sourceFile, int line, const char*, const char* format, ...)
{
    char message[kReportBufferSize];
    va_list args;
    va_start(args, format);
    FormatReport(message, kReportBufferSize, format, args);
    va_end(args);

    char traceLine[kReportBufferSize + 320];
    WriteConsoleLine("", message, sourceFile, line, traceLine, sizeof traceLine);
}
