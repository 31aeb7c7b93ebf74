// A scroll area whose content follows a dragging finger pixel for pixel (no fling). A press and
// release without movement passes the release on to the parent; double clicks are swallowed.
// GUI thread only.
#pragma once

#include <QScrollArea>

class cScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit cScrollArea(QWidget* parent = nullptr);
    ~cScrollArea() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QPoint mLastPoint;
    bool mMoved = false;
};
