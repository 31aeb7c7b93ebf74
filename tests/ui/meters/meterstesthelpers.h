// Helpers of the meter tests.
#pragma once

#include "net/core/vxtypes.h"

#include <vector>

namespace meterstest {

// The payload of a level inform: a big-endian signed level.
inline std::vector<UBYTE> Level(GAIN level)
{
    const auto word = static_cast<UWORD>(level);
    return { UBYTE(word >> 8), UBYTE(word & 0xFF) };
}

} // namespace meterstest
