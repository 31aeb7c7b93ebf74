// The flag records of scene safes and recall filters: one byte per item of a channel or of the
// console (0 clear, 1 set), in a fixed byte order that the safes status block, the SRAM state of
// the scene safe managers and the mixers that honour the flags all share. A set flag tells a
// scene recall to leave that item alone.
//
// Every record clears itself on construction and offers Clear, SetAll, copy and merge (|=, each
// flag ORed in from the other record); a mixer builds the flags it acts on by copying a scene-safe
// record and merging the recall-filter record of the same index into it. IsFullySafe is 1 when
// every item is set. The records are plain bytes with no gaps (they live in mapped SRAM).
#pragma once

#include "net/core/vxtypes.h"

#include <cstddef>
#include <cstring>

template <typename tRecord>
struct sSafeFlagBytes
{
    UBYTE* Bytes() { return reinterpret_cast<UBYTE*>(static_cast<tRecord*>(this)); }
    const UBYTE* Bytes() const { return reinterpret_cast<const UBYTE*>(static_cast<const tRecord*>(this)); }
    static constexpr std::size_t Size() { return sizeof(tRecord); }

    void Clear() { std::memset(Bytes(), 0, Size()); }
    void SetAll() { std::memset(Bytes(), 1, Size()); }
};

template <typename tRecord>
struct sSafeFlagRecord : sSafeFlagBytes<tRecord>
{
    tRecord& operator|=(const tRecord& other)
    {
        for (std::size_t i = 0; i < this->Size(); ++i)
            this->Bytes()[i] |= other.Bytes()[i];
        return *static_cast<tRecord*>(this);
    }
    bool operator==(const sSafeFlagRecord& other) const
    {
        return std::memcmp(this->Bytes(), other.Bytes(), this->Size()) == 0;
    }
    UBYTE IsFullySafe() const
    {
        for (std::size_t i = 0; i < this->Size(); ++i) {
            if (!this->Bytes()[i])
                return 0;
        }
        return 1;
    }
};

// One per input channel 0-47.
struct sInputChannelSafeFlags : sSafeFlagRecord<sInputChannelSafeFlags>
{
    UBYTE mLevel = 0;      // the fader level
    UBYTE mMute = 0;       // the mute
    UBYTE mPan = 0;        // the pan
    UBYTE mRouting = 0;    // bus and main assignments
    UBYTE mDCA = 0;        // the 16 DCA assignments
    UBYTE mNameColour = 0; // name and colour
    UBYTE mTrim = 0;       // the digital attenuator
    UBYTE mHPF = 0;        // the high-pass filter
    UBYTE mInsert = 0;     // the insert
    UBYTE mPEQ = 0;        // the parametric EQ
    UBYTE mDynamics = 0;   // gate, compressor, their side-chain filters and source selects
    UBYTE mDelay = 0;      // the input delay
    UBYTE mDirectOut = 0;  // the direct output
};

// The first six items of an input record: the part that the mixers read.
struct sInputMixerSafeFlags : sSafeFlagBytes<sInputMixerSafeFlags>
{
    UBYTE mLevel = 0;
    UBYTE mMute = 0;
    UBYTE mPan = 0;
    UBYTE mRouting = 0;
    UBYTE mDCA = 0;
    UBYTE mNameColour = 0;
};

// One per mix bus 0-19 (bus order of the mixer configuration).
struct sMixChannelSafeFlags : sSafeFlagRecord<sMixChannelSafeFlags>
{
    UBYTE mTrim = 0;       // the bus's digital attenuator
    UBYTE mInsert = 0;     // the insert
    UBYTE mPEQ = 0;        // the parametric EQ
    UBYTE mDynamics = 0;   // compressor, side-chain filter and source select
    UBYTE mGEQ = 0;        // the graphic EQ
    UBYTE mLevel = 0;      // master level
    UBYTE mMute = 0;       // master mute
    UBYTE mPan = 0;        // master pan
    UBYTE mRouting = 0;    // master routing and the bus's send source select
    UBYTE mDCA = 0;        // master DCA assignments
    UBYTE mDelay = 0;      // the mix delay
    UBYTE mNameColour = 0; // name and colour
};

// One per FX return half 0-15 (return r has halves 2r and 2r + 1; mNameColour and mPEQ act from
// the even half only, for the whole return).
struct sFXReturnSafeFlags : sSafeFlagRecord<sFXReturnSafeFlags>
{
    UBYTE mLevel = 0;
    UBYTE mMute = 0;
    UBYTE mPan = 0;
    UBYTE mRouting = 0;
    UBYTE mDCA = 0;
    UBYTE mNameColour = 0;
    UBYTE mPEQ = 0;
};

// One per FX send 0-7 (the mono FX sends of the configuration first, then the stereo ones).
struct sFXSendSafeFlags : sSafeFlagRecord<sFXSendSafeFlags>
{
    UBYTE mLevel = 0;
    UBYTE mMute = 0;
    UBYTE mRouting = 0;
    UBYTE mDCA = 0;
    UBYTE mNameColour = 0;
};

// One per DCA 0-15.
struct sDCASafeFlags : sSafeFlagRecord<sDCASafeFlags>
{
    UBYTE mAssigns = 0; // membership: no channel's assignment to this DCA changes
    UBYTE mLevel = 0;
    UBYTE mMute = 0;
    UBYTE mNameColour = 0;
};

// One per FX unit 0-7: the unit's program and settings.
struct sFXUnitSafeFlags : sSafeFlagRecord<sFXUnitSafeFlags>
{
    UBYTE mFXUnit = 0;
};

// One for the console.
struct sGeneralSafeFlags : sSafeFlagRecord<sGeneralSafeFlags>
{
    UBYTE mPatchbay = 0;
    UBYTE mIOPort = 0;
    UBYTE mOutputPolarity = 0;
    UBYTE mTalkbackHPF = 0;
    UBYTE mStripAssignsLeft = 0;
    UBYTE mStripAssignsMiddle = 0;
    UBYTE mStripAssignsRight = 0;
    UBYTE mChannelGanging = 0;
    UBYTE mQuorlMonitorMode = 0;
    UBYTE mGlobalDirectOutput = 0;
    UBYTE mAMM = 0;
    UBYTE mFXGlobalTap = 0;
};

// Soft keys 0-13 (consoles with 10 user keys use the first 10).
struct sSoftKeySafeFlags : sSafeFlagRecord<sSoftKeySafeFlags>
{
    static constexpr int kNumberOfKeys = 14;
    UBYTE mKeys[kNumberOfKeys] = {};
};

// One per MIDI strip 0-31. Fully safe: mNameColour when mStrip is set, else 0.
struct sMIDIStripSafeFlags : sSafeFlagRecord<sMIDIStripSafeFlags>
{
    UBYTE mStrip = 0;
    UBYTE mNameColour = 0;

    UBYTE IsFullySafe() const { return mStrip ? mNameColour : 0; }
};

static_assert(sizeof(sInputChannelSafeFlags) == 13);
static_assert(sizeof(sInputMixerSafeFlags) == 6);
static_assert(sizeof(sMixChannelSafeFlags) == 12);
static_assert(sizeof(sFXReturnSafeFlags) == 7);
static_assert(sizeof(sFXSendSafeFlags) == 5);
static_assert(sizeof(sDCASafeFlags) == 4);
static_assert(sizeof(sFXUnitSafeFlags) == 1);
static_assert(sizeof(sGeneralSafeFlags) == 12);
static_assert(sizeof(sSoftKeySafeFlags) == 14);
static_assert(sizeof(sMIDIStripSafeFlags) == 2);

// Counts of the flag sets.
inline constexpr int kSafeInputs = 48;
inline constexpr int kSafeFXUnits = 8;
inline constexpr int kSafeFXReturnHalves = 16;
inline constexpr int kSafeFXSends = 8;
inline constexpr int kSafeMixBuses = 20;
inline constexpr int kSafeDCAs = 16;
inline constexpr int kSafeSoftKeys = sSoftKeySafeFlags::kNumberOfKeys;
inline constexpr int kSafePreamps = 52;
inline constexpr int kSafeMIDIStrips = 32;
inline constexpr int kSafeGeneralFlags = 12;
