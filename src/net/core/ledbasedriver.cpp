#include "ledbasedriver.h"

#include "ledobject.h"
#include "registryrouter.h"

cLEDBaseDriver::cLEDBaseDriver(const char* name)
{
    cRegistryLocker locker;
    mAudioObject = new cLEDObject(name, this);
}

cLEDBaseDriver::~cLEDBaseDriver()
{
    DestroyAudioObject();
}

cLEDObject* cLEDBaseDriver::GetLEDObject() const
{
    return dynamic_cast<cLEDObject*>(mAudioObject);
}
