// The tap meter LEDs of the modulation panels: a pulsing LED named "<form> FXUnit <unit> <side> Tap
// Meter", level range -120 dB to 0, sized to its pictures, linked to the unit's tap meter point.
#pragma once

#include "net/records/metertype.h"

class cFXControlUnitBase;
class cPulsingLEDWidget;
struct sPulsingLEDImages;

cPulsingLEDWidget* CreateTapMeter(cFXControlUnitBase* panel, const char* side, eMeterType type,
                                  sPulsingLEDImages* images);
