/*
 * Creates the LED object under the registry lock, destroys it with the driver and hands it out by
 * type.
 */
#include "net/core/ledbasedriver.h"

#include "net/core/ledobject.h"
#include "net/core/registryrouter.h"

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
