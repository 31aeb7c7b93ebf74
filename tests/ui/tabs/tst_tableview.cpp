// The kinetic table view with its header, scroll bar and scroll area: the dead zone, taps against
// flings, sample clamping and forgetting, flings that stop at an end; header
// section sizes, taps and icons; the scroll bar's handle; the scroll area's pass-through tap.
#include "support/artworkfonts.h"
#include "support/manualclock.h"
#include "support/testregistry.h"
#include "ui/graphics/graphicsfactory.h"
#include "ui/images/imagemanager.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/tabs/customheader.h"
#include "ui/tabs/customscrollbar.h"
#include "ui/tabs/scrollarea.h"
#include "ui/tabs/tableview.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTest>
#include <memory>

namespace tst_tableview {

// A shown table of `rows` rows and 10 columns, 655 by 454 pixels, on a manual clock.
struct sTableFixture
{
    // Fills each cell with its "row/column" text before the view gets the model, so the view never
    // sees a half-filled one. The model owns the items; the view has no parent and belongs to the
    // fixture.
    explicit sTableFixture(int rows)
        : model(rows, 10)
    {
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < 10; ++column)
                model.setItem(row, column, new QStandardItem(QStringLiteral("%1/%2").arg(row).arg(column)));
        view = std::make_unique<cTableView>(nullptr, &clock);
        view->setModel(&model);
        view->resize(655, 454);
        view->show();
    }
    QScrollBar* Vertical() const { return view->verticalScrollBar(); }
    // Delivers one hand-made mouse event straight to the viewport, and returns after it is
    // handled. No real time passes, so the manual clock alone decides how fast a gesture looks.
    void Send(QEvent::Type type, QPoint point, Qt::MouseButton button = Qt::LeftButton,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Qt reports the buttons still held after the event: none after a release, the left one
        // during a press or a move. A move also has no causing button, so `button` counts for
        // presses and releases only.
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, point, view->viewport()->mapToGlobal(point), type == QEvent::MouseMove ? Qt::NoButton : button,
                          buttons, modifiers);
        QApplication::sendEvent(view->viewport(), &event);
    }
    // Press, then moves of `step` pixels every `stepMs` milliseconds.
    void Drag(QPoint from, QPoint step, int moves, int stepMs)
    {
        Send(QEvent::MouseButtonPress, from);
        QPoint point = from;
        for (int move = 0; move < moves; ++move) {
            // The clock advances before each move, so the first move already lies `stepMs` after
            // the press.
            clock.Advance(stepMs);
            point += step;
            Send(QEvent::MouseMove, point);
        }
        // No release is sent here. The caller sends it from `last`, either at once or after a
        // pause or one more move.
        last = point;
    }
    void TickUntilStopped()
    {
        // Calls the deceleration step directly instead of waiting for a timer. The limit of 1000
        // ticks keeps a fling that never ends from hanging the test, so callers still have to
        // check IsFlinging().
        for (int tick = 0; tick < 1000 && view->IsFlinging(); ++tick)
            view->DecelerationTimeout();
    }

    // The clock and the model are declared before the view, so they are destroyed after it. The
    // view is given the address of both and must not outlive them.
    vxtest::cManualClock clock;
    QStandardItemModel model;
    std::unique_ptr<cTableView> view;
    QPoint last;
};

// Records the mouse events the item view hands its delegate (type and modifiers).
class cRecordingDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Other event types are left out by the cast. Returning false tells the view that the delegate
    // did not use the event, so the view carries on with its own handling.
    bool editorEvent(QEvent* event, QAbstractItemModel*, const QStyleOptionViewItem&, const QModelIndex&) override
    {
        if (auto* mouse = dynamic_cast<QMouseEvent*>(event))
            mEvents << std::make_pair(mouse->type(), mouse->modifiers());
        return false;
    }
    QList<std::pair<QEvent::Type, Qt::KeyboardModifiers>> mEvents;
};

class tst_TableView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        vxtest::LoadArtworkFonts();
        cKivUIManagerHolder::Instance();
    }
    void cleanupTestCase()
    {
        // Runs once after the last test, when the widgets, which live no longer than their test
        // function, are already gone.
        cKivUIManagerHolder::DestroyInstance();
        cImageManager::DestroyInstance();
        cGraphicsFactory::DestroyInstance();
    }

    void movesInsideTheDeadZoneScrollNothing()
    {
        sTableFixture table(500);
        // One move of 10 pixels right and 15 down, ending at (310, 215).
        table.Drag(QPoint(300, 200), QPoint(10, 15), 1, 10);
        QCOMPARE(table.Vertical()->value(), 0);
        QCOMPARE(table.view->GetScrollPosition(), QPointF(0, 0));
        table.clock.Advance(10);
        table.Send(QEvent::MouseMove, QPoint(300, 150)); // 50 pixels up: 50 / 454 of 11.48 rows
        // 50 / 454 * 11.48 is about 1.26, which rounds to 1. The distance counts from the press at
        // y 200: measured from the previous move at y 215 it would be 65 pixels, about 1.64 rows,
        // and round to 2.
        QCOMPARE(table.Vertical()->value(), 1);
        table.clock.Advance(10);
        table.Send(QEvent::MouseMove, QPoint(300, 190)); // back inside the area: still scrolls
        // 10 pixels above the press give about 0.25 rows, which rounds to 0. If the dead zone
        // applied again after it was left once, this move would be ignored and the value would
        // stay at 1.
        QCOMPARE(table.Vertical()->value(), 0);
    }

    // A tap reaches the item view's press handler as the release itself, at the release point and
    // with its modifiers: the cell under it becomes current and is reported pressed, and the
    // delegate is handed that release (no press, no move) once.
    void tapsReachTheItemViewAndFarReleasesFling_data()
    {
        QTest::addColumn<int>("distance");
        QTest::addColumn<bool>("fling");
        QTest::addColumn<int>("modifiers");
        // The limit lies between 19 and 20, so these rows pin it down to the pixel. The Ctrl row
        // shows that a modifier survives the trip to the delegate.
        QTest::newRow("19 pixels: tap") << 19 << false << int(Qt::NoModifier);
        QTest::newRow("19 pixels with Ctrl: tap") << 19 << false << int(Qt::ControlModifier);
        QTest::newRow("20 pixels: fling") << 20 << true << int(Qt::NoModifier);
    }
    void tapsReachTheItemViewAndFarReleasesFling()
    {
        QFETCH(int, distance);
        QFETCH(bool, fling);
        QFETCH(int, modifiers);
        sTableFixture table(500);
        cRecordingDelegate delegate;
        // The view does not take ownership of a delegate, so this one can live on the stack.
        table.view->setItemDelegate(&delegate);
        QSignalSpy pressed(table.view.get(), &QAbstractItemView::pressed);
        const QPoint start(150, 120);
        // The distance is the sum of both axes: 19 gives the offset (10, 9) and 20 gives (11, 9).
        // In a straight line these are only about 13.5 and 14.2 pixels.
        const QPoint release = start + QPoint(distance - 9, 9);
        table.Send(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::KeyboardModifiers(modifiers));
        table.Send(QEvent::MouseButtonRelease, release, Qt::LeftButton, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(table.view->IsFlinging(), fling);
        // The count is taken after both events, so a tap that reported the press as well as the
        // release would give 2 and fail.
        QCOMPARE(pressed.size(), fling ? 0 : 1);
        if (!fling) {
            QCOMPARE(pressed.at(0).at(0).value<QModelIndex>(), table.view->indexAt(release));
            QCOMPARE(table.view->currentIndex(), table.view->indexAt(release));
            QCOMPARE(delegate.mEvents.size(), 1);
            QCOMPARE(delegate.mEvents.front().first, QEvent::MouseButtonRelease);
            QCOMPARE(int(delegate.mEvents.front().second), modifiers);
        } else {
            QCOMPARE(table.view->GetVelocity(), QPointF(0, 0)); // no samples: the first tick stops
            table.view->DecelerationTimeout();
            QVERIFY(!table.view->IsFlinging());
        }
    }

    void aFastFlickFlingsAtThreeUnitsPerTick()
    {
        sTableFixture table(500);
        // Six moves from y 400 up to y 160, a millisecond apart. The first one already travels 40
        // pixels and leaves the dead zone, so all six count as samples.
        table.Drag(QPoint(300, 400), QPoint(0, -40), 6, 1);
        QCOMPARE(table.view->GetVelocitySampleCount(), 6);
        table.Send(QEvent::MouseButtonRelease, table.last);
        QVERIFY(table.view->IsFlinging());
        // Dragging up raises the scroll position, so the velocity is positive. So quick a flick is
        // held at 3.
        QCOMPARE(table.view->GetVelocity(), QPointF(0, 3));
        // The view keeps a fractional position; the scroll bar holds only its rounded value. The
        // fraction is needed to check the exact step of a tick.
        const double before = table.view->GetScrollPosition().y();
        table.view->DecelerationTimeout();
        // Friction is taken off before the view moves: 3 - 0.2 = 2.8, and the position then
        // advances by 2.8 rather than by 3.
        QCOMPARE(table.view->GetVelocity().y(), 2.8);
        QCOMPARE(table.view->GetScrollPosition().y(), before + 2.8);
        // Halves round up. The drag covered 240 / 454 * 11.48, about 6.07 rows, so after this tick
        // the position is about 8.87 and the bar shows 9.
        QCOMPARE(table.Vertical()->value(), int(std::floor(before + 2.8 + 0.5)));
        table.view->DecelerationTimeout(); // friction eased to 0.196
        // The second tick takes off 0.196 instead of 0.2, which leaves 2.604. The tolerance covers
        // the rounding of these decimal fractions in binary.
        QVERIFY(qAbs(table.view->GetVelocity().y() - (2.8 - 0.196)) < 1e-9);

        // A press during the fling only stops it.
        table.Send(QEvent::MouseButtonPress, QPoint(10, 10));
        QVERIFY(!table.view->IsFlinging());
        QCOMPARE(table.view->GetVelocity(), QPointF(0, 0));
    }

    void aPauseForgetsTheSamples_data()
    {
        QTest::addColumn<int>("gap");
        QTest::addColumn<int>("samples");
        // With the pause at 65 ms the three samples of the drag stay and the late move adds a
        // fourth. One millisecond more drops them all, and the late move itself leaves no sample
        // either.
        QTest::newRow("65 ms: kept") << 65 << 4;
        QTest::newRow("66 ms: forgotten") << 66 << 0;
    }
    void aPauseForgetsTheSamples()
    {
        QFETCH(int, gap);
        QFETCH(int, samples);
        sTableFixture table(500);
        table.Drag(QPoint(300, 400), QPoint(0, -20), 3, 5);
        table.clock.Advance(gap);
        table.Send(QEvent::MouseMove, table.last + QPoint(0, -20));
        QCOMPARE(table.view->GetVelocitySampleCount(), samples);
        table.Send(QEvent::MouseButtonRelease, table.last + QPoint(0, -20));
        // The release is 80 pixels from the press, so it starts a fling even with no samples left.
        // Such a fling has no velocity and ends on its first tick.
        QVERIFY(table.view->IsFlinging());
        if (samples == 0) {
            QCOMPARE(table.view->GetVelocity(), QPointF(0, 0));
            table.view->DecelerationTimeout();
            QVERIFY(!table.view->IsFlinging());
        }
    }

    void aFlingStopsExactlyAtTheEnd()
    {
        sTableFixture table(40);
        // Guards the test itself: with a maximum near 0 the checks below would hold without any
        // fling.
        QVERIFY(table.Vertical()->maximum() > 5);
        table.Drag(QPoint(300, 400), QPoint(0, -40), 6, 1);
        table.Send(QEvent::MouseButtonRelease, table.last);
        table.TickUntilStopped();
        // TickUntilStopped() also returns when its ticks run out, so this shows that the fling
        // really ended.
        QVERIFY(!table.view->IsFlinging());
        QCOMPARE(table.Vertical()->value(), table.Vertical()->maximum());

        // And back to the start.
        table.Drag(QPoint(300, 100), QPoint(0, 40), 6, 1);
        // The drag ran down from y 100 to y 340, which lowers the position, so this fling heads
        // for the start.
        table.Send(QEvent::MouseButtonRelease, table.last);
        table.TickUntilStopped();
        QCOMPARE(table.Vertical()->value(), 0);
    }

    void headerSectionsTapsAndIcons()
    {
        QStandardItemModel model(3, 4);
        // Header data is a list of a text and a flag, both strings. Section 2 gets a plain string
        // instead, and section 3 gets nothing.
        model.setHeaderData(0, Qt::Horizontal, QStringList { QStringLiteral("Inputs"), QStringLiteral("1") });
        model.setHeaderData(1, Qt::Horizontal, QStringList { QStringLiteral("Mixes"), QStringLiteral("0") });
        model.setHeaderData(2, Qt::Horizontal, QStringLiteral("short data"));
        // Declared after the model, so the view and its headers are destroyed first.
        cTableView view;
        auto* horizontal = new cCustomHeader(0, Qt::Horizontal, &view);
        auto* vertical = new cCustomHeader(1, Qt::Vertical, &view);
        view.setHorizontalHeader(horizontal);
        view.setVerticalHeader(vertical);
        view.setModel(&model);
        view.resize(655, 300);
        view.show();
        // The clicks and the grab below need a window that is laid out and on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        for (int section = 0; section < 4; ++section)
            QCOMPARE(horizontal->sectionSize(section), 110);
        for (int section = 0; section < 3; ++section)
            QCOMPARE(vertical->sectionSize(section), 40);

        QSignalSpy clicked(horizontal, &cCustomHeader::HeaderClicked);
        QSignalSpy sectionPressed(horizontal, &QHeaderView::sectionPressed);
        // Sections are 110 pixels wide, so x 115 falls into section 1, which starts at 110. The
        // right click on section 0 must not be counted.
        QTest::mouseClick(horizontal->viewport(), Qt::LeftButton, {}, QPoint(115, 5));
        QTest::mouseClick(horizontal->viewport(), Qt::RightButton, {}, QPoint(5, 5));
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(clicked.at(0).at(0).toInt(), 1);
        // QTableView selects a column on sectionPressed, so its silence means that a tap on the
        // header selects nothing.
        QCOMPARE(sectionPressed.size(), 0);

        QString text;
        // Starts at -1, so the 0 checked below can only have been written by ReadSectionData().
        int flag = -1;
        cCustomHeader::ReadSectionData(model.headerData(2, Qt::Horizontal), &text, &flag);
        QCOMPARE(text, QString());
        QCOMPARE(flag, 0);

        // The icon shows for flag 1 only, at (section x + 2, section y + 14).
        const QImage image = horizontal->viewport()->grab().toImage();
        const QImage icon = horizontal->GetSectionIcon().toImage();
        // Looks for the first fully opaque pixel of the icon; a half-transparent one would mix
        // with the background and match neither colour. A negative x means none found yet and
        // keeps both loops running.
        QPoint opaque(-1, -1);
        for (int y = 0; y < icon.height() && opaque.x() < 0; ++y)
            for (int x = 0; x < icon.width() && opaque.x() < 0; ++x)
                if (qAlpha(icon.pixel(x, y)) == 255)
                    opaque = QPoint(x, y);
        QVERIFY(opaque.x() >= 0);
        // Section 0 starts at x 0, so the offset alone is the icon's top left corner.
        const QPoint iconOrigin = cCustomHeader::kIconOffset;
        QCOMPARE(image.pixel(iconOrigin + opaque), icon.pixel(opaque));
        // 110 pixels further right is the same spot in section 1, whose flag is 0.
        QVERIFY(image.pixel(iconOrigin + opaque + QPoint(110, 0)) != icon.pixel(opaque));
    }

    void scrollBarHandleTravelsBetweenTheMargins()
    {
        // From the positions checked below, 35 is the length of the handle and 18 the margin at
        // each end.
        cCustomScrollBar bar(nullptr, false, 35, 15, 18);
        bar.setOrientation(Qt::Vertical);
        bar.setRange(0, 100);
        bar.resize(20, 300);
        bar.show();
        QCOMPARE(bar.GetHandlePosition(), QPoint(3, 18));
        bar.setValue(100);
        // At the maximum the handle starts at y 247 and ends 18 pixels above the bottom, a travel
        // of 229 pixels for 100 values.
        QCOMPARE(bar.GetHandlePosition(), QPoint(3, 300 - 18 - 35));
        const QImage image = bar.grab().toImage();
        QCOMPARE(image.pixel(1, 1), qRgb(80, 80, 80));
        // The handle still stands at the lower end, so y 100 shows the bare groove.
        QCOMPARE(image.pixel(10, 100), qRgb(51, 51, 51)); // the groove
        bar.setRange(0, 0);
        // At the lowest value a handle would cover y 18 to 52. The groove colour at y 20 shows
        // that an empty range draws none.
        QCOMPARE(bar.grab().toImage().pixel(10, 20), qRgb(51, 51, 51)); // no handle
    }

    void scrollAreaPassesATapOn()
    {
        struct cRecordingParent : QWidget
        {
            // Counts the releases that arrive at the parent and does not pass them on.
            void mouseReleaseEvent(QMouseEvent*) override { ++mReleases; }
            int mReleases = 0;
        };
        cRecordingParent parent;
        auto* area = new cScrollArea(&parent);
        auto* content = new QWidget;
        // Three times as wide as the area, so there is room to scroll sideways.
        content->resize(600, 100);
        area->setWidget(content);
        area->resize(200, 100);
        parent.show();
        // Press and release at one point, with no travel, make a tap.
        QTest::mouseClick(area->viewport(), Qt::LeftButton, {}, QPoint(50, 50));
        QCOMPARE(parent.mReleases, 1);

        QTest::mousePress(area->viewport(), Qt::LeftButton, {}, QPoint(100, 50));
        // Built by hand so that the move carries the left button as held, which marks it as part
        // of a drag.
        QMouseEvent move(QEvent::MouseMove, QPointF(60, 50), area->viewport()->mapToGlobal(QPointF(60, 50)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(area->viewport(), &move);
        QTest::mouseRelease(area->viewport(), Qt::LeftButton, {}, QPoint(60, 50));
        // The content follows the finger pixel for pixel: from x 100 to x 60 is 40. The release of
        // this drag is not handed on, so the parent's count stays at 1.
        QCOMPARE(area->horizontalScrollBar()->value(), 40);
        QCOMPARE(parent.mReleases, 1);
    }
};

VX_TEST_CLASS(tst_TableView)

} // namespace tst_tableview

#include "tst_tableview.moc"
