// Ties the patch: the parameters of the unit's "Channel Mapper" to the editor's, both ways with the
// present values. Clearing every talkback assignment (both forms) and the talkback status stay with each
// side.
#pragma once

#include "editor/links/remoteparameterlink.h"
#include "net/records/channelmapperparameters.h"

class cChannelMapperRemoteParameterLink : public cRemoteParameterLink
{
public:
    static constexpr const char* kObjectName = sChannelMapperParameters::kObjectName;

    void LinkParameters(bool unlink) override;
};
