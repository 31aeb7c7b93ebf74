/*
 * Makes one driver object for a control and keeps two pointers to it, one as driver and one as
 * value interpreter. Links, posts and range queries are passed on to whichever driver exists, and
 * without one they do nothing or give 0 or null. The driver lives from CreateDriver to
 * DeleteDriver, both of which hold the registry lock. Value changes come back from the interpreter
 * through the virtual ValueChanged slot.
 */
#include "ui/controls/usercontroldriverwrapper.h"

#include "net/core/continuouscontroller.h"
#include "net/core/errorreport.h"
#include "net/core/registryrouter.h"
#include "model/surface/valuelookuptable.h"
#include "ui/controls/nonlinearcontcntr.h"
#include "ui/controls/usercontrolccdeltadriver.h"
#include "ui/controls/usercontrolccdriver.h"

// The header names the value parameter without knowing the controller classes. This stops the
// build if either kind of controller numbers it differently, since links made with kValueMethod
// would then miss the value.
static_assert(cUserControlDriverWrapper::kValueMethod == M_CONTINUOUS_CONTROLLER_VALUE
              && cUserControlDriverWrapper::kValueMethod == M_NON_LINEAR_CONTROLLER_VALUE);

cUserControlDriverWrapper::cUserControlDriverWrapper(sVXCCFormat format, cUserControl* control, const char* objectName,
                                                     UWORD lower, UWORD upper, UBYTE zeroAtBottom,
                                                     cExternalControllerManagerBase* manager,
                                                     eControlRepresentation representation)
    : QObject(control)
    , mRepresentation(representation)
{
    CreateDriver(format, control, objectName, lower, upper, zeroAtBottom, nullptr, manager);
}

cUserControlDriverWrapper::cUserControlDriverWrapper(sVXCCFormat format, cUserControl* control, const char* objectName,
                                                     const sValueLookupTable* table,
                                                     cExternalControllerManagerBase* manager)
    : QObject(control)
    , mRepresentation(eControlRepresentation::NON_LINEAR)
{
    // The zeros are not used: the non-linear branch of CreateDriver takes its range from the
    // table.
    CreateDriver(format, control, objectName, 0, 0, 0, table, manager);
}

// Leaves the driver out, for a derived class that must set its own members before it can work out
// the range; that class calls CreateDriver itself.
cUserControlDriverWrapper::cUserControlDriverWrapper(QObject* parent, eControlRepresentation representation)
    : QObject(parent)
    , mRepresentation(representation)
{
}

cUserControlDriverWrapper::~cUserControlDriverWrapper()
{
    DeleteDriver();
}

void cUserControlDriverWrapper::CreateDriver(sVXCCFormat format, cUserControl* control, const char* objectName,
                                             UWORD lower, UWORD upper, UBYTE zeroAtBottom,
                                             const sValueLookupTable* table, cExternalControllerManagerBase* manager)
{
    mControl = control;
    // Told before the driver is made, so the control knows its representation even when a missing
    // table leaves it without a driver.
    control->SetDriverRepresentation(mRepresentation);
    {
        cRegistryLocker locker;
        switch (mRepresentation) {
        case eControlRepresentation::DELTA: {
            auto* driver = new cUserControlCCDeltaDriverQObject(format, control, objectName, lower, upper,
                                                                zeroAtBottom, manager);
            // Both pointers lead to the same object through different base classes, so only one of
            // them may be deleted.
            mCCDriver = driver;
            mValueInterpreter = driver;
            break;
        }
        case eControlRepresentation::LINEAR: {
            auto* driver =
                new cUserControlCCDriverQObject(format, control, objectName, lower, upper, zeroAtBottom, manager);
            mCCDriver = driver;
            mValueInterpreter = driver;
            break;
        }
        case eControlRepresentation::NON_LINEAR:
            if (!table) {
                VX_REPORT_ERROR("\"%s\": a non-linear control needs a lookup table", objectName ? objectName : "");
                break;
            } else {
                auto* driver = new cUserControlNonLinearCCDriverQObject(format, control, objectName, table, manager);
                mNonLinearDriver = driver;
                mValueInterpreter = driver;
            }
            break;
        }
        if (mValueInterpreter) {
            // A Qt parent would delete the object on its own, outside the registry lock; without
            // one, DeleteDriver alone decides when it goes.
            mValueInterpreter->setParent(nullptr);
            // The slot is virtual, so an override such as the data representer's is called through
            // this one connection.
            connect(mValueInterpreter, &cValueInterpreterQObject::ValueChanged, this,
                    &cUserControlDriverWrapper::ValueChanged);
        }
    }
    // Direct, so that the driver is gone before the emit returns and the control's destructor goes
    // on. A queued call would come after the control, while the driver could still read its
    // position. Connected without a driver too, so that mControl is cleared in either case.
    connect(control, &cUserControl::AboutToBeDeleted, this, &cUserControlDriverWrapper::UserControlAboutToBeDeleted,
            Qt::DirectConnection);
}

// May be called twice: the control's announcement deletes the driver, and the wrapper's destructor
// then finds both pointers null.
void cUserControlDriverWrapper::DeleteDriver()
{
    cRegistryLocker locker;
    if (mCCDriver) {
        cContinuousControllerDriver* driver = mCCDriver;
        // The members are cleared before the delete, so that code which runs during the
        // destruction finds no driver rather than a half-destroyed one.
        mCCDriver = nullptr;
        mValueInterpreter = nullptr;
        delete driver;
    } else if (mNonLinearDriver) {
        cNonLinearContCntrDriver* driver = mNonLinearDriver;
        mNonLinearDriver = nullptr;
        mValueInterpreter = nullptr;
        delete driver;
    }
}

void cUserControlDriverWrapper::UserControlAboutToBeDeleted()
{
    DeleteDriver();
    mControl = nullptr;
}

// Does nothing here; a derived class overrides it to follow the value.
void cUserControlDriverWrapper::ValueChanged()
{
}

void cUserControlDriverWrapper::Link(const char* objectName, cParameterMethod parameterMethod, UBYTE unlink)
{
    if (mNonLinearDriver)
        mNonLinearDriver->LinkValueFrom(objectName, parameterMethod, unlink);
    else if (mCCDriver)
        mCCDriver->LinkValueFrom(objectName, parameterMethod, unlink, true);
}

void cUserControlDriverWrapper::LinkTo(const char* objectName, cParameterMethod parameterMethod, UBYTE unlink)
{
    if (mNonLinearDriver)
        mNonLinearDriver->LinkValueTo(objectName, parameterMethod, unlink);
    else if (mCCDriver)
        mCCDriver->LinkValueTo(objectName, parameterMethod, unlink, false);
}

void cUserControlDriverWrapper::LinkRange(const char* objectName, cParameterMethod parameterMethod, UBYTE unlink)
{
    // Tested by representation and not by pointer, so the wrong call is reported even when no
    // driver was made.
    if (mRepresentation == eControlRepresentation::NON_LINEAR) {
        VX_REPORT_ERROR("LinkRange called for NON_LINEAR");
        return;
    }
    if (mCCDriver)
        mCCDriver->LinkRangeFrom(objectName, parameterMethod, unlink);
}

void cUserControlDriverWrapper::PostContinuousControllerValue(UWORD value)
{
    if (mRepresentation == eControlRepresentation::NON_LINEAR) {
        VX_REPORT_ERROR("PostContinuousControllerValue called for NON_LINEAR");
        return;
    }
    // The control's user move is dropped before the value is posted, the same order as in the
    // other posting operations.
    if (mControl)
        mControl->ForgetUserMove();
    if (mCCDriver)
        mCCDriver->PostValue(value);
}

void cUserControlDriverWrapper::PostContinuousControllerRangeAndValue(UWORD lower, UWORD upper, UWORD value)
{
    if (mRepresentation == eControlRepresentation::NON_LINEAR) {
        VX_REPORT_ERROR("PostContinuousControllerRangeAndValue called for NON_LINEAR");
        return;
    }
    if (mControl)
        mControl->ForgetUserMove();
    if (mCCDriver)
        mCCDriver->PostRangeAndValue(lower, upper, value);
}

// Gives null when no driver was made or it has been deleted, so callers have to check.
cNetObject* cUserControlDriverWrapper::GetNetObject() const
{
    if (mNonLinearDriver)
        return mNonLinearDriver->GetAudioObject();
    return mCCDriver ? mCCDriver->GetAudioObject() : nullptr;
}

UWORD cUserControlDriverWrapper::GetMinimumValue() const
{
    if (mNonLinearDriver)
        return mNonLinearDriver->GetLowestValue();
    return mCCDriver ? mCCDriver->GetLower() : UWORD { 0 };
}

UWORD cUserControlDriverWrapper::GetMaximumValue() const
{
    if (mNonLinearDriver)
        return mNonLinearDriver->GetHighestValue();
    return mCCDriver ? mCCDriver->GetUpper() : UWORD { 0 };
}
