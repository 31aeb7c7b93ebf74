// Ties the four FX return mixers ("FX Return Mixer 01" to "04"). The fixed part, for each of a
// mixer's four inputs m: fader, main and mono-main assignment, mute, main pan and listen, the 16
// DCA memberships, then flags A and B. The configuration part: the sends of every input to the groups, the
// mono sends (mono FX sends and auxes) and the stereo sends, by positions that run groups, mono
// sends, stereo sends, from the mixer configuration copied when linking and kept for unlinking.
#pragma once

#include "editor/links/remoteparameterlink.h"
#include "net/records/mixerconfigurationsettings.h"
#include "net/records/mixerparameters.h"

class cFXReturnMixerRemoteParameterLink : public cRemoteParameterLink, private sFXReturnMixerParameters
{
public:
    static constexpr UBYTE kNumberOfMixers = 4;
    static constexpr UBYTE kNumberOfInputs = 4;

    void CreateLinks(const std::string& pathPrefix, bool master) override;
    void LinkParameters(bool unlink) override;
    void LinkConfigurationParameters() override;
    void UnlinkConfigurationParameters() override;

private:
    void LinkSends(bool unlink);

    sMixerConfigurationSettings mMixerConfiguration {};
};
