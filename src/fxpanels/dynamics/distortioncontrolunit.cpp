#include "fxpanels/dynamics/distortioncontrolunit.h"

#include "net/records/fxunittype.h"
#include "ui/fx/fximages.h"
#include "ui/managers/kivuimanagerholder.h"

cDistortionControlUnit::cDistortionControlUnit(const char* namePrefix, QWidget* parent, cFXUnit* unit)
    : cFXControlUnitBase(namePrefix, parent, unit, FX_UNIT_DISTORTION)
{
    SetHelpLinks(QStringLiteral("FXEmptyRack"));
    if (cFXImages* images = cKivUIManagerHolder::Instance()->GetFXImages()) {
        SetBackgroundImage(images->GetDistortionBackground());
    }
}

cDistortionControlUnit::~cDistortionControlUnit() = default;
