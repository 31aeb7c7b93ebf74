/*
 * Queues the links of the input channels' processing, finishing one channel before starting the
 * next. LinkParameters stores the direction in mUnlinking, LinkChannel walks the processing
 * objects in a fixed order, and ChannelCommand makes a fresh command for each object from its name
 * format, the channel and the stored direction.
 */
#include "editor/links/inputprocessingremoteparameterlink.h"

#include "model/processing/channelprocessingnames.h"
#include "model/processing/delayparameters.h"
#include "model/processing/directoutputparameters.h"

void cInputProcessingRemoteParameterLink::LinkParameters(bool unlink)
{
    // Set before the loop, because ChannelCommand reads the direction from this member and
    // LinkChannel is not passed it.
    mUnlinking = unlink ? 1 : 0;
    for (UBYTE channel = 0; channel < kNumberOfChannels; ++channel)
        LinkChannel(channel);
}

// Builds the command for one channel's object; the direction comes from mUnlinking, so that must
// already be set.
sParameterLinkingCommand cInputProcessingRemoteParameterLink::ChannelCommand(const char* format, UBYTE channel)
{
    sParameterLinkingCommand command;
    SetNumberedLinkPaths(format, command, channel);
    command.mSendCurrentValue = 1;
    command.mUnlink = mUnlinking;
    return command;
}

void cInputProcessingRemoteParameterLink::LinkChannel(UBYTE channel)
{
    sParameterLinkingCommand attenuator = ChannelCommand(sChannelProcessingNames::kInputAttenuator, channel);
    // The attenuator's own methods are queued first, because the same command is then pointed at
    // the preamp option manager.
    QueueMethodRange(attenuator, cParameterMethod(kFirstParameterMethod), MethodOf(cParameterIndex(2)));
    // The preamp option manager keeps one parameter per input channel.
    SetLinkPaths(kPreampOptionManagerName, attenuator);
    // That manager is one object for all channels, so the channel selects the parameter, not the
    // name: channel index 5 uses parameter 5.
    QueueMethod(attenuator, MethodOf(cParameterIndex(channel)));

    sParameterLinkingCommand highpass = ChannelCommand(sChannelProcessingNames::kInputHighpassFilter, channel);
    QueueMethod(highpass, cParameterMethod(kFirstParameterMethod));

    sParameterLinkingCommand gateFilter = ChannelCommand(sChannelProcessingNames::kInputGateFilter, channel);
    QueueParametricEQMethods(gateFilter);

    sParameterLinkingCommand gate = ChannelCommand(sChannelProcessingNames::kInputGate, channel);
    // The list is an explicit queue order, not a range; it holds each of the parameters 0 to 5
    // once.
    for (UWORD parameter : { 5, 0, 3, 1, 4, 2 })
        QueueMethod(gate, MethodOf(cParameterIndex(parameter)));

    sParameterLinkingCommand equaliser = ChannelCommand(sChannelProcessingNames::kInputPEQ, channel);
    QueueParametricEQMethods(equaliser);

    sParameterLinkingCommand compressorFilter = ChannelCommand(sChannelProcessingNames::kInputCompressorFilter, channel);
    QueueParametricEQMethods(compressorFilter);

    sParameterLinkingCommand compressor = ChannelCommand(sChannelProcessingNames::kInputCompressor, channel);
    // Parameter 5 is left out on purpose of the list, which otherwise holds 0 to 11 once each; a
    // range would bring it in.
    for (UWORD parameter : { 8, 7, 0, 1, 2, 6, 3, 4, 9, 10, 11 })
        QueueMethod(compressor, MethodOf(cParameterIndex(parameter)));

    sParameterLinkingCommand insert = ChannelCommand(sChannelProcessingNames::kInputInsert, channel);
    // Starts at parameter 1, so the insert's parameter 0 is not linked.
    QueueMethodRange(insert, MethodOf(cParameterIndex(1)), MethodOf(cParameterIndex(2)));

    sParameterLinkingCommand gateSource = ChannelCommand(sChannelProcessingNames::kInputGateKey, channel);
    QueueMethod(gateSource, cParameterMethod(kFirstParameterMethod));
    sParameterLinkingCommand compressorSource =
        ChannelCommand(sChannelProcessingNames::kInputCompressorKey, channel);
    QueueMethod(compressorSource, cParameterMethod(kFirstParameterMethod));

    sParameterLinkingCommand directOutput = ChannelCommand(sChannelProcessingNames::kInputDirectOutput, channel);
    QueueMethod(directOutput, sDirectOutputParameters::Method(sDirectOutputParameters::P_LEVEL));

    sParameterLinkingCommand delay = ChannelCommand(sChannelProcessingNames::kInputDelay, channel);
    // The range takes in every method number from the time to the bypass, so it depends on how
    // sDelayParameters orders them.
    QueueMethodRange(delay, sDelayParameters::Method(sDelayParameters::P_TIME), sDelayParameters::Method(sDelayParameters::P_BYPASS));
}
