#include "editor/links/channelmapperremoteparameterlink.h"

void cChannelMapperRemoteParameterLink::LinkParameters(bool unlink)
{
    sParameterLinkingCommand command = ObjectCommand(kObjectName, unlink);
    using p = sChannelMapperParameters;
    QueueMethodRange(command, PARAMETER_BASE + p::P_SHOWN_BLOCK, PARAMETER_BASE + p::P_CLEAR_TALKBACK - 1);
    QueueMethodRange(command, PARAMETER_BASE + p::P_TALKBACK_ON_FIRST, PARAMETER_BASE + p::P_TALKBACK_ON_SECOND);
    QueueMethodRange(command, PARAMETER_BASE + p::P_SIGNAL_GENERATOR_ASSIGNS, PARAMETER_BASE + p::P_IEM_INPUTS);
}
