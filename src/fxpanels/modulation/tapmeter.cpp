/*
 * Creates, names and links one tap meter LED, with the panel as its Qt parent.
 */
#include "fxpanels/modulation/tapmeter.h"

#include "console/fxunits/fxunit.h"
#include "fxpanels/framework/fxcontrolunitbase.h"
#include "fxpanels/framework/fxmeternames.h"
#include "ui/meters/pulsingledwidget.h"

cPulsingLEDWidget* CreateTapMeter(cFXControlUnitBase* panel, const char* side, eMeterType type,
                                  sPulsingLEDImages* images)
{
    auto* meter = new cPulsingLEDWidget(panel);
    const cFXUnit* unit = panel->GetFXUnit();
    // Counts from 0 in the meter point but from 1 in the name: unit 2 reads point 2 and is named
    // 3. Without a unit the index is 0.
    const UBYTE index = unit ? unit->GetUnitNumber() : 0;
    const QByteArray name = sFXMeterNames::TapMeter(panel->GetFormName(), int(index) + 1, side);
    meter->Setup(name.constData(), -12000, 0, images, true);
    meter->LinkToMeterPoint(sMeterPoint { type, index }, 0);
    return meter;
}
