// The kinetic list box: the drag-start rule, the fling and its friction, the velocity samples and
// their pause, the wheel, centring (animated after a click, at once after a re-show), selection by
// index and by position (every row of a 1,000-row list, also through the 16-bit controller
// value), the row list operations with their signals, and the names of list box and viewport.
#include "support/testregistry.h"
#include "ui/lists/liststesthelpers.h"
#include "ui/lists/listboxboxwidget.h"
#include "ui/lists/listboxwidget.h"

#include <QPointer>
#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace tst_listboxwidget {

using liststest::Move;
using liststest::Press;
using liststest::Release;
using liststest::sTextList;

// A row that takes every press itself.
class cGreedyRow : public cTextListItem
{
    Q_OBJECT

public:
    using cTextListItem::cTextListItem;
    // Returning true tells the list box that the row has dealt with the press, so it neither marks
    // the row as pressed nor treats the press as its own. The x it receives is counted from the
    // row's left edge, not the list box's.
    bool HandlePress(int x) override
    {
        mPresses.append(x);
        return true;
    }
    QList<int> mPresses;
};

// Each slot builds its own list, so the order of the tests does not matter. Time comes from the
// list's mClock, which moves only through Advance(), so the speeds worked out from the moves are
// exact.
class tst_ListboxWidget : public QObject
{
    Q_OBJECT

private slots:
    // Inside the list only the vertical distance counts, and it must exceed 10 pixels. In the band
    // just outside, up to 9 pixels from the edge, a drag starts whatever the vertical distance.
    // Further out nothing starts.
    void dragStartThreshold_data()
    {
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<bool>("drags");
        // Pressed at (100, 150) in a 200 x 300 list.
        QTest::newRow("10 down inside") << QPoint(100, 160) << false;
        QTest::newRow("11 down inside") << QPoint(100, 161) << true;
        QTest::newRow("10 up inside") << QPoint(100, 140) << false;
        QTest::newRow("11 up inside") << QPoint(100, 139) << true;
        QTest::newRow("sideways inside") << QPoint(190, 150) << false;
        // The pointer has not moved vertically at all here, so it is the position outside the edge
        // that starts the drag, not the distance.
        QTest::newRow("9 left of the list") << QPoint(-9, 150) << true;
        QTest::newRow("10 left of the list") << QPoint(-10, 150) << false;
        QTest::newRow("9 right of the list") << QPoint(209, 150) << true;
        // This is 160 pixels down from the press and still no drag: beyond the band the distance
        // no longer helps.
        QTest::newRow("10 below the list") << QPoint(100, 310) << false;
        QTest::newRow("9 below the list") << QPoint(100, 309) << true;
    }
    void dragStartThreshold()
    {
        QFETCH(QPoint, to);
        QFETCH(bool, drags);
        sTextList list(100);
        Press(list.mList, QPoint(100, 150));
        // Without a marked row at this point, the later check that the drag has unmarked it would
        // prove nothing.
        QVERIFY(list.mList.GetPressedIndex() >= 0);
        Move(list.mList, to);
        QCOMPARE(list.mList.IsAdjusting(), drags);
        // Starting a drag does not move the content yet and unmarks the row.
        QCOMPARE(list.mList.GetPixelsOffset(), 0);
        if (drags)
            QCOMPARE(list.mList.GetPressedIndex(), -1);
    }

    // The drag's origin is the point where it started, not the point of the press. Pressed at 250
    // and started at 200, the move to 150 therefore scrolls 50 pixels and not 100. Those 50 pixels
    // in 10 ms also form the single velocity sample.
    void dragFollowsFingerAndFlingDecays()
    {
        sTextList list(1000);
        cListboxWidget& box = list.mList;
        Press(box, QPoint(100, 250));
        Move(box, QPoint(100, 200)); // starts the drag
        list.mClock.Advance(10);
        Move(box, QPoint(100, 150)); // 5 pixels per ms upwards
        QCOMPARE(box.GetPixelsOffset(), 50);
        QCOMPARE(box.GetVelocitySampleCount(), 1);
        Release(box, QPoint(100, 150));
        QVERIFY(!box.IsAdjusting());
        QCOMPARE(box.GetVelocity(), 40.0); // 200 per tick, limited
        QVERIFY(box.GetDecelerationTimer()->isActive());
        box.GetDecelerationTimer()->stop(); // the test runs the ticks itself
        QList<int> moves;
        int before = box.GetPixelsOffset();
        for (int tick = 1; tick <= 14; ++tick) {
            box.DecelerationTimeout();
            moves << box.GetPixelsOffset() - before;
            before = box.GetPixelsOffset();
        }
        // Each tick takes 3 off the speed before it moves the content: 40 becomes 37, then 34,
        // down to 1 on the 13th tick. The 14th would go below zero and is held at 0, so the fling
        // covers 247 pixels in all.
        const QList<int> expected { 37, 34, 31, 28, 25, 22, 19, 16, 13, 10, 7, 4, 1, 0 };
        QCOMPARE(moves, expected);
        QCOMPARE(box.GetVelocity(), 0.0);
    }

    // Here the timer is left running, to show that DecelerationTimeout() stops it by itself. No
    // events are processed between the calls, so the ticks are exactly the ones made by hand.
    void flingStopsOnTheFourteenthTick()
    {
        sTextList list(1000);
        cListboxWidget& box = list.mList;
        Press(box, QPoint(100, 250));
        Move(box, QPoint(100, 200));
        list.mClock.Advance(10);
        Move(box, QPoint(100, 150));
        Release(box, QPoint(100, 150));
        QVERIFY(box.GetDecelerationTimer()->isActive());
        for (int tick = 1; tick <= 13; ++tick)
            box.DecelerationTimeout();
        // The 13th tick still moves the content by 1 pixel, so the timer has to be running after
        // it. It stops on the tick that finds no speed left.
        QVERIFY(box.GetDecelerationTimer()->isActive());
        box.DecelerationTimeout();
        QVERIFY(!box.GetDecelerationTimer()->isActive());
        // A tap stops a running fling.
        Press(box, QPoint(100, 250));
        Move(box, QPoint(100, 200));
        list.mClock.Advance(10);
        Move(box, QPoint(100, 150));
        Release(box, QPoint(100, 150));
        QVERIFY(box.GetDecelerationTimer()->isActive());
        // Press and release at one point, without a drag, must end the fling and also clear the
        // speed. A speed left over would show in GetVelocity() although the timer had stopped.
        Press(box, QPoint(100, 100));
        Release(box, QPoint(100, 100));
        QVERIFY(!box.GetDecelerationTimer()->isActive());
        QCOMPARE(box.GetVelocity(), 0.0);
    }

    // The limit itself still counts as continuous movement; samples are dropped only when more
    // than 200 ms lie between two moves.
    void pauseClearsSamples_data()
    {
        QTest::addColumn<int>("pause");
        QTest::addColumn<bool>("flings");
        QTest::newRow("200 ms keeps them") << 200 << true;
        QTest::newRow("201 ms clears them") << 201 << false;
    }
    // The finger moves, rests, then moves one more pixel before it lets go. The drag covers 21
    // pixels from its start at 200, enough for a fling, so the length of the pause alone decides
    // the result.
    void pauseClearsSamples()
    {
        QFETCH(int, pause);
        QFETCH(bool, flings);
        sTextList list(1000);
        cListboxWidget& box = list.mList;
        Press(box, QPoint(100, 250));
        Move(box, QPoint(100, 200));
        list.mClock.Advance(10);
        Move(box, QPoint(100, 180));
        QCOMPARE(box.GetVelocitySampleCount(), 1);
        list.mClock.Advance(pause);
        Move(box, QPoint(100, 179));
        // Read before the release, so that the comparison below shows that a release without a
        // fling leaves the content where the last move put it.
        const int offset = box.GetPixelsOffset();
        // Released at once: no further sample.
        Release(box, QPoint(100, 179));
        QCOMPARE(box.GetDecelerationTimer()->isActive(), flings);
        if (!flings) {
            QCOMPARE(box.GetVelocitySampleCount(), 0);
            QCOMPARE(box.GetPixelsOffset(), offset);
        }
    }

    // Moving up raises the offset: 4 pixels from the drag's start at 139 give 104. The release is
    // 8 pixels from the start and brings its own last movement, hence 108. The finger is still
    // moving at that moment, so it is the short distance that prevents the fling.
    void shortDragAppliesLastMoveWithoutFling()
    {
        sTextList list(1000);
        cListboxWidget& box = list.mList;
        box.SetPixelsOffset(100);
        Press(box, QPoint(100, 150));
        Move(box, QPoint(100, 139)); // starts, 11 up
        list.mClock.Advance(5);
        Move(box, QPoint(100, 135));
        QCOMPARE(box.GetPixelsOffset(), 104);
        list.mClock.Advance(5);
        Release(box, QPoint(100, 131)); // 8 from the drag's start
        QVERIFY(!box.GetDecelerationTimer()->isActive());
        QCOMPARE(box.GetPixelsOffset(), 108);
    }

    // One wheel step of 120 scrolls 120 pixels, and a positive step goes towards the top. A purely
    // horizontal step changes nothing. Results are held within the range: 100 - 120 gives 0, and
    // 10 pixels before the end the list stops at its maximum.
    void wheel()
    {
        sTextList list(1000);
        cListboxWidget& box = list.mList;
        box.SetPixelsOffset(500);
        liststest::Wheel(box, QPoint(0, 120));
        QCOMPARE(box.GetPixelsOffset(), 380);
        liststest::Wheel(box, QPoint(0, -120));
        QCOMPARE(box.GetPixelsOffset(), 500);
        liststest::Wheel(box, QPoint(120, 0));
        QCOMPARE(box.GetPixelsOffset(), 500);
        box.SetPixelsOffset(100);
        liststest::Wheel(box, QPoint(0, 120));
        QCOMPARE(box.GetPixelsOffset(), 0);
        box.SetPixelsOffset(box.GetMaxPixelsOffset() - 10);
        liststest::Wheel(box, QPoint(0, -120));
        QCOMPARE(box.GetPixelsOffset(), box.GetMaxPixelsOffset());
    }

    // Three rows are lower than the viewport, so the largest offset is 0, not a negative number,
    // and there is no scroll handle. The second move would scroll by 40 pixels if there were room.
    void shortListNeverScrolls()
    {
        sTextList list(3);
        cListboxWidget& box = list.mList;
        QCOMPARE(box.GetMaxPixelsOffset(), 0);
        QVERIFY(box.GetViewport()->GetScrollHandleRect().isNull());
        liststest::Wheel(box, QPoint(0, -120));
        Press(box, QPoint(100, 150));
        Move(box, QPoint(100, 50));
        Move(box, QPoint(100, 10));
        Release(box, QPoint(100, 10));
        QCOMPARE(box.GetPixelsOffset(), 0);
    }

    // With no rows the last index is -1, so even the RowAt() call that limits its result to the
    // last row returns -1. The press and the moves must start no drag and report no click.
    void emptyListIgnoresPointer()
    {
        sTextList list(0);
        cListboxWidget& box = list.mList;
        QSignalSpy clicks(&box, &cListboxWidget::ItemClicked);
        Press(box, QPoint(100, 150));
        Move(box, QPoint(100, 100));
        Release(box, QPoint(100, 100));
        QVERIFY(!box.IsAdjusting());
        QCOMPARE(clicks.count(), 0);
        QCOMPARE(box.RowAt(50, false, true), -1);
        QCOMPARE(box.GetSelectedItem(), nullptr);
        QCOMPARE(box.GetMaxPixelsOffset(), 0);
    }

    void clickedRowCentresWithAnimation()
    {
        sTextList list(1000);
        cListboxWidget& box = list.mList;
        const int pitch = box.GetRowPitch();
        QSignalSpy clicks(&box, &cListboxWidget::ItemClicked);
        QSignalSpy selected(&box, &cListboxWidget::SelectedItemChanged);
        // The viewport starts 4 pixels inside the list box, and half a pitch further down hits the
        // middle of the row.
        const int y = 4 + 5 * pitch + pitch / 2; // row 5
        Press(box, QPoint(100, y));
        QCOMPARE(box.GetPressedIndex(), 5);
        Release(box, QPoint(100, y));
        QCOMPARE(box.GetSelectedIndex(), 5);
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.at(0).at(0).toBool(), true);
        // Selecting a row only notes that it should be centred; without this paint the animation
        // would not be running yet.
        liststest::Render(box); // the paint performs the pending centring
        QPropertyAnimation* animation = box.GetAnimation();
        QCOMPARE(animation->state(), QAbstractAnimation::Running);
        QCOMPARE(animation->duration(), 350);
        // The offset that puts the row's middle at half the viewport's height.
        const int target = pitch * 5 + pitch / 2 - box.GetViewport()->height() / 2;
        QCOMPARE(animation->endValue().toInt(), target);
        // Setting the time to the full duration takes the animation to its end value without
        // waiting for it.
        animation->setCurrentTime(350);
        QCOMPARE(box.GetPixelsOffset(), target);
        // A tap on the selected row: no change, still a click.
        animation->stop();
        // The content has moved up by target pixels, so the same row now lies that much higher
        // than at the first tap.
        Press(box, QPoint(100, y - target));
        Release(box, QPoint(100, y - target));
        // SelectedItemChanged is sent for a repeated selection too; its argument tells whether the
        // selection really changed.
        QCOMPARE(selected.last().at(0).toBool(), false);
        QCOMPARE(clicks.count(), 2);
    }

    void reshownListJumpsToSelection()
    {
        sTextList list(1000);
        cListboxWidget& box = list.mList;
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.SelectIndex(600);
        liststest::Render(box);
        const int target = box.GetRowPitch() * 600 + box.GetRowPitch() / 2 - box.GetViewport()->height() / 2;
        QCOMPARE(box.GetPixelsOffset(), target);
        // Scrolled away from the selection, so that only a new centring on the re-show can bring
        // the offset back to the target.
        box.SetPixelsOffset(0);
        box.hide();
        box.show();
        liststest::Render(box);
        QCOMPARE(box.GetPixelsOffset(), target);
        // The target is reached after a single paint with the animation stopped, which shows a
        // jump and not a finished glide.
        QCOMPARE(box.GetAnimation()->state(), QAbstractAnimation::Stopped);
    }

    void handleDragScrollsByRatio()
    {
        sTextList list(1000);
        cListboxWidget& box = list.mList;
        // The handle's rectangle is in viewport coordinates, but the mouse events go to the list
        // box, so it is moved by the viewport's position.
        const QRect handle = box.GetViewport()->GetScrollHandleRect().translated(box.GetViewport()->pos());
        QVERIFY(!handle.isNull());
        Press(box, handle.center());
        QVERIFY(box.IsHandleDragging());
        Move(box, handle.center() + QPoint(0, 100));
        // The ratio says how many content pixels one pixel of handle movement stands for, and the
        // product is cut to a whole number. A move far past the end stops at the maximum offset.
        QCOMPARE(box.GetPixelsOffset(), int(100 * box.GetScrollRatio()));
        Move(box, handle.center() + QPoint(0, 10000));
        QCOMPARE(box.GetPixelsOffset(), box.GetMaxPixelsOffset());
        Release(box, handle.center());
        QVERIFY(!box.IsHandleDragging());
    }

    // SetSelectedIndex() limits its index to the rows there are: in ten rows 15 selects row 9 and
    // -3 selects row 0. The position is the index divided by the last index, so row 9 gives 1 and
    // row 3 gives 3/9, also when the second argument is false.
    void selectionByIndex()
    {
        sTextList list(10);
        cListboxWidget& box = list.mList;
        QSignalSpy selected(&box, &cListboxWidget::SelectedItemChanged);
        box.SetSelectedIndex(15, true);
        QCOMPARE(box.GetSelectedIndex(), 9);
        QCOMPARE(box.GetPosition(), 1.0f);
        box.SetSelectedIndex(-3, true);
        QCOMPARE(box.GetSelectedIndex(), 0);
        box.SetSelectedIndex(0, true);
        QCOMPARE(selected.count(), 3);
        QCOMPARE(selected.at(2).at(0).toBool(), false);
        box.SetSelectedIndex(3, false);
        QCOMPARE(box.GetPosition(), 3.0f / 9.0f);
        cTextListItem stranger(QStringLiteral("Stranger"));
        // A row that is not in the list selects row 0; it does not leave the former selection or
        // clear it.
        box.SelectItem(&stranger);
        QCOMPARE(box.GetSelectedIndex(), 0);
        box.SelectItem(box.GetItems().at(7));
        QCOMPARE(box.GetSelectedIndex(), 7);
        QCOMPARE(box.GetSelectedItemDescription(), QStringLiteral("Row 7"));
        QCOMPARE(box.GetItemDescription(10), QString());
        // Unlike SetSelectedIndex(), ClickRow() ignores an index past the end, so row 7 stays
        // selected.
        box.ClickRow(10);
        QCOMPARE(box.GetSelectedIndex(), 7);
    }

    // Row k has position k / 999. One row spans about 65.6 steps of the 16-bit value, so rounding
    // to a step cannot reach the next row: row 1 becomes 66, and 66 / 65535 * 999 is about 1.006,
    // row 1 again. A position halfway between two rows goes to the higher one.
    void everyRowOfAThousandByPosition()
    {
        const int rows = 1000;
        const int last = rows - 1;
        sTextList list(rows);
        cListboxWidget& box = list.mList;
        for (int k = 0; k < rows; ++k) {
            const float own = float(k) / float(last);
            QCOMPARE(cListboxWidget::RowForPosition(own, rows), k);
            // The same position after the controller's 16-bit round trip.
            const UWORD value = UWORD(own * 65535.0f + 0.5f);
            QCOMPARE(cListboxWidget::RowForPosition(float(value) / 65535.0f, rows), k);
            if (k < last)
                QCOMPARE(cListboxWidget::RowForPosition((float(k) + 0.5f) / float(last), rows), k + 1);
        }
        QSignalSpy network(&box, &cListboxWidget::NetworkItemChanged);
        QSignalSpy selected(&box, &cListboxWidget::SelectedItemChanged);
        box.SetPosition(float(123) / float(last));
        QCOMPARE(box.GetSelectedIndex(), 123);
        box.SetPosition(float(123) / float(last));
        // The second call names the row already selected and sends nothing. NetworkItemChanged is
        // sent within SetPosition(), whereas SelectedItemChanged needs the event loop, which
        // QTRY_COMPARE runs.
        QCOMPARE(network.count(), 1);
        QCOMPARE(selected.count(), 0); // queued to the GUI side
        QTRY_COMPARE(selected.count(), 1);
        QCOMPARE(selected.at(0).at(0).toBool(), true);
        box.SetPosition(2.0f);
        QCOMPARE(box.GetSelectedIndex(), last);
        box.SetPosition(-1.0f);
        QCOMPARE(box.GetSelectedIndex(), 0);
    }

    // The last index is -1 in the empty list and 0 in the one with a single row, so neither can
    // serve as a divisor for positions. The empty list keeps -1 for any request made here, and the
    // single row is selected at 1.0.
    void positionOnEmptyAndSingleRowLists()
    {
        sTextList empty(0);
        empty.mList.SetPosition(0.5f);
        QCOMPARE(empty.mList.GetSelectedIndex(), -1);
        empty.mList.SelectIndex(3);
        QCOMPARE(empty.mList.GetSelectedIndex(), -1);
        sTextList one(1);
        one.mList.SetPosition(1.0f);
        QCOMPARE(one.mList.GetSelectedIndex(), 0);
    }

    void rowListOperations()
    {
        sTextList list(5);
        cListboxWidget& box = list.mList;
        QSignalSpy modified(&box, &cListboxWidget::ListModified);
        box.AddTextItem(QStringLiteral("Quiet"));
        QCOMPARE(modified.count(), 0);
        // One pitch for each of the six rows, less 4 pixels that are not counted below the last
        // one.
        QCOMPARE(box.GetContentHeight(), 6 * box.GetRowPitch() - 4);
        box.AddTextItemAndRefresh(QStringLiteral("Loud"));
        QCOMPARE(modified.count(), 1);
        box.SelectIndex(6);
        cAbstractListItem* selectedRow = box.GetSelectedItem();
        // RemoveItem() hands the row back without deleting it; from here it belongs to the caller,
        // who deletes it below.
        QVERIFY(box.RemoveItem(selectedRow) == selectedRow);
        // The selection now names no row; every use checks it.
        QCOMPARE(box.GetSelectedIndex(), 6);
        QCOMPARE(box.GetSelectedItem(), nullptr);
        QCOMPARE(box.GetSelectedItemDescription(), QString());
        // Painting has to cope with a selected index past the last row: index 6 while six rows
        // remain.
        liststest::Render(box);
        delete selectedRow;
        QVERIFY(box.RemoveItem(nullptr) == nullptr);
        // One signal came from AddTextItemAndRefresh(), and two more have arrived by the time both
        // RemoveItem() calls have returned.
        QCOMPARE(modified.count(), 3);
        QVERIFY(box.ContainsDescription(QStringLiteral("Quiet")));
        box.DeleteItemByDescription(QStringLiteral("Quiet"));
        QVERIFY(!box.ContainsDescription(QStringLiteral("Quiet")));
        QCOMPARE(box.GetItemCount(), 5);
        box.SelectIndex(2);
        // The list already has five rows, so nothing is dropped and the selection stays.
        box.TrimToCount(5, true);
        QCOMPARE(box.GetSelectedIndex(), 2);
        // Rows are dropped from the front: Row 0 and Row 1 go, and Row 2 becomes index 0. Although
        // the selected Row 2 is still there, the selection is cleared and does not follow it to
        // its new index.
        box.TrimToCount(3, true);
        QCOMPARE(box.GetItemCount(), 3);
        QCOMPARE(box.GetItemDescription(0), QStringLiteral("Row 2"));
        QCOMPARE(box.GetSelectedIndex(), -1);
        box.SetAddAtTop(true);
        box.AddTextItem(QStringLiteral("Newest"));
        QCOMPARE(box.GetItemDescription(0), QStringLiteral("Newest"));
        box.DeleteAllItems();
        QCOMPARE(box.GetItemCount(), 0);
        // The height formula is not limited at zero, so no rows give 0 - 4. Code that uses the
        // content height must expect a negative value.
        QCOMPARE(box.GetContentHeight(), -4);
    }

    // RemoveAllItems() sends SelectedItemChanged only if a row was selected. The count of 2 is one
    // for SelectIndex(1) and one for the clearing, the latter with true because the selection did
    // change.
    void clearingASelectionAnnouncesIt()
    {
        sTextList list(5);
        QSignalSpy selected(&list.mList, &cListboxWidget::SelectedItemChanged);
        list.mList.RemoveAllItems();
        QCOMPARE(selected.count(), 0); // nothing was selected
        list.mList.AddTextItems({ QStringLiteral("A"), QStringLiteral("B") });
        list.mList.SelectIndex(1);
        list.mList.RemoveAllItems();
        QCOMPARE(list.mList.GetSelectedIndex(), -1);
        QCOMPARE(selected.count(), 2);
        QCOMPARE(selected.last().at(0).toBool(), true);
    }

    void rowConsumesPress()
    {
        sTextList list(0);
        cListboxWidget& box = list.mList;
        cGreedyRow greedy(QStringLiteral("Greedy"));
        box.AddItem(&greedy);
        QSignalSpy connection(&box, &cUserControl::ConnectionRequested);
        Press(box, QPoint(60, 10));
        // 60 less the 4 pixels by which the viewport is set in.
        QCOMPARE(greedy.mPresses, QList<int>({ 56 }));
        QCOMPARE(box.GetPressedIndex(), -1);
        QCOMPARE(connection.count(), 0);
        // The row lives on the stack and is destroyed before the list, so it has to be taken out
        // first. This also makes the plain row the one under the second press.
        box.RemoveItem(&greedy);
        box.SetRowPressDisabled(true);
        box.AddTextItem(QStringLiteral("Plain"));
        Press(box, QPoint(60, 10));
        QCOMPARE(box.GetPressedIndex(), -1);
    }

    // The list box passes on a row's DescriptionChanged only while that row is selected, and adds
    // the current text as the argument.
    void descriptionChangeOfTheSelectedRow()
    {
        sTextList list(3);
        QSignalSpy description(&list.mList, &cListboxWidget::SelectedItemDescriptionChanged);
        list.mList.SelectIndex(1);
        emit list.mList.GetItems().at(2)->DescriptionChanged();
        QCOMPARE(description.count(), 0);
        emit list.mList.GetItems().at(1)->DescriptionChanged();
        QCOMPARE(description.count(), 1);
        QCOMPARE(description.at(0).at(0).toString(), QStringLiteral("Row 1"));
    }

    // Row k begins at y = 2 + k * pitch, so 1 + pitch still belongs to row 0. With the first flag
    // set, a y outside the rows gives -1. Without it, a y above gives row 0, and a y below gives
    // the last row if the second flag is set, otherwise the row count, here 10.
    void rowAt()
    {
        sTextList list(10);
        cListboxWidget& box = list.mList;
        const int pitch = box.GetRowPitch();
        QCOMPARE(box.RowAt(2, true, false), 0);
        QCOMPARE(box.RowAt(2 + pitch, true, false), 1);
        QCOMPARE(box.RowAt(1 + pitch, true, false), 0);
        QCOMPARE(box.RowAt(2 - pitch, true, false), -1);
        QCOMPARE(box.RowAt(2 - pitch, false, false), 0);
        QCOMPARE(box.RowAt(2 + 10 * pitch, true, false), -1);
        QCOMPARE(box.RowAt(2 + 10 * pitch, false, true), 9);
        QCOMPARE(box.RowAt(2 + 10 * pitch, false, false), 10);
        // The second point is the inclusive bottom right corner, so the rectangle is 170 pixels
        // wide and pitch - 12 high.
        QCOMPARE(box.GetRowContentRect(), QRect(QPoint(4, 4), QPoint(173, pitch - 9)));
    }

    // The list box deletes the rows it made itself from text, but not those handed to AddItem().
    // The QPointer turns null when its row is destroyed; the given row is on the stack, where a
    // delete by the list would be fatal.
    void textRowsGoWithTheList()
    {
        auto* box = new cListboxWidget;
        box->AddTextItem(QStringLiteral("Owned"));
        cTextListItem given(QStringLiteral("Given"));
        box->AddItem(&given);
        const QPointer<cAbstractListItem> owned = box->GetItems().at(0);
        delete box;
        QVERIFY(owned.isNull());
        QCOMPARE(given.GetDescription(), QStringLiteral("Given")); // not the list's to delete
    }

    // Setting the list box's name renames the viewport as well, with a fixed suffix, so the
    // viewport needs no name of its own from the caller.
    void namesFollowTheListBox()
    {
        sTextList list(1);
        list.mList.setObjectName(QStringLiteral("Scene List"));
        QCOMPARE(list.mList.objectName(), QStringLiteral("Scene List"));
        QCOMPARE(list.mList.GetViewport()->objectName(), QStringLiteral("Scene List - ListboxBoxWidget"));
        QCOMPARE(list.mList.sizeHint(), QSize(20, 100));
    }
};

VX_TEST_CLASS(tst_ListboxWidget)
} // namespace tst_listboxwidget
#include "tst_listboxwidget.moc"
