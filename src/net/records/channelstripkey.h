// The key that names a channel everywhere (pages, surface, routing): a channel strip type and a
// number within that type. The key {STRIP_NONE, 0} means no channel. Copied by value.
#pragma once

#include "net/core/vxtypes.h"
#include "net/records/channelstriptype.h"

struct sChannelStripKey
{
    eChannelStripType mStripType = STRIP_NONE;
    UBYTE mStripNumber = 0;

    bool operator==(const sChannelStripKey& other) const = default;
    bool IsEmpty() const { return mStripType == STRIP_NONE; }
};
