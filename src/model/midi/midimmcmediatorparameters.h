// The network name and the parameters of "MIDI MMC Mediator" (the transport switches' MIDI Machine
// Control), the one place they are written. cMIDIMMCMediatorNetObj derives from this table; the
// engine, the MIDI page and the editor's link name the values from here. The method is
// MethodOf(index) (net/core/parameteraddress.h). The numbers are the wire's.
#pragma once

#include "net/core/parameteraddress.h"
#include "net/core/vxtypes.h"

struct sMIDIMMCMediatorParameters
{
    static constexpr char kObjectName[] = "MIDI MMC Mediator";

    enum eParameter : UWORD
    {
        P_PLAY = 0,
        P_PAUSE = 1,
        P_STOP = 2,
        P_FAST_FORWARD = 3,
        P_REWIND = 4,
        P_RECORD_STROBE = 5,
        P_MMC_OUT = 6, // never received
        P_CHANNEL = 7,
        P_LAST = P_CHANNEL,
    };
};
