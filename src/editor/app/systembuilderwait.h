// Waiting on the GUI thread until the system builder has linked everything queued. The wait runs
// a local event loop that leaves user input alone (so nothing can be clicked meanwhile, but queued
// work and painting go on) and polls the builder every millisecond. It has a time limit: a builder
// that keeps seeking an object that never appears must not freeze the window for good.
#pragma once

// Generous enough for a full set of parameter links to a unit.
inline constexpr int kSystemBuilderWaitLimitMs = 60000;

// True once the builder is idle (or when there is none). False, with a report naming `step`, when
// the limit passed first or the event loops were told to end meanwhile.
bool WaitForSystemBuilderIdle(const char* step, int limitMs = kSystemBuilderWaitLimitMs);
