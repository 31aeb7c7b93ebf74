// Tap tempo of an FX unit's tap delay or of the global tempo (ids 12 and 21). A switch control
// measures the time between two presses on a monotonic clock and writes it, limited to the
// program's range, as the delay time of the FX unit (parameter 2 or 3) or as the global tempo
// (parameter 8, linked to "FX Global Tap Tempo"). An LED control shows the tap meter of its delay
// or of the global tempo. Intervals are 64-bit differences: a pause longer than 65535 ms is out of
// range, never wrapped into a short one.
//
// Parameters: 0 FX unit program type (in), 1 tap-link value (in), 2/3 first/second delay time
// (out), 4/5 first/second tap meter (in), 6 lock-to-global (in), 7 BPM mode (in), 8 global tempo
// (out), 9 global tap meter (in).
#pragma once

#include "model/surface/softcontrol.h"

#include <cstdint>

class cMonotonicClock;

class cTapTempoSoftControl : public cSoftControl
{
public:
    static constexpr UWORD kNumberOfParameters = 10;

    cTapTempoSoftControl(const char* name, const cSoftSetting* setting, UWORD index, cSoftLEDCallback* callback);
    ~cTapTempoSoftControl() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void SwitchChanged(UBYTE state) override;

    // The clock of every tap tempo control (null: the process's steady clock); for tests.
    static void SetClock(const cMonotonicClock* clock);

    ULONG GetProgramType() const { return mProgramType; }
    bool IsTapStarted() const { return mTapStarted; }

private:
    void LinkForProgram(bool unlink);
    void Tap();

    bool mGlobal = false;
    UBYTE mFXUnit = 0;
    bool mFirstDelay = true;
    char mGlobalObjectName[128] {};
    char mFXUnitObjectName[128] {};
    ULONG mProgramType = 0;
    bool mLinked = false;
    bool mLockedToGlobal = false;
    bool mBPMMode = false;
    bool mTapStarted = false;
    std::int64_t mLastTapTime = 0;
};
