// Ties the monitor mixer ("Monitor Mixer"), parameters 0x1000 to 0x1005, both ways with the
// present values.
#pragma once

#include "editor/links/remoteparameterlink.h"

class cMonitorMixerRemoteParameterLink : public cRemoteParameterLink
{
public:
    static constexpr char kObjectName[] = "Monitor Mixer";

    void LinkParameters(bool unlink) override;
};
