// The strip control of a main mix: the stereo main (type 9, number 0) with its balance (the mix
// pan, parameter 0x72), or the mono or centre main (type 8, number 2), which has no pan. With a
// matrix selected it shows and switches its send to that matrix; any other selection shows the
// channel level with the keys showing nothing.
#pragma once

#include "model/surface/mixstrip.h"

class cStripMainChannel : public cMixStrip
{
public:
    static constexpr UWORD kNumberOfParameters = 135;
    static constexpr UWORD P_BALANCE = 0x72;

    cStripMainChannel(const char* name, eChannelStripType type, UBYTE number, cBankSwitcherManager* manager,
                      cStageBoxDiscoveryObjectBase* discovery, cChannelMapperDiscovery* mapper);
    ~cStripMainChannel() override;

    bool HasPan() const override { return mStripType == STRIP_MAIN_LR; }
    bool GetShownPan(UWORD& pan) const override;
    void PanRotaryMoved(UWORD pan, cChannelListener* from) override;
    void MixSwitchPressed(cChannelListener* from) override;
    void TogglePre() override;

protected:
    void GetMixView(sMixView& view) const override;
};
