/*
 * Passes each port call straight on to the motor-fader driver and keeps no calibration state of
 * its own.
 */
#include "touchscreen/forms/utility/motorfadercalibrationport.h"

#include "model/surface/motorfaderusbdriver.h"

// The driver is not owned. It must not be null and must outlive the port, since every call goes
// through it.
cMotorFaderCalibrationPort::cMotorFaderCalibrationPort(cMotorFaderUSBDriver* driver)
    : mDriver(driver)
{
}

cMotorFaderCalibrationPort::~cMotorFaderCalibrationPort() = default;

void cMotorFaderCalibrationPort::StartCalibration()
{
    mDriver->BeginCalibration();
}

void cMotorFaderCalibrationPort::StoreCalibrationPoint(int point)
{
    mDriver->CaptureCalibrationPoint(point);
}

void cMotorFaderCalibrationPort::RestoreCalibration()
{
    mDriver->RestoreCalibration();
}

void cMotorFaderCalibrationPort::EndCalibration()
{
    mDriver->EndCalibration();
}
