// Binds a switch control to the model: creates the control's cSwitchWidgetDriver (whose switch
// object carries the given name, which the control takes as its object name) and links that
// switch object to model parameters by name. The wrapper is a Qt child of the control; when the
// control announces its destruction the driver is deleted at once, under the registry lock, so no
// network message reaches a half-destroyed control.
#pragma once

#include "net/core/parameteraddress.h"
#include "net/core/vxtypes.h"

#include <QObject>
#include <functional>

class cNetObject;
class cSwitchControl;
class cSwitchControlObject;
class cSwitchControlWidget;
class cSwitchWidgetDriver;

class cSwitchControlDriverWrapper : public QObject
{
    Q_OBJECT
public:
    cSwitchControlDriverWrapper(cSwitchControlWidget* control, const char* name);
    cSwitchControlDriverWrapper(cSwitchControlObject* control, const char* name);
    // A driver of a derived kind (the EQ band type switch): the factory makes it, under the
    // registry lock, for the control and the name; the wrapper owns it as any other.
    using DriverFactory = std::function<cSwitchWidgetDriver*(cSwitchControl* control, const char* name)>;
    cSwitchControlDriverWrapper(cSwitchControlWidget* control, const char* name, const DriverFactory& createDriver);
    ~cSwitchControlDriverWrapper() override;

    // Links (unlink 0) or unlinks the named object's parameter method with the switch state, both
    // directions; a nonzero sendCurrentValue makes the model send its value at once.
    void Link(const char* objectName, cParameterMethod method, UBYTE unlink, UBYTE sendCurrentValue);
    // The driver's switch object, or nullptr once the control has gone.
    cNetObject* GetNetObject() const;
    cSwitchWidgetDriver* GetDriver() const { return mDriver; }

signals:
    // A relay of the driver's Pressed.
    void Pressed(UBYTE state);

public slots:
    void SwitchControlAboutToBeDeleted();

private:
    void CreateDriver(cSwitchControl* control, const char* name, const DriverFactory& createDriver);

    cSwitchWidgetDriver* mDriver = nullptr;
};
