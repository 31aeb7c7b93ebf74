/*
 * Queues the same three-method range for every analogue input, surface inputs first and then
 * remote ones.
 */
#include "editor/links/preampremoteparameterlink.h"

namespace {

constexpr cParameterMethod kPreampFirstMethod = MethodOf(sAnalogueInputParameters::P_FIRST);
constexpr cParameterMethod kPreampLastMethod = MethodOf(sAnalogueInputParameters::P_LAST);

} // namespace

void cPreampRemoteParameterLink::LinkParameters(bool unlink)
{
    // The index counts from 0 and the object names from 1, so index 3 is the surface input "04"
    // and the last one.
    for (UBYTE index = 0; index < kNumberOfSurfaceInputs; ++index) {
        sParameterLinkingCommand command = NumberedObjectCommand(kSurfaceFormat, index, unlink);
        QueueMethodRange(command, kPreampFirstMethod, kPreampLastMethod);
    }
    for (UBYTE index = 0; index < kNumberOfRemoteInputs; ++index) {
        sParameterLinkingCommand command = NumberedObjectCommand(kRemoteFormat, index, unlink);
        QueueMethodRange(command, kPreampFirstMethod, kPreampLastMethod);
    }
}
