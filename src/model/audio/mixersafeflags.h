// Scene-safe and recall-filter flags as the mixers read them when they apply a stored status: one
// flag byte per guarded item (nonzero = set, the item is left alone by a recall). The records are
// plain byte arrays in item order, shared with the scene memory that stores them.
//
// Seam: the scene safe manager and the recall filter manager of the scene memory hold these
// records; the mixers reach them through cMixerSafeFlagSource, which the managers implement once
// they are built. Until then the audio core has no source and every recall applies everything.
#pragma once

#include "net/core/vxtypes.h"

#include <cstring>

// Clear, SetAll and merging (ORing flag by flag) for a record made of flag bytes only.
template <typename tRecord>
struct sSafeFlagRecord
{
    void Clear() { std::memset(Bytes(), 0, sizeof(tRecord)); }
    void SetAll() { std::memset(Bytes(), 1, sizeof(tRecord)); }
    tRecord& operator|=(const tRecord& other)
    {
        const auto* from = reinterpret_cast<const UBYTE*>(&other);
        UBYTE* to = Bytes();
        for (std::size_t i = 0; i < sizeof(tRecord); ++i)
            to[i] = (to[i] != 0 || from[i] != 0) ? 1 : 0;
        return static_cast<tRecord&>(*this);
    }

private:
    UBYTE* Bytes() { return reinterpret_cast<UBYTE*>(static_cast<tRecord*>(this)); }
};

// One input channel (13 bytes).
struct sInputChannelSafeFlags : sSafeFlagRecord<sInputChannelSafeFlags>
{
    UBYTE mLevel = 0;      // the fader
    UBYTE mMute = 0;
    UBYTE mPan = 0;        // the main pan
    UBYTE mRouting = 0;    // assignments, sends, main assignments, monitor-follow flags
    UBYTE mDCA = 0;        // the 16 DCA memberships
    UBYTE mNameColour = 0;
    UBYTE mTrim = 0;
    UBYTE mHPF = 0;
    UBYTE mInsert = 0;
    UBYTE mPEQ = 0;
    UBYTE mDynamics = 0;
    UBYTE mDelay = 0;
    UBYTE mDirectOut = 0;
};

// One mix bus (12 bytes).
struct sMixChannelSafeFlags : sSafeFlagRecord<sMixChannelSafeFlags>
{
    UBYTE mTrim = 0;
    UBYTE mInsert = 0;
    UBYTE mPEQ = 0;
    UBYTE mDynamics = 0;
    UBYTE mGEQ = 0;
    UBYTE mLevel = 0;
    UBYTE mMute = 0;
    UBYTE mPan = 0;        // also the pans of the sends that feed the bus
    UBYTE mRouting = 0;    // also every input's assignment or send to the bus
    UBYTE mDCA = 0;
    UBYTE mDelay = 0;
    UBYTE mNameColour = 0;
};

// One FX send (5 bytes): the mono FX sends of the configuration first, then the stereo ones.
struct sFXSendSafeFlags : sSafeFlagRecord<sFXSendSafeFlags>
{
    UBYTE mLevel = 0;
    UBYTE mMute = 0;
    UBYTE mRouting = 0;    // also every input's send to the FX send
    UBYTE mDCA = 0;
    UBYTE mNameColour = 0;
};

// One DCA (4 bytes).
struct sDCASafeFlags : sSafeFlagRecord<sDCASafeFlags>
{
    UBYTE mAssigns = 0;    // no channel's membership of this DCA changes
    UBYTE mLevel = 0;      // the level and the fader-to-zero flag
    UBYTE mMute = 0;
    UBYTE mNameColour = 0;
};

static_assert(sizeof(sInputChannelSafeFlags) == 13);
static_assert(sizeof(sMixChannelSafeFlags) == 12);
static_assert(sizeof(sFXSendSafeFlags) == 5);
static_assert(sizeof(sDCASafeFlags) == 4);

// Where the mixers read the stored flags of one set (the scene safes or the recall filter).
class cMixerSafeFlagSource
{
public:
    static constexpr int kNumberOfInputs = 48;
    static constexpr int kNumberOfMixBuses = 20;
    static constexpr int kNumberOfFXSends = 8;
    static constexpr int kNumberOfDCAs = 16;

    virtual ~cMixerSafeFlagSource() = default;
    // An index past the set gives a clear record.
    virtual sInputChannelSafeFlags GetInputChannelSafeFlags(UBYTE input) const = 0;
    virtual sMixChannelSafeFlags GetMixChannelSafeFlags(UBYTE bus) const = 0;
    virtual sFXSendSafeFlags GetFXSendSafeFlags(UBYTE send) const = 0;
    virtual sDCASafeFlags GetDCASafeFlags(UBYTE dca) const = 0;
};

// The guards of one status application besides the inputs' own: every mix bus, FX send and DCA.
// Unconditional recalls (M_ALL_SET_CURRENT_STORE) use all-clear guards; conditional ones
// (M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED) the scene safes ORed with the recall filter.
struct sMixerRecallGuards
{
    sMixChannelSafeFlags mMixBuses[cMixerSafeFlagSource::kNumberOfMixBuses];
    sFXSendSafeFlags mFXSends[cMixerSafeFlagSource::kNumberOfFXSends];
    sDCASafeFlags mDCAs[cMixerSafeFlagSource::kNumberOfDCAs];
};
