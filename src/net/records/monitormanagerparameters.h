// The parameters of "Monitor Manager" (what the monitor bus listens to), the one place they are
// written. cMonitorManager (model/audio) takes them from here; the FX managers (which sit below the
// audio core) and the editor's link name them from here. The numbers are the wire's.
#pragma once

#include "net/core/netmethods.h"
#include "net/records/audiocoreobjectnames.h"

struct sMonitorManagerParameters
{
    static constexpr auto& kObjectName = sAudioCoreObjectNames::kMonitorManager;

    // The listen selection: select type, channel type, first and second channel, FX number.
    enum eParameter : UWORD { P_LISTEN = 0, kNumberOfParameters = 1 };

    static constexpr cParameterMethod Method(eParameter parameter) { return MethodOf(parameter); }
};
