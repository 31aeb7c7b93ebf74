#include "fxpanels/anatomy/fxpanelanatomy.h"

#include "console/fxunits/fxunit.h"
#include "fxpanels/framework/fxcontrolunitbase.h"
#include "fxpanels/framework/fxlibraryscroller.h"
#include "fxpanels/framework/usercontrolswitch.h"
#include "net/records/valueformat.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/controls/rotarywidget.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/widgets/imagewidget.h"

#include <atomic>

namespace {

std::atomic<cFXImages*> gImages { nullptr };

int UnitNumber(const cFXControlUnitBase* panel)
{
    return panel->GetFXUnit() ? panel->GetFXUnit()->GetUnitNumber() + 1 : 0;
}

ULONG ProgramType(const cFXControlUnitBase* panel)
{
    return panel->GetFXUnit() ? panel->GetFXUnit()->GetProgramType() : 0;
}

} // namespace

cFXImages* cFXPanelAnatomy::Images()
{
    if (cFXImages* images = gImages.load())
        return images;
    return cKivUIManagerHolder::Instance()->GetFXImages();
}

void cFXPanelAnatomy::SetImages(cFXImages* images)
{
    gImages.store(images);
}

sFXPanelHeader cFXPanelAnatomy::CreateHeader(cFXControlUnitBase* panel, const sFontAndColour* nameStyle,
                                             const sFontAndColour* scrollerStyle)
{
    sFXPanelHeader header;
    cFXUnit* unit = panel->GetFXUnit();
    header.mRecievePointName =
        new cTextDisplay(unit ? unit->GetFirstRecievePointName() : QString(), nameStyle, panel);
    header.mRecievePointName->SetAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    if (unit)
        QObject::connect(unit, &cFXUnit::FirstRecievePointNameChanged, header.mRecievePointName,
                         &cTextDisplay::TextChanged);

    header.mLibraryScroller =
        new cFXLibraryScroller(panel, unit, unit ? unit->GetFXTypeId() : panel->GetFXType(), scrollerStyle, panel);
    const QByteArray driverName =
        QStringLiteral("%1 FX Unit Library Scroller Driver %2")
            .arg(QString::fromLatin1(panel->GetFormName() ? panel->GetFormName() : ""))
            .arg(UnitNumber(panel))
            .toLatin1();
    header.mLibraryScrollerDriver = new cUserControlDriverWrapper(
        sVXCCFormat {}, header.mLibraryScroller, driverName.constData(), 0, kLibraryScrollerUpperBound, 0,
        cExternalControllerManagerBase::GetInstalled(), eControlRepresentation::DELTA);
    return header;
}

cRotaryWidget* cFXPanelAnatomy::CreateRotary(QWidget* panel, const sRotaryImages* images)
{
    auto* rotary = new cRotaryWidget(panel);
    rotary->SetRotaryImage(images, true);
    return rotary;
}

cUserControlSwitch* cFXPanelAnatomy::CreateSwitch(QWidget* panel, cSwitchImages* images, QSize fixedSize,
                                                  int horizontalMargin, int verticalMargin)
{
    auto* button = new cUserControlSwitch(images, panel);
    button->setFixedSize(fixedSize);
    if (horizontalMargin != 0 || verticalMargin != 0)
        button->SetImageMarginsSymmetric(horizontalMargin, verticalMargin);
    return button;
}

cImageWidget* cFXPanelAnatomy::CreatePicture(QWidget* panel, const QImage& image)
{
    auto* picture = new cImageWidget(panel);
    picture->SetImage(image, cImageWidget::SCALE_FIXED_SIZE);
    picture->resize(image.size());
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    return picture;
}

QByteArray cFXPanelAnatomy::ControlDriverName(const cFXControlUnitBase* panel, UWORD slot, const char* suffix)
{
    return QStringLiteral("%1 FXUnit %2 ParamControl %3%4")
        .arg(QString::fromLatin1(panel->GetFormName() ? panel->GetFormName() : ""))
        .arg(UnitNumber(panel))
        .arg(int(slot) + 1)
        .arg(QString::fromLatin1(suffix ? suffix : ""))
        .toLatin1();
}

sIFXCCParameter cFXPanelAnatomy::SlotParameter(const cFXControlUnitBase* panel, UWORD slot)
{
    return cFXProgramDefine::GetParameter(ProgramType(panel), slot);
}

sIFXDSPParameterType cFXPanelAnatomy::SlotType(const cFXControlUnitBase* panel, UWORD slot)
{
    return cFXProgramDefine::GetParameterType(SlotParameter(panel, slot).mType);
}

cUserControlDriverWrapper* cFXPanelAnatomy::BindControl(cFXControlUnitBase* panel, cUserControl* control, UWORD slot,
                                                        bool fixedAware, eControlRepresentation representation,
                                                        const char* nameSuffix)
{
    return BindNamedControl(panel, control, slot, ControlDriverName(panel, slot, nameSuffix), fixedAware,
                            representation);
}

cUserControlDriverWrapper* cFXPanelAnatomy::BindNumberedControl(cFXControlUnitBase* panel, cUserControl* control,
                                                                UWORD slot, int controlNumber, bool fixedAware,
                                                                eControlRepresentation representation)
{
    const QByteArray driverName = QStringLiteral("%1 FXUnit %2 ParamControl %3")
                                      .arg(QString::fromLatin1(panel->GetFormName() ? panel->GetFormName() : ""))
                                      .arg(UnitNumber(panel))
                                      .arg(controlNumber)
                                      .toLatin1();
    return BindNamedControl(panel, control, slot, driverName, fixedAware, representation);
}

cUserControlDriverWrapper* cFXPanelAnatomy::BindNamedControl(cFXControlUnitBase* panel, cUserControl* control,
                                                             UWORD slot, const QByteArray& driverName, bool fixedAware,
                                                             eControlRepresentation representation)
{
    const sIFXDSPParameterType type = SlotType(panel, slot);
    auto* wrapper = new cUserControlDriverWrapper(GetCCFormat(int(type.mFormat)), control, driverName.constData(),
                                                  type.mMinimum, type.mMaximum, 0,
                                                  cExternalControllerManagerBase::GetInstalled(), representation);
    LinkToSlot(panel, wrapper, slot, true);
    ApplyProgram(panel, control, slot, fixedAware);
    return wrapper;
}

cUserControlDriverWrapper* cFXPanelAnatomy::BindNonLinearControl(cFXControlUnitBase* panel, cUserControl* control,
                                                                 UWORD slot, bool fixedAware,
                                                                 const sValueLookupTable* table)
{
    const sIFXDSPParameterType type = SlotType(panel, slot);
    const QByteArray driverName = ControlDriverName(panel, slot);
    auto* wrapper = new cUserControlDriverWrapper(GetCCFormat(int(type.mFormat)), control, driverName.constData(),
                                                  table, cExternalControllerManagerBase::GetInstalled());
    LinkToSlot(panel, wrapper, slot, false);
    ApplyProgram(panel, control, slot, fixedAware);
    return wrapper;
}

void cFXPanelAnatomy::LinkToSlot(const cFXControlUnitBase* panel, cUserControlDriverWrapper* wrapper, UWORD slot,
                                 bool withRange)
{
    cFXUnit* unit = panel->GetFXUnit();
    if (!unit)
        return;
    const QByteArray objectName = unit->GetParameterObjectName(slot);
    if (objectName.isEmpty())
        return;
    if (withRange)
        wrapper->LinkRange(objectName.constData(), unit->GetParameterRangeMethod(slot), 0);
    wrapper->Link(objectName.constData(), unit->GetParameterMethod(slot), 0);
}

void cFXPanelAnatomy::ApplyProgram(cFXControlUnitBase* panel, cUserControl* control, UWORD slot, bool fixedAware)
{
    if (auto* button = qobject_cast<cUserControlSwitch*>(control))
        cFXControlUnitBase::SetStateMapForLinearOffsetParam(button, SlotType(panel, slot));
    if (fixedAware)
        control->SetExternalControlDisabled(SlotParameter(panel, slot).IsFixed());
}

void cFXPanelAnatomy::SetControlVisible(cUserControl* control, bool visible)
{
    if (!visible && control->IsConnectedToExternalControl())
        control->PublicRequestDisconnection();
    control->setVisible(visible);
}

void cFXPanelAnatomy::SetControlEnabled(cUserControl* control, bool enabled)
{
    if (!enabled && control->IsConnectedToExternalControl())
        control->PublicRequestDisconnection();
    control->setEnabled(enabled);
}
