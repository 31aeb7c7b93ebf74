// Ties the 32 MIDI strips of the surface ("Surface Strip, MIDI 01" to "32"): 0x1023 to 0x102D,
// 0x1036 to 0x103B, 0x103C (without the present value), 0x103D, 0x103E (without), 0x103F and
// 0x1040 (without), both ways.
#pragma once

#include "editor/links/remoteparameterlink.h"
#include "net/records/surfacestripnames.h"

class cMIDIStripRemoteParameterLink : public cRemoteParameterLink
{
public:
    static constexpr auto& kStripFormat = sSurfaceStripNames::kMIDIFormat;
    static constexpr UBYTE kNumberOfStrips = 32;

    void LinkParameters(bool unlink) override;
};
