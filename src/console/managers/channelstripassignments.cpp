/*
 * Holds one bank's strip keys by layer and strip, each blank until set; reading and writing share
 * one range check, which reports a bad position.
 */
#include "console/managers/channelstripassignments.h"

#include "net/core/errorreport.h"

cChannelStripAssignments::cChannelStripAssignments(eBank bank, UBYTE stripCount)
    : mBank(bank)
    , mStripCount(stripCount)
{
    for (std::vector<sChannelStripKey>& layer : mLayers)
        layer.assign(stripCount, sChannelStripKey {});
}

bool cChannelStripAssignments::Check(UBYTE layer, UBYTE strip) const
{
    if (layer >= kNumberOfLayers) {
        VX_REPORT_ERROR("Invalid Layer %d", layer);
        return false;
    }
    if (strip >= mStripCount) {
        VX_REPORT_ERROR("Invalid Strip %d", strip);
        return false;
    }
    return true;
}

// The reference is to the stored key itself, so a later set shows through it. With 12 strips,
// strip 11 is the last; 12 gives the blank key.
const sChannelStripKey& cChannelStripAssignments::GetChannelStripKey(UBYTE layer, UBYTE strip) const
{
    return Check(layer, strip) ? mLayers[layer][strip] : mBlankKey;
}

void cChannelStripAssignments::SetChannelStripKey(UBYTE layer, UBYTE strip, const sChannelStripKey& key)
{
    if (Check(layer, strip))
        mLayers[layer][strip] = key;
}
