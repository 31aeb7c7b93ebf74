// Ties the input mixer ("Input Mixer"): for each of the 48 inputs its attributes, sends and
// routing (159 parameters), skipping the right input of every stereo-linked pair, by the input
// configuration copied from the local unit's discovery object when linking.
#pragma once

#include "editor/links/remoteparameterlink.h"
#include "net/records/inputconfigurationsettings.h"
#include "net/records/mixerparameters.h"

class cInputMixerRemoteParameterLink : public cRemoteParameterLink, private sInputMixerParameters
{
public:
    using sInputMixerParameters::kObjectName;
    static constexpr UBYTE kNumberOfInputs = 48;

    void LinkParameters(bool unlink) override;
    // A pair that is no longer stereo-linked has its right input linked too; a pair linked since
    // keeps both inputs' links (the right input follows the left one).
    void InputConfigurationChanged() override;

private:
    void QueueInput(sParameterLinkingCommand& command, UWORD input);
    static sInputConfigurationSettings PresentInputConfiguration();

    sInputConfigurationSettings mInputConfiguration {};
};
