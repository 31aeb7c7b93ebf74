// The safes status block: the byte form in which a complete set of scene-safe or recall-filter
// flags travels in status messages, is archived with shows, is stored as a scene's recall filter
// and is written as the default filter file. Version 8 is 1,240 bytes:
//
//   0      version 8
//   1-9    the mixer configuration it was made under: mono groups, stereo groups, mono aux,
//          stereo aux, mono matrices, stereo matrices, main mix channels, mono FX, stereo FX
//   10     48 inputs, 13 bytes each (trim, HPF, insert, PEQ, dynamics, level, mute, pan,
//          routing, delay, direct out, DCA, name and colour)
//   634    8 FX units
//   642    16 FX return halves, 7 bytes each (PEQ, level, mute, pan, routing, DCA, name)
//   754    8 FX sends, 5 bytes each in record order
//   794    20 mix buses, 12 bytes each (record order with delay before DCA)
//   1034   16 DCAs, 4 bytes each
//   1098   the 12 general flags
//   1110   14 soft keys
//   1124   52 preamps
//   1176   32 MIDI strips, 2 bytes each
//
// Versions 1 to 7 are still read: they lack some sections or hold fewer items (see
// SafesStatusBlockSize), and the reader maps the stored mix buses and FX sends onto the current
// mixer configuration by category.
#pragma once

#include "model/scenes/safeflags.h"
#include "net/records/mixerconfigurationsettings.h"

#include <cstddef>

// A complete set of flags, in memory.
struct sSceneSafeFlagSet
{
    sInputChannelSafeFlags mInputs[kSafeInputs];
    sFXUnitSafeFlags mFXUnits[kSafeFXUnits];
    sFXReturnSafeFlags mFXReturns[kSafeFXReturnHalves];
    sFXSendSafeFlags mFXSends[kSafeFXSends];
    sMixChannelSafeFlags mMixes[kSafeMixBuses];
    sDCASafeFlags mDCAs[kSafeDCAs];
    sGeneralSafeFlags mGeneral;
    sSoftKeySafeFlags mSoftKeys;
    UBYTE mPreamps[kSafePreamps] = {};
    sMIDIStripSafeFlags mMIDIStrips[kSafeMIDIStrips];
};

// What a block read says of each record: its new content, and for the sections that a block may
// leave alone, which records it assigns (a cleared record counts as assigned). Inputs, FX units,
// FX returns, DCAs, the general record, soft keys and MIDI strips are always all assigned.
struct sSafesStatusBlockRead
{
    UBYTE mVersion = 0;
    sSceneSafeFlagSet mFlags;
    bool mFXSendAssigned[kSafeFXSends] = {};
    bool mMixAssigned[kSafeMixBuses] = {};
    bool mPreampAssigned[kSafePreamps] = {};
};

inline constexpr UBYTE kSafesStatusBlockVersion = 8;
inline constexpr std::size_t kSafesStatusBlockSize = 1240;

// The size of a block of the version; 0 for a version outside 1-8.
std::size_t SafesStatusBlockSize(UBYTE version);

// Writes the version-8 block of the flags as they stand (all 48 inputs, 20 buses, 8 FX sends,
// whatever the configuration) into `block` (kSafesStatusBlockSize bytes).
void WriteSafesStatusBlock(const sSceneSafeFlagSet& flags, const sMixerConfigurationSettings& configuration,
                           UBYTE* block);

// Reads a block of `length` bytes under the current configuration. False, with nothing read, for
// a version outside 1-8 or a block shorter than its version's size; the caller reports "Version
// mismatch". Bytes other than 0 and 1 are read as 1 and reported once per block, except in the FX
// send section, where any non-zero byte is 1.
bool ReadSafesStatusBlock(const UBYTE* block, std::size_t length, const sMixerConfigurationSettings& current,
                          sSafesStatusBlockRead& result);
