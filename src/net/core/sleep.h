// The delay of poll loops and device sequences: suspends the calling thread for at least the given
// number of milliseconds. Device sequences skip their pauses themselves when no device is open, so
// start-up never waits for hardware that is not there.
#pragma once

#include "net/core/vxtypes.h"

void SleepMilliseconds(ULONG milliseconds);
