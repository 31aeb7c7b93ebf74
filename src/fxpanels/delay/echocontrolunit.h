// The echo's front panel (FX type 32, program "Echo"): input gain, repeat rate, mode, intensity,
// bass, treble and echo volume rotaries, the noise switch, and the first tap's level twice: an LED
// lit from -15 dB and a VU meter drawn over its housing (levels raised by 18 dB).
#pragma once

#include "fxpanels/anatomy/fxanatomypanel.h"
#include "ui/meters/meterwidget.h"

class cImageWidget;
class cVUMeterWidget;

class cEchoControlUnit : public cFXAnatomyPanel
{
    Q_OBJECT
public:
    static constexpr int kFXType = 32;
    static constexpr GAIN kLEDThreshold = -3840;
    static constexpr GAIN kVULevelOffset = 4608;

    cEchoControlUnit(const char* formName, QWidget* parent, cFXUnit* unit);
    void ProgTypeChanged() override {}

    cMeterWidget* GetTapLED() const { return mTapLED; }
    cVUMeterWidget* GetVUMeter() const { return mVUMeter; }
    cImageWidget* GetVUBackground() const { return mVUBackground; }

private:
    cMeterWidget* mTapLED = nullptr;
    cImageWidget* mVUBackground = nullptr;
    cVUMeterWidget* mVUMeter = nullptr;
    sMeterImages mLEDImages;
};
