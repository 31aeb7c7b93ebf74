// The functions a soft key can have. Stored as one byte in every packed and saved form. Ids 6, 12,
// 14 and 16 are the older layouts of 18, 21, 20 and 19; they stay valid when read.
#pragma once

enum eSoftFunction : int
{
    SOFT_UNUSED = 0,
    SOFT_ON = 1,
    SOFT_MUTE = 2,
    SOFT_SEL = 3,
    SOFT_MIX = 4,
    SOFT_PAFL = 5,
    SOFT_SEL_MIX_PAFL = 6,
    SOFT_LEVEL_UP = 7,
    SOFT_LEVEL_DOWN = 8,
    SOFT_SEND_LEVEL_UP = 9,
    SOFT_SEND_LEVEL_DOWN = 10,
    SOFT_TALKBACK_ASSIGN = 11,
    SOFT_TAP_TEMPO_UNVERSIONED = 12,
    SOFT_SCENE_RECALL = 13,
    SOFT_CUSTOM_MIDI_UNVERSIONED = 14,
    SOFT_PAFL_CLEAR = 15,
    SOFT_SCENE_GO_UNVERSIONED = 16,
    SOFT_SCENE_SELECT = 17,
    SOFT_SEL_MIX_PAFL_SCENE = 18,
    SOFT_SCENE_GO = 19,
    SOFT_CUSTOM_MIDI = 20,
    SOFT_TAP_TEMPO = 21,
};

inline constexpr int kNumberOfSoftFunctions = 22;
