// The network name and the parameters of "Quorl Master Node" (the remote-audio link's settings and
// state), the one place they are written. cQuorlMasterNode (model/devices) derives from this table;
// the device status repeater, the sockets, the scenes, the outputs and factory set-up pages and the
// editor's link name the values from here (the repeater sits below model). The method is
// MethodOf(index) (net/core/parameteraddress.h). The numbers are the wire's.
#pragma once

#include "net/core/parameteraddress.h"
#include "net/core/vxtypes.h"

struct sQuorlMasterNodeParameters
{
    static constexpr char kObjectName[] = "Quorl Master Node";
    static constexpr int kNumberOfMaskBytes = 3;
    static constexpr int kNumberOfDeviceSlots = 4;

    enum eParameter : UWORD
    {
        P_LINK_MASK_FIRST = 0, // + byte 0 to 2
        P_CONFIGURATION = 3,   // the "Monitors" port mode
        P_QUORL_PORT_MAC = 4,
        P_EXPANDER_PORT_MAC = 5,
        P_LINK_STATES = 7,
        P_DEVICE_STATUS_FIRST = 8, // + slot 0 to 3
        P_LAST = P_DEVICE_STATUS_FIRST + kNumberOfDeviceSlots - 1,
    };
};
