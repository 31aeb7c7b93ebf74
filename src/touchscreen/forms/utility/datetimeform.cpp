/*
 * Lets the user edit a date and time and tracks whether they differ from the last reading of the
 * clock. An edit travels from a driver wrapper through its value interpreter to a slot, which
 * copies the number into a member and has the changed state worked out again.
 * SetFormToCurrentDateTime sets the edited values and the references together, and both buttons
 * follow the comparison between them.
 */
#include "touchscreen/forms/utility/datetimeform.h"

#include "net/records/valueformat.h"
#include "ui/constants/styles.h"
#include "ui/constants/uitranslators.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/controls/valuewidget.h"
#include "ui/controls/vxccvalueinterpreterqobject.h"
#include "ui_datetimeform.h"

namespace datetimeform {

void SetUpButton(cSwitchWidget* button, eSwitchStyle style, const QString& label)
{
    button->SetStyle(style);
    button->SetLabel(label, &FC_SWIS_BLKCN_12_255_255_255, &FC_SWIS_BLKCN_12_0_0_0, &FC_SWIS_BLKCN_12_128_128_128);
}

} // namespace datetimeform

cDateTimeForm::cDateTimeForm(QWidget* parent, tDateTimeSource now)
    : cFormBase(parent)
    , mUi(std::make_unique<Ui_cDateTimeForm>())
    , mNow(now ? std::move(now) : tDateTimeSource(&QDateTime::currentDateTime))
{
    SetHelpLinks(QStringLiteral("DateAndTime"));
    mUi->setupUi(this);
    // The order matters: the drivers are built around the widgets made here, and both connect
    // steps fetch the interpreters from the drivers. The first reading comes after them, when
    // everything it writes to exists.
    SetupControls();
    CreateDrivers();
    ConnectValueInterpreters();
    ConnectSignals();
    SetFormToCurrentDateTime();
    UpdateChangedState();
}

cDateTimeForm::~cDateTimeForm() = default;

void cDateTimeForm::SetupControls()
{
    mUi->mDateEditPanel->SetStyle(6, true);
    mUi->mTimeEditPanel->SetStyle(6, true);
    // Holds the addresses of the member pointers, since the widgets do not exist yet; the loop
    // creates each one and stores it through its address.
    const std::tuple<cPaddedValueWidget**, cLabeledComponent*, QString> edits[] = {
        { &mHourWidget, mUi->mHourEdit, tr("Hour") },
        { &mMinuteWidget, mUi->mMinuteEdit, tr("Minute") },
        { &mSecondWidget, mUi->mSecondEdit, tr("Second") },
    };
    for (const auto& [widget, holder, label] : edits) {
        *widget = new cPaddedValueWidget(&FC_SWIS_BLKCN_12_255_255_255, 0, this);
        (*widget)->SetPadding(2, false);
        holder->Setup(label, &FC_SWIS_BLKCN_12_255_255_255, *widget, 2, 0);
    }
    datetimeform::SetUpButton(mUi->mApplyButton, GREEN_KEY_STYLE, cUICommonTr::tr("Apply", "Button label"));
    datetimeform::SetUpButton(mUi->mResetButton, RED_KEY_STYLE, cUICommonTr::tr("Cancel", "Button label"));
}

void cDateTimeForm::CreateDrivers()
{
    cExternalControllerManagerBase* controller = cExternalControllerManagerBase::GetInstalled();
    // The ranges match what QTime reports: hours 0 to 23, minutes and seconds 0 to 59.
    mHourWrapper = new cUserControlDriverWrapper(CC_FORMAT_0_0, mHourWidget, kHourDriverName, 0, 23, 0, controller,
                                                 eControlRepresentation::DELTA);
    mMinuteWrapper = new cUserControlDriverWrapper(CC_FORMAT_0_0, mMinuteWidget, kMinuteDriverName, 0, 59, 0,
                                                   controller, eControlRepresentation::DELTA);
    mSecondWrapper = new cUserControlDriverWrapper(CC_FORMAT_0_0, mSecondWidget, kSecondDriverName, 0, 59, 0,
                                                   controller, eControlRepresentation::DELTA);
}

// The widgets get the same interpreters that ConnectSignals listens to, so the digits shown and
// the values read by the slots have one origin.
void cDateTimeForm::ConnectValueInterpreters()
{
    mHourWidget->ConnectValueInterpreter(mHourWrapper->GetValueInterpreter());
    mMinuteWidget->ConnectValueInterpreter(mMinuteWrapper->GetValueInterpreter());
    mSecondWidget->ConnectValueInterpreter(mSecondWrapper->GetValueInterpreter());
}

void cDateTimeForm::ConnectSignals()
{
    connect(mHourWrapper->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
            &cDateTimeForm::HourChanged);
    connect(mMinuteWrapper->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
            &cDateTimeForm::MinuteChanged);
    connect(mSecondWrapper->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
            &cDateTimeForm::SecondChanged);
    connect(mUi->mDateEdit, &cCalendarWidget::SelectedDateChanged, this, &cDateTimeForm::SelectedDateChanged);
    connect(mUi->mApplyButton, &cSwitchWidget::Released, this, &cDateTimeForm::ApplyButtonPressed);
    connect(mUi->mResetButton, &cSwitchWidget::Released, this, &cDateTimeForm::ResetButtonPressed);
}

void cDateTimeForm::SetFormToCurrentDateTime()
{
    // The clock is read once, so date and time belong together. Two readings around midnight could
    // pair 23:59:59 with the date of the following day.
    const QDateTime now = mNow();
    const QTime time = now.time();
    const QDate date = now.date();
    mHourWrapper->PostContinuousControllerValue(UWORD(time.hour()));
    mMinuteWrapper->PostContinuousControllerValue(UWORD(time.minute()));
    mSecondWrapper->PostContinuousControllerValue(UWORD(time.second()));
    mUi->mDateEdit->SetMinimumDate(kEarliestDate);
    mUi->mDateEdit->SetSelectedDate(date);
    // If the values posted above bring in the change slots, those compare against the old
    // references. Setting value and reference together here, with the update at the end, makes the
    // outcome independent of that.
    mHour = mReferenceHour = time.hour();
    mMinute = mReferenceMinute = time.minute();
    mSecond = mReferenceSecond = time.second();
    // This is the clock's date, not the calendar's. With a clock at 1 January 2011 the calendar
    // shows 22 July 2011, so HasChanges stays true although nothing was edited.
    mReferenceDate = date;
    UpdateChangedState();
}

void cDateTimeForm::HourChanged()
{
    // Takes the interpreted value, which is in hours like mReferenceHour, so the two can be
    // compared directly.
    mHour = mHourWrapper->GetValueInterpreter()->GetInterpretedValue();
    UpdateChangedState();
}

void cDateTimeForm::MinuteChanged()
{
    mMinute = mMinuteWrapper->GetValueInterpreter()->GetInterpretedValue();
    UpdateChangedState();
}

void cDateTimeForm::SecondChanged()
{
    mSecond = mSecondWrapper->GetValueInterpreter()->GetInterpretedValue();
    UpdateChangedState();
}

void cDateTimeForm::SelectedDateChanged()
{
    // No copy of the date is kept: HasChanges asks the calendar itself.
    UpdateChangedState();
}

void cDateTimeForm::ApplyButtonPressed()
{
    SetFormToCurrentDateTime();
}

void cDateTimeForm::ResetButtonPressed()
{
    SetFormToCurrentDateTime();
}

void cDateTimeForm::ActivateForm()
{
    // Each time the page is shown it starts from a fresh reading, which drops edits left from the
    // last visit.
    SetFormToCurrentDateTime();
    cFormBase::ActivateForm();
}

// Compares values instead of remembering that an edit took place. From 14:05:09, turning the hour
// to 15 gives true, and turning it back to 14 gives false again.
bool cDateTimeForm::HasChanges() const
{
    return mUi->mDateEdit->GetSelectedDate() != mReferenceDate || mHour != mReferenceHour ||
           mMinute != mReferenceMinute || mSecond != mReferenceSecond;
}

void cDateTimeForm::UpdateButtons()
{
    mUi->mApplyButton->setEnabled(mChanged);
    mUi->mResetButton->setEnabled(mChanged);
}

// Has to run after each change to an edited value or a reference: IsChanged and the buttons use
// the stored mChanged, while HasChanges works it out afresh.
void cDateTimeForm::UpdateChangedState()
{
    mChanged = HasChanges();
    UpdateButtons();
}
