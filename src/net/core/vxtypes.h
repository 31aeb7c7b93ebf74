// Fixed-width integer names used for everything that crosses the network or the model.
#pragma once

#include <cstdint>

using UBYTE = std::uint8_t;
using SBYTE = std::int8_t;
using UWORD = std::uint16_t;
using SWORD = std::int16_t;
using ULONG = std::uint32_t;
using SLONG = std::int32_t;

// Level of metering and parameter interfaces, in 1/256 dB; 0x8001 (-32767) means off.
using GAIN = SWORD;

inline constexpr UWORD kNoConnection = 0xFFFF;
inline constexpr UWORD kNoHandle = 0xFFFF;
inline constexpr UWORD kLocalConnection = 0;
