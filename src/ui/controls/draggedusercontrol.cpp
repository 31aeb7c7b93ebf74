/*
 * Turns left-button drags into a position from 0 to 1. The press records the starting point and
 * decides whether the control is adjusting; moves act only while it is, each measured from the
 * previous one, and the release ends it.
 */
#include "ui/controls/draggedusercontrol.h"

#include <QCursor>
#include <QDateTime>
#include <QGuiApplication>
#include <QMouseEvent>
#include <algorithm>

float DraggedPosition(float position, int dx, int dy, int pixelsPerRange, bool fine)
{
    // Right and up both raise the position: with 270 pixels per range, dx = 27 and dy = 0 add 0.1,
    // or 0.0125 with fine.
    float delta = static_cast<float>(dx - dy) / static_cast<float>(pixelsPerRange);
    if (fine)
        delta *= 0.125f;
    return std::clamp(position + delta, 0.0f, 1.0f);
}

bool IsFineAdjustment(const QMouseEvent* event)
{
    return ((event->modifiers() | QGuiApplication::keyboardModifiers()) & Qt::ControlModifier) != 0;
}

cDraggedUserControl::cDraggedUserControl(QWidget* parent)
    : cUserControl(parent)
{
}

cDraggedUserControl::~cDraggedUserControl() = default;

void cDraggedUserControl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (mMouseDragEnabled) {
        mPressCursorPosition = QCursor::pos();
        setCursor(Qt::BlankCursor);
    }
    if (mReportPressTime)
        emit MousePressTime(static_cast<long>(QDateTime::currentMSecsSinceEpoch()));
    mLastMousePosition = event->position().toPoint();
    // The toggle path leaves adjusting off, so the moves that follow are ignored.
    if (!IsAlwaysAdjustOnPress() && IsToggleConnectionOnPress()) {
        SetAdjusting(false);
        PublicToggleConnection();
    } else {
        SetAdjusting(true);
    }
    emit Pressed();
}

void cDraggedUserControl::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || !IsAdjusting() || !mMouseDragEnabled)
        return;
    const QPoint position = event->position().toPoint();
    const float moved = DraggedPosition(GetPosition(), position.x() - mLastMousePosition.x(),
                                        position.y() - mLastMousePosition.y(), mDragPixelsPerRange,
                                        IsFineAdjustment(event));
    // Updated even when the position stays at a limit, so turning back takes effect at once.
    mLastMousePosition = position;
    if (moved == GetPosition())
        return;
    StorePosition(moved);
    emit PositionChanged(moved);
    emit RequestSliderPixmapUpdate();
}

void cDraggedUserControl::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (mMouseDragEnabled) {
        // The hidden cursor reappears where the press began, however far it travelled.
        QCursor::setPos(mPressCursorPosition);
        unsetCursor();
    }
    SetAdjusting(false);
    emit Released();
}
