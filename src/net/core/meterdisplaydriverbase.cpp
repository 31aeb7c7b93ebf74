#include "meterdisplaydriverbase.h"

#include "meternet.h"
#include "registryrouter.h"

cMeterDisplayDriverBase::cMeterDisplayDriverBase(const char* name, SWORD attackStep, SWORD releaseStep)
    : mAttackStep(attackStep)
    , mReleaseStep(releaseStep)
{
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
