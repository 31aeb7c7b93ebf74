/*
 * Queues all DCA parameters under one object name.
 */
#include "editor/links/dcalevelsandmutesremoteparameterlink.h"

void cDCALevelsAndMutesRemoteParameterLink::LinkParameters(bool unlink)
{
    sParameterLinkingCommand command = ObjectCommand(kObjectName, unlink);
    for (UWORD dca = 0; dca < kNumberOfDCAs; ++dca) {
        // The DCA's index is added to each base number, so DCA 15, the last, uses base + 15.
        for (UWORD base : { kLevelParam, kMuteParam, kListenParam, kFaderToZeroParam })
            QueueMethod(command, MethodOf(cParameterIndex(base)) + dca);
    }
    QueueMethod(command, MethodOf(cParameterIndex(kAdditiveParam)));
}
