/*
 * Builds one linking command for the scene safe manager and queues the tied flags on it, block by
 * block; the same set is queued for linking and unlinking. A lambda serves the four blocks that
 * are laid out alike, while FX units, MIDI strips, general flags and preamps have loops or ranges
 * of their own.
 */
#include "editor/links/scenesafemanagerremoteparameterlink.h"
#include "model/scenes/scenesafeparameters.h"

void cSceneSafeManagerRemoteParameterLink::LinkParameters(bool unlink)
{
    using safes = sSceneSafeManagerParameters;
    sParameterLinkingCommand command = ObjectCommand(kObjectName, unlink);
    // The item flags of a block: item k of channel c at first + count (k + 1) + c.
    const auto queueItems = [this, &command](UWORD first, UWORD count, UWORD items) {
        // Channels are the outer loop, so one channel's items are queued together although their
        // methods lie count apart. With count 4, channel 2 gives first + 6, then first + 10; first
        // to first + 3 are passed over.
        for (UWORD channel = 0; channel < count; ++channel)
            for (UWORD item = 0; item < items; ++item)
                QueueMethod(command,
                            MethodOf(cParameterIndex(first)) + count * (item + 1) + channel);
    };
    queueItems(safes::kInputParameters, safes::kInputs, safes::kInputItems);
    // Each FX unit with the items of its FX send.
    for (UWORD unit = 0; unit < safes::kFXUnits; ++unit) {
        QueueMethod(command, MethodOf(cParameterIndex(safes::kFXUnitParameters)) + unit);
        for (UWORD item = 0; item < safes::kFXSendItems; ++item)
            QueueMethod(command, MethodOf(cParameterIndex(safes::kFXSendParameters)) + safes::kFXSends * (item + 1) + unit);
    }
    queueItems(safes::kFXReturnParameters, safes::kFXReturnHalves, safes::kFXReturnItems);
    queueItems(safes::kMixParameters, safes::kMixes, safes::kMixItems);
    queueItems(safes::kDCAParameters, safes::kDCAs, safes::kDCAItems);
    // The range includes its last method, so the - 1 stops it just before the MIDI strip block.
    QueueMethodRange(command, MethodOf(cParameterIndex(safes::kGeneralParameters)),
                     cParameterMethod(MethodOf(cParameterIndex(safes::kMIDIStripParameters)) - 1));
    // The MIDI strips with their all-items flag.
    for (UWORD strip = 0; strip < safes::kMIDIStrips; ++strip)
        for (UWORD item = 0; item <= safes::kMIDIStripItems; ++item)
            QueueMethod(command, MethodOf(cParameterIndex(safes::kMIDIStripParameters)) + safes::kMIDIStrips * item + strip);
    QueueMethodRange(command, MethodOf(cParameterIndex(safes::kPreampParameters)),
                     cParameterMethod(MethodOf(cParameterIndex(safes::kClearParameter)) - 1));
}
