// The network names of the channel name and colour managers (one cNameColourManager per channel
// type, model/audio) and their channel counts, the one place they are written. The audio core and
// the surface build them from here; the strips, the scenes, the UI name and colour manager and the
// editor's link name them from here, since some of those sit below the audio core. The names and
// counts are the wire's.
//
// Parameter index c (the method MethodOf(c)) is channel c's name, index channels + c its
// colour.
#pragma once

#include "net/core/parameteraddress.h"
#include "net/core/vxtypes.h"

#include <array>

struct sNameColourManagerName
{
    const char* mObjectName;
    UBYTE mChannels;

    constexpr cParameterIndex NameParameter(int channel) const { return cParameterIndex(static_cast<UWORD>(channel)); }
    constexpr cParameterIndex ColourParameter(int channel) const
    {
        return cParameterIndex(static_cast<UWORD>(mChannels + channel));
    }
};

struct sNameColourManagerParameters
{
    static constexpr sNameColourManagerName kInput { "Input Channel Name Colour Manager", 48 };
    static constexpr sNameColourManagerName kMonoGroup { "Mono Group Channel Name Colour Manager", 30 };
    static constexpr sNameColourManagerName kStereoGroup { "Stereo Group Channel Name Colour Manager", 15 };
    static constexpr sNameColourManagerName kMonoAux { "Mono Aux Channel Name Colour Manager", 30 };
    static constexpr sNameColourManagerName kStereoAux { "Stereo Aux Channel Name Colour Manager", 15 };
    static constexpr sNameColourManagerName kMonoFXSend { "Mono FX Send Channel Name Colour Manager", 8 };
    static constexpr sNameColourManagerName kStereoFXSend { "Stereo FX Send Channel Name Colour Manager", 8 };
    static constexpr sNameColourManagerName kMain { "Main Channel Name Colour Manager", 3 };
    static constexpr sNameColourManagerName kMonoMatrix { "Mono Matrix Channel Name Colour Manager", 20 };
    static constexpr sNameColourManagerName kStereoMatrix { "Stereo Matrix Channel Name Colour Manager", 10 };
    static constexpr sNameColourManagerName kFXReturn { "FX Return Channel Name Colour Manager", 8 };
    static constexpr sNameColourManagerName kDCA { "DCA Channel Name Colour Manager", 16 };
    // Channel 0 the wedge, 1 the IEM.
    static constexpr sNameColourManagerName kMonitor { "Monitor Channel Name Colour Manager", 2 };
    // The surface's own (the MIDI strips), not the audio core's.
    static constexpr sNameColourManagerName kMIDIStrip { "MIDI Strip Name Colour Manager", 32 };

    // The audio core's managers in the order it builds them, then the surface's.
    static constexpr std::array<sNameColourManagerName, 14> kAll = {
        kInput,      kMonoGroup,    kStereoGroup, kMonoAux, kStereoAux, kMonoFXSend, kStereoFXSend,
        kMain,       kMonoMatrix,   kStereoMatrix, kFXReturn, kDCA,    kMonitor,    kMIDIStrip,
    };
    static constexpr int kNumberOfAudioCoreManagers = 13;
};
