// Two widgets that route mouse input where an effect panel wants it:
// - cTransparentMouseWidget: an invisible area (the parent of a group of controls) that turns
//   left presses and releases on its free surface into Pressed() and Released(); the release
//   counts wherever it happens. Both are accepted (not passed to the parent); moves and double
//   clicks go on to the parent.
// - cFXMouseRedirectingValueWidget: a value widget that, while redirecting, sends its press, move
//   and release out as signals carrying the event (to another value widget's Redirected... slots,
//   which handle the event as their own) and emits only its own Pressed(). GUI thread only.
#pragma once

#include "ui/controls/valuewidget.h"

#include <QWidget>

class QMouseEvent;

class cTransparentMouseWidget : public QWidget
{
    Q_OBJECT
public:
    explicit cTransparentMouseWidget(QWidget* parent = nullptr);
    ~cTransparentMouseWidget() override;

    // A hook for subclasses; nothing calls it.
    virtual void TransparentMouseWidgetHook() {}

signals:
    void Pressed();
    void Released();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

class cFXMouseRedirectingValueWidget : public cValueWidget
{
    Q_OBJECT
public:
    using cValueWidget::cValueWidget;
    ~cFXMouseRedirectingValueWidget() override;

    // Takes effect with the next mouse event.
    void SetRedirecting(bool redirecting) { mRedirecting = redirecting; }
    bool IsRedirecting() const { return mRedirecting; }

signals:
    void RedirectingMousePressEvent(QMouseEvent* event);
    void RedirectingMouseReleaseEvent(QMouseEvent* event);
    void RedirectingMouseMoveEvent(QMouseEvent* event);

public slots:
    // This widget's own handling of the event, whatever its own mode.
    void RedirectedMousePressEvent(QMouseEvent* event);
    void RedirectedMouseReleaseEvent(QMouseEvent* event);
    void RedirectedMouseMoveEvent(QMouseEvent* event);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool mRedirecting = false;
};
