// The threshold LEDs of the skinned compressor panels: compares the level of one meter point with
// the compressor's threshold and says which of three LEDs is lit, through three signals emitted on
// every evaluation (exactly one true): green below the threshold, red above it and, with a soft
// knee, orange within 1535 (6 dB less one step) either side of it. The threshold given is moved
// down by 18 dB (the meter point reads 0 at -18 dBFS). An invisible 1 x 1 widget; the page hides it.
//
// Threads: values (and so the signals) come on the message pump; SetThreshold and SetKnee on the
// GUI thread. Threshold and knee are atomics; the page connects the signals to the LEDs with
// automatic connections.
#pragma once

#include "net/core/parameteraddress.h"
#include "ui/meters/ballisticlevel.h"
#include "ui/meters/meterwidgetbase.h"

#include <QWidget>
#include <atomic>

class cCompThresholdMeterWidget : public QWidget, public cMeterWidgetBase
{
    Q_OBJECT

public:
    static constexpr GAIN kThresholdShift = 4608;
    static constexpr int kKneeWindow = 1535;

    cCompThresholdMeterWidget(const char* name, QWidget* parent = nullptr);
    ~cCompThresholdMeterWidget() override;

    void NewMeterValue(GAIN level) override;
    // The link is only queued; the level is not touched.
    void Link(const char* objectName, cParameterMethod parameterMethod, UBYTE remove) override;

    void SetThreshold(SWORD threshold);
    void ResetLevel() { mLevel.Reset(kMeterMinusInfinity); }
    void SetReleaseStep(GAIN step) { mLevel.SetReleaseStep(step); }

    GAIN GetThreshold() const { return mThreshold.load(); }
    bool GetKnee() const { return mKnee.load(); }
    GAIN GetLevel() const { return mLevel.Get(); }

signals:
    void GreenLEDState(bool lit);
    void OrangeLEDState(bool lit);
    void RedLEDState(bool lit);

public slots:
    void SetKnee(UBYTE knee);

private:
    void UpdateLEDs();

    std::atomic<GAIN> mThreshold { 0 };
    cBallisticLevel mLevel { 0x7FFF, kMeterMinusInfinity };
    std::atomic<bool> mKnee { false };
};
