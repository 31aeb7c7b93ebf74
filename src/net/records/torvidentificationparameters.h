// The network name and the methods of "Torv Box Identification" (the box's identity, mixer
// configuration and stereo links), the one place they are written. cTorvIdentification
// (model/engine) derives from this table; the stage-box discovery and the editor's remote
// connections name the values from here (the discovery sits below model). The numbers are the
// wire's methods.
#pragma once

#include "net/core/netmethods.h"
#include "net/core/vxtypes.h"

struct sTorvIdentificationParameters
{
    static constexpr char kObjectName[] = "Torv Box Identification";

    static constexpr UWORD M_SET_MIXER_CONFIGURATION = 0x102;
    static constexpr UWORD M_SET_STEREO_LINKS = 0x103;
    static constexpr cParameterMethod M_MIXER_CONFIGURATION = MethodOf(cParameterIndex(3));
    static constexpr cParameterMethod M_STEREO_LINKS = MethodOf(cParameterIndex(4));
    static constexpr cParameterMethod M_AUDIO_CORE_PRESENT = MethodOf(cParameterIndex(5));
};
