#include "model/audio/levelramp.h"

#include <algorithm>

std::atomic<UWORD> gSceneCrossfadeTicks { 0 };

namespace {

constexpr int kRampWordMin = -32768;
constexpr int kRampWordMax = 32767;

int RampClampSigned(int value)
{
    return std::clamp(value, kRampWordMin, kRampWordMax);
}

// (difference / fade length) x 4, never 0: one count toward the target at least.
int RampStep(int difference, UWORD fadeLength)
{
    int step = (difference / static_cast<int>(fadeLength)) * kRampTickDivider;
    if (step == 0)
        step = difference < 0 ? -1 : 1;
    return RampClampSigned(step);
}

// The common start of a fade: false (with the record settled) when there is nothing to fade.
template <typename tRamp>
bool RampBegins(tRamp& ramp, UWORD fadeLength)
{
    if (ramp.mCurrent != ramp.mTarget && fadeLength != 0)
        return true;
    ramp.mCurrent = ramp.mTarget;
    ramp.mStep = 0;
    return false;
}

// One step from `current` toward `target` (ints), never past it.
int RampStepToward(int current, int target, int step)
{
    const int next = current + step;
    return current < target ? std::min(next, target) : std::max(next, target);
}

} // namespace

void sLevelRamp::Set(SWORD level)
{
    mCurrent = level;
    mTarget = level;
    mStep = 0;
}

void sLevelRamp::Start(UWORD fadeLength)
{
    if (!RampBegins(*this, fadeLength))
        return;
    if (mCurrent == kLevelOff)
        mCurrent = kRampFloor;
    const int target = mTarget == kLevelOff ? kRampFloor : mTarget;
    mStep = static_cast<SWORD>(RampStep(target - mCurrent, fadeLength));
}

void sLevelRamp::Step()
{
    if (mStep == 0) {
        mCurrent = mTarget;
        return;
    }
    if (mCurrent >= mTarget && mTarget == kLevelOff) {
        // Toward off: off once below -72 dB.
        const int next = mCurrent + mStep;
        mCurrent = next < kRampFloor ? kLevelOff : static_cast<SWORD>(RampClampSigned(next));
        return;
    }
    mCurrent = static_cast<SWORD>(RampStepToward(mCurrent, mTarget, mStep));
}

void sPanRamp::Set(UWORD position256)
{
    mCurrent = position256;
    mTarget = position256;
    mStep = 0;
}

void sPanRamp::Start(UWORD fadeLength)
{
    if (!RampBegins(*this, fadeLength))
        return;
    mStep = static_cast<UWORD>(static_cast<SWORD>(RampStep(static_cast<int>(mTarget) - mCurrent, fadeLength)));
}

void sPanRamp::Step()
{
    const int step = static_cast<SWORD>(mStep);
    if (step == 0) {
        mCurrent = mTarget;
        return;
    }
    mCurrent = static_cast<UWORD>(RampStepToward(mCurrent, mTarget, step));
}
