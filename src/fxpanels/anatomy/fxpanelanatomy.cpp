#include "fxpanels/anatomy/fxpanelanatomy.h"
#include <QRegularExpression>

#include "console/fxunits/fxunit.h"
#include "fxpanels/framework/fxcontrolunitbase.h"
#include "fxpanels/framework/fxlibraryscroller.h"
#include "fxpanels/framework/usercontrolswitch.h"
#include "net/records/valueformat.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/controls/fxmousewidgets.h"
#include "ui/controls/rotarywidget.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/controls/valuewidget.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/fx/fxguiidentity.h"
#include "ui/widgets/imagewidget.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <functional>
#include <atomic>

namespace {

std::atomic<cFXImages*> gImages { nullptr };

// The legends: light grey on the plate, a pixel or two from their control; in the smaller size
// where the larger finds no free place.
constexpr int kLegendPointSizes[] = { 10, 8 };
constexpr int kLegendGap = 1;
// How far in from the plate's edge a legend starts (clear of the frame line).
constexpr int kPlateFrame = 4;
constexpr int kLegendPadding = 4;
const QColor kLegendColour(205, 205, 205);

QFont LegendFont(int pointSize)
{
    QFont font(QStringLiteral("Swis721 BlkCn BT"), pointSize);
    font.setWeight(QFont::Bold);
    return font;
}

// A switch whose own caption is the parameter's name needs no legend.
// A switch that reads the parameter's name, or whose caption names its states ("Hard Knee" /
// "Soft Knee"), needs no legend: a legend would repeat it or contradict the state shown.
bool CarriesName(const cUserControl* control, const QString& name)
{
    const auto* button = qobject_cast<const cUserControlSwitch*>(control);
    return button && button->GetLabel()
           && (button->CaptionsStates() || button->GetLabel()->GetText().trimmed().compare(name, Qt::CaseInsensitive) == 0);
}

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

void cFXPanelAnatomy::KeepTextsLeftOfMeter(cValueWidget* box, int meterX)
{
    // Two blank columns at the box's left edge and between the texts and the meter.
    constexpr int kGap = 2;
    box->GetTextDisplay()->SetShrinkToWidth(true);
    box->GetUnitsTextDisplay()->SetShrinkToWidth(true);
    const int right = std::clamp(box->width() - meterX + kGap, 0, box->width() / 2);
    box->SetTextLayout(cKivUIUtility::ALIGN_CENTRE, UBYTE(kGap), UBYTE(right));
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
    panel->AddSlotControl(slot, control);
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
    panel->AddSlotControl(slot, control);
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

bool cFXPanelAnatomy::IsSeeThrough(const QWidget* widget)
{
    return widget->property(kSeeThrough).toBool() || qobject_cast<const cTransparentMouseWidget*>(widget);
}

QString cFXPanelAnatomy::WithoutChannel(const QString& parameterName)
{
    static const QRegularExpression kChannel(QStringLiteral("^Ch(an)?\\s*\\d\\s+"));
    return QString(parameterName).remove(kChannel);
}

void cFXPanelAnatomy::PrintPlateLegends(cFXControlUnitBase* panel)
{
    const QImage& plain = panel->GetPlainBackground();
    if (plain.isNull())
        return;
    const ULONG program = ProgramType(panel);
    QList<cFXControlUnitBase::sPlateLabel> labels;
    const QRect plate(QPoint(0, 0), plain.size());
    // The plate's frame line runs round it 2.5 pixels in from its edge: legends stay inside it.
    const QRect inside = plate.adjusted(kPlateFrame, kPlateFrame, -kPlateFrame, -kPlateFrame);
    // Everything on the plate that a legend must not cover: the widgets over it, those in a
    // see-through one included, but for backdrops covering half the plate or more.
    QList<QRect> taken;
    // The shaded picture boxes a legend lies wholly in or wholly off (never across their edges).
    QList<QRect> boxes;
    const int plateArea = plate.width() * plate.height();
    const std::function<void(const QWidget*, QPoint)> take = [&](const QWidget* parent, QPoint offset) {
        for (const QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isWindow())
                continue;
            if (IsSeeThrough(child) && qobject_cast<const cImageWidget*>(child) && !child->isHidden())
                boxes << child->geometry().translated(offset);
            if (IsSeeThrough(child))
                take(child, offset + child->pos());
            else if (child->width() * child->height() < plateArea / 2)
                taken << child->geometry().translated(offset);
        }
    };
    take(panel, QPoint(0, 0));
    const auto& controls = panel->GetSlotControls();
    for (const cFXControlUnitBase::sSlotControl& bound : controls) {
        const cUserControl* control = bound.mControl;
        // A hidden control keeps its legend while an unbound twin of it stands in its place (the
        // linked voice of the vocal shifter).
        const auto standsIn = [&](const cUserControl* hidden) {
            for (const QWidget* child : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (child != hidden && !child->isHidden() && child->geometry() == hidden->geometry()
                    && child->metaObject() == hidden->metaObject()
                    && std::none_of(controls.begin(), controls.end(),
                                    [child](const cFXControlUnitBase::sSlotControl& other) { return other.mControl == child; }))
                    return true;
            return false;
        };
        // A control in a component of its own carries its label there.
        if (!control || control->parentWidget() != panel || (control->isHidden() && !standsIn(control)))
            continue;
        // A control on a backdrop of its own (a coloured box over the plate) is not on the plate.
        const QRect area = control->geometry();
        if (std::any_of(taken.begin(), taken.end(), [&](const QRect& r) { return r != area && r.contains(area); }))
            continue;
        // Controls stacked in one place are shown in turn (by mode): the shown one carries the legend
        // where the panel reprints them on a change, otherwise the panel names them itself.
        if (std::any_of(controls.begin(), controls.end(), [&](const cFXControlUnitBase::sSlotControl& other) {
                return other.mControl && other.mControl != control && other.mControl->parentWidget() == panel
                       && !(panel->ReprintsLegendsForStackedControls() && other.mControl->isHidden())
                       && other.mControl->geometry().intersects(area);
            }))
            continue;
        // A key whose pictures carry its words ("LINK", "INSERT" / "SEND"), or a control the
        // picture labels beside it name, is named by them.
        if (control->property(kCaptionInPicture).toBool())
            continue;
        const sIFXCCParameter parameter = cFXProgramDefine::GetParameter(program, bound.mSlot);
        if (parameter.IsEmpty())
            continue;
        const QString name = cFXGUIIdentity::GetParameterCaption(parameter.mType, parameter.mSubType);
        if (name.isEmpty() || CarriesName(control, name))
            continue;
        const QString text = panel->LegendText(bound.mSlot, name).trimmed();
        if (text.isEmpty())
            continue;
        for (const int pointSize : kLegendPointSizes) {
            // As tall as the text's ink, not the font's line: a legend fits between close rows.
            const QFontMetrics metrics(LegendFont(pointSize));
            const QSize size(metrics.horizontalAdvance(text) + kLegendPadding,
                             metrics.tightBoundingRect(text).height() + 2 * kLegendGap);
            const int centreX = area.center().x() - size.width() / 2;
            const int centreY = area.center().y() - size.height() / 2;
            const int below = area.bottom() + 1 + kLegendGap;
            const int above = area.top() - kLegendGap - size.height();
            QList<QRect> places {
                QRect(QPoint(centreX, below), size),
                QRect(QPoint(centreX, above), size),
                QRect(QPoint(area.left() - kLegendGap - size.width(), centreY), size),
                QRect(QPoint(area.right() + 1 + kLegendGap, centreY), size),
                // Beside a neighbour: flush with one edge of the control.
                QRect(QPoint(area.right() + 1 - size.width(), below), size),
                QRect(QPoint(area.left(), below), size),
                QRect(QPoint(area.right() + 1 - size.width(), above), size),
                QRect(QPoint(area.left(), above), size),
            };
            // Below or above, slid aside from a neighbour by up to half the legend's width.
            for (int slide = 2; slide <= size.width() / 2; slide += 2)
                for (const int y : { below, above })
                    places << QRect(QPoint(centreX - slide, y), size) << QRect(QPoint(centreX + slide, y), size);
            const auto place = std::find_if(places.begin(), places.end(), [&](const QRect& candidate) {
                return inside.contains(candidate)
                       && std::none_of(taken.begin(), taken.end(), [&](const QRect& r) { return r.intersects(candidate); })
                       && std::none_of(boxes.begin(), boxes.end(), [&](const QRect& r) {
                              return r.intersects(candidate) && !r.contains(candidate);
                          });
            });
            if (place == places.end())
                continue;
            labels.push_back({ bound.mSlot, text, *place, pointSize });
            taken << *place;
            break;
        }
    }
    QImage printed = plain.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&printed);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(kLegendColour);
    for (const cFXControlUnitBase::sPlateLabel& label : std::as_const(labels)) {
        const QFont font = LegendFont(label.mPointSize);
        painter.setFont(font);
        // The ink a gap's width inside the legend's top edge, centred across.
        const QFontMetrics metrics(font);
        const int baseline = label.mRect.top() + kLegendGap - metrics.tightBoundingRect(label.mText).top();
        const int x = label.mRect.left() + (label.mRect.width() - metrics.horizontalAdvance(label.mText)) / 2;
        painter.drawText(QPoint(x, baseline), label.mText);
    }
    painter.end();
    panel->SetPrintedPlate(printed, labels, &cFXPanelAnatomy::PrintPlateLegends);
}
