#include "discovery.h"

#include "errorreport.h"
#include "registryrouter.h"
#include "unitstageboxdiscoveryobject.h"

#include <QMutex>
#include <atomic>

namespace {

std::atomic<cDiscovery*> gDiscoveryInstance { nullptr };
QMutex gDiscoveryInstanceLock;

} // namespace

cDiscovery* cDiscovery::Instance()
{
    cDiscovery* instance = gDiscoveryInstance.load(std::memory_order_acquire);
    if (instance)
        return instance;
    QMutexLocker locker(&gDiscoveryInstanceLock);
    instance = gDiscoveryInstance.load(std::memory_order_relaxed);
    if (!instance) {
        instance = new cDiscovery;
        gDiscoveryInstance.store(instance, std::memory_order_release);
    }
    return instance;
}

void cDiscovery::DestroyInstance()
{
    cDiscovery* instance = nullptr;
    {
        QMutexLocker locker(&gDiscoveryInstanceLock);
        instance = gDiscoveryInstance.exchange(nullptr);
    }
    delete instance;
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
