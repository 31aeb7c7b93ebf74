// Helpers of the meter tests.
#pragma once

#include "net/core/netobject.h"
#include "net/core/registryrouter.h"
#include "net/core/vxtypes.h"
#include "support/nettesthelpers.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QWidget>
#include <vector>

namespace meterstest {

// The payload of a level inform: a big-endian signed level.
inline std::vector<UBYTE> Level(GAIN level)
{
    const auto word = static_cast<UWORD>(level);
    return { UBYTE(word >> 8), UBYTE(word & 0xFF) };
}

// A big-endian offset-binary word of whole decibels (0x8000 = 0 dB).
inline std::vector<UBYTE> DBWord(int dB)
{
    const UWORD word = UWORD(0x8000 + dB * 256);
    return { UBYTE(word >> 8), UBYTE(word & 0xFF) };
}

// A left-button press, move (with the buttons held) or release at a widget position.
inline void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// One action tick of a driver, as the pump gives it, then the informs delivered.
inline void TickDriver(cNetObject& driver, vxtest::cTestRuntime& runtime)
{
    {
        cRegistryLocker locker;
        driver.ActionTick();
    }
    runtime.Drain();
}

// Counts the paint events of a widget and keeps the last painted rectangle.
class cPaintCounter : public QObject
{
public:
    explicit cPaintCounter(QWidget* widget)
        : mWidget(widget)
    {
        widget->installEventFilter(this);
    }
    ~cPaintCounter() override { mWidget->removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++mPaints;
            mLastRect = static_cast<QPaintEvent*>(event)->rect();
        }
        return false;
    }
    int mPaints = 0;
    QRect mLastRect;

private:
    QWidget* mWidget;
};

// Delivers what is posted, and what that posts in turn (deferred repaints, then the paints).
inline void FlushEvents()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

} // namespace meterstest
