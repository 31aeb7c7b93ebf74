#include "editor/links/ammremoteparameterlink.h"

void cAMMRemoteParameterLink::LinkParameters(bool unlink)
{
    mUnlinking = unlink ? 1 : 0;
    sParameterLinkingCommand command = ObjectCommand(kObjectName, unlink);
    using mixer = sAutoMicMixerParameters;
    QueueMethodRange(command, PARAMETER_BASE + mixer::P_DEPTH, PARAMETER_BASE + mixer::P_NOM_ATTENUATION);
    QueueMethodRange(command, PARAMETER_BASE + mixer::P_NOM_MODE, PARAMETER_BASE + mixer::P_LOW_PASS);
    QueueMethodRange(command, PARAMETER_BASE + mixer::P_CHAIR_OVERRIDE, PARAMETER_BASE + mixer::P_BEST_MIC_ON);
    QueueMethod(command, PARAMETER_BASE + mixer::P_CHAIR_THRESHOLD);
    QueueMethod(command, PARAMETER_BASE + mixer::P_FOLLOW_FADER);
    QueueMethod(command, PARAMETER_BASE + mixer::P_GLOBAL_BYPASS);

    // The status is the unit's: one way from the unit's object, in both modes.
    sParameterLinkingCommand status;
    SetUnitSourceLinkPaths(kObjectName, status);
    status.mSendCurrentValue = 0;
    status.mUnlink = mUnlinking;
    QueueMethod(status, PARAMETER_BASE + sAutoMicMixerParameters::P_LEVELS, false);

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
    using mixer = sAutoMicMixerParameters;
    QueueMethod(command, static_cast<UWORD>(PARAMETER_BASE + mixer::P_ON + channel));
    QueueMethod(command, static_cast<UWORD>(PARAMETER_BASE + mixer::P_PRIORITIES + channel));
    QueueMethod(command, static_cast<UWORD>(PARAMETER_BASE + mixer::P_SOLO + channel));
    QueueMethod(command, static_cast<UWORD>(PARAMETER_BASE + mixer::P_CHAIR + channel));
}
