// The network name and the parameter layout of "Surface Soft Controls" (the soft keys of the
// console surface), the one place they are written. cSurfaceSoftControlManager (model/surface)
// derives from this table and every soft control manager lays out its parameters with
// sSoftControlsLayout; the scenes, the UI soft control manager, the scene archiver and the editor
// name them from here (the scenes sit below the surface). The numbers are the wire's.
#pragma once

#include "net/core/netmethods.h"
#include "net/core/parameteraddress.h"

// The parameters of a soft control manager with `switches` soft switches and `leds` soft LEDs:
// the hold, then the switch states, the LED states, the switch settings and the LED settings.
struct sSoftControlsLayout
{
    static constexpr cParameterMethod kHoldMethod = kFirstParameterMethod;

    static constexpr cParameterMethod SwitchStateMethod(UWORD index) { return kHoldMethod + 1 + index; }
    static constexpr cParameterMethod LEDStateMethod(UWORD switches, UWORD index)
    {
        return SwitchStateMethod(switches) + index;
    }
    static constexpr cParameterMethod SwitchSettingMethod(UWORD switches, UWORD leds, UWORD index)
    {
        return LEDStateMethod(switches, leds) + index;
    }
    static constexpr cParameterMethod LEDSettingMethod(UWORD switches, UWORD leds, UWORD index)
    {
        return SwitchSettingMethod(switches, leds, switches) + index;
    }
    static constexpr UWORD NumberOfParameters(UWORD switches, UWORD leds)
    {
        return IndexOf(LEDSettingMethod(switches, leds, leds));
    }
};

struct sSurfaceSoftControlsParameters
{
    static constexpr char kObjectName[] = "Surface Soft Controls";
};
