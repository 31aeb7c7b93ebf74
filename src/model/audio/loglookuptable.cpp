/*
 * Evaluates a piecewise polynomial once per entry in the constructor, so a later look-up is a
 * single array read. Constructing a table does not publish it: gLogLookupTable starts null and is
 * not set here. Until a pointer is stored there, Lookup answers off for values up to 0x7FFF.
 */
#include "model/audio/loglookuptable.h"

namespace {

// Coefficients a0 ... a4 of one piece: (((a4 x + a3) x - a2) x + a1) x - a0 with x = i / 16384.
struct sLogLookupPiece
{
    int mLastEntry;
    double mA0;
    double mA1;
    double mA2;
    double mA3;
    double mA4;
};

constexpr sLogLookupPiece kLogLookupPieces[] = {
    { 6, 24000.865234375, 50089532.0, 183865098240.0, 355136014647296.0, -262891993250660352.0 },
    { 62, 19377.044921875, 6261191.5, 2872892160.0, 693625094144.0, -64182619734016.0 },
    { 510, 14753.2236328125, 782648.9375, 44888940.0, 1354736384.0, -15669583872.0 },
    { 4094, 10129.40234375, 97831.1171875, 701389.6875, 2645969.5, -3825582.25 },
};

// The last piece is a cubic: ((e3 x - e2) x + e1) x - e0.
constexpr double kLogLookupE0 = 5671.6298828125;
constexpr double kLogLookupE1 = 13108.21484375;
constexpr double kLogLookupE2 = 11887.314453125;
constexpr double kLogLookupE3 = 4465.51708984375;

constexpr ULONG kLogLookupLargestValue = 0x7FFF;

SWORD LogLookupEntry(int index)
{
    const double x = static_cast<double>(index) / cLogLookupTable::kNumberOfEntries;
    // Pieces must stay in ascending order, as the first match wins: index 62 takes the second, 63
    // the third, 4095 falls through to the cubic.
    for (const sLogLookupPiece& piece : kLogLookupPieces) {
        if (index <= piece.mLastEntry)
            return static_cast<SWORD>((((piece.mA4 * x + piece.mA3) * x - piece.mA2) * x + piece.mA1) * x - piece.mA0);
    }
    return static_cast<SWORD>(((kLogLookupE3 * x - kLogLookupE2) * x + kLogLookupE1) * x - kLogLookupE0);
}

} // namespace

std::atomic<const SWORD*> gLogLookupTable { nullptr };

cLogLookupTable::cLogLookupTable()
    : mEntries(new SWORD[kNumberOfEntries])
{
    // Set apart because the first piece at x = 0 would give -24000, not off.
    mEntries[0] = kOff;
    for (int i = 1; i < kNumberOfEntries; ++i)
        mEntries[i] = LogLookupEntry(i);
}

cLogLookupTable::~cLogLookupTable() = default;

SWORD cLogLookupTable::GetEntry(UWORD index) const
{
    return index < kNumberOfEntries ? mEntries[index] : 0;
}

SWORD cLogLookupTable::Lookup(ULONG value)
{
    return GetLogTableValue(gLogLookupTable.load(), value);
}

SWORD GetLogTableValue(const SWORD* table, ULONG level)
{
    // Tested before the table, so it holds without one too; 0x7FFF / 2 = 16383 is the last entry,
    // while 0 and 1 both read off.
    if (level > kLogLookupLargestValue)
        return 0;
    return table ? table[level / 2] : cLogLookupTable::kOff;
}
