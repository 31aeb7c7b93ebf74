/*
 * Queues the local outputs as one range and the other two groups in pairs.
 */
#include "editor/links/outputpolarityremoteparameterlink.h"

void cOutputPolarityRemoteParameterLink::LinkParameters(bool unlink)
{
    sParameterLinkingCommand command = ObjectCommand(kObjectName, unlink);
    QueueMethodRange(command, MethodOf(cParameterIndex(0x00)), MethodOf(cParameterIndex(0x17)));
    // The partner lies 0x40 further on: index 0x18 is followed by 0x58, and 0x57 by 0x97.
    for (UWORD method = MethodOf(cParameterIndex(0x18)); method <= MethodOf(cParameterIndex(0x57)); ++method) {
        QueueMethod(command, cParameterMethod(method));
        QueueMethod(command, cParameterMethod(static_cast<UWORD>(method + 0x40)));
    }
}
