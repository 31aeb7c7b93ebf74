/*
 * Builds the EQ's object name for each return and side and queues the shared parametric EQ methods
 * under it; the index counts from 0 but the names from 1.
 */
#include "editor/links/fxreturnpeqremoteparameterlink.h"
#include "model/processing/channelprocessingnames.h"

#include <cstdio>

void cFXReturnPEQRemoteParameterLink::LinkParameters(bool unlink)
{
    for (UBYTE index = 0; index < kNumberOfReturns; ++index) {
        for (const char* side : { "Left", "Right" }) {
            char name[sParameterLinkingCommand::kPathSize];
            std::snprintf(name, sizeof name, sChannelProcessingNames::kFXReturnPEQ, index + 1, side);
            sParameterLinkingCommand command = ObjectCommand(name, unlink);
            QueueParametricEQMethods(command);
        }
    }
}
