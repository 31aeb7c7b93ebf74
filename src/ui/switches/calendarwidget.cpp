/*
 * Shows the month of one selected date and lets the user change it by pressing a day or turning
 * the page. After construction every change of the date goes through SetSelectedDate: a cell press
 * arrives by way of CellSelected and SetSelectedCell, the page buttons by way of SetCurrentPage.
 * There the date is clamped and the title rewritten, then either two cells are restyled or
 * FillMonth lays out the month again. FillMonth also sets the first day's index, on which the
 * mapping from day to cell depends. Cells paint from pictures prepared for each state.
 */
#include "ui/switches/calendarwidget.h"

#include "net/core/errorreport.h"
#include "ui/constants/styles.h"
#include "ui/controls/textdisplay.h"
#include "ui/switches/switchwidget.h"
#include "ui/utility/drawingutility.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <algorithm>

cCalendarCellWidget::cCalendarCellWidget(QWidget* parent)
    : QWidget(parent)
    , mDayText(new cTextDisplay(QString(), &FC_ARIAL_9_255_255_255, this))
{
    // With this policy the size hint is also the upper limit, so a layout keeps the cell at 100 by
    // 100.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    mDayText->SetAlignment(Qt::AlignCenter);
    // The text covers the whole cell and would otherwise take the presses meant for it.
    mDayText->setAttribute(Qt::WA_TransparentForMouseEvents);
    mDayText->hide();
    DrawPictures();
}

cCalendarCellWidget::~cCalendarCellWidget() = default;

QSize cCalendarCellWidget::sizeHint() const
{
    return minimumSizeHint();
}

QSize cCalendarCellWidget::minimumSizeHint() const
{
    return QSize(100, 100);
}

void cCalendarCellWidget::SetDay(int day)
{
    mDay = day;
    mDayText->SetText(QStringLiteral("%1").arg(day));
}

void cCalendarCellWidget::SetState(int state)
{
    mState = state;
    if (state < CELL_EMPTY || state > CELL_SELECTED)
        return;
    // Empty cells carry day 0, which must not be seen.
    mDayText->setVisible(state != CELL_EMPTY);
    update();
}

void cCalendarCellWidget::DrawPictures()
{
    // A cell without area would give null pictures, which cannot be painted on and make paintEvent
    // give up.
    const QSize cellSize = size().expandedTo(QSize(1, 1));
    for (int state = 0; state < kNumberOfStates; ++state) {
        QPixmap picture(cellSize);
        picture.fill(Qt::transparent);
        // The painter lives only inside this block, so it has let go of the picture before that is
        // stored.
        if (state != CELL_EMPTY) {
            QPainter painter(&picture);
            cDrawingUtility::SetHighQualityRenderHints(&painter);
            painter.setPen(QPen(QColor(255, 255, 255), 2, Qt::SolidLine));
            // Indexed by state, so the order must follow eCellState; the first entry is not used
            // because empty cells skip the drawing.
            const QColor fills[] = { Qt::transparent, Qt::transparent, QColor(0, 0, 0), QColor(255, 0, 0) };
            painter.setBrush(fills[state]);
            painter.drawRect(QRect(QPoint(0, 0), cellSize));
        }
        mPictures[state] = picture;
    }
}

void cCalendarCellWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The selected day reports a press as well, so pressing it again runs the selection once more.
    if (mState == CELL_SELECTABLE || mState == CELL_SELECTED)
        emit CellSelected(mDay);
}

void cCalendarCellWidget::paintEvent(QPaintEvent*)
{
    if (mState < CELL_EMPTY || mState > CELL_SELECTED)
        return;
    for (const QPixmap& picture : mPictures)
        if (picture.isNull())
            return;
    QPainter painter(this);
    painter.drawPixmap(rect(), mPictures[mState]);
}

void cCalendarCellWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    mDayText->setGeometry(rect());
    // Redrawing at the new size keeps the outline 2 pixels wide, where scaling the old picture
    // would distort it.
    DrawPictures();
}

cCalendarWidget::cCalendarWidget(QWidget* parent)
    : QWidget(parent)
    , mLayout(new QVBoxLayout(this))
    , mTitle(new cTextDisplay(QString(), &FC_SWIS_BLKCN_16_255_255_255, this))
    , mTopSpacer(new QSpacerItem(0, 10, QSizePolicy::Minimum, QSizePolicy::Fixed))
    , mNextButton(new cSwitchWidget(this))
    , mPreviousButton(new cSwitchWidget(this))
    , mBottomSpacer(new QSpacerItem(0, 10, QSizePolicy::Minimum, QSizePolicy::Fixed))
    , mFooterSpacer(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum))
    , mSelectedDate(QDate::currentDate())
{
    mLayout->setSpacing(4);
    auto* header = new QHBoxLayout;
    mTitle->SetAlignment(Qt::AlignCenter);
    header->addWidget(mTitle);
    mLayout->addLayout(header);
    mLayout->addItem(mTopSpacer);

    auto* grid = new QGridLayout;
    for (int column = 0; column < 7; ++column) {
        mDayNames[column] = new cTextDisplay(QString(), &FC_SWIS_BLKCN_12_255_255_255, this);
        mDayNames[column]->SetMargin(10);
        grid->addWidget(mDayNames[column], 0, column);
    }
    for (int index = 0; index < kNumberOfCells; ++index) {
        mCells[index] = new cCalendarCellWidget(this);
        mCells[index]->SetState(cCalendarCellWidget::CELL_EMPTY);
        // Row 0 holds the day names, so index 9 lands in grid row 2, column 2.
        grid->addWidget(mCells[index], 1 + index / 7, index % 7);
        connect(mCells[index], &cCalendarCellWidget::CellSelected, this, &cCalendarWidget::SetSelectedCell);
    }
    mLayout->addLayout(grid);
    mLayout->addItem(mBottomSpacer);

    auto* footer = new QHBoxLayout;
    for (cSwitchWidget* button : { mPreviousButton, mNextButton }) {
        button->SetStyle(GREY_KEY_STYLE);
        button->setFixedSize(100, 40);
        button->SetLabel(button == mPreviousButton ? QStringLiteral("<<") : QStringLiteral(">>"),
                         &FC_SWIS_BLKCN_12_255_255_255, &FC_SWIS_BLKCN_12_0_0_0, &FC_SWIS_BLKCN_12_128_128_128);
    }
    footer->addWidget(mPreviousButton);
    footer->addItem(mFooterSpacer);
    footer->addWidget(mNextButton);
    mLayout->addLayout(footer);

    connect(mPreviousButton, &cSwitchWidget::Pressed, this, &cCalendarWidget::ShowPreviousMonth);
    connect(mNextButton, &cSwitchWidget::Pressed, this, &cCalendarWidget::ShowNextMonth);

    // These three write into the labels and cells, so they run once all of those exist.
    SetDayNames();
    UpdateTitle();
    FillMonth();
}

cCalendarWidget::~cCalendarWidget() = default;

QSize cCalendarWidget::sizeHint() const
{
    return minimumSizeHint();
}

QSize cCalendarWidget::minimumSizeHint() const
{
    return QSize(150, 150);
}

void cCalendarWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
}

cCalendarCellWidget* cCalendarWidget::GetCell(int index) const
{
    return index >= 0 && index < kNumberOfCells ? mCells[index] : nullptr;
}

cTextDisplay* cCalendarWidget::GetDayName(int column) const
{
    return column >= 0 && column < 7 ? mDayNames[column] : nullptr;
}

void cCalendarWidget::SetMinimumDate(const QDate& date)
{
    if (!date.isValid())
        return;
    mMinimumDate = date;
    // The bounds push each other along so that the minimum never exceeds the maximum, which
    // std::clamp in SetSelectedDate requires.
    if (mMaximumDate < date)
        mMaximumDate = date;
}

void cCalendarWidget::SetMaximumDate(const QDate& date)
{
    if (!date.isValid())
        return;
    mMaximumDate = date;
    if (mMinimumDate > date)
        mMinimumDate = date;
}

void cCalendarWidget::SetDateRange(const QDate& minimum, const QDate& maximum)
{
    // An invalid date leaves its own bound alone. If the two are reversed, the maximum is applied
    // last and pulls the minimum down, leaving a range of that single day.
    SetMinimumDate(minimum);
    SetMaximumDate(maximum);
}

void cCalendarWidget::SetFirstDayOfWeek(int dayOfWeek)
{
    if (dayOfWeek < 1 || dayOfWeek > 7) {
        VX_REPORT_ERROR("First day of week %d out of range", dayOfWeek);
        return;
    }
    if (dayOfWeek == mFirstDayOfWeek)
        return;
    mFirstDayOfWeek = dayOfWeek;
    SetDayNames();
    // Every day may move to another column, so the cells are filled again; the selection and title
    // stay.
    FillMonth();
}

void cCalendarWidget::SetDayNames()
{
    static const char* const kDayNames[7] = {
        QT_TRANSLATE_NOOP("Days", "Mon"), QT_TRANSLATE_NOOP("Days", "Tue"), QT_TRANSLATE_NOOP("Days", "Wed"),
        QT_TRANSLATE_NOOP("Days", "Thu"), QT_TRANSLATE_NOOP("Days", "Fri"), QT_TRANSLATE_NOOP("Days", "Sat"),
        QT_TRANSLATE_NOOP("Days", "Sun"),
    };
    // The names start at Monday with index 0. For a week from Sunday (7), column 0 gives 6, "Sun",
    // and column 1 gives 7 % 7 = 0, "Mon".
    for (int column = 0; column < 7; ++column)
        mDayNames[column]->SetText(QCoreApplication::translate("Days", kDayNames[(mFirstDayOfWeek + column - 1) % 7]));
}

int cCalendarWidget::StateOfDate(const QDate& date) const
{
    // Both bounds belong to the range.
    return date < mMinimumDate || date > mMaximumDate ? cCalendarCellWidget::CELL_NOT_SELECTABLE
                                                      : cCalendarCellWidget::CELL_SELECTABLE;
}

void cCalendarWidget::FillMonth()
{
    const QDate first(mSelectedDate.year(), mSelectedDate.month(), 1);
    const int days = first.daysInMonth();
    // Counts the empty cells before day 1. With weeks from Monday (1) and a month starting on
    // Wednesday (3), (7 - 1 + 3) % 7 = 2; 31 days then end at index 32, in row 4. The worst case,
    // 6 empty cells and 31 days, needs 37 of the 42 cells.
    mFirstDayIndex = (7 - mFirstDayOfWeek + first.dayOfWeek()) % 7;
    mLastDayIndex = days + mFirstDayIndex - 1;
    mLastRow = mLastDayIndex / 7;
    for (int index = 0; index < mFirstDayIndex; ++index) {
        mCells[index]->SetDay(0);
        mCells[index]->SetState(cCalendarCellWidget::CELL_EMPTY);
    }
    for (int day = 1; day <= days; ++day) {
        // CellIndexOfDay reads the first day's index, which therefore has to be set before this
        // loop.
        cCalendarCellWidget* cell = mCells[CellIndexOfDay(day)];
        cell->SetDay(day);
        cell->SetState(StateOfDate(first.addDays(day - 1)));
    }
    for (int index = mLastDayIndex + 1; index < kNumberOfCells; ++index) {
        mCells[index]->SetDay(0);
        mCells[index]->SetState(cCalendarCellWidget::CELL_EMPTY);
    }
    // Comes last because the day loop has just given this cell its plain state.
    mCells[CellIndexOfDay(mSelectedDate.day())]->SetState(cCalendarCellWidget::CELL_SELECTED);
}

void cCalendarWidget::UpdateTitle()
{
    mTitle->SetText(QLocale().toString(mSelectedDate, QLocale::LongFormat));
}

void cCalendarWidget::SetSelectedDate(const QDate& date)
{
    if (!date.isValid())
        return;
    // A page turn can be undone here: with a maximum of 20 June, going from 15 June to 15 July
    // ends on 20 June and the page stays.
    const QDate clamped = std::clamp(date, mMinimumDate, mMaximumDate);
    const QDate previous = mSelectedDate;
    mSelectedDate = clamped;
    UpdateTitle();
    if (clamped.year() == previous.year() && clamped.month() == previous.month()) {
        // The day left behind takes the state the range gives it now.
        mCells[CellIndexOfDay(previous.day())]->SetState(StateOfDate(previous));
        // Set after the previous day, so that choosing the same day again leaves it selected.
        mCells[CellIndexOfDay(clamped.day())]->SetState(cCalendarCellWidget::CELL_SELECTED);
        // Emitted even when the date is the same as before.
        emit SelectedDateChanged();
        return;
    }
    FillMonth();
    // Both signals follow the update, so receivers already read the new date and cells; the page
    // change comes first.
    emit CurrentPageChanged(clamped.year(), clamped.month());
    emit SelectedDateChanged();
}

void cCalendarWidget::SetCurrentPage(int year, int month)
{
    if (month < 1 || month > 12)
        return;
    const QDate first(year, month, 1);
    // QDate knows no year 0, so going back from January of year 1 changes nothing.
    if (!first.isValid())
        return;
    // 31 January becomes the last day of February. The shorter day is then the selection, so the
    // next turn goes to 28 or 29 March, not back to 31.
    const int day = std::min(mSelectedDate.day(), first.daysInMonth());
    SetSelectedDate(QDate(year, month, day));
}

void cCalendarWidget::ShowNextMonth()
{
    const int month = mSelectedDate.month();
    // December leads to January of the following year.
    SetCurrentPage(month == 12 ? mSelectedDate.year() + 1 : mSelectedDate.year(), month == 12 ? 1 : month + 1);
}

void cCalendarWidget::ShowPreviousMonth()
{
    const int month = mSelectedDate.month();
    SetCurrentPage(month == 1 ? mSelectedDate.year() - 1 : mSelectedDate.year(), month == 1 ? 12 : month - 1);
}

void cCalendarWidget::ShowNextYear()
{
    // From 29 February the next year selects 28 February.
    SetCurrentPage(mSelectedDate.year() + 1, mSelectedDate.month());
}

void cCalendarWidget::ShowPreviousYear()
{
    SetCurrentPage(mSelectedDate.year() - 1, mSelectedDate.month());
}

void cCalendarWidget::ShowToday()
{
    // Today is clamped as well, so outside the range the nearest bound is selected.
    SetSelectedDate(QDate::currentDate());
}

void cCalendarWidget::SetSelectedCell(int day)
{
    // Blocks only selection by cell; the page buttons and SetSelectedDate still work.
    if (!mCellSelectionEnabled)
        return;
    // A day the month lacks makes an invalid date, which SetSelectedDate ignores.
    SetSelectedDate(QDate(mSelectedDate.year(), mSelectedDate.month(), day));
}
