// The soft controls whose function is a direct link: unused, mute/on, PAFL, talkback assignment,
// channel select, shown mix, PAFL clear, scene recall, scene select/go and custom MIDI. Channel
// controls work on the setting's channel after the stereo-link resolution of inputs.
#pragma once

#include "model/surface/softcontrol.h"
#include "net/core/parameteraddress.h"

#include <vector>

class cUnusedSoftControl : public cSoftControl
{
public:
    cUnusedSoftControl(const char* name, const cSoftSetting* setting, UWORD index, cSoftLEDCallback* callback)
        : cSoftControl(name, 0, false, setting, index, callback)
    {
    }
};

// A control with one toggled flag on parameter 0: mute/on (ids 1, 2), PAFL (5) and talkback
// assignment (11). The LED shows the flag (id 1: shows the channel on, not muted).
class cToggleSoftControl : public cSoftControl
{
public:
    ~cToggleSoftControl() override;
    void EntrypointMessage(cVXNetMessage& message) override;
    void SwitchChanged(UBYTE state) override;
    bool RecreateOnMixerConfigurationChange() const override;
    bool RecreateOnInputConfigurationChange() const override;
    bool GetFlag() const { return mFlag; }

protected:
    cToggleSoftControl(const char* name, const cSoftSetting* setting, UWORD index, cSoftLEDCallback* callback,
                       bool ledInverted);
    // Makes the two-way link from the object and parameter when both are present.
    void LinkTarget(const char* object, cParameterMethod method);

    sChannelStripKey mChannel;
    bool mFlag = false;
    bool mLEDInverted;
};

class cMuteSoftControl : public cToggleSoftControl
{
public:
    cMuteSoftControl(const char* name, const cSoftSetting* setting, UWORD index, cSoftLEDCallback* callback);
};

class cPAFLSoftControl : public cToggleSoftControl
{
public:
    cPAFLSoftControl(const char* name, const cSoftSetting* setting, UWORD index, cSoftLEDCallback* callback);
};

class cTalkbackAssignSoftControl : public cToggleSoftControl
{
public:
    cTalkbackAssignSoftControl(const char* name, const cSoftSetting* setting, UWORD index, cSoftLEDCallback* callback);
};

// Selects its channel (id 3, "Bank Switcher Manager" parameter 5) or shows its mix (id 4,
// parameter 6); a press on the current one selects the null channel or shows the default mix.
class cSelectTargetSoftControl : public cSoftControl
{
public:
    ~cSelectTargetSoftControl() override;
    void EntrypointMessage(cVXNetMessage& message) override;
    void SwitchChanged(UBYTE state) override;
    void InputConfigurationChanged() override;

protected:
    cSelectTargetSoftControl(const char* name, const cSoftSetting* setting, UWORD index, cSoftLEDCallback* callback,
                             bool mix);
    bool Matches() const;

    bool mMix;
    sChannelStripKey mChannel;
    sChannelStripKey mCurrent;
};

class cSelSoftControl : public cSelectTargetSoftControl
{
public:
    cSelSoftControl(const char* name, const cSoftSetting* setting, UWORD index, cSoftLEDCallback* callback)
        : cSelectTargetSoftControl(name, setting, index, callback, false)
    {
    }
};

class cMixSoftControl : public cSelectTargetSoftControl
{
public:
    cMixSoftControl(const char* name, const cSoftSetting* setting, UWORD index, cSoftLEDCallback* callback)
        : cSelectTargetSoftControl(name, setting, index, callback, true)
    {
    }
};

class cPAFLClearSoftControl : public cSoftControl
{
public:
    cPAFLClearSoftControl(const char* name, const cSoftSetting* setting, UWORD index, cSoftLEDCallback* callback);
    ~cPAFLClearSoftControl() override;
    void EntrypointMessage(cVXNetMessage& message) override;
    void SwitchChanged(UBYTE state) override;
};

class cSceneRecallSoftControl : public cSoftControl
{
public:
    cSceneRecallSoftControl(const char* name, const cSoftSetting* setting, UWORD index, cSoftLEDCallback* callback);
    ~cSceneRecallSoftControl() override;
    void EntrypointMessage(cVXNetMessage& message) override;
    void SwitchChanged(UBYTE state) override;

private:
    UWORD mScene = 0;
    UWORD mCurrentScene = 0;
};

class cSceneSelectSoftControl : public cSoftControl
{
public:
    cSceneSelectSoftControl(const char* name, const cSoftSetting* setting, UWORD index, cSoftLEDCallback* callback);
    ~cSceneSelectSoftControl() override;
    void EntrypointMessage(cVXNetMessage& message) override;
    void SwitchChanged(UBYTE state) override;

private:
    std::vector<UWORD> mPulses;
};

class cCustomMIDISoftControl : public cSoftControl
{
public:
    cCustomMIDISoftControl(const char* name, const cSoftSetting* setting, UWORD index, cSoftLEDCallback* callback);
    ~cCustomMIDISoftControl() override;
    void SwitchChanged(UBYTE state) override;

private:
    std::vector<UBYTE> mPress;
    std::vector<UBYTE> mRelease;
};
