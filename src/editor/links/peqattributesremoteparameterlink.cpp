/*
 * Runs the same single-flag link over both attribute tables, the input table first.
 */
#include "editor/links/peqattributesremoteparameterlink.h"

#include "model/processing/peqattributesparameters.h"

void cPEQAttributesRemoteParameterLink::LinkParameters(bool unlink)
{
    // Both tables use the same method, so only the object name changes.
    for (const char* name : { kInputObjectName, kMixObjectName }) {
        sParameterLinkingCommand command = ObjectCommand(name, unlink);
        QueueMethod(command, sPEQAttributesParameters::Method(sPEQAttributesParameters::P_FULL_RANGE));
    }
}
