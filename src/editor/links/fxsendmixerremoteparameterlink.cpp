/*
 * Queues each mixer's parameters send by send.
 */
#include "editor/links/fxsendmixerremoteparameterlink.h"

void cFXSendMixerRemoteParameterLink::LinkParameters(bool unlink)
{
    for (UBYTE index = 0; index < kNumberOfMixers; ++index) {
        sParameterLinkingCommand command = NumberedObjectCommand(kObjectNameFormat, index, unlink);
        // The two passes cover membership offsets 0 to 15 and 16 to 31 without overlap: the second
        // send's membership in DCA index 3 is at 2 * 3 + 1 = 7, so the first pass queues it.
        for (UWORD send = 0; send < 2; ++send) {
            QueueMethod(command, kLevelParam + send);
            QueueMethod(command, kMuteParam + send);
            QueueMethod(command, kListenParam + send);
            // The memberships interleave the sends (2 DCA + s): half of them in each run.
            QueueMethodRange(command, kDCAParam + 16 * send, kDCAParam + 16 * send + 15);
            QueueMethod(command, kOption1Param + send);
            QueueMethod(command, kOption2Param + send);
        }
    }
}
