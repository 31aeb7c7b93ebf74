/*
 * Builds the fader law at compile time from a few breakpoints and searches it. BuildFaderLaw fills
 * the gaps and corrects single entries; each sValueLookupTable points at the result, and FindIndex
 * relies on its ascending order.
 */
#include "net/records/valuelookuptable.h"

#include <algorithm>

namespace {

struct sBreakpoint
{
    int mIndex;
    int mValue;
};

// Entries between two breakpoints rise linearly (rounded down), apart from the few listed below.
constexpr sBreakpoint kBreakpoints[] = {
    { 0, 0 },         { 1, 7424 },      { 2, 8856 },      { 8, 15104 },     { 16, 19968 },   { 31, 22528 },
    { 124, 30208 },   { 157, 31488 },   { 196, 32768 },   { 231, 34048 },   { 232, 34167 },  { 255, 35328 },
};
constexpr int kOneHigher[] = { 3, 4, 233, 234, 235, 236, 237, 238, 240, 242, 244, 246 };

constexpr std::array<UWORD, kFaderLawEntries> BuildFaderLaw()
{
    std::array<UWORD, kFaderLawEntries> table {};
    for (std::size_t b = 0; b + 1 < std::size(kBreakpoints); ++b) {
        const sBreakpoint from = kBreakpoints[b];
        const sBreakpoint to = kBreakpoints[b + 1];
        // Multiplies before dividing to keep the fraction: index 5 gets 8856 + 6248 * 3 / 6 =
        // 11980. Shared breakpoints are written twice with the same value.
        for (int i = from.mIndex; i <= to.mIndex; ++i)
            table[static_cast<std::size_t>(i)] = static_cast<UWORD>(
                from.mValue + (to.mValue - from.mValue) * (i - from.mIndex) / (to.mIndex - from.mIndex));
    }
    // Must follow the interpolation, which would overwrite the corrections.
    for (int index : kOneHigher)
        ++table[static_cast<std::size_t>(index)];
    return table;
}

constexpr std::array<UWORD, kFaderLawEntries> kFaderLaw = BuildFaderLaw();

} // namespace

const std::array<UWORD, kFaderLawEntries>& FaderLawTable()
{
    return kFaderLaw;
}

sValueLookupTable::sValueLookupTable(UBYTE highestIndex)
    : mTable(kFaderLaw.data())
    , mHighestIndex(highestIndex)
{
}

UBYTE sValueLookupTable::FindIndex(UWORD value) const
{
    if (mHighestIndex == 0 || value >= mTable[mHighestIndex])
        return mHighestIndex;
    const UWORD* end = mTable + mHighestIndex + 1;
    // Values at or above the last entry have already returned, so the search ends on a real entry.
    return static_cast<UBYTE>(std::lower_bound(mTable, end, value) - mTable);
}

const sValueLookupTable VALUE_LOOKUP_255(255);
const sValueLookupTable VALUE_LOOKUP_196(196);
