/*
 * Queues one command for the chosen clock source and a second, with paths of its own, for the
 * locked-source status.
 */
#include "editor/links/audioclocksourceremoteparameterlink.h"

void cAudioClockSourceRemoteParameterLink::LinkParameters(bool unlink)
{
    sParameterLinkingCommand command = ObjectCommand(kSourceName, unlink);
    QueueMethod(command, sAudioClockSourceParameters::kSourceParameter);

    sParameterLinkingCommand locked;
    // This helper is not given the unlink flag, so the command's fields are filled in by hand
    // before it is queued.
    SetUnitSourceLinkPaths(kLockedName, locked);
    locked.mSendCurrentValue = 1;
    locked.mUnlink = unlink ? 1 : 0;
    QueueMethod(locked, sPLLLockedSourceParameters::kLockedParameter);
}
