#include "net/identity/unitstageboxdiscoveryobject.h"

cUnitStageBoxDiscoveryObject::cUnitStageBoxDiscoveryObject(const char* name, const char* namePrefix,
                                                           cDiscoveryApplicationInterface* application)
    : cStageBoxDiscoveryObjectBase(name, namePrefix, true, true)
    , mApplication(application)
{
}

cUnitStageBoxDiscoveryObject::~cUnitStageBoxDiscoveryObject()
{
    Unregister();
}

void cUnitStageBoxDiscoveryObject::IdentificationComplete()
{
    if (mApplication)
        mApplication->InitialEnquiryComplete();
}

void cUnitStageBoxDiscoveryObject::InputConfigurationReceived()
{
    if (mApplication)
        mApplication->InputConfigurationChanged();
}

void cUnitStageBoxDiscoveryObject::MixerConfigurationReceived()
{
    if (mApplication)
        mApplication->MixerConfigurationChanged(false);
}
