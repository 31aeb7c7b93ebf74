/*
 * Keeps a list of controls with their slots and turns each entry into a bound driver. Derived
 * panels fill the list first; BindControls then walks it, stores the driver in each entry and
 * prints the legends. The lookups search that same list, so drivers are null until binding has
 * run.
 */
#include "fxpanels/anatomy/fxanatomypanel.h"

#include "console/fxunits/fxunit.h"
#include "fxpanels/framework/fxlibraryscroller.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/usercontrol.h"
#include "ui/fx/fxguiidentity.h"



cFXAnatomyPanel::cFXAnatomyPanel(const char* formName, QWidget* parent, cFXUnit* unit, int fxType,
                                 const char* helpLink, const QImage& background)
    : cFXControlUnitBase(formName, parent, unit, fxType)
{
    SetHelpLinks(QString::fromLatin1(helpLink));
    SetBackgroundImage(background);
}

cFXAnatomyPanel::~cFXAnatomyPanel() = default;

cUserControl* cFXAnatomyPanel::GetControl(UWORD slot) const
{
    // Searched in binding order, so when several controls share a slot the first one added is
    // returned.
    for (const sBoundControl& bound : mControls)
        if (bound.mSlot == slot)
            return bound.mControl;
    return nullptr;
}

cUserControlDriverWrapper* cFXAnatomyPanel::GetDriver(UWORD slot) const
{
    for (const sBoundControl& bound : mControls)
        if (bound.mSlot == slot)
            return bound.mDriver;
    return nullptr;
}

void cFXAnatomyPanel::CreateHeader(const sFontAndColour* nameStyle, const sFontAndColour* scrollerStyle)
{
    mHeader = cFXPanelAnatomy::CreateHeader(this, nameStyle, scrollerStyle);
}

// CreateHeader must have run before, as it makes both widgets.
void cFXAnatomyPanel::PlaceHeader(const QRect& name, const QRect& scroller)
{
    mHeader.mRecievePointName->setGeometry(name);
    mHeader.mLibraryScroller->setGeometry(scroller);
}

// Finds the driver by control, which tells apart controls that share a slot.
cUserControlDriverWrapper* cFXAnatomyPanel::GetDriverOf(const cUserControl* control) const
{
    for (const sBoundControl& bound : mControls)
        if (bound.mControl == control)
            return bound.mDriver;
    return nullptr;
}

void cFXAnatomyPanel::PrintPlateLabels()
{
    cFXPanelAnatomy::PrintPlateLegends(this);
}

void cFXAnatomyPanel::BindControls()
{
    for (sBoundControl& bound : mControls) {
        // A lookup table takes precedence over a number. Without a table, slot 4 with number 0
        // gets a driver name ending in 5, while number 7 makes it end in 7.
        if (bound.mTable)
            bound.mDriver = cFXPanelAnatomy::BindNonLinearControl(this, bound.mControl, bound.mSlot, bound.mFixedAware,
                                                                  bound.mTable);
        else if (bound.mNumber > 0)
            bound.mDriver = cFXPanelAnatomy::BindNumberedControl(this, bound.mControl, bound.mSlot, bound.mNumber,
                                                                 bound.mFixedAware, bound.mRepresentation);
        else
            bound.mDriver = cFXPanelAnatomy::BindControl(this, bound.mControl, bound.mSlot, bound.mFixedAware,
                                                         bound.mRepresentation);
    }
    // Comes last because the legends are placed from the slot controls that binding registers and
    // from their geometry, so the controls must be laid out before this method runs.
    PrintPlateLabels();
}
