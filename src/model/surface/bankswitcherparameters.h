// The parameters of one bank of fader strips ("Channel Left/Middle/Right Bank Switcher"), the one
// place they are written. cBankSwitcher derives from this table; the surface simulation, the
// freeze and safe actions and the UI bank mirror name the values from here. Links that take
// methods add PARAMETER_BASE (net/core/netmethods.h). The numbers are the wire's.
#pragma once

#include "net/core/parameteraddress.h"
#include "net/core/vxtypes.h"

struct sBankSwitcherParameters
{
    // Parameter indices (method = MethodOf(index)); per-strip blocks add the strip index.
    enum eParameter : UWORD
    {
        P_ASSIGNMENT_OF_SELECT = 0,
        P_ASSIGNMENTS = 1,
        P_UNUSED_2 = 2,
        P_ASSIGNMENT_OF_MIX = 3,
        P_LAYER = 4,
        P_GEQ_FLIP = 5,
        P_LEFT_ASSIGN = 6,
        P_MIDDLE_ASSIGN = 7,
        P_LEFT_PRE_POST = 8,
        P_MIDDLE_PRE_POST = 9,
        P_COPY = 10,
        P_PASTE = 11,
        P_RESET = 12,
        P_FREEZE = 13,
        P_SAFES = 14,
        P_FADER = 15,
        P_MUTE = 43,
        P_GAIN_VALUE = 71,
        P_GAIN_RANGE = 99,
        P_PAN_VALUE = 127,
        P_PAN_RANGE = 155,
        P_CUSTOM_1_VALUE = 183,
        P_CUSTOM_2_VALUE = 211,
        P_CUSTOM_1_RANGE = 239,
        P_CUSTOM_2_RANGE = 267,
        P_METER = 295,
        P_PAFL = 323,
        P_SELECT = 351,
        P_MIX = 379,
        P_PRE_POST_KEY = 407,
        P_PRE = 435,
        P_PRE_POST_MODE = 463,
        P_ON_KEY = 491,
        P_ON = 519,
        P_ON_MODE = 547,
        P_GEQ_BAND = 575,
        P_CLEAR_ALL_SAFES = 606,
        P_FX_RETURN_IN_USE = 607,
        P_FX_SEND_IN_USE = 615,
        P_RTA = 623,
        P_DCA_MUTE = 624,
        P_IN_DCA_GROUP = 652,
        P_SAFE = 680,
        P_FROZEN = 708,
        P_TEXT = 736,
        P_COLOUR = 764,
        P_TYPE = 792,
        P_LAYER_PEAK = 820,
        P_PEAK = 824,
        P_LOWER_DISPLAY = 852,
        P_VISIBLE = 880,
        P_LAST = P_VISIBLE,
    };
};
