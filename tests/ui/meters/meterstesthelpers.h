// Helpers of the meter tests.
#pragma once

#include "net/core/netobject.h"
#include "net/core/registryrouter.h"
#include "net/core/vxtypes.h"
#include "support/nettesthelpers.h"

#include <QApplication>
#include <QMouseEvent>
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

} // namespace meterstest
