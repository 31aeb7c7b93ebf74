// The switch driver of the user interface: between a cSwitchControl and the network. Its switch
// object polls GetSwitchState on every action tick and sends changes on parameter 0x1000; a state
// that arrives there is written into the control (or kept in the driver's own byte when it has
// no control) and announced through Pressed (every value) and StateChanged (changed values).
// Both signals are emitted on the message pump; receivers in the GUI thread get queued calls.
// Delete a driver under the registry lock.
#pragma once

#include "net/core/switchbasedriver.h"
#include "net/core/vxtypes.h"

#include <QObject>
#include <atomic>

class cSwitchControl;

class cSwitchWidgetDriver : public QObject, public cSwitchBaseDriver
{
    Q_OBJECT
public:
    cSwitchWidgetDriver(cSwitchControl* control, const char* name);
    cSwitchWidgetDriver(const char* name, cSwitchControl* control, QObject* parent);
    ~cSwitchWidgetDriver() override;

    UBYTE GetSwitchState() override;
    void SetSwitchState(UBYTE state) override;
    // Writes a state without any signal: into the control, or the own byte.
    virtual void SetControlState(UBYTE state);

    cSwitchControl* GetControl() const { return mControl; }

signals:
    void Pressed(UBYTE state);
    void StateChanged(UBYTE state);

private:
    cSwitchControl* mControl;
    std::atomic<UBYTE> mOwnState { 0 };
};
