/*
 * Shapes a widget to a polygon and paints it from a cached pixmap. SetPolygon and resizeEvent just
 * set the dirty flag and ask for a repaint; the next paintEvent calls RenderPolygon once and later
 * paints reuse the result.
 */
#include "ui/widgets/polygonpanel.h"

#include "ui/utility/drawingutility.h"
#include "ui/utility/widgetutility.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>

cPolygonPanel::cPolygonPanel(QWidget* parent)
    : QWidget(parent)
{
}

cPolygonPanel::~cPolygonPanel() = default;

void cPolygonPanel::SetPolygon(const QPolygon& polygon)
{
    mPolygon = polygon;
    // With the odd-even rule, areas that a self-crossing polygon encloses twice are holes in the
    // widget.
    setMask(QRegion(mPolygon, Qt::OddEvenFill));
    const QRect bounds = mPolygon.boundingRect();
    // QPolygon's bounding rectangle already spans right - left + 1 by bottom - top + 1.
    setFixedSize(bounds.width(), bounds.height());
    mDirty = true;
    UpdateLater(this);
}

void cPolygonPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    mDirty = true;
    UpdateLater(this);
}

void cPolygonPanel::paintEvent(QPaintEvent*)
{
    if (mDirty)
        RenderPolygon();
    if (mPixmap.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, mPixmap);
}

void cPolygonPanel::RenderPolygon()
{
    // Cleared before the early returns, so an empty panel is not rendered again on every paint; a
    // resize sets it again.
    mDirty = false;
    const int w = width();
    const int h = height();
    mPixmap = QPixmap(w, h);
    if (mPixmap.isNull())
        return;
    mPixmap.fill(QColor(0, 0, 0, 0));
    if (mPolygon.isEmpty())
        return;
    QPainter painter(&mPixmap);
    cDrawingUtility::SetHighQualityRenderHints(&painter);

    QPainterPath path;
    path.moveTo(mPolygon.first());
    for (const QPoint& point : mPolygon)
        path.lineTo(point);

    QLinearGradient gradient(w * 0.5, 0, w * 0.5, h);
    gradient.setColorAt(0.0, QColor(90, 90, 90, 255));
    gradient.setColorAt(1.0, QColor(37, 37, 37, 255));
    // Filling closes an open path by itself, while the stroke below follows only the lines that
    // were added.
    painter.fillPath(path, gradient);
    painter.strokePath(path, QPen(QBrush(QColor(0, 0, 0, 255)), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
}
