// The parameters of "Channel Ganging", the one place they are written: one per gang, parameter
// `gang` carrying that gang's record. cChannelGangingBase takes its gang count from here; the
// ganging page and the editor's link name the methods from here. The numbers are the wire's.
#pragma once

#include "net/core/netmethods.h"
#include "net/records/audiocoreobjectnames.h"

struct sChannelGangingParameters
{
    static constexpr auto& kObjectName = sAudioCoreObjectNames::kChannelGanging;
    static constexpr UBYTE kNumberOfGangs = 8;
    static constexpr UWORD kNumberOfParameters = kNumberOfGangs;

    static constexpr UWORD GangMethod(UBYTE gang) { return MethodOf(cParameterIndex(gang)); }
};
