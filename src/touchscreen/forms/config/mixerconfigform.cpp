/*
 * Edits the console's bus counts and main mix mode, and applies them as a task of several steps.
 * Changes to the fields run UpdateRemaining, which rebuilds mNewConfiguration from the widgets,
 * shows what is left of each limit and enables the buttons. After Apply and a confirmation, the
 * task stores the settings as patch 0, sends the configuration, waits for the change to be
 * announced and recalls patch 0. mTaskState says which signal is awaited, and one timer limits
 * each wait. AbortTask is the common way out when a started task cannot finish.
 */
#include "touchscreen/forms/config/mixerconfigform.h"

#include "model/scenes/patchintermediate.h"
#include "net/core/errorreport.h"
#include "net/identity/discovery.h"
#include "net/identity/stageboxdiscoveryobjectbase.h"
#include "net/records/valueformat.h"
#include "ui/constants/pageconstants.h"
#include "ui/constants/styles.h"
#include "ui/constants/uitranslators.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/controls/valuewidget.h"
#include "ui/controls/vxccvalueinterpreterqobject.h"
#include "ui/framework/popupmessage.h"
#include "ui/lists/listboxcontroldriverwrapper.h"
#include "ui/lists/listboxwidget.h"
#include "ui/lists/listselectionwidget.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/utility/kivuiutility.h"
#include "ui_mixerconfigform.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTimer>
#include <cstdio>

namespace mixerconfigform {

// One count field: its name in the controller's name, the record byte it fills, its range and
// whether it counts pairs of mono buses.
struct sField
{
    // The name becomes part of the driver's name, so changing it changes the name the control is
    // known by.
    const char* mName;
    // Counted from the start of sMixerConfigurationSettings, so it depends on the layout of that
    // record.
    int mByte;
    // This limits the number shown, not the number stored: a mono maximum of 10 allows 20 in the
    // record.
    UWORD mMaximum;
    bool mMono;
};

// The order must match the widget array in SetupControls, as both are walked with one index. The
// byte numbers need not ascend: Matrix Mono uses byte 8 and Matrix Stereo byte 7.
constexpr sField kFields[cMixerConfigForm::kNumberOfFields] = {
    { "Group Mono", 0, 10, true },  { "Group Stereo", 1, 10, false }, { "Fx Mono", 2, 4, true },
    { "Fx Stereo", 3, 8, false },   { "Aux Mono", 4, 10, true },      { "Aux Stereo", 5, 10, false },
    { "Matrix Mono", 8, 10, true }, { "Matrix Stereo", 7, 10, false },
};

constexpr int kNumberOfMainModes = 5;
// A position in this list is cast straight to eMainMixMode and back, so the order has to follow
// that enumeration. QT_TRANSLATE_NOOP just marks the texts; tr() translates them when the list is
// filled.
constexpr const char* kMainModes[kNumberOfMainModes] = {
    QT_TRANSLATE_NOOP("cMixerConfigForm", "None"), QT_TRANSLATE_NOOP("cMixerConfigForm", "LR"),
    QT_TRANSLATE_NOOP("cMixerConfigForm", "LR+Msum"), QT_TRANSLATE_NOOP("cMixerConfigForm", "LR+M"),
    QT_TRANSLATE_NOOP("cMixerConfigForm", "L C R"),
};

// Gives direct access to one count by its kFields index. There is no range check, so the index
// must lie within the record.
UBYTE* Byte(sMixerConfigurationSettings& configuration, int index)
{
    return reinterpret_cast<UBYTE*>(&configuration) + index;
}

UBYTE Byte(const sMixerConfigurationSettings& configuration, int index)
{
    return reinterpret_cast<const UBYTE*>(&configuration)[index];
}

// Looked up afresh at each use instead of being kept. The result can be null, and the callers test
// for that.
cStageBoxDiscoveryObjectBase* DiscoveryObject()
{
    return cDiscovery::Instance()->GetDiscoveryObject();
}

void SetUpButton(cSwitchWidget* button, eSwitchStyle style, const QString& label)
{
    button->SetStyle(style);
    button->SetLabel(label, &FC_SWIS_BLKCN_12_255_255_255, &FC_SWIS_BLKCN_12_0_0_0, &FC_SWIS_BLKCN_12_128_128_128);
}

} // namespace mixerconfigform

cMixerConfigForm::cMixerConfigForm(QWidget* parent, cPatchIntermediate* patches)
    : cFormBase(parent)
    , mUi(new Ui_cMixerConfigForm)
    , mPatches(patches)
{
    SetHelpLinks(QStringLiteral("MixerConfig"));
    mUi->setupUi(this);
    // A caller may supply its own patch client; otherwise the shared one is used. It may still be
    // null here, in which case StartTask refuses to begin.
    if (mPatches == nullptr)
        mPatches = cKivUIManagerHolder::Instance()->GetPatchIntermediate();
    mTaskTimer = new QTimer(this);
    // One start covers one wait, and the task starts the timer again for the next step.
    mTaskTimer->setSingleShot(true);
    mTaskTimer->setInterval(kDefaultTaskTimeoutMs);
    connect(mTaskTimer, &QTimer::timeout, this, &cMixerConfigForm::TaskTimedOut);
    SetupControls();
    connect(cKivUIManagerHolder::Instance(), &cKivUIManagerHolder::MixerConfigurationChanged, this,
            &cMixerConfigForm::MixerConfigurationChanged);
    // Comes after SetupControls because it writes to the field wrappers and the list made there.
    LoadCurrentConfiguration();
}

cMixerConfigForm::~cMixerConfigForm()
{
    delete mUi;
}

cUserControlDriverWrapper* cMixerConfigForm::GetFieldWrapper(int field) const
{
    return field >= 0 && field < kNumberOfFields ? mFieldWrappers[std::size_t(field)] : nullptr;
}

// The time applies to each wait, not to the whole task. Qt restarts a running timer when its
// interval is set, so a call during a wait begins that wait anew.
void cMixerConfigForm::SetTaskTimeout(int milliseconds)
{
    mTaskTimer->setInterval(milliseconds);
}

void cMixerConfigForm::SetupControls()
{
    using namespace mixerconfigform;
    mUi->mSetConfigPanel->SetStyle(6, true);
    mUi->mDisplayConfigPanel->SetStyle(6, true);

    mUi->mMonoLabel->SetFontAndColour(&FC_SWIS_BLKCN_14_255_255_255);
    mUi->mMonoLabel->SetText(QCoreApplication::translate("Channel Types", "Mono"));
    mUi->mStereoLabel->SetFontAndColour(&FC_SWIS_BLKCN_14_255_255_255);
    mUi->mStereoLabel->SetText(QCoreApplication::translate("Channel Types", "Stereo"));
    const std::pair<cTextDisplay*, QString> rows[] = {
        { mUi->mGroupLabel, cKivUIUtility::GetChannelTypeName(STRIP_MONO_GROUP, false, false) },
        { mUi->mFXLabel, cUICommonTr::tr("FX") },
        { mUi->mAuxLabel, cKivUIUtility::GetChannelTypeName(STRIP_MONO_AUX, false, false) },
        { mUi->mMatrixLabel, cKivUIUtility::GetChannelTypeName(STRIP_MONO_MATRIX, false, false) },
        { mUi->mMainLabel, cKivUIUtility::GetChannelTypeName(STRIP_MAIN_LR, false, false) },
    };
    for (const auto& [label, text] : rows) {
        label->SetFontAndColour(&FC_SWIS_BLKCN_14_255_255_255);
        label->SetText(text);
        label->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    // Kept in the order of kFields, so that widget i, wrapper i and record byte i belong together.
    cValueWidget* const widgets[kNumberOfFields] = {
        mUi->mGroupMonoValue, mUi->mGroupStereoValue, mUi->mFXMonoValue,    mUi->mFXStereoValue,
        mUi->mAuxMonoValue,   mUi->mAuxStereoValue,   mUi->mMatrixMonoValue, mUi->mMatrixStereoValue,
    };
    cExternalControllerManagerBase* controller = cExternalControllerManagerBase::GetInstalled();
    for (int i = 0; i < kNumberOfFields; ++i) {
        char name[64];
        // Gives for example "Mixer Config Form Group Mono Field". The longest present name has 37
        // characters; snprintf would cut a name that outgrew the buffer.
        std::snprintf(name, sizeof name, "Mixer Config Form %s Field", kFields[i].mName);
        cValueWidget* widget = widgets[i];
        widget->Setup(&FC_SWIS_BLKCN_12_255_255_255, 0);
        widget->setMaximumWidth(70);
        auto* wrapper = new cUserControlDriverWrapper(kFields[i].mMono ? CC_FORMAT_14_0 : CC_FORMAT_0_0, widget, name, 0,
                                                      kFields[i].mMaximum, 0, controller, eControlRepresentation::DELTA);
        mFieldWrappers[std::size_t(i)] = wrapper;
        widget->ConnectValueInterpreter(wrapper->GetValueInterpreter());
        connect(wrapper->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
                &cMixerConfigForm::FieldChanged);
    }

    mUi->mMainsSelect->CreatePopup(this);
    // The help link is set only if the popup supports it; the cast gives null otherwise.
    if (cHelpLinkedObject* popup = dynamic_cast<cHelpLinkedObject*>(mUi->mMainsSelect->GetPopup()))
        popup->SetHelpLinks(QStringLiteral("MainModeSelect"));
    for (const char* mode : kMainModes)
        mUi->mMainsSelect->AddTextItem(tr(mode), false);
    mMainsWrapper = new cListboxControlDriverWrapper(mUi->mMainsSelect->GetListbox(), "MixerConfig Mains Combo",
                                                     controller, 0);
    // The listbox becomes the wrapper's parent and deletes it, so the form does not.
    mMainsWrapper->setParent(mUi->mMainsSelect->GetListbox());
    // Connected after the items are added, so an index change while the list is being filled does
    // not reach FieldChanged.
    connect(mUi->mMainsSelect, &cListSelectionWidget::CurrentIndexChanged, this, &cMixerConfigForm::FieldChanged);

    mConfirmPopup = new cPopupMessage(this, tr("Mixer Reconfiguration"), tr("Apply selected mix configuration.\nContinue?"),
                                      BUTTONS_YES_NO, 2, true, true);
    // It has no buttons, so the task itself must close it: on success in DoMixerConfigTask, on
    // failure in AbortTask.
    mApplyingPopup = new cPopupMessage(this, tr("Applying Config"),
                                       QCoreApplication::translate("Common Popup Messages", "Please wait..."),
                                       BUTTONS_NONE, 1, true, true);
    mFailedPopup = new cPopupMessage(this, tr("Mixer Reconfiguration"),
                                     tr("The new mix configuration could not be applied.\n"
                                        "The configuration in force is kept."),
                                     BUTTONS_OK, 0, true, true);

    SetUpButton(mUi->mApplyButton, GREEN_KEY_STYLE, cUICommonTr::tr("Apply", "Button label"));
    connect(mUi->mApplyButton, &cSwitchWidget::Released, this, &cMixerConfigForm::ApplyButtonClicked);
    SetUpButton(mUi->mResetButton, RED_KEY_STYLE, cUICommonTr::tr("Cancel", "Button label"));
    connect(mUi->mResetButton, &cSwitchWidget::Released, this, &cMixerConfigForm::CancelButtonClicked);
}

// Puts the configuration in force into the widgets and so discards unapplied edits. It serves the
// first display, Cancel, a refused confirmation, aborts and changes made elsewhere. With no unit
// discovered, the widgets keep their values.
void cMixerConfigForm::LoadCurrentConfiguration()
{
    cStageBoxDiscoveryObjectBase* discovery = mixerconfigform::DiscoveryObject();
    if (discovery == nullptr)
        return;
    const sMixerConfigurationSettings current = discovery->GetMixerConfiguration();
    for (int i = 0; i < kNumberOfFields; ++i) {
        const UBYTE value = mixerconfigform::Byte(current, mixerconfigform::kFields[i].mByte);
        // Mono buses are stored singly but shown in pairs: a stored 6 appears as 3, and
        // UpdateRemaining turns 3 back into 6.
        mFieldWrappers[std::size_t(i)]->PostContinuousControllerValue(
            mixerconfigform::kFields[i].mMono ? UWORD(value / 2) : UWORD(value));
    }
    SetMainsSelectSelectedItem(current.mMainMixMode);
    // Called directly so that the remaining counts and buttons are right even if no widget value
    // has changed.
    UpdateRemaining();
}

void cMixerConfigForm::FieldChanged()
{
    UpdateRemaining();
}

void cMixerConfigForm::UpdateRemaining()
{
    for (int i = 0; i < kNumberOfFields; ++i) {
        const UWORD value = mFieldWrappers[std::size_t(i)]->GetValueInterpreter()->GetInterpretedValue();
        const bool mono = mixerconfigform::kFields[i].mMono;
        *mixerconfigform::Byte(mNewConfiguration, mixerconfigform::kFields[i].mByte) =
            UBYTE(mono ? 2 * value : value);
    }
    mNewConfiguration.mMainMixMode = GetMainsSelectSelectedItem();

    const UBYTE buses = mNewConfiguration.GetNumberOfMixBuses();
    const UBYTE outputs = mNewConfiguration.GetNumberOfMixOutputs();
    // Cannot overflow the byte: with the field maxima it is 2 * 4 + 8 = 16.
    const UBYTE fxSends = UBYTE(mNewConfiguration.mNumberOfMonoFXSends + mNewConfiguration.mNumberOfStereoFXSends);
    ShowRemaining(mUi->mBusesRemainingField, kBusLimit - buses);
    ShowRemaining(mUi->mMixOutputsRemainingField, kMixOutputLimit - outputs);
    ShowRemaining(mUi->mFXRemainingField, kFXSendLimit - fxSends);

    // Over a limit, Apply is barred but Cancel stays available as a way back. Being exactly at a
    // limit is allowed.
    if (buses > kBusLimit || outputs > kMixOutputLimit || fxSends > kFXSendLimit) {
        mUi->mApplyButton->setEnabled(false);
        mUi->mResetButton->setEnabled(true);
        return;
    }
    cStageBoxDiscoveryObjectBase* discovery = mixerconfigform::DiscoveryObject();
    // Both buttons need a difference from the configuration in force. Without a discovered unit
    // there is nothing to compare with, and both are disabled.
    const bool changed = discovery != nullptr && !(mNewConfiguration == discovery->GetMixerConfiguration());
    mUi->mApplyButton->setEnabled(changed);
    mUi->mResetButton->setEnabled(changed);
}

void cMixerConfigForm::ShowRemaining(QLabel* label, int remaining)
{
    // The value is narrowed to eight bits with a sign: -2 stays -2, but 200 would become -56. The
    // limits must therefore keep the differences between -128 and 127.
    const int shown = static_cast<signed char>(remaining);
    label->setText(QString::number(shown));
    // The label's buddy serves as the handle to its warning cross, so no separate table is needed.
    // A label without one shows just the number.
    QWidget* cross = label->buddy();
    if (cross == nullptr)
        return;
    cross->setVisible(shown < 0);
    label->setAlignment((shown < 0 ? Qt::AlignRight : Qt::AlignHCenter) | Qt::AlignVCenter);
}

eMainMixMode cMixerConfigForm::GetMainsSelectSelectedItem() const
{
    const int index = mUi->mMainsSelect->GetSelectedIndex();
    // Covers an index of -1 for no selection. The caller then goes on with MAIN_MIX_NONE, so the
    // form stays usable.
    if (index < 0 || index >= mixerconfigform::kNumberOfMainModes) {
        VX_REPORT_ERROR("MainsCombo does not exist or selected item is not a valid mix mode");
        return MAIN_MIX_NONE;
    }
    return static_cast<eMainMixMode>(index);
}

void cMixerConfigForm::SetMainsSelectSelectedItem(UBYTE mode)
{
    // A mode outside the list is reported and the present selection is kept.
    if (mode >= mixerconfigform::kNumberOfMainModes) {
        VX_REPORT_ERROR("MainsCombo attempt to set item out of range");
        return;
    }
    mUi->mMainsSelect->SetSelectedIndex(mode);
}

void cMixerConfigForm::ApplyButtonClicked()
{
    if (cExternalControllerManagerBase* controller = cExternalControllerManagerBase::GetInstalled())
        controller->DisconnectCurrentWidget();
    // Nothing is applied yet; the answer arrives in ActionPopupResult.
    mConfirmPopup->Display();
}

void cMixerConfigForm::CancelButtonClicked()
{
    LoadCurrentConfiguration();
}

void cMixerConfigForm::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    // Answers from the form's other popups need no action.
    if (popup != mConfirmPopup)
        return;
    if (result == MESSAGE_RESULT_POSITIVE) {
        // A second start would enter DoMixerConfigTask in the middle of a running task.
        if (mTaskState != MIX_CONFIG_TASK_IDLE) {
            VX_REPORT_ERROR("Cannot apply mix config - form is busy");
            return;
        }
        StartTask();
    } else if (result == MESSAGE_RESULT_NEGATIVE) {
        LoadCurrentConfiguration();
    }
}

// Checks what the first step needs before anything is stored: a unit to send to and a
// configuration that differs from the one in force.
void cMixerConfigForm::StartTask()
{
    // Reads the widgets again, so the checks below and the later send use what the fields hold now
    // and not what they held when Apply was clicked.
    UpdateRemaining();
    cStageBoxDiscoveryObjectBase* discovery = mixerconfigform::DiscoveryObject();
    if (discovery == nullptr) {
        VX_REPORT_ERROR("Cannot apply mix config - no discovered unit");
        return;
    }
    // UpdateRemaining disables Apply over a limit, but that guards the button alone; this test
    // guards the send.
    if (!mNewConfiguration.IsValid()) {
        VX_REPORT_ERROR("Cannot apply mix config - the configuration exceeds the console's limits");
        return;
    }
    // An unchanged configuration would bring no change signal, and the task would wait until it
    // timed out.
    if (mNewConfiguration == discovery->GetMixerConfiguration()) {
        LoadCurrentConfiguration();
        return;
    }
    if (mPatches == nullptr) {
        VX_REPORT_ERROR("Cannot apply mix config - no scene client to keep the current settings");
        return;
    }
    DoMixerConfigTask();
}

// Runs the step that belongs to the present state. The path is idle, storing patch, patch stored,
// waiting for change, configuration changed, idle. The two waiting states have no case because
// PatchStored, MixerConfigurationChanged or the timer moves the task on from them.
void cMixerConfigForm::DoMixerConfigTask()
{
    switch (mTaskState) {
    case MIX_CONFIG_TASK_IDLE:
        mApplyingPopup->Display();
        // The connection, the state and the timer are set before StorePatch, so a result signalled
        // from inside that call is already accepted.
        ConnectPatchStored(true);
        mTaskState = MIX_CONFIG_TASK_STORING_PATCH;
        mTaskTimer->start();
        if (!mPatches->StorePatch(0))
            AbortTask("Cannot apply mix config - the current settings could not be stored");
        break;
    case MIX_CONFIG_TASK_PATCH_STORED: {
        cStageBoxDiscoveryObjectBase* discovery = mixerconfigform::DiscoveryObject();
        if (discovery == nullptr) {
            AbortTask("Cannot apply mix config - no discovered unit");
            break;
        }
        if (mNewConfiguration == discovery->GetMixerConfiguration()) {
            // Changed elsewhere to this very configuration meanwhile: the unit would not answer.
            AbortTask("Mix config already in force - nothing sent", false);
            break;
        }
        // Set before sending, for otherwise a quick change signal would find the wrong state and
        // be reported as unexpected. Starting the timer again gives this wait its full time.
        mTaskState = MIX_CONFIG_TASK_WAITING_FOR_CHANGE;
        mTaskTimer->start();
        discovery->SendMixerConfiguration(mNewConfiguration);
        break;
    }
    case MIX_CONFIG_TASK_CONFIGURATION_CHANGED:
        mTaskTimer->stop();
        mApplyingPopup->Close();
        // Back to idle before the recall, so a change announced from then on is treated as an
        // ordinary one. UpdateRemaining compares with the configuration now in force and so
        // disables both buttons when they agree.
        mTaskState = MIX_CONFIG_TASK_IDLE;
        UpdateRemaining();
        // Brings back the settings that the first step stored in patch 0.
        mPatches->RecallPatch(0);
        break;
    default:
        VX_REPORT_ERROR("Unhandled mix config task state");
        break;
    }
}

void cMixerConfigForm::ConnectPatchStored(bool connectIt)
{
    // The old connection is dropped first, so PatchStored is never connected twice. Disconnecting
    // an empty connection does no harm in Qt, which covers the first call.
    disconnect(mPatchStoredConnection);
    if (connectIt && mPatches != nullptr)
        mPatchStoredConnection =
            connect(mPatches, &cPatchIntermediate::PatchStoreFinished, this, &cMixerConfigForm::PatchStored);
}

// Returns from any step to idle: timer stopped, store signal disconnected, waiting popup closed
// and the fields set back to the configuration in force. With failed false the user sees no
// failure message, as when that configuration is already in force.
void cMixerConfigForm::AbortTask(const char* reason, bool failed)
{
    VX_REPORT_ERROR("%s", reason);
    mTaskTimer->stop();
    ConnectPatchStored(false);
    mApplyingPopup->Close();
    mTaskState = MIX_CONFIG_TASK_IDLE;
    LoadCurrentConfiguration();
    if (failed)
        mFailedPopup->Display();
}

// Acts in the two waiting states alone. A change announced after the second timeout finds the task
// idle and merely reloads the fields.
void cMixerConfigForm::TaskTimedOut()
{
    if (mTaskState == MIX_CONFIG_TASK_STORING_PATCH)
        AbortTask("Mix config apply timed out storing the current settings");
    else if (mTaskState == MIX_CONFIG_TASK_WAITING_FOR_CHANGE)
        AbortTask("Mix config apply timed out waiting for the new configuration");
}

void cMixerConfigForm::PatchStored(UWORD patchNumber, bool stored)
{
    if (mTaskState != MIX_CONFIG_TASK_STORING_PATCH) {
        VX_REPORT_ERROR("Unexpected mix config task state (%d)", int(mTaskState));
        return;
    }
    // A result for another patch is reported and ignored. The task goes on waiting for patch 0
    // with the timer still running.
    if (patchNumber != 0) {
        VX_REPORT_ERROR("Unexpected patch number (%d)", int(patchNumber));
        return;
    }
    if (!stored) {
        AbortTask("Cannot apply mix config - the current settings could not be stored");
        return;
    }
    // From here on, other patch stores no longer concern the form and would just raise the state
    // error above.
    ConnectPatchStored(false);
    mTaskState = MIX_CONFIG_TASK_PATCH_STORED;
    DoMixerConfigTask();
}

void cMixerConfigForm::MixerConfigurationChanged()
{
    switch (mTaskState) {
    case MIX_CONFIG_TASK_IDLE:
        // A change made elsewhere replaces whatever was being edited here.
        LoadCurrentConfiguration();
        break;
    case MIX_CONFIG_TASK_WAITING_FOR_CHANGE:
        // The first change announced during the wait is taken as the unit's answer to the send.
        mTaskState = MIX_CONFIG_TASK_CONFIGURATION_CHANGED;
        DoMixerConfigTask();
        break;
    default:
        // A change while the patch is being stored does not stop the task; DoMixerConfigTask
        // compares with the configuration in force again before it sends.
        VX_REPORT_ERROR("Unexpected mix config task state (%d)", int(mTaskState));
        break;
    }
}
