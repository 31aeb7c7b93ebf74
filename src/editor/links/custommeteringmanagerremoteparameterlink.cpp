/*
 * Queues one command per metering view, since each view is an object of its own, named by the
 * prefix and its index.
 */
#include "editor/links/custommeteringmanagerremoteparameterlink.h"

#include <string>

void cCustomMeteringManagerRemoteParameterLink::LinkParameters(bool unlink)
{
    for (int index = 0; index < kNumberOfManagers; ++index) {
        const std::string name = kObjectNamePrefix + std::to_string(index);
        sParameterLinkingCommand command = ObjectCommand(name.c_str(), unlink);
        QueueMethod(command, cParameterMethod(kFirstParameterMethod));
    }
}
