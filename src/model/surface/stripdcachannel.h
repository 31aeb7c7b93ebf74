// The three smallest strip controls: a DCA ("DCA Levels and Mutes"), the mono wedge or stereo IEM
// monitor ("Monitor Mixer") and the unassigned strip (no channel, no links). On every selection
// they show their own level and clear the mix indicators.
#pragma once

#include "model/surface/channelstripcontrol.h"

class cChannelMapperDiscovery;

// The view every one of them resets on a selection and on connect.
class cPlainStrip : public cChannelStripControl
{
public:
    cPlainStrip(const char* name, eChannelStripType type, UBYTE number, cBankSwitcherManager* manager,
                cStageBoxDiscoveryObjectBase* discovery);
    ~cPlainStrip() override;

    void Connect(cChannelListener* listener) override;
    void SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE mixIndex) override;
    void FaderMoved(UWORD level, cChannelListener* from) override;

protected:
    void ResetView(cChannelListener& listener, UWORD fader);
};

class cStripDCAChannel : public cPlainStrip
{
public:
    cStripDCAChannel(const char* name, UBYTE number, cBankSwitcherManager* manager,
                     cStageBoxDiscoveryObjectBase* discovery);
    ~cStripDCAChannel() override;
    bool HasPan() const override { return false; }
};

class cStripMonitorChannel : public cPlainStrip
{
public:
    cStripMonitorChannel(const char* name, eChannelStripType type, cBankSwitcherManager* manager,
                         cStageBoxDiscoveryObjectBase* discovery, cChannelMapperDiscovery* mapper);
    ~cStripMonitorChannel() override;
    bool HasPan() const override { return false; }
    void PAFLPressed(UBYTE state, cChannelListener* from) override;
    void SafePressed(UBYTE state, cChannelListener* from) override;
    // The output socket the monitor is patched to: "S-%d", "M-%d", "USB" or "NotAs".
    void UpdateSourceLabel() override;

private:
    void BuildSourceLabel();

    cChannelMapperDiscovery* mMapper;
};

class cStripUnusedChannel : public cPlainStrip
{
public:
    cStripUnusedChannel(cBankSwitcherManager* manager, cStageBoxDiscoveryObjectBase* discovery);
    ~cStripUnusedChannel() override;

    void Connect(cChannelListener* listener) override;
    void FaderMoved(UWORD, cChannelListener*) override {}
    void MutePressed(UBYTE state, cChannelListener* from) override;
    void PAFLPressed(UBYTE state, cChannelListener* from) override;
    bool HasPan() const override { return false; }
};
