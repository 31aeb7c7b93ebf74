// The calibration page's fader port over the surface model's motor-fader driver.
#pragma once

#include "touchscreen/forms/utility/calibrateform.h"

class cMotorFaderUSBDriver;

class cMotorFaderCalibrationPort : public cFaderCalibrationPort
{
public:
    explicit cMotorFaderCalibrationPort(cMotorFaderUSBDriver* driver);
    ~cMotorFaderCalibrationPort() override;

    void StartCalibration() override;
    void StoreCalibrationPoint(int point) override;
    void RestoreCalibration() override;
    void EndCalibration() override;

private:
    cMotorFaderUSBDriver* mDriver;
};
