// Ties the patch: the parameters of the unit's "Channel Mapper" to the editor's, both ways with the
// present values. Clearing every talkback assignment (0x104A and 0x104E) and the talkback status
// (0x104D) stay with each side.
#pragma once

#include "editor/links/remoteparameterlink.h"

class cChannelMapperRemoteParameterLink : public cRemoteParameterLink
{
public:
    static constexpr char kObjectName[] = "Channel Mapper";

    void LinkParameters(bool unlink) override;
};
