// One bank's strip assignments: the channel strip key of every strip on each of the four layers.
// A plain table; its owner guards it.
#pragma once

#include "net/core/vxtypes.h"
#include "net/identity/kivsurfacehardwarediscoverybase.h"
#include "net/records/channelstripkey.h"

#include <vector>

class cChannelStripAssignments
{
public:
    static constexpr UBYTE kNumberOfLayers = 4;

    // Every key of the four layers (0, 0).
    cChannelStripAssignments(eBank bank, UBYTE stripCount);

    eBank GetBank() const { return mBank; }
    UBYTE GetStripCount() const { return mStripCount; }

    // A layer above 3 ("Invalid Layer %d") or a strip at or beyond the strip count ("Invalid Strip
    // %d") is reported and gives the blank key (0, 0); a bad index stores nothing.
    const sChannelStripKey& GetChannelStripKey(UBYTE layer, UBYTE strip) const;
    void SetChannelStripKey(UBYTE layer, UBYTE strip, const sChannelStripKey& key);

    // Whether (layer, strip) lies in the table, without a report.
    bool IsValid(UBYTE layer, UBYTE strip) const { return layer < kNumberOfLayers && strip < mStripCount; }

private:
    bool Check(UBYTE layer, UBYTE strip) const;

    const sChannelStripKey mBlankKey {};
    eBank mBank;
    UBYTE mStripCount;
    std::vector<sChannelStripKey> mLayers[kNumberOfLayers];
};
