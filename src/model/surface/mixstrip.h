// The strip control base of every mix channel (groups, auxes, FX sends, mains, matrices): links
// the strip to its mix channel in the mix mixer (level, mute, DCA mute, PAFL, DCA, wedge and IEM
// assignments), to the metering repeater and to the scene safe manager; moves the channel level
// from the fader.
//
// Not built here yet: the matrix sends of a mix (parameters 34-113 with their links), its gain
// from the external input's preamp and the source label of the mix's output patch; these come
// with the mix strip's own work.
#pragma once

#include "model/surface/channelstripcontrol.h"

class cChannelMapperDiscovery;

class cMixStrip : public cChannelStripControl
{
public:
    cMixStrip(const char* name, UWORD numberOfParameters, eChannelStripType type, UBYTE number,
              cBankSwitcherManager* manager, cStageBoxDiscoveryObjectBase* discovery, cChannelMapperDiscovery* mapper);
    ~cMixStrip() override;

    void FaderMoved(UWORD level, cChannelListener* from) override;
    void Connect(cChannelListener* listener) override;
    // The mix bus number of the channel (output-bus numbering).
    UBYTE GetMixNumber() const { return mMixBus; }

protected:
    void CreateMixLinks(bool unlink);
    // Its own mix is the selected one.
    bool OwnMixSelected() const
    {
        return mCurrentMixChannelType == mStripType && mMixNumber == mStripNumber;
    }
    bool HasRoutingPermission() const;

    cChannelMapperDiscovery* mMapper;
    UBYTE mMixBus = 0;
};
