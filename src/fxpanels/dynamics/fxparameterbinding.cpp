/*
 * Ties panel widgets to the unit the panel holds, so the panel must already have one. A parameter
 * control gets a driver wrapper whose format and range come from the program's parameter table,
 * linked to the unit's parameter object. The input name instead follows a Qt signal of the unit,
 * and the library scroller has a driver that is linked to no value.
 */
#include "fxpanels/dynamics/fxparameterbinding.h"

#include "console/fxunits/fxunit.h"
#include "fxpanels/framework/fxcontrolunitbase.h"
#include "fxpanels/framework/fxlibraryscroller.h"
#include "fxpanels/framework/usercontrolswitch.h"
#include "model/fx/fxprogramdefine.h"
#include "net/core/registryrouter.h"
#include "net/records/valueformat.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/usercontroldriverwrapper.h"

#include <QByteArray>

cUserControlDriverWrapper* BindFXParameter(cFXControlUnitBase* panel, cUserControl* control, ULONG program,
                                           UWORD slot, const char* suffix)
{
    cFXUnit* unit = panel->GetFXUnit();
    const sIFXCCParameter parameter = cFXProgramDefine::GetParameter(program, slot);
    const sIFXDSPParameterType type = cFXProgramDefine::GetParameterType(parameter.mType);
    // Unit and slot count from 1 in the name: unit 0, slot 4 with no suffix ends in "FXUnit 1
    // ParamControl 5". A second control on the same slot needs its own suffix to get a different
    // name.
    const QByteArray name = QByteArray(panel->GetFormName() ? panel->GetFormName() : "") + " FXUnit "
                            + QByteArray::number(unit->GetUnitNumber() + 1) + " ParamControl "
                            + QByteArray::number(slot + 1) + suffix;
    const QByteArray objectName = unit->GetParameterObjectName(slot);
    // Held until the function returns, so the wrapper's creation and its links happen under one
    // lock.
    cRegistryLocker locker;
    auto* wrapper = new cUserControlDriverWrapper(GetCCFormat(int(type.mFormat)), control, name.constData(),
                                                  type.mMinimum, type.mMaximum, 0, nullptr,
                                                  eControlRepresentation::LINEAR);
    // Without an object name the wrapper still exists with the type's static range, but follows no
    // value.
    if (!objectName.isEmpty()) {
        wrapper->LinkRange(objectName.constData(), unit->GetParameterRangeMethod(slot), 0);
        wrapper->Link(objectName.constData(), unit->GetParameterMethod(slot), 0);
    }
    // The switch test comes first, so a switch on a fixed parameter gets its state map and is not
    // disabled here; any other control on a fixed parameter is closed to external controllers.
    if (auto* button = qobject_cast<cUserControlSwitch*>(control)) {
        cFXControlUnitBase::SetStateMapForLinearOffsetParam(button, type);
    } else if (parameter.IsFixed()) {
        control->SetExternalControlDisabled(true);
    }
    return wrapper;
}

cTextDisplay* CreateInputName(cFXControlUnitBase* panel, const sFontAndColour* style)
{
    cFXUnit* unit = panel->GetFXUnit();
    auto* display = new cTextDisplay(unit->GetFirstRecievePointName(), style, panel);
    display->SetAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // The text passed at construction covers the time before the first change; with the display as
    // receiver, Qt drops the connection when the display is destroyed.
    QObject::connect(unit, &cFXUnit::FirstRecievePointNameChanged, display, &cTextDisplay::TextChanged);
    return display;
}

cFXLibraryScroller* CreateLibraryScroller(cFXControlUnitBase* panel, const sFontAndColour* style)
{
    cFXUnit* unit = panel->GetFXUnit();
    auto* scroller = new cFXLibraryScroller(panel, unit, panel->GetFXType(), style, panel);
    const QByteArray name = QByteArray(panel->GetFormName() ? panel->GetFormName() : "")
                            + " FX Unit Library Scroller Driver " + QByteArray::number(unit->GetUnitNumber() + 1);
    cRegistryLocker locker;
    new cUserControlDriverWrapper(GetCCFormat(0), scroller, name.constData(), 0, 256, 0, nullptr,
                                  eControlRepresentation::DELTA);
    return scroller;
}
