/*
 * Queues the patch parameters as three ranges of one command, leaving gaps for those that stay
 * local.
 */
#include "editor/links/channelmapperremoteparameterlink.h"

void cChannelMapperRemoteParameterLink::LinkParameters(bool unlink)
{
    sParameterLinkingCommand command = ObjectCommand(kObjectName, unlink);
    using p = sChannelMapperParameters;
    // A range includes its last parameter, so this one ends one number before P_CLEAR_TALKBACK.
    QueueMethodRange(command, MethodOf(p::P_SHOWN_BLOCK), cParameterMethod(MethodOf(p::P_CLEAR_TALKBACK) - 1));
    QueueMethodRange(command, MethodOf(p::P_TALKBACK_ON_FIRST), MethodOf(p::P_TALKBACK_ON_SECOND));
    QueueMethodRange(command, MethodOf(p::P_SIGNAL_GENERATOR_ASSIGNS), MethodOf(p::P_IEM_INPUTS));
}
