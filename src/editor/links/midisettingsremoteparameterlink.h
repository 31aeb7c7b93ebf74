// Ties the MIDI settings: "MIDI Manager" 0x1001 with the present value, and "MIDI MMC Mediator"
// 0x1000 to 0x1005 without it, both ways.
#pragma once

#include "editor/links/remoteparameterlink.h"

class cMIDISettingsRemoteParameterLink : public cRemoteParameterLink
{
public:
    static constexpr char kManagerName[] = "MIDI Manager";
    static constexpr char kMediatorName[] = "MIDI MMC Mediator";

    void LinkParameters(bool unlink) override;
};
