// The control word of one preamp port of the surface and stage-box preamp drivers: bit 0 is left
// as it is, bit 1 switches the 48 V phantom power, bit 2 the pad, bits 3 to 15 set the gain from a
// table of whole decibels 0 to 60.
#pragma once

#include "net/core/vxtypes.h"

inline constexpr UWORD kPreampPhantomPowerBit = 0x0002;
inline constexpr UWORD kPreampPadBit = 0x0004;
inline constexpr UWORD kPreampKeptBits = 0x0007;
inline constexpr SWORD kPreampHighestGain = 0x3C00; // +60 dB

// The gain table's index of a gain in 1/256 dB: clamped to 0 .. +60 dB, the fraction dropped.
UBYTE PreampGainIndex(SWORD gain);
// The gain bits (3 to 15) of a table index 0 to 60 (a higher index gives the entry of 60).
UWORD PreampGainBits(UBYTE index);
// `word` with its gain bits set for `gain`; bits 0 to 2 are kept.
UWORD PreampControlWordWithGain(UWORD word, SWORD gain);
// `word` with one of the switch bits set or cleared.
UWORD PreampControlWordWithBit(UWORD word, UWORD bit, bool on);
