// Ties the scene safes ("Scene safe manager"): every item flag of the inputs, FX units and sends,
// FX returns, mixes, DCAs and MIDI strips, the general and soft key flags and the preamps (not the
// channels' all-items flags nor the clear), queued channel by channel (each channel's safes of
// every kind together), both ways with the present values.
#pragma once

#include "editor/links/remoteparameterlink.h"
#include "model/scenes/scenesafeparameters.h"

class cSceneSafeManagerRemoteParameterLink : public cRemoteParameterLink
{
public:
    static constexpr const char* kObjectName = sSceneSafeManagerParameters::kSceneSafeManagerName;

    void LinkParameters(bool unlink) override;
};
