// Ties the audio clock: the chosen source ("Audio Clock Source" 0x1000, by the master flag) and the
// locked-source status ("PLL Locked Source" 0x1000), whose source is always the unit's object: the
// unit's clock is what it is locked to, so connecting as master never overwrites it.
#pragma once

#include "editor/links/remoteparameterlink.h"
#include "model/devices/clocksourceparameters.h"

class cAudioClockSourceRemoteParameterLink : public cRemoteParameterLink
{
public:
    static constexpr auto& kSourceName = sAudioClockSourceParameters::kObjectName;
    static constexpr auto& kLockedName = sPLLLockedSourceParameters::kObjectName;

    void LinkParameters(bool unlink) override;
};
