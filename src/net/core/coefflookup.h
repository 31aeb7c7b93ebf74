// Level to DSP gain coefficient: a level in 1/256 dB becomes a signed 24-bit linear coefficient
// with 2^23 as unity (0x7FFFFF is full scale). One shared table serves the whole program.
#pragma once

#include "net/core/vxtypes.h"

#include <memory>

class cCoeffLookup
{
public:
    // The level that means off: its coefficient is 0.
    static constexpr SWORD kLevelOff = -32767;
    static constexpr SLONG kFullScale = 0x7FFFFF;

    // A table of `entryCount` coefficients covering levels from 0 down to `range` (1/256 dB).
    cCoeffLookup(UWORD entryCount, SWORD range);
    virtual ~cCoeffLookup();

    cCoeffLookup(const cCoeffLookup&) = delete;
    cCoeffLookup& operator=(const cCoeffLookup&) = delete;

    // The shared table: 1280 entries down to -128 dB, so entry i stands for -0.1 * i dB.
    // Built once, on first use; it lives until the program ends.
    static cCoeffLookup& Shared();

    // Off gives 0; 0 dB and every level above give full scale; levels below the end of the table
    // give its last entry. The result is negated when the two polarity bytes differ.
    SLONG GetCoefficient(SWORD level, UBYTE polarityA = 0, UBYTE polarityB = 0) const;

    UWORD GetEntryCount() const { return mEntryCount; }
    SWORD GetRange() const { return mRange; }
    SLONG GetEntry(UWORD index) const;

private:
    UWORD mEntryCount;
    SWORD mRange;
    std::unique_ptr<SLONG[]> mTable;
};
