// The dimension chorus's front panel (FX type 33, program "Dimension Chorus"): six exclusive mode
// buttons (Off, 1 to 4, E) that steer a hidden six-state switch bound to the mode, an insert/send
// switch, and a ten-step LED level meter on the first tap meter point.
//
// The buttons and the hidden switch mirror each other without echo: a press selects through the
// group's user selection, which sets the switch; a value from the network sets the switch, whose
// state change selects the button.
#pragma once

#include "fxpanels/anatomy/fxanatomypanel.h"
#include "ui/meters/meterwidget.h"

#include <array>

class cRadioButtonContainer;
class cSwitchWidget;

class cDimensionControlUnit : public cFXAnatomyPanel
{
    Q_OBJECT
public:
    static constexpr int kFXType = 33;
    static constexpr int kModeButtons = 6;
    static constexpr int kMeterSteps = 10;
    static const GAIN kMeterThresholds[kMeterSteps];

    cDimensionControlUnit(const char* formName, QWidget* parent, cFXUnit* unit);
    void ProgTypeChanged() override {}

    cSwitchWidget* GetModeButton(int index) const { return mModeButtons[index]; }
    cRadioButtonContainer* GetModeButtonGroup() const { return mModeButtonGroup; }
    cUserControlSwitch* GetModeSwitch() const { return mModeSwitch; }
    cUserControlSwitch* GetInsertSendSwitch() const { return mInsertSendSwitch; }
    cMeterWidget* GetLevelMeter() const { return mLevelMeter; }

private:
    std::array<cSwitchWidget*, kModeButtons> mModeButtons {};
    cRadioButtonContainer* mModeButtonGroup = nullptr;
    cUserControlSwitch* mModeSwitch = nullptr;
    cUserControlSwitch* mInsertSendSwitch = nullptr;
    cMeterWidget* mLevelMeter = nullptr;
    sMeterImages mMeterImages;
};
