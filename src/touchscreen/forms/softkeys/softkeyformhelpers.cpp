/*
 * Builds a list's controller driver with the installed external controller manager and ties its
 * lifetime to the list box.
 */
#include "touchscreen/forms/softkeys/softkeyformhelpers.h"

#include "touchscreen/forms/control/controlformhelpers.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/lists/listboxcontroldriverwrapper.h"
#include "ui/lists/listboxwidget.h"

namespace softkeyforms {

cListboxControlDriverWrapper* MakeListDriver(cListboxWidget* listbox, const QString& prefix, const char* suffix,
                                             int representation)
{
    // The name's temporary buffer lasts only until this constructor call ends.
    auto* driver = new cListboxControlDriverWrapper(listbox, controlforms::DriverName(prefix, suffix).constData(),
                                                    cExternalControllerManagerBase::GetInstalled(), representation);
    // As a child, the driver is deleted with the list box.
    driver->setParent(listbox);
    return driver;
}

} // namespace softkeyforms
