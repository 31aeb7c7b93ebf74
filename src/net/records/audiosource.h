// An audio source of the patch: a 32-bit source type and a source number counted from 0 within
// that type. In messages it travels as two bytes, the low byte of the type, then the number.
// SOURCE_MUTED_CHANNEL (16) means nothing patched. The values are shared with the mixer model's
// channel mapper and are never renumbered.
//
// The count of each type is the number of sources that exist, numbers 0 to count - 1
// (AudioSourceCount); 656 in all. Where one type holds both sides of stereo channels interleaved,
// the even number is the left side and the odd number the right side of channel number / 2.
#pragma once

#include "net/core/vxtypes.h"

enum eAudioSourceType : ULONG
{
    SOURCE_LOCAL_INPUTS = 0,               // 48: 0-7 local inputs (shown as 41-48), 46/47 USB playback
    SOURCE_REMOTE_INPUTS = 1,              // 64: stage box 0-23, expanders 24-47, monitor 62/63
    SOURCE_IO_PORT_INPUTS = 2,             // 64: option card inputs
    SOURCE_DIRECT_OUTPUTS = 3,             // 48: per input channel
    SOURCE_INPUT_INSERT_SENDS = 4,         // 48: per input channel
    SOURCE_BUS_OUTPUTS = 5,                // 32: by bus number
    SOURCE_MIX_OUTPUTS = 6,                // 20: by mix number
    SOURCE_MIX_INSERT_SENDS = 7,           // none
    SOURCE_MONO_GROUP_OUTPUTS = 8,         // 20
    SOURCE_STEREO_GROUP_OUTPUTS = 9,       // 20: left/right of stereo group n/2
    SOURCE_MONO_AUX_OUTPUTS = 10,          // 20
    SOURCE_STEREO_AUX_OUTPUTS = 11,        // 20: left/right of stereo aux n/2
    SOURCE_MAIN_OUTPUTS = 12,              // 3: main left, main right, mono/centre main
    SOURCE_MONO_MATRIX_OUTPUTS = 13,       // 20
    SOURCE_STEREO_MATRIX_OUTPUTS = 14,     // 20: left/right of stereo matrix n/2
    SOURCE_UTILITY_OUTPUTS = 15,           // 10: PAFL L/R, wedge, IEM L/R, talkback, signal generator
    SOURCE_MUTED_CHANNEL = 16,             // 1: no source
    SOURCE_MONO_GROUP_INSERT_SENDS = 17,   // 20
    SOURCE_STEREO_GROUP_INSERT_SENDS = 18, // 20
    SOURCE_MONO_AUX_INSERT_SENDS = 19,     // 20
    SOURCE_STEREO_AUX_INSERT_SENDS = 20,   // 20
    SOURCE_MAIN_INSERT_SENDS = 21,         // 3
    SOURCE_MONO_MATRIX_INSERT_SENDS = 22,  // 20
    SOURCE_STEREO_MATRIX_INSERT_SENDS = 23, // 20
    SOURCE_FX_UNIT_OUTPUTS = 24,           // 64: output n mod 8 of FX unit n/8
    SOURCE_FX_SENDS = 25,                  // 8: FX send buses
    SOURCE_WEDGE = 26,                     // 1
    SOURCE_RESERVED_27 = 27,               // none
    SOURCE_RESERVED_28 = 28,               // none
    SOURCE_IEM = 29,                       // 2: IEM left, right
};

inline constexpr int kNumberOfAudioSourceTypes = 30;
inline constexpr int kNumberOfAudioSources = 656;

// Sources of a type; 0 for a type above 29.
UBYTE AudioSourceCount(eAudioSourceType type);

struct sAudioSource
{
    eAudioSourceType mSourceType = SOURCE_MUTED_CHANNEL;
    UBYTE mSourceNumber = 0;

    bool operator==(const sAudioSource& other) const = default;
};
