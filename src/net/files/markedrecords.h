// Battery-backed regions framed by two marker words, the form most model objects keep their state
// in: the start marker (2 bytes), the records and the end marker (2 bytes), taken from the store
// one after another, so that the same requests in the same order find them again at the next start.
#pragma once

#include "net/core/vxtypes.h"

#include <cstddef>
#include <cstring>
#include <memory>

class cBatteryBackedSRAMManager;

// Allocates a marked region of `bytes` record bytes from the store (or, without a store, zeroed
// memory of the caller's own in `own`). Returns the records; `fresh` tells whether either marker
// was wrong, in which case the caller writes its defaults. The markers are written (any alignment).
UBYTE* AllocateMarkedRecords(cBatteryBackedSRAMManager* sram, std::size_t bytes, UWORD startMarker, UWORD endMarker,
                             std::unique_ptr<UBYTE[]>& own, bool& fresh);

// A field of such a region at a byte offset, in the machine's own byte order (the records are
// packed, so every access copies).
template <typename T>
T ReadRecordField(const UBYTE* records, std::size_t offset)
{
    T value {};
    std::memcpy(&value, records + offset, sizeof value);
    return value;
}

template <typename T>
void WriteRecordField(UBYTE* records, std::size_t offset, T value)
{
    std::memcpy(records + offset, &value, sizeof value);
}

// The same region held by an object: the records, whether they were fresh, and the memory of the
// object's own when there is no store.
class cMarkedSRAMRegion
{
public:
    cMarkedSRAMRegion(cBatteryBackedSRAMManager* sram, std::size_t bytes, UWORD startMarker, UWORD endMarker)
        : mRecords(AllocateMarkedRecords(sram, bytes, startMarker, endMarker, mOwn, mFresh))
    {
    }
    cMarkedSRAMRegion(const cMarkedSRAMRegion&) = delete;
    cMarkedSRAMRegion& operator=(const cMarkedSRAMRegion&) = delete;

    bool IsFresh() const { return mFresh; }
    UBYTE* Bytes() const { return mRecords; }

    template <typename T>
    T Get(std::size_t offset) const
    {
        return ReadRecordField<T>(mRecords, offset);
    }
    template <typename T>
    void Set(std::size_t offset, T value)
    {
        WriteRecordField(mRecords, offset, value);
    }

private:
    // Declared before mRecords: the allocation fills them.
    std::unique_ptr<UBYTE[]> mOwn;
    bool mFresh = true;
    UBYTE* mRecords = nullptr;
};
