/*
 * Makes a driver for a switch control through a factory, passes on its Pressed signal and takes it
 * down again. The public constructors all reach CreateDriver. Teardown runs from the control's
 * AboutToBeDeleted or from the wrapper's own destructor, whichever comes first, and a null mDriver
 * marks it as done. From then on Link only reports an error and GetNetObject returns null.
 */
#include "ui/switches/switchcontroldriverwrapper.h"

#include "net/core/errorreport.h"
#include "net/core/registryrouter.h"
#include "net/core/switchobject.h"
#include "ui/switches/switchcontrol.h"
#include "ui/switches/switchwidgetdriver.h"

namespace {

cSwitchWidgetDriver* CreatePlainDriver(cSwitchControl* control, const char* name)
{
    return new cSwitchWidgetDriver(control, name);
}

} // namespace

cSwitchControlDriverWrapper::cSwitchControlDriverWrapper(cSwitchControlWidget* control, const char* name)
    : cSwitchControlDriverWrapper(control, name, CreatePlainDriver)
{
}

cSwitchControlDriverWrapper::cSwitchControlDriverWrapper(cSwitchControlWidget* control, const char* name,
                                                         const DriverFactory& createDriver)
    : QObject(control)
{
    CreateDriver(control, name, createDriver);
    // The connection is direct so that the driver goes inside the control's own emit. Qt deletes
    // child objects only in a base class destructor, when the derived parts of the control are
    // already gone, which would be too late for the driver.
    if (control)
        connect(control, &cSwitchControlWidget::AboutToBeDeleted, this,
                &cSwitchControlDriverWrapper::SwitchControlAboutToBeDeleted, Qt::DirectConnection);
}

cSwitchControlDriverWrapper::cSwitchControlDriverWrapper(cSwitchControlObject* control, const char* name)
    : QObject(control)
{
    CreateDriver(control, name, CreatePlainDriver);
    if (control)
        connect(control, &cSwitchControlObject::AboutToBeDeleted, this,
                &cSwitchControlDriverWrapper::SwitchControlAboutToBeDeleted, Qt::DirectConnection);
}

void cSwitchControlDriverWrapper::CreateDriver(cSwitchControl* control, const char* name,
                                               const DriverFactory& createDriver)
{
    {
        // The lock covers only the making of the driver; the inner block releases it before the
        // connect.
        cRegistryLocker locker;
        mDriver = createDriver(control, name);
    }
    connect(mDriver, &cSwitchWidgetDriver::Pressed, this, &cSwitchControlDriverWrapper::Pressed);
}

cSwitchControlDriverWrapper::~cSwitchControlDriverWrapper()
{
    SwitchControlAboutToBeDeleted();
}

void cSwitchControlDriverWrapper::SwitchControlAboutToBeDeleted()
{
    // After the control's signal the destructor comes here a second time, finds null and returns
    // without taking the lock.
    if (!mDriver)
        return;
    cRegistryLocker locker;
    delete mDriver;
    mDriver = nullptr;
}

void cSwitchControlDriverWrapper::Link(const char* objectName, cParameterMethod method, UBYTE unlink,
                                       UBYTE sendCurrentValue)
{
    if (!mDriver) {
        VX_REPORT_ERROR("Link: the switch control has gone");
        return;
    }
    mDriver->LinkFrom(objectName, method, unlink, sendCurrentValue);
}

cNetObject* cSwitchControlDriverWrapper::GetNetObject() const
{
    return mDriver ? mDriver->GetSwitchObject() : nullptr;
}
