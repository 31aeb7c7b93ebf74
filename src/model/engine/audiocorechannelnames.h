// The channel names the remote-audio devices show: for each of the remote port's outputs 20-59, the
// name of the channel patched to it (the channel mapper's source of that output, taken to its
// channel strip) and the source itself. Read by the device manager on the action-tick thread.
#pragma once

#include "model/devices/quorldevicemanager.h"

class cAudioCoreDM;

class cAudioCoreChannelNames : public cQuorlChannelNames
{
public:
    static constexpr UBYTE kFirstOutput = 20;

    explicit cAudioCoreChannelNames(const cAudioCoreDM* audioCore);

    void GetChannelNameRecord(UBYTE index, UBYTE* name, UBYTE& sourceType, UBYTE& sourceNumber) const override;

private:
    const cAudioCoreDM* mAudioCore;
};
