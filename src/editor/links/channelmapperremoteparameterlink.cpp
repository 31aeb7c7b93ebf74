#include "editor/links/channelmapperremoteparameterlink.h"

void cChannelMapperRemoteParameterLink::LinkParameters(bool unlink)
{
    sParameterLinkingCommand command = ObjectCommand(kObjectName, unlink);
    QueueMethodRange(command, PARAMETER_BASE + 0x00, PARAMETER_BASE + 0x49);
    QueueMethodRange(command, PARAMETER_BASE + 0x4B, PARAMETER_BASE + 0x4C);
    QueueMethodRange(command, PARAMETER_BASE + 0x4F, PARAMETER_BASE + 0x64);
}
