/*
 * Builds the fader law at compile time and answers both directions from that single table:
 * position to gain by direct index, gain to position by a linear search from the bottom. The
 * search relies on ascending entries, so a change to the breakpoints or the raised entries must
 * keep that order.
 */
#include "model/surface/faderlaw.h"

#include <array>

namespace {

struct sBreakpoint
{
    int mPosition;
    int mGain;
};

constexpr sBreakpoint kBreakpoints[] = {
    { 0, 0 },         { 1, 7424 },      { 2, 8856 },      { 8, 15104 },     { 16, 19968 },    { 31, 22528 },
    { 124, 30208 },   { 157, 31488 },   { 196, 32768 },   { 231, 34048 },   { 232, 34167 },   { 255, 35328 },
};

// Entries that sit one above the rounded-down interpolation.
constexpr int kRaisedEntries[] = { 3, 4, 233, 234, 235, 236, 237, 238, 240, 242, 244, 246 };

constexpr std::array<UWORD, cFaderLaw::kNumberOfPositions> BuildTable()
{
    std::array<UWORD, cFaderLaw::kNumberOfPositions> table {};
    for (std::size_t b = 0; b + 1 < std::size(kBreakpoints); ++b) {
        const sBreakpoint from = kBreakpoints[b];
        const sBreakpoint to = kBreakpoints[b + 1];
        for (int p = from.mPosition; p <= to.mPosition; ++p) {
            // The division rounds down: position 3 gives 8856 + 6248 * 1 / 6 = 9897, and its
            // raised entry makes that 9898.
            const int span = to.mPosition - from.mPosition;
            table[p] = static_cast<UWORD>(from.mGain + (to.mGain - from.mGain) * (p - from.mPosition) / span);
        }
    }
    for (int p : kRaisedEntries)
        ++table[p];
    return table;
}

constexpr std::array<UWORD, cFaderLaw::kNumberOfPositions> kTable = BuildTable();

static_assert(kTable[196] == 0x8000 && kTable[255] == 0x8A00 && kTable[3] == 9898 && kTable[246] == 34874);

} // namespace

UWORD cFaderLaw::GainOfPosition(UWORD position)
{
    return kTable[position & 0xFF];
}

const std::array<UWORD, cFaderLaw::kNumberOfPositions>& cFaderLaw::Table()
{
    return kTable;
}

UBYTE cFaderLaw::PositionOfGain(UWORD gain)
{
    // A gain between two entries goes to the upper one: 32769 gives position 197.
    for (int p = 0; p < kNumberOfPositions; ++p) {
        if (kTable[p] >= gain)
            return static_cast<UBYTE>(p);
    }
    return 255;
}
