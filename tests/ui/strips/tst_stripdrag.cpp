// Strip drag and drop: the payload both ways (whole pairs only, unknown types refused), the picture
// of a multi-strip drag, block selection in a sources frame, focus loss, the consumer's handling of
// drag events and of the drags its producers report, and the trash area.
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/strips/channelstripwidget.h"
#include "ui/strips/stripdragsourcesframe.h"
#include "ui/strips/stripdragtrasharea.h"
#include "ui/strips/stripdropconsumer.h"
#include "ui/strips/striplayoutmanager.h"
#include "ui/strips/stripstesthelpers.h"
#include "ui/switches/switchwidget.h"

#include <QFocusEvent>
#include <QSignalSpy>
#include <QTest>

namespace tst_stripdrag {

using stripstest::Key;
using stripstest::sStripFixture;

// A consumer that records the calls of its virtual operations.
class cRecordingConsumer : public cStripDropConsumer
{
public:
    explicit cRecordingConsumer(UBYTE dragMode)
        : cStripDropConsumer(dragMode)
    {
    }
    // Each drop is kept as a list of its own, so a test can tell one drop of two strips from two
    // drops of one.
    void DropStrips(QList<sChannelStripKey> keys) override { mDrops.append(keys); }
    void DragSelectionSizeChanged(UBYTE count) override { mSizes.append(count); }
    void ExternalDragAboutToStart(UBYTE count) override { mCalls << QStringLiteral("external %1").arg(count); }
    void InternalDragAboutToStart(cChannelStripWidget*) override { mCalls << QStringLiteral("internal"); }
    void InternalDragCompleted() override { mCalls << QStringLiteral("internal done"); }
    void DragEntered(QObject*, int x, int y, bool other, UBYTE count) override
    {
        // The order is x, y, other, count, with the flag written as 0 or 1: "enter 3 4 1 2" is two
        // strips entering at (3, 4) with other true.
        mCalls << QStringLiteral("enter %1 %2 %3 %4").arg(x).arg(y).arg(other).arg(count);
    }
    void DragMoved(QObject*, int x, int y, bool other, UBYTE count) override
    {
        mCalls << QStringLiteral("move %1 %2 %3 %4").arg(x).arg(y).arg(other).arg(count);
    }
    void DragLeft(QObject*) override { mCalls << QStringLiteral("leave"); }

    QList<QList<sChannelStripKey>> mDrops;
    QList<UBYTE> mSizes;
    QStringList mCalls;
};

// A watched widget that records the drag events reaching it.
class cDropTarget : public QWidget
{
public:
    cDropTarget() { resize(200, 100); }
    QStringList mEvents;

protected:
    // The target records the event and refuses it. An event that comes back accepted was therefore
    // accepted by the consumer's filter, and an empty record shows that the filter let nothing
    // through.
    void dragEnterEvent(QDragEnterEvent* event) override { mEvents << QStringLiteral("enter"), event->ignore(); }
    void dragMoveEvent(QDragMoveEvent* event) override { mEvents << QStringLiteral("move"), event->ignore(); }
    void dragLeaveEvent(QDragLeaveEvent*) override { mEvents << QStringLiteral("leave"); }
    void dropEvent(QDropEvent* event) override { mEvents << QStringLiteral("drop"), event->ignore(); }
};

// A frame of touchable input strips 0 to count - 1, laid out left to right, pointed at a consumer.
struct sFrame
{
    // Each strip is a child of the frame and 38 wide in a step of 40, so strip i starts at x = 40
    // * i. The index given to AddStrip equals the strip number in the key, which lets the tests
    // use one number for both.
    sFrame(cStripDropConsumer* consumer, int count)
    {
        mFrame.resize(40 * count, 100);
        for (int i = 0; i < count; ++i) {
            auto* strip = new cChannelStripWidget(Key(1, i), 1, 1, 1, 2, &mFrame);
            strip->resize(38, 88);
            mFrame.AddStrip(UBYTE(i), strip, QPoint(40 * i, 0));
        }
        mFrame.SetDropConsumer(consumer);
    }
    cChannelStripWidget* Strip(int i) const { return mFrame.GetStrips().at(i); }
    // This raises the signal a press would raise, without going through mouse events. The drag
    // runs inside the call, so its results can be read on the next line. The point (5, 6) shows up
    // again in the hot spot of the drag picture.
    void Touch(int i) { emit Strip(i)->Touched(Strip(i), QPoint(5, 6)); }
    // The numbers come in the order the frame returns its keys, which the tests expect to be left
    // to right even when the block was selected from right to left.
    QList<int> Selected() const
    {
        QList<int> numbers;
        for (const sChannelStripKey& key : mFrame.GetSelectedKeys())
            numbers << key.mStripNumber;
        return numbers;
    }
    // Drag mode 1 lets the strips start drags; a frame built with 0 ignores their touches.
    cStripDragSourcesFrame mFrame { 1 };
};

// A touch on a strip makes its producer run the drag executor, which OnDrag replaces: the body
// given there runs in the middle of the drag, and the action it returns is the result the producer
// reports to the consumer. Drag events take another path: they are sent to a watched widget and
// caught by the consumer's event filter before the widget sees them. Both paths run within the
// call that starts them. The recording consumer writes down what reaches its virtual operations.
class tst_StripDrag : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void Payload_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QList<int>>("decoded");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("errors");
        // Two bytes make a key, the type first and then the number: 01 04 is type 1, number 4, and
        // 0d 00 is type 13, number 0.
        QTest::newRow("two keys") << QByteArray::fromHex("01040d00") << QList<int> { 1, 4, 13, 0 } << 2 << 0;
        // Three bytes hold one whole key; the byte left over is dropped and reported once.
        QTest::newRow("odd last byte") << QByteArray::fromHex("01040d") << QList<int> { 1, 4 } << 1 << 1;
        // Types 11 and ff (hex) are skipped with one error each, and decoding goes on with the
        // next pair. The count is taken from the size alone, so it says 3 where only one key is
        // decoded.
        QTest::newRow("unknown type") << QByteArray::fromHex("1104ff000103") << QList<int> { 1, 3 } << 3 << 2;
        // Bytes are read as unsigned: c8 is number 200, not a negative one.
        QTest::newRow("number above 127") << QByteArray::fromHex("01c8") << QList<int> { 1, 200 } << 1 << 0;
        QTest::newRow("empty") << QByteArray() << QList<int> {} << 0 << 0;
        // A payload from elsewhere cannot make more strips than a drag can count.
        QList<int> first255;
        for (int i = 0; i < 255; ++i)
            first255 << 1 << 1;
        // The payload holds 300 valid keys in 600 bytes. The first 255 are kept and the rest give
        // a single error, not one for each key.
        QTest::newRow("300 keys") << QByteArray::fromHex("0101").repeated(300) << first255 << 255 << 1;
    }
    void Payload()
    {
        QFETCH(QByteArray, payload);
        QFETCH(QList<int>, decoded);
        QFETCH(int, count);
        QFETCH(int, errors);
        vxtest::cReportCapture reports;
        QList<int> flat;
        for (const sChannelStripKey& key : DecodeStripDragPayload(payload))
            flat << int(key.mStripType) << int(key.mStripNumber);
        QCOMPARE(flat, decoded);
        // CountStripDragPayload sees only the length, so it can be asked without decoding the
        // keys.
        QCOMPARE(int(CountStripDragPayload(payload.size())), count);
        QCOMPARE(reports.Errors().size(), errors);
        // 1000 bytes would be 500 keys. The count stops at 255; cut down to one byte it would come
        // out as 244.
        QCOMPARE(int(CountStripDragPayload(1000)), 255);
        QCOMPARE(EncodeStripDragPayload({ Key(1, 4), Key(13, 0) }), QByteArray::fromHex("01040d00"));
    }

    // A tap on a frame strip is a copy drag that ends at once: the consumer adds the strip's key.
    void TapAddsTheStrip()
    {
        sStripFixture fixture;
        cRecordingConsumer consumer(1);
        sFrame frame(&consumer, 3);
        // The spy expects two signals for one drag, one at its start and one at its end.
        QSignalSpy progress(&consumer, &cStripDropConsumer::ReportDragOperationInProgress);
        fixture.OnDrag([&](QDrag*, Qt::DropAction) {
            // QVERIFY leaves its function with a plain return, which does not compile in a lambda
            // that returns a drop action. The inner lambda returns nothing and so gives it a
            // place.
            [&] { QVERIFY(consumer.IsDragInProgress()); }();
            // IgnoreAction means that no target took the drag. For a copy drag from a frame this
            // is what makes it a tap, and the consumer then adds the strip itself.
            return Qt::IgnoreAction;
        });
        frame.Touch(1);
        QCOMPARE(fixture.mDrags, 1);
        QCOMPARE(fixture.mLastRequested, Qt::CopyAction);
        QCOMPARE(fixture.mLastPayload, QByteArray::fromHex("0101"));
        QCOMPARE(consumer.mCalls, QStringList { QStringLiteral("external 1") });
        QCOMPARE(consumer.mDrops, QList<QList<sChannelStripKey>> { { Key(1, 1) } });
        QCOMPARE(progress.count(), 2);
        QVERIFY(!consumer.IsDragInProgress());
        QVERIFY(frame.mFrame.GetSelection().isEmpty());
        QVERIFY(!frame.Strip(1)->IsSelected());
        // A producer built with drag mode 0, or disabled, ignores touches.
        frame.mFrame.SetDragDisabled(true);
        frame.Touch(1);
        QCOMPARE(fixture.mDrags, 1);
        // This frame has a consumer and a touchable strip, so the drag mode 0 is the only thing
        // that can stop the drag.
        cStripDragSourcesFrame off(0);
        off.SetDropConsumer(&consumer);
        auto* strip = new cChannelStripWidget(Key(1, 0), 1, 1, 1, 2, &off);
        off.AddStrip(0, strip, QPoint());
        emit strip->Touched(strip, QPoint());
        QCOMPARE(fixture.mDrags, 1);
    }

    void PictureOfFiveStrips()
    {
        sStripFixture fixture;
        cRecordingConsumer consumer(1);
        sFrame frame(&consumer, 6);
        cSwitchWidget blockSwitch;
        frame.mFrame.SetBlockSelectSwitch(&blockSwitch);
        // With the switch on, touches mark a block instead of starting a drag; a drag starts only
        // from a touch inside a finished block.
        blockSwitch.SetState(1);
        QPixmap picture;
        QPoint offset;
        // The picture and the hot spot are read while the drag runs and checked after it, so a
        // failed check does not have to leave the executor.
        fixture.OnDrag([&](QDrag*, Qt::DropAction) {
            picture = frame.mFrame.GetLastDragPixmap();
            offset = frame.mFrame.GetHotSpotOffset();
            return Qt::IgnoreAction;
        });
        frame.Touch(1);
        frame.Touch(5);
        // The parentheses keep the commas of the braced list from splitting the macro's arguments.
        QCOMPARE(frame.Selected(), (QList<int> { 1, 2, 3, 4, 5 }));
        // Strip 3 lies inside the block from 1 to 5, so this one touch drags all five, and the
        // payload carries their ten bytes in order.
        frame.Touch(3);
        QCOMPARE(fixture.mDrags, 1);
        QCOMPARE(fixture.mLastPayload, QByteArray::fromHex("0101010201030104" "0105"));
        // At most four layers are drawn for the five strips. Each further layer is moved by 3,
        // which adds 3 * 3 = 9 to both sides; the height has 30 more, a band above the strips for
        // the badge.
        QCOMPARE(picture.size(), QSize(38 + 9, 88 + 39));
        // The hot spot is the touched point (5, 6) moved down by the band of 30.
        QCOMPARE(offset, QPoint(5, 36));
        const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
        // Each layer's top-right frame corner, seen alone: opacity 1, 0.75, 0.5, 0.25.
        const int alphas[] = { 255, 191, 128, 64 };
        for (int layer = 0; layer < 4; ++layer) {
            // Column 37 is the last of a strip 38 wide. Each layer sticks out by 3 to the right of
            // the one before, so nothing else covers this pixel; for layer 3 it is (46, 39), in
            // the last column of the picture.
            const QColor corner = QColor::fromRgba(image.pixel(37 + 3 * layer, 30 + 3 * layer));
            QVERIFY2(std::abs(corner.alpha() - alphas[layer]) <= 2, qPrintable(QString::number(corner.alpha())));
        }
        // This is pixel (10, 14): 8 to the left of the strip's middle column 18, and within the
        // band above the strips.
        const QColor badge = QColor::fromRgba(image.pixel((38 - 1) / 2 - 8, 14));
        QCOMPARE(badge.alpha(), 220);
        QVERIFY(badge.red() > 250 && std::abs(badge.green() - 75) <= 2 && std::abs(badge.blue() - 75) <= 2);
        QCOMPARE(QColor::fromRgba(image.pixel(0, 0)).alpha(), 0);
    }

    void BlockSelection()
    {
        sStripFixture fixture;
        cRecordingConsumer consumer(1);
        sFrame frame(&consumer, 6);
        cSwitchWidget blockSwitch;
        frame.mFrame.SetBlockSelectSwitch(&blockSwitch);
        QSignalSpy sizes(&frame.mFrame, &cStripDragProducer::DragSelectionChanged);
        fixture.OnDrag([](QDrag*, Qt::DropAction) { return Qt::CopyAction; });
        blockSwitch.SetState(1);
        // Turning the switch on reports a size of 0. Taking the last signal out each time makes
        // the next check fail unless a new one has come.
        QCOMPARE(sizes.takeLast().at(0).toInt(), 0);

        frame.Touch(5); // the anchor
        QCOMPARE(frame.Selected(), QList<int> { 5 });
        QVERIFY(frame.Strip(5)->IsSelected());
        // The second touch lies to the left of the anchor. The block is filled in either direction
        // and includes both ends, so 5 and 2 give four strips.
        frame.Touch(2);
        QCOMPARE(frame.Selected(), (QList<int> { 2, 3, 4, 5 }));
        QVERIFY(frame.mFrame.IsBlockComplete());
        QCOMPARE(sizes.takeLast().at(0).toInt(), 4);
        QCOMPARE(fixture.mDrags, 0);
        // The touch only clears: strip 0 does not become the new anchor, as the empty selection
        // shows.
        frame.Touch(0); // outside the block: cleared
        QVERIFY(frame.Selected().isEmpty());
        QVERIFY(!frame.Strip(3)->IsSelected());
        QCOMPARE(sizes.takeLast().at(0).toInt(), 0);

        frame.Touch(4);
        frame.Touch(4); // the anchor again: cleared
        QVERIFY(frame.Selected().isEmpty());
        QCOMPARE(fixture.mDrags, 0);

        // Focus loss clears, except while a drag runs.
        frame.Touch(1);
        frame.Touch(3);
        // The flag is set by hand to stand for a running drag. A drag can take the focus from the
        // frame, and clearing then would lose the strips being dragged.
        consumer.SetDragInProgress(true);
        QFocusEvent focusOut(QEvent::FocusOut);
        QApplication::sendEvent(&frame.mFrame, &focusOut);
        QCOMPARE(frame.Selected(), (QList<int> { 1, 2, 3 }));
        consumer.SetDragInProgress(false);
        QApplication::sendEvent(&frame.mFrame, &focusOut);
        QVERIFY(frame.Selected().isEmpty());

        // Turning the switch off clears; ClearStrips clears the selection before deleting.
        frame.Touch(1);
        frame.Touch(2);
        blockSwitch.SetState(0);
        QVERIFY(frame.Selected().isEmpty());
        frame.Touch(1);
        frame.mFrame.ClearStrips();
        QVERIFY(frame.mFrame.GetSelection().isEmpty());
        // The strips are deleted within the call, not later from the event loop, so the frame has
        // no children left here.
        QVERIFY(frame.mFrame.children().isEmpty());
    }

    void BaseProducerHasNoBlocks()
    {
        vxtest::cReportCapture reports;
        cStripDragProducer producer(1);
        // No fixture is used here, so no channel model is installed; empty keys let the strips do
        // without one.
        cChannelStripWidget a(Key(0, 0), 1, 1, 1, 2);
        cChannelStripWidget b(Key(0, 0), 1, 1, 1, 2);
        // The base class knows no order of strips. It reports the error and returns just the two
        // it was given, with nothing between them.
        QCOMPARE(producer.GetBlock(&a, &b), (QList<cChannelStripWidget*> { &a, &b }));
        QVERIFY(reports.HasError(QStringLiteral("Must subclass cStripDragProducer to define block select functionality. "
                                                "Check with mBlockSelectAvailable.")));
        cStripDragSourcesFrame frame(1);
        // The fixture's destructor normally removes the image manager; without a fixture the test
        // has to do it.
        cImageManager::DestroyInstance();
    }

    void ConsumerDragEvents()
    {
        cRecordingConsumer consumer(1);
        cDropTarget target;
        consumer.WatchDropTarget(&target);
        // Drops are off by default in a QWidget, so it is watching the target that turned them on.
        QVERIFY(target.acceptDrops());
        QMimeData other;
        other.setText(QStringLiteral("strips"));
        // Plain text is not strip data. The consumer refuses it and also keeps it from the widget,
        // as the empty record of the target shows below.
        QVERIFY(!stripstest::SendDragEnter(&target, QPoint(3, 4), &other));
        QVERIFY(!stripstest::SendDragMove(&target, QPoint(3, 4), &other));
        QVERIFY(!stripstest::SendDrop(&target, QPoint(3, 4), &other).first);
        QVERIFY(consumer.mCalls.isEmpty());
        QVERIFY(consumer.mDrops.isEmpty());
        QVERIFY(target.mEvents.isEmpty());

        // The drag events only point to the data and do not own it, so the test keeps it alive
        // until the last event is sent.
        std::unique_ptr<QMimeData> strips(stripstest::StripData({ Key(1, 4), Key(13, 0) }));
        QVERIFY(stripstest::SendDragEnter(&target, QPoint(3, 4), strips.get()));
        QVERIFY(stripstest::SendDragMove(&target, QPoint(7, 8), strips.get()));
        stripstest::SendDragLeave(&target);
        QVERIFY(stripstest::SendDragEnter(&target, QPoint(7, 8), strips.get()));
        QVERIFY(stripstest::SendDrop(&target, QPoint(7, 8), strips.get()).first);
        // The drop itself adds no call here, not even a leave; it shows up only as a list of keys
        // in mDrops.
        QCOMPARE(consumer.mCalls, (QStringList { QStringLiteral("enter 3 4 1 2"), QStringLiteral("move 7 8 1 2"),
                                                 QStringLiteral("leave"), QStringLiteral("enter 7 8 1 2") }));
        QCOMPARE(consumer.mDrops, (QList<QList<sChannelStripKey>> { { Key(1, 4), Key(13, 0) } }));
        QVERIFY(target.mEvents.isEmpty());
    }

    // Drag mode 0 refuses on enter only; move, leave and drop reach the watched widget.
    void DragModeZeroRefusesEnter()
    {
        cRecordingConsumer consumer(0);
        cDropTarget target;
        consumer.WatchDropTarget(&target);
        std::unique_ptr<QMimeData> strips(stripstest::StripData({ Key(1, 4) }));
        // The enter is refused but still consumed: the target does not see it.
        QVERIFY(!stripstest::SendDragEnter(&target, QPoint(3, 4), strips.get()));
        QVERIFY(target.mEvents.isEmpty());
        QDragMoveEvent move(QPoint(3, 4), Qt::CopyAction, strips.get(), Qt::LeftButton, Qt::NoModifier);
        QDragLeaveEvent leave;
        QDropEvent drop(QPoint(3, 4), Qt::CopyAction, strips.get(), Qt::LeftButton, Qt::NoModifier);
        // The filter is called directly to see its answer: false tells Qt to pass the event on to
        // the widget.
        QVERIFY(!consumer.eventFilter(&target, &move));
        QVERIFY(!consumer.eventFilter(&target, &leave));
        QVERIFY(!consumer.eventFilter(&target, &drop));
        QVERIFY(consumer.mCalls.isEmpty());
        QVERIFY(consumer.mDrops.isEmpty());
    }

    void MoveDragOfAnotherProducer()
    {
        sStripFixture fixture;
        cRecordingConsumer consumer(1);
        sFrame frame(&consumer, 2);
        // A strip in a frame normally asks for a copy. Asking for a move without being one of the
        // consumer's own strips is a case the consumer does not handle: it reports two errors and
        // calls none of its operations.
        frame.Strip(0)->SetDropAction(Qt::MoveAction);
        fixture.OnDrag([](QDrag*, Qt::DropAction) { return Qt::IgnoreAction; });
        vxtest::cReportCapture reports;
        frame.Touch(0);
        QCOMPARE(fixture.mLastRequested, Qt::MoveAction);
        QCOMPARE(reports.CountErrors(QStringLiteral("Unhandled Qt::DropAction RequestedAction")), 2);
        QVERIFY(consumer.mCalls.isEmpty());
        QVERIFY(consumer.mDrops.isEmpty());
    }

    void TrashArea()
    {
        sStripFixture fixture;
        // The manager is declared before the trash area that points to it, so it is destroyed
        // after it.
        cStripLayoutManager manager(0, 16, 0, 0, 1, 1, 0);
        cStripDragTrashArea trash;
        trash.resize(100, 90);
        trash.SetLayoutManager(&manager);
        QVERIFY(trash.acceptDrops());
        // The fill has an alpha of 25 at rest and 80 while strips hover over it; the pixel at (5,
        // 5) shows that the picture is redrawn with it.
        QCOMPARE(trash.GetFillAlpha(), 25);
        const QColor idle = QColor::fromRgba(trash.GetPicture().toImage().pixel(5, 5));
        QCOMPARE(idle.alpha(), 25);
        // Strips entering the trash make the manager send this signal once.
        QSignalSpy wrap(&manager, &cStripLayoutManager::ReportDropWillWrap);
        std::unique_ptr<QMimeData> strips(stripstest::StripData({ Key(1, 4) }));
        QVERIFY(stripstest::SendDragEnter(&trash, QPoint(3, 4), strips.get()));
        QCOMPARE(wrap.count(), 1);
        QVERIFY(trash.IsHighlighted());
        QCOMPARE(QColor::fromRgba(trash.GetPicture().toImage().pixel(5, 5)).alpha(), 80);
        stripstest::SendDragLeave(&trash);
        QCOMPARE(trash.GetFillAlpha(), 25);
        // The leave ended the first visit, so the strips must enter again before they can be
        // dropped.
        QVERIFY(stripstest::SendDragEnter(&trash, QPoint(3, 4), strips.get()));
        // The enter is accepted, but the drop is not and its action is set to IgnoreAction, so it
        // does not count as taken by a target. The highlight goes off all the same.
        const auto [accepted, action] = stripstest::SendDrop(&trash, QPoint(3, 4), strips.get());
        QVERIFY(!accepted);
        QCOMPARE(action, Qt::IgnoreAction);
        QVERIFY(!trash.IsHighlighted());
    }
};

VX_TEST_CLASS(tst_StripDrag)
} // namespace tst_stripdrag
#include "tst_stripdrag.moc"
