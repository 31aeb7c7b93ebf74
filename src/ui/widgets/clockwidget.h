// The clock of the home screen: hours and minutes in one dark panel, seconds in another, in large
// cyan digits, refreshed every 500 ms. Each tick reads the time once (so 09:59:59 turning into
// 10:00:00 never shows 09:00) and rewrites only the fields whose value changed. The time comes
// from a time source, the machine's local time unless one is set (tests set their own).
// GUI thread only.
#pragma once

#include <QTime>
#include <QWidget>
#include <functional>
#include <memory>

class QTimer;
class cTextDisplay;
class cStyledPanel;
namespace Ui {
class cClockWidget;
}

class cClockWidget : public QWidget
{
    Q_OBJECT

public:
    using tTimeSource = std::function<QTime()>;
    static constexpr int kRefreshPeriodMs = 500;

    explicit cClockWidget(QWidget* parent = nullptr);
    // Shows the source's time from the start.
    explicit cClockWidget(tTimeSource source, QWidget* parent = nullptr);
    ~cClockWidget() override;

    // The source of the time shown from the next tick on; an empty one restores the local time.
    void SetTimeSource(tTimeSource source);

    cTextDisplay* GetHoursField() const;
    cTextDisplay* GetMinutesField() const;
    cTextDisplay* GetSecondsField() const;
    QTimer* GetTimer() const { return mTimer; }

public slots:
    void UpdateTime();

private:
    static QTime LocalTime();

    QTimer* mTimer = nullptr;
    int mHour = 25;
    int mMinute = 60;
    int mSecond = 60;
    std::unique_ptr<Ui::cClockWidget> mUi;
    tTimeSource mTimeSource;
};
