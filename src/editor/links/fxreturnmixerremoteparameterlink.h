// Ties the four FX return mixers ("FX Return Mixer 01" to "04"). The fixed part, for each of a
// mixer's four inputs m: 0x1080+m to 0x1094+m in steps of 4, the 16 parameters from 0x12F0+16m,
// then 0x1334+m and 0x1338+m. The configuration part: the sends of every input to the groups, the
// mono sends (mono FX sends and auxes) and the stereo sends, by positions that run groups, mono
// sends, stereo sends, from the mixer configuration copied when linking and kept for unlinking.
#pragma once

#include "editor/links/remoteparameterlink.h"
#include "net/records/mixerconfigurationsettings.h"

class cFXReturnMixerRemoteParameterLink : public cRemoteParameterLink
{
public:
    static constexpr char kMixerFormat[] = "FX Return Mixer %02d";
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
