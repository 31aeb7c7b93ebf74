/*
 * Gives a driver its network object: the constructor makes a cSwitchObject that calls back into
 * the driver, and LinkFrom queues links to its state.
 */
#include "net/core/switchbasedriver.h"

#include "net/core/errorreport.h"
#include "net/core/registryrouter.h"
#include "net/core/switchobject.h"
#include "net/core/systembuilder.h"

cSwitchBaseDriver::cSwitchBaseDriver(const char* name)
{
    if (name) {
        // The pump delivers under this lock, so no message reaches the new object before
        // mAudioObject is set.
        cRegistryLocker locker;
        mAudioObject = new cSwitchObject(name, this);
    }
}

cSwitchBaseDriver::~cSwitchBaseDriver()
{
    DestroyAudioObject();
}

void cSwitchBaseDriver::NewSecondaryValue(SWORD)
{
}

cSwitchObject* cSwitchBaseDriver::GetSwitchObject() const
{
    // A driver made without a name has no object and gets nullptr.
    return dynamic_cast<cSwitchObject*>(mAudioObject);
}

void cSwitchBaseDriver::LinkFrom(const char* sourcePath, cParameterMethod sourceMethod, UBYTE unlink,
                                 UBYTE sendCurrentValue)
{
    if (!mAudioObject) {
        VX_REPORT_ERROR("LinkFrom: the switch driver has no switch object to link");
        return;
    }
    AddParameterLinkingCommand(sourcePath, sourceMethod, mAudioObject->GetObjectName(), M_SWITCH_STATE, true, unlink,
                               sendCurrentValue);
}
