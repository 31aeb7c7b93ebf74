// A channel of the user interface's channel model, as far as the UI manager holder and its
// listeners use it so far: its strip key and, for an input of a stereo-linked pair, its side of
// the pair and its partner. The channel objects of the channel model (with their routing points,
// names and processing) take this class's place.
//
// The pairing changes on the message pump (input configuration) while the GUI thread reads it:
// the flags and the partner are atomic.
#pragma once

#include "net/records/channelstripkey.h"

#include <atomic>

class cChannel
{
public:
    explicit cChannel(sChannelStripKey key, bool stereo = false)
        : mKey(key)
        , mStereo(stereo)
    {
    }
    cChannel(const cChannel&) = delete;
    cChannel& operator=(const cChannel&) = delete;

    sChannelStripKey GetChannelStripKey() const { return mKey; }
    // One channel for both sides (stereo mixes, FX returns, the IEM) or one side of an input pair.
    bool IsStereo() const { return mStereo.load(); }
    // False only for the second input of a stereo-linked pair.
    bool IsFirstOfPair() const { return mFirstOfPair.load(); }
    // The other input of a stereo-linked pair; null otherwise.
    cChannel* GetStereoPartner() const { return mPartner.load(); }

    // Set by the channel manager: `partner` null makes the channel a single one.
    void SetStereoPartner(cChannel* partner, bool firstOfPair)
    {
        mPartner.store(partner);
        mFirstOfPair.store(partner == nullptr || firstOfPair);
        mStereo.store(partner != nullptr);
    }

private:
    const sChannelStripKey mKey;
    std::atomic<bool> mStereo;
    std::atomic<bool> mFirstOfPair { true };
    std::atomic<cChannel*> mPartner { nullptr };
};
