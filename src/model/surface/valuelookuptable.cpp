/*
 * Maps a gain code to its index in the shared fader law by binary search, within each table's own
 * highest index.
 */
#include "model/surface/valuelookuptable.h"

#include "model/surface/faderlaw.h"

#include <algorithm>

sValueLookupTable::sValueLookupTable(UBYTE highestIndex)
    : mTable(cFaderLaw::Table().data())
    , mHighestIndex(highestIndex)
{
}

UBYTE sValueLookupTable::FindIndex(UWORD value) const
{
    if (mHighestIndex == 0 || value >= mTable[mHighestIndex])
        return mHighestIndex;
    const UWORD* end = mTable + mHighestIndex + 1;
    // The value is below the last entry here, so the search never returns end.
    return static_cast<UBYTE>(std::lower_bound(mTable, end, value) - mTable);
}

const sValueLookupTable VALUE_LOOKUP_255(255);
const sValueLookupTable VALUE_LOOKUP_196(196);
