// The network name and the parameters of "Bank Switcher Manager" (the surface's selection, mix
// and bank settings), the one place they are written. cBankSwitcherManager derives from this
// table; the pages, show archivers and editor links that talk to it name the values from here.
// Links that take methods add PARAMETER_BASE (net/core/netmethods.h). The numbers are the wire's.
#pragma once

#include "net/core/parameteraddress.h"
#include "net/core/vxtypes.h"

struct sBankSwitcherManagerParameters
{
    static constexpr char kObjectName[] = "Bank Switcher Manager";

    // Parameter indexes (the method is MethodOf(index)).
    enum eParameter : UWORD
    {
        P_RELAY = 0,
        P_SELECT_FOLLOWS_PAFL = 1,
        P_MIX_FOLLOWS_INPUT_PAFL = 2,
        P_MIX_FOLLOWS_MIX_PAFL = 3,
        P_GEQ_FLIP_KEY = 4,
        P_SELECTED_CHANNEL = 5,
        P_CURRENT_MIX = 6,
        P_DISPLAY_MODE = 7,
        P_CLEAR_ALL_FREEZES = 8,
        P_RTA_OPTION = 9,
        P_ALTERNATIVE_VIEW = 11,
        P_IGNORED_12 = 12,
        P_ROTARY_FUNCTION = 13,
        P_CUSTOM_ROTARY_1 = 14,
        P_CUSTOM_ROTARY_2 = 15,
        P_SHOW_VALUES = 16,
        P_LAYER_LINKS = 17,
        P_LAST = P_LAYER_LINKS,
    };
};
