#include "net/core/audiodriver.h"

#include "net/core/errorreport.h"
#include "net/core/netobject.h"
#include "net/core/registryrouter.h"

cAudioDriver::~cAudioDriver()
{
    if (mAudioObject) {
        VX_REPORT_ERROR("ERROR - The audio object should have been destroyed by now");
        DestroyAudioObject();
    }
}

void cAudioDriver::DestroyAudioObject()
{
    if (!mAudioObject)
        return;
    // The pump delivers under the registry lock: holding it here keeps a tick or a message from
    // reaching the object while it unregisters.
    cRegistryLocker locker;
    cNetObject* object = mAudioObject;
    mAudioObject = nullptr;
    delete object;
}
