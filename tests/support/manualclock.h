// A clock that a test moves by hand: waits measured on it pass exactly when the test says. It may
// be read on other threads while the test moves it.
#pragma once

#include "net/core/monotonicclock.h"

#include <atomic>
#include <cstdint>

namespace vxtest {

class cManualClock : public cMonotonicClock
{
public:
    std::int64_t NowMs() const override { return mNow.load(); }
    void Advance(std::int64_t milliseconds) { mNow.fetch_add(milliseconds); }
    void Set(std::int64_t milliseconds) { mNow.store(milliseconds); }

private:
    std::atomic<std::int64_t> mNow { 1000 };
};

} // namespace vxtest
