/*
 * Wraps the inherited driver in a translation: reading turns the control's state into an EQ type
 * for the network, and an arriving type is turned back into a state.
 */
#include "ui/eqgraphs/eqtypeswitchdriver.h"

#include "ui/eqgraphs/equsercontrolvisibilitymanager.h"
#include "ui/switches/switchcontrol.h"
#include "ui/switches/switchcontroldriverwrapper.h"

cEQTypeSwitchDriver::cEQTypeSwitchDriver(cSwitchControl* control, const char* name, int bandPosition)
    : cSwitchWidgetDriver(control, name)
    , mBandPosition(bandPosition)
{
}

cEQTypeSwitchDriver::~cEQTypeSwitchDriver() = default;

cSwitchControlDriverWrapper* cEQTypeSwitchDriver::CreateWrapper(cSwitchControlWidget* control, const char* name,
                                                                int bandPosition)
{
    // The band position is captured by value, so the function stays usable after CreateWrapper has
    // returned.
    return new cSwitchControlDriverWrapper(control, name, [bandPosition](cSwitchControl* switchControl,
                                                                         const char* driverName) {
        return new cEQTypeSwitchDriver(switchControl, driverName, bandPosition);
    });
}

UBYTE cEQTypeSwitchDriver::GetSwitchState()
{
    // The base call is qualified; unqualified it would call this override again without end.
    return EQTypeForSwitchState(mBandPosition, cSwitchWidgetDriver::GetSwitchState());
}

void cEQTypeSwitchDriver::SetSwitchState(UBYTE type)
{
    SetControlState(SwitchStateForEQType(mBandPosition, type));
}
