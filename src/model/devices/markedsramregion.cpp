/*
 * Brackets a record area with two markers, in battery-backed memory or in a private heap block
 * when there is no manager, and uses them to tell whether the records were written before.
 */
#include "model/devices/markedsramregion.h"

#include "net/files/batterybackedsrammanager.h"

cMarkedSRAMRegion::cMarkedSRAMRegion(cBatteryBackedSRAMManager* sram, std::size_t bytes, UWORD startMarker,
                                     UWORD endMarker)
{
    constexpr std::size_t kMarkerSize = sizeof(UWORD);
    UBYTE* start = nullptr;
    UBYTE* end = nullptr;
    if (sram) {
        start = static_cast<UBYTE*>(sram->AllocateBBSRAM(kMarkerSize));
        mRecords = static_cast<UBYTE*>(sram->AllocateBBSRAM(bytes));
        end = static_cast<UBYTE*>(sram->AllocateBBSRAM(kMarkerSize));
    } else {
        // make_unique zeroes the block, so with a nonzero marker the region counts as fresh.
        mOwn = std::make_unique<UBYTE[]>(bytes + 2 * kMarkerSize);
        start = mOwn.get();
        mRecords = start + kMarkerSize;
        end = mRecords + bytes;
    }
    UWORD stored[2] = {};
    // memcpy is used because these byte addresses need not be aligned for a UWORD.
    std::memcpy(&stored[0], start, kMarkerSize);
    std::memcpy(&stored[1], end, kMarkerSize);
    // One wrong marker is enough. This must be decided before the markers are written below, after
    // which they would match; the caller must then fill a fresh region with its defaults.
    mFresh = stored[0] != startMarker || stored[1] != endMarker;
    std::memcpy(start, &startMarker, kMarkerSize);
    std::memcpy(end, &endMarker, kMarkerSize);
}
