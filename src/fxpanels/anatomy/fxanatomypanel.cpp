#include "fxpanels/anatomy/fxanatomypanel.h"

#include "console/fxunits/fxunit.h"
#include "fxpanels/framework/fxlibraryscroller.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/usercontrol.h"
#include "ui/fx/fxguiidentity.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace {

// The legends: light grey on the plate, a pixel or two from their control.
constexpr int kLegendPointSize = 10;
constexpr int kLegendGap = 1;
constexpr int kLegendPadding = 4;
const QColor kLegendColour(205, 205, 205);

QFont LegendFont()
{
    QFont font(QStringLiteral("Swis721 BlkCn BT"), kLegendPointSize);
    font.setWeight(QFont::Bold);
    return font;
}

} // namespace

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

void cFXAnatomyPanel::PlaceHeader(const QRect& name, const QRect& scroller)
{
    mHeader.mRecievePointName->setGeometry(name);
    mHeader.mLibraryScroller->setGeometry(scroller);
}

cUserControlDriverWrapper* cFXAnatomyPanel::GetDriverOf(const cUserControl* control) const
{
    for (const sBoundControl& bound : mControls)
        if (bound.mControl == control)
            return bound.mDriver;
    return nullptr;
}

void cFXAnatomyPanel::SetBackgroundImage(const QImage& image)
{
    mPlainBackground = image;
    mPlateLabels.clear();
    cFXControlUnitBase::SetBackgroundImage(image);
}

void cFXAnatomyPanel::PrintPlateLabels()
{
    mPlateLabels.clear();
    if (mPlainBackground.isNull())
        return;
    const ULONG program = GetFXUnit() ? GetFXUnit()->GetProgramType() : 0;
    const QFont font = LegendFont();
    const QFontMetrics metrics(font);
    const QRect plate(QPoint(0, 0), mPlainBackground.size());
    // Everything on the plate that a legend must not cover.
    QList<QRect> taken;
    for (const QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow() && child->width() * child->height() < plate.width() * plate.height() / 2)
            taken << child->geometry();
    for (const sBoundControl& bound : mControls) {
        const cUserControl* control = bound.mControl;
        // A control in a component of its own carries its label there.
        if (!control || control->parentWidget() != this || control->isHidden())
            continue;
        // A control on a backdrop of its own (a coloured box over the plate) is not on the plate.
        const QRect area = control->geometry();
        if (std::any_of(taken.begin(), taken.end(), [&](const QRect& r) { return r != area && r.contains(area); }))
            continue;
        // Controls stacked in one place are shown in turn (by mode) and named by the panel itself.
        if (std::any_of(mControls.begin(), mControls.end(), [&](const sBoundControl& other) {
                return other.mControl && other.mControl != control && other.mControl->parentWidget() == this
                       && other.mControl->geometry().intersects(area);
            }))
            continue;
        const sIFXCCParameter parameter = cFXProgramDefine::GetParameter(program, bound.mSlot);
        if (parameter.IsEmpty())
            continue;
        const QString text = cFXGUIIdentity::GetParameterName(parameter.mType, parameter.mSubType).trimmed();
        if (text.isEmpty())
            continue;
        const QSize size(metrics.horizontalAdvance(text) + kLegendPadding, metrics.height());
        const int centreX = area.center().x() - size.width() / 2;
        const int centreY = area.center().y() - size.height() / 2;
        const int below = area.bottom() + 1 + kLegendGap;
        const int above = area.top() - kLegendGap - size.height();
        const QList<QRect> places {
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
        for (const QRect& place : places) {
            if (!plate.contains(place))
                continue;
            const bool free = std::none_of(taken.begin(), taken.end(), [&](const QRect& r) { return r.intersects(place); });
            if (!free)
                continue;
            mPlateLabels.push_back({ bound.mSlot, text, place });
            taken << place;
            break;
        }
    }
    QImage printed = mPlainBackground.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&printed);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(kLegendColour);
    for (const sPlateLabel& label : std::as_const(mPlateLabels))
        painter.drawText(label.mRect, Qt::AlignCenter, label.mText);
    painter.end();
    cFXControlUnitBase::SetBackgroundImage(printed);
    update();
}

void cFXAnatomyPanel::BindControls()
{
    for (sBoundControl& bound : mControls) {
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
    PrintPlateLabels();
}
