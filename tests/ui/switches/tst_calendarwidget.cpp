// The month calendar: where day 1 falls for either first day of the week, turning pages with the
// day kept or cut to the month's end, the range that outlines days and makes them inert, and the
// red selected cell.
#include "support/testregistry.h"
#include "support/nettesthelpers.h"
#include "ui/controls/textdisplay.h"
#include "ui/switches/calendarwidget.h"
#include "ui/switches/switchestesthelpers.h"
#include "ui/switches/switchwidget.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_calendarwidget {

// Only DrawChildren is passed, without DrawWindowBackground, so a pixel nobody paints keeps alpha
// 0. SelectedCellIsRed needs this to show that an empty cell draws nothing.
QImage Render(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

class tst_CalendarWidget : public QObject
{
    Q_OBJECT

private slots:
    void FirstDayPlacement_data()
    {
        // Qt Test runs FirstDayPlacement once per row of this table. The column names and types
        // must match the QFETCH lines there.
        QTest::addColumn<int>("firstDayOfWeek");
        QTest::addColumn<int>("firstIndex");
        QTest::addColumn<QString>("firstName");
        // June 2026 starts on a Monday.
        QTest::newRow("Monday first") << 1 << 0 << QStringLiteral("Mon");
        // The row runs Sun, Mon, ..., so Monday 1 June lands one cell in, at index 1.
        QTest::newRow("Sunday first") << 7 << 1 << QStringLiteral("Sun");
        // Wed, Thu, Fri, Sat and Sun take indices 0 to 4, which puts Monday 1 June at 5.
        QTest::newRow("Wednesday first") << 3 << 5 << QStringLiteral("Wed");
    }
    void FirstDayPlacement()
    {
        QFETCH(int, firstDayOfWeek);
        QFETCH(int, firstIndex);
        QFETCH(QString, firstName);
        cCalendarWidget calendar;
        calendar.SetSelectedDate(QDate(2026, 6, 15));
        // Set after the date, so a month already laid out has to be arranged again.
        calendar.SetFirstDayOfWeek(firstDayOfWeek);
        QCOMPARE(calendar.GetFirstDayIndex(), firstIndex);
        QCOMPARE(calendar.GetCell(firstIndex)->GetDay(), 1);
        QCOMPARE(calendar.GetDayName(0)->GetText(), firstName);
        // With day 1 at index 0 there is no cell before it to look at.
        if (firstIndex > 0)
            QCOMPARE(calendar.GetCell(firstIndex - 1)->GetState(), int(cCalendarCellWidget::CELL_EMPTY));
    }

    void LeapFebruaryAndBadInput()
    {
        cCalendarWidget calendar;
        // February 2016: 29 days from a Monday.
        calendar.SetSelectedDate(QDate(2016, 2, 10));
        // With Monday first, day 1 is at index 0 and day 29 at index 28. Rows count from 0, so the
        // last one is 28 / 7 = 4.
        QCOMPARE(calendar.GetFirstDayIndex(), 0);
        QCOMPARE(calendar.GetLastDayIndex(), 28);
        QCOMPARE(calendar.GetLastRow(), 4);
        for (int index = 29; index < cCalendarWidget::kNumberOfCells; ++index)
            QCOMPARE(calendar.GetCell(index)->GetState(), int(cCalendarCellWidget::CELL_EMPTY));
        // Indices just outside 0 to 41 give a null pointer, so callers can probe without a range
        // check of their own.
        QVERIFY(!calendar.GetCell(-1));
        QVERIFY(!calendar.GetCell(42));

        vxtest::cReportCapture reports;
        // 0 and 8 lie just outside the valid 1 to 7. Each call reports one error and leaves the
        // first day at 1.
        calendar.SetFirstDayOfWeek(0);
        calendar.SetFirstDayOfWeek(8);
        QCOMPARE(calendar.GetFirstDayOfWeek(), 1);
        QCOMPARE(reports.Errors().size(), 2);

        // The spies start after the date was set, so any signal they count comes from the two bad
        // pages.
        QSignalSpy page(&calendar, &cCalendarWidget::CurrentPageChanged);
        QSignalSpy selected(&calendar, &cCalendarWidget::SelectedDateChanged);
        // Months 13 and 0 are not carried over into the next or previous year: the call changes
        // nothing and emits nothing.
        calendar.SetCurrentPage(2026, 13);
        calendar.SetCurrentPage(2026, 0);
        QCOMPARE(calendar.GetSelectedDate(), QDate(2016, 2, 10));
        QCOMPARE(page.count() + selected.count(), 0);
    }

    void PagesKeepTheDay()
    {
        cCalendarWidget calendar;
        calendar.SetSelectedDate(QDate(2026, 3, 31));
        QSignalSpy page(&calendar, &cCalendarWidget::CurrentPageChanged);
        // April has no day 31, so the day is cut to 30. The page signal comes once and carries
        // year and month.
        calendar.ShowNextMonth();
        QCOMPARE(calendar.GetSelectedDate(), QDate(2026, 4, 30));
        QCOMPARE(page.count(), 1);
        QCOMPARE(page.last(), QList<QVariant>({ 2026, 4 }));

        // December and January both have 31 days, so the day survives crossing the year in both
        // directions.
        calendar.SetSelectedDate(QDate(2026, 1, 31));
        calendar.ShowPreviousMonth();
        QCOMPARE(calendar.GetSelectedDate(), QDate(2025, 12, 31));
        calendar.ShowNextMonth();
        QCOMPARE(calendar.GetSelectedDate(), QDate(2026, 1, 31));
        // 2025 is no leap year, so 29 February becomes the 28th.
        calendar.SetSelectedDate(QDate(2024, 2, 29));
        calendar.ShowNextYear();
        QCOMPARE(calendar.GetSelectedDate(), QDate(2025, 2, 28));

        // The buttons turn pages also with cell selection off.
        calendar.SetCellSelectionEnabled(false);
        switchestest::Press(calendar.GetNextButton());
        switchestest::Release(calendar.GetNextButton());
        QCOMPARE(calendar.GetSelectedDate(), QDate(2025, 3, 28));
        // Day 1 plus 4 is 5 March. With cell selection off, pressing it leaves the 28th selected.
        const int index = calendar.GetFirstDayIndex() + 4;
        switchestest::Press(calendar.GetCell(index));
        QCOMPARE(calendar.GetSelectedDate(), QDate(2025, 3, 28));
    }

    void RangeMakesDaysInert()
    {
        cCalendarWidget calendar;
        calendar.SetSelectedDate(QDate(2026, 6, 15));
        calendar.SetMinimumDate(QDate(2026, 6, 10));
        // The trip to July and back ends on the same day, and the limits must still hold for the
        // cells laid out again.
        calendar.ShowNextMonth();
        calendar.ShowPreviousMonth();
        QCOMPARE(calendar.GetSelectedDate(), QDate(2026, 6, 15));
        const int first = calendar.GetFirstDayIndex();
        // Day d sits at first + d - 1, so days 1 to 9 use first to first + 8. The cell at first +
        // 9 is 10 June, the minimum itself, which is still selectable.
        for (int day = 1; day <= 9; ++day)
            QCOMPARE(calendar.GetCell(first + day - 1)->GetState(), int(cCalendarCellWidget::CELL_NOT_SELECTABLE));
        QCOMPARE(calendar.GetCell(first + 9)->GetState(), int(cCalendarCellWidget::CELL_SELECTABLE));

        QSignalSpy selected(&calendar, &cCalendarWidget::SelectedDateChanged);
        // This is 5 June, before the minimum: the press is ignored without a signal.
        switchestest::Press(calendar.GetCell(first + 4));
        QCOMPARE(selected.count(), 0);
        switchestest::Press(calendar.GetCell(first + 11));
        QCOMPARE(calendar.GetSelectedDate(), QDate(2026, 6, 12));
        // Day 15 was selected until the press on day 12. It must fall back to selectable, or two
        // cells would look selected.
        QCOMPARE(calendar.GetCell(first + 14)->GetState(), int(cCalendarCellWidget::CELL_SELECTABLE));
        QCOMPARE(calendar.GetCell(first + 11)->GetState(), int(cCalendarCellWidget::CELL_SELECTED));

        // A date before the minimum selects the minimum; the maximum follows a higher minimum.
        calendar.SetSelectedDate(QDate(2026, 6, 1));
        QCOMPARE(calendar.GetSelectedDate(), QDate(2026, 6, 10));
        // 1 May is earlier than the minimum of 10 June, so the minimum is pulled down to the same
        // day and the range never runs backwards.
        calendar.SetMaximumDate(QDate(2026, 5, 1));
        QCOMPARE(calendar.GetMinimumDate(), QDate(2026, 5, 1));
    }

    void SelectedCellIsRed()
    {
        cCalendarWidget calendar;
        calendar.SetSelectedDate(QDate(2026, 6, 15));
        cCalendarCellWidget* selected = calendar.GetCell(calendar.GetFirstDayIndex() + 14);
        cCalendarCellWidget* other = calendar.GetCell(calendar.GetFirstDayIndex() + 15);
        // June 2026 fills indices 0 to 29, so the last cell, 41, holds no day.
        cCalendarCellWidget* empty = calendar.GetCell(41);
        // No window lays the cells out here, so they get a fixed size that makes the sampled
        // pixels predictable.
        for (cCalendarCellWidget* cell : { selected, other, empty })
            cell->resize(40, 40);
        QCOMPARE(Render(*selected).pixelColor(8, 8), QColor(255, 0, 0));
        // This pixel is on the left edge, halfway down, where the selected cell has a white
        // outline around its red fill.
        QCOMPARE(Render(*selected).pixelColor(0, 20), QColor(255, 255, 255));
        QCOMPARE(Render(*other).pixelColor(8, 8), QColor(0, 0, 0));
        QCOMPARE(Render(*empty).pixelColor(8, 8).alpha(), 0);
        // isVisible() would be false for both texts because nothing is shown. isVisibleTo() tells
        // whether the text would appear along with its cell.
        QVERIFY(selected->GetDayText()->isVisibleTo(selected));
        QVERIFY(!empty->GetDayText()->isVisibleTo(empty));
    }
};

VX_TEST_CLASS(tst_CalendarWidget)

} // namespace tst_calendarwidget

#include "tst_calendarwidget.moc"
