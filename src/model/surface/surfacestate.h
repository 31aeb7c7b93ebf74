// Battery-backed state of the surface objects: regions taken from the store in construction order
// (or, without a store, zeroed memory kept by the object), and guard words read and written at any
// address.
#pragma once

#include "net/core/vxtypes.h"
#include "net/files/batterybackedsrammanager.h"

#include <cstring>
#include <memory>
#include <vector>

inline UBYTE* AllocateSurfaceState(cBatteryBackedSRAMManager* sram, std::size_t size,
                                   std::vector<std::unique_ptr<UBYTE[]>>& own)
{
    if (sram)
        return static_cast<UBYTE*>(sram->AllocateBBSRAM(size));
    own.push_back(std::make_unique<UBYTE[]>(size ? size : 1));
    return own.back().get();
}

inline UWORD ReadStateWord(const UBYTE* address)
{
    UWORD value;
    std::memcpy(&value, address, sizeof value);
    return value;
}

inline void WriteStateWord(UBYTE* address, UWORD value)
{
    std::memcpy(address, &value, sizeof value);
}
