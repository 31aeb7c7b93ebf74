// The "Dimmer" setup page of the console: two rotaries, the brightness of the surface LEDs and
// strip LCDs (1 to 99, to "LED Brightness" parameters 0x1000 to 0x1002) and the touch-screen
// backlight (5 to 99, parameter 0x1003). Changes take effect at once; the rotaries follow the
// stored values when their links are made. The page exists only on the console (host mode 0).
// GUI thread only.
#pragma once

#include "ui/framework/formbase.h"

#include <memory>

class Ui_cBrightnessSetupForm;
class cRotaryWidget;
class cUserControlDriverWrapper;

class cBrightnessSetupForm : public cFormBase
{
    Q_OBJECT

public:
    explicit cBrightnessSetupForm(QWidget* parent = nullptr);
    ~cBrightnessSetupForm() override;

    // Sends the touch-screen rotary's value to "LED Brightness" once more and hands the rotary to
    // the external controller (the console's touch-screen rotary).
    void ActivateTouchscreenRotary();
    // The Setup page's name for the same operation.
    void ResendTouchscreenBrightness() { ActivateTouchscreenRotary(); }

    // For tests and the editor's probes.
    const Ui_cBrightnessSetupForm* GetLayout() const { return mUi.get(); }
    cRotaryWidget* GetLEDLCDRotary() const { return mLEDLCDRotary; }
    cRotaryWidget* GetTFTRotary() const { return mTFTRotary; }
    cUserControlDriverWrapper* GetLEDLCDDriver() const { return mLEDLCDDriver; }
    cUserControlDriverWrapper* GetTFTDriver() const { return mTFTDriver; }

private:
    std::unique_ptr<Ui_cBrightnessSetupForm> mUi;
    cRotaryWidget* mLEDLCDRotary = nullptr;
    cRotaryWidget* mTFTRotary = nullptr;
    cUserControlDriverWrapper* mLEDLCDDriver = nullptr;
    cUserControlDriverWrapper* mTFTDriver = nullptr;
};
