// The endless rotary with the digital delay's record (180 steps of 2 degrees, knob at the origin):
// wrapping angles, drags of one step per pixel, listeners told of every step count, the hidden
// pointer during a drag, the connection flags and the disabled look.
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/widgets/infiniterotarywidget.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <vector>

namespace tst_infiniterotarywidget {

QImage Filled(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

// The digital delay's record with plain pictures: red off base, green on base, a blue overlay
// over the lower half when disabled, a white 20 x 20 knob.
struct sDelayRecord
{
    sDelayRecord()
    {
        mImages.mNormalBackground = Filled(QSize(40, 40), Qt::red);
        mImages.mConnectedBackground = Filled(QSize(40, 40), Qt::green);
        mImages.mDisabledBackground = QImage(40, 40, QImage::Format_ARGB32_Premultiplied);
        // New image memory is undefined. The upper half has to be transparent so that the
        // background shows through the overlay there.
        mImages.mDisabledBackground.fill(Qt::transparent);
        for (int y = 20; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                mImages.mDisabledBackground.setPixelColor(x, y, Qt::blue);
        mImages.mPointer = Filled(QSize(20, 20), Qt::white);
        mImages.mStepCount = 180;
        mImages.mRestRotation = 0;
        mImages.mPointerLeft = 0;
        mImages.mPointerTop = 0;
        mImages.mStepSize = 2;
    }
    // The rotary keeps a pointer to this record and reads it again when it turns, so the record
    // must outlive the rotary. The tests declare it first, which destroys it last.
    sRotaryImages mImages;
};

// Keeps the step count of each call, zeros included. The count is stored before the listener
// removes itself, so the removing call is recorded too.
class cRecordingListener : public cDeltaChangeListener
{
public:
    void DeltaChanged(cInfiniteRotaryWidget* rotary, short steps) override
    {
        mSteps.push_back(steps);
        if (mRemoveSelf)
            rotary->RemoveDeltaListener(this);
    }
    std::vector<short> mSteps;
    bool mRemoveSelf = false;
};

// Delivers the event directly, so its effect can be checked as soon as this returns. The real
// pointer isn't moved. As in Qt's own events, a move names no button but lists the held one, and a
// release lists none as held.
void SendMouse(QWidget* widget, QEvent::Type type, QPoint position, Qt::MouseButton button = Qt::LeftButton)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(position), widget->mapToGlobal(QPointF(position)),
                      type == QEvent::MouseMove ? Qt::NoButton : button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

QImage Render(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // The widget's background isn't drawn, so whatever the rotary leaves unpainted stays
    // transparent.
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

class tst_InfiniteRotaryWidget : public QObject
{
    Q_OBJECT

private slots:
    // The angle is the step count times 2 degrees, brought back into 0 to 359: -1 step gives -2
    // and so 358, 200 steps give 400 and so 40, and -180 steps give -360 and so 0.
    void StepsWrapAtFullTurn_data()
    {
        QTest::addColumn<int>("startSteps");
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("angle");
        QTest::newRow("0 - 1 step") << 0 << -1 << 358;
        QTest::newRow("200 steps from 0") << 0 << 200 << 40;
        QTest::newRow("full turn back") << 0 << -180 << 0;
    }
    void StepsWrapAtFullTurn()
    {
        QFETCH(int, startSteps);
        QFETCH(int, steps);
        QFETCH(int, angle);
        sDelayRecord record;
        cInfiniteRotaryWidget rotary(&record.mImages, true);
        rotary.ApplyDelta(SWORD(startSteps));
        rotary.ApplyDelta(SWORD(steps));
        QCOMPARE(rotary.GetAngle(), angle);
    }

    void OddAngleTurnsPastZero()
    {
        // 359 is reached only with an odd step size; the delay's 2 degrees then wrap it to 1.
        sDelayRecord record;
        record.mImages.mStepSize = 1;
        cInfiniteRotaryWidget rotary(&record.mImages, true);
        rotary.ApplyDelta(-1);
        QCOMPARE(rotary.GetAngle(), 359);
        // The change reaches the existing rotary through the shared record: 359 + 2 = 361, which
        // wraps to 1.
        record.mImages.mStepSize = 2;
        rotary.ApplyDelta(1);
        QCOMPARE(rotary.GetAngle(), 1);
    }

    void DragTellsEveryListener()
    {
        sDelayRecord record;
        cInfiniteRotaryWidget rotary(&record.mImages, true);
        QCOMPARE(rotary.size(), QSize(40, 40));
        cRecordingListener first;
        cRecordingListener second;
        rotary.AddDeltaListener(&first);
        rotary.AddDeltaListener(&first);
        rotary.AddDeltaListener(nullptr);
        rotary.AddDeltaListener(&second);
        // Four calls leave two listeners, because a repeated listener and a null one are not
        // added.
        QCOMPARE(rotary.GetNumberOfDeltaListeners(), 2);
        QSignalSpy position(&rotary, &cInfiniteRotaryWidget::PositionChanged);

        SendMouse(&rotary, QEvent::MouseButtonPress, QPoint(10, 10));
        QVERIFY(rotary.IsTouched());
        // 3 right and 3 down: no step, the angle stays, yet both listeners hear 0.
        SendMouse(&rotary, QEvent::MouseMove, QPoint(13, 13));
        QCOMPARE(position.count(), 0);
        QCOMPARE(first.mSteps, std::vector<short>({ 0 }));
        QCOMPARE(second.mSteps, std::vector<short>({ 0 }));
        // 5 up: 5 steps forward.
        SendMouse(&rotary, QEvent::MouseMove, QPoint(13, 8));
        QCOMPARE(rotary.GetAngle(), 10);
        QCOMPARE(position.count(), 1);
        QCOMPARE(position.last().at(0).toFloat(), 10.0f);
        // Taking the delta returns the steps gathered so far and clears them, so a second call
        // gives 0.
        QCOMPARE(rotary.TakeDelta(), SWORD(5));
        QCOMPARE(rotary.TakeDelta(), SWORD(0));

        // A listener removing itself from inside the call neither deadlocks nor stops the others.
        first.mRemoveSelf = true;
        // Steps are counted from the previous event, not from the press: one pixel left of (13, 8)
        // is -1, while counting from (10, 10) would give 2 right and 2 up, so 4.
        SendMouse(&rotary, QEvent::MouseMove, QPoint(12, 8));
        QCOMPARE(rotary.GetNumberOfDeltaListeners(), 1);
        QCOMPARE(second.mSteps.back(), short(-1));
        SendMouse(&rotary, QEvent::MouseButtonRelease, QPoint(12, 8));
        QVERIFY(!rotary.IsTouched());

        // Other buttons do nothing.
        SendMouse(&rotary, QEvent::MouseButtonPress, QPoint(10, 10), Qt::RightButton);
        QVERIFY(!rotary.IsTouched());
        QCOMPARE(rotary.cursor().shape(), Qt::ArrowCursor);
    }

    // Disabling the drag stops the turning only. The 20 pixels to the right would otherwise be 20
    // steps, or 40 degrees, but the angle stays 0 while the pointer is hidden and later restored
    // as usual.
    void DisabledDragStillHidesThePointer()
    {
        sDelayRecord record;
        cInfiniteRotaryWidget rotary(&record.mImages, true);
        rotary.SetMouseDragDisabled(true);
        const QPoint start = QCursor::pos();
        SendMouse(&rotary, QEvent::MouseButtonPress, QPoint(10, 10));
        QCOMPARE(rotary.cursor().shape(), Qt::BlankCursor);
        SendMouse(&rotary, QEvent::MouseMove, QPoint(30, 10));
        QCOMPARE(rotary.GetAngle(), 0);
        // The pointer is moved away by hand to show that the release puts it back where it was at
        // the press.
        QCursor::setPos(start + QPoint(25, 25));
        SendMouse(&rotary, QEvent::MouseButtonRelease, QPoint(30, 10));
        QCOMPARE(rotary.cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(QCursor::pos(), start);
    }

    // ConnectionChanged reports changes, not calls: disconnecting an unconnected rotary is silent,
    // and connecting twice signals once. Disabling external control asks for a disconnection while
    // connected; repeating it after the disconnection asks for nothing more.
    void ConnectionFlags()
    {
        sDelayRecord record;
        cInfiniteRotaryWidget rotary(&record.mImages, true);
        QSignalSpy changed(&rotary, &cInfiniteRotaryControl::ConnectionChanged);
        QSignalSpy disconnection(&rotary, &cInfiniteRotaryControl::DisconnectionRequested);
        QSignalSpy toggle(&rotary, &cInfiniteRotaryControl::ToggleConnection);
        rotary.DisconnectedFromExternalControl();
        QCOMPARE(changed.count(), 0);
        rotary.ConnectedToExternalControl();
        rotary.ConnectedToExternalControl();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.last().at(0).toBool(), true);
        // The knob covers only the upper left 20 x 20 pixels, so (30, 30) shows the background,
        // green once connected.
        QCOMPARE(Render(rotary).pixelColor(30, 30), QColor(Qt::green));
        rotary.SetExternalControlDisabled(true);
        QCOMPARE(disconnection.count(), 1);
        rotary.DisconnectedFromExternalControl();
        rotary.SetExternalControlDisabled(true);
        QCOMPARE(disconnection.count(), 1);
        // No external controller in this system: a press never asks for a connection.
        SendMouse(&rotary, QEvent::MouseButtonPress, QPoint(10, 10));
        SendMouse(&rotary, QEvent::MouseButtonRelease, QPoint(10, 10));
        QCOMPARE(toggle.count(), 0);
    }

    void DisabledLookHasNoKnob()
    {
        sDelayRecord record;
        cInfiniteRotaryWidget rotary(&record.mImages, true);
        const QImage enabled = Render(rotary);
        QCOMPARE(enabled.pixelColor(10, 10), QColor(Qt::white));
        QCOMPARE(enabled.pixelColor(30, 30), QColor(Qt::red));

        rotary.ConnectedToExternalControl();
        // 45 steps of 2 degrees are a quarter turn. The checks below therefore look for the knob
        // both in its resting corner and in the corner to the right of it.
        rotary.ApplyDelta(45);
        rotary.setEnabled(false);
        const QImage disabled = Render(rotary);
        // Red although the rotary is connected: the disabled look uses the normal background, with
        // the blue overlay on the lower half and no knob.
        QCOMPARE(disabled.pixelColor(10, 10), QColor(Qt::red));
        QCOMPARE(disabled.pixelColor(10, 30), QColor(Qt::blue));
        QCOMPARE(disabled.pixelColor(30, 5), QColor(Qt::red));
    }

    void TurnedByTheDeltaDriver()
    {
        // Created before the driver and destroyed after it, so the driver's network object has a
        // runtime for its whole life.
        vxtest::cTestRuntime runtime;
        sDelayRecord record;
        cInfiniteRotaryWidget rotary(&record.mImages, true);
        cRecordingListener listener;
        rotary.AddDeltaListener(&listener);
        auto* driver = new cInfiniteDeltaDriverQObject(&rotary, "Delay Left Time Rotary", nullptr);
        QCOMPARE(rotary.objectName(), QStringLiteral("Delay Left Time Rotary"));
        // The step count travels as a signed 16-bit number, high byte first: 0xFF 0xFB is -5. At 2
        // degrees a step that is -10, which wraps to 350.
        runtime.Post(vxtest::MakeMessage(driver->GetAudioObject()->GetHandle(), 0x1000, { 0xFF, 0xFB }));
        runtime.Drain();
        QCOMPARE(rotary.GetAngle(), 350);
        QCOMPARE(listener.mSteps, std::vector<short>({ -5 }));
        delete driver;
    }

    // A step count that reaches the driver while its knob is being destroyed never finds a
    // half-destroyed knob: the driver and its network object go before the knob's own members.
    void StepsWhileTheKnobIsDestroyed()
    {
        vxtest::cTestRuntime runtime;
        sDelayRecord record;
        auto* rotary = new cInfiniteRotaryWidget(&record.mImages, true);
        // Deleted among the knob's children, before the driver (made after it): it delivers a
        // step count to the driver's network object at that point.
        auto* earlierChild = new QObject(rotary);
        auto* driver = new cInfiniteDeltaDriverQObject(rotary, "Delay Left Time Rotary", nullptr);
        // Read now, because the driver can no longer be asked for it once the knob is being
        // deleted.
        const UWORD handle = driver->GetAudioObject()->GetHandle();
        QPointer<cInfiniteDeltaDriverQObject> watchedDriver(driver);
        bool delivered = false;
        bool driverWasGone = false;
        // Qt deletes children in the order they were made, so without earlier removal the driver
        // would still exist when this child goes. The watched pointer turns null when the driver
        // is destroyed, which shows whether it went first. The message is then sent to a handle
        // whose object should be gone.
        QObject::connect(earlierChild, &QObject::destroyed, [&] {
            driverWasGone = watchedDriver.isNull();
            runtime.Post(vxtest::MakeMessage(handle, 0x1000, { 0x00, 0x05 }));
            runtime.Drain();
            delivered = true;
        });
        delete rotary;
        // Shows that the callback ran to its end; otherwise the next check would say nothing about
        // the order.
        QVERIFY(delivered);
        QVERIFY(driverWasGone);
    }

    void WithoutRecord()
    {
        cInfiniteRotaryWidget rotary;
        QCOMPARE(rotary.sizeHint(), QSize(15, 15));
        rotary.resize(40, 20);
        rotary.show();
        QVERIFY(QTest::qWaitForWindowExposed(&rotary));
        // Without a record the knob is sized from the widget: the shorter side less 2, so 20 - 2 =
        // 18. Centred in 40 x 20 it starts at (40 - 18) / 2 = 11 and (20 - 18) / 2 = 1.
        QCOMPARE(rotary.GetKnobDiameter(), 18.0f);
        QCOMPARE(rotary.GetKnobPosition(), QPointF(11, 1));
        cRecordingListener listener;
        rotary.AddDeltaListener(&listener);
        rotary.ApplyDelta(7);
        // With no record there is no step size to turn by, so the angle stays 0, yet listeners
        // still receive the 7 steps. Nothing is painted either, even at the knob's centre.
        QCOMPARE(rotary.GetAngle(), 0);
        QCOMPARE(listener.mSteps, std::vector<short>({ 7 }));
        QCOMPARE(Render(rotary).pixelColor(20, 10).alpha(), 0);
    }
};

VX_TEST_CLASS(tst_InfiniteRotaryWidget)

} // namespace tst_infiniterotarywidget

#include "tst_infiniterotarywidget.moc"
