// Moves a channel level (ids 7 up, 8 down) or a channel's send level to a mix (9 up, 10 down) in
// steps of 384 within the setting's range while its key is held: at the press, at the 12th tick
// after it and then on every tick. Levels below 0x5800 count as off: a step up from off lands on
// 0x5800 (or the minimum), a step down below it lands on 0. An LED control links nothing and never
// lights.
#pragma once

#include "model/surface/softcontrol.h"

class cLevelSoftControl : public cSoftControl
{
public:
    static constexpr UWORD kStep = 384;
    static constexpr UWORD kFloor = 0x5800;
    static constexpr UWORD kRepeatDelayTicks = 12;

    cLevelSoftControl(const char* name, const cSoftSetting* setting, UWORD index, cSoftLEDCallback* callback);
    ~cLevelSoftControl() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void ActionTick() override;
    void SwitchChanged(UBYTE state) override;
    bool RecreateOnMixerConfigurationChange() const override;
    bool RecreateOnInputConfigurationChange() const override;

    UWORD GetCurrent() const { return mCurrent; }

private:
    void Step();

    sChannelStripKey mChannel;
    sChannelStripKey mSendChannel;
    bool mUp;
    bool mSend;
    UWORD mMinimum = 0;
    UWORD mMaximum = 0;
    UWORD mCurrent = 0;
    UWORD mRepeatCount = kRepeatDelayTicks;
};
