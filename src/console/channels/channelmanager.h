// The channel model's one owner of channels: one cChannel for every mixer slot (48 inputs, 20 mix
// buses, 16 FX send and 16 FX return slots, 16 DCAs, the wedge and the IEM, 32 MIDI strips; 150
// in all), made once and kept for the life of the manager. It hands channels out by strip key or
// strip type, reconfigures them when the local unit's input or mixer configuration changes, and
// as the parent of the two PAFL receive points keeps the right PAFL target on the same source as
// the left.
//
// Slots 2k and 2k + 1 of inputs, FX sends and FX returns are each other's stereo partners; mix
// slots are paired by their buses (the two buses of a stereo mix), so that a stereo mix placed on
// an odd bus is paired right; DCA, monitor and MIDI channels have no partner. A channel is active
// when it carries a strip and is the first (left) of its pair.
//
// The UI manager holder makes the manager after the point manager, calls UpdateInputChannels and
// UpdateMixChannels from its configuration handlers (the message pump) and deletes it before the
// point manager. Look-ups run on any thread: the channel objects stay for the manager's life.
#pragma once

#include "console/channels/channel.h"
#include "console/routing/audiorecievepointparent.h"
#include "net/core/vxtypes.h"
#include "net/records/channelstripkey.h"

#include <QList>

class cAudioSendRecievePointManager;
class cUINameColourManager;

class cChannelManager : public cAudioRecievePointParent
{
public:
    static constexpr int kNumberOfInputChannels = 48;
    static constexpr int kNumberOfMixChannels = 20;
    static constexpr int kNumberOfFXSendChannels = 16;
    static constexpr int kNumberOfFXReturnChannels = 16;
    static constexpr int kNumberOfDCAChannels = 16;
    static constexpr int kNumberOfMIDIChannels = 32;

    // `names`: the UI name and colour manager that the channels take their names and colours from.
    cChannelManager(cAudioSendRecievePointManager* pointManager, cUINameColourManager* names);
    ~cChannelManager() override;

    // The channel of a strip: for a stereo mix, FX send or FX return its left channel; null for
    // type 0, a mix or FX send the configuration lacks, or a number beyond its type's channels;
    // an unknown type is reported.
    cChannel* GetChannel(eChannelStripType type, UBYTE number) const;
    cChannel* GetChannel(sChannelStripKey key) const { return GetChannel(key.mStripType, key.mStripNumber); }
    // The channels of a type as the pages list them (active channels; the mixes in number order).
    // Both FX send types give every active FX send.
    QList<cChannel*> GetChannels(eChannelStripType type) const;
    // The channels of the keys, in list order (null entries included).
    QList<cChannel*> GetChannels(const QList<sChannelStripKey>& keys) const;

    // Every slot, in slot order.
    QList<cChannel*> GetInputChannels() const { return mInputChannels; }
    QList<cChannel*> GetMixChannels() const { return mMixChannels; }
    QList<cChannel*> GetFXSendChannels() const { return mFXSendChannels; }
    QList<cChannel*> GetFXReturnChannels() const { return mFXReturnChannels; }
    QList<cChannel*> GetDCAChannels() const { return mDCAChannels; }
    QList<cChannel*> GetMonitorChannels() const { return { mWedgeChannel, mIEMChannel }; }
    QList<cChannel*> GetMIDIChannels() const { return mMIDIChannels; }
    // The active channels, in slot order.
    QList<cChannel*> GetActiveInputChannels() const { return ActiveChannels(mInputChannels); }
    QList<cChannel*> GetActiveMixChannels() const { return ActiveChannels(mMixChannels); }
    QList<cChannel*> GetActiveFXSendChannels() const { return ActiveChannels(mFXSendChannels); }
    QList<cChannel*> GetActiveFXReturnChannels() const { return ActiveChannels(mFXReturnChannels); }

    // After an input configuration change: the inputs are configured again.
    void UpdateInputChannels();
    // After a mixer configuration change: mix and FX send channels are configured and paired
    // again, and the stereo mixes re-patched.
    void UpdateMixChannels();

    cAudioSendRecievePointManager* GetAudioSendRecievePointManager() const { return mPointManager; }

    void RecievePointsChanged() override {}
    // The right PAFL target follows the left.
    void RepatchPoints() override;

private:
    static QList<cChannel*> ActiveChannels(const QList<cChannel*>& channels);
    static void PairChannels(const QList<cChannel*>& channels);
    void PairMixChannels();
    QList<cChannel*> CreateChannels(eChannelSlotType type, int count, cUINameColourManager* names);
    void RepatchMixChannels();

    QList<cChannel*> mInputChannels;
    QList<cChannel*> mMixChannels;
    QList<cChannel*> mFXSendChannels;
    QList<cChannel*> mFXReturnChannels;
    QList<cChannel*> mDCAChannels;
    cChannel* mWedgeChannel = nullptr;
    cChannel* mIEMChannel = nullptr;
    QList<cChannel*> mMIDIChannels;
    cAudioSendRecievePointManager* mPointManager;
};
