// The cell of one input in the automatic mic mixer page's overview strip (13 x 80): the bar of the
// gain the mixer applies and below it a status square with the input number or a letter ("B"
// bypassed, "M" muted, and in NOM mode "S" solo, "C" chair). It only displays: it and its children
// let touches through to the strip, and its six drivers are tied one way, from the mixer.
//
// GUI thread only; driver values arrive queued.
#pragma once

#include "ui/widgets/colouredwidget.h"

class cChannel;
class cSwitchWidget;
class cTextDisplay;
class cUserControlMeter;

class cAMMChannelOverview : public cColouredWidget
{
    Q_OBJECT
public:
    cAMMChannelOverview(cChannel* channel, QWidget* parent);
    ~cAMMChannelOverview() override;

    // Stores the mode and re-checks the state when it changed.
    void SetNOMMode(bool nom);
    // Hidden without a strip type and for the second input of a stereo pair.
    void CheckVisibility();

    bool IsNOMMode() const { return mNOMMode; }
    cChannel* GetChannel() const { return mChannel; }
    cColouredWidget* GetStatusFrame() const { return mStatusFrame; }
    cColouredWidget* GetStatusFill() const { return mStatusFill; }
    cTextDisplay* GetStatusText() const { return mStatusText; }
    cSwitchWidget* GetOnSwitch() const { return mOnSwitch; }
    cSwitchWidget* GetChairSwitch() const { return mChairSwitch; }
    cSwitchWidget* GetSoloSwitch() const { return mSoloSwitch; }
    cSwitchWidget* GetMuteSwitch() const { return mMuteSwitch; }
    cSwitchWidget* GetBypassSwitch() const { return mBypassSwitch; }
    cUserControlMeter* GetGainMeter() const { return mGainMeter; }

public slots:
    void CheckState();

private:
    cChannel* mChannel;
    cColouredWidget* mStatusFrame = nullptr;
    cColouredWidget* mStatusFill = nullptr;
    cTextDisplay* mStatusText = nullptr;
    cSwitchWidget* mOnSwitch = nullptr;
    cSwitchWidget* mChairSwitch = nullptr;
    cSwitchWidget* mSoloSwitch = nullptr;
    cSwitchWidget* mMuteSwitch = nullptr;
    cSwitchWidget* mBypassSwitch = nullptr;
    cUserControlMeter* mGainMeter = nullptr;
    bool mNOMMode = false;
};
