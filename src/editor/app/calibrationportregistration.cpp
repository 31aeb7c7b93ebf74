/*
 * Installs a callback that finds the current motor-fader driver through the application and its
 * surface, and wraps it in a calibration port.
 */
#include "editor/app/calibrationportregistration.h"

#include "editor/app/kivapplication.h"
#include "model/surface/kivsurface.h"
#include "touchscreen/forms/utility/motorfadercalibrationport.h"

#include <memory>

void RegisterCalibrationFaderPort()
{
    SetFaderCalibrationPortSource([]() -> cFaderCalibrationPort* {
        // GUI thread only, as the page that asks.
        static std::unique_ptr<cMotorFaderCalibrationPort> port;
        // Remembers which driver the port was built for, so repeated requests share one port.
        static cMotorFaderUSBDriver* portDriver = nullptr;
        cKivApplication* application = cKivApplication::ExistingInstance();
        cKivSurface* surface = application != nullptr ? application->GetSurface() : nullptr;
        cMotorFaderUSBDriver* driver = surface != nullptr ? surface->GetMotorFaderDriver() : nullptr;
        if (driver == nullptr)
            return nullptr;
        // A different driver replaces the port and deletes the old one, so a caller must ask again
        // rather than keep the pointer.
        if (driver != portDriver) {
            port = std::make_unique<cMotorFaderCalibrationPort>(driver);
            portDriver = driver;
        }
        return port.get();
    });
}
