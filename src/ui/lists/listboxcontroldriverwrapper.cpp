/*
 * Creates at most one of two drivers for a list box and forwards linking and values to whichever
 * exists. The calls test the driver pointers rather than the representation, so they also do
 * nothing once the driver has been deleted.
 */
#include "ui/lists/listboxcontroldriverwrapper.h"

#include "net/core/registryrouter.h"
#include "ui/controls/listboxccdeltadriver.h"
#include "ui/lists/listboxswitchdriverqobject.h"
#include "ui/lists/listboxwidget.h"

cListboxControlDriverWrapper::cListboxControlDriverWrapper(cListboxWidget* listbox, const char* objectName,
                                                           cExternalControllerManagerBase* manager,
                                                           int representation)
    : QObject(listbox)
    , mRepresentation(representation)
{
    {
        cRegistryLocker lock;
        if (representation == LISTBOX_DRIVER_SWITCH) {
            mSwitchDriver = new cListboxSwitchDriverQObject(listbox, objectName, manager);
            // Without a Qt parent the driver belongs to this wrapper alone; the list box's child
            // cleanup would otherwise delete it too, and outside the registry lock.
            mSwitchDriver->setParent(nullptr);
        } else if (representation == LISTBOX_DRIVER_CC_DELTA) {
            mDeltaDriver = new cListboxCCDeltaDriverQObject(listbox, objectName, manager);
            mDeltaDriver->setParent(nullptr);
        }
    }
    // A direct connection runs the slot inside the announcement, while the list box that the
    // driver points to is still whole.
    connect(listbox, &cUserControl::AboutToBeDeleted, this, &cListboxControlDriverWrapper::UserControlAboutToBeDeleted,
            Qt::DirectConnection);
}

cListboxControlDriverWrapper::~cListboxControlDriverWrapper()
{
    UserControlAboutToBeDeleted();
}

void cListboxControlDriverWrapper::Link(const char* objectName, cParameterMethod parameterMethod, UBYTE unlink)
{
    if (mSwitchDriver != nullptr)
        mSwitchDriver->LinkFrom(objectName, parameterMethod, unlink, 1);
    else if (mDeltaDriver != nullptr)
        mDeltaDriver->LinkValueFrom(objectName, parameterMethod, unlink, true);
}

void cListboxControlDriverWrapper::PostValue(UWORD value)
{
    if (mSwitchDriver != nullptr)
        mSwitchDriver->SetSwitchState(static_cast<UBYTE>(value));
    else if (mDeltaDriver != nullptr)
        mDeltaDriver->PostValue(value);
}

void cListboxControlDriverWrapper::UserControlAboutToBeDeleted()
{
    // The list box's announcement and the wrapper's destructor both lead here; the second call
    // finds null pointers and returns without taking the lock.
    if (mSwitchDriver == nullptr && mDeltaDriver == nullptr)
        return;
    cRegistryLocker lock;
    delete mSwitchDriver;
    mSwitchDriver = nullptr;
    delete mDeltaDriver;
    mDeltaDriver = nullptr;
}
