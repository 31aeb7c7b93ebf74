/*
 * Shows the time from a replaceable source in separate hour, minute and second fields. The
 * constructor styles the form, fills the fields once and starts a repeating timer; both the first
 * fill and each tick go through UpdateTime, which compares the time with the numbers last shown.
 */
#include "ui/widgets/clockwidget.h"

#include "ui/constants/palette.h"
#include "ui/constants/styles.h"
#include "ui/controls/textdisplay.h"
#include "ui/widgets/styledpanel.h"
#include "ui_clockwidget.h"

#include <QTimer>

cClockWidget::cClockWidget(QWidget* parent)
    : cClockWidget(tTimeSource(), parent)
{
}

// An empty source is replaced here and in SetTimeSource, so UpdateTime can call mTimeSource
// without a check.
cClockWidget::cClockWidget(tTimeSource source, QWidget* parent)
    : QWidget(parent)
    , mUi(std::make_unique<Ui::cClockWidget>())
    , mTimeSource(source ? std::move(source) : tTimeSource(&cClockWidget::LocalTime))
{
    mUi->setupUi(this);
    for (cStyledPanel* panel : { mUi->mFrame, mUi->mHoursMinutesPanel, mUi->mSecondsPanel })
        panel->SetStyle(6, true);
    mUi->mHoursMinutesPanel->SetBackgroundColour(COLOUR_0_0_0);
    mUi->mSecondsPanel->SetBackgroundColour(COLOUR_0_0_0);
    for (cTextDisplay* field : { mUi->mHoursField, mUi->mSeparator, mUi->mMinutesField, mUi->mSecondsField })
        field->SetFontAndColour(&FC_DIGITAL7_MONO_36_0_204_255);
    mUi->mSeparator->SetText(QStringLiteral(":"));
    // Fills the fields now, as the first timeout comes only after a full period.
    UpdateTime();
    mTimer = new QTimer(this);
    connect(mTimer, &QTimer::timeout, this, &cClockWidget::UpdateTime);
    mTimer->start(kRefreshPeriodMs);
}

// Defined here because destroying mUi needs the complete Ui::cClockWidget, which the header only
// declares.
cClockWidget::~cClockWidget() = default;

QTime cClockWidget::LocalTime()
{
    return QTime::currentTime();
}

void cClockWidget::SetTimeSource(tTimeSource source)
{
    mTimeSource = source ? std::move(source) : tTimeSource(&cClockWidget::LocalTime);
}

cTextDisplay* cClockWidget::GetHoursField() const
{
    return mUi->mHoursField;
}

cTextDisplay* cClockWidget::GetMinutesField() const
{
    return mUi->mMinutesField;
}

cTextDisplay* cClockWidget::GetSecondsField() const
{
    return mUi->mSecondsField;
}

void cClockWidget::UpdateTime()
{
    const QTime now = mTimeSource();
    // An invalid time leaves the last shown digits standing.
    if (!now.isValid())
        return;
    // The remembered values start at 25, 60 and 60, which no valid time has, so the first valid
    // time writes all three fields.
    const auto show = [](int value, int& shown, cTextDisplay* field) {
        if (value == shown)
            return;
        shown = value;
        // Pads to two digits: 7 becomes "07".
        field->SetText(QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')));
    };
    show(now.hour(), mHour, mUi->mHoursField);
    show(now.minute(), mMinute, mUi->mMinutesField);
    show(now.second(), mSecond, mUi->mSecondsField);
}
