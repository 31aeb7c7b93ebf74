// Fixtures of the control tests: a minimal user control (what every real control adds to the
// base: storing the position and repainting later), an external-controller manager whose answer
// the test chooses, and helpers that find the ink of rendered text.
#pragma once

#include "support/fakemodelobject.h"
#include "support/screenshotcapture.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/controls/usercontrol.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QImage>
#include <QRect>
#include <QRegion>
#include <QWidget>
#include <QString>
#include <functional>

namespace controlstest {

class cTestControl : public cUserControl
{
    Q_OBJECT

public:
    explicit cTestControl(QWidget* parent = nullptr)
        : cUserControl(parent)
    {
    }
    ~cTestControl() override { EmitAboutToBeDeleted(); }

    void SetPositionFromUser(float position) override { StorePositionFromUser(position); }
    void SetPosition(float position) override
    {
        StorePosition(position);
        RepaintLater();
    }
    void RepaintLater() override
    {
        ++mRepaints;
        cUserControl::RepaintLater();
    }
    void setObjectName(const QString& name) override
    {
        cUserControl::setObjectName(name);
        mChildName = name + QStringLiteral(" ValueTextDisplay");
    }

    int mRepaints = 0;
    QString mChildName;
};

// Installed as the system's manager for the life of the fixture.
class cTestExternalControllerManager : public cExternalControllerManagerBase
{
    Q_OBJECT

public:
    explicit cTestExternalControllerManager(bool available)
        : mAvailable(available)
    {
        Install(this);
    }
    ~cTestExternalControllerManager() override { Install(nullptr); }

    bool IsExternalControlAvailable() const override { return mAvailable; }
    const char* GetControllerObjectName() const override { return "Control Surface TFT Rotary"; }

private:
    bool mAvailable;
};

// The widget painted alone on a transparent image (no window background), at its own size.
inline QImage RenderAlone(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The smallest rectangle holding every pixel that passes the test (a null rectangle when none).
inline QRect InkRect(const QImage& image, const std::function<bool(QColor)>& isInk)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (isInk(image.pixelColor(x, y)))
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// Pixels with some opacity (text on a transparent pixmap).
inline bool IsOpaqueInk(QColor colour)
{
    return colour.alpha() > 96;
}

// Pixels close to a colour (text on a known background), per channel.
inline std::function<bool(QColor)> IsNear(QColor wanted, int tolerance = 60)
{
    return [wanted, tolerance](QColor colour) {
        return std::abs(colour.red() - wanted.red()) <= tolerance && std::abs(colour.green() - wanted.green()) <= tolerance
               && std::abs(colour.blue() - wanted.blue()) <= tolerance;
    };
}

} // namespace controlstest

namespace controlstest {

// Sends a left-button press, moves by the offsets (each a move event with the button held) and a
// release to a widget, starting at `from`; `modifiers` ride on every event.
inline void LeftDrag(QWidget& widget, QPoint from, const QList<QPoint>& moves,
                     Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool release = true)
{
    const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(at), QPointF(widget.mapToGlobal(at)), button, buttons, modifiers);
        QCoreApplication::sendEvent(&widget, &event);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    QPoint at = from;
    for (const QPoint& move : moves) {
        at += move;
        send(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
    }
    if (release)
        send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

} // namespace controlstest

namespace controlstest {

// Shows the panel and captures it: from the X screen under Xvfb (the screenshot tests), rendered
// offscreen otherwise. With VX_SCREENSHOT_DIR set, the picture is written there under the name.
inline QImage CapturePanel(QWidget& panel, const QString& fileName)
{
    return vxtest::CaptureWindow(panel, fileName);
}

} // namespace controlstest

namespace controlstest {

// A 16-bit payload word, big-endian.
inline std::vector<UBYTE> Word(UWORD value)
{
    return { static_cast<UBYTE>(value >> 8), static_cast<UBYTE>(value & 0xFF) };
}

// The first payload words of what a model object received on a method.
inline std::vector<UWORD> WordsReceived(const vxtest::cFakeModelObject& model, UWORD method)
{
    std::vector<UWORD> words;
    for (const cVXNetMessage& message : model.Received(method))
        words.push_back(message.GetUWORD(0));
    return words;
}

// A fixed-size panel on a black window background, for the screenshot tests.
inline void MakeBlackPanel(QWidget& panel, QSize size, const QString& title)
{
    panel.setFixedSize(size);
    panel.setWindowTitle(title);
    QPalette palette = panel.palette();
    palette.setColor(QPalette::Window, Qt::black);
    panel.setPalette(palette);
    panel.setAutoFillBackground(true);
}

} // namespace controlstest
