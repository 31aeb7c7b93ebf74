/*
 * Queues the input mixer's links input by input and keeps a record of which right inputs were left
 * out. LinkParameters refreshes that record and skips by it; InputConfigurationChanged compares it
 * with the present configuration and links the right inputs that have become independent. Both use
 * QueueInput, so a late link covers the same parameters as an early one.
 */
#include "editor/links/inputmixerremoteparameterlink.h"

#include "net/identity/discovery.h"
#include "net/identity/stageboxdiscoveryobjectbase.h"

sInputConfigurationSettings cInputMixerRemoteParameterLink::PresentInputConfiguration()
{
    const cStageBoxDiscoveryObjectBase* discovery = cDiscovery::Instance()->GetDiscoveryObject();
    return discovery ? discovery->GetInputConfiguration() : sInputConfigurationSettings {};
}

void cInputMixerRemoteParameterLink::LinkParameters(bool unlink)
{
    // Must come before the loop, which skips by this copy.
    mInputConfiguration = PresentInputConfiguration();
    sParameterLinkingCommand command = ObjectCommand(kObjectName, unlink);
    for (UWORD input = 0; input < kNumberOfInputs; ++input) {
        // Odd indexes are right inputs: input 5 belongs to pair 5 / 2 = 2.
        if ((input & 1) != 0 && mInputConfiguration.mStereoLinks[input / 2] != 0)
            continue;
        QueueInput(command, input);
    }
}

void cInputMixerRemoteParameterLink::InputConfigurationChanged()
{
    const sInputConfigurationSettings present = PresentInputConfiguration();
    sParameterLinkingCommand command = ObjectCommand(kObjectName, false);
    // Visits right inputs only, and before the record is updated below, as it needs the old state:
    // a pair going from linked to unlinked is queued, the reverse queues nothing.
    for (UWORD input = 1; input < kNumberOfInputs; input += 2)
        if (mInputConfiguration.mStereoLinks[input / 2] != 0 && present.mStereoLinks[input / 2] == 0)
            QueueInput(command, input);
    // Only pairs that were skipped and are skipped no more matter: the record keeps every linked
    // right input as linked.
    for (UWORD pair = 0; pair < kNumberOfInputs / 2; ++pair)
        mInputConfiguration.mStereoLinks[pair] =
            static_cast<UBYTE>(mInputConfiguration.mStereoLinks[pair] != 0 && present.mStereoLinks[pair] != 0);
}

// Queues 6 single parameters, 4 * 30 for the sends, 15 pans, 16 memberships and 2 monitor flags,
// 159 in all.
void cInputMixerRemoteParameterLink::QueueInput(sParameterLinkingCommand& command, UWORD input)
{
    for (UWORD base : { kFaderBase, kMainAssignBase, kMainMonoAssignBase, kMuteBase, kMainPanBase, kListenBase })
        QueueMethod(command, cParameterMethod(static_cast<UWORD>(base + input)));
    for (UWORD base : { kBusAssignBase, kSendOnBase, kPreFadeBase, kSendLevelBase })
        QueueMethodRange(command, cParameterMethod(static_cast<UWORD>(base + 30 * input)), cParameterMethod(static_cast<UWORD>(base + 30 * input + 29)));
    // Pans are queued at even positions only, one for each pair of sends: input 1 gives offsets
    // 30, 32 and so on to 58.
    for (UWORD j = 0; j < 15; ++j)
        QueueMethod(command, cParameterMethod(static_cast<UWORD>(kSendPanBase + 30 * input + 2 * j)));
    QueueMethodRange(command, cParameterMethod(static_cast<UWORD>(kDCAAssignBase + 16 * input)),
                     cParameterMethod(static_cast<UWORD>(kDCAAssignBase + 16 * input + 15)));
    QueueMethod(command, cParameterMethod(static_cast<UWORD>(kMonitorFollow1Base + input)));
    QueueMethod(command, cParameterMethod(static_cast<UWORD>(kMonitorFollow2Base + input)));
}
