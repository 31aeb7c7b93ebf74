/*
 * Creates the meter's network object while holding a cRegistryLocker and hands it out again
 * through a checked cast.
 */
#include "net/core/meterdisplaydriverbase.h"

#include "net/core/meternet.h"
#include "net/core/registryrouter.h"

cMeterDisplayDriverBase::cMeterDisplayDriverBase(const char* name, SWORD attackStep, SWORD releaseStep)
    : mAttackStep(attackStep)
    , mReleaseStep(releaseStep)
{
    // Without a name no cMeterNet is made here.
    if (name) {
        cRegistryLocker locker;
        mAudioObject = new cMeterNet(name, this, attackStep, releaseStep);
    }
}

cMeterDisplayDriverBase::~cMeterDisplayDriverBase()
{
    DestroyAudioObject();
}

cMeterNet* cMeterDisplayDriverBase::GetMeterNet() const
{
    return dynamic_cast<cMeterNet*>(mAudioObject);
}
