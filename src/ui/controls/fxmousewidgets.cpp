/*
 * Splits left-button input between a widget's own handling and signals for others. A redirecting
 * value widget sends its raw event out, and the Redirected slots of the receiving widget pass it
 * straight to cValueWidget without looking at that widget's own flag, so two widgets redirecting
 * to each other do not loop.
 */
#include "ui/controls/fxmousewidgets.h"

#include "ui/utility/widgetutility.h"

#include <QMouseEvent>

cTransparentMouseWidget::cTransparentMouseWidget(QWidget* parent)
    : QWidget(parent)
{
    SetTransparentBackground(this);
}

cTransparentMouseWidget::~cTransparentMouseWidget() = default;

void cTransparentMouseWidget::mousePressEvent(QMouseEvent* event)
{
    // Accepted before the button is checked, so a right or middle press also stops here, without a
    // signal.
    event->accept();
    if (event->button() == Qt::LeftButton)
        emit Pressed();
}

void cTransparentMouseWidget::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::LeftButton)
        emit Released();
}

cFXMouseRedirectingValueWidget::~cFXMouseRedirectingValueWidget() = default;

void cFXMouseRedirectingValueWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (!mRedirecting) {
        cValueWidget::mousePressEvent(event);
        return;
    }
    // The event lives only while it is being handled, so receivers need a direct connection and
    // must not keep the pointer.
    emit RedirectingMousePressEvent(event);
    emit Pressed();
}

void cFXMouseRedirectingValueWidget::mouseMoveEvent(QMouseEvent* event)
{
    // A move event has no button() of its own; buttons() tells what is held down.
    if (!(event->buttons() & Qt::LeftButton))
        return;
    if (mRedirecting)
        emit RedirectingMouseMoveEvent(event);
    else
        cValueWidget::mouseMoveEvent(event);
}

void cFXMouseRedirectingValueWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (mRedirecting)
        emit RedirectingMouseReleaseEvent(event);
    else
        cValueWidget::mouseReleaseEvent(event);
}

void cFXMouseRedirectingValueWidget::RedirectedMousePressEvent(QMouseEvent* event)
{
    if (event)
        cValueWidget::mousePressEvent(event);
}

void cFXMouseRedirectingValueWidget::RedirectedMouseReleaseEvent(QMouseEvent* event)
{
    if (event)
        cValueWidget::mouseReleaseEvent(event);
}

void cFXMouseRedirectingValueWidget::RedirectedMouseMoveEvent(QMouseEvent* event)
{
    if (event)
        cValueWidget::mouseMoveEvent(event);
}
