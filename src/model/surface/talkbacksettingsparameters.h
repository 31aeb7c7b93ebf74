// The network name and the parameter of "Talkback Settings" (whether the surface's talk switch
// latches), the one place they are written. cTalkbackSettings derives from this table; the
// surface, the talkback page, the show archiver and the editor name the values from here. The
// method is MethodOf(index) (net/core/parameteraddress.h). The numbers are the wire's.
#pragma once

#include "net/core/parameteraddress.h"
#include "net/core/vxtypes.h"

struct sTalkbackSettingsParameters
{
    static constexpr char kObjectName[] = "Talkback Settings";

    enum eParameter : UWORD
    {
        P_LATCHING = 0, // one byte, 0 or 1
        P_LAST = P_LATCHING,
    };
};
