// The network names of the surface's channel strips, the one place they are written: the surface
// builds its strips under these names; the scenes, copy and paste, the MIDI strip page and the
// editor's links name them from here. Here rather than beside the strips because copy and paste and
// the scenes sit below the surface. The names are the wire's.
#pragma once

#include "net/core/stringutil.h"

#include <cstdio>
#include <string>

struct sSurfaceStripNames
{
    // The formats take the strip's number, from 1.
    static constexpr char kInputFormat[] = "Surface Strip, Input Channel %02d";
    static constexpr char kMIDIFormat[] = "Surface Strip, MIDI %02d";
    static constexpr char kFXSendMonoFormat[] = "Surface Strip, FX Send Mono Channel %02d";
    static constexpr char kFXSendStereoFormat[] = "Surface Strip, FX Send Stereo Channel %02d";
    static constexpr char kFXReturnFormat[] = "Surface Strip, FX Return Channel %02d";
    static constexpr char kDCAFormat[] = "Surface Strip, DCA Group %02d";
    // A mix strip's: the bus's type word, then its number from 1.
    static constexpr char kMixFormat[] = "Surface Strip, Mix Channel %s %02d";
    static constexpr char kUnused[] = "Surface Strip, Unused Channel";

    static std::string Numbered(const char* format, int number) { return vx::NumberedName(format, number); }

    static std::string Mix(const char* type, int number)
    {
        char name[64];
        std::snprintf(name, sizeof name, kMixFormat, type, number);
        return name;
    }
};
