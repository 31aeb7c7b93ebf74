// The strip control of a mono or stereo matrix: its mix channel, name and colour, and whether each
// feeding mix (the groups, auxes and mains: the mix buses below the first matrix) sends to it
// (0x22 + j on, 0x36 + j pre; only stored). A matrix has no matrix sends of its own: the send
// parameters 0x4A-0x71 addressed to it are ignored. With its own mix selected, the on and pre
// keys switch every feeding mix's send on or pre at once, alternately off and on.
#pragma once

#include "model/surface/mixstrip.h"

class cStripMatrixChannel : public cMixStrip
{
public:
    static constexpr UWORD kNumberOfParameters = 135;
    static constexpr UWORD P_FEED_ON_FIRST = 0x22;
    static constexpr UWORD P_FEED_PRE_FIRST = 0x36;

    cStripMatrixChannel(const char* name, eChannelStripType type, UBYTE number, cBankSwitcherManager* manager,
                        cStageBoxDiscoveryObjectBase* discovery, cChannelMapperDiscovery* mapper);
    ~cStripMatrixChannel() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void MixSwitchPressed(cChannelListener* from) override;
    void TogglePre() override;

    UBYTE GetNumberOfFeedingMixes() const { return mFeedingMixes; }
    bool GetFeedOn(UBYTE mix) const { return mix < kNumberOfBuses && mFeedOn[mix]; }
    bool GetFeedPre(UBYTE mix) const { return mix < kNumberOfBuses && mFeedPre[mix]; }

protected:
    void GetMixView(sMixView& view) const override;

private:
    // Every feeding mix's on (or pre) flag to the master state, each change sent; the state then
    // flips.
    void SetAllFeeds(bool pre);

    UBYTE mFeedingMixes = 0;
    bool mFeedOn[kNumberOfBuses] {};
    bool mFeedPre[kNumberOfBuses] {};
    bool mAllOn = false;
    bool mAllPre = true;
};
