// A meter level with its ballistics, for meters that light LEDs rather than paint a bar: the
// first value after construction or a reset is taken as it comes, later ones move the level by
// at most the attack step up and the release step down (cMeteringUtility::ApplyBallistics).
// Values arrive on the message pump while the GUI thread may reset, so the level is an atomic
// and a value and a reset never interleave (mLevelMutex).
#pragma once

#include "net/core/vxtypes.h"

#include <QMutex>
#include <atomic>

class cBallisticLevel
{
public:
    cBallisticLevel(GAIN attackStep, GAIN releaseStep)
        : mAttackStep(attackStep)
        , mReleaseStep(releaseStep)
    {
    }

    // The level after the value.
    GAIN Apply(GAIN value);
    // The next value is taken as it comes; the level becomes `level`.
    void Reset(GAIN level);

    GAIN Get() const { return mLevel.load(); }
    void SetAttackStep(GAIN step) { mAttackStep.store(step); }
    void SetReleaseStep(GAIN step) { mReleaseStep.store(step); }

private:
    QMutex mLevelMutex; // guards the has-level flag with the step from the level
    bool mHaveLevel = false;
    std::atomic<GAIN> mLevel { 0 };
    std::atomic<GAIN> mAttackStep;
    std::atomic<GAIN> mReleaseStep;
};
