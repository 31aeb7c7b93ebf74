// Ties the channel gangs ("Channel Ganging", one parameter per gang), both ways with the present values.
// While connected the unit's ganging rules: before the links are made, the local ganging object
// removes the links of all its gangs and is suspended, so that the local model does not tie ganged
// channels itself; when the connection closes it is resumed and its gangs are linked again. This is
// the only kind that acts on a closed connection. The local object is the one registered as
// "Channel Ganging"; without one there is nothing to suspend.
#pragma once

#include "editor/links/remoteparameterlink.h"
#include "model/audio/channelgangingparameters.h"

class cChannelGangingRemoteParameterLink : public cRemoteParameterLink
{
public:
    static constexpr auto& kObjectName = sChannelGangingParameters::kObjectName;
    static constexpr UWORD kNumberOfGangs = sChannelGangingParameters::kNumberOfGangs;

    void CreateLinks(const std::string& pathPrefix, bool master) override;
    void ConnectionClosed() override;
    void LinkParameters(bool unlink) override;
};
