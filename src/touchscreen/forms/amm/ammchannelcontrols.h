// The column of one input of the automatic mic mixer page (92 x 298): On, Chair and Solo switches,
// the bar of the gain the mixer applies, a priority fader with its labels, the speaker shown while
// the input is muted, the bypassed overlay and the name at its foot. In NOM mode the column shows
// Chair and Solo; in gain-sharing mode the priority fader with "Priority"/"Level" and
// "Fader"/"Gain"; a stereo input only the three lines "Stereo Inputs", "cannot be", "controlled".
// Hidden switches follow the input's network On, its mute and the mixer's bypass.
//
// The column is hidden until the page shows it; SetNOMMode only stores the mode, which applies at
// the next SetShown (or Chair change). GUI thread only; driver values arrive queued.
#pragma once

#include "ui/widgets/colouredwidget.h"

class cChannel;
class cFaderWidget;
class cImageWidget;
class cSwitchWidget;
class cTextDisplay;
class cTwinTextWidget;
class cUserControlMeter;

class cAMMChannelControls : public cColouredWidget
{
    Q_OBJECT
public:
    static constexpr int kWidth = 92;
    static constexpr int kHeight = 298;

    cAMMChannelControls(cChannel* channel, QWidget* parent);
    ~cAMMChannelControls() override;

    void SetNOMMode(bool nom) { mNOMMode = nom; }
    void SetShown(bool shown);

    bool IsNOMMode() const { return mNOMMode; }
    bool IsShown() const { return mShown; }
    cChannel* GetChannel() const { return mChannel; }
    cSwitchWidget* GetOnSwitch() const { return mOnSwitch; }
    cSwitchWidget* GetNetworkOnSwitch() const { return mNetworkOnSwitch; }
    cSwitchWidget* GetChairSwitch() const { return mChairSwitch; }
    cSwitchWidget* GetSoloSwitch() const { return mSoloSwitch; }
    cSwitchWidget* GetMuteSwitch() const { return mMuteSwitch; }
    cSwitchWidget* GetBypassSwitch() const { return mBypassSwitch; }
    cImageWidget* GetMuteIndicator() const { return mMuteIndicator; }
    cImageWidget* GetBypassedOverlay() const { return mBypassedOverlay; }
    cUserControlMeter* GetGainMeter() const { return mGainMeter; }
    cFaderWidget* GetPriorityFader() const { return mPriorityFader; }
    cTwinTextWidget* GetPriorityValue() const { return mPriorityValue; }
    cTextDisplay* GetDescription() const { return mDescription; }
    // The four gain-sharing labels, then the three stereo lines.
    QList<cTextDisplay*> GetLabels() const;

public slots:
    void CheckStereo();
    void CheckMuteVisbility();
    void BypassedChanged();
    void SetDescription();
    void CheckOn();
    void NetworkCheckOn();

private:
    bool IsHiddenStrip() const;
    cSwitchWidget* MakeSwitch(QPoint at, QSize size, class cSwitchImages* images, bool hidden);
    cTextDisplay* MakeLabel(const QString& text, QRect geometry, const struct sFontAndColour* style);

    cChannel* mChannel;
    cSwitchWidget* mOnSwitch = nullptr;
    cSwitchWidget* mNetworkOnSwitch = nullptr;
    cSwitchWidget* mChairSwitch = nullptr;
    cSwitchWidget* mMuteSwitch = nullptr;
    cSwitchWidget* mBypassSwitch = nullptr;
    cImageWidget* mMuteIndicator = nullptr;
    cUserControlMeter* mGainMeter = nullptr;
    cImageWidget* mBypassedOverlay = nullptr;
    cFaderWidget* mPriorityFader = nullptr;
    cTwinTextWidget* mPriorityValue = nullptr;
    cSwitchWidget* mSoloSwitch = nullptr;
    cTextDisplay* mDescription = nullptr;
    cTextDisplay* mPriorityLabel = nullptr;
    cTextDisplay* mLevelLabel = nullptr;
    cTextDisplay* mFaderLabel = nullptr;
    cTextDisplay* mGainLabel = nullptr;
    cTextDisplay* mStereoInputsLabel = nullptr;
    cTextDisplay* mCannotBeLabel = nullptr;
    cTextDisplay* mControlledLabel = nullptr;
    bool mNOMMode = false;
    bool mShown = false;
};
