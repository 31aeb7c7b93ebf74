/*
 * Draws a rounded, bordered panel with a vertical gradient, either on the widget itself or into a
 * pixmap. Both ways go through Paint, so they look alike. The setters store a value and ask for a
 * repaint of the widget; a pixmap rendered earlier keeps its old look.
 */
#include "ui/framework/popuppanel.h"

#include "ui/utility/drawingutility.h"
#include "ui/utility/widgetutility.h"

#include <QLinearGradient>
#include <QPainter>

cPopupPanel::cPopupPanel(QWidget* parent)
    : QWidget(parent)
{
}

cPopupPanel::~cPopupPanel() = default;

void cPopupPanel::SetGradient(const QColor& top, const QColor& bottom, double bottomStop)
{
    mTop = top;
    mBottom = bottom;
    mBottomStop = bottomStop;
    UpdateLater(this);
}

void cPopupPanel::SetBorderColour(const QColor& colour)
{
    mBorder = colour;
    UpdateLater(this);
}

void cPopupPanel::SetCornerRadius(int radius)
{
    mCornerRadius = radius;
    UpdateLater(this);
}

void cPopupPanel::Paint(QPainter& painter, QSize size) const
{
    cDrawingUtility::SetHighQualityRenderHints(&painter);
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0, mTop);
    gradient.setColorAt(mBottomStop, mBottom);
    painter.setPen(QPen(mBorder, 1));
    painter.setBrush(gradient);
    // The half-pixel inset centres the 1-wide pen inside the edge: at width 100 the outline runs
    // from 0.5 to 99.5 and its stroke covers 0 to 100.
    painter.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1.0, size.height() - 1.0), mCornerRadius, mCornerRadius);
}

QPixmap cPopupPanel::Render(QSize size) const
{
    QPixmap pixmap(size);
    // A new QPixmap has undefined content, which would show outside the rounded corners.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    Paint(painter, size);
    return pixmap;
}

void cPopupPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Paint(painter, size());
}
