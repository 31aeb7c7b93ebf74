// Ties the channel gangs ("Channel Ganging" 0x1000 to 0x1007), both ways with the present values.
// While connected the unit's ganging rules: before the links are made, the local ganging object
// removes the links of all its gangs and is suspended, so that the local model does not tie ganged
// channels itself; when the connection closes it is resumed and its gangs are linked again. This is
// the only kind that acts on a closed connection. The local object is the one registered as
// "Channel Ganging"; without one there is nothing to suspend.
#pragma once

#include "editor/links/remoteparameterlink.h"
#include "net/records/audiocoreobjectnames.h"

class cChannelGangingRemoteParameterLink : public cRemoteParameterLink
{
public:
    static constexpr auto& kObjectName = sAudioCoreObjectNames::kChannelGanging;
    static constexpr UWORD kNumberOfGangs = 8;

    void CreateLinks(const std::string& pathPrefix, bool master) override;
    void ConnectionClosed() override;
    void LinkParameters(bool unlink) override;
};
