// Fixtures of the list tests: left-button gestures sent straight to a widget, a list box of text
// rows with a hand-moved clock, big-endian payload words, and pixel probes of a rendered widget.
#pragma once

#include "support/manualclock.h"
#include "ui/lists/listboxwidget.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QWheelEvent>
#include <QWidget>
#include <memory>
#include <vector>

namespace liststest {

inline void SendMouse(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButton button,
                      Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(at), QPointF(widget.mapToGlobal(at)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

inline void Press(QWidget& widget, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    SendMouse(widget, QEvent::MouseButtonPress, at, button, button);
}

inline void Move(QWidget& widget, QPoint at)
{
    SendMouse(widget, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
}

inline void Release(QWidget& widget, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    SendMouse(widget, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
}

inline void Wheel(QWidget& widget, QPoint angleDelta)
{
    QWheelEvent event(QPointF(10, 10), QPointF(widget.mapToGlobal(QPoint(10, 10))), QPoint(), angleDelta,
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &event);
}

// Resizes a hidden widget and delivers its resize event now (Qt holds it until the widget shows).
inline void ResizeNow(QWidget& widget, QSize size)
{
    widget.resize(size);
    QResizeEvent event(size, QSize());
    QApplication::sendEvent(&widget, &event);
    widget.setAttribute(Qt::WA_PendingResizeEvent, false);
}

// A 200 x 300 list box of `rows` text rows ("Row 0", "Row 1", ...) timed by its own clock.
struct sTextList
{
    explicit sTextList(int rows, QSize size = QSize(200, 300))
    {
        mList.SetClock(&mClock);
        ResizeNow(mList, size);
        QStringList texts;
        for (int i = 0; i < rows; ++i)
            texts << QStringLiteral("Row %1").arg(i);
        if (rows > 0)
            mList.AddTextItems(texts);
    }
    vxtest::cManualClock mClock;
    cListboxWidget mList;
};

// The widget painted on an opaque image at scale 1 (no high-DPI scaling).
inline QImage Render(QWidget& widget, QColor background = QColor(0, 0, 0))
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.setDevicePixelRatio(1.0);
    image.fill(background);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

inline std::vector<UBYTE> Word(UWORD value)
{
    return { static_cast<UBYTE>(value >> 8), static_cast<UBYTE>(value & 0xFF) };
}

} // namespace liststest
