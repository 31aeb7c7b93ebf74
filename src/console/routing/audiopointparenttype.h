// What owns a routing point: the kind of every point parent (cAudioSendPointParent,
// cAudioRecievePointParent). A point without parent reports PARENT_NONE.
#pragma once

enum eAudioPointParentType : int
{
    PARENT_NONE = 0,
    PARENT_CHANNEL = 1,         // cChannel
    PARENT_FX_UNIT = 2,         // cFXUnit
    PARENT_SOCKET = 3,          // cSocket
    PARENT_CHANNEL_MANAGER = 4, // cChannelManager, for the two TARGET_PAFL receive points
};
