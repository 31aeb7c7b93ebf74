// Shows a window and captures it: from the X screen under Xvfb (the screenshot tests), rendered
// offscreen otherwise. With VX_SCREENSHOT_DIR set, the picture is written there under the name.
// Header-only: its users link the widget libraries anyway.
#pragma once

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <QRect>
#include <QScreen>
#include <QTest>
#include <QWidget>

namespace vxtest {

inline QImage CaptureWindow(QWidget& window, const QString& fileName)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return QImage();
    QImage image;
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        QTest::qWait(100); // the X server has the first paint
        image = window.screen()->grabWindow(window.winId()).toImage();
    } else {
        QCoreApplication::processEvents();
        image = window.grab().toImage();
    }
    const QString folder = qEnvironmentVariable("VX_SCREENSHOT_DIR");
    if (!folder.isEmpty() && QDir().mkpath(folder))
        image.save(QDir(folder).filePath(fileName));
    return image;
}

// A black screen behind a page, as the touch screen has.
inline void SetBlackBackground(QWidget& page)
{
    QPalette palette = page.palette();
    palette.setColor(QPalette::Window, Qt::black);
    page.setPalette(palette);
    page.setAutoFillBackground(true);
}

// Whether the rectangle of the picture holds more than one colour (something is drawn there).
inline bool HasInk(const QImage& image, const QRect& rect)
{
    const QRgb first = image.pixel(rect.topLeft());
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (image.pixel(x, y) != first)
                return true;
    return false;
}

} // namespace vxtest
