// A battery-backed region of a device object: the start marker (2 bytes), the records and the end
// marker (2 bytes), taken from the store one after another, so that the same requests in the same
// order find them again at the next start. Without a store the region is zeroed memory of the
// object's own. When either marker was wrong the region is fresh and the owner writes its
// first-use values; the markers are written either way. Fields are read and written at byte
// offsets in the machine's order (the region sits at any address).
#pragma once

#include "net/core/vxtypes.h"

#include <cstddef>
#include <cstring>
#include <memory>

class cBatteryBackedSRAMManager;

class cMarkedSRAMRegion
{
public:
    cMarkedSRAMRegion(cBatteryBackedSRAMManager* sram, std::size_t bytes, UWORD startMarker, UWORD endMarker);
    cMarkedSRAMRegion(const cMarkedSRAMRegion&) = delete;
    cMarkedSRAMRegion& operator=(const cMarkedSRAMRegion&) = delete;

    bool IsFresh() const { return mFresh; }
    UBYTE* Bytes() const { return mRecords; }

    template <typename T>
    T Get(std::size_t offset) const
    {
        T value {};
        std::memcpy(&value, mRecords + offset, sizeof value);
        return value;
    }
    template <typename T>
    void Set(std::size_t offset, T value)
    {
        std::memcpy(mRecords + offset, &value, sizeof value);
    }

private:
    UBYTE* mRecords = nullptr;
    std::unique_ptr<UBYTE[]> mOwn;
    bool mFresh = true;
};
