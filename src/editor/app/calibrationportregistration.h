// Hands the calibration page the surface model's motor-fader driver (the program calls this once
// at start-up; the page asks for the driver each time it needs it).
#pragma once

void RegisterCalibrationFaderPort();
