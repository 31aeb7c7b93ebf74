/*
 * Builds the fader law table once, on first use, and lets table records share it, differing only
 * in their highest index. FindIndex goes from level to index by binary search, which depends on
 * the entries ascending.
 */
#include "model/midi/valuelookuptable.h"

#include "model/surface/faderlaw.h"

#include <algorithm>

namespace {

// The surface's fader law, as one table every instance points at.
const std::array<UWORD, sValueLookupTable::kNumberOfEntries>& SharedLaw()
{
    static const std::array<UWORD, sValueLookupTable::kNumberOfEntries> law = [] {
        std::array<UWORD, sValueLookupTable::kNumberOfEntries> entries {};
        for (int i = 0; i < sValueLookupTable::kNumberOfEntries; ++i)
            entries[static_cast<std::size_t>(i)] = cFaderLaw::GainOfPosition(static_cast<UWORD>(i));
        return entries;
    }();
    return law;
}

} // namespace

sValueLookupTable::sValueLookupTable(UBYTE highestIndex)
    : mTable(SharedLaw().data())
    , mHighestIndex(highestIndex)
{
}

const std::array<UWORD, sValueLookupTable::kNumberOfEntries>& sValueLookupTable::Law()
{
    return SharedLaw();
}

UBYTE sValueLookupTable::FindIndex(UWORD value) const
{
    // Values at or above the top level end here: with highest index 196, both 0x8000 and 0x8100
    // give 196. The search below is therefore certain to find an entry inside the range.
    if (mHighestIndex == 0 || mTable[mHighestIndex] <= value)
        return mHighestIndex;
    const UWORD* end = mTable + mHighestIndex + 1;
    return static_cast<UBYTE>(std::lower_bound(mTable, end, value) - mTable);
}

const sValueLookupTable& FaderLawTo10dB()
{
    static const sValueLookupTable table(255);
    return table;
}

const sValueLookupTable& FaderLawTo0dB()
{
    static const sValueLookupTable table(sValueLookupTable::kZerodBIndex);
    return table;
}
