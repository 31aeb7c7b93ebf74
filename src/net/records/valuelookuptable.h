// The fader law: 256 ascending gain codes (0x8000 = 0 dB, 256 per dB, 0 = off) that equal steps
// of a fader or a level control walk through, and lookup tables over its first n + 1 entries.
// Two shared tables exist: VALUE_LOOKUP_255 (all entries, up to +10 dB) and VALUE_LOOKUP_196 (up
// to 0 dB). Tables only point at the one static array, so copies are cheap and need no owner.
#pragma once

#include "net/core/vxtypes.h"

#include <array>

inline constexpr int kFaderLawEntries = 256;

// The static fader-law array.
const std::array<UWORD, kFaderLawEntries>& FaderLawTable();

struct sValueLookupTable
{
    // A table over entries 0 to `highestIndex` of the fader law.
    explicit sValueLookupTable(UBYTE highestIndex);

    // The highest index when the value is at or above that entry (or the table has one entry);
    // else the index of the entry equal to the value or of the smallest entry above it.
    UBYTE FindIndex(UWORD value) const;
    UWORD GetEntry(UBYTE index) const { return mTable[index > mHighestIndex ? mHighestIndex : index]; }

    const UWORD* mTable;
    UBYTE mHighestIndex;
};

extern const sValueLookupTable VALUE_LOOKUP_255;
extern const sValueLookupTable VALUE_LOOKUP_196;
