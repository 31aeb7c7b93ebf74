// The front panel prepared for the distortion program: the panel base with its help link and
// background picture, and no controls. No page builds it: the distortion and overdrive programs
// are edited on the generic test panel, which binds every parameter slot.
#pragma once

#include "fxpanels/framework/fxcontrolunitbase.h"

class cDistortionControlUnit : public cFXControlUnitBase
{
public:
    cDistortionControlUnit(const char* namePrefix, QWidget* parent, cFXUnit* unit);
    ~cDistortionControlUnit() override;
};
