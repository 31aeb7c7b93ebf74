// The fader law (the surface's, cFaderLaw): 256 ascending levels in the mixer's level format
// (0x8000 = 0 dB, 256 per dB, 0 = off), from off through -99 dB, -50 dB, -10 dB and 0 dB (index
// 196) to +10 dB (index 255). A table record sees the law up to a highest index: the faders that reach +10 dB use all of it,
// those that stop at 0 dB end at index 196.
#pragma once

#include "net/core/vxtypes.h"

#include <array>

struct sValueLookupTable
{
    static constexpr int kNumberOfEntries = 256;
    static constexpr UBYTE kZerodBIndex = 196;

    explicit sValueLookupTable(UBYTE highestIndex);

    // The smallest index up to the highest whose level is at least `value` (a level between two
    // entries gives the step above it); the highest index for values at or above its level.
    UBYTE FindIndex(UWORD value) const;
    UWORD GetValue(UBYTE index) const { return mTable[index > mHighestIndex ? mHighestIndex : index]; }
    UBYTE GetHighestIndex() const { return mHighestIndex; }

    // The one law every instance points at.
    static const std::array<UWORD, kNumberOfEntries>& Law();

    const UWORD* mTable;
    UBYTE mHighestIndex;
};

// The two shared instances: faders up to +10 dB and faders up to 0 dB.
const sValueLookupTable& FaderLawTo10dB();
const sValueLookupTable& FaderLawTo0dB();
