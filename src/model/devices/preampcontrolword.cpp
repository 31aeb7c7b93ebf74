#include "model/devices/preampcontrolword.h"

#include <algorithm>
#include <iterator>

namespace {

// Gain bits by whole decibel, 0 to 60 dB.
constexpr UWORD kPreampGainTable[] = {
    0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x1240, // 0-7
    0x0040, 0x0800, 0x0840, 0x1020, 0x1020, 0x0020, 0x0820, 0x04C0, // 8-15
    0x0440, 0x1260, 0x0060, 0x0860, 0x0C80, 0x0C40, 0x0C20, 0x06C0, // 16-23
    0x0640, 0x0620, 0x1A10, 0x0810, 0x0410, 0x0C10, 0x0610, 0x0610, // 24-31
    0x0850, 0x0260, 0x0C50, 0x0210, 0x0A10, 0x0A10, 0x0250, 0x0830, // 32-39
    0x0630, 0x0230, 0x0230, 0x0A30, 0x0EB0, 0x0C70, 0x0270, 0x0A70, // 40-47
    0x0E30, 0x0E30, 0x0E70, 0x9080, 0x8450, 0x8C30, 0x8A30, 0x8A70, // 48-55
    0x1228, 0x1238, 0x0478, 0x0E38, 0x82A8,                         // 56-60
};
static_assert(std::size(kPreampGainTable) == 61, "one entry per decibel, 0 to 60");

} // namespace

UBYTE PreampGainIndex(SWORD gain)
{
    const int clamped = std::clamp<int>(gain, 0, kPreampHighestGain);
    return static_cast<UBYTE>(clamped >> 8);
}

UWORD PreampGainBits(UBYTE index)
{
    return kPreampGainTable[std::min<std::size_t>(index, std::size(kPreampGainTable) - 1)];
}

UWORD PreampControlWordWithGain(UWORD word, SWORD gain)
{
    return static_cast<UWORD>((word & kPreampKeptBits) | PreampGainBits(PreampGainIndex(gain)));
}

UWORD PreampControlWordWithBit(UWORD word, UWORD bit, bool on)
{
    return static_cast<UWORD>(on ? (word | bit) : (word & ~bit));
}
