/*
 * Builds the context menu around the popup, and keeps the units and speed of sound used to format
 * delay fields. Setting either one only stores it: a field changes when Apply, or one of its two
 * halves, is called with that field's wrapper.
 */
#include "touchscreen/forms/delayunits/delayunitsmenu.h"

#include "net/core/errorreport.h"
#include "touchscreen/forms/delayunits/delayunitsform.h"
#include "ui/constants/uitranslators.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/controls/vxccvalueinterpreterqobject.h"
#include "ui/framework/formbase.h"
#include "ui/toolbars/southtoolbarcontextmenu.h"
#include "ui/widgets/styledpanel.h"

cDelayUnitsForm* CreateDelayUnitsMenu(cFormBase* page, int mode, cSouthToolbarContextMenu** menu)
{
    *menu = new cSouthToolbarContextMenu(230, 250, page);
    (*menu)->SetHelpLinks(QStringLiteral("DelayUnits"));
    page->SetSouthToolbarContextMenu(*menu);
    page->SetContextMenuCaption(cUICommonTr::tr("SETUP", "Context menu label"));
    auto* popup = new cDelayUnitsForm(mode, (*menu)->GetContentPanel());
    popup->setGeometry(0, 0, 230, 250);
    popup->show();
    page->AddSubForm(popup);
    return popup;
}

bool cDelayFieldFormat::SetUnits(int units)
{
    // Refusing a bad index here is what lets GetFormat read the table without a check.
    if (!IsDelayUnitsIndex(units)) {
        VX_REPORT_ERROR("Delay units index out of range: %d", units);
        return false;
    }
    mUnits = units;
    return true;
}

void cDelayFieldFormat::SetTemperature(float celsius)
{
    // At 20 degrees this stores 20 x 0.606 + 331.3 = 343.42.
    mSpeedOfSound = double(SpeedOfSound(celsius));
}

sVXCCFormat cDelayFieldFormat::GetFormat() const
{
    return kDelayUnitsTable[mUnits].mFormat;
}

void cDelayFieldFormat::ApplyUnits(cUserControlDriverWrapper* wrapper) const
{
    wrapper->GetValueInterpreter()->ThreadSafeSetFormat(GetFormat());
}

void cDelayFieldFormat::ApplySpeedOfSound(cUserControlDriverWrapper* wrapper) const
{
    // The interpreter receives the speed of sound as its exponent.
    wrapper->GetValueInterpreter()->ThreadSafeSetExponent(mSpeedOfSound);
}

void cDelayFieldFormat::Apply(cUserControlDriverWrapper* wrapper) const
{
    ApplyUnits(wrapper);
    ApplySpeedOfSound(wrapper);
}

