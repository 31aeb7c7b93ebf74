/*
 * Hands out a record's fields in call order, from the battery-backed store when there is one and
 * otherwise from zeroed heap blocks the record owns.
 */
#include "model/processing/sramrecord.h"

#include "net/core/errorreport.h"
#include "net/files/batterybackedsrammanager.h"

cSRAMRecord::cSRAMRecord(cBatteryBackedSRAMManager* manager, const char* owner)
    : mManager(manager)
{
    if (!mManager)
        VX_REPORT_ERROR("%s: no battery-backed memory, the state is not kept", owner ? owner : "");
}

void* cSRAMRecord::Allocate(std::size_t size)
{
    if (mManager)
        return mManager->AllocateBBSRAM(size);
    mOwnBlocks.push_back(std::make_unique<UBYTE[]>(size > 0 ? size : 1));
    return mOwnBlocks.back().get();
}
