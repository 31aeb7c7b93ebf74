// The date and time page (Setup, Utility group, console only): a calendar and three two-digit
// edits (hour, minute, second) showing the date and time read when the page was built, shown or
// when "Apply" or "Cancel" was released. Editing enables both buttons; both only read the date and
// time again: nothing here sets a clock. The date and time come from an injected source (the
// computer's clock by default). Days before 22 July 2011 cannot be chosen; an earlier clock shows
// that day and the page stays changed. The edits' drivers carry fixed names, so one page exists
// at a time. GUI thread only.
#pragma once

#include "ui/framework/formbase.h"

#include <QDate>
#include <QDateTime>
#include <functional>
#include <memory>

class Ui_cDateTimeForm;
class cPaddedValueWidget;
class cUserControlDriverWrapper;

class cDateTimeForm : public cFormBase
{
    Q_OBJECT

public:
    using tDateTimeSource = std::function<QDateTime()>;

    static constexpr char kHourDriverName[] = "DateTime Edit Hour";
    static constexpr char kMinuteDriverName[] = "DateTime Edit Minute";
    static constexpr char kSecondDriverName[] = "DateTime Edit Second";
    static inline const QDate kEarliestDate { 2011, 7, 22 };

    // `now`: where the page reads the date and time; empty reads the computer's clock.
    explicit cDateTimeForm(QWidget* parent, tDateTimeSource now = {});
    ~cDateTimeForm() override;

    void ActivateForm() override;

    bool HasChanges() const;
    bool IsChanged() const { return mChanged; }
    const Ui_cDateTimeForm* GetLayout() const { return mUi.get(); }
    cUserControlDriverWrapper* GetHourWrapper() const { return mHourWrapper; }
    cUserControlDriverWrapper* GetMinuteWrapper() const { return mMinuteWrapper; }
    cUserControlDriverWrapper* GetSecondWrapper() const { return mSecondWrapper; }
    cPaddedValueWidget* GetHourWidget() const { return mHourWidget; }
    cPaddedValueWidget* GetMinuteWidget() const { return mMinuteWidget; }
    cPaddedValueWidget* GetSecondWidget() const { return mSecondWidget; }

public slots:
    void HourChanged();
    void MinuteChanged();
    void SecondChanged();
    void SelectedDateChanged();
    void SetFormToCurrentDateTime();
    void ApplyButtonPressed();
    void ResetButtonPressed();

private:
    void SetupControls();
    void CreateDrivers();
    void ConnectValueInterpreters();
    void ConnectSignals();
    void UpdateButtons();
    void UpdateChangedState();

    std::unique_ptr<Ui_cDateTimeForm> mUi;
    tDateTimeSource mNow;
    cPaddedValueWidget* mHourWidget = nullptr;
    cPaddedValueWidget* mMinuteWidget = nullptr;
    cPaddedValueWidget* mSecondWidget = nullptr;
    cUserControlDriverWrapper* mHourWrapper = nullptr;
    cUserControlDriverWrapper* mMinuteWrapper = nullptr;
    cUserControlDriverWrapper* mSecondWrapper = nullptr;
    int mHour = 0;
    int mMinute = 0;
    int mSecond = 0;
    QDate mReferenceDate;
    int mReferenceHour = 0;
    int mReferenceMinute = 0;
    int mReferenceSecond = 0;
    bool mChanged = false;
};
