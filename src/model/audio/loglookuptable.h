// The process-wide log lookup table: 16,384 levels in 1/256 dB below full scale, entry i standing
// for 20 log10(i / 16384) dB (entry 0 is off, 0x8001). The audio core device manager builds it and
// points gLogLookupTable at it for its lifetime; the metering sources read meter values through
// Lookup.
//
// The entries come from five polynomial pieces (double precision, constants as exact single-
// precision values, truncated toward zero), so they rise monotonically from -21,551 (entry 1) to 14
// (entry 16,383).
#pragma once

#include "net/core/vxtypes.h"

#include <atomic>
#include <memory>

class cLogLookupTable
{
public:
    static constexpr int kNumberOfEntries = 16384;
    static constexpr SWORD kOff = -32767;

    cLogLookupTable();
    ~cLogLookupTable();
    cLogLookupTable(const cLogLookupTable&) = delete;
    cLogLookupTable& operator=(const cLogLookupTable&) = delete;

    // Entry i, 0 for an index past the table.
    SWORD GetEntry(UWORD index) const;
    const SWORD* GetEntries() const { return mEntries.get(); }

    // GetLogTableValue through the process-wide table (the meters' level look-up).
    static SWORD Lookup(ULONG value);

private:
    std::unique_ptr<SWORD[]> mEntries;
};

// The table of the audio core device manager, or null while none exists. Set and cleared on the
// GUI thread under the registry lock; read on the message pump.
extern std::atomic<const SWORD*> gLogLookupTable;

// The level of `level` in a 16,384-entry table: 0 above 0x7FFF, else entry level / 2. Off without a
// table.
SWORD GetLogTableValue(const SWORD* table, ULONG level);
