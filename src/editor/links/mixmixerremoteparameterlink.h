// Ties the mix mixer ("Mix Mixer") by the mixer configuration, in three passes: the 25
// parameters of every configured bus (by its first position), the sends of every group to every
// aux position, and the sends of the groups, auxes and mains to every matrix position. The
// configuration is copied from the local unit's discovery object when linking (the two
// configurations were made equal just before) and kept for the unlink pass.
#pragma once

#include "editor/links/remoteparameterlink.h"
#include "net/records/mixerconfigurationsettings.h"
#include "net/records/mixerparameters.h"

class cMixMixerRemoteParameterLink : public cRemoteParameterLink, private sMixMixerParameters
{
public:
    using sMixMixerParameters::kObjectName;

    void CreateLinks(const std::string& pathPrefix, bool master) override;
    void LinkParameters(bool unlink) override;
    void LinkConfigurationParameters() override;
    void UnlinkConfigurationParameters() override;

private:
    void LinkMixMixer(bool unlink);
    void LinkBus(sParameterLinkingCommand& command, UBYTE bus);

    sMixerConfigurationSettings mMixerConfiguration {};
};
