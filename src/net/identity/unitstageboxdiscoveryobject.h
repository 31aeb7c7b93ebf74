// The editor's discovery object of the local unit: a mix-rack discovery object in the tick list that
// seeks its identification at once and passes its hooks to the application on the message pump.
#pragma once

#include "net/identity/stageboxdiscoveryobjectbase.h"

// What the discovery object calls on the application. The application singleton implements it;
// each call runs on the message pump.
class cDiscoveryApplicationInterface
{
public:
    virtual ~cDiscoveryApplicationInterface() = default;
    virtual void InitialEnquiryComplete() = 0;
    virtual void InputConfigurationChanged() = 0;
    virtual void MixerConfigurationChanged(bool fromUnit) = 0;
};

class cUnitStageBoxDiscoveryObject : public cStageBoxDiscoveryObjectBase
{
public:
    // The application may be null: the hooks then do nothing.
    cUnitStageBoxDiscoveryObject(const char* name, const char* namePrefix, cDiscoveryApplicationInterface* application);
    ~cUnitStageBoxDiscoveryObject() override;

    void IdentificationComplete() override;
    void InputConfigurationReceived() override;
    void MixerConfigurationReceived() override;
    void DiscoveryEvent() override {}

    cDiscoveryApplicationInterface* GetApplication() const { return mApplication; }

private:
    cDiscoveryApplicationInterface* mApplication;
};
