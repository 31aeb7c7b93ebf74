// Ties the MIDI settings: "MIDI Manager" 0x1001 with the present value, and "MIDI MMC Mediator"
// 0x1000 to 0x1005 without it, both ways.
#pragma once

#include "editor/links/remoteparameterlink.h"
#include "model/midi/midimmcmediatorparameters.h"
#include "net/records/midimanagerparameters.h"

class cMIDISettingsRemoteParameterLink : public cRemoteParameterLink
{
public:
    static constexpr auto& kManagerName = sStageBoxMIDIManagerParameters::kObjectName;
    static constexpr auto& kMediatorName = sMIDIMMCMediatorParameters::kObjectName;

    void LinkParameters(bool unlink) override;
};
