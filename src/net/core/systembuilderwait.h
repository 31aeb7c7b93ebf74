// Waiting on the GUI thread until the system builder has linked everything queued, without an
// event loop of its own: the builder is read every kSystemBuilderPollMs from a timer of the
// caller's object, and the caller continues in `done`. It has a time limit: a builder that keeps
// seeking an object that never appears must not hold the caller for good.
#pragma once

#include <functional>

class QObject;

// Generous enough for a full set of parameter links to a unit.
inline constexpr int kSystemBuilderWaitLimitMs = 60000;
inline constexpr int kSystemBuilderPollMs = 5;

// Whether the system builder has nothing queued (true when there is none).
bool SystemBuilderIsIdle();

// Calls done(true) once the builder is idle (at once when it is, or when there is none), or
// done(false), with a report naming `step`, when the limit passed first. The wait belongs to
// `context`: when that object is deleted first, `done` is never called.
void WhenSystemBuilderIdle(QObject* context, const char* step, int limitMs, std::function<void(bool idle)> done);
// The same for a caller that goes on regardless: `lateNote` ends the report when the limit passed
// ("System builder still busy after <limit> ms: <lateNote>"), and `isIdle` is the caller's own
// reading of "idle" (read at once, then on every poll).
void WhenSystemBuilderIdle(QObject* context, int limitMs, const char* lateNote, std::function<bool()> isIdle,
                           std::function<void(bool idle)> done);
