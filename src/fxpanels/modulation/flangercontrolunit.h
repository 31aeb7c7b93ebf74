// The flanger's front panel (FX type 3, program "Flanger"). The LFO waveform is chosen with five
// buttons; the fifth switches the LFO to manual and puts the manual LFO rotary in place of the
// speed rotary. The predelay is chosen with three buttons. Every button and switch has an LED. The
// two button groups carry their values through hidden switches bound to the parameters: a user's
// choice sets the hidden switch (UserButtonSelection), a value from the engine selects the button.
#pragma once

#include "fxpanels/anatomy/fxanatomypanel.h"

#include <array>

class cLEDWidget;
class cRadioButtonContainer;
class cRotaryWidget;
class cSwitchWidget;

class cModulatorFlangerControlUnit : public cFXAnatomyPanel
{
    Q_OBJECT
public:
    static constexpr int kFXType = 3;
    static constexpr int kLFOButtons = 5;
    static constexpr int kManualLFOButton = 4;
    static constexpr int kPredelayButtons = 3;
    static constexpr UWORD kSpeedSlot = 2;
    static constexpr UWORD kManualLFOSlot = 12;
    static constexpr UWORD kLFOSelectSlot = 0;
    static constexpr UWORD kPredelaySlot = 11;

    cModulatorFlangerControlUnit(const char* formName, QWidget* parent, cFXUnit* unit);
    ~cModulatorFlangerControlUnit() override;
    void ProgTypeChanged() override {}

    cRotaryWidget* GetSpeedRotary() const { return mSpeedRotary; }
    cRotaryWidget* GetManualLFORotary() const { return mManualLFORotary; }
    cSwitchWidget* GetLFOButton(int i) const { return mLFOButtons[i]; }
    cLEDWidget* GetLFOLED(int i) const { return mLFOLEDs[i]; }
    cLEDWidget* GetModeLED() const { return mModeLED; }
    cSwitchWidget* GetPredelayButton(int i) const { return mPredelayButtons[i]; }
    cUserControlSwitch* GetLFOSelectSwitch() const { return mLFOSelectSwitch; }
    cUserControlSwitch* GetPredelaySwitch() const { return mPredelaySwitch; }
    cRadioButtonContainer* GetLFOContainer() const { return mLFOContainer; }

public slots:
    // LFO button 4's state: manual (not 0) shows the manual LFO rotary, else the speed rotary.
    void ManualLFOStateChangedSignal(UBYTE state);
    void AutoLFOSwitchPressed();
    void ManualLFOSwitchPressed();

private:
    cLEDWidget* CreateLED(const std::pair<QImage, QImage>* pictures, QPoint at);
    // Writes a group button's caption on it.
    static void SetCaption(cSwitchWidget* button, const QString& caption);
    cSwitchWidget* CreateButton(QPoint at);

    cRotaryWidget* mSpeedRotary = nullptr;
    cRotaryWidget* mManualLFORotary = nullptr;
    cUserControlSwitch* mLFOSelectSwitch = nullptr;
    cUserControlSwitch* mPredelaySwitch = nullptr;
    cRadioButtonContainer* mLFOContainer = nullptr;
    cRadioButtonContainer* mPredelayContainer = nullptr;
    std::array<cSwitchWidget*, kLFOButtons> mLFOButtons {};
    std::array<cLEDWidget*, kLFOButtons> mLFOLEDs {};
    std::array<cSwitchWidget*, kPredelayButtons> mPredelayButtons {};
    std::array<cLEDWidget*, kPredelayButtons> mPredelayLEDs {};
    cLEDWidget* mModeLED = nullptr;
};
