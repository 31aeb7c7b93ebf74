// What a page holds to bind one control to a model parameter. The wrapper creates the control's
// driver object (a value interpreter and a driver with its own network object) for the chosen
// representation: DELTA (cUserControlCCDeltaDriverQObject), LINEAR (cUserControlCCDriverQObject)
// or NON_LINEAR (cUserControlNonLinearCCDriverQObject over a lookup table). The page then links
// the driver's network object to model parameters by name through the wrapper (Link, LinkTo,
// LinkRange), posts values or ranges through it, and connects GetValueInterpreter() to the
// control's text displays.
//
// Ownership: the wrapper is a Qt child of the control; the driver object has no Qt parent and is
// deleted by the wrapper, under the registry lock, when the control announces AboutToBeDeleted()
// or when the wrapper goes first, whichever comes first. GUI thread only. Linking and posting take
// no registry lock: links are queued with the system builder, posts go through the router's ring.
#pragma once

#include "net/core/netmethods.h"
#include "net/core/vxtypes.h"
#include "net/records/valueformat.h"
#include "ui/controls/usercontrol.h"

#include <QObject>

class cContinuousControllerDriver;
class cExternalControllerManagerBase;
class cNetObject;
class cNonLinearContCntrDriver;
class cVXCCValueInterpreterQObject;
struct sValueLookupTable;

class cUserControlDriverWrapper : public QObject
{
    Q_OBJECT

public:
    // The driver's value parameter, the same in every representation: what links by the driver's
    // object name address.
    static constexpr cParameterMethod kValueMethod = kFirstParameterMethod;

    // DELTA or LINEAR: the range and flag are the driver's first range, lower its first value.
    cUserControlDriverWrapper(sVXCCFormat format, cUserControl* control, const char* objectName, UWORD lower,
                              UWORD upper, UBYTE zeroAtBottom, cExternalControllerManagerBase* manager,
                              eControlRepresentation representation);
    // NON_LINEAR over the table.
    cUserControlDriverWrapper(sVXCCFormat format, cUserControl* control, const char* objectName,
                              const sValueLookupTable* table, cExternalControllerManagerBase* manager);
    ~cUserControlDriverWrapper() override;

    // The named object's parameter and the driver's value, both ways, the source's value sent at
    // once; a non-zero unlink removes the same link.
    void Link(const char* objectName, cParameterMethod parameterMethod, UBYTE unlink);
    // The driver's value to the named object's parameter, one way, the driver's value sent at once.
    void LinkTo(const char* objectName, cParameterMethod parameterMethod, UBYTE unlink);
    // The named object's parameter to the driver's range (not for NON_LINEAR: reported).
    void LinkRange(const char* objectName, cParameterMethod parameterMethod, UBYTE unlink);
    // Posts to the driver's own controller (not for NON_LINEAR: reported).
    void PostContinuousControllerValue(UWORD value);
    void PostContinuousControllerRangeAndValue(UWORD lower, UWORD upper, UWORD value);

    cVXCCValueInterpreterQObject* GetValueInterpreter() const { return mValueInterpreter; }
    cNetObject* GetNetObject() const;
    UWORD GetMinimumValue() const;
    UWORD GetMaximumValue() const;
    eControlRepresentation GetRepresentation() const { return mRepresentation; }
    cContinuousControllerDriver* GetCCDriver() const { return mCCDriver; }
    cNonLinearContCntrDriver* GetNonLinearDriver() const { return mNonLinearDriver; }

public slots:
    virtual void ValueChanged();
    void UserControlAboutToBeDeleted();

protected:
    cUserControlDriverWrapper(QObject* parent, eControlRepresentation representation);
    void CreateDriver(sVXCCFormat format, cUserControl* control, const char* objectName, UWORD lower, UWORD upper,
                      UBYTE zeroAtBottom, const sValueLookupTable* table, cExternalControllerManagerBase* manager);

    cContinuousControllerDriver* mCCDriver = nullptr;
    cNonLinearContCntrDriver* mNonLinearDriver = nullptr;
    cVXCCValueInterpreterQObject* mValueInterpreter = nullptr;
    eControlRepresentation mRepresentation;
    // The control driven (not owned; null once it is being deleted).
    cUserControl* mControl = nullptr;

private:
    void DeleteDriver();
};
