// The delay of poll loops and device sequences. It has no effect on this platform: a wait
// written with it returns at once (real sleeps would stall the GUI thread during start-up).
// Loops that poll a flag set by another thread still progress, since the call gives up the rest
// of the caller's time slice.
#pragma once

#include "vxtypes.h"

void SleepMilliseconds(ULONG milliseconds);
