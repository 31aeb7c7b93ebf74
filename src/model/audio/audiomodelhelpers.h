// Small helpers shared by the objects of the mixing model.
#pragma once

#include "net/core/vxtypes.h"
#include "net/files/batterybackedsrammanager.h"

#include <memory>

class cNetObject;
class cVXNetMessage;

// The battery-backed record of an object: `sizeof(tState)` bytes from the store, or (without a
// store) a zeroed record of the object's own in `own`. The record type must be packed (any address).
template <typename tState>
tState* AllocateModelState(cBatteryBackedSRAMManager* sram, std::unique_ptr<tState>& own)
{
    static_assert(alignof(tState) == 1, "battery-backed records sit at any address");
    if (sram)
        return static_cast<tState*>(sram->AllocateBBSRAM(sizeof(tState)));
    own = std::make_unique<tState>();
    return own.get();
}

// Informs every subscriber of `method` of `object` (none is skipped as the sender) with `length`
// bytes, built in the object's scratch message `message`.
void InformEverySubscriber(cNetObject& object, cVXNetMessage& message, UWORD method, const UBYTE* bytes,
                           UWORD length);
