/*
 * Paints the crossover response of each band as a filled area over a cached background. Setters
 * and resizes just mark state and request a repaint; paintEvent then redraws the background if
 * needed, has the display update the curves and draws the bands in index order. The curves belong
 * to the display's bands and already hold pixel rows, one per column.
 */
#include "ui/fxgraphs/multibcompcrossoverwidget.h"

#include "ui/fxgraphs/multibcompwidget.h"
#include "ui/utility/drawingutility.h"
#include "ui/utility/widgetutility.h"

#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kGreyFill(140, 140, 140, 120);
const QColor kGreyOutline(140, 140, 140);

} // namespace

cMultiBCompCrossOverWidget::cMultiBCompCrossOverWidget(cMultiBCompWidget* display, const sGraphStyleData& style,
                                                       const sGainFreqGraphLineData& lines)
    : QWidget(display)
    , mDisplay(display)
    , mStyle(style)
    , mLines(lines)
{
    // Qt does not clear the area before painting, so the background pixmap has to cover the whole
    // widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

cMultiBCompCrossOverWidget::~cMultiBCompCrossOverWidget() = default;

void cMultiBCompCrossOverWidget::SetBypass(bool bypass)
{
    if (bypass == mBypass)
        return;
    mBypass = bypass;
    UpdateLater(this);
}

void cMultiBCompCrossOverWidget::InvalidateBackground()
{
    mBackgroundDirty = true;
    UpdateLater(this);
}

void cMultiBCompCrossOverWidget::resizeEvent(QResizeEvent*)
{
    InvalidateBackground();
}

void cMultiBCompCrossOverWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQualityRenderHints(&painter);
    if (mBackgroundDirty) {
        mBackgroundDirty = false;
        mDisplay->DrawGraphBackground(&mBackground, size(), mStyle, mLines, true);
    }
    painter.drawPixmap(0, 0, mBackground);
    // Changes are worked out here rather than when they are made, so several of them before one
    // paint cost a single calculation.
    mDisplay->UpdateSectionResponses();
    mDisplay->UpdateCrossoverCurves();
    for (int band = 0; band < mDisplay->GetBandCount(); ++band)
        DrawBand(painter, band);
}

void cMultiBCompCrossOverWidget::DrawBand(QPainter& painter, int bandIndex)
{
    const cMultiBCompBand& band = *mDisplay->GetBand(bandIndex);
    const std::vector<double>& curve = band.mCrossoverCurve;
    if (curve.empty())
        return; // not laid out yet: the background alone
    // Point i sits at column i, so 300 points end at column 299.
    const double last = double(curve.size() - 1);
    QPainterPath path(QPointF(0.0, curve[0]));
    for (std::size_t i = 1; i < curve.size(); ++i)
        path.lineTo(QPointF(double(i), curve[i]));
    // The area is closed one pixel below the widget: at height 100 the bottom line runs along y =
    // 101, where its one-pixel stroke is out of sight.
    path.lineTo(QPointF(last, height() + 1.0));
    path.lineTo(QPointF(0.0, height() + 1.0));
    path.closeSubpath();
    path.setFillRule(Qt::WindingFill);
    const bool grey = mBypass || !band.mActive;
    painter.fillPath(path, grey ? kGreyFill : band.GetFillColour());
    painter.strokePath(path, QPen(grey ? kGreyOutline : band.GetColour(), 1.0));
}
