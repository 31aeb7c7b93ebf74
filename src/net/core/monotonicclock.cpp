/*
 * Reads steady_clock in whole milliseconds and shares one constant instance, built on first use of
 * Shared.
 */
#include "net/core/monotonicclock.h"

#include <chrono>

std::int64_t cMonotonicClock::NowMs() const
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

const cMonotonicClock& cMonotonicClock::Shared()
{
    static const cMonotonicClock clock;
    return clock;
}
