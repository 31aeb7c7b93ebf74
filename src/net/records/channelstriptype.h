// The type of a channel strip: which kind of channel a strip, a key or a bus stands for.
// A 32-bit enumeration; the values are fixed, since they travel in messages and data files.
//
// | value | channels                      | numbers               | stereo             |
// | 0     | none                          | 0                     | no                 |
// | 1     | input                         | 0-47                  | per input pair     |
// | 2, 3  | mono / stereo group           | 0 .. count-1          | no / yes           |
// | 4, 5  | mono / stereo aux             | 0 .. count-1          | no / yes           |
// | 6, 7  | mono / stereo FX send         | 0 .. count-1          | no / yes           |
// | 8     | mono or centre main           | 2                     | no                 |
// | 9     | stereo main                   | 0                     | yes                |
// | 10, 11| mono / stereo matrix          | 0 .. count-1          | no / yes           |
// | 12    | FX return                     | 0-7                   | yes                |
// | 13    | DCA                           | 0-15                  | no                 |
// | 14    | wedge monitor                 | 0                     | no                 |
// | 15    | in-ear monitor                | 0                     | yes                |
// | 16    | MIDI strip                    | 0-31                  | no                 |
// "count" comes from the mixer configuration of the local unit. A stereo mix, FX send, FX return
// or IEM is one channel for both sides; only an input pair has a channel per side.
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
