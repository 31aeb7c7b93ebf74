// Lookup tables over the fader law (model/surface/faderlaw.h): the first n + 1 of its 256
// ascending gain codes, which equal steps of a level control walk through. Two shared tables
// exist: VALUE_LOOKUP_255 (all entries, up to +10 dB) and VALUE_LOOKUP_196 (up to 0 dB). Tables
// only point at the one static array, so copies are cheap and need no owner.
#pragma once

#include "net/core/vxtypes.h"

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
