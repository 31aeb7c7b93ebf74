/*
 * Turns left-button drags into scroll bar movement and remembers whether anything moved, so the
 * release can tell a tap from a drag.
 */
#include "ui/tabs/scrollarea.h"

#include <QMouseEvent>
#include <QScrollBar>

cScrollArea::cScrollArea(QWidget* parent)
    : QScrollArea(parent)
{
}

cScrollArea::~cScrollArea() = default;

void cScrollArea::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    mLastPoint = event->position().toPoint();
    mMoved = false;
}

void cScrollArea::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    const int dx = point.x() - mLastPoint.x();
    if (dx != 0) {
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - dx);
        // The point advances even when the bar is at its limit, so reversing the drag scrolls at
        // once.
        mLastPoint.setX(point.x());
        mMoved = true;
    }
    const int dy = point.y() - mLastPoint.y();
    if (dy != 0) {
        verticalScrollBar()->setValue(verticalScrollBar()->value() - dy);
        mLastPoint.setY(point.y());
        mMoved = true;
    }
}

void cScrollArea::mouseReleaseEvent(QMouseEvent* event)
{
    // The base press handler ignores the event, which lets Qt offer it to the parent.
    if (event->button() == Qt::LeftButton && !mMoved)
        QScrollArea::mousePressEvent(event);
}

void cScrollArea::mouseDoubleClickEvent(QMouseEvent*)
{
}
