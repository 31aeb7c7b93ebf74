#include "editor/links/ammremoteparameterlink.h"

void cAMMRemoteParameterLink::LinkParameters(bool unlink)
{
    mUnlinking = unlink ? 1 : 0;
    sParameterLinkingCommand command = ObjectCommand(kObjectName, unlink);
    QueueMethodRange(command, PARAMETER_BASE + 0x61, PARAMETER_BASE + 0x63);
    QueueMethodRange(command, PARAMETER_BASE + 0x94, PARAMETER_BASE + 0x96);
    QueueMethodRange(command, PARAMETER_BASE + 0xF7, PARAMETER_BASE + 0xF9);
    QueueMethod(command, PARAMETER_BASE + 0x12A);
    QueueMethod(command, PARAMETER_BASE + 0x12C);
    QueueMethod(command, PARAMETER_BASE + 0x12B);

    // The status is the unit's: one way from the unit's object, in both modes.
    sParameterLinkingCommand status;
    SetUnitSourceLinkPaths(kObjectName, status);
    status.mSendCurrentValue = 0;
    status.mUnlink = mUnlinking;
    QueueMethod(status, PARAMETER_BASE, false);

    for (UBYTE channel = 0; channel < kNumberOfChannels; ++channel)
        LinkChannel(channel);
}

void cAMMRemoteParameterLink::LinkChannel(UBYTE channel)
{
    // One object for every channel: the name has no number.
    sParameterLinkingCommand command;
    SetNumberedLinkPaths(kObjectName, command, channel);
    command.mSendCurrentValue = 1;
    command.mUnlink = mUnlinking;
    QueueMethod(command, static_cast<UWORD>(PARAMETER_BASE + 0x31 + channel));
    QueueMethod(command, static_cast<UWORD>(PARAMETER_BASE + 0x64 + channel));
    QueueMethod(command, static_cast<UWORD>(PARAMETER_BASE + 0x97 + channel));
    QueueMethod(command, static_cast<UWORD>(PARAMETER_BASE + 0xC7 + channel));
}
