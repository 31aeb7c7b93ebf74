// Custom strip layouts: the manager's rows, limits and hint text, the target slot's wrap and crop
// reports and colours, moving a placed strip (dropped on a row, outside, prefilled), rebuilding
// from the keys it gives, stored layouts naming rows or positions it lacks; the rows' overflow,
// replacement across the chain, deletion and meter labels.
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/controls/textdisplay.h"
#include "ui/strips/channelstripwidget.h"
#include "ui/strips/stripdragsourcesframe.h"
#include "ui/strips/striplayoutmanager.h"
#include "ui/strips/striplayoutrow.h"
#include "ui/strips/striplayoutrowlabels.h"
#include "ui/strips/striplayouttargetslot.h"
#include "ui/strips/stripstesthelpers.h"

#include "ui_striplayoutrow.h"

#include <QCursor>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace tst_striplayout {

using stripstest::Key;
using stripstest::sStripFixture;

using KeyRows = QList<QList<sChannelStripKey>>;

// Gives count keys with consecutive strip numbers: Inputs(4, 2) is Key(1, 4), Key(1, 5), and a
// count of 0 gives an empty list. Tests starting at 0 rely on the strip number being equal to the
// list index, and use mStripNumber as the position in the row.
QList<sChannelStripKey> Inputs(int first, int count)
{
    QList<sChannelStripKey> keys;
    for (int i = 0; i < count; ++i)
        keys << Key(1, first + i);
    return keys;
}

// A prefilled row reports a default key for each place without a strip, so expected rows are
// padded with these: four strips in a row of eight are four keys + Empties(4).
QList<sChannelStripKey> Empties(int count)
{
    return QList<sChannelStripKey>(count, sChannelStripKey {});
}

// A null receiver means the pending deleteLater() calls of all objects. Without this a test
// function would still see such a widget alive, since control does not return to the event loop
// that would delete it.
void ProcessDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A shown layout page: the manager fills it, so rows and strips have their geometry.
struct sPage
{
    // A maximumRows of 0 sets no limit of zero: tests passing it still add rows. The manager is a
    // child of mWindow, so the window deletes it.
    sPage(UBYTE prefilled, UBYTE stripsPerRow, UBYTE maximumRows, UBYTE allowEmpty = 1)
        : mManager(new cStripLayoutManager(prefilled, stripsPerRow, maximumRows, 0, allowEmpty, 1, 0, &mWindow))
    {
        auto* layout = new QVBoxLayout(&mWindow);
        layout->addWidget(mManager);
        mWindow.resize(900, 400);
        mWindow.show();
    }
    // Call this after adding strips and before reading any geometry. The order goes from outside
    // in: the window's layout sizes the manager and its rows first, and then each row's own layout
    // can place strips within the final width.
    void Settle()
    {
        QCoreApplication::processEvents();
        mWindow.layout()->activate();
        for (cStripLayoutRow* row : mManager->GetRows())
            row->layout()->activate();
    }
    // The index must name an existing row, as at() asserts on the range. The row stays the
    // manager's.
    cStripLayoutRow* Row(int index) const { return mManager->GetRows().at(index); }
    // The middle of a strip of a row, in the row's coordinates.
    QPoint CentreOf(int row, int position) const { return Row(row)->StripAt(UBYTE(position))->geometry().center(); }

    // Must stay declared before mManager: members are built in declaration order, and the
    // manager's constructor gets this window as its parent.
    QWidget mWindow;
    cStripLayoutManager* mManager;
};

// Each test that builds strips declares its sStripFixture ahead of the widgets, so that it is
// destroyed after them. Keep that order in new tests.
class tst_StripLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    // The hint is recognised by its colour alone, so the test does not depend on its wording or
    // position.
    void HintTextWhileEmpty()
    {
        sStripFixture fixture;
        cStripLayoutManager manager(0, 16, 2, 0, 1, 1, 0);
        manager.resize(400, 200);
        QCOMPARE(manager.GetRows().size(), 1);
        QVERIFY(manager.IsLayoutEmpty());
        // Counts pixels of exactly the hint's grey. Blended edge pixels of the letters do not
        // match, which is why the check below asks for just more than 20.
        const auto greyPixels = [&manager] {
            const QImage image = stripstest::Render(manager);
            int count = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    count += QColor::fromRgba(image.pixel(x, y)) == QColor(180, 180, 180) ? 1 : 0;
            return count;
        };
        QVERIFY(greyPixels() > 20);
        manager.AddStripForKey(Key(1, 0), 0, 0);
        QVERIFY(!manager.IsLayoutEmpty());
        QCOMPARE(greyPixels(), 0);
        // With these arguments an empty manager paints nothing in its middle: (200, 100) is the
        // centre of 400 x 200, where a hint or a background would leave some alpha.
        cStripLayoutManager viewer(0, 16, 0, 1, 0, 0, 0);
        viewer.resize(400, 200);
        QCOMPARE(QColor::fromRgba(stripstest::Render(viewer).pixel(200, 100)).alpha(), 0);
        // Prefilled places count as content, even though none of them has a channel yet.
        cStripLayoutManager prefilled(1, 4, 0, 0, 1, 1, 0);
        QVERIFY(!prefilled.IsLayoutEmpty());
    }

    // The manager starts with one row and may have two. takeLast() removes the newest emission
    // from the spy, so the later check can't read an old one.
    void RowLimit()
    {
        sStripFixture fixture;
        vxtest::cReportCapture reports;
        cStripLayoutManager manager(0, 16, 2, 0, 1, 1, 0);
        QSignalSpy atMaximum(&manager, &cStripLayoutManager::AtMaxNumberOfRows);
        manager.AddNextRow();
        QCOMPARE(manager.GetRows().size(), 2);
        QCOMPARE(atMaximum.takeLast().at(0).toBool(), true);
        // At the limit the call reports an error and leaves the rows as they are.
        manager.AddNextRow();
        QVERIFY(reports.HasError(QStringLiteral("Can't add rows past maximum")));
        QCOMPARE(manager.GetRows().size(), 2);
        manager.DeleteLastRow();
        QCOMPARE(atMaximum.takeLast().at(0).toBool(), false);
        // The last remaining row can't be deleted: two calls on two rows leave one.
        manager.DeleteLastRow();
        QCOMPARE(manager.GetRows().size(), 1);
        // During a drag a row can be added but not deleted. Starting from one row, the add makes
        // two and the delete has no effect; had it worked, one would be left.
        manager.SetDragInProgress(true);
        manager.AddNextRow();
        manager.DeleteLastRow();
        QCOMPARE(manager.GetRows().size(), 2);
        manager.SetDragInProgress(false);
        // Focusing a row hides the others. With two rows, index 2 is one past the end: it is
        // reported and the focus stays on 1. An index of -1 ends the focus and shows the rows
        // again.
        manager.FocusOnRow(1);
        QCOMPARE(manager.GetFocusedRowIndex(), SBYTE(1));
        QVERIFY(manager.GetRows().at(0)->isHidden());
        manager.FocusOnRow(2);
        QVERIFY(reports.HasError(QStringLiteral("Row out of range!")));
        QCOMPARE(manager.GetFocusedRowIndex(), SBYTE(1));
        manager.FocusOnRow(-1);
        QCOMPARE(manager.GetFocusedRowIndex(), SBYTE(-1));
        QVERIFY(!manager.GetRows().at(0)->isHidden());
    }

    // The row holds 16 and has 14 strips, so two more fit. Five would make 19, three too many:
    // these wrap if there is a second row and are cropped if there is none. A count of 2 fills the
    // row exactly and gives neither report.
    void WrapAndCrop_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<bool>("crop");
        QTest::newRow("two rows") << 2 << 5 << true << false;
        QTest::newRow("one row") << 1 << 5 << false << true;
        QTest::newRow("one strip") << 1 << 1 << false << false;
        QTest::newRow("two fit") << 1 << 2 << false << false;
    }
    void WrapAndCrop()
    {
        QFETCH(int, rows);
        QFETCH(int, count);
        QFETCH(bool, wrap);
        QFETCH(bool, crop);
        sStripFixture fixture;
        cStripLayoutManager manager(0, 16, 0, 0, 1, 1, 0);
        // Starts at 1 because the manager already has its first row.
        for (int i = 1; i < rows; ++i)
            manager.AddNextRow();
        for (const sChannelStripKey& key : Inputs(0, 14))
            manager.AddStripWidget(new cChannelStripWidget(key, 1, 1, 1, 2));
        QSignalSpy wraps(&manager, &cStripLayoutManager::ReportDropWillWrap);
        QSignalSpy crops(&manager, &cStripLayoutManager::ReportDropWillCrop);
        // Position 14 is the place right after the strips at 0 to 13.
        manager.ShowAt(manager.GetRows().first(), 14, true, UBYTE(count));
        // Both signals have to be emitted with false as well: takeLast() on a spy that recorded
        // nothing asserts.
        QCOMPARE(wraps.takeLast().at(0).toBool(), wrap);
        QCOMPARE(crops.takeLast().at(0).toBool(), crop);
        QCOMPARE(manager.GetTargetSlot()->mMode, TARGET_SLOT_INSERTED);
        QCOMPARE(manager.GetTargetSlot()->GetFill(), QColor(50, 255, 50, 150));
        // Taking the target back leaves the row's strips untouched, and the slot itself is not
        // counted among them.
        manager.Withdraw();
        QCOMPARE(manager.GetRows().first()->GetStrips().size(), 14);
    }

    // A copy drag from a frame dropped on a row: inserted before the strip under the pointer; on
    // a prefilled layout the strips there are replaced (overlay, red).
    void CopyDragOntoARow()
    {
        sStripFixture fixture;
        sPage page(0, 8, 0);
        for (const sChannelStripKey& key : Inputs(0, 3))
            page.mManager->AddStripForKey(key, 0, UBYTE(key.mStripNumber));
        // Without this the strips have no final geometry, and CentreOf() would give a point that
        // does not lie on strip 1.
        page.Settle();
        cStripDragSourcesFrame frame(1);
        auto* source = new cChannelStripWidget(Key(STRIP_DCA, 2), 1, 1, 1, 2, &frame);
        frame.AddStrip(0, source, QPoint());
        frame.SetDropConsumer(page.mManager);
        QSignalSpy changed(page.mManager, &cStripLayoutManager::DropOperationChangedInternalState);
        // The handler stands in for the drag's own event loop: it sends the enter and the drop
        // itself and returns the action with which the drag ended.
        fixture.OnDrag([&](QDrag* drag, Qt::DropAction) {
            cStripLayoutRow* row = page.Row(0);
            const QPoint at = page.CentreOf(0, 1);
            [&] {
                // The checks sit in an inner lambda returning void, because a failing QVERIFY
                // leaves with a bare return, which the outer lambda, returning a drop action,
                // can't contain.
                QVERIFY(stripstest::SendDragEnter(row, at, drag->mimeData()));
                QCOMPARE(page.mManager->GetTargetSlot()->mMode, TARGET_SLOT_INSERTED);
                QCOMPARE(page.mManager->GetTargetSlot()->mPosition, SBYTE(1));
                QVERIFY(stripstest::SendDrop(row, at, drag->mimeData()).first);
            }();
            return Qt::CopyAction;
        });
        // Starts the drag as a press on the source would. The whole drag runs within this emit, so
        // the results can be checked right after it.
        emit source->Touched(source, QPoint(4, 4));
        QCOMPARE(page.mManager->GetStripKeys(), (KeyRows { { Key(1, 0), Key(STRIP_DCA, 2), Key(1, 1), Key(1, 2) } }));
        QCOMPARE(changed.count(), 1);
        // After the drop the target slot is hidden and is a child of the manager, not of a row.
        QVERIFY(page.mManager->GetTargetSlot()->isHidden());
        QCOMPARE(page.mManager->GetTargetSlot()->parentWidget(), static_cast<QWidget*>(page.mManager));
    }

    // The strip at position 2 of four is dragged. Dropped outside, it is gone: a plain row closes
    // up to three keys, while a prefilled one keeps eight by leaving an empty key at 2. Dropped on
    // strip 0, it goes before it, and the others move up to fill the gap it left.
    void MoveDragOfAPlacedStrip_data()
    {
        QTest::addColumn<bool>("prefilled");
        QTest::addColumn<bool>("ontoRow");
        QTest::addColumn<KeyRows>("keys");
        const KeyRows movedFirst { { Key(1, 2), Key(1, 0), Key(1, 1), Key(1, 3) } };
        QTest::newRow("dropped outside") << false << false << KeyRows { { Key(1, 0), Key(1, 1), Key(1, 3) } };
        QTest::newRow("dropped on the row") << false << true << movedFirst;
        QTest::newRow("prefilled, outside")
            << true << false << KeyRows { QList<sChannelStripKey> { Key(1, 0), Key(1, 1), {}, Key(1, 3) } + Empties(4) };
        QTest::newRow("prefilled, on the row")
            << true << true << KeyRows { QList<sChannelStripKey> { Key(1, 2), Key(1, 0), Key(1, 1), Key(1, 3) } + Empties(4) };
    }
    void MoveDragOfAPlacedStrip()
    {
        QFETCH(bool, prefilled);
        QFETCH(bool, ontoRow);
        QFETCH(KeyRows, keys);
        sStripFixture fixture;
        sPage page(prefilled ? 1 : 0, 8, 0);
        for (const sChannelStripKey& key : Inputs(0, 4)) {
            // In a prefilled layout the empty place at the position is replaced, so the row stays
            // at eight; otherwise the strip is inserted and the row grows.
            if (prefilled)
                page.mManager->SetStripForKey(key, 0, UBYTE(key.mStripNumber));
            else
                page.mManager->AddStripForKey(key, 0, UBYTE(key.mStripNumber));
        }
        page.Settle();
        // Taken before the drag, while the row is settled: it changes once the dragged strip
        // leaves.
        const QPoint first = page.CentreOf(0, 0);
        // A QPointer, so that the test can tell the strip being taken out of its row from its
        // deletion.
        QPointer<cChannelStripWidget> moved = page.Row(0)->StripAt(2);
        QCOMPARE(moved->GetDropAction(), Qt::MoveAction);
        fixture.OnDrag([&](QDrag* drag, Qt::DropAction requested) {
            [&] {
                QCOMPARE(requested, Qt::MoveAction);
                // The strip left its row at once; it is deleted after its press handler.
                QVERIFY(moved);
                QVERIFY(!page.Row(0)->GetStrips().contains(moved.data()));
                // The target opens where the strip was, at 2, before any drag event reaches the
                // row.
                QCOMPARE(page.mManager->GetTargetSlot()->mMode, TARGET_SLOT_INSERTED);
                QCOMPARE(page.mManager->GetTargetSlot()->mPosition, SBYTE(2));
            }();
            // IgnoreAction is what a drag ends with when nothing took the drop. The strip is then
            // not put back.
            if (!ontoRow)
                return Qt::IgnoreAction;
            cStripLayoutRow* row = page.Row(0);
            stripstest::SendDragEnter(row, first, drag->mimeData(), Qt::MoveAction);
            stripstest::SendDrop(row, first, drag->mimeData(), Qt::MoveAction);
            return Qt::MoveAction;
        });
        // The pointer is on the pressed strip: the target takes its place.
        QCursor::setPos(moved->mapToGlobal(QPoint(5, 60)));
        // The drag runs inside the press, and the release then goes to the same widget. This is
        // one more reason why the strip may not be deleted during the drag.
        QTest::mouseClick(moved.data(), Qt::LeftButton, {}, QPoint(5, 60));
        QCOMPARE(fixture.mDrags, 1);
        // The payload holds the two numbers of Key(1, 2), one byte each.
        QCOMPARE(fixture.mLastPayload, QByteArray::fromHex("0102"));
        // Needed before the next check: until the deferred delete is delivered, moved still points
        // to the strip.
        ProcessDeferredDeletes();
        QVERIFY(!moved);
        QCOMPARE(page.mManager->GetStripKeys(), keys);
        QVERIFY(!page.mManager->IsDragInProgress());
    }

    // Red marks a drop that costs strips: here a prefilled layout, where the drop lies over
    // existing places instead of opening a new one.
    void TargetColours()
    {
        sStripFixture fixture;
        cStripLayoutManager manager(1, 4, 0, 0, 1, 1, 0);
        cStripLayoutTargetSlot* target = manager.GetTargetSlot();
        manager.ShowAt(manager.GetRows().first(), 1, true, 2);
        QCOMPARE(target->mMode, TARGET_SLOT_OVERLAY);
        QCOMPARE(target->GetFill(), QColor(255, 50, 50, 150));
        // Once the pointer has left the rows, the target is outside and a drop of foreign keys
        // changes nothing: all four places stay empty.
        manager.DragLeft(manager.GetRows().first());
        QVERIFY(target->mOutside);
        manager.DropStrips({ Key(1, 7), Key(1, 8) });
        QCOMPARE(manager.GetStripKeys(), (KeyRows { { {}, {}, {}, {} } }));
        // Showing the target again makes it valid. Two keys dropped at 1 replace places 1 and 2,
        // and the row still has four.
        manager.ShowAt(manager.GetRows().first(), 1, true, 2);
        manager.DropStrips({ Key(1, 7), Key(1, 8) });
        QCOMPARE(manager.GetStripKeys(), (KeyRows { { {}, Key(1, 7), Key(1, 8), {} } }));
        // A move of the manager's own strip outside the rows: red.
        manager.ShowAt(manager.GetRows().first(), 3, false, 1);
        target->mOutside = true;
        QCOMPARE(target->GetFill(), QColor(255, 50, 50, 150));
        vxtest::cReportCapture reports;
        // With the target withdrawn there is no place to add to, so the call reports an error.
        manager.Withdraw();
        manager.AddStripsAtTarget({ Key(1, 1) });
        QVERIFY(reports.HasError(QStringLiteral("Drop target has become invalid")));
    }

    // The values fit two percent of the height with a ceiling of 10: 100 gives 2, 300 gives 6, and
    // 1000 would give 20 but stays at 10.
    void RowSpacing_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("spacing");
        QTest::newRow("100") << 100 << 2;
        QTest::newRow("300") << 300 << 6;
        QTest::newRow("1000") << 1000 << 10;
    }
    void RowSpacing()
    {
        QFETCH(int, height);
        QFETCH(int, spacing);
        sStripFixture fixture;
        QWidget window;
        auto* manager = new cStripLayoutManager(0, 16, 0, 0, 1, 1, 0, &window);
        // Shown first, because a visible widget gets its resize event within setGeometry(), while
        // a hidden one gets it only when it is shown.
        window.show();
        manager->setGeometry(0, 0, 800, height);
        QCOMPARE(manager->GetRowLayout()->spacing(), spacing);
    }

    // Six strips at four per row make rows of four and two, so the round trip through the keys
    // covers a row change too.
    void RebuildFromKeys()
    {
        sStripFixture fixture;
        cStripLayoutManager manager(0, 4, 0, 1, 0, 0, 0);
        for (const sChannelStripKey& key : Inputs(0, 6))
            manager.AddStripWidget(new cChannelStripWidget(key, 0, 1, 1, 2));
        // Without empty strips allowed, a key without channel is not added; a spacer is. The
        // manager tells which.
        QPointer<cChannelStripWidget> missing = new cChannelStripWidget(Key(STRIP_MONO_FX_SEND, 7), 0, 1, 1, 2);
        // The manager takes the strip over even when it refuses it: it returns false and deletes
        // it at once, so a caller may not use the pointer afterwards.
        QVERIFY(!manager.AddStripAt(missing, 1, 2));
        QVERIFY(!missing);
        missing = new cChannelStripWidget(Key(STRIP_MONO_FX_SEND, 7), 0, 1, 1, 2);
        QVERIFY(!manager.AddStripWidget(missing));
        QVERIFY(!missing);
        // Its key is as empty as that of a strip without channel; the fixed width is what makes it
        // a spacer. Position 2 is the end of the second row, after Key(1, 4) and Key(1, 5).
        auto* spacer = new cChannelStripWidget(sChannelStripKey {}, 0, 1, 1, 2);
        spacer->SetFixedStripWidth(12);
        QVERIFY(manager.AddStripAt(spacer, 1, 2));
        const KeyRows stored = manager.GetStripKeys();
        QCOMPARE(stored, (KeyRows { Inputs(0, 4), { Key(1, 4), Key(1, 5), {} } }));

        manager.Clear();
        // Clearing leaves one empty row, not none. That is why the loop below adds a row just for
        // indexes above 0.
        QCOMPARE(manager.GetStripKeys(), KeyRows { {} });
        for (qsizetype row = 0; row < stored.size(); ++row) {
            if (row > 0)
                manager.AddNextRow();
            for (qsizetype position = 0; position < stored[row].size(); ++position)
                manager.AddStripForKey(stored[row][position], UBYTE(row), UBYTE(position));
        }
        // The spacer's key is empty: rebuilt, it is a strip without channel and is not added.
        QCOMPARE(manager.GetStripKeys(), (KeyRows { Inputs(0, 4), { Key(1, 4), Key(1, 5) } }));
    }

    // The layout has one row with places 0 to 3. Row 3, position 9, position 4 (the first one past
    // the end) and row 2 each give one error, four in all, and the strips handed over are deleted.
    void StoredLayoutsNamingMissingPlaces()
    {
        sStripFixture fixture;
        vxtest::cReportCapture reports;
        cStripLayoutManager manager(1, 4, 0, 0, 1, 1, 0);
        QPointer<cChannelStripWidget> strip = new cChannelStripWidget(Key(1, 0), 1, 1, 1, 2);
        QVERIFY(!manager.AddStripAt(strip, 3, 0));
        QVERIFY(!strip);
        strip = new cChannelStripWidget(Key(1, 0), 1, 1, 1, 2);
        QVERIFY(!manager.AddStripAt(strip, 0, 9));
        QVERIFY(!strip);
        strip = new cChannelStripWidget(Key(1, 0), 1, 1, 1, 2);
        manager.SetStripAt(strip, 0, 4);
        QVERIFY(!strip);
        manager.SetStripForKey(Key(1, 0), 2, 0);
        QCOMPARE(reports.Errors().size(), 4);
        QCOMPARE(manager.GetStripKeys(), (KeyRows { Empties(4) }));
        // The same key again changes nothing.
        manager.SetStripForKey(Key(1, 0), 0, 1);
        // The widget itself is compared, not its key: a strip rebuilt with the same key would pass
        // a check of the keys.
        cChannelStripWidget* placed = manager.GetRows().first()->StripAt(1);
        manager.SetStripForKey(Key(1, 0), 0, 1);
        QCOMPARE(manager.GetRows().first()->StripAt(1), placed);
    }

    // Rows ------------------------------------------------------------------------------------

    void PrefilledRowKeepsItsSize()
    {
        // Placeholders count as strips in GetStrips() but as free places for FirstFreeIndex() and
        // IsFull().
        sStripFixture fixture;
        cStripLayoutManager manager(1, 16, 0, 0, 1, 1, 0);
        cStripLayoutRow* row = manager.GetRows().first();
        QCOMPARE(row->GetStrips().size(), 16);
        QCOMPARE(row->FirstFreeIndex(), UBYTE(0));
        auto* strip = new cChannelStripWidget(Key(1, 3), 1, 1, 1, 2);
        // The strip takes the place of the placeholder at 3. Were it inserted, the row would have
        // 17 and spill into a second one.
        row->PlaceStrip(3, strip);
        QCOMPARE(row->GetStrips().size(), 16);
        QCOMPARE(row->StripAt(3), strip);
        QCOMPARE(manager.GetRows().size(), 1);
        // The last occupied index is independent of the first free one: places 0 to 2 are still
        // free below it.
        QCOMPARE(row->LastOccupiedLayoutIndex(), SBYTE(3));
        QVERIFY(!row->IsFull());
    }

    void FullRowOverflows()
    {
        sStripFixture fixture;
        cStripLayoutManager manager(0, 16, 0, 0, 1, 1, 0);
        for (const sChannelStripKey& key : Inputs(0, 16))
            manager.AddStripWidget(new cChannelStripWidget(key, 1, 1, 1, 2));
        cStripLayoutRow* row = manager.GetRows().first();
        QVERIFY(row->IsFull());
        QCOMPARE(row->FirstFreeIndex(), cStripLayoutRow::kNoFreeIndex);
        // Inserting at 0 moves the strips up by one, and the last, Key(1, 15), no longer fits. The
        // row makes a next row and passes it on, so the row itself stays at 16.
        row->PlaceStrip(0, new cChannelStripWidget(Key(1, 40), 1, 1, 1, 2));
        QCOMPARE(manager.GetRows().size(), 2);
        QCOMPARE(row->GetNextRow(), manager.GetRows().at(1));
        QCOMPARE(row->GetNextRow()->StripAt(0)->GetKey(), Key(1, 15));
        QCOMPARE(row->StripAt(0)->GetKey(), Key(1, 40));
        QCOMPARE(row->GetStrips().size(), 16);
    }

    // An index past a row's end counts on into the next row: 20 - 16 = 4, place 4 of the second
    // row. While there is no second row, the call returns null and deletes the strip given to it.
    void ReplaceAcrossTheChain()
    {
        sStripFixture fixture;
        cStripLayoutManager manager(1, 16, 0, 0, 1, 1, 0);
        cStripLayoutRow* first = manager.GetRows().first();
        QPointer<cChannelStripWidget> lost = new cChannelStripWidget(Key(1, 9), 1, 1, 1, 2);
        QVERIFY(!first->ReplaceStrip(20, lost));
        QVERIFY(!lost);
        manager.AddNextRow();
        auto* strip = new cChannelStripWidget(Key(1, 9), 1, 1, 1, 2);
        cChannelStripWidget* old = first->ReplaceStrip(20, strip);
        QVERIFY(old);
        QVERIFY(!old->IsOccupied());
        // ReplaceStrip() hands the replaced widget to the caller, who has to delete it.
        delete old;
        QCOMPARE(manager.GetRows().at(1)->StripAt(4), strip);
        QCOMPARE(manager.GetRows().at(1)->GetStrips().size(), 16);
    }

    void DeleteStrip()
    {
        sStripFixture fixture;
        vxtest::cReportCapture reports;
        cStripLayoutManager manager(0, 2, 0, 0, 1, 1, 0);
        cStripLayoutManager other(0, 2, 0, 0, 1, 1, 0);
        for (const sChannelStripKey& key : Inputs(0, 3))
            manager.AddStripWidget(new cChannelStripWidget(key, 1, 1, 1, 2));
        other.AddStripForKey(Key(1, 7), 0, 0);
        // A strip of another manager is not found in this chain of rows: an error is reported and
        // the other layout keeps its strip.
        manager.GetRows().first()->DeleteStrip(other.GetRows().first()->StripAt(0));
        QVERIFY(reports.HasError(QStringLiteral("Trying to RemoveStrip() where Strip does not exist")));
        QCOMPARE(other.GetStripKeys(), KeyRows { { Key(1, 7) } });
        QPointer<cChannelStripWidget> second = manager.GetRows().at(1)->StripAt(0);
        // The search goes on through the following rows, so the first row can delete a strip of
        // the second. The emptied row stays, as the {} in the keys shows.
        manager.GetRows().first()->DeleteStrip(second);
        QVERIFY(!second);
        QCOMPARE(manager.GetStripKeys(), (KeyRows { Inputs(0, 2), {} }));
    }

    void MeterLabels()
    {
        sStripFixture fixture;
        cStripLayoutManager manager(0, 4, 0, 1, 1, 1, 0);
        cStripLayoutRow* row = manager.GetRows().first();
        QCOMPARE(row->objectName(), QStringLiteral("cStripLayoutRow"));
        // isHidden() tells whether the labels themselves were hidden. isVisible() would be false
        // throughout, as the manager is never shown.
        QVERIFY(row->GetUi()->mLeftMeterLabels->isHidden());
        manager.AddStripForKey(Key(1, 0), 0, 0);
        QVERIFY(!row->GetUi()->mLeftMeterLabels->isHidden());
        QVERIFY(!row->GetUi()->mRightMeterLabels->isHidden());
        row->DeleteStrip(row->StripAt(0));
        QVERIFY(row->GetUi()->mRightMeterLabels->isHidden());
        // A spacer or an empty slot alone has no meter to read the scale against.
        auto* spacer = new cChannelStripWidget(sChannelStripKey {}, 0, 1, 1, 2);
        spacer->SetFixedStripWidth(4);
        manager.AddStripWidget(spacer);
        QCOMPARE(row->GetStrips().size(), 1);
        QVERIFY(row->GetUi()->mLeftMeterLabels->isHidden());
        manager.AddStripForKey(Key(1, 0), 0, 1);
        QVERIFY(!row->GetUi()->mLeftMeterLabels->isHidden());
        // Hiding the one strip with a channel is enough to hide the labels, although it stays in
        // the row.
        row->StripAt(1)->hide();
        QVERIFY(row->GetUi()->mLeftMeterLabels->isHidden());
        row->StripAt(1)->show();
        QVERIFY(!row->GetUi()->mRightMeterLabels->isHidden());
        // The replaced strip comes back to the caller and is deleted here; the placeholder now
        // belongs to the row and needs no labels.
        delete row->ReplaceStrip(1, cStripLayoutRow::CreatePlaceholder(true));
        QVERIFY(row->GetUi()->mLeftMeterLabels->isHidden());
        QVERIFY(row->GetUi()->mRightMeterLabels->isHidden());

        QWidget window;
        auto* labels = new cStripLayoutRowLabels(&window);
        window.show();
        labels->setGeometry(0, 0, 15, 300);
        QStringList texts;
        QList<int> ys;
        for (const cTextDisplay* label : labels->GetLabels()) {
            texts << label->GetText();
            ys << label->y();
            QCOMPARE(label->size(), QSize(15, 20));
        }
        QCOMPARE(texts, (QStringList { "+10", "0", "-10", "-20" }));
        // At a height of 300 the "0" stands at 71 and the "+10" at 29, 42 pixels above it.
        QCOMPARE(ys.at(1), 71);
        QCOMPARE(ys.at(0), 197 - 168);
        // In a low row the position is not clamped: the "0" starts 5 pixels above the widget's top
        // edge.
        labels->setGeometry(0, 0, 15, 50);
        QCOMPARE(labels->GetLabels().at(1)->y(), -5);
    }

    // The result is a place to insert at: 0 for an empty row or left of the first strip, a strip's
    // own index over that strip, and 3, one past the last index, to the right of three strips.
    void IndexAtX()
    {
        sStripFixture fixture;
        sPage page(0, 8, 0);
        QCOMPARE(page.Row(0)->IndexAtX(500), UBYTE(0));
        for (const sChannelStripKey& key : Inputs(0, 3))
            page.mManager->AddStripForKey(key, 0, UBYTE(key.mStripNumber));
        page.Settle();
        cStripLayoutRow* row = page.Row(0);
        QCOMPARE(row->IndexAtX(row->StripAt(0)->x() - 1), UBYTE(0));
        QCOMPARE(row->IndexAtX(page.CentreOf(0, 1).x()), UBYTE(1));
        QCOMPARE(row->IndexAtX(row->StripAt(2)->geometry().right() + 5), UBYTE(3));
        sPage narrow(0, 2, 0);
        for (const sChannelStripKey& key : Inputs(0, 2))
            narrow.mManager->AddStripForKey(key, 0, UBYTE(key.mStripNumber));
        narrow.Settle();
        // A full row has no place after its last strip, so the index stops at 1 instead of 2.
        QCOMPARE(narrow.Row(0)->IndexAtX(10000), UBYTE(1));
        // Strips not laid out yet all stand at x 0: a span narrower than the count divides by 0.
        cStripLayoutManager hidden(0, 60, 0, 0, 1, 1, 0);
        // This manager is neither shown nor settled, unlike those of sPage, so its 40 strips keep
        // their initial position.
        for (const sChannelStripKey& key : Inputs(0, 40))
            hidden.AddStripWidget(new cChannelStripWidget(key, 1, 1, 1, 2));
        QCOMPARE(hidden.GetRows().first()->IndexAtX(10), UBYTE(0));
    }
};

VX_TEST_CLASS(tst_StripLayout)
} // namespace tst_striplayout
#include "tst_striplayout.moc"
