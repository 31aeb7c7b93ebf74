/*
 * Binds two full-range switches to the PEQ attributes of inputs and of mixes, and shows the one
 * that fits the selected channel. A left press on a switch that is on is caught in eventFilter,
 * which remembers the switch and opens a Yes/No popup; ActionPopupResult then does the toggle on
 * Yes. A press on a switch that is off goes straight to the switch. The fill setting has two entry
 * points: one takes a value from the preferences and shows it, the other takes a press and stores
 * it, and both emit the same signal.
 */
#include "touchscreen/forms/processing/peqoptionsform.h"

#include "console/channels/channel.h"
#include "model/processing/peqattributesparameters.h"
#include "net/files/preferencesmanager.h"
#include "net/records/audiocoreobjectnames.h"
#include "touchscreen/forms/processing/processingpagehelpers.h"
#include "ui/constants/popupbuttons.h"
#include "ui/constants/styles.h"
#include "ui/constants/switchstyle.h"
#include "ui/framework/permissionblockingwidget.h"
#include "ui/framework/popupmessage.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/switches/switchcontroldriverwrapper.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/labeledcomponent.h"
#include "ui/widgets/styledpanel.h"
#include "ui_peqoptionsform.h"

#include <QMouseEvent>

namespace {

constexpr cParameterMethod kFullRange = sPEQAttributesParameters::Method(sPEQAttributesParameters::P_FULL_RANGE);

} // namespace

cPEQOptionsForm::cPEQOptionsForm(QWidget* parent)
    : cFormBase(parent)
    , mUi(new Ui_cPEQOptionsForm)
{
    mUi->setupUi(this);
    SetupControls();
    // Both links are made once to fixed objects, so a channel change has nothing to relink and
    // just swaps which switch is visible.
    mInputFullRangeDriver->Link(sAudioCoreObjectNames::kInputPEQAttributes, cParameterMethod(kFullRange), 0, 1);
    mMixFullRangeDriver->Link(sAudioCoreObjectNames::kMixPEQAttributes, cParameterMethod(kFullRange), 0, 1);
    cKivUIManagerHolder* holder = cKivUIManagerHolder::Instance();
    connect(holder, &cKivUIManagerHolder::ChannelChanged, this, &cPEQOptionsForm::ChangeChannel);
    // The signal reports later changes, so the channel already selected has to be applied by hand.
    ChangeChannel(holder->GetSelectedChannel());
}

cPopupMessage* cPEQOptionsForm::GetRangeConfirmPopup()
{
    // The pointer is a QPointer, so a popup deleted elsewhere reads as null here and a new one is
    // made.
    if (!mRangeConfirmPopup)
        mRangeConfirmPopup = new cPopupMessage(
            this, tr("20-20kHz PEQ Range"),
            tr("Disabling this option will force bands into range immediately.\nContinue?"), BUTTONS_YES_NO,
            processingpage::kWarningIcon, true, true);
    return mRangeConfirmPopup.data();
}

cPEQOptionsForm::~cPEQOptionsForm()
{
    delete mUi;
    mUi = nullptr;
}

void cPEQOptionsForm::SetupControls()
{
    mFillCurvesButton = new cSwitchWidget;
    mFillCurvesButton->setFixedSize(60, 35);
    mFillCurvesButton->SetStyle(GREEN_BUTTON_STYLE);
    // Without a preferences manager the curves start unfilled, and the button still drives the
    // graphs through the signal.
    cPreferencesManager* preferences = cKivUIManagerHolder::Instance()->GetPreferencesManager();
    // Before the connections: the stored preference is only shown.
    SetFillCurves(preferences != nullptr && preferences->GetFillPEQGraphSeparateCurves());
    if (preferences != nullptr)
        connect(preferences, &cPreferencesManager::FillPEQGraphSeparateCurvesPrefChange, this,
                &cPEQOptionsForm::SetFillCurves);
    connect(mFillCurvesButton, &cSwitchWidget::StateChangedSignal, this, &cPEQOptionsForm::FillCurvesSwitchStateChanged);
    mUi->mFillCurvesSwitch->Setup(tr("Fill Curves"), &FC_SWIS_BLKCN_12_255_255_255, mFillCurvesButton, 2, 0);

    mUi->mFullRangePanel->SetStyle(8, true);
    mUi->mFullRangePanel->SetTitle(tr("20-20kHz Mode"), 32, Qt::Vertical, Qt::AlignHCenter);
    mInputFullRangeButton = MakeFullRangeSwitch(mUi->mInputFullRangeSwitch, tr("Input Full\nRange Enabled"),
                                                "Input Full Range Switch", mInputFullRangeDriver);
    mMixFullRangeButton = MakeFullRangeSwitch(mUi->mMixFullRangeSwitch, tr("Mix Full\nRange Enabled"),
                                              "Mix Full Range Switch", mMixFullRangeDriver);
    new cPermissionBlockingWidget(mUi->mFullRangePanel, this, PERMISSION_AUDIO_SETTINGS);
}

cSwitchWidget* cPEQOptionsForm::MakeFullRangeSwitch(QWidget* container, const QString& label, const char* driverName,
                                                    cSwitchControlDriverWrapper*& driver)
{
    auto* button = new cSwitchWidget;
    button->setFixedSize(60, 35);
    button->SetStyle(GREEN_BUTTON_STYLE);
    // The filter sees a press before the button does, which is what lets the page hold back a
    // switch-off until it is confirmed.
    button->installEventFilter(this);
    static_cast<cLabeledComponent*>(container)->Setup(label, &FC_SWIS_BLKCN_12_255_255_255, button, 2, 0);
    driver = new cSwitchControlDriverWrapper(button, driverName);
    return button;
}

void cPEQOptionsForm::ChangeChannel(cChannel* channel)
{
    if (channel == nullptr)
        return;
    const int kind = channel->GetSlotType();
    // A channel that is neither input, FX return nor mix hides both switches.
    mUi->mInputFullRangeSwitch->setVisible(kind == SLOT_INPUT || kind == SLOT_FX_RETURN);
    mUi->mMixFullRangeSwitch->setVisible(kind == SLOT_MIX);
}

// Shows a value that comes from the preferences, so unlike FillCurvesSwitchStateChanged it does
// not write the preference itself.
void cPEQOptionsForm::SetFillCurves(bool fill)
{
    mFillCurves = fill;
    mFillCurvesButton->SetState(fill ? 1 : 0);
    emit FillCurvesOptionChanged(mFillCurves);
}

void cPEQOptionsForm::FillCurvesSwitchStateChanged(UBYTE state)
{
    mFillCurves = state != 0;
    if (cPreferencesManager* preferences = cKivUIManagerHolder::Instance()->GetPreferencesManager())
        preferences->SetFillPEQGraphSeparateCurves(mFillCurves);
    emit FillCurvesOptionChanged(mFillCurves);
}

bool cPEQOptionsForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return false;
        // Each new left press drops the switch left over from an earlier question that was
        // answered No.
        mPendingSwitch = nullptr;
        auto* button = watched == mInputFullRangeButton || watched == mMixFullRangeButton
                           ? static_cast<cSwitchWidget*>(watched)
                           : nullptr;
        // State 1 means the press would turn the mode off: it is swallowed and the popup opens.
        // With state 0 the event goes on to the button, which turns on without a question.
        if (button != nullptr && button->GetState() == 1 && button->isEnabled()) {
            mPendingSwitch = button;
            GetRangeConfirmPopup()->Display();
            return true;
        }
    }
    return cFormBase::eventFilter(watched, event);
}

void cPEQOptionsForm::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    if (result != MESSAGE_RESULT_POSITIVE || popup == nullptr || popup != mRangeConfirmPopup)
        return;
    // The press was swallowed in eventFilter, so the switch has not moved yet and is toggled here,
    // from 1 to 0.
    if (mPendingSwitch == mInputFullRangeButton || mPendingSwitch == mMixFullRangeButton)
        mPendingSwitch->SetState(mPendingSwitch->GetState() != 0 ? 0 : 1);
    mPendingSwitch = nullptr;
}
