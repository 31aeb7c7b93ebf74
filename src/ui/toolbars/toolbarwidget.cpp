/*
 * Paints a toolbar as a picture made by the subclass with two texts laid over it. The setters and
 * the resize handler only store state and ask for a repaint; paintEvent does the work. It calls
 * RenderBackground before GetBackgroundPixmap, so the picture must be complete when the first
 * returns.
 */
#include "ui/toolbars/toolbarwidget.h"

#include "ui/constants/fonts.h"
#include "ui/constants/palette.h"
#include "ui/utility/drawingutility.h"
#include "ui/utility/widgetutility.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <cmath>

namespace {

constexpr qreal kTitleX = 8.0;
constexpr qreal kSubtitleGap = 3.0;
// Widens the measured title: one 100 wide puts the subtitle at trunc(100 * 1.35 + 8 + 3) = 146.
constexpr qreal kSubtitleScale = 1.35;

} // namespace

cToolbarWidget::cToolbarWidget(QWidget* parent)
    : QWidget(parent, Qt::WindowFlags())
    , mTextColour(COLOUR_200_200_200)
{
    SetTransparentBackground(this);
}

cToolbarWidget::~cToolbarWidget() = default;

void cToolbarWidget::SetTitle(const QString& title)
{
    mTitle = title;
    UpdateLater(this);
}

void cToolbarWidget::SetSubtitle(const QString& subtitle)
{
    mSubtitle = subtitle;
    UpdateLater(this);
}

void cToolbarWidget::SetTextColour(const QColor& colour)
{
    mTextColour = colour;
    mBackgroundDirty = true;
    UpdateLater(this);
}

void cToolbarWidget::resizeEvent(QResizeEvent*)
{
    mBackgroundDirty = true;
    UpdateLater(this);
}

int cToolbarWidget::GetTextBaseline() const
{
    // Centres the ascent, not the whole line, in the height: height 40 and ascent 20 give baseline
    // 30, with the ascent spanning 10 to 30.
    const double baseline = 0.5 * rect().height() + 0.5 * FD_SWIS_BLKCN_20.GetAscent();
    return static_cast<UWORD>(std::trunc(baseline));
}

int cToolbarWidget::GetSubtitleX() const
{
    const qreal titleWidth = QFontMetricsF(FD_SWIS_BLKCN_20.GetFont()).horizontalAdvance(mTitle);
    return static_cast<int>(std::trunc(titleWidth * kSubtitleScale + kTitleX + kSubtitleGap));
}

void cToolbarWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQualityRenderHints(&painter);
    if (mBackgroundDirty) {
        // Cleared before rendering, so that a change arriving during RenderBackground keeps its
        // mark for the next paint.
        mBackgroundDirty = false;
        RenderBackground();
    }
    const QPixmap background = GetBackgroundPixmap();
    // The empty source rectangle makes QPainter take the whole picture.
    if (!background.isNull())
        painter.drawPixmap(QRect(0, 0, background.width(), background.height()), background, QRect());

    const int baseline = GetTextBaseline();
    painter.setFont(QFont(FD_SWIS_BLKCN_20.GetFont()));
    painter.setPen(mTextColour);
    painter.drawText(QPointF(kTitleX, baseline), mTitle);
    if (!mSubtitle.isEmpty()) {
        painter.setFont(FD_SWIS_BLKCN_12.GetFont());
        painter.drawText(QPointF(GetSubtitleX(), baseline), QStringLiteral("\u00BB ") + mSubtitle);
    }
}

QBrush cToolbarWidget::BandBrush(int width, int height)
{
    // Both ends share one x, so the colour varies with y alone.
    QLinearGradient gradient(static_cast<int>(width * 0.5), 0, static_cast<int>(width * 0.5), height);
    cDrawingUtility::SetShadedGradientColours(&gradient, COLOUR_70_70_70);
    return QBrush(gradient);
}

QPen cToolbarWidget::OutlinePen()
{
    return QPen(QBrush(QColor(0, 0, 0)), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}
