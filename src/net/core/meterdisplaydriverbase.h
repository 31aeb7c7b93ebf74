// The display side of a meter pair: what an LED bar or a meter widget implements. The driver owns
// its cMeterNet, which other objects link to, and receives the smoothed level. A derived
// destructor calls DestroyAudioObject() first.
#pragma once

#include "net/core/audiodriver.h"
#include "net/core/vxtypes.h"

class cMeterNet;

class cMeterDisplayDriverBase : public cAudioDriver
{
public:
    // Stores the steps and makes its cMeterNet with them when a name is given. An attack step of
    // 0x7FFF and a release step of 0x8001 mean no limit.
    cMeterDisplayDriverBase(const char* name, SWORD attackStep, SWORD releaseStep);
    ~cMeterDisplayDriverBase() override;

    // The smoothed level to show (called on the message pump).
    virtual void NewMeterValue(SWORD level) = 0;

    SWORD GetAttackStep() const { return mAttackStep; }
    SWORD GetReleaseStep() const { return mReleaseStep; }
    cMeterNet* GetMeterNet() const;

protected:
    SWORD mAttackStep;
    SWORD mReleaseStep;
};
