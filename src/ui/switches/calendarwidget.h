// The touch-screen month calendar: a title with the selected date in the long date format, a row
// of seven day names from the first day of the week, six weeks of day cells and "<<" and ">>" to
// turn the month. Exactly one day is selected and drawn red; days outside the allowed range are
// outlined but cannot be chosen. The selection always lies in the range and the shown month is
// always the selection's month. Turning pages keeps the day where the month has it, else takes the
// month's last day. GUI thread only.
#pragma once

#include <QDate>
#include <QPixmap>
#include <QWidget>
#include <array>

class QGridLayout;
class QSpacerItem;
class QVBoxLayout;
class cSwitchWidget;
class cTextDisplay;

// One day of the calendar: 0 empty, 1 a day that cannot be chosen (outlined), 2 a day that can
// (outlined on black), 3 the selected day (outlined on red).
class cCalendarCellWidget : public QWidget
{
    Q_OBJECT

public:
    enum eCellState : int
    {
        CELL_EMPTY = 0,
        CELL_NOT_SELECTABLE = 1,
        CELL_SELECTABLE = 2,
        CELL_SELECTED = 3,
    };
    static constexpr int kNumberOfStates = 4;

    explicit cCalendarCellWidget(QWidget* parent = nullptr);
    ~cCalendarCellWidget() override;

    void SetDay(int day);
    // A state outside 0 to 3 is stored but changes nothing on screen.
    void SetState(int state);
    int GetDay() const { return mDay; }
    int GetState() const { return mState; }
    cTextDisplay* GetDayText() const { return mDayText; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // A hook for subclasses; nothing calls it.
    virtual void CalendarCellHook() {}

signals:
    void CellSelected(int day);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void DrawPictures();

    cTextDisplay* mDayText;
    int mDay = 0;
    int mState = CELL_EMPTY;
    std::array<QPixmap, kNumberOfStates> mPictures;
};

class cCalendarWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kNumberOfCells = 42;

    explicit cCalendarWidget(QWidget* parent = nullptr);
    ~cCalendarWidget() override;

    QDate GetSelectedDate() const { return mSelectedDate; }
    // Raises the maximum to the date when it lies below it.
    void SetMinimumDate(const QDate& date);
    QDate GetMinimumDate() const { return mMinimumDate; }
    // Lowers the minimum to the date when it lies above it.
    void SetMaximumDate(const QDate& date);
    QDate GetMaximumDate() const { return mMaximumDate; }
    // 1 Monday to 7 Sunday; another value is refused with a report.
    void SetFirstDayOfWeek(int dayOfWeek);
    int GetFirstDayOfWeek() const { return mFirstDayOfWeek; }
    void SetCellSelectionEnabled(bool enabled) { mCellSelectionEnabled = enabled; }
    bool IsCellSelectionEnabled() const { return mCellSelectionEnabled; }
    // Null outside 0 to 41.
    cCalendarCellWidget* GetCell(int index) const;
    int GetFirstDayIndex() const { return mFirstDayIndex; }
    int GetLastDayIndex() const { return mLastDayIndex; }
    int GetLastRow() const { return mLastRow; }
    cTextDisplay* GetTitle() const { return mTitle; }
    cTextDisplay* GetDayName(int column) const;
    cSwitchWidget* GetNextButton() const { return mNextButton; }
    cSwitchWidget* GetPreviousButton() const { return mPreviousButton; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void CurrentPageChanged(int year, int month);
    void SelectedDateChanged();

public slots:
    // An invalid date changes nothing; others are clamped to the range.
    void SetSelectedDate(const QDate& date);
    // A month outside 1 to 12 changes nothing.
    void SetCurrentPage(int year, int month);
    void SetDateRange(const QDate& minimum, const QDate& maximum);
    void ShowNextMonth();
    void ShowNextYear();
    void ShowPreviousMonth();
    void ShowPreviousYear();
    void ShowToday();
    void SetSelectedCell(int day);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void SetDayNames();
    void FillMonth();
    void UpdateTitle();
    int CellIndexOfDay(int day) const { return mFirstDayIndex + day - 1; }
    int StateOfDate(const QDate& date) const;

    QVBoxLayout* mLayout;
    cTextDisplay* mTitle;
    QSpacerItem* mTopSpacer;
    std::array<cTextDisplay*, 7> mDayNames {};
    std::array<cCalendarCellWidget*, kNumberOfCells> mCells {};
    cSwitchWidget* mNextButton;
    cSwitchWidget* mPreviousButton;
    QSpacerItem* mBottomSpacer;
    QSpacerItem* mFooterSpacer;
    bool mCellSelectionEnabled = true;
    QDate mMinimumDate { -4713, 1, 2 };
    QDate mMaximumDate { 7999, 12, 31 };
    QDate mSelectedDate;
    int mFirstDayOfWeek = 1;
    int mFirstDayIndex = 0;
    int mLastDayIndex = 0;
    int mLastRow = 0;
};
