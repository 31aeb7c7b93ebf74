#include "net/core/coefflookup.h"

#include "net/core/errorreport.h"

#include <cmath>

namespace {

constexpr UWORD kCoeffLookupSharedEntries = 1280;
constexpr SWORD kCoeffLookupSharedRange = -32768;
// 2^23: a coefficient of unity.
constexpr long double kCoeffLookupUnity = 8388608.0L;
// 20 dB in 1/256 dB: level / 5120 is the exponent of a voltage ratio.
constexpr long double kCoeffLookupDecade = 5120.0L;

} // namespace

cCoeffLookup::cCoeffLookup(UWORD entryCount, SWORD range)
    : mEntryCount(entryCount)
    , mRange(range)
    , mTable(new SLONG[entryCount > 0 ? entryCount : 1]())
{
    if (entryCount == 0 || range == 0) {
        VX_REPORT_ERROR("Coefficient table needs entries and a range: entries %u, range %d",
                        static_cast<unsigned>(entryCount), static_cast<int>(range));
        return;
    }
    for (int i = 0; i < entryCount; ++i) {
        const SLONG level = static_cast<SLONG>(i) * range / entryCount;
        const long double value =
            std::pow(10.0L, static_cast<long double>(level) / kCoeffLookupDecade) * kCoeffLookupUnity - 1.0L;
        // Only a table that reaches above 0 dB could leave the 32-bit range.
        mTable[i] = value < 2147483647.0L ? static_cast<SLONG>(value) : 2147483647;
    }
}

cCoeffLookup::~cCoeffLookup() = default;

cCoeffLookup& cCoeffLookup::Shared()
{
    static cCoeffLookup shared(kCoeffLookupSharedEntries, kCoeffLookupSharedRange);
    return shared;
}

SLONG cCoeffLookup::GetEntry(UWORD index) const
{
    if (index >= mEntryCount)
        return 0;
    return mTable[index];
}

SLONG cCoeffLookup::GetCoefficient(SWORD level, UBYTE polarityA, UBYTE polarityB) const
{
    if (level == kLevelOff || mEntryCount == 0 || mRange == 0)
        return 0;
    // Integer only: one multiplication, one division (toward zero) and a table read. The product
    // fits in 32 bits for every entry count and level.
    const SLONG index = static_cast<SLONG>(level) * mEntryCount / mRange;
    SLONG coefficient;
    if (index <= 0)
        coefficient = kFullScale;
    else if (index < mEntryCount)
        coefficient = mTable[index];
    else
        coefficient = mTable[mEntryCount - 1];
    return polarityA != polarityB ? -coefficient : coefficient;
}
