// The rotary speaker's front panel (FX type 23, program "Rotator"): motor stop, speed, width,
// balance, deflectors, back panel, the three-way microphones setting with a separation control that
// exists only for the third setting, mains frequency and depth, drive, and one tap meter.
#pragma once

#include "fxpanels/anatomy/fxanatomypanel.h"

class cImageWidget;
class cPulsingLEDWidget;
class cRotaryWidget;

class cRotarySpeakerControlUnit : public cFXAnatomyPanel
{
    Q_OBJECT
public:
    static constexpr int kFXType = 23;
    static constexpr UWORD kMicrophonesSlot = 7;
    static constexpr UWORD kSeparationSlot = 8;
    static constexpr UWORD kMainsDepthSlot = 2;
    // The microphones setting that has a separation control.
    static constexpr UBYTE kSeparatedMicrophones = 2;

    cRotarySpeakerControlUnit(const char* formName, QWidget* parent, cFXUnit* unit);
    void ProgTypeChanged() override {}

    cUserControlSwitch* GetMicrophonesSwitch() const { return mMicrophonesSwitch; }
    cRotaryWidget* GetSeparationRotary() const { return mSeparationRotary; }
    cImageWidget* GetSeparationPicture() const { return mSeparationPicture; }
    cPulsingLEDWidget* GetTapMeter() const { return mTapMeter; }

public slots:
    // Shows the separation rotary and its picture for the third microphones setting; otherwise
    // releases the rotary from the external controller and hides both.
    void SeperationActive();

private:
    cImageWidget* mSeparationPicture = nullptr;
    cPulsingLEDWidget* mTapMeter = nullptr;
    cUserControlSwitch* mMicrophonesSwitch = nullptr;
    cRotaryWidget* mSeparationRotary = nullptr;
};
