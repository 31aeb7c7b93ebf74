// The drag-and-drop list box: the sideways threshold from the press point, the two-byte payload,
// no drag from an empty list, the drop marker's position and pixels, refusing drops from the own
// list and malformed or foreign drops, and the listener.
#include "support/artworkfonts.h"
#include "support/testregistry.h"
#include "ui/constants/fonts.h"
#include "ui/constants/styles.h"
#include "ui/lists/draganddroplistboxwidget.h"
#include "ui/lists/listboxboxwidget.h"
#include "ui/lists/liststesthelpers.h"

#include <QDropEvent>
#include <QMimeData>
#include <QPointer>
#include <QTest>
#include <cstring>

namespace tst_draganddroplistbox {

using liststest::Move;
using liststest::Press;
using liststest::Release;

// Records drags instead of running them, and takes its drag source from the test.
class cTestDragList : public cDragAndDropListboxWidget
{
    Q_OBJECT

public:
    // With zero rows nothing is added, so the list has no item at all; emptyListStartsNoDrag
    // relies on that. The fixed 200 x 300 size is what makes the tests' press and drop points land
    // on known rows.
    explicit cTestDragList(int rows)
    {
        liststest::ResizeNow(*this, QSize(200, 300));
        QStringList texts;
        for (int i = 0; i < rows; ++i)
            texts << QStringLiteral("Scene %1").arg(i);
        if (rows > 0)
            AddTextItems(texts);
    }
    // Returns at once, with no nested drag loop, so a test reads the result straight after Move.
    // One entry stands for one started drag.
    void RunDrag(int row) override { mDragged.append(row); }
    // Events built by hand carry no source widget, since no QDrag is running, so the test names
    // the source itself.
    const QObject* DragSource(const QDropEvent*) const override { return mSource; }

    QList<int> mDragged;
    // Not owned: the object set here must outlive the events sent to the list.
    const QObject* mSource = nullptr;
};

// A list that its page takes down while its drag runs; its memory is scribbled over when it goes,
// so that any later use of it fails at once.
class cDeletedDuringDragList : public cTestDragList
{
    Q_OBJECT

public:
    using cTestDragList::cTestDragList;
    // Needs an instance made with new. Control returns from here into a list that no longer
    // exists, so code that runs after RunDrag must not touch a member.
    void RunDrag(int) override { delete this; }
    // Chosen through the virtual destructor, so `size` is that of the whole object. It runs after
    // the destructors, and the fill has to come before the global delete, while the memory still
    // belongs to this object.
    static void operator delete(void* memory, std::size_t size)
    {
        std::memset(memory, 0xA5, size);
        ::operator delete(memory);
    }
};

class cRecordingListener : public cDragAndDropListboxWidgetListener
{
public:
    void ItemDropped(cDragAndDropListboxWidget* list, QDropEvent* event) override
    {
        // One entry a call, so the length of mLists tells how often a drop was handed over, and an
        // empty list proves a refusal.
        mLists.append(list);
        mRows.append(cDragAndDropListboxWidget::DecodeDroppedRow(event, event->source()));
    }
    QList<cDragAndDropListboxWidget*> mLists;
    QList<int> mRows;
};

// The result has no parent and belongs to the caller. An event just points to it, so it must live
// until the last event that uses it has been sent.
QMimeData* Payload(const QByteArray& bytes)
{
    auto* mime = new QMimeData;
    mime->setData(QStringLiteral("text/plain"), bytes);
    return mime;
}

// Delivery is synchronous, so the drop row can be checked on the next line. A type other than
// DragEnter and DragMove goes out as a leave, which ignores `y` and `mime`. Tests that check
// acceptance build their own events, because the event here is gone on return.
void SendDrag(QWidget& target, QEvent::Type type, int y, const QMimeData* mime)
{
    if (type == QEvent::DragEnter) {
        QDragEnterEvent event(QPoint(50, y), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&target, &event);
    } else if (type == QEvent::DragMove) {
        QDragMoveEvent event(QPoint(50, y), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&target, &event);
    } else {
        QDragLeaveEvent event;
        QApplication::sendEvent(&target, &event);
    }
}

// A row font 20 pixels high: a row pitch of 40.
std::unique_ptr<sFontDescriptor> PitchFortyFont()
{
    // The height a point size gives depends on the font and the screen's resolution, so sizes 6 to
    // 39 are tried in turn and the first exact match is taken. Null when no font fits, which the
    // caller must check.
    for (const cSharedFont* shared : FONT_TABLE)
        for (int points = 6; points < 40; ++points) {
            // A copy, so setting the size leaves the shared font as it was.
            QFont font = shared->GetFont();
            font.setPointSize(points);
            auto descriptor = std::make_unique<sFontDescriptor>(font);
            if (descriptor->GetHeight() == 20)
                return descriptor;
        }
    return nullptr;
}

class tst_DragAndDropListbox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    // Distances count from the press at x 100: 125 is 25 away and still a press, while 126 and 74
    // are both 26 away and start a drag. Moving 270 pixels straight down has no sideways part and
    // never counts.
    void sidewaysThreshold_data()
    {
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("drags");
        QTest::newRow("25 right") << QPoint(125, 20) << true << false;
        QTest::newRow("26 right") << QPoint(126, 20) << true << true;
        QTest::newRow("26 left") << QPoint(74, 20) << true << true;
        QTest::newRow("far down") << QPoint(100, 290) << true << false;
        QTest::newRow("disabled") << QPoint(180, 20) << false << false;
    }
    void listGoneWhenTheDragEnds()
    {
        // A QPointer turns null when its object is destroyed, so it can still be asked after the
        // list is gone. The 40 pixel move is past the threshold; no Release follows, as there is
        // no list left to receive it.
        QPointer<cDragAndDropListboxWidget> list = new cDeletedDuringDragList(10);
        list->SetDragEnabled(true);
        Press(*list, QPoint(100, 20));
        Move(*list, QPoint(140, 20));
        QVERIFY(list.isNull());
    }

    void sidewaysThreshold()
    {
        QFETCH(QPoint, to);
        QFETCH(bool, enabled);
        QFETCH(bool, drags);
        cTestDragList list(10);
        list.SetDragEnabled(enabled);
        Press(list, QPoint(100, 20));
        QCOMPARE(list.GetPressPoint(), QPoint(100, 20));
        Move(list, to);
        // y 20 lies in the first row, hence row 0. The list holds one entry, so a single move may
        // not start two drags.
        QCOMPARE(list.mDragged, drags ? QList<int>({ 0 }) : QList<int>());
        // Starting the drag takes the press back; otherwise the row would stay pressed, as the
        // release goes to the drag.
        if (drags)
            QCOMPARE(list.GetPressedIndex(), -1);
        Release(list, to);
        // The right button is not the finger.
        Press(list, QPoint(10, 200), Qt::RightButton);
        QCOMPARE(list.GetPressPoint(), QPoint(100, 20));
    }

    void payloadOfRow300()
    {
        // High byte first: 300 = 1 x 256 + 44, which gives 01 2c. The length is passed because the
        // bytes are not a C string.
        QCOMPARE(cDragAndDropListboxWidget::EncodeRow(300), QByteArray("\x01\x2c", 2));
        cTestDragList list(400);
        list.SetDragEnabled(true);
        // Scrolls row 300 to the top while row 0 is selected, so the test tells the pressed row
        // from the selected one: a drag of the selection would record 0.
        list.SetOffsetAndSelectIndex(0, 300 * list.GetRowPitch());
        QCOMPARE(list.GetSelectedIndex(), 0);
        // SelectIndex asks for centring on row 0 at the next paint; the press comes first.
        Press(list, QPoint(100, 4 + list.GetRowPitch() / 2));
        Move(list, QPoint(160, 4 + list.GetRowPitch() / 2));
        QCOMPARE(list.mDragged, QList<int>({ 300 }));
    }

    void emptyListStartsNoDrag()
    {
        // Dragging is enabled and the move is 80 pixels, so the lack of rows is the one thing that
        // can hold the drag back.
        cTestDragList list(0);
        list.SetDragEnabled(true);
        Press(list, QPoint(100, 20));
        Move(list, QPoint(180, 20));
        QVERIFY(list.mDragged.isEmpty());
    }

    void markerPosition()
    {
        const std::unique_ptr<sFontDescriptor> font = PitchFortyFont();
        QVERIFY(font != nullptr);
        const QColor white(255, 255, 255);
        // The style just points to the font and the colour. Both are declared before the lists and
        // so are destroyed after them.
        const sFontAndColour style { font.get(), &white };
        cTestDragList source(5);
        cTestDragList target(10);
        target.SetFontAndColour(&style);
        QCOMPARE(target.GetRowPitch(), 40);
        target.mSource = &source;
        QMimeData* mime = Payload(cDragAndDropListboxWidget::EncodeRow(3));
        SendDrag(target, QEvent::DragEnter, 61, mime);
        // The drop row numbers the gaps between rows, not the rows: 1 is the gap above row 1. With
        // a pitch of 40 the change to gap 2 falls about halfway down row 1, between y 61 and 62.
        QCOMPARE(target.GetDropRow(), 1);
        SendDrag(target, QEvent::DragMove, 62, mime);
        QCOMPARE(target.GetDropRow(), 2);
        // Far below the 300 pixel list: the position is limited to the row count, 10, one more
        // than the last row's index.
        SendDrag(target, QEvent::DragMove, 1000, mime);
        QCOMPARE(target.GetDropRow(), 10); // after the last row
        SendDrag(target, QEvent::DragLeave, 0, mime);
        QCOMPARE(target.GetDropRow(), -1);
        delete mime;
    }

    void refusedDrags_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("ownList");
        QTest::addColumn<bool>("foreignSource");
        QTest::newRow("own list") << cDragAndDropListboxWidget::EncodeRow(1) << true << false;
        QTest::newRow("three bytes") << QByteArray("\x00\x01\x02", 3) << false << false;
        // The source has rows 0 to 4 and the target 0 to 9, so row 5 is refused only if it is
        // checked against the source.
        QTest::newRow("row outside the source") << cDragAndDropListboxWidget::EncodeRow(5) << false << false;
        // The right length, but ff ff is 65535 or, read as signed, -1, and neither is a row of the
        // source.
        QTest::newRow("no row") << QByteArray("\xff\xff", 2) << false << false;
        QTest::newRow("another program") << cDragAndDropListboxWidget::EncodeRow(1) << false << true;
    }
    void refusedDrags()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, ownList);
        QFETCH(bool, foreignSource);
        cTestDragList source(5);
        cTestDragList target(10);
        QObject stranger;
        target.mSource = ownList ? static_cast<QObject*>(&target) : foreignSource ? &stranger : &source;
        cRecordingListener listener;
        // Set so that the refusal cannot come from a missing listener, which is a reason of its
        // own.
        target.SetDropListener(&listener);
        std::unique_ptr<QMimeData> mime(Payload(bytes));
        QDragEnterEvent enter(QPoint(50, 61), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&target, &enter);
        QVERIFY(!enter.isAccepted());
        QCOMPARE(target.GetDropRow(), -1);
        // Qt would not send a drop after a refused enter. It is sent here all the same, to show
        // that the drop handler makes its own checks.
        QDropEvent drop(QPointF(50, 61), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&target, &drop);
        QVERIFY(!drop.isAccepted());
        QVERIFY(listener.mLists.isEmpty());
    }

    void dropReachesTheListenerOnce()
    {
        cTestDragList source(5);
        cTestDragList target(10);
        target.mSource = &source;
        std::unique_ptr<QMimeData> mime(Payload(cDragAndDropListboxWidget::EncodeRow(4)));
        SendDrag(target, QEvent::DragEnter, 61, mime.get());
        QVERIFY(target.GetDropRow() >= 0);
        // Without a listener a drop is refused.
        QDropEvent refused(QPointF(50, 61), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&target, &refused);
        QVERIFY(!refused.isAccepted());
        cRecordingListener listener;
        target.SetDropListener(&listener);
        // Enters afresh, so the accepted drop has a marker to clear, as the last check expects.
        SendDrag(target, QEvent::DragEnter, 61, mime.get());
        QDropEvent drop(QPointF(50, 61), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&target, &drop);
        QVERIFY(drop.isAccepted());
        QCOMPARE(listener.mLists, QList<cDragAndDropListboxWidget*>({ &target }));
        QCOMPARE(target.GetDropRow(), -1);
    }

    void markerPixels()
    {
        cTestDragList list(10);
        cListboxBoxWidget* viewport = list.GetViewport();
        // The reference picture without a marker: pixels outside the bar must equal it, pixels
        // inside must differ.
        const QImage plain = liststest::Render(*viewport);
        list.SetDropRow(0);
        const QImage marked = liststest::Render(*viewport);
        // Position 0 of an unscrolled list: the bar runs from y -6 to 1, so only rows 0 and 1 show.
        const QColor red(255 * 200 / 255 + 80 * 55 / 255, 80 * 55 / 255, 80 * 55 / 255);
        for (int y = 0; y <= 1; ++y) {
            // Column width - 14 is the first one right of the row box, so the bar lies on the
            // plain fill of 80 there. Red at 200/255 over it gives 200 + 17 = 217, with 17 for
            // green and blue.
            const QColor seen = marked.pixelColor(viewport->width() - 14, y);
            QVERIFY2(std::abs(seen.red() - red.red()) <= 2 && std::abs(seen.green() - red.green()) <= 2,
                     qPrintable(QStringLiteral("y %1: %2").arg(y).arg(seen.name())));
        }
        for (int x = 0; x < viewport->width(); x += 7)
            QCOMPARE(marked.pixelColor(x, 2), plain.pixelColor(x, 2));
        // The scroll strip stays free.
        QCOMPARE(marked.pixelColor(viewport->width() - 12, 0), plain.pixelColor(viewport->width() - 12, 0));
        // Position 2 covers the gap above row 2 and 2 pixels on either side.
        list.SetDropRow(2);
        const QImage second = liststest::Render(*viewport);
        // A row's box ends 4 pixels before the next row, so the gap above row 2 starts at 2 x
        // pitch - 4. The bar is 8 pixels high, from gapTop - 2 to gapTop + 5, and the pixels just
        // outside must be unchanged.
        const int gapTop = 2 * list.GetRowPitch() - 4;
        QCOMPARE(second.pixelColor(5, gapTop - 3), plain.pixelColor(5, gapTop - 3));
        QVERIFY(second.pixelColor(5, gapTop - 2) != plain.pixelColor(5, gapTop - 2));
        QVERIFY(second.pixelColor(5, gapTop + 5) != plain.pixelColor(5, gapTop + 5));
        QCOMPARE(second.pixelColor(5, gapTop + 6), plain.pixelColor(5, gapTop + 6));
    }
};

VX_TEST_CLASS(tst_DragAndDropListbox)
} // namespace tst_draganddroplistbox
#include "tst_draganddroplistbox.moc"
