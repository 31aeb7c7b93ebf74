// An audio target of the patch: a 32-bit target type and a number counted from 0 within that
// type. INVALID_TARGET (0) number 0 stands for no target. Where the left and right sides of a
// stereo bus are separate types (5/6, 8/9, 12/13, 15/16, 18/19, 22/23) the number is the stereo
// channel's own number; the FX return inputs interleave left (even) and right (odd).
//
// The count of each type is the number of targets that exist (AudioTargetCount); 546 in all.
#pragma once

#include "net/core/vxtypes.h"

enum eAudioTargetType : ULONG
{
    INVALID_TARGET = 0,                            // 1: no target
    TARGET_CHANNEL_INPUTS = 1,                     // 48
    TARGET_INPUT_INSERT_RETURNS = 2,               // 48
    TARGET_FX_RETURN_INPUTS = 3,                   // 16: left/right of FX return n/2
    TARGET_MONO_GROUP_INSERT_RETURNS = 4,          // 20
    TARGET_STEREO_GROUP_INSERT_RETURNS_LEFT = 5,   // 10
    TARGET_STEREO_GROUP_INSERT_RETURNS_RIGHT = 6,  // 10
    TARGET_MONO_AUX_INSERT_RETURNS = 7,            // 20
    TARGET_STEREO_AUX_INSERT_RETURNS_LEFT = 8,     // 10
    TARGET_STEREO_AUX_INSERT_RETURNS_RIGHT = 9,    // 10
    TARGET_MAIN_INSERT_RETURNS = 10,               // 3: main left, main right, mono/centre main
    TARGET_MONO_MATRIX_INSERT_RETURNS = 11,        // 20
    TARGET_STEREO_MATRIX_INSERT_RETURNS_LEFT = 12, // 10
    TARGET_STEREO_MATRIX_INSERT_RETURNS_RIGHT = 13, // 10
    TARGET_MONO_GROUP_EXT_INPUTS = 14,             // 20
    TARGET_STEREO_GROUP_EXT_INPUTS_LEFT = 15,      // 10
    TARGET_STEREO_GROUP_EXT_INPUTS_RIGHT = 16,     // 10
    TARGET_MONO_AUX_EXT_INPUTS = 17,               // 20
    TARGET_STEREO_AUX_EXT_INPUTS_LEFT = 18,        // 10
    TARGET_STEREO_AUX_EXT_INPUTS_RIGHT = 19,       // 10
    TARGET_MAIN_EXT_INPUTS = 20,                   // 3
    TARGET_MONO_MATRIX_EXT_INPUTS = 21,            // 20
    TARGET_STEREO_MATRIX_EXT_INPUTS_LEFT = 22,     // 10
    TARGET_STEREO_MATRIX_EXT_INPUTS_RIGHT = 23,    // 10
    TARGET_LOCAL_OUTPUTS = 24,                     // 24: 0-9 surface outputs (shown as 21-30), 22/23 USB recording
    TARGET_REMOTE_OUTPUTS = 25,                    // 64: stage box, expanders, monitor outputs
    TARGET_IO_PORT_OUTPUTS = 26,                   // 64: option card outputs
    TARGET_FX_UNIT_INPUTS = 27,                    // 32: input n mod 4 of FX unit n/4
    TARGET_TALKBACK = 28,                          // 1
    TARGET_PAFL = 29,                              // 2: PAFL left, right
};

inline constexpr int kNumberOfAudioTargetTypes = 30;
inline constexpr int kNumberOfAudioTargets = 546;

// Targets of a type; 0 for a type above 29.
UBYTE AudioTargetCount(eAudioTargetType type);

struct sAudioTarget
{
    eAudioTargetType mTargetType = INVALID_TARGET;
    UBYTE mTargetNumber = 0;

    bool operator==(const sAudioTarget& other) const = default;
};
