// The value interpreter of a continuous controller. The controller drivers hand it every value
// they poll or receive on the message pump (ThreadSafeSetValue); a queued connection to itself
// carries the value to the interpreter's own thread, the GUI thread, where it is compared, stored,
// turned into texts by InterpretCCValue and emitted. Format and exponent changes travel the same
// way, so texts are always made and emitted on the GUI thread, and only after its event loop has
// delivered the request, even when the setter was called there.
//
// Repeats are dropped twice: on the calling thread against the last requested value (nothing is
// queued) and on the GUI thread against the last interpreted value. Both start at the initial
// value, so handing the initial value again does nothing.
//
// The interpreter also carries its control's attachment to the external controller: it answers
// the control's request signals by asking the manager to attach or detach the driver's object.
#pragma once

#include "net/core/vxtypes.h"
#include "net/records/valueformat.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/controls/valueinterpreterqobject.h"

#include <atomic>

class cUserControl;

class cVXCCValueInterpreterQObject : public cValueInterpreterQObject
{
    Q_OBJECT

public:
    cVXCCValueInterpreterQObject(UWORD initialValue, sVXCCFormat format, QObject* parent);
    ~cVXCCValueInterpreterQObject() override;
    cVXCCValueInterpreterQObject(const cVXCCValueInterpreterQObject&) = delete;
    cVXCCValueInterpreterQObject& operator=(const cVXCCValueInterpreterQObject&) = delete;

    // Display type CC_DISPLAY_NONE emits ValueChanged() only; every other emits both texts first.
    void UpdateTexts() override;
    virtual UWORD GetInterpretedValue() const { return mInterpretedValue; }
    // Any thread; calls for one interpreter come from one caller at a time (its driver).
    virtual void ThreadSafeSetValue(UWORD value);

    // Any thread; the change is compared and applied on the GUI thread.
    void ThreadSafeSetExponent(double exponent);
    void ThreadSafeSetFormat(sVXCCFormat format);

    sVXCCFormat GetFormat() const { return mFormat; }
    double GetExponent() const { return mExponent; }

    // Attaches the control's requests to the manager (none: requests are ignored) and tells the
    // control whether a press should toggle the attachment.
    void SetExternalControl(cUserControl* control, const char* controllerName,
                            cExternalControllerManagerBase* manager, UWORD valueMethod, UWORD secondMethod,
                            cExternalControllerManagerBase::eControlType controlType);

signals:
    void RequestInterpretedValue(UWORD value);
    void RequestExponentChange(double exponent);
    void RequestFormatChange(sVXCCFormat format);

public slots:
    void ToggleConnection();
    void ConnectionRequested();
    void DisconnectionRequested();
    void InterpretedValueRequested(UWORD value);
    void ExponentChangeRequested(double exponent);
    void FormatChangeRequested(sVXCCFormat format);

private:
    UWORD mInterpretedValue;
    std::atomic<UWORD> mRequestedValue;
    sVXCCFormat mFormat;
    double mExponent = 1.0;
    cUserControl* mControl = nullptr;
    const char* mControllerName = nullptr;
    cExternalControllerManagerBase* mExternalControllerManager = nullptr;
    UWORD mValueMethod = 0;
    UWORD mSecondMethod = 0;
    cExternalControllerManagerBase::eControlType mControlType = cExternalControllerManagerBase::CONTROL_TYPE_ABSOLUTE;
};
