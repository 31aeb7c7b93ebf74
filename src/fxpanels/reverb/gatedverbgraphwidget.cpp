/*
 * Draws a four-part envelope as one filled outline over a time axis, with numbers taken at paint
 * time from drivers it binds itself. The constructor derives the drawing rows from the height,
 * then creates hidden value widgets and binds them to the panel's slots. A value change runs
 * Update, which asks for a repaint, and paintEvent reads the drivers afresh through GetSteps, so
 * no value is cached between paints.
 */
#include "fxpanels/reverb/gatedverbgraphwidget.h"

#include "fxpanels/anatomy/fxpanelanatomy.h"
#include "fxpanels/framework/fxcontrolunitbase.h"
#include "ui/constants/fonts.h"
#include "ui/constants/styles.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/controls/valuewidget.h"
#include "ui/controls/vxccvalueinterpreterqobject.h"
#include "ui/utility/drawingutility.h"
#include "ui/utility/widgetutility.h"

#include <QPainter>
#include <QPainterPath>

namespace {

QPen GraphPen(const QColor& colour)
{
    return QPen(QBrush(colour), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

} // namespace

cGatedVerbGraphWidget::cGatedVerbGraphWidget(cFXControlUnitBase* parent, cFXUnit* unit, int width, int height)
    : QWidget(parent)
    , mControlUnit(parent)
    , mFXUnit(unit)
    , mLeft(5)
    , mRight(width - 11)
    , mBaseline(height - 17)
    , mBaselineBottom(height - 16)
    , mTickTop(height - 15)
    , mTickBottom(height - 14)
    , mLabelBaseline(height - 2)
{
    setFixedSize(width, height);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The loop variable is a reference to the array element, so the new pointer lands in mWidgets,
    // which BindValueWidgets needs filled.
    for (cValueWidget*& widget : mWidgets) {
        widget = new cValueWidget(this);
        widget->Setup(&FC_SWIS_BLKCN_13_255_255_255, 0);
        widget->setVisible(false);
    }
    BindValueWidgets();
}

cGatedVerbGraphWidget::~cGatedVerbGraphWidget() = default;

void cGatedVerbGraphWidget::BindValueWidgets()
{
    // Without a control unit the drivers stay null, and GetSteps then reads them as zero steps.
    if (!mControlUnit)
        return;
    for (int i = 0; i < kNumberOfValues; ++i) {
        mDrivers[i] = cFXPanelAnatomy::BindControl(mControlUnit, mWidgets[i], kSlots[i], false,
                                                   eControlRepresentation::LINEAR, "Graph");
        mWidgets[i]->ConnectValueInterpreter(mDrivers[i]->GetValueInterpreter());
    }
    for (cUserControlDriverWrapper* driver : mDrivers)
        connect(driver->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
                &cGatedVerbGraphWidget::Update);
}

int cGatedVerbGraphWidget::StepsOf(UWORD value)
{
    // 32768 stands for zero and one step is 16 raw units: 33568 gives 800 / 16 = 50. Division
    // truncates towards zero, so 32760 also gives 0, and values further below give negative steps.
    return (int(value) - 32768) / 16;
}

int cGatedVerbGraphWidget::GetSteps(eGraphValue value) const
{
    const cUserControlDriverWrapper* driver = mDrivers[value];
    if (!driver || !driver->GetValueInterpreter())
        return StepsOf(32768);
    return StepsOf(driver->GetValueInterpreter()->GetInterpretedValue());
}

void cGatedVerbGraphWidget::Update()
{
    UpdateLater(this);
}

void cGatedVerbGraphWidget::paintEvent(QPaintEvent*)
{
    const int p = GetSteps(PRE_DELAY);
    const int a = GetSteps(ATTACK);
    const int h = GetSteps(HOLD);
    const int r = GetSteps(RELEASE);

    QPainter painter(this);
    cDrawingUtility::SetHighQualityRenderHints(&painter);

    // Halving turns steps into pixels segment by segment, so an odd step is lost in each: attack 3
    // and hold 3 advance 1 + 1 pixels. With no pre-delay xs is 6, the first axis tick; a pre-delay
    // of 150 puts it at 81, the second tick.
    const int xp = mLeft + p / 2;
    const int xs = xp + 1;
    const int xa = xs + a / 2;
    const int xh = xa + h / 2;
    const int xr = xh + r / 2;
    QPainterPath envelope;
    envelope.setFillRule(Qt::WindingFill);
    envelope.moveTo(mLeft, mBaseline);
    envelope.lineTo(xp, mBaseline);
    envelope.lineTo(xs, mBaseline);
    envelope.lineTo(xa, 0);
    envelope.lineTo(xh, 0);
    envelope.lineTo(xr, mBaseline);
    envelope.lineTo(xr + 1, mBaseline);
    envelope.lineTo(mRight, mBaseline);
    // The outline returns one pixel lower, which leaves a thin strip to fill along the flat
    // stretches.
    envelope.lineTo(mRight, mBaselineBottom);
    envelope.lineTo(mLeft, mBaselineBottom);
    envelope.closeSubpath();

    const QPen pen = GraphPen(kFillColour);
    painter.setPen(pen);
    painter.fillPath(envelope, QBrush(kFillColour, Qt::SolidPattern));
    painter.drawPath(envelope);

    painter.setFont(FD_SWIS_BLKCN_10.GetFont());
    static constexpr std::array<std::pair<int, const char*>, 5> kLabels {
        { { 2, "0" }, { 70, "150" }, { 145, "300" }, { 220, "450" }, { 295, "600" } }
    };
    for (const auto& [x, text] : kLabels)
        painter.drawText(QPoint(x, mLabelBaseline), QString::fromLatin1(text));
    for (const int x : { 6, 81, 156, 231, 306 })
        painter.drawLine(x, mTickTop, x, mTickBottom);

    if (a + h + r > kLimitWarningAbove) {
        // A total of 500 steps ends the release at most 250 pixels after xs, so the legend starts
        // 2 pixels clear of it.
        const int xm = xs + 252;
        painter.drawText(QPoint(xm + 1, 21), QStringLiteral("M"));
        painter.drawText(QPoint(xm + 2, 35), QStringLiteral("A"));
        painter.drawText(QPoint(xm + 2, 48), QStringLiteral("X"));
        QPainterPath triangle;
        triangle.setFillRule(Qt::WindingFill);
        triangle.moveTo(xm, 67);
        triangle.lineTo(xm + 5, 54);
        triangle.lineTo(xm + 6, 54);
        triangle.lineTo(xm + 11, 67);
        triangle.closeSubpath();
        painter.fillPath(triangle, QBrush(kFillColour, Qt::SolidPattern));
        painter.setFont(FD_SWIS_BLKCN_7.GetFont());
        // The pen changes after the labels, ticks and letters, which share the fill colour; the
        // mark has to stand out on the filled triangle.
        painter.setPen(GraphPen(kWarningTextColour));
        painter.drawText(QPoint(xm + 4, 65), QStringLiteral("!"));
    }
}
