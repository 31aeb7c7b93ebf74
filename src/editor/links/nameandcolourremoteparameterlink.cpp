/*
 * Walks the manager table and queues one contiguous method range per manager.
 */
#include "editor/links/nameandcolourremoteparameterlink.h"

#include "net/records/namecolourparameters.h"

void cNameAndColourRemoteParameterLink::LinkParameters(bool unlink)
{
    for (const sNameColourManagerName& manager : sNameColourManagerParameters::kAll) {
        // Without channels the last index, 2 * 0 - 1, would fall below zero; with 8 channels it is
        // 15.
        if (manager.mChannels == 0)
            continue;
        sParameterLinkingCommand command = ObjectCommand(manager.mObjectName, unlink);
        // The names, then the colours.
        QueueMethodRange(command, cParameterMethod(kFirstParameterMethod), MethodOf(cParameterIndex(2 * manager.mChannels - 1)));
    }
}
