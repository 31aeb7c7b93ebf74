// A clock that a test moves by hand: waits measured on it pass exactly when the test says.
#pragma once

#include "net/core/monotonicclock.h"

#include <cstdint>

namespace vxtest {

class cManualClock : public cMonotonicClock
{
public:
    std::int64_t NowMs() const override { return mNow; }
    void Advance(std::int64_t milliseconds) { mNow += milliseconds; }
    void Set(std::int64_t milliseconds) { mNow = milliseconds; }

private:
    std::int64_t mNow = 1000;
};

} // namespace vxtest
