// The words that name the kinds of mix bus, the one place they are written: the mixer configuration
// gives each bus its word, and the names of the buses' objects carry it ("Compressor, Mono Group
// Channel 01 ", "Surface Strip, Mix Channel Stereo Aux 02"). The audio core, the channels, the
// ganging, the scenes, copy and paste, the surface strips and the editor's links name them from
// here. The words are the wire's.
#pragma once

struct sBusTypeWords
{
    static constexpr char kMonoGroup[] = "Mono Group";
    static constexpr char kStereoGroup[] = "Stereo Group";
    static constexpr char kMonoAux[] = "Mono Aux";
    static constexpr char kStereoAux[] = "Stereo Aux";
    static constexpr char kMonoFX[] = "Mono FX";
    static constexpr char kStereoFX[] = "Stereo FX";
    static constexpr char kMonoMatrix[] = "Mono Matrix";
    static constexpr char kStereoMatrix[] = "Stereo Matrix";
    static constexpr char kMonoWedge[] = "Mono Wedge";
    static constexpr char kStereoIEM[] = "Stereo IEM";
};
