/*
 * Paints the corner as one closed path built from the widget's current size, so nothing needs
 * updating on a resize.
 */
#include "editor/surfacecontrols/reversecorner.h"

#include "ui/utility/drawingutility.h"

#include <QPainter>
#include <QPainterPath>

cReverseCorner::cReverseCorner(QWidget* parent)
    : QWidget(parent)
{
}

cReverseCorner::~cReverseCorner() = default;

void cReverseCorner::paintEvent(QPaintEvent*)
{
    const int w = width();
    const int h = height();
    QPainter painter(this);
    cDrawingUtility::SetHighQualityRenderHints(&painter);
    QPainterPath path;
    path.moveTo(0, 0);
    // The ellipse's centre is (w, 0): 180 degrees is (0, 0), and 90 more lead to (w, h).
    path.arcTo(QRectF(0, -h, 2.0 * w, 2.0 * h), 180.0, 90.0);
    path.lineTo(0, h);
    path.lineTo(0, 0);
    painter.fillPath(path, FillColour());
}
