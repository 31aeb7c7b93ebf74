// The network name and the parameters of "Patch Manager" (the scene memory), the one place they are
// written. cPatchManager derives from this table; the surface's soft controls and login, the MIDI
// managers and the scene transfers name the values from here. The numbers are the wire's methods.
#pragma once

#include "net/core/parameteraddress.h"
#include "net/core/vxtypes.h"

struct sPatchManagerParameters
{
    static constexpr char kObjectName[] = "Patch Manager";
    // A stage box's scene memory (the same object under its own name).
    static constexpr char kStageBoxObjectName[] = "Stage Box Patch Manager";

    enum eParameter : UWORD
    {
        P_RECALL = 0x1000,
        P_ALLOCATION = 0x1002,
        P_ALL_DELETED = 0x1003,
        P_NAME = 0x1004,
        P_DESCRIPTION = 0x1005,
        P_CROSSFADE_TIME = 0x1006,
        P_RECALL_FINISHED = 0x1007,
        P_RECALL_2 = 0x1008,
        P_RECALL_3 = 0x1009,
        P_CONTENT_CHANGED = 0x100A,
        P_RECALL_FILTER_CHANGED = 0x100B,
        P_LAST = P_RECALL_FILTER_CHANGED,
    };
};

template <> inline constexpr bool kMethodEnumeration<sPatchManagerParameters::eParameter> = true;
