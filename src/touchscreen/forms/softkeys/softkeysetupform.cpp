/*
 * Edits one soft key at a time: the stored setting is loaded into the function list and the option
 * panels, and a setting is built back from them to compare or to store. The function's row in
 * kFunctionRows decides which frames are shown and which channel selectors count. A change on a
 * panel runs UpdateChangedState, which compares built and stored settings and so drives the Apply
 * and Cancel buttons. Loading selects the function before it fills the panels. mEditedSoftkey
 * still names the edited key when the key list has already moved on.
 */
#include "touchscreen/forms/softkeys/softkeysetupform.h"

#include "console/managers/uisoftcontrolmanager.h"
#include "net/core/errorreport.h"
#include "touchscreen/forms/control/controlformhelpers.h"
#include "touchscreen/forms/control/custommidisoftkeyform.h"
#include "touchscreen/forms/control/fxunitselectform.h"
#include "touchscreen/forms/control/invertledform.h"
#include "touchscreen/forms/control/minmaxgainform.h"
#include "touchscreen/forms/softkeys/patchselectform.h"
#include "touchscreen/forms/softkeys/scenenextpreviousgoform.h"
#include "touchscreen/forms/softkeys/selmixpaflcomboform.h"
#include "touchscreen/forms/softkeys/softkeyformhelpers.h"
#include "touchscreen/pickers/channelselectform.h"
#include "ui/constants/popupbuttons.h"
#include "ui/constants/styles.h"
#include "ui/constants/switchstyle.h"
#include "ui/constants/uitranslators.h"
#include "ui/framework/permissionblockingwidget.h"
#include "ui/framework/popupmessage.h"
#include "ui/lists/listboxcontroldriverwrapper.h"
#include "ui/lists/listboxwidget.h"
#include "ui/lists/listselectionwidget.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/switches/switchwidget.h"
#include "ui/utility/kivuiutility.h"
#include "ui/widgets/labeledcomponent.h"
#include "ui/widgets/styledpanel.h"
#include "ui_softkeysetupform.h"

namespace softkeysetup {

constexpr char kDriverPrefix[] = "SoftkeySetupForm";
constexpr int kPanelStyle = 6;
constexpr int kFunctionListWidth = 190;
constexpr int kFunctionListHeight = 35;
constexpr int kNoIcon = -1;

// The option frames, one bit each, in the order of mOptionFrames.
enum eFrame : unsigned
{
    // The bit number is the frame's index in mOptionFrames. A new frame takes the next free bit
    // and must be appended at the same position in SetupUI.
    FRAME_CHANNEL = 1u << 0,
    FRAME_INVERT_LED = 1u << 1,
    FRAME_SEL_MIX_PAFL = 1u << 2,
    FRAME_GAIN = 1u << 3,
    FRAME_SEND = 1u << 4,
    FRAME_RECEIVE = 1u << 5,
    FRAME_FX_UNIT = 1u << 6,
    FRAME_PATCH = 1u << 7,
    FRAME_CUSTOM_MIDI = 1u << 8,
    FRAME_SCENE = 1u << 9,
};

// Which channel types a function offers its channel selector.
enum eChannelOffer
{
    // General and talkback functions use the single channel selector with different types; send
    // and receive functions use the pair of selectors instead. With no offer there is no channel
    // to check.
    OFFER_NONE,
    OFFER_GENERAL,
    OFFER_TALKBACK,
    OFFER_SEND_RECEIVE,
};

// The position in the table is the row in the function list, so texts, lookups and frames stay in
// step when a row is added or moved.
struct sFunctionRow
{
    eSoftFunction mFunction;
    // A set of eFrame bits; 0 shows no option frame.
    unsigned mFrames;
    eChannelOffer mOffer;
};

// Variants such as SOFT_ON and SOFT_SCENE_SELECT have no row: ShownFunction maps them to one when
// loading, and BuildNewSoftkeySettingFromUI chooses the variant from the panels.
const sFunctionRow kFunctionRows[cSoftkeySetupForm::kNumberOfFunctionRows] = {
    { SOFT_UNUSED, 0, OFFER_NONE },
    { SOFT_MUTE, FRAME_CHANNEL | FRAME_INVERT_LED, OFFER_GENERAL },
    { SOFT_SEL, FRAME_CHANNEL, OFFER_GENERAL },
    { SOFT_MIX, FRAME_CHANNEL, OFFER_GENERAL },
    { SOFT_PAFL, FRAME_CHANNEL, OFFER_GENERAL },
    { SOFT_PAFL_CLEAR, 0, OFFER_NONE },
    { SOFT_SEL_MIX_PAFL, FRAME_CHANNEL | FRAME_SEL_MIX_PAFL, OFFER_GENERAL },
    { SOFT_SCENE_RECALL, FRAME_PATCH, OFFER_NONE },
    { SOFT_SCENE_GO, FRAME_SCENE, OFFER_NONE },
    { SOFT_TAP_TEMPO, FRAME_FX_UNIT, OFFER_NONE },
    { SOFT_CUSTOM_MIDI, FRAME_CUSTOM_MIDI, OFFER_NONE },
    { SOFT_TALKBACK_ASSIGN, FRAME_CHANNEL, OFFER_TALKBACK },
    { SOFT_LEVEL_UP, FRAME_CHANNEL | FRAME_GAIN, OFFER_GENERAL },
    { SOFT_LEVEL_DOWN, FRAME_CHANNEL | FRAME_GAIN, OFFER_GENERAL },
    { SOFT_SEND_LEVEL_UP, FRAME_SEND | FRAME_RECEIVE | FRAME_GAIN, OFFER_SEND_RECEIVE },
    { SOFT_SEND_LEVEL_DOWN, FRAME_SEND | FRAME_RECEIVE | FRAME_GAIN, OFFER_SEND_RECEIVE },
};

const eChannelStripType kGeneralTypes[] = { STRIP_DCA,        STRIP_INPUT,         STRIP_MONO_GROUP,     STRIP_STEREO_GROUP,
                                            STRIP_MONO_AUX,   STRIP_STEREO_AUX,    STRIP_MAIN_LR,        STRIP_MAIN_MC,
                                            STRIP_MONO_MATRIX, STRIP_STEREO_MATRIX, STRIP_MONO_FX_SEND, STRIP_STEREO_FX_SEND,
                                            STRIP_FX_RETURN };
const eChannelStripType kTalkbackTypes[] = { STRIP_MONO_GROUP, STRIP_STEREO_GROUP, STRIP_MONO_AUX,    STRIP_STEREO_AUX,
                                             STRIP_MAIN_LR,    STRIP_MAIN_MC,      STRIP_MONO_MATRIX, STRIP_STEREO_MATRIX };
const eChannelStripType kReceiveTypes[] = { STRIP_MONO_AUX,     STRIP_STEREO_AUX,  STRIP_MONO_FX_SEND,
                                            STRIP_STEREO_FX_SEND, STRIP_MONO_MATRIX, STRIP_STEREO_MATRIX };
// The sending types depend on the receiving type and are chosen in ReceiveChannelTypeChanged. An
// input, for example, is offered towards auxes and FX sends but not towards matrices.
const eChannelStripType kSendToAuxTypes[] = { STRIP_INPUT, STRIP_MONO_GROUP, STRIP_STEREO_GROUP, STRIP_FX_RETURN };
const eChannelStripType kSendToFXSendTypes[] = { STRIP_INPUT, STRIP_FX_RETURN };
const eChannelStripType kSendToMatrixTypes[] = { STRIP_MONO_GROUP, STRIP_STEREO_GROUP, STRIP_MONO_AUX,
                                                 STRIP_STEREO_AUX, STRIP_MAIN_LR,      STRIP_MAIN_MC };

// The count comes from the array's type, so a type added to a table is offered without a second
// edit. The list refers to the array, which must outlive it; the tables above last for the whole
// program.
template <std::size_t N>
constexpr sChannelStripTypeList ListOf(const eChannelStripType (&types)[N])
{
    return { types, static_cast<UWORD>(N) };
}

// The row of the function list that shows a setting of the function.
int ShownFunction(int function)
{
    // A stored SOFT_ON, for example, appears as the SOFT_MUTE row with the LED inverted, and
    // SOFT_SCENE_SELECT as the SOFT_SCENE_GO row in mode Next or Previous. Functions with their
    // own row, and unknown ones, come back unchanged.
    switch (function) {
    case SOFT_ON:
        return SOFT_MUTE;
    case SOFT_TAP_TEMPO_UNVERSIONED:
        return SOFT_TAP_TEMPO;
    case SOFT_CUSTOM_MIDI_UNVERSIONED:
        return SOFT_CUSTOM_MIDI;
    case SOFT_SCENE_GO_UNVERSIONED:
    case SOFT_SCENE_SELECT:
        return SOFT_SCENE_GO;
    case SOFT_SEL_MIX_PAFL_SCENE:
        return SOFT_SEL_MIX_PAFL;
    default:
        return function;
    }
}

} // namespace softkeysetup

using namespace softkeysetup;

cSoftkeySetupForm::cSoftkeySetupForm(QWidget* parent, cUISoftControlManager* softControls)
    : cFormBase(parent)
    , mSoftControls(softControls)
{
    // A manager passed in takes precedence over the holder's. With neither, the pointer stays
    // null: the key list is empty, nothing is loaded and Apply stores nothing.
    if (mSoftControls == nullptr) {
        if (cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance())
            mSoftControls = holder->GetUISoftControlManager();
    }
    SetHelpLinks(QStringLiteral("Softkeys"));
    mUi = new Ui_cSoftkeySetupForm;
    // The order matters: MakeConnections needs the widgets made here, and the initial load relies
    // on the connected function list to show the right frames.
    SetupUI();
    MakeConnections();
    SetupInitialState();
}

cSoftkeySetupForm::~cSoftkeySetupForm()
{
    // The function list's popup holds its list box and driver; it goes while the list still exists.
    disconnect(mFunctionList, nullptr, this, nullptr);
    delete mFunctionList->GetPopup();
    // Frees only the structure of widget pointers; the widgets themselves are children of the form
    // and go with it.
    delete mUi;
    mOptionFrames.clear();
    mActiveChannelSelectors.clear();
}

int cSoftkeySetupForm::FunctionOfRow(int row)
{
    // The -1 matches no case in BuildNewSoftkeySettingFromUI, so an invalid row is reported there
    // and built as an unused key.
    return row >= 0 && row < kNumberOfFunctionRows ? kFunctionRows[row].mFunction : -1;
}

void cSoftkeySetupForm::SetupUI()
{
    mUi->setupUi(this);
    mUi->mSetupPanel->SetStyle(kPanelStyle, true);
    mPermissionBlocker = new cPermissionBlockingWidget(mUi->mSetupPanel, this, PERMISSION_CONTROL_SETUP);

    mFunctionList = new cListSelectionWidget(this);
    mFunctionList->setObjectName(QStringLiteral("mFunctionList"));
    mFunctionList->setFixedSize(kFunctionListWidth, kFunctionListHeight);
    mUi->mFunctionComponent->Setup(tr("Function"), &FC_SWIS_BLKCN_12_255_255_255, mFunctionList,
                                   controlforms::kComponentSpacing, controlforms::kLabelAbove);
    for (const sFunctionRow& row : kFunctionRows)
        mFunctionList->AddTextItemNoRefresh(cKivUIUtility::GetSoftkeyFunctionName(row.mFunction), false);
    mFunctionList->UpdateList();
    // Nothing is connected yet, so this only sets the row; SetupInitialState calls the slot for
    // it.
    mFunctionList->SetSelectedIndex(0);
    mFunctionSelectDriver = softkeyforms::MakeListDriver(mFunctionList->GetListbox(), QString::fromLatin1(kDriverPrefix),
                                                         " Function Select Driver", LISTBOX_DRIVER_SWITCH);

    mUi->mSoftKeyPanel->SetStyle(kPanelStyle, true);
    const UWORD keys = mSoftControls != nullptr ? mSoftControls->GetNumberOfSoftSwitches() : 0;
    softkeyforms::MakeListDriver(mUi->mSoftkeyListbox, QString::fromLatin1(kDriverPrefix), " Softkey Select Driver",
                                 LISTBOX_DRIVER_SWITCH);
    // Rows count from 0 like the manager's switch indexes, the texts from 1: switch 0 reads "Soft
    // 1".
    for (UWORD key = 0; key < keys; ++key)
        mUi->mSoftkeyListbox->AddTextItem(tr("Soft %1", "%1:Softkey number").arg(key + 1));
    mUi->mSoftkeyListbox->UpdateList();
    mUi->mSoftkeyListbox->SelectIndex(0);

    mUi->mApplyButton->SetStyle(GREEN_KEY_STYLE);
    controlforms::SetButtonLabel(mUi->mApplyButton, cUICommonTr::tr("Apply", "Button label"));
    mUi->mResetButton->SetStyle(RED_KEY_STYLE);
    controlforms::SetButtonLabel(mUi->mResetButton, cUICommonTr::tr("Cancel", "Button label"));

    // IsChangeAllowed displays one of these two popups, and the answer arrives in
    // ActionPopupResult.
    mUnsavedChangesPopup =
        new cPopupMessage(this, tr("Unsaved Changes"), tr("Settings for this softkey have not been applied.\nApply now?"),
                          BUTTONS_APPLY_DISCARD_CANCEL, kNoIcon, true, true);
    mInvalidUnsavedChangesPopup =
        new cPopupMessage(this, tr("Invalid Unsaved Changes"), tr("Discard changes or Return and continue editing"),
                          BUTTONS_DISCARD_RETURN, kNoIcon, true, true);

    const QString prefix = QString::fromLatin1(kDriverPrefix);
    // The added words keep the panels' driver names apart. The combination panel's scene list
    // becomes "SoftkeySetupForm SelMixPAFL Scene Select Driver", 47 characters, while the scene
    // recall panel, given the bare prefix, has "SoftkeySetupForm Scene Select Driver".
    mChannelSelectForm = new cChannelSelectForm(this, prefix + QStringLiteral(" Channel"), mUi->mChannelSelectFrame);
    // The first append is bit 0, FRAME_CHANNEL. Each later one must follow the eFrame order, or
    // ShowOptionFrames would show another function's panel.
    mOptionFrames.append(mUi->mChannelSelectFrame);
    mInvertLEDForm = new cInvertLEDForm(mUi->mInvertLEDFrame);
    mOptionFrames.append(mUi->mInvertLEDFrame);
    mSelMixPAFLComboForm = new cSelMixPAFLComboForm(this, prefix + QStringLiteral(" SelMixPAFL"), mUi->mSelMixPAFLComboFrame);
    mOptionFrames.append(mUi->mSelMixPAFLComboFrame);
    mMinMaxGainForm = new cMinMaxGainForm(prefix + QStringLiteral(" Gain"), mUi->mMinMaxGainFrame);
    mOptionFrames.append(mUi->mMinMaxGainFrame);
    mSendChannelSelectForm = new cChannelSelectForm(this, prefix + QStringLiteral(" Send"), mUi->mSendChannelSelectFrame);
    mOptionFrames.append(mUi->mSendChannelSelectFrame);
    mReceiveChannelSelectForm =
        new cChannelSelectForm(this, prefix + QStringLiteral(" Receive"), mUi->mReceiveChannelSelectFrame);
    // Both send level functions offer the same receiving types, so they are set once here. The
    // sending types follow from the receiving type picked.
    mReceiveChannelSelectForm->SetAvailableChannelTypes(ListOf(kReceiveTypes), tr("Receive Channel Type"));
    mOptionFrames.append(mUi->mReceiveChannelSelectFrame);
    mFXUnitSelectForm = new cFXUnitSelectForm(prefix + QStringLiteral(" FX Unit"), mUi->mFXUnitSelectFrame);
    mOptionFrames.append(mUi->mFXUnitSelectFrame);
    mPatchSelectForm = new cPatchSelectForm(prefix, this, mUi->mPatchSelectFrame);
    mOptionFrames.append(mUi->mPatchSelectFrame);
    mCustomMIDISoftkeyForm = new cCustomMIDISoftkeyForm(this, mUi->mCustomMIDIFrame);
    mOptionFrames.append(mUi->mCustomMIDIFrame);
    mSceneNextPreviousGoForm = new cSceneNextPreviousGoForm(this, mUi->mSceneNextPrevGoFrame);
    mOptionFrames.append(mUi->mSceneNextPrevGoFrame);
}

void cSoftkeySetupForm::MakeConnections()
{
    connect(mFunctionList, &cListSelectionWidget::CurrentIndexChanged, this, &cSoftkeySetupForm::FunctionSelectionChanged);
    connect(mUi->mSoftkeyListbox, &cListboxWidget::SelectedItemChanged, this, &cSoftkeySetupForm::SoftKeySelectionChanged);
    connect(mUi->mApplyButton, &cSwitchWidget::Released, this, &cSoftkeySetupForm::ApplyButtonPressed);
    connect(mUi->mResetButton, &cSwitchWidget::Released, this, &cSoftkeySetupForm::ResetButtonPressed);
    // All three selectors report to one slot, which checks just those the current function uses.
    for (cChannelSelectForm* selector : { mChannelSelectForm, mSendChannelSelectForm, mReceiveChannelSelectForm })
        connect(selector, &cChannelSelectForm::SelectionValidityChanged, this,
                &cSoftkeySetupForm::ChannelSelectionValidityChanged);
    connect(mReceiveChannelSelectForm, &cChannelSelectForm::SelectedTypeChanged, this,
            &cSoftkeySetupForm::ReceiveChannelTypeChanged);
    ConnectFormControls();
    // Queued, so the page reloads only after the code that changed the setting has returned to the
    // event loop. A change announced during the page's own store is thus handled after both the
    // switch and the LED setting are written.
    if (mSoftControls != nullptr)
        connect(mSoftControls, &cUISoftControlManager::SwitchSettingChanged, this, &cSoftkeySetupForm::SwitchSettingChanged,
                Qt::QueuedConnection);
}

void cSoftkeySetupForm::SetupInitialState()
{
    // Shows the frames of the selected row. It also compares that row with the stored setting and
    // may mark changes the user never made, so the flag is cleared before the first key is loaded;
    // otherwise IsChangeAllowed would open a popup.
    FunctionSelectionChanged(mFunctionList->GetSelectedIndex());
    mChangesPending = false;
    SoftKeySelectionChanged();
}

std::array<QObject*, 10> cSoftkeySetupForm::FormControlSources() const
{
    return { mChannelSelectForm,   mInvertLEDForm,   mSendChannelSelectForm, mReceiveChannelSelectForm,
             mSelMixPAFLComboForm, mMinMaxGainForm,  mFXUnitSelectForm,      mPatchSelectForm,
             mCustomMIDISoftkeyForm, mSceneNextPreviousGoForm };
}

void cSoftkeySetupForm::ConnectFormControls()
{
    // The sources are of different classes that share only the signal's name, hence the connection
    // by text. A source without that signal would fail at run time, not when compiling.
    for (QObject* source : FormControlSources())
        connect(source, SIGNAL(FormControlsChanged()), this, SLOT(FormControlsChanged()));
}

void cSoftkeySetupForm::DisconnectFormControls()
{
    // Pair each call with one ConnectFormControls. Connecting again without disconnecting would
    // run the slot twice for each signal.
    for (QObject* source : FormControlSources())
        disconnect(source, SIGNAL(FormControlsChanged()), this, SLOT(FormControlsChanged()));
}

void cSoftkeySetupForm::FunctionSelectionChanged(int row)
{
    // Emptied first, so that a selector of the previous function can no longer block Apply.
    mActiveChannelSelectors.clear();
    unsigned frames = 0;
    if (row < 0 || row >= kNumberOfFunctionRows) {
        VX_REPORT_ERROR("Unknown function type");
    } else {
        const sFunctionRow& function = kFunctionRows[row];
        switch (function.mOffer) {
        case OFFER_GENERAL:
        case OFFER_TALKBACK:
            // The one selector serves both offers, so its types are set again with each selection
            // of such a function.
            mChannelSelectForm->SetAvailableChannelTypes(
                function.mOffer == OFFER_GENERAL ? ListOf(kGeneralTypes) : ListOf(kTalkbackTypes), tr("Channel Type"));
            mActiveChannelSelectors.append(mChannelSelectForm);
            break;
        case OFFER_SEND_RECEIVE:
            // No types are set here: the receiving selector got its own in SetupUI, and the
            // sending selector's are set by ReceiveChannelTypeChanged.
            mActiveChannelSelectors.append(mSendChannelSelectForm);
            mActiveChannelSelectors.append(mReceiveChannelSelectForm);
            break;
        case OFFER_NONE:
            break;
        }
        frames = function.mFrames;
    }
    ShowOptionFrames(frames);
    // Must follow the change of mActiveChannelSelectors, because it decides from that list whether
    // Apply may be enabled.
    ChannelSelectionValidityChanged();
    UpdateChangedState();
}

void cSoftkeySetupForm::ShowOptionFrames(unsigned frames)
{
    // For SOFT_SEND_LEVEL_UP the bits are 8 + 16 + 32 = 56, so frames 3, 4 and 5 are shown and the
    // others hidden.
    for (int i = 0; i < mOptionFrames.size(); ++i)
        mOptionFrames[i]->setVisible((frames & (1u << i)) != 0);
}

// Each path returns a new object that the caller owns, also for an unknown function, which is
// reported and built as an unused key. Callers put it in a unique_ptr.
cSoftSetting* cSoftkeySetupForm::BuildNewSoftkeySettingFromUI()
{
    const int row = mFunctionList->GetSelectedIndex();
    const int function = FunctionOfRow(row);
    const sChannelStripKey channel = mChannelSelectForm->GetSelectedChannelStripKey();
    switch (function) {
    case SOFT_UNUSED:
        return new cUnusedSoftSetting;
    case SOFT_MUTE:
        // The LED switch picks the function itself: inverted gives SOFT_ON, otherwise SOFT_MUTE.
        // Loading reverses this.
        return new cChannelBasedSoftSetting(mInvertLEDForm->IsLEDInverted() ? SOFT_ON : SOFT_MUTE, channel);
    case SOFT_SEL:
    case SOFT_MIX:
    case SOFT_PAFL:
    case SOFT_TALKBACK_ASSIGN:
        return new cChannelBasedSoftSetting(static_cast<eSoftFunction>(function), channel);
    case SOFT_SEL_MIX_PAFL:
        // With "No Scene" selected the scene passed is 0xFFFF.
        return new cPAFLComboSoftSetting(channel, mSelMixPAFLComboForm->GetPAFLComboType(),
                                         mSelMixPAFLComboForm->GetSceneNumber());
    case SOFT_LEVEL_UP:
    case SOFT_LEVEL_DOWN:
        return new cLevelSoftSetting(static_cast<eSoftFunction>(function), channel, mMinMaxGainForm->GetMinGain(),
                                     mMinMaxGainForm->GetMaxGain());
    case SOFT_SEND_LEVEL_UP:
    case SOFT_SEND_LEVEL_DOWN:
        // The sending strip goes first, then the receiving one. Loading reads them back as
        // mChannel and mSendChannel.
        return new cSendLevelSoftSetting(static_cast<eSoftFunction>(function),
                                         mSendChannelSelectForm->GetSelectedChannelStripKey(),
                                         mReceiveChannelSelectForm->GetSelectedChannelStripKey(),
                                         mMinMaxGainForm->GetMinGain(), mMinMaxGainForm->GetMaxGain());
    case SOFT_TAP_TEMPO:
        return new cTapTempoSoftSetting(mFXUnitSelectForm->IsGlobal(),
                                        static_cast<UBYTE>(mFXUnitSelectForm->GetSelectedFXUnit()),
                                        mFXUnitSelectForm->IsLeftSide());
    case SOFT_SCENE_RECALL:
        return new cSceneRecallSoftSetting(mPatchSelectForm->GetSelectedPatch());
    case SOFT_CUSTOM_MIDI: {
        std::vector<UBYTE> press;
        std::vector<UBYTE> release;
        // Each message is fetched with the same limit, kMaxMIDIBytes.
        mCustomMIDISoftkeyForm->GetPressMessage(press, kMaxMIDIBytes);
        mCustomMIDISoftkeyForm->GetReleaseMessage(release, kMaxMIDIBytes);
        return new cCustomMIDISoftSetting(press, release);
    }
    case SOFT_PAFL_CLEAR:
        return new cPAFLClearSoftSetting;
    case SOFT_SCENE_GO:
        // One row covers two kinds of setting: Go builds a cSceneGoSoftSetting, Next and Previous
        // a cSceneSelectSoftSetting with direction 0 or 1. SetSubFormsFromSetting uses the same
        // two numbers.
        switch (mSceneNextPreviousGoForm->GetMode()) {
        case cSceneNextPreviousGoForm::MODE_GO:
            return new cSceneGoSoftSetting(mSceneNextPreviousGoForm->GetIncrementMode());
        case cSceneNextPreviousGoForm::MODE_NEXT:
            return new cSceneSelectSoftSetting(0);
        case cSceneNextPreviousGoForm::MODE_PREVIOUS:
            return new cSceneSelectSoftSetting(1);
        default:
            VX_REPORT_ERROR("Unknown Scene function: %d", function);
            return new cUnusedSoftSetting;
        }
    default:
        VX_REPORT_ERROR("Unknown Softkey function: %d", function);
        return new cUnusedSoftSetting;
    }
}

void cSoftkeySetupForm::SetUIFromSoftkeySetting(const cSoftSetting* setting)
{
    if (setting == nullptr)
        return;
    // The setters below emit FormControlsChanged one by one. Cut off, they cannot trigger
    // comparisons of a half-filled page; one comparison follows at the end.
    DisconnectFormControls();
    // The function comes first: the function list stays connected, so selecting its row runs
    // FunctionSelectionChanged, which offers the channel types before the stored channel is
    // selected.
    SelectFunctionForSetting(setting->GetFunction());
    SetSubFormsFromSetting(setting);
    // Compares the page as loaded, replacing whatever the selection of the function made of
    // mChangesPending.
    UpdateChangedState();
    ConnectFormControls();
}

void cSoftkeySetupForm::SelectFunctionForSetting(int function)
{
    const int shown = ShownFunction(function);
    // A function without a row leaves the selection as it is; SetSubFormsFromSetting then reports
    // it.
    for (int row = 0; row < kNumberOfFunctionRows; ++row) {
        if (kFunctionRows[row].mFunction == shown) {
            mFunctionList->SetSelectedIndex(row);
            return;
        }
    }
}

void cSoftkeySetupForm::SetSubFormsFromSetting(const cSoftSetting* setting)
{
    const int function = setting->GetFunction();
    switch (function) {
    case SOFT_UNUSED:
    case SOFT_PAFL_CLEAR:
        break;
    case SOFT_ON:
    case SOFT_MUTE:
    case SOFT_SEL:
    case SOFT_MIX:
    case SOFT_PAFL:
    case SOFT_TALKBACK_ASSIGN:
        // The casts in this switch guard against a setting whose class does not fit its function:
        // its panels are then left as they are. This branch sets the LED switch for each of its
        // functions, though its frame is shown for SOFT_MUTE alone.
        if (const auto* channel = dynamic_cast<const cChannelBasedSoftSetting*>(setting)) {
            mChannelSelectForm->SetSelectedChannelStripKey(channel->mChannel);
            mInvertLEDForm->SetLEDInverted(function == SOFT_ON ? 1 : 0);
        }
        break;
    case SOFT_SEL_MIX_PAFL:
    case SOFT_SEL_MIX_PAFL_SCENE:
        if (const auto* combo = dynamic_cast<const cPAFLComboSoftSetting*>(setting)) {
            mChannelSelectForm->SetSelectedChannelStripKey(combo->mChannel);
            mSelMixPAFLComboForm->SetPAFLComboType(combo->mComboType);
            mSelMixPAFLComboForm->SetSceneNumber(combo->mScene);
        }
        break;
    case SOFT_LEVEL_UP:
    case SOFT_LEVEL_DOWN:
        if (const auto* level = dynamic_cast<const cLevelSoftSetting*>(setting)) {
            mChannelSelectForm->SetSelectedChannelStripKey(level->mChannel);
            mMinMaxGainForm->SetMinGain(level->mMinGain);
            mMinMaxGainForm->SetMaxGain(level->mMaxGain);
        }
        break;
    case SOFT_SEND_LEVEL_UP:
    case SOFT_SEND_LEVEL_DOWN:
        // The receive type re-offers the send types before the sending channel is set.
        if (const auto* send = dynamic_cast<const cSendLevelSoftSetting*>(setting)) {
            // In this setting mSendChannel is the receiving strip and mChannel the sending one, so
            // the names cross over to the selectors.
            mReceiveChannelSelectForm->SetSelectedChannelStripKey(send->mSendChannel);
            mSendChannelSelectForm->SetSelectedChannelStripKey(send->mChannel);
            mMinMaxGainForm->SetMinGain(send->mMinGain);
            mMinMaxGainForm->SetMaxGain(send->mMaxGain);
        }
        break;
    case SOFT_TAP_TEMPO_UNVERSIONED:
    case SOFT_TAP_TEMPO:
        if (const auto* tap = dynamic_cast<const cTapTempoSoftSetting*>(setting)) {
            mFXUnitSelectForm->SetGlobal(tap->mGlobal ? 1 : 0);
            mFXUnitSelectForm->SetSelectedFXUnit(tap->mFXUnit);
            mFXUnitSelectForm->SetLeftSide(tap->mFirstDelay ? 1 : 0);
        }
        break;
    case SOFT_SCENE_RECALL:
        // A stored scene outside 1 to 500 is refused by the panel, which keeps the scene it shows.
        if (const auto* recall = dynamic_cast<const cSceneRecallSoftSetting*>(setting))
            mPatchSelectForm->SetSelectedPatch(recall->mScene);
        break;
    case SOFT_CUSTOM_MIDI_UNVERSIONED:
    case SOFT_CUSTOM_MIDI:
        if (const auto* midi = dynamic_cast<const cCustomMIDISoftSetting*>(setting)) {
            mCustomMIDISoftkeyForm->SetPressMessage(midi->mPressMessage);
            mCustomMIDISoftkeyForm->SetReleaseMessage(midi->mReleaseMessage);
        }
        break;
    case SOFT_SCENE_GO_UNVERSIONED:
    case SOFT_SCENE_GO:
        if (const auto* go = dynamic_cast<const cSceneGoSoftSetting*>(setting)) {
            mSceneNextPreviousGoForm->SetMode(cSceneNextPreviousGoForm::MODE_GO);
            // A mode the panel does not know is reported there and leaves the switch unchanged.
            mSceneNextPreviousGoForm->SetIncrementMode(static_cast<eIncrementMode>(go->mIncrementMode));
        }
        break;
    case SOFT_SCENE_SELECT:
        if (const auto* select = dynamic_cast<const cSceneSelectSoftSetting*>(setting)) {
            // Any direction other than 0 or 1 leaves the mode row untouched.
            if (select->mDirection == 0)
                mSceneNextPreviousGoForm->SetMode(cSceneNextPreviousGoForm::MODE_NEXT);
            else if (select->mDirection == 1)
                mSceneNextPreviousGoForm->SetMode(cSceneNextPreviousGoForm::MODE_PREVIOUS);
        }
        break;
    default:
        VX_REPORT_ERROR("Unknown Softkey function: %d", function);
        break;
    }
}

std::shared_ptr<const cSoftSetting> cSoftkeySetupForm::GetSelectedStoredSetting() const
{
    // Null means there is nothing to compare with or to load. LoadSelectedSoftkeySetting then
    // leaves the page alone, and UpdateChangedState keeps the flag.
    if (mSoftControls == nullptr)
        return nullptr;
    // Reads the key selected in the list, which differs from mEditedSoftkey while a popup asks
    // about unsaved changes.
    return mSoftControls->GetSoftSwitchSetting(static_cast<UWORD>(mUi->mSoftkeyListbox->GetSelectedIndex()));
}

void cSoftkeySetupForm::UpdateChangedState()
{
    const std::unique_ptr<cSoftSetting> built(BuildNewSoftkeySettingFromUI());
    const std::shared_ptr<const cSoftSetting> stored = GetSelectedStoredSetting();
    // The flag is recomputed from the contents, not set by the mere fact of a change: turning a
    // switch on and off again ends with no changes pending.
    if (built && stored)
        mChangesPending = *built != *stored;
    UpdateButtons();
}

void cSoftkeySetupForm::UpdateButtons()
{
    // Apply needs a change and existing channels; Cancel needs only the change, so an invalid
    // selection can still be dropped.
    mUi->mApplyButton->setEnabled(mChangesPending && mSelectionValid);
    mUi->mResetButton->setEnabled(mChangesPending);
}

void cSoftkeySetupForm::ChannelSelectionValidityChanged()
{
    // A function without channel selectors, such as SOFT_PAFL_CLEAR, stays valid because the loop
    // has nothing to check. For the send functions one missing channel is enough to disable Apply.
    mSelectionValid = true;
    for (const cChannelSelectForm* selector : std::as_const(mActiveChannelSelectors)) {
        if (!selector->SelectedChannelExists()) {
            mSelectionValid = false;
            break;
        }
    }
    UpdateButtons();
}

void cSoftkeySetupForm::FormControlsChanged()
{
    UpdateChangedState();
}

void cSoftkeySetupForm::SoftKeySelectionChanged()
{
    // The list has already moved to the new key. If changes are pending, mEditedSoftkey keeps the
    // old one until the popup is answered, so that Apply can still store to it.
    if (IsChangeAllowed()) {
        mEditedSoftkey = static_cast<UWORD>(mUi->mSoftkeyListbox->GetSelectedIndex());
        // The panels are reset before loading, since a setting fills only the panels of its own
        // function and the others would keep the previous key's values.
        ResetOptionForms();
        LoadSelectedSoftkeySetting();
    } else {
        controlforms::DisconnectIfConnected(mUi->mSoftkeyListbox);
    }
}

bool cSoftkeySetupForm::IsChangeAllowed()
{
    // Must be false before a switch of key goes through. Otherwise the popup depends on the
    // channels: applying is offered only when the selected ones exist.
    if (!mChangesPending)
        return true;
    (mSelectionValid ? mUnsavedChangesPopup : mInvalidUnsavedChangesPopup)->Display();
    return false;
}

void cSoftkeySetupForm::LoadSelectedSoftkeySetting()
{
    if (const std::shared_ptr<const cSoftSetting> stored = GetSelectedStoredSetting())
        SetUIFromSoftkeySetting(stored.get());
}

void cSoftkeySetupForm::ResetOptionForms()
{
    // Keeps the resets from each starting a comparison. The connections are restored at the end,
    // so the load that follows disconnects them once more by itself.
    DisconnectFormControls();
    mChannelSelectForm->ResetSelection();
    mInvertLEDForm->ResetControls();
    mSendChannelSelectForm->ResetSelection();
    mReceiveChannelSelectForm->ResetSelection();
    mSelMixPAFLComboForm->ResetControls();
    mMinMaxGainForm->ResetControls();
    mPatchSelectForm->ResetControls();
    mFXUnitSelectForm->ResetControls();
    mCustomMIDISoftkeyForm->ResetControls();
    mSceneNextPreviousGoForm->ResetControls();
    ConnectFormControls();
}

void cSoftkeySetupForm::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    // Answers of any other popup are ignored.
    if (popup != mUnsavedChangesPopup && popup != mInvalidUnsavedChangesPopup)
        return;
    switch (result) {
    case MESSAGE_RESULT_POSITIVE:
        if (popup == mUnsavedChangesPopup) {
            // The order is essential: this stores to the old key in mEditedSoftkey and clears
            // mChangesPending, so the next call passes IsChangeAllowed and loads the newly
            // selected key. The other way round, the popup would open again.
            ApplyButtonPressed();
            SoftKeySelectionChanged();
        }
        break;
    case MESSAGE_RESULT_NEGATIVE:
        // Loads the new key directly, because the changes being discarded still count as pending
        // and SoftKeySelectionChanged would ask again. The load recomputes the flag.
        mEditedSoftkey = static_cast<UWORD>(mUi->mSoftkeyListbox->GetSelectedIndex());
        ResetOptionForms();
        LoadSelectedSoftkeySetting();
        break;
    case MESSAGE_RESULT_NO_ACTION:
        // Going back to the edited key must not run the slot: with changes still pending it would
        // display the popup again. The edits on the panels stay as they are.
        disconnect(mUi->mSoftkeyListbox, &cListboxWidget::SelectedItemChanged, this,
                   &cSoftkeySetupForm::SoftKeySelectionChanged);
        mUi->mSoftkeyListbox->SelectIndex(mEditedSoftkey);
        connect(mUi->mSoftkeyListbox, &cListboxWidget::SelectedItemChanged, this,
                &cSoftkeySetupForm::SoftKeySelectionChanged);
        break;
    default:
        break;
    }
}

void cSoftkeySetupForm::StoreSettingForSoftkey()
{
    const std::unique_ptr<cSoftSetting> setting(BuildNewSoftkeySettingFromUI());
    if (mSoftControls == nullptr)
        return;
    // Goes to mEditedSoftkey, not to the selected row, which may already be the next key. Switch
    // and LED get the same setting, which is destroyed when this method ends.
    mSoftControls->SetSoftSwitchSetting(mEditedSoftkey, setting.get(), nullptr);
    mSoftControls->SetSoftLEDSetting(mEditedSoftkey, setting.get(), nullptr);
}

void cSoftkeySetupForm::ApplyButtonPressed()
{
    StoreSettingForSoftkey();
    // Cleared directly, without a new comparison: the selected key may already differ from the one
    // just stored.
    mChangesPending = false;
    UpdateButtons();
}

void cSoftkeySetupForm::ResetButtonPressed()
{
    // Loading sets the function and its panels back and recomputes the flag, which disables both
    // buttons once page and stored setting agree. Panels of other functions are not reset.
    LoadSelectedSoftkeySetting();
}

void cSoftkeySetupForm::ReceiveChannelTypeChanged(eChannelStripType type)
{
    // Taken before the new offer, which may change the selection.
    const sChannelStripKey previous = mSendChannelSelectForm->GetSelectedChannelStripKey();
    sChannelStripTypeList offer;
    // Also runs while a setting is loaded, since this connection is not among those cut by
    // DisconnectFormControls. An unknown type is reported and leaves the previous offer in place.
    switch (type) {
    case STRIP_MONO_AUX:
    case STRIP_STEREO_AUX:
        offer = ListOf(kSendToAuxTypes);
        break;
    case STRIP_MONO_FX_SEND:
    case STRIP_STEREO_FX_SEND:
        offer = ListOf(kSendToFXSendTypes);
        break;
    case STRIP_MONO_MATRIX:
    case STRIP_STEREO_MATRIX:
        offer = ListOf(kSendToMatrixTypes);
        break;
    default:
        VX_REPORT_ERROR("Invalid receive channel type %d", int(type));
        return;
    }
    mSendChannelSelectForm->SetAvailableChannelTypes(offer, tr("Send Channel Type"));
    // The sending strip is kept where it still fits: going from an aux to a matrix, a mono group
    // stays selected, while an input is no longer offered and is not restored.
    if (mSendChannelSelectForm->IsChannelTypeAvailable(previous.mStripType))
        mSendChannelSelectForm->SetSelectedChannelStripKey(previous);
}

void cSoftkeySetupForm::SwitchSettingChanged(UWORD index)
{
    // Other keys need no action, as their settings are read from the manager when they are
    // selected.
    if (index != static_cast<UWORD>(mUi->mSoftkeyListbox->GetSelectedIndex()))
        return;
    // The reload replaces what the page shows, including edits not yet applied, and does not ask
    // first.
    ResetOptionForms();
    LoadSelectedSoftkeySetting();
}

void cSoftkeySetupForm::LEDSettingChanged(UWORD index)
{
    SwitchSettingChanged(index);
}
