// The pan and balance laws of the mixers: two constant tables of 75 gains (1/256 dB) indexed by a
// position 0 (hard left) to 74 (hard right), 37 being the centre. The pan law is -4 dB at the
// centre (held over positions 36 to 38); the balance law leaves both sides at 0 dB for positions
// 35 to 39 and then cuts only the side the balance moves away from.
#pragma once

#include "net/core/vxtypes.h"

class cPanLookup
{
public:
    static constexpr UBYTE kNumberOfPositions = 75;
    static constexpr UBYTE kCentre = 37;
    static constexpr UBYTE kMaxPosition = 74;

    // left := pan table[position], right := pan table[74 - position]. A position above 74 is
    // reported ("Value Out of Range = %d") and leaves both gains untouched.
    static void GetPanGains(GAIN& left, GAIN& right, UBYTE position);
    // The same with the balance table.
    static void GetBalanceGains(GAIN& left, GAIN& right, UBYTE position);
};
