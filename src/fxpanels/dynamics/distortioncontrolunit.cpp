/*
 * Hands the distortion unit type to the panel base and sets a help link, then adds a background if
 * the picture set exists; without one the panel is still built.
 */
#include "fxpanels/dynamics/distortioncontrolunit.h"

#include "fxpanels/anatomy/fxpanelanatomy.h"
#include "net/records/fxunittype.h"
#include "ui/fx/fximages.h"

cDistortionControlUnit::cDistortionControlUnit(const char* namePrefix, QWidget* parent, cFXUnit* unit)
    : cFXControlUnitBase(namePrefix, parent, unit, FX_UNIT_DISTORTION)
{
    SetHelpLinks(QStringLiteral("FXEmptyRack"));
    if (cFXImages* images = cFXPanelAnatomy::Images()) {
        SetBackgroundImage(images->GetDistortionBackground());
    }
}

cDistortionControlUnit::~cDistortionControlUnit() = default;
