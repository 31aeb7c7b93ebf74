/*
 * Takes a marker, records and a second marker from the store or the heap, judges by the old
 * markers whether the records survived, then stamps both.
 */
#include "net/files/markedrecords.h"

#include "net/files/batterybackedsrammanager.h"

UBYTE* AllocateMarkedRecords(cBatteryBackedSRAMManager* sram, std::size_t bytes, UWORD startMarker, UWORD endMarker,
                             std::unique_ptr<UBYTE[]>& own, bool& fresh)
{
    constexpr std::size_t kMarkerSize = sizeof(UWORD);
    UBYTE* start = nullptr;
    UBYTE* records = nullptr;
    UBYTE* end = nullptr;
    if (sram) {
        start = static_cast<UBYTE*>(sram->AllocateBBSRAM(kMarkerSize));
        records = static_cast<UBYTE*>(sram->AllocateBBSRAM(bytes));
        end = static_cast<UBYTE*>(sram->AllocateBBSRAM(kMarkerSize));
    } else {
        // make_unique zeroes the array, so nonzero markers make such a region fresh.
        own = std::make_unique<UBYTE[]>(bytes + 2 * kMarkerSize);
        start = own.get();
        records = start + kMarkerSize;
        end = records + bytes;
    }
    // Compared before the markers are written below; afterwards every region would look intact.
    fresh = ReadRecordField<UWORD>(start, 0) != startMarker || ReadRecordField<UWORD>(end, 0) != endMarker;
    if (fresh && sram)
        sram->RecordsWereReset();
    WriteRecordField(start, 0, startMarker);
    WriteRecordField(end, 0, endMarker);
    return records;
}
