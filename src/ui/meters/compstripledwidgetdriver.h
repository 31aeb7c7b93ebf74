// A row of LEDs driven as a stepped bar meter: the number of lit LEDs is the number of thresholds
// the level reaches, scanning up from the first and stopping at the first one above the level.
// Threshold k (k from 1) belongs to LED k - 1; entry 0 of the table is never read. Every LED is
// told its state on every value (the LED applies its own inversion and repaints later).
//
// The LEDs and the table are the caller's and must outlive the driver; the driver copies the LED
// pointers and takes the table's length, reading no entry past it (LEDs without a threshold stay
// dark). Values arrive on the message pump: SetLED is safe there.
#pragma once

#include "net/core/parameteraddress.h"
#include "ui/meters/ballisticlevel.h"
#include "ui/meters/meterwidgetbase.h"

#include <QObject>
#include <vector>

class cLEDWidget;

class cCompStripLEDWidgetDriver : public QObject, public cMeterWidgetBase
{
    Q_OBJECT

public:
    // `thresholds` holds `thresholdCount` entries, normally count + 1.
    cCompStripLEDWidgetDriver(cLEDWidget* const* leds, UBYTE count, const GAIN* thresholds, int thresholdCount,
                              const char* name, QObject* parent = nullptr);
    ~cCompStripLEDWidgetDriver() override;

    void NewMeterValue(GAIN level) override;
    void Link(const char* objectName, cParameterMethod parameterMethod, UBYTE remove) override;

    void SetAttackStep(GAIN step) { mLevel.SetAttackStep(step); }
    void SetReleaseStep(GAIN step) { mLevel.SetReleaseStep(step); }
    void ResetLevel() { mLevel.Reset(kMeterMinusInfinity); }
    GAIN GetLevel() const { return mLevel.Get(); }

    // The number of LEDs a level lights.
    int LitCount(GAIN level) const;

private:
    void UpdateLEDs();

    cBallisticLevel mLevel { 0x7FFF, -768 };
    std::vector<cLEDWidget*> mLEDs;
    const GAIN* mThresholds;
    int mThresholdCount;
};
