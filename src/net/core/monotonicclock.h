// A millisecond clock for waits and intervals that never steps: the wall clock moves when the time
// is set by the user or by a time server, which must not stretch or cut a wait short. Objects that
// wait hold a cMonotonicClock and take the shared steady clock unless they are handed another one
// (tests hand in a clock that they move themselves).
#pragma once

#include <cstdint>

class cMonotonicClock
{
public:
    virtual ~cMonotonicClock() = default;

    // Milliseconds since an arbitrary start; never decreases.
    virtual std::int64_t NowMs() const;

    // The steady clock of the process.
    static const cMonotonicClock& Shared();
};
