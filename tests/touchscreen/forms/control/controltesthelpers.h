// What the tests of the control setup pages share: a page shown in a form holder on a test
// runtime, delivery of what the pages post through their drivers, an external controller that can
// be made available, and a user's hold on a value field.
#pragma once

#include "support/nettesthelpers.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/framework/formbase.h"
#include "ui/framework/formholder.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>
#include <functional>

namespace controltest {

// Lets posted values travel through their drivers and come back to the GUI thread; the tick passes
// let the drivers poll their controls.
inline void Deliver(vxtest::cTestRuntime& runtime)
{
    for (int round = 0; round < 3; ++round) {
        runtime.Drain();
        runtime.TickPass();
        QCoreApplication::processEvents();
    }
}

// The console's touch-screen rotary as far as the pages ask: whether it exists, and which widget
// it holds. Installed while it exists.
class cTestExternalController : public cExternalControllerManagerBase
{
public:
    explicit cTestExternalController(bool available)
        : mAvailable(available)
    {
        Install(this);
    }
    ~cTestExternalController() override { Install(nullptr); }

    bool IsExternalControlAvailable() const override { return mAvailable; }
    const char* GetControllerObjectName() const override { return "Control Surface TFT Rotary"; }

private:
    bool mAvailable;
};

// A left-button press on a field (the user holds it to adjust it) and the release.
inline void Hold(QWidget* field, bool pressed)
{
    const QPoint at(5, 5);
    QMouseEvent event(pressed ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, QPointF(at),
                      QPointF(field->mapToGlobal(at)), Qt::LeftButton, pressed ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(field, &event);
}

// Runs `change` while the user holds the field, and delivers before letting go.
// A quick drag: the field pressed, moved `dx` pixels to the right (left when negative) and released
// before its driver's next tick, so its value comes back after the release.
inline void QuickDrag(QWidget* field, int dx)
{
    const QPoint to(5 + dx, 5);
    Hold(field, true);
    QMouseEvent move(QEvent::MouseMove, QPointF(to), QPointF(field->mapToGlobal(to)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(field, &move);
    Hold(field, false);
}

inline void WhileHeld(QWidget* field, vxtest::cTestRuntime& runtime, const std::function<void()>& change)
{
    Hold(field, true);
    change();
    Deliver(runtime);
    Hold(field, false);
}

} // namespace controltest
