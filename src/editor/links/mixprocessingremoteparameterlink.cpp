/*
 * Queues the links for the processing objects of the mix buses that the mixer configuration calls
 * for. LinkConfigurationParameters stores the configuration, sets the direction and goes through
 * the bus types; for each bus it calls LinkChannelProcessing, LinkSendSourceSelect or both, and
 * LinkStereoChannel combines them for a stereo pair. ChannelCommand turns bus type, index and side
 * into an object name, so here buses are found by name and number within their type, not by a
 * running position.
 */
#include "editor/links/mixprocessingremoteparameterlink.h"

#include "model/channels/sendsourceselectparameters.h"
#include "model/processing/channelprocessingnames.h"
#include "net/identity/discovery.h"
#include "net/identity/stageboxdiscoveryobjectbase.h"
#include "net/records/bustypewords.h"

#include <cstdio>

// Empty because which buses exist is known only from the configuration.
void cMixProcessingRemoteParameterLink::LinkParameters(bool)
{
}

sParameterLinkingCommand cMixProcessingRemoteParameterLink::ChannelCommand(const char* format, UBYTE index,
                                                                           const char* type, const char* side)
{
    char name[sParameterLinkingCommand::kPathSize];
    // The format must take the type, the number and the side in this order. Numbers count from 1,
    // so index 0 becomes 1, and snprintf cuts a name that would overrun the buffer.
    std::snprintf(name, sizeof name, format, type, index + 1, side);
    sParameterLinkingCommand command = ObjectCommand(name, mUnlinking != 0);
    return command;
}

// Queues the whole processing chain of one bus or one side; the source point is left to
// LinkSendSourceSelect, because not every bus that has one also has its processing linked, and the
// reverse.
void cMixProcessingRemoteParameterLink::LinkChannelProcessing(UBYTE index, const char* type, const char* side)
{
    sParameterLinkingCommand attenuator = ChannelCommand(sChannelProcessingNames::kMixAttenuator, index, type, side);
    QueueMethodRange(attenuator, cParameterMethod(kFirstParameterMethod), MethodOf(cParameterIndex(2)));

    sParameterLinkingCommand parametric = ChannelCommand(sChannelProcessingNames::kMixPEQ, index, type, side);
    QueueParametricEQMethods(parametric);

    sParameterLinkingCommand graphic = ChannelCommand(sChannelProcessingNames::kMixGEQ, index, type, side);
    // Parameters 0x07 to 0x22, 28 in all, go without their values, as do 0x00 and 0x03 after them;
    // only 0x02, queued last, carries its value.
    for (UWORD method = MethodOf(cParameterIndex(0x07)); method <= MethodOf(cParameterIndex(0x22)); ++method)
        QueueMethodWithoutValue(graphic, cParameterMethod(method));
    QueueMethodWithoutValue(graphic, MethodOf(cParameterIndex(0x00)));
    QueueMethodWithoutValue(graphic, MethodOf(cParameterIndex(0x03)));
    QueueMethod(graphic, MethodOf(cParameterIndex(0x02)));

    sParameterLinkingCommand compressor = ChannelCommand(sChannelProcessingNames::kMixCompressor, index, type, side);
    // Holds 0 to 11 once each except 5, in an order of its own that differs from the input
    // compressor's.
    for (UWORD parameter : { 8, 0, 1, 2, 3, 4, 6, 7, 9, 10, 11 })
        QueueMethod(compressor, MethodOf(cParameterIndex(parameter)));

    sParameterLinkingCommand filter = ChannelCommand(sChannelProcessingNames::kMixCompressorFilter, index, type, side);
    QueueParametricEQMethods(filter);

    sParameterLinkingCommand delay = ChannelCommand(sChannelProcessingNames::kMixDelay, index, type, side);
    QueueMethodRange(delay, cParameterMethod(kFirstParameterMethod), MethodOf(cParameterIndex(1)));

    sParameterLinkingCommand insert = ChannelCommand(sChannelProcessingNames::kMixInsert, index, type, side);
    // As with the input channels, parameter 0 of the insert is not linked.
    QueueMethodRange(insert, MethodOf(cParameterIndex(1)), MethodOf(cParameterIndex(2)));
}

void cMixProcessingRemoteParameterLink::LinkSendSourceSelect(UBYTE index, const char* type, const char* side)
{
    sParameterLinkingCommand selector = ChannelCommand(sChannelProcessingNames::kSendSourceSelect, index, type, side);
    QueueMethod(selector, sSendSourceSelectParameters::Method(sSendSourceSelectParameters::P_SOURCE_POINT));
}

// The processing of a stereo bus is linked through its left side alone, but the source point is
// linked for each side.
void cMixProcessingRemoteParameterLink::LinkStereoChannel(UBYTE index, const char* type)
{
    LinkChannelProcessing(index, type, "Left");
    LinkSendSourceSelect(index, type, "Left");
    LinkSendSourceSelect(index, type, "Right");
}

void cMixProcessingRemoteParameterLink::LinkConfigurationParameters()
{
    const cStageBoxDiscoveryObjectBase* discovery = cDiscovery::Instance()->GetDiscoveryObject();
    mMixerConfiguration = discovery ? discovery->GetMixerConfiguration() : sMixerConfigurationSettings {};
    // Must be set before the loops, since ChannelCommand takes the direction of each command from
    // it.
    mUnlinking = 0;
    const sMixerConfigurationSettings& c = mMixerConfiguration;

    // The index restarts for each bus type, so the first stereo group is number 1 however many
    // mono groups there are.
    for (UBYTE i = 0; i < c.mNumberOfMonoGroups; ++i) {
        LinkChannelProcessing(i, sBusTypeWords::kMonoGroup, "");
        LinkSendSourceSelect(i, sBusTypeWords::kMonoGroup, "");
    }
    for (UBYTE i = 0; i < c.mNumberOfStereoGroups; ++i)
        LinkStereoChannel(i, sBusTypeWords::kStereoGroup);
    // FX sends, mono here and stereo further down, have only their source points linked, no
    // processing.
    for (UBYTE i = 0; i < c.mNumberOfMonoFXSends; ++i)
        LinkSendSourceSelect(i, sBusTypeWords::kMonoFX, "");
    for (UBYTE i = 0; i < c.mNumberOfMonoAuxes; ++i) {
        LinkChannelProcessing(i, sBusTypeWords::kMonoAux, "");
        LinkSendSourceSelect(i, sBusTypeWords::kMonoAux, "");
    }
    for (UBYTE i = 0; i < c.mNumberOfStereoFXSends; ++i) {
        LinkSendSourceSelect(i, sBusTypeWords::kStereoFX, "Left");
        LinkSendSourceSelect(i, sBusTypeWords::kStereoFX, "Right");
    }
    for (UBYTE i = 0; i < c.mNumberOfStereoAuxes; ++i)
        LinkStereoChannel(i, sBusTypeWords::kStereoAux);
    // No mains are linked in MAIN_MIX_NONE, and MAIN_MIX_LR links just the pair under index 0.
    if (c.mMainMixMode != MAIN_MIX_NONE) {
        LinkStereoChannel(0, "Main");
        if (c.mMainMixMode != MAIN_MIX_LR) {
            // Every remaining mode links both of these, which the names count as mains 3 and 4,
            // whichever of them the mode uses; the pair accounts for the numbers before them.
            for (UBYTE main : { 2, 3 }) {
                LinkChannelProcessing(main, "Main", "");
                LinkSendSourceSelect(main, "Main", "");
            }
        }
    }
    // Matrices get processing links but no source point.
    for (UBYTE i = 0; i < c.mNumberOfMonoMatrices; ++i)
        LinkChannelProcessing(i, sBusTypeWords::kMonoMatrix, "");
    // Only the left side is linked, as for the processing of the other stereo buses.
    for (UBYTE i = 0; i < c.mNumberOfStereoMatrices; ++i)
        LinkChannelProcessing(i, sBusTypeWords::kStereoMatrix, "Left");
}
