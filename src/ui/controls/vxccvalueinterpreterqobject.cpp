/*
 * Turns a raw value into value and units texts, and connects a user control to an external
 * controller on request. The ThreadSafe setters only emit signals; queued slots then change the
 * value, exponent or format in this object's own thread and call UpdateTexts when something really
 * changed. The connection part works only after SetExternalControl has supplied both a control and
 * a manager.
 */
#include "ui/controls/vxccvalueinterpreterqobject.h"

#include "net/records/valueinterpretation.h"
#include "ui/controls/usercontrol.h"

#include <QMetaType>

cVXCCValueInterpreterQObject::cVXCCValueInterpreterQObject(UWORD initialValue, sVXCCFormat format, QObject* parent)
    : cValueInterpreterQObject(parent)
    , mInterpretedValue(initialValue)
    , mRequestedValue(initialValue)
    , mFormat(format)
{
    // Queued connections copy their arguments through the meta-type system, so both types are
    // registered before the connections that carry them are made.
    qRegisterMetaType<UWORD>("UWORD");
    qRegisterMetaType<sVXCCFormat>("sVXCCFormat");
    connect(this, &cVXCCValueInterpreterQObject::RequestInterpretedValue, this,
            &cVXCCValueInterpreterQObject::InterpretedValueRequested, Qt::QueuedConnection);
    connect(this, &cVXCCValueInterpreterQObject::RequestExponentChange, this,
            &cVXCCValueInterpreterQObject::ExponentChangeRequested, Qt::QueuedConnection);
    connect(this, &cVXCCValueInterpreterQObject::RequestFormatChange, this,
            &cVXCCValueInterpreterQObject::FormatChangeRequested, Qt::QueuedConnection);
}

cVXCCValueInterpreterQObject::~cVXCCValueInterpreterQObject()
{
    // Done whether or not the control is connected at this moment.
    if (mExternalControllerManager)
        mExternalControllerManager->ForgetWidget(mControl);
}

void cVXCCValueInterpreterQObject::UpdateTexts()
{
    // With CC_DISPLAY_NONE no text signals go out, so receivers keep the texts they have, but
    // ValueChanged is still emitted. Otherwise it comes after both texts.
    if (mFormat.mDisplayType != CC_DISPLAY_NONE) {
        const sValueAndUnitsText texts = InterpretCCValue(mInterpretedValue, mFormat, mExponent);
        emit ValueTextChanged(texts.mValueText);
        emit UnitsTextChanged(texts.mUnitsText);
    }
    emit ValueChanged();
}

void cVXCCValueInterpreterQObject::ThreadSafeSetValue(UWORD value)
{
    // Compared with the last request, not with the value shown. If 10 is shown and 20 then 10 are
    // requested before the slots run, comparing with mInterpretedValue would drop the second
    // request and leave 20 on display.
    if (value == mRequestedValue.load(std::memory_order_relaxed))
        return;
    mRequestedValue.store(value, std::memory_order_relaxed);
    emit RequestInterpretedValue(value);
}

void cVXCCValueInterpreterQObject::ThreadSafeSetExponent(double exponent)
{
    // Not filtered here, unlike the value: the slot compares with mExponent, which changes only in
    // this object's thread.
    emit RequestExponentChange(exponent);
}

void cVXCCValueInterpreterQObject::ThreadSafeSetFormat(sVXCCFormat format)
{
    emit RequestFormatChange(format);
}

void cVXCCValueInterpreterQObject::InterpretedValueRequested(UWORD value)
{
    if (value == mInterpretedValue)
        return;
    mInterpretedValue = value;
    UpdateTexts();
}

void cVXCCValueInterpreterQObject::ExponentChangeRequested(double exponent)
{
    if (exponent == mExponent)
        return;
    mExponent = exponent;
    UpdateTexts();
}

void cVXCCValueInterpreterQObject::FormatChangeRequested(sVXCCFormat format)
{
    if (format == mFormat)
        return;
    mFormat = format;
    UpdateTexts();
}

void cVXCCValueInterpreterQObject::SetExternalControl(cUserControl* control, const char* controllerName,
                                                      cExternalControllerManagerBase* manager, UWORD valueMethod,
                                                      UWORD secondMethod,
                                                      cExternalControllerManagerBase::eControlType controlType)
{
    mControl = control;
    mControllerName = controllerName;
    mExternalControllerManager = manager;
    mValueMethod = valueMethod;
    mSecondMethod = secondMethod;
    mControlType = controlType;
    // A null control still replaces the stored settings; the connection slots then do nothing, as
    // they check mControl.
    if (!control)
        return;
    // Availability is read once, here; a later change in the manager does not reach the control
    // through this code.
    control->SetToggleConnectionOnPress(manager && manager->IsExternalControlAvailable());
    connect(control, &cUserControl::ToggleConnection, this, &cVXCCValueInterpreterQObject::ToggleConnection);
    connect(control, &cUserControl::ConnectionRequested, this, &cVXCCValueInterpreterQObject::ConnectionRequested);
    connect(control, &cUserControl::DisconnectionRequested, this,
            &cVXCCValueInterpreterQObject::DisconnectionRequested);
}

void cVXCCValueInterpreterQObject::ToggleConnection()
{
    if (!mExternalControllerManager || !mControl)
        return;
    // The control's own connection state decides the direction, so no separate flag has to be kept
    // in step with it.
    if (mControl->IsConnectedToExternalControl())
        DisconnectionRequested();
    else
        ConnectionRequested();
}

void cVXCCValueInterpreterQObject::ConnectionRequested()
{
    // A repeated request for a control that is already connected does nothing.
    if (mExternalControllerManager && mControl && !mControl->IsConnectedToExternalControl())
        mExternalControllerManager->ConnectWidget(mControl, mControllerName, mValueMethod, mSecondMethod, mControlType);
}

void cVXCCValueInterpreterQObject::DisconnectionRequested()
{
    if (mExternalControllerManager && mControl && mControl->IsConnectedToExternalControl())
        mExternalControllerManager->DisconnectWidget(mControl);
}
