#include "net/identity/discovery.h"

#include "net/core/errorreport.h"
#include "net/core/processinstance.h"
#include "net/core/registryrouter.h"
#include "net/identity/unitstageboxdiscoveryobject.h"

namespace {

vx::cProcessInstance<cDiscovery> gDiscovery;

} // namespace

cDiscovery* cDiscovery::Instance()
{
    return gDiscovery.Instance([] { return new cDiscovery; });
}

void cDiscovery::DestroyInstance()
{
    delete gDiscovery.Take();
}

cDiscovery::~cDiscovery()
{
    if (mDiscoveryObject) {
        cRegistryLocker locker;
        delete mDiscoveryObject;
        mDiscoveryObject = nullptr;
    }
}

void cDiscovery::Create(const char* namePrefix, cDiscoveryApplicationInterface* application)
{
    if (mDiscoveryObject) {
        VX_REPORT_ERROR("The discovery object exists already");
        return;
    }
    cRegistryLocker locker;
    mDiscoveryObject = new cUnitStageBoxDiscoveryObject(kDiscoveryObjectName, namePrefix, application);
}
