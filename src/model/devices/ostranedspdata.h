// Data that the DSP board writes at start-up: the initial X and Y data blocks of the four DSP
// groups and the third-octave filter bank of DSP 11.
//
// The initial blocks belong to the DSP programs, which are not part of this program: each block
// is zero apart from the words the start-up relies on (X words 68-70 = 0x3065, 0xBF7, 0x100 and
// X word 93 = 0x39 in the blocks of groups A to C).
#pragma once

#include "net/core/vxtypes.h"

enum eOstraneDSPGroup : UBYTE {
    kOstraneGroupA = 0, // DSPs 0-5: inputs
    kOstraneGroupB = 1, // DSPs 6-10: mixes
    kOstraneGroupC = 2, // DSP 11: talkback, monitoring, PFL delays, signal generator
    kOstraneGroupD = 3, // DSPs 12-15: effects
};

inline constexpr int kOstraneInitialBlockWords = 128;
inline constexpr ULONG kOstraneInitialXAddress = 0x00;
inline constexpr ULONG kOstraneInitialYAddress = 0x0B;
inline constexpr int kOstraneFilterBands = 31;

// The group of a DSP number (0-15); numbers above 15 give group D.
eOstraneDSPGroup OstraneGroupOfDSP(UBYTE dspNumber);

// The 128-word blocks of a group.
const ULONG* OstraneInitialXBlock(eOstraneDSPGroup group);
const ULONG* OstraneInitialYBlock(eOstraneDSPGroup group);

// Rows b0, -a1, -a2 of the band-pass sections, 20 Hz to 20 kHz in third-octave steps at 48 kHz.
extern const double gOstraneThirdOctaveFilterBank[kOstraneFilterBands][3];
