// The network name and the parameters of "OXIL Option Card Status. Option Card" (the network-audio
// card's settings and status), the one place they are written. cOXILOptionCardStatus derives from
// this table; the option card object that the pages follow names the values from here. The
// numbers are the wire's.
#pragma once

#include "net/core/netmethods.h"
#include "net/core/vxtypes.h"

struct sOXILOptionCardParameters
{
    static constexpr char kObjectName[] = "OXIL Option Card Status. Option Card";

    // Parameter indexes (the method is MethodOf(index)).
    enum eParameter : UBYTE
    {
        P_CARD_FLAG = 0,          // one byte
        P_CARD_STATUS = 1,        // 15 bytes, published once a second
        P_MAC_ADDRESS = 2,        // 6 bytes
        P_REDUNDANCY_ENABLE = 3,  // one byte
        P_INPUT_ROUTING_MODE = 4, // one byte: 0 all inputs from link 1, 1 inputs 1-32 from link 1, 33-64 from link 2
        NUMBER_OF_PARAMETERS = 5,
    };

    static constexpr cParameterMethod Method(eParameter parameter) { return MethodOf(parameter); }
};
