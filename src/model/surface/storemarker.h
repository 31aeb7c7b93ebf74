// The marker words that open and close a record of the surface store, little-endian.
#pragma once

#include "net/core/vxtypes.h"

inline UWORD ReadStoreMarker(const UBYTE* bytes)
{
    return UWORD(bytes[0] | (bytes[1] << 8));
}

inline void WriteStoreMarker(UBYTE* bytes, UWORD value)
{
    bytes[0] = UBYTE(value & 0xFF);
    bytes[1] = UBYTE(value >> 8);
}
