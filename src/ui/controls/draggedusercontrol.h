// The mouse handling that the value box and the pan slider share: a left press (the cursor hidden
// while dragging, the press time reported for tap buttons, or a toggle of the external-control
// attachment in toggle-on-press mode), drags that move the position by (dx - dy) over the travel
// in pixels for the whole range (an eighth with Ctrl), and the release that puts the cursor back.
// A moved position is stored, announced with PositionChanged and RequestSliderPixmapUpdate().
#pragma once

#include "ui/controls/usercontrol.h"

class QMouseEvent;

class cDraggedUserControl : public cUserControl
{
    Q_OBJECT

public:
    explicit cDraggedUserControl(QWidget* parent);
    ~cDraggedUserControl() override;

    void SetReportPressTime(bool report) { mReportPressTime = report; }
    void SetMouseDragEnabled(bool enabled) { mMouseDragEnabled = enabled; }

signals:
    void RequestSliderPixmapUpdate();
    void MousePressTime(long milliseconds);
    void Pressed();
    void Released();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

    int mDragPixelsPerRange = 270;

private:
    bool mReportPressTime = false;
    bool mMouseDragEnabled = true;
    QPoint mPressCursorPosition;
    QPoint mLastMousePosition;
};

// The position after a move of (dx, dy) pixels with `pixelsPerRange` for the whole range, an
// eighth with `fine`, limited to 0..1.
float DraggedPosition(float position, int dx, int dy, int pixelsPerRange, bool fine);
// Whether Ctrl is held for a mouse event (the event's own modifiers or the application's).
bool IsFineAdjustment(const QMouseEvent* event);
