// The network name and the parameter layout of "Surface Soft Controls" (the soft keys of the
// console surface), the one place they are written. cSurfaceSoftControlManager (model/surface)
// derives from this table and every soft control manager lays out its parameters with
// sSoftControlsLayout; the scenes, the UI soft control manager, the scene archiver and the editor
// name them from here (the scenes sit below the surface). The numbers are the wire's.
#pragma once

#include "net/core/netmethods.h"

// The parameters of a soft control manager with `switches` soft switches and `leds` soft LEDs:
// the hold, then the switch states, the LED states, the switch settings and the LED settings.
struct sSoftControlsLayout
{
    static constexpr UWORD kHoldMethod = PARAMETER_BASE;

    static constexpr UWORD SwitchStateMethod(UWORD index) { return static_cast<UWORD>(kHoldMethod + 1 + index); }
    static constexpr UWORD LEDStateMethod(UWORD switches, UWORD index)
    {
        return static_cast<UWORD>(SwitchStateMethod(switches) + index);
    }
    static constexpr UWORD SwitchSettingMethod(UWORD switches, UWORD leds, UWORD index)
    {
        return static_cast<UWORD>(LEDStateMethod(switches, leds) + index);
    }
    static constexpr UWORD LEDSettingMethod(UWORD switches, UWORD leds, UWORD index)
    {
        return static_cast<UWORD>(SwitchSettingMethod(switches, leds, switches) + index);
    }
    static constexpr UWORD NumberOfParameters(UWORD switches, UWORD leds)
    {
        return static_cast<UWORD>(LEDSettingMethod(switches, leds, leds) - PARAMETER_BASE);
    }
};

struct sSurfaceSoftControlsParameters
{
    static constexpr char kObjectName[] = "Surface Soft Controls";
};
