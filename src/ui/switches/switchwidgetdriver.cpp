/*
 * Answers state reads and carries out state writes on the control, or on the driver's own byte
 * when mControl is null. Both constructors end in the second one, which also names the control.
 */
#include "ui/switches/switchwidgetdriver.h"

#include "ui/switches/switchcontrol.h"

cSwitchWidgetDriver::cSwitchWidgetDriver(cSwitchControl* control, const char* name)
    : cSwitchWidgetDriver(name, control, nullptr)
{
}

cSwitchWidgetDriver::cSwitchWidgetDriver(const char* name, cSwitchControl* control, QObject* parent)
    : QObject(parent)
    , cSwitchBaseDriver(name)
    , mControl(control)
{
    if (mControl)
        mControl->SetObjectName(name);
}

cSwitchWidgetDriver::~cSwitchWidgetDriver()
{
    DestroyAudioObject();
}

UBYTE cSwitchWidgetDriver::GetSwitchState()
{
    return mControl ? mControl->GetCurrentState() : mOwnState.load();
}

void cSwitchWidgetDriver::SetSwitchState(UBYTE state)
{
    // Compared before the write, because afterwards GetSwitchState could already return the new
    // state and StateChanged would be missed.
    const bool changed = state != GetSwitchState();
    SetControlState(state);
    emit Pressed(state);
    if (changed)
        emit StateChanged(state);
}

void cSwitchWidgetDriver::SetControlState(UBYTE state)
{
    if (mControl)
        mControl->SetState(state);
    else
        mOwnState = state;
}
