// Turns a channel's PAFL, the selected channel, the mix shown on the surface and optionally a scene
// recall on and off together (ids 6 and 18). Parameters: 0 the channel's PAFL, 1 the selected
// channel, 2 the shown mix, 3 the current scene. It is active (lit) while PAFL is on and the
// selection, the mix and the scene that its combo type and scene ask for all match.
#pragma once

#include "model/surface/softcontrol.h"

class cPAFLComboSoftControl : public cSoftControl
{
public:
    static constexpr UWORD kMaxScene = 500;

    cPAFLComboSoftControl(const char* name, const cSoftSetting* setting, UWORD index, cSoftLEDCallback* callback);
    ~cPAFLComboSoftControl() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void SwitchChanged(UBYTE state) override;
    bool RecreateOnMixerConfigurationChange() const override { return mChannel.mStripType != STRIP_INPUT; }
    bool RecreateOnInputConfigurationChange() const override { return mChannel.mStripType == STRIP_INPUT; }

    bool IsActive() const { return mActive; }

private:
    bool SceneSet() const { return mScene >= 1 && mScene <= kMaxScene; }
    bool UsesSelect() const { return mComboType == 0 || mComboType == 2; }
    bool UsesMix() const { return mComboType == 0 || mComboType == 1; }
    void Update();

    sChannelStripKey mChannel;
    int mComboType = 0;
    UWORD mScene = 0;
    bool mActive = false;
    bool mPAFL = false;
    sChannelStripKey mSelected;
    sChannelStripKey mCurrentMix;
    UWORD mCurrentScene = 0;
};
