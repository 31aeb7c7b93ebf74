// The calibration page (Setup, Utility group, console only). The "Touchscreen" panel only says that
// touch-screen calibration is not available here. The "Motor Faders" panel runs the five-step
// motor-fader calibration: after "Calibrate" the user moves every fader to +10 dB, 0 dB, the GEQ
// line, -30 dB and -Inf in turn, confirming each with "Next" ("Finish" for the last), while the
// fader port records each reference point. Leaving the page (or destroying it) during a
// calibration restores the calibration kept at its start. GUI thread only.
#pragma once

#include "ui/framework/formbase.h"

#include <functional>
#include <memory>

class Ui_cCalibrateForm;

// What the page asks of the motor-fader hardware.
class cFaderCalibrationPort
{
public:
    virtual ~cFaderCalibrationPort();
    // Keeps the present calibration and moves the faders towards their old +10 dB position.
    virtual void StartCalibration() = 0;
    // Records every fader's position as reference point 0 (+10 dB) to 4 (-Inf).
    virtual void StoreCalibrationPoint(int point) = 0;
    // Puts the kept calibration back.
    virtual void RestoreCalibration() = 0;
    // Leaves calibration; the faders go back to the positions the model holds.
    virtual void EndCalibration() = 0;
};

// Where the page finds the fader port each time it needs it (null: none). The program registers
// the surface model's motor-fader driver; without a registration there is none.
using tFaderCalibrationPortSource = std::function<cFaderCalibrationPort*()>;
void SetFaderCalibrationPortSource(tFaderCalibrationPortSource source);
// The registered port now (null: none, or no registration).
cFaderCalibrationPort* GetRegisteredFaderCalibrationPort();

class cCalibrateForm : public cFormBase
{
    Q_OBJECT

public:
    static constexpr int kLastStep = 5;

    // `port`: where the fader port is found; empty takes the registered source.
    explicit cCalibrateForm(QWidget* parent = nullptr, tFaderCalibrationPortSource port = {});
    ~cCalibrateForm() override;

    void DeactivateForm() override;
    void EndFaderCalibration();

    int GetFaderCalibrationStep() const { return mStep; }
    const Ui_cCalibrateForm* GetLayout() const { return mUi.get(); }

public slots:
    void TouchscreenCalibrationPressed();
    void FaderCalibrationPressed();
    void ContinueFaderCalibration();

private:
    cFaderCalibrationPort* Port() const;

    int mStep = 0;
    std::unique_ptr<Ui_cCalibrateForm> mUi;
    tFaderCalibrationPortSource mPortSource;
};
