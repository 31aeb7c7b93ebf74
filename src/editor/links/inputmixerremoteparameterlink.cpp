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
    mInputConfiguration = PresentInputConfiguration();
    sParameterLinkingCommand command = ObjectCommand(kObjectName, unlink);
    for (UWORD input = 0; input < kNumberOfInputs; ++input) {
        if ((input & 1) != 0 && mInputConfiguration.mStereoLinks[input / 2] != 0)
            continue;
        QueueInput(command, input);
    }
}

void cInputMixerRemoteParameterLink::InputConfigurationChanged()
{
    const sInputConfigurationSettings present = PresentInputConfiguration();
    sParameterLinkingCommand command = ObjectCommand(kObjectName, false);
    for (UWORD input = 1; input < kNumberOfInputs; input += 2)
        if (mInputConfiguration.mStereoLinks[input / 2] != 0 && present.mStereoLinks[input / 2] == 0)
            QueueInput(command, input);
    // Only pairs that were skipped and are skipped no more matter: the record keeps every linked
    // right input as linked.
    for (UWORD pair = 0; pair < kNumberOfInputs / 2; ++pair)
        mInputConfiguration.mStereoLinks[pair] =
            static_cast<UBYTE>(mInputConfiguration.mStereoLinks[pair] != 0 && present.mStereoLinks[pair] != 0);
}

void cInputMixerRemoteParameterLink::QueueInput(sParameterLinkingCommand& command, UWORD input)
{
    for (UWORD base : { 0x1600, 0x1630, 0x1660, 0x1690, 0x16C0, 0x16F0 })
        QueueMethod(command, static_cast<UWORD>(base + input));
    for (UWORD base : { 0x1720, 0x1CC0, 0x2260, 0x2800 })
        QueueMethodRange(command, static_cast<UWORD>(base + 30 * input), static_cast<UWORD>(base + 30 * input + 29));
    for (UWORD j = 0; j < 15; ++j)
        QueueMethod(command, static_cast<UWORD>(0x2DA0 + 30 * input + 2 * j));
    QueueMethodRange(command, static_cast<UWORD>(0x3340 + 16 * input), static_cast<UWORD>(0x3340 + 16 * input + 15));
    QueueMethod(command, static_cast<UWORD>(0x3670 + input));
    QueueMethod(command, static_cast<UWORD>(0x36A0 + input));
}
