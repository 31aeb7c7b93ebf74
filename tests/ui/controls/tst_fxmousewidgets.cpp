// The mouse-passing widgets: the redirecting value widget's two modes and the redirected drag,
// the transparent widget's press and far release.
#include "support/testregistry.h"
#include "ui/constants/styles.h"
#include "ui/controls/fxmousewidgets.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

namespace tst_fxmousewidgets {

// Sends the event straight to the widget and returns once it has been handled, so callers can
// check the result on the next line. `button` is the one that changed, `buttons` those held
// afterwards.
void Send(QWidget* widget, QEvent::Type type, QPoint position, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(position), widget->mapToGlobal(QPointF(position)), button, buttons,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// Press at (10, 30), drag up by `up` pixels, release.
void Drag(QWidget* widget, int up)
{
    Send(widget, QEvent::MouseButtonPress, QPoint(10, 30), Qt::LeftButton, Qt::LeftButton);
    // A move changes no button, so it carries NoButton while the left one counts as held. With
    // `up` at 27 the pointer goes from y 30 to y 3, still inside the 45 pixel high widgets used
    // below.
    Send(widget, QEvent::MouseMove, QPoint(10, 30 - up), Qt::NoButton, Qt::LeftButton);
    Send(widget, QEvent::MouseButtonRelease, QPoint(10, 30 - up), Qt::LeftButton, Qt::NoButton);
}

// The widgets are never shown; they get their mouse events directly from Send() and are judged by
// their positions and signal counts.
class tst_FXMouseWidgets : public QObject
{
    Q_OBJECT
private slots:
    void redirectingWidgetModes()
    {
        cFXMouseRedirectingValueWidget widget(&FC_SWIS_BLKCN_12_255_255_255, 0);
        widget.resize(76, 45);
        QVERIFY(!widget.IsRedirecting());
        // Starting in the middle leaves room to move, so a drag upwards shows as a higher
        // position.
        widget.SetPosition(0.5f);
        QSignalSpy pressed(&widget, &cDraggedUserControl::Pressed);
        QSignalSpy released(&widget, &cDraggedUserControl::Released);
        // Not redirecting: its own drag.
        Drag(&widget, 27);
        QVERIFY(widget.GetPosition() > 0.5f);
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(released.count(), 1);

        // Redirecting with nothing wired: only Pressed(), no move, no Released().
        const float before = widget.GetPosition();
        // The spies made above keep counting across the mode change. The second drag therefore
        // takes Pressed() from 1 to 2, while Released() stays at 1.
        widget.SetRedirecting(true);
        QSignalSpy redirectedPresses(&widget, &cFXMouseRedirectingValueWidget::RedirectingMousePressEvent);
        Drag(&widget, 27);
        QCOMPARE(widget.GetPosition(), before);
        QCOMPARE(pressed.count(), 2);
        QCOMPARE(released.count(), 1);
        QCOMPARE(redirectedPresses.count(), 1);
        // Other buttons do nothing at all.
        Send(&widget, QEvent::MouseButtonPress, QPoint(5, 5), Qt::RightButton, Qt::RightButton);
        QCOMPARE(pressed.count(), 2);
    }

    // Two equal widgets, one redirecting into the other. The receiver has to act as if it had been
    // dragged itself, while the source keeps its position.
    void redirectedDragMovesTheReceiverOnly()
    {
        cFXMouseRedirectingValueWidget band(&FC_SWIS_BLKCN_12_255_255_255, 0);
        cFXMouseRedirectingValueWidget linked(&FC_SWIS_BLKCN_12_255_255_255, 0);
        band.resize(76, 45);
        linked.resize(76, 45);
        // Press, move and release are three separate links, and the receiver needs all of them for
        // a whole drag: the press starts it, the moves change the position, the release ends it.
        connect(&band, &cFXMouseRedirectingValueWidget::RedirectingMousePressEvent, &linked,
                &cFXMouseRedirectingValueWidget::RedirectedMousePressEvent);
        connect(&band, &cFXMouseRedirectingValueWidget::RedirectingMouseMoveEvent, &linked,
                &cFXMouseRedirectingValueWidget::RedirectedMouseMoveEvent);
        connect(&band, &cFXMouseRedirectingValueWidget::RedirectingMouseReleaseEvent, &linked,
                &cFXMouseRedirectingValueWidget::RedirectedMouseReleaseEvent);
        band.SetRedirecting(true);
        band.SetPosition(0.5f);
        linked.SetPosition(0.5f);
        QSignalSpy bandPressed(&band, &cDraggedUserControl::Pressed);
        QSignalSpy linkedPressed(&linked, &cDraggedUserControl::Pressed);
        QSignalSpy linkedReleased(&linked, &cDraggedUserControl::Released);
        Drag(&band, 27);
        // An exact comparison is right here, because the source's position must not have been
        // written at all.
        QCOMPARE(band.GetPosition(), 0.5f);
        QVERIFY(linked.GetPosition() > 0.5f);
        // The source still announces its own press, so a listener can tell that it was touched.
        // The receiver announces both press and release, as for a drag of its own.
        QCOMPARE(bandPressed.count(), 1);
        QCOMPARE(linkedPressed.count(), 1);
        QCOMPARE(linkedReleased.count(), 1);
    }

    // Qt sends the release to the widget that took the press, wherever the pointer is by then, so
    // the widget must not check the release position against its own area.
    void transparentWidgetReleasesAnywhere()
    {
        QWidget parent;
        cTransparentMouseWidget area(&parent);
        area.setGeometry(0, 0, 100, 60);
        // Alpha 0 in the window colour is what lets the widgets beneath show through.
        QCOMPARE(area.palette().window().color().alpha(), 0);
        QSignalSpy pressed(&area, &cTransparentMouseWidget::Pressed);
        QSignalSpy released(&area, &cTransparentMouseWidget::Released);
        Send(&area, QEvent::MouseButtonPress, QPoint(50, 30), Qt::LeftButton, Qt::LeftButton);
        // (900, 900) is far outside the 100 by 60 area, yet the release has to be announced, or a
        // press dragged off the widget would never end.
        Send(&area, QEvent::MouseButtonRelease, QPoint(900, 900), Qt::LeftButton, Qt::NoButton);
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(released.count(), 1);
        Send(&area, QEvent::MouseButtonPress, QPoint(50, 30), Qt::RightButton, Qt::RightButton);
        QCOMPARE(pressed.count(), 1);
    }
};

VX_TEST_CLASS(tst_FXMouseWidgets)
} // namespace tst_fxmousewidgets
#include "tst_fxmousewidgets.moc"
