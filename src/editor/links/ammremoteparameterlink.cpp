/*
 * Queues the ties of the automatic mic mixer: the global settings, the status, then four
 * parameters for each channel. LinkParameters stores the unlink flag in mUnlinking before its
 * channel loop, because LinkChannel takes it from there.
 */
#include "editor/links/ammremoteparameterlink.h"

void cAMMRemoteParameterLink::LinkParameters(bool unlink)
{
    mUnlinking = unlink ? 1 : 0;
    sParameterLinkingCommand command = ObjectCommand(kObjectName, unlink);
    using mixer = sAutoMicMixerParameters;
    // The settings go in separate ranges because blocks of channel parameters lie between them:
    // 0x1061 to 0x1063 is followed directly by the block from 0x1064 to 0x1093, which one long
    // range would take in.
    QueueMethodRange(command, MethodOf(mixer::P_DEPTH), MethodOf(mixer::P_NOM_ATTENUATION));
    QueueMethodRange(command, MethodOf(mixer::P_NOM_MODE), MethodOf(mixer::P_LOW_PASS));
    QueueMethodRange(command, MethodOf(mixer::P_CHAIR_OVERRIDE), MethodOf(mixer::P_BEST_MIC_ON));
    QueueMethod(command, MethodOf(mixer::P_CHAIR_THRESHOLD));
    QueueMethod(command, MethodOf(mixer::P_FOLLOW_FADER));
    QueueMethod(command, MethodOf(mixer::P_GLOBAL_BYPASS));

    // The status is the unit's: one way from the unit's object, in both modes.
    sParameterLinkingCommand status;
    SetUnitSourceLinkPaths(kObjectName, status);
    status.mSendCurrentValue = 0;
    status.mUnlink = mUnlinking;
    QueueMethod(status, MethodOf(sAutoMicMixerParameters::P_LEVELS), false);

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
    // Each parameter has 48 consecutive numbers, one per channel, so the channel is simply added:
    // from 0x1031, channel 47 gives 0x1060, the last before the global settings.
    QueueMethod(command, MethodOf(mixer::P_ON) + channel);
    QueueMethod(command, MethodOf(mixer::P_PRIORITIES) + channel);
    QueueMethod(command, MethodOf(mixer::P_SOLO) + channel);
    QueueMethod(command, MethodOf(mixer::P_CHAIR) + channel);
}
