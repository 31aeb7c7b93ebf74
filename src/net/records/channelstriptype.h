// The type of a channel strip: which kind of channel a strip, a key or a bus stands for.
// A 32-bit enumeration; the values are fixed, since they travel in messages and data files.
#pragma once

enum eChannelStripType : int
{
    STRIP_NONE = 0,            // no channel
    STRIP_INPUT = 1,
    STRIP_MONO_GROUP = 2,
    STRIP_STEREO_GROUP = 3,
    STRIP_MONO_AUX = 4,
    STRIP_STEREO_AUX = 5,
    STRIP_MONO_FX_SEND = 6,
    STRIP_STEREO_FX_SEND = 7,
    STRIP_MAIN_MC = 8,         // the mono or centre main
    STRIP_MAIN_LR = 9,         // the stereo main
    STRIP_MONO_MATRIX = 10,
    STRIP_STEREO_MATRIX = 11,
    STRIP_FX_RETURN = 12,
    STRIP_DCA = 13,
    STRIP_MONO_WEDGE = 14,
    STRIP_STEREO_IEM = 15,
    STRIP_MIDI = 16,
};
