// The sub-harmonic synthesiser's front panel (FX type 9, program "Sub Harmonic Synth"): input bell
// gain, the two sub-harmonic levels and the harmonic frequency on rotaries, the phase switch, and
// two nine-step LED meters (-54 to -6 dB) on the unit's two tap meter points.
#pragma once

#include "fxpanels/anatomy/fxanatomypanel.h"
#include "ui/meters/meterwidget.h"

class cSubHarmonicFXControlUnit : public cFXAnatomyPanel
{
    Q_OBJECT
public:
    static constexpr int kFXType = 9;
    static constexpr int kMeterSteps = 9;
    static const GAIN kMeterThresholds[kMeterSteps];

    cSubHarmonicFXControlUnit(const char* formName, QWidget* parent, cFXUnit* unit);
    void ProgTypeChanged() override {}

    cMeterWidget* GetLeftTapMeter() const { return mLeftTapMeter; }
    cMeterWidget* GetRightTapMeter() const { return mRightTapMeter; }

private:
    cMeterWidget* mLeftTapMeter = nullptr;
    cMeterWidget* mRightTapMeter = nullptr;
    sMeterImages mLEDImages;
};
