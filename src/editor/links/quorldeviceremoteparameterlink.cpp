/*
 * Fills its command by hand instead of through ObjectCommand, which would exchange the paths when
 * master.
 */
#include "editor/links/quorldeviceremoteparameterlink.h"

void cQuorlDeviceRemoteParameterLink::LinkParameters(bool unlink)
{
    sParameterLinkingCommand command;
    SetUnitSourceLinkPaths(kObjectName, command);
    command.mSendCurrentValue = 1;
    command.mUnlink = unlink ? 1 : 0;
    QueueMethodRange(command, kFirstMethod, kLastMethod);
}
