// The network name and the parameters of "Channel Mapper" (the audio patch), the one place they
// are written. The mapper (model/channels) derives from this table; the discovery of a stage box's
// patch and the editor session sit below it, so the table lives with the shared records. Links
// that take parameter indexes use the indexes; links that take methods add PARAMETER_BASE
// (net/core/netmethods.h). The numbers are the wire's.
#pragma once

#include "net/core/parameteraddress.h"
#include "net/core/vxtypes.h"

struct sChannelMapperParameters
{
    static constexpr char kObjectName[] = "Channel Mapper";

    // Parameter indexes (the method is MethodOf(index)).
    enum eParameter : UWORD {
        P_SHOWN_BLOCK = 0,
        P_SHOWN_SOURCE_BLOCKS = 1,   // + output of the shown block (16)
        P_SHOWN_SOURCE_CHANNELS = 17, // + output of the shown block (16)
        P_INPUT_CHANNELS = 33,
        P_LOCAL_OUTPUTS = 34,
        P_INPUT_INSERT_RETURNS = 35,
        P_REMOTE_OUTPUTS = 36,
        P_IO_PORT_OUTPUTS = 37,
        P_MIX_EXTERNAL_INPUTS = 38,  // + mix table (7)
        P_MIX_INSERT_RETURNS = 45,   // + mix table (7)
        P_EFFECT_INPUTS = 52,
        P_WEDGE_INPUT = 53,
        P_TALKBACK_ASSIGNS = 54,     // + mix bus (20)
        P_CLEAR_TALKBACK = 74,
        P_TALKBACK_ON_FIRST = 75,
        P_TALKBACK_ON_SECOND = 76,
        P_TALKBACK_STATUS = 77,
        P_CLEAR_TALKBACK_INFORMING = 78,
        P_SIGNAL_GENERATOR_ASSIGNS = 79, // + mix bus (20)
        P_MONITOR_FOLLOWS_IEM = 99,
        P_IEM_INPUTS = 100,
    };
    static constexpr UWORD kNumberOfMixTables = 7;
};
