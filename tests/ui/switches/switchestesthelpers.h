// Fixtures of the switch tests: mouse events sent straight to a widget (no window needed), and a
// run with a router and the UI manager holder (which holds the switch style manager).
#pragma once

#include "support/nettesthelpers.h"
#include "ui/images/imagemanager.h"
#include "ui/managers/kivuimanagerholder.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

namespace switchestest {

inline void SendMouse(QWidget* widget, QEvent::Type type, QPoint position,
                      Qt::MouseButton button = Qt::LeftButton)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(position), widget->mapToGlobal(QPointF(position)),
                      type == QEvent::MouseMove ? Qt::NoButton : button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

inline void Press(QWidget* widget, QPoint position = QPoint(5, 5))
{
    SendMouse(widget, QEvent::MouseButtonPress, position);
}

inline void Release(QWidget* widget, QPoint position = QPoint(5, 5))
{
    SendMouse(widget, QEvent::MouseButtonRelease, position);
}

inline void Move(QWidget* widget, QPoint position)
{
    SendMouse(widget, QEvent::MouseMove, position);
}

// The router for the holder's members and the holder itself, destroyed in that order's reverse.
struct sHolderRun
{
    sHolderRun() { cKivUIManagerHolder::Instance(); }
    ~sHolderRun()
    {
        cKivUIManagerHolder::DestroyInstance();
        cImageManager::DestroyInstance();
    }
    vxtest::cTestRuntime mRuntime;
};

} // namespace switchestest
