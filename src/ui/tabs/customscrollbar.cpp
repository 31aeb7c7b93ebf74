/*
 * Paints a scroll bar as a plain background, a groove and a handle pixmap. resizeEvent rebuilds
 * the groove path and paintEvent fills it, while the handle position is worked out from the value
 * at each paint. The handle keeps the size given at construction, whatever the range or page step.
 */
#include "ui/tabs/customscrollbar.h"

#include "ui/graphics/graphicsfactory.h"
#include "ui/utility/drawingutility.h"

#include <QPainter>

cCustomScrollBar::cCustomScrollBar(QWidget* parent, bool horizontal, UBYTE handleLength, UBYTE handleThickness,
                                   UBYTE endMargin)
    : QScrollBar(parent)
    , mEndMargin(endMargin)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    const QSize size = horizontal ? QSize(handleLength, handleThickness) : QSize(handleThickness, handleLength);
    mHandlePixmap = cGraphicsFactory::Instance()->GetScrollHandle(size);
}

cCustomScrollBar::~cCustomScrollBar() = default;

void cCustomScrollBar::resizeEvent(QResizeEvent* event)
{
    QScrollBar::resizeEvent(event);
    const int w = width();
    const int h = height();
    const int m = mEndMargin;
    QPainterPath path;
    if (orientation() == Qt::Vertical) {
        // For 20 by 200 with a margin of 10, the body is 6 wide from y 10 to 189, and strips 4
        // wide at y 9 and y 190 soften its ends.
        path.addRect(w / 2 - 3, m, 6, h - 2 * m);
        path.addRect(w / 2 - 2, m - 1, 4, 1);
        path.addRect(w / 2 - 2, h - m, 4, 1);
    } else {
        // Here the one-pixel strips run along the long sides, one pixel shorter than the body at
        // each end.
        path.addRect(m, h / 2 - 3, w - 2 * m, 6);
        path.addRect(m + 1, h / 2 - 4, w - 2 * m - 2, 1);
        path.addRect(m + 1, h / 2 + 3, w - 2 * m - 2, 1);
    }
    path.setFillRule(Qt::WindingFill);
    mGroovePath = path;
}

QPoint cCustomScrollBar::GetHandlePosition() const
{
    // The caller must rule out an empty range, as paintEvent does, or this divides by zero. With a
    // range of 0 to 100, value 50, height 200, margin 10 and a handle 40 high, the top is 0.5 *
    // 140 + 10 = 80.
    const float fraction = static_cast<float>(value()) / static_cast<float>(maximum() - minimum());
    const int m = mEndMargin;
    if (orientation() == Qt::Vertical)
        return QPoint(width() / 2 - mHandlePixmap.width() / 2,
                      static_cast<int>(fraction * (height() - 2 * m - mHandlePixmap.height()) + m));
    return QPoint(static_cast<int>(fraction * (width() - 2 * m - mHandlePixmap.width()) + m),
                  height() / 2 - mHandlePixmap.height() / 2);
}

void cCustomScrollBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQualityRenderHints(&painter);
    painter.fillRect(rect(), QColor(80, 80, 80));
    painter.fillPath(mGroovePath, QColor(51, 51, 51));
    // An empty range has no handle position.
    if (maximum() == minimum() || mHandlePixmap.isNull())
        return;
    painter.drawPixmap(GetHandlePosition(), mHandlePixmap);
}
