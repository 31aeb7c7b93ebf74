// The channel manager as the UI manager holder uses it so far: one channel per strip key (the 48
// inputs, paired as the local unit's input configuration links them, and every strip of the other
// types up to the most the name and colour managers carry), found by strip type and number. The
// channel model's manager (mix slots from the mixer configuration, routing points, channel
// listeners) takes this class's place and keeps its interface.
//
// Made and deleted on the GUI thread; the updates run on the message pump, the look-ups anywhere:
// the channels themselves stay for the manager's life.
#pragma once

#include "console/channels/channel.h"
#include "net/core/vxtypes.h"
#include "net/records/channelstriptype.h"

#include <memory>
#include <vector>

class cAudioSendRecievePointManager;

class cChannelManager
{
public:
    explicit cChannelManager(cAudioSendRecievePointManager* pointManager);
    ~cChannelManager();
    cChannelManager(const cChannelManager&) = delete;
    cChannelManager& operator=(const cChannelManager&) = delete;

    // The channel of the strip; null for type 0, an unknown type or a number beyond the type's
    // strips.
    cChannel* GetChannel(eChannelStripType type, UBYTE number) const;
    UBYTE GetNumberOfChannels(eChannelStripType type) const;

    // Pairs the inputs again from the local unit's input configuration.
    void UpdateInputChannels();
    // After a mixer-configuration change. The strips of this model do not depend on it.
    void UpdateMixChannels(bool flag);

    cAudioSendRecievePointManager* GetAudioSendRecievePointManager() const { return mPointManager; }

private:
    cAudioSendRecievePointManager* mPointManager;
    std::vector<std::unique_ptr<cChannel>> mChannels[STRIP_MIDI + 1];
};
