/*
 * Queues the same list of methods for each strip in rising order, splitting the runs where a
 * method goes without its value. Parameters 0x2E to 0x35 lie between the two ranges and are not
 * linked.
 */
#include "editor/links/midistripremoteparameterlink.h"

void cMIDIStripRemoteParameterLink::LinkParameters(bool unlink)
{
    for (UBYTE index = 0; index < kNumberOfStrips; ++index) {
        sParameterLinkingCommand command = NumberedObjectCommand(kStripFormat, index, unlink);
        QueueMethodRange(command, MethodOf(cParameterIndex(0x23)), MethodOf(cParameterIndex(0x2D)));
        QueueMethodRange(command, MethodOf(cParameterIndex(0x36)), MethodOf(cParameterIndex(0x3B)));
        QueueMethodWithoutValue(command, MethodOf(cParameterIndex(0x3C)));
        QueueMethod(command, MethodOf(cParameterIndex(0x3D)));
        QueueMethodWithoutValue(command, MethodOf(cParameterIndex(0x3E)));
        QueueMethod(command, MethodOf(cParameterIndex(0x3F)));
        QueueMethodWithoutValue(command, MethodOf(cParameterIndex(0x40)));
    }
}
