#include "model/midi/valuelookuptable.h"

#include <algorithm>

namespace {

struct sBreakpoint
{
    int mIndex;
    int mLevel;
};

// The law's breakpoints; the entries between two of them rise in equal steps (rounded).
constexpr sBreakpoint kBreakpoints[] = {
    { 0, 0 },         { 1, 7424 },      { 2, 8856 },      { 8, 15104 },     { 16, 19968 },
    { 31, 22528 },    { 62, 25088 },    { 93, 27648 },    { 124, 30208 },   { 157, 31488 },
    { 196, 32768 },   { 231, 34048 },   { 232, 34167 },   { 255, 35328 },
};

constexpr std::array<UWORD, sValueLookupTable::kNumberOfEntries> BuildLaw()
{
    std::array<UWORD, sValueLookupTable::kNumberOfEntries> law {};
    for (std::size_t b = 0; b + 1 < std::size(kBreakpoints); ++b) {
        const sBreakpoint from = kBreakpoints[b];
        const sBreakpoint to = kBreakpoints[b + 1];
        const int span = to.mIndex - from.mIndex;
        for (int i = from.mIndex; i <= to.mIndex; ++i) {
            const int rise = (to.mLevel - from.mLevel) * (i - from.mIndex);
            law[static_cast<std::size_t>(i)] = static_cast<UWORD>(from.mLevel + (rise + span / 2) / span);
        }
    }
    return law;
}

constexpr std::array<UWORD, sValueLookupTable::kNumberOfEntries> kLaw = BuildLaw();

constexpr bool StrictlyAscending(const std::array<UWORD, sValueLookupTable::kNumberOfEntries>& law)
{
    for (std::size_t i = 1; i < law.size(); ++i) {
        if (law[i] <= law[i - 1])
            return false;
    }
    return true;
}

static_assert(StrictlyAscending(kLaw), "the fader law rises at every step");
static_assert(kLaw[196] == 32768 && kLaw[255] == 35328 && kLaw[1] == 7424, "the law's breakpoints");

} // namespace

sValueLookupTable::sValueLookupTable(UBYTE highestIndex)
    : mTable(kLaw.data())
    , mHighestIndex(highestIndex)
{
}

const std::array<UWORD, sValueLookupTable::kNumberOfEntries>& sValueLookupTable::Law()
{
    return kLaw;
}

UBYTE sValueLookupTable::FindIndex(UWORD value) const
{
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
