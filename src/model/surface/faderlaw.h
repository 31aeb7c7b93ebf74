// The law of the surface's motor faders: a position 0-255 maps to a gain (UWORD, 1/256 dB with
// 0x8000 = 0 dB and 0 = off) through a table of 256 ascending entries, linear between these
// breakpoints (position: dB): 0: off, 1: -99, 2: -93.4, 8: -69, 16: -50, 31: -40, 124: -10,
// 157: -5, 196: 0, 231: +5, 232: +5.46, 255: +10.
#pragma once

#include "net/core/vxtypes.h"

#include <array>

class cFaderLaw
{
public:
    static constexpr int kNumberOfPositions = 256;
    static constexpr UBYTE kZeroDBPosition = 196;

    // The table entry of the position's low byte.
    static UWORD GainOfPosition(UWORD position);
    // The smallest position whose entry is at least the gain; 255 at or above the last entry.
    static UBYTE PositionOfGain(UWORD gain);
    // The whole table, ascending (the lookup tables of the level controls step through it).
    static const std::array<UWORD, kNumberOfPositions>& Table();
};
