// Ties the monitor mixer ("Monitor Mixer"), its levels, mutes, PFL trim and dim on talkback (all
// but the talkback flag, which each side takes from its own channel mapper), both ways with the
// present values.
#pragma once

#include "editor/links/remoteparameterlink.h"
#include "net/records/mixerparameters.h"

class cMonitorMixerRemoteParameterLink : public cRemoteParameterLink, private sMonitorMixerParameters
{
public:
    using sMonitorMixerParameters::kObjectName;

    void LinkParameters(bool unlink) override;
};
