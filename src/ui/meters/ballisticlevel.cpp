/*
 * Moves a stored meter level towards each incoming value; a reset clears the has-level flag, so
 * the following Apply bypasses the ballistics and stores its value unchanged.
 */
#include "ui/meters/ballisticlevel.h"

#include "console/metering/meteringutility.h"

#include <QMutexLocker>

GAIN cBallisticLevel::Apply(GAIN value)
{
    QMutexLocker locker(&mLevelMutex);
    if (!mHaveLevel) {
        mHaveLevel = true;
        mLevel.store(value);
    } else {
        mLevel.store(cMeteringUtility::ApplyBallistics(mLevel.load(), value, mAttackStep.load(), mReleaseStep.load()));
    }
    return mLevel.load();
}

void cBallisticLevel::Reset(GAIN level)
{
    QMutexLocker locker(&mLevelMutex);
    mHaveLevel = false;
    mLevel.store(level);
}
