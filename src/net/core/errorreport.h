// Failures are reported, not thrown. ReportError formats a printf-style message into a 512-byte
// buffer (at most 511 characters are kept), prints "ERROR: <message>\t(<file>:<line>)" on
// standard output under a recursive lock and hands the same line to the event log's error hook.
// ReportEvent puts the message into the event log as an ordinary event (no console output);
// ReportTrace prints the line without "ERROR: " and without the event log.
//
// Outside text (unit names, paths, identification texts) is only ever an argument, never the
// format: the format attribute makes the compiler check every call.
#pragma once

#include <cstdarg>

inline constexpr int kReportBufferSize = 512;

void ReportError(const char* sourceFile, int line, const char* function, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
void ReportEvent(const char* sourceFile, int line, const char* function, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
void ReportTrace(const char* sourceFile, int line, const char* function, const char* format, ...)
    __attribute__((format(printf, 4, 5)));

// The event log below this layer: the logger installs these when it starts and removes them
// (nullptr) when it goes. Without a hook, "Event Logger has not been created yet!" goes to the
// debug output and the line reaches only the console.
using tEventLogHook = void (*)(const char* text);
void SetEventLogHooks(tEventLogHook logError, tEventLogHook logEvent);

// Formats into a caller's buffer of `size` bytes, never past it; the text is cut when longer.
void FormatReport(char* buffer, int size, const char* format, va_list args);

// The source file of the caller: __FILE__ is made relative to the source tree by the build.
#define VX_REPORT_ERROR(...) ReportError(__FILE__, __LINE__, __PRETTY_FUNCTION__, __VA_ARGS__)
#define VX_REPORT_EVENT(...) ReportEvent(__FILE__, __LINE__, __PRETTY_FUNCTION__, __VA_ARGS__)
#define VX_REPORT_TRACE(...) ReportTrace(__FILE__, __LINE__, __PRETTY_FUNCTION__, __VA_ARGS__)
