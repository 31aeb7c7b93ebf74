/*
 * Runs the page where scenes are picked, named, stored, recalled, copied, pasted and deleted,
 * leaving the work itself to the patch intermediate in mPatches; that pointer, the playlist
 * manager, the preferences and the users may each be null. The list holds rows for all scenes or
 * for the cue list, and its selected row and the intermediate's next-scene index follow each other
 * in both directions. Questions and the keyboard remember the scene they were opened for, because
 * the selection can move meanwhile. A store is either sent, its answer awaited through mSentStore,
 * or it waits as mPendingStore with the Store button off until it is sent, dropped, replaced or
 * timed out. The recall-filter page takes the place of the list panels while it is shown.
 */
#include "touchscreen/forms/scenes/scenesform.h"

#include "console/managers/uiuserprofilemanager.h"
#include "model/scenes/patchintermediate.h"
#include "model/scenes/scenesafeparameters.h"
#include "net/core/errorreport.h"
#include "net/files/preferencesmanager.h"
#include "net/files/sceneplaylistmanager.h"
#include "touchscreen/forms/scenes/embeddedpatchrecallform.h"
#include "touchscreen/forms/scenes/scenepagestyles.h"
#include "touchscreen/forms/scenes/scenesafesform.h"
#include "ui/keyboards/keyboardform.h"
#include "ui/constants/fonts.h"
#include "ui/constants/pageconstants.h"
#include "ui/constants/styles.h"
#include "ui/constants/uitranslators.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/controls/valuewidget.h"
#include "ui/controls/vxccvalueinterpreterqobject.h"
#include "ui/framework/permissionblockingwidget.h"
#include "ui/framework/popupmessage.h"
#include "ui/images/imagemanager.h"
#include "ui/lists/listboxcontroldriverwrapper.h"
#include "ui/lists/listboxwidget.h"
#include "ui/lists/scenelistwidgetpainter.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/switches/radiobuttoncontainer.h"
#include "ui/switches/switchwidget.h"
#include "ui/toolbars/southtoolbarcontextmenu.h"
#include "ui/widgets/imagewidget.h"
#include "ui/widgets/labeledcomponent.h"
#include "ui/widgets/styledpanel.h"
#include "ui_scenesform.h"

#include <QMouseEvent>
#include <QTextEdit>
#include <QTimer>

namespace {

constexpr int kScenesPanelStyle = 3;
constexpr int kScenesTitledPanelStyle = 8;
constexpr UBYTE kScenesTitleBand = 32;
// In 1/256 s: 20 s x 256 = 5120.
constexpr UWORD kCrossFadeMaximum = 5120;
constexpr cParameterMethod kNextCrossfadeTimeMethod = cPatchIntermediate::P_NEXT_CROSSFADE_TIME;
constexpr int kOptionsMenuSize = 150;

QImage ScenesIcon(const char* path)
{
    return cImageManager::Instance()->GetImage(QString::fromLatin1(path));
}

} // namespace

// The order matters. The rows exist before a list can be filled, the widgets before they are
// connected, and the options menu before PermissionChanged is called, which enables or disables
// it. Filling the list comes after MakeConnections, so the selection it makes already reaches
// SelectedSceneChanged and fills the name and description.
cScenesForm::cScenesForm(cScenePlaylistManager* playlistManager, QWidget* parent, const sScenePageServices& services)
    : cFormBase(parent)
    , mUi(std::make_unique<Ui_cScenesForm>())
    , mPlaylistManager(playlistManager)
    , mPatches(services.mPatches)
    , mPreferences(services.mPreferences)
    , mUsers(services.mUsers)
{
    SetHelpLinks(QStringLiteral("SceneManager"));

    mRowOwner = new QObject(this);
    // Row i shows scene i, so in the all-scenes list a row index and a scene number are the same
    // thing; NextPatchIndexChanged and SelectedSceneChanged depend on that.
    for (int i = 0; i < kNumberOfScenes; ++i)
        mAllScenesRows[std::size_t(i)] = new cSceneListWidgetPainter(static_cast<UWORD>(i), mRowOwner, mPatches);
    BuildCueListRows();

    mPendingStoreTimer = new QTimer(this);
    mPendingStoreTimer->setSingleShot(true);
    mPendingStoreTimer->setInterval(kDefaultStoreWaitMs);
    connect(mPendingStoreTimer, &QTimer::timeout, this, &cScenesForm::PendingStoreTimedOut);

    mUi->setupUi(this);
    SetupWidgets();
    SetupOptionsMenu();
    MakeConnections();

    // Without an intermediate the page starts with all scenes. A value other than 0 or 1 selects
    // no button and leaves the list unfilled.
    const int activeList = mPatches ? mPatches->GetActivePlaylist() : 0;
    if (activeList == 0) {
        mListSelector->SetSelectedButton(mUi->mAllScenesButton);
        AllScenesListSelected();
    } else if (activeList == 1) {
        mListSelector->SetSelectedButton(mUi->mCurrentPlaylistButton);
        CueListSelected();
    }

    AddPermissionBlockers();
    if (mUsers != nullptr) {
        connect(mUsers, &cUIUserProfileManager::PermissionChanged, this, &cScenesForm::PermissionChanged);
        // Plays the current permissions through the slot once, since the signal tells only of
        // later changes. The slot passes over all but the scene edit permission.
        for (int p = 0; p < ScenePages::kNumberOfPermissions; ++p)
            PermissionChanged(mUsers->CurrentUserHasPermission(eUserPermissions(p)), eUserPermissions(p));
    }
}

// Qt deletes the page's children, among them mRowOwner with the row painters, only after this body
// has run, so the list and its rows are still whole here.
cScenesForm::~cScenesForm()
{
    // A store still waiting is taken back: with the page gone (the touch-screen window is made
    // again at every connect) nobody would hear how it went, and it would store whatever settings
    // are in force when it goes, the unit's after a connect.
    if (mPendingStore != kNoScene && mPatches != nullptr && mPatches->CancelWaitingStore(mPendingStore))
        VX_REPORT_ERROR("Store of patch %d given up - the Scenes page closed before it could be sent", mPendingStore);
    // The list lets go of the rows before they go.
    mUi->mSceneList->RemoveAllItems();
}

// Needs setupUi to have run. The crossfade value and the scene list share the one installed
// external controller fetched here. The two hidden sub-pages are not built here but left to
// MakeHiddenPanelsLater.
void cScenesForm::SetupWidgets()
{
    mKeyboard = new cKeyboardForm(QString(), kKeyboardButtonsApplyCancel, CHARSET_FULL, 0, this);
    mKeyboard->hide();

    for (cTextDisplay* label : { mUi->mNameLabel, mUi->mDescriptionLabel }) {
        label->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->SetFontAndColour(&FC_SWIS_BLKCN_11_255_255_255);
    }
    mUi->mNameLabel->SetText(tr("Name"));
    mUi->mDescriptionLabel->SetText(tr("Description"));

    // The crossfade time of the next scene: 0 to 20 s in 1/256 s, one decimal.
    mCrossFadeWidget = new cValueWidget(&FC_SWIS_BLKCN_12_255_255_255, &FC_SWIS_BLKCN_12_255_255_255, 1, this);
    mCrossFadeWidget->setFixedSize(100, 44);
    mCrossFadeWidget->setObjectName(QStringLiteral("mCrossFadeValue"));
    cExternalControllerManagerBase* controller = cExternalControllerManagerBase::GetInstalled();
    mCrossFadeDriver = new cUserControlDriverWrapper({ CC_DISPLAY_SECONDS_256THS, 1, false }, mCrossFadeWidget,
                                                     "Scene Cross Fade TextField", 0, kCrossFadeMaximum, 0, controller,
                                                     eControlRepresentation::LINEAR);
    // Made without a parent, so it is given to the widget it drives and is deleted with it.
    mCrossFadeDriver->setParent(mCrossFadeWidget);
    if (mCrossFadeDriver->GetValueInterpreter() != nullptr)
        mCrossFadeWidget->ConnectValueInterpreter(mCrossFadeDriver->GetValueInterpreter());
    mUi->mCrossFade->Setup(tr("Crossfade Time"), &FC_SWIS_BLKCN_11_255_255_255, mCrossFadeWidget, 2, 0);
    // The crossfade time is bound to the intermediate by object name and method, so no slot of
    // this page handles its changes.
    mCrossFadeDriver->Link(cPatchIntermediate::kObjectName, kNextCrossfadeTimeMethod, 0);

    mUi->mNameEdit->installEventFilter(this);
    mUi->mDescriptionEdit->installEventFilter(this);
    // In a Qt text edit the mouse events arrive at the viewport, not at the edit itself; without
    // this filter a tap on the description text would not open the keyboard.
    mUi->mDescriptionEdit->viewport()->installEventFilter(this);
    mUi->mNameEdit->setFont(FONT_SWIS_BLKCN_15);
    mUi->mDescriptionEdit->setFont(FONT_SWIS_BLKCN_9);

    mUi->mListPanel->SetStyle(kScenesPanelStyle, true);
    mUi->mControlsPanel->SetStyle(kScenesPanelStyle, true);
    mUi->mRecallControlsPanel->SetStyle(kScenesTitledPanelStyle, true);
    mUi->mRecallControlsPanel->SetTitle(tr("Recall"), kScenesTitleBand, Qt::Vertical, Qt::AlignHCenter);
    mUi->mModifyControlPanel->SetStyle(kScenesTitledPanelStyle, true);
    mUi->mModifyControlPanel->SetTitle(tr("Modify"), kScenesTitleBand, Qt::Vertical, Qt::AlignHCenter);

    ScenePages::SetButton(mUi->mRecallButton, cUICommonTr::tr("Recall", "Button label"), GREEN_KEY_STYLE);
    ScenePages::SetButton(mUi->mDeleteButton, tr("Delete"), RED_KEY_STYLE);
    ScenePages::SetButton(mUi->mStoreButton, cUICommonTr::tr("Store", "Button label"), AMBER_KEY_STYLE);
    ScenePages::SetButton(mUi->mEmbeddedPatchRecallButton, tr("Embedded Recall", "Button label"), GREEN_KEY_STYLE);
    ScenePages::SetButton(mUi->mRecallSafesButton, tr("Recall Filter"), BLUE_KEY_STYLE);
    ScenePages::SetButton(mUi->mCopyButton, cUICommonTr::tr("Copy", "Button label"), GREY_KEY_STYLE);
    ScenePages::SetButton(mUi->mPasteButton, cUICommonTr::tr("Paste", "Button label"), GREY_KEY_STYLE);
    ScenePages::SetButton(mUi->mAllScenesButton, tr("All Scenes"), GREEN_LATCH_KEY_STYLE);
    ScenePages::SetButton(mUi->mCurrentPlaylistButton, tr("Current Cue List"), GREEN_LATCH_KEY_STYLE);
    mUi->mRecallIcon->SetImage(ScenesIcon(":/Icons/GreenDisc.png"), cImageWidget::SCALE_FIXED_SIZE);
    mUi->mDeleteIcon->SetImage(ScenesIcon(":/Icons/Delete.png"), cImageWidget::SCALE_FIXED_SIZE);
    mUi->mEmbeddedPatchRecallIcon->SetImage(ScenesIcon(":/Icons/Embedded_Recall.png"), cImageWidget::SCALE_FIXED_SIZE);
    mUi->mEditIcon->SetImage(ScenesIcon(":/Icons/Edit.png"), cImageWidget::SCALE_FIXED_SIZE);
    // The Store button shows the image manager's store icon, as its neighbours show theirs.
    mUi->mStoreIcon->SetImage(ScenesIcon(":/Icons/Store.png"), cImageWidget::SCALE_FIXED_SIZE);

    mListSelector = new cRadioButtonContainer(this);
    mListSelector->AddButton(mUi->mAllScenesButton);
    mListSelector->AddButton(mUi->mCurrentPlaylistButton);

    mSceneListDriver = new cListboxControlDriverWrapper(mUi->mSceneList, "Scenes List", controller,
                                                        LISTBOX_DRIVER_CC_DELTA);
    mSceneListDriver->setParent(mUi->mSceneList);

    mRecallFilterShown = false;
    mEmbeddedRecallShown = false;
    MakeHiddenPanelsLater();
}

// Builds the two hidden sub-pages one per round, so that the event loop runs between them. Round
// one makes the filter page and arms again, round two makes the embedded recall page, and the next
// call finds both and stops. A page the user has opened in the meantime already exists and is not
// made twice.
void cScenesForm::MakeHiddenPanelsLater()
{
    if (mMakeHiddenPanelsArmed || (mRecallFilterForm != nullptr && mEmbeddedPatchRecallForm != nullptr))
        return;
    // Keeps a second call from starting another chain of timers while one is under way.
    mMakeHiddenPanelsArmed = true;
    // A zero timer posted while the page is built runs with its first paint; the second hop comes
    // after that paint.
    QTimer::singleShot(0, this, [this] {
        // With this page as the context object, Qt drops the pending call if the page is deleted
        // first.
        QTimer::singleShot(0, this, [this] {
            // Cleared before the work, or the call at the end of the round would return at once
            // and the second page would not be made here.
            mMakeHiddenPanelsArmed = false;
            if (mRecallFilterForm == nullptr)
                GetRecallFilterForm();
            else
                GetEmbeddedPatchRecallForm();
            MakeHiddenPanelsLater();
        });
    });
}

// Makes the filter page on first need, whether that is the deferred round or an early press of the
// button, and hands out the same one afterwards.
cSceneSafesForm* cScenesForm::GetRecallFilterForm()
{
    if (mRecallFilterForm != nullptr)
        return mRecallFilterForm;
    mRecallFilterForm = new cSceneSafesForm("Recall Filters Net Object", sSceneSafeManagerParameters::kScenesPageRecallFilterManagerName,
                                            cSceneSafesForm::RECALL_FILTER_DISPLAY_MODE, this);
    mRecallFilterForm->SetPatchIntermediate(mPatches);
    // Hidden before it joins the layout: Qt shows a widget added to a visible parent's layout
    // unless it was hidden explicitly, and it would then appear beside the list.
    mRecallFilterForm->hide();
    mUi->horizontalLayout->addWidget(mRecallFilterForm);
    // The filter page is the current sub-page only while it is shown.
    AddSubForm(mRecallFilterForm, false);
    connect(mRecallFilterForm, &cSceneSafesForm::RequestToClose, this, &cScenesForm::RecallSafesClosing);
    return mRecallFilterForm;
}

// Made on first need like the filter page, but neither put in the layout nor registered as a
// sub-form. The page learns whether it is open from its DisplayingState signal.
cEmbeddedPatchRecallForm* cScenesForm::GetEmbeddedPatchRecallForm()
{
    if (mEmbeddedPatchRecallForm != nullptr)
        return mEmbeddedPatchRecallForm;
    mEmbeddedPatchRecallForm = new cEmbeddedPatchRecallForm(this);
    connect(mEmbeddedPatchRecallForm, &cEmbeddedPatchRecallForm::DisplayingState, this,
            &cScenesForm::EmbeddedPatchRecallFormState);
    return mEmbeddedPatchRecallForm;
}

void cScenesForm::SetupOptionsMenu()
{
    mOptionsMenu = new cSouthToolbarContextMenu(kOptionsMenuSize, kOptionsMenuSize, this);
    SetSouthToolbarContextMenu(mOptionsMenu);
    SetContextMenuCaption(cUICommonTr::tr("OPTIONS", "Context menu label"));
    QWidget* content = mOptionsMenu->GetContentPanel();
    mConfirmationSwitch = new cSwitchWidget(content);
    mConfirmationSwitch->setFixedSize(60, 35);
    mConfirmationSwitch->SetStyle(GREEN_BUTTON_STYLE);
    // Set before the switch is connected, so that showing the stored preference cannot write it
    // back. Without preferences the switch shows off and controls nothing.
    mConfirmationSwitch->SetState(mPreferences && mPreferences->GetSceneEditingConfirmation() ? 1 : 0);
    if (mPreferences != nullptr) {
        connect(mPreferences, &cPreferencesManager::SceneEditingConifmrationChange, this,
                &cScenesForm::SceneEditingConifmrationChange);
        connect(mConfirmationSwitch, &cSwitchWidget::StateChangedSignal, mPreferences,
                &cPreferencesManager::SetSceneEditingConifmration);
    }
    auto* labelled = new cLabeledComponent(content);
    labelled->setObjectName(QStringLiteral("mConfirmationComponent"));
    labelled->Setup(tr("Scene Editing\nConfirmation"), &FC_SWIS_BLKCN_12_255_255_255, mConfirmationSwitch, 2, 0);
    labelled->setGeometry(26, 30, 100, 90);
}

// The button slots run on release, whatever their names say. The null checks mean that a page
// without an intermediate or a playlist manager still works as a page but hears nothing from them.
void cScenesForm::MakeConnections()
{
    connect(mUi->mRecallButton, &cSwitchWidget::Released, this, &cScenesForm::RecallButtonPressed);
    connect(mUi->mDeleteButton, &cSwitchWidget::Released, this, &cScenesForm::DeleteButtonPressed);
    connect(mUi->mCopyButton, &cSwitchWidget::Released, this, &cScenesForm::CopyButtonPressed);
    connect(mUi->mPasteButton, &cSwitchWidget::Released, this, &cScenesForm::PasteButtonPressed);
    connect(mUi->mEmbeddedPatchRecallButton, &cSwitchWidget::Released, this,
            &cScenesForm::EmbeddedPatchRecallButtonPressed);
    connect(mUi->mStoreButton, &cSwitchWidget::Released, this, &cScenesForm::StoreButtonPressed);
    // Queued, so the panels are swapped only after the button has finished handling its own
    // release.
    connect(mUi->mRecallSafesButton, &cSwitchWidget::Released, this, &cScenesForm::RecallSafesPressed,
            Qt::QueuedConnection);
    connect(mKeyboard, &cKeyboardForm::KeyboardResult, this, &cScenesForm::KeyboardResult);
    connect(mUi->mSceneList, &cListboxWidget::SelectedItemChanged, this, &cScenesForm::SelectedSceneChanged);
    if (mPatches != nullptr) {
        // Most of the intermediate's signals are queued: they are handled from the event loop,
        // after the call that raised them has returned. StoreSelectedScene relies on this, because
        // it notes the sent scene only once StoreWhenIdle has returned.
        connect(mPatches, &cPatchIntermediate::PatchNameChanged, this, &cScenesForm::PatchNameChanged,
                Qt::QueuedConnection);
        connect(mPatches, &cPatchIntermediate::PatchDescriptionChanged, this, &cScenesForm::PatchDescriptionChanged,
                Qt::QueuedConnection);
        // Not queued, so a change raised on this thread moves the selection before the call that
        // caused it returns.
        connect(mPatches, &cPatchIntermediate::NextPatchIndexChanged, this, &cScenesForm::NextPatchIndexChanged);
        connect(mPatches, &cPatchIntermediate::WaitingStoreSent, this, &cScenesForm::WaitingStoreSent,
                Qt::QueuedConnection);
        connect(mPatches, &cPatchIntermediate::WaitingStoreDropped, this, &cScenesForm::WaitingStoreDropped,
                Qt::QueuedConnection);
        connect(mPatches, &cPatchIntermediate::PatchStoreFinished, this, &cScenesForm::PatchStoreFinished,
                Qt::QueuedConnection);
        connect(mPatches, &cPatchIntermediate::PatchRecallFailed, this, &cScenesForm::PatchRecallFailed,
                Qt::QueuedConnection);
        connect(mPatches, &cPatchIntermediate::PatchNotStoredOnUnit, this, &cScenesForm::PatchNotStoredOnUnit,
                Qt::QueuedConnection);
    }
    if (mPlaylistManager != nullptr)
        connect(mPlaylistManager, &cScenePlaylistManager::PlaylistChanged, this, &cScenesForm::PlaylistChanged);
    connect(mListSelector, qOverload<cSwitchWidget*>(&cRadioButtonContainer::SelectedButtonChanged), this,
            &cScenesForm::SelectedListChanged);
    // Uses the holder only if there is one already; without it a mixer configuration change does
    // not close the filter page.
    if (cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance())
        connect(holder, &cKivUIManagerHolder::MixerConfigurationChanged, this, &cScenesForm::MixerConfigurationChanged);
}

// Editing, storing and recalling have separate permissions. Copy, paste, the filter, embedded
// recalls and the crossfade time count as editing; the two list buttons are not covered, so
// switching lists needs no permission.
void cScenesForm::AddPermissionBlockers()
{
    for (QWidget* widget : std::initializer_list<QWidget*> { mUi->mNameEdit, mUi->mDescriptionEdit,
                                                             mUi->mRecallSafesButton, mUi->mDeleteButton,
                                                             mUi->mCopyButton, mUi->mPasteButton,
                                                             mUi->mEmbeddedPatchRecallButton, mUi->mCrossFade })
        new cPermissionBlockingWidget(widget, this, PERMISSION_SCENE_EDIT, mUsers);
    new cPermissionBlockingWidget(mUi->mStoreButton, this, PERMISSION_SCENE_STORE, mUsers);
    new cPermissionBlockingWidget(mUi->mRecallButton, this, PERMISSION_SCENE_RECALL, mUsers);
}

// --- Lists ----------------------------------------------------------------------------------

bool cScenesForm::IsShowingCueList() const
{
    // The selector is what tells which list is in view, so a button has to be selected before its
    // list is filled. With neither button selected this answers as for all scenes.
    return mListSelector->GetSelectedButton() == mUi->mCurrentPlaylistButton;
}

// Rebuilds the cue list rows, skipping positions that hold no valid scene, and records which row
// each position got. If positions 0, 1 and 2 hold scene 5, nothing and scene 9, the rows are 0 for
// position 0 and 1 for position 2. The old rows are deleted here, so the list widget must not be
// holding them.
void cScenesForm::BuildCueListRows()
{
    UWORD rows = 0;
    for (int p = 0; p < kNumberOfScenes; ++p) {
        const std::size_t position = std::size_t(p);
        delete mCueListRows[position];
        mCueListRows[position] = nullptr;
        // An empty position also reads 0, the same as the first row, so a search by row index has
        // to check the row pointer too.
        mCueRowIndex[position] = 0;
        const UWORD scene = mPlaylistManager ? mPlaylistManager->GetPlaylist()[position] : kNoScene;
        if (scene < kNumberOfScenes) {
            mCueListRows[position] = new cSceneListWidgetPainter(scene, mRowOwner, mPatches);
            mCueRowIndex[position] = rows++;
        }
    }
}

void cScenesForm::AllScenesListSelected()
{
    mUi->mSceneList->RemoveAllItems();
    for (cSceneListWidgetPainter* row : mAllScenesRows)
        mUi->mSceneList->AddItem(row);
    mUi->mSceneList->UpdateList();
    // Comes after the fill, because the row to select has to be in the list.
    if (mPatches != nullptr)
        NextPatchIndexChanged(mPatches->GetNextPatchIndex());
    SetSceneControlsEnabled(true);
}

void cScenesForm::CueListSelected()
{
    mUi->mSceneList->RemoveAllItems();
    for (cSceneListWidgetPainter* row : mCueListRows)
        if (row != nullptr)
            mUi->mSceneList->AddItem(row);
    mUi->mSceneList->UpdateList();
    // An empty cue list has nothing to act on: the scene controls go off and the name and
    // description are cleared, until a list with rows is shown.
    const bool hasRows = mUi->mSceneList->GetItemCount() > 0;
    if (hasRows && mPatches != nullptr)
        NextPatchIndexChanged(mPatches->GetNextPatchIndex());
    SetSceneControlsEnabled(hasRows);
}

// The cue list's rows are rebuilt even when all scenes are in view, so that they are right when
// the user switches over.
void cScenesForm::PlaylistChanged()
{
    if (!IsShowingCueList()) {
        BuildCueListRows();
        return;
    }
    // Emptied first, because BuildCueListRows deletes the row objects the list still points to.
    // CueListSelected then fills it again and restores the selection.
    mUi->mSceneList->RemoveAllItems();
    BuildCueListRows();
    CueListSelected();
}

// Records the choice as 0 for all scenes and 1 for the cue list, the values the constructor reads
// back when the page is made again.
void cScenesForm::SelectedListChanged(cSwitchWidget* button)
{
    if (button == mUi->mAllScenesButton) {
        if (mPatches != nullptr)
            mPatches->SetActivePlaylist(0);
        AllScenesListSelected();
    } else if (button == mUi->mCurrentPlaylistButton) {
        if (mPatches != nullptr)
            mPatches->SetActivePlaylist(1);
        CueListSelected();
    }
}

// Besides the buttons and icons, the flag decides whether a tap on the name or description opens
// the keyboard. Store is left out of the loop because it also depends on a waiting store.
void cScenesForm::SetSceneControlsEnabled(bool enabled)
{
    if (enabled == mSceneControlsEnabled)
        return;
    mSceneControlsEnabled = enabled;
    for (cSwitchWidget* button : { mUi->mRecallButton, mUi->mRecallSafesButton, mUi->mDeleteButton, mUi->mCopyButton,
                                   mUi->mPasteButton, mUi->mEmbeddedPatchRecallButton })
        button->setEnabled(enabled);
    UpdateStoreButton();
    for (cImageWidget* icon : { mUi->mDeleteIcon, mUi->mStoreIcon, mUi->mEditIcon, mUi->mRecallIcon,
                                mUi->mEmbeddedPatchRecallIcon })
        icon->setVisible(enabled);
    if (!enabled) {
        mUi->mNameEdit->clear();
        mUi->mDescriptionEdit->clear();
    }
}

void cScenesForm::UpdateStoreButton()
{
    // Both conditions must hold. If the cue list becomes empty while a store waits, the end of
    // that store does not switch the button on again.
    mUi->mStoreButton->setEnabled(mSceneControlsEnabled && mPendingStore == kNoScene);
}

// --- Selection and the next scene -----------------------------------------------------------

UWORD cScenesForm::GetSelectedScene() const
{
    // Asks the row for its scene, because in the cue list the row index is not the scene number:
    // row 1 may hold scene 9. Having no selection is reported as an error, so callers for which
    // that is normal check the index first.
    const int selected = mUi->mSceneList->GetSelectedIndex();
    auto* row = mUi->mSceneList->IsValidIndex(selected)
        ? qobject_cast<cSceneListWidgetPainter*>(mUi->mSceneList->GetItems().at(selected))
        : nullptr;
    if (row == nullptr) {
        VX_REPORT_ERROR("No Scene Selected");
        return kNoScene;
    }
    return row->GetPatchNumber();
}

void cScenesForm::NextPatchIndexChanged(UWORD index)
{
    if (index >= kNumberOfScenes)
        return;
    // The index is a scene number in the all-scenes list but a playlist position in the cue list.
    // With positions 0 and 2 filled and 1 empty, index 2 selects row 1.
    const int row = IsShowingCueList() ? mCueRowIndex[index] : index;
    mUi->mSceneList->SelectIndex(row);
}

void cScenesForm::SelectedSceneChanged(bool changed)
{
    // A list emptied under its selection announces the change: nothing is selected to show.
    if (!changed || !mUi->mSceneList->IsValidIndex(mUi->mSceneList->GetSelectedIndex()))
        return;
    const UWORD scene = GetSelectedScene();
    if (scene > kNumberOfScenes) {
        VX_REPORT_ERROR("SelectedSceneChanged Invalid Index: %d", scene);
        return;
    }
    // The texts are looked up by scene number, while the next index set further down is a list
    // position; the two differ in the cue list.
    if (mPatches != nullptr) {
        mUi->mNameEdit->setText(mPatches->GetPatchName(scene));
        mUi->mDescriptionEdit->setPlainText(mPatches->GetPatchDescription(scene));
    }
    const int selected = mUi->mSceneList->GetSelectedIndex();
    int listIndex = selected;
    // Turns the row back into its playlist position, the reverse of NextPatchIndexChanged: with
    // position 1 empty, row 1 gives position 2.
    if (IsShowingCueList()) {
        listIndex = -1;
        for (int p = 0; p < kNumberOfScenes; ++p) {
            // Without the pointer check, an empty position 0 would match selected row 0 although
            // the first row belongs to a later position.
            if (mCueListRows[std::size_t(p)] != nullptr && mCueRowIndex[std::size_t(p)] == selected) {
                listIndex = p;
                break;
            }
        }
        if (listIndex < 0)
            return;
    }
    if (mPatches != nullptr)
        mPatches->SetNextPatchIndex(static_cast<UWORD>(listIndex));
}

void cScenesForm::PatchNameChanged(UWORD patch)
{
    const int selected = mUi->mSceneList->GetSelectedIndex();
    // The index is checked before GetSelectedScene, which would otherwise report an error whenever
    // a name changes while nothing is selected.
    if (mUi->mSceneList->IsValidIndex(selected) && patch == GetSelectedScene() && mPatches != nullptr)
        mUi->mNameEdit->setText(mPatches->GetPatchName(patch));
    // Done for a change to any scene, not just the selected one, since other rows are in view too.
    mUi->mSceneList->UpdateList();
}

void cScenesForm::PatchDescriptionChanged(UWORD patch)
{
    const int selected = mUi->mSceneList->GetSelectedIndex();
    if (mUi->mSceneList->IsValidIndex(selected) && patch == GetSelectedScene() && mPatches != nullptr)
        mUi->mDescriptionEdit->setPlainText(mPatches->GetPatchDescription(patch));
}

// --- Name and description -------------------------------------------------------------------

bool cScenesForm::eventFilter(QObject* watched, QEvent* event)
{
    // Taps on the two text fields are taken over and swallowed, so the text is entered through the
    // on-screen keyboard. While the scene controls are off, the event goes the normal way.
    if (event->type() == QEvent::MouseButtonRelease && mSceneControlsEnabled) {
        if (watched == mUi->mNameEdit) {
            NameButtonPressed();
            return true;
        }
        if (watched == mUi->mDescriptionEdit || watched == mUi->mDescriptionEdit->viewport()) {
            DescriptionButtonPressed();
            return true;
        }
    }
    return cFormBase::eventFilter(watched, event);
}

void cScenesForm::OpenKeyboard(eKeyboardTarget target, int maxLength, const QString& text)
{
    // A second request leaves the open keyboard with its text, target and scene, so that its
    // result cannot land on a different scene.
    if (mKeyboard->IsOpen())
        return;
    const UWORD scene = GetSelectedScene();
    if (scene == kNoScene)
        return;
    // Placed after both early returns: only KeyboardResult connects the list again, so a return
    // from here on would leave it disconnected.
    mUi->mSceneList->PublicRequestDisconnection();
    mKeyboardTarget = target;
    mKeyboardScene = scene;
    mKeyboard->SetMaxLength(maxLength);
    mKeyboard->SetText(text);
    mKeyboard->Open(kKeyboardRect, this, false);
}

void cScenesForm::NameButtonPressed()
{
    const UWORD scene = GetSelectedScene();
    OpenKeyboard(KEYBOARD_NAME, cPatchIntermediate::kNameLength, mPatches ? mPatches->GetPatchName(scene) : QString());
}

void cScenesForm::DescriptionButtonPressed()
{
    const UWORD scene = GetSelectedScene();
    // One less than the size, as the text is passed on as a null-terminated string.
    OpenKeyboard(KEYBOARD_DESCRIPTION, cPatchIntermediate::kDescriptionSize - 1,
                 mPatches ? mPatches->GetPatchDescription(scene) : QString());
}

void cScenesForm::KeyboardResult(cKeyboardForm* keyboard, eMessageResult result)
{
    if (keyboard != mKeyboard)
        return;
    // Applied before the target is cleared, because ApplyKeyboardText reads it to tell a name from
    // a description. Cancel skips this step but still closes the keyboard and reconnects the list.
    if (result == MESSAGE_RESULT_POSITIVE)
        ApplyKeyboardText(mKeyboard->GetText());
    mKeyboard->Close();
    mKeyboardTarget = KEYBOARD_NONE;
    mUi->mSceneList->PublicRequestConnection();
}

void cScenesForm::ApplyKeyboardText(const QString& text)
{
    // The scene the keyboard was opened for: the surface's scene keys may have moved the selection.
    const UWORD scene = mKeyboardScene;
    // Text typed for scene 0 is dropped here, so its name and description stay as they are.
    if (mPatches == nullptr || scene < 1 || scene > kNumberOfScenes)
        return;
    // Latin-1 takes one byte per character, so the keyboard's limit in characters is also the
    // limit in bytes. Characters outside that set do not survive.
    const QByteArray bytes = text.toLatin1();
    const bool selected = mUi->mSceneList->IsValidIndex(mUi->mSceneList->GetSelectedIndex())
        && GetSelectedScene() == scene;
    if (mKeyboardTarget == KEYBOARD_NAME) {
        mPatches->SetPatchName(scene, bytes.constData());
        // Read back from the intermediate instead of using the typed text, so the field shows what
        // is actually held.
        if (selected)
            mUi->mNameEdit->setText(mPatches->GetPatchName(scene));
    } else if (mKeyboardTarget == KEYBOARD_DESCRIPTION) {
        mPatches->SetPatchDescription(scene, bytes.constData());
        if (selected)
            mUi->mDescriptionEdit->setPlainText(mPatches->GetPatchDescription(scene));
    }
}

// --- Store, recall, paste, copy and delete --------------------------------------------------

bool cScenesForm::HasConfirmation() const
{
    // Without preferences nothing is asked and the actions run at once.
    return mPreferences != nullptr && mPreferences->GetSceneEditingConfirmation();
}

// Asks a yes/no question and keeps the scene with it, so a Yes acts on the scene named in the text
// even if the selection has moved since. There is one slot per kind of question: asking again
// replaces the earlier one of that kind, while other kinds stay open. With no scene selected
// nothing is asked.
void cScenesForm::Confirm(eConfirmation kind, const QString& title, const QString& message, UWORD scene)
{
    if (scene == kNoScene)
        return;
    sConfirmation& confirmation = mConfirmations[std::size_t(kind)];
    delete confirmation.mPopup;
    confirmation.mPopup = new cPopupMessage(this, title, message.arg(scene), BUTTONS_YES_NO, -1, true, true);
    confirmation.mScene = scene;
    mUi->mSceneList->PublicRequestDisconnection();
    confirmation.mPopup->Display();
}

void cScenesForm::StoreButtonPressed()
{
    const UWORD scene = GetSelectedScene();
    if (HasConfirmation())
        Confirm(CONFIRM_STORE, tr("Store Scene?"), tr("Store scene %1.\nContinue?"), scene);
    else
        StoreSelectedScene(scene);
}

void cScenesForm::RecallButtonPressed()
{
    const UWORD scene = GetSelectedScene();
    if (HasConfirmation())
        Confirm(CONFIRM_RECALL, tr("Recall Scene?"), tr("Recall scene %1.\nContinue?"), scene);
    else
        RecallSelectedScene(scene);
}

void cScenesForm::PasteButtonPressed()
{
    const UWORD scene = GetSelectedScene();
    if (HasConfirmation())
        Confirm(CONFIRM_PASTE, tr("Paste Scene?"), tr("Paste over scene %1.\nContinue?"), scene);
    else
        PasteSelectedScene(scene);
}

void cScenesForm::DeleteButtonPressed()
{
    // Deleting always asks, whatever the confirmation preference says.
    Confirm(CONFIRM_DELETE, tr("Delete Scene?"), tr("Delete scene %1.\nContinue?"), GetSelectedScene());
}

void cScenesForm::CopyButtonPressed()
{
    if (mPatches != nullptr)
        mPatches->CopyPatch(GetSelectedScene());
}

void cScenesForm::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    int kind = 0;
    // Finds the question by its popup. Kinds with no popup hold null, so a null argument is kept
    // from matching them.
    while (kind < CONFIRMATION_COUNT && (popup == nullptr || mConfirmations[std::size_t(kind)].mPopup != popup))
        ++kind;
    // Popups that are not questions, such as the failure messages, end here and leave the list's
    // connection alone.
    if (kind == CONFIRMATION_COUNT)
        return;
    const UWORD scene = mConfirmations[std::size_t(kind)].mScene;
    if (result == MESSAGE_RESULT_POSITIVE) {
        switch (kind) {
        case CONFIRM_DELETE:
            if (mPatches != nullptr)
                mPatches->DeletePatch(scene);
            break;
        case CONFIRM_RECALL:
            RecallSelectedScene(scene);
            break;
        case CONFIRM_STORE:
            StoreSelectedScene(scene);
            break;
        case CONFIRM_PASTE:
            PasteSelectedScene(scene);
            break;
        default:
            break;
        }
    }
    // Reached after No as well as Yes, since Confirm disconnected the list in either case.
    mUi->mSceneList->PublicRequestConnection();
}

void cScenesForm::StoreSelectedScene(UWORD scene)
{
    if (mPatches == nullptr || scene == kNoScene)
        return;
    // One store waits at a time: one still waiting gives way, said (a question answered Yes while
    // another store waits).
    const UWORD waiting = mPendingStore;
    // If scene 3 waits and the user answers Yes for scene 7, scene 3 is taken back and reported as
    // replaced. Asking for scene 3 again replaces nothing. If scene 3 can no longer be taken back
    // it is already on its way, and its result is reported as usual.
    if (waiting != kNoScene && waiting != scene && mPatches->CancelWaitingStore(waiting)) {
        mPendingStore = kNoScene;
        SayNotStored(tr("Scene %1 was not stored:\nthe store of scene %2 took its place.").arg(waiting).arg(scene));
    }
    // The intermediate sends the store (the scene's recall filter loaded first) at once when idle;
    // while it is busy the store waits there, with Store off, and goes the moment it is idle.
    switch (mPatches->StoreWhenIdle(scene, true)) {
    case cPatchIntermediate::eStoreRequest::SENT:
        // Set in time even if the store finishes inside the call above, because PatchStoreFinished
        // arrives queued.
        mSentStore = scene;
        break;
    case cPatchIntermediate::eStoreRequest::WAITING:
        mPendingStore = scene;
        UpdateStoreButton();
        // Starting a running timer begins the wait afresh, so a store that takes another's place
        // gets the full limit.
        mPendingStoreTimer->start();
        break;
    case cPatchIntermediate::eStoreRequest::REFUSED:
        SayNotStored(tr("Scene %1 was not stored:\nthe console's scene store cannot be reached.").arg(scene));
        break;
    case cPatchIntermediate::eStoreRequest::SHOW_RECALL:
        SayShowRecallTookPlace(scene);
        break;
    }
}

void cScenesForm::SetStoreWaitLimit(int milliseconds)
{
    // Qt restarts a running timer when its interval changes, so a store already waiting gets the
    // whole new limit from now.
    mPendingStoreTimer->setInterval(milliseconds);
}

void cScenesForm::WaitingStoreSent(UWORD patch)
{
    // Its answer is said as any store's, also when another store was asked for as it went (it
    // could not be taken back then, and the other one waits now): only one store is sent at a
    // time, so no other answer is awaited.
    mSentStore = patch;
    // When another scene has taken over as the waiting one, its timer and the disabled Store
    // button have to stay as they are.
    if (patch != mPendingStore)
        return;
    mPendingStore = kNoScene;
    mPendingStoreTimer->stop();
    UpdateStoreButton();
}

void cScenesForm::WaitingStoreDropped(UWORD patch)
{
    // A store that was already replaced or has timed out is no longer the pending one and its end
    // has been told, so it is not reported twice.
    if (patch != mPendingStore)
        return;
    mPendingStore = kNoScene;
    mPendingStoreTimer->stop();
    UpdateStoreButton();
    SayShowRecallTookPlace(patch);
}

void cScenesForm::SayShowRecallTookPlace(UWORD scene)
{
    SayNotStored(tr("Scene %1 was not stored:\na show is being recalled.").arg(scene));
}

void cScenesForm::PendingStoreTimedOut()
{
    // When the store can no longer be taken back, mPendingStore is left set on purpose:
    // WaitingStoreSent clears it and turns the Store button on again.
    const UWORD scene = mPendingStore;
    // One that went meanwhile is answered as any store.
    if (scene == kNoScene || mPatches == nullptr || !mPatches->CancelWaitingStore(scene))
        return;
    VX_REPORT_ERROR("Store of patch %d given up - the patch intermediate stayed busy", scene);
    mPendingStore = kNoScene;
    UpdateStoreButton();
    SayNotStored(tr("Scene %1 was not stored:\nthe console's scene store stayed busy.").arg(scene));
}

void cScenesForm::PatchStoreFinished(UWORD patch, bool stored)
{
    // Answers are matched to the store this page last saw sent; others are passed over. Success is
    // silent and only clears the mark.
    if (patch != mSentStore)
        return;
    mSentStore = kNoScene;
    if (!stored)
        SayNotStored(
            tr("Scene %1 was not stored:\nit could not be written (a full or read-only disk, or no answer).").arg(patch));
}

void cScenesForm::PatchNotStoredOnUnit(UWORD patch, bool recallFilter)
{
    // A scene's recall filter follows the scene to the console: while the scene's refusal is
    // said, its filter's is part of it.
    if (recallFilter && patch == mSceneRefusedByUnit && mStoreFailedPopup && mStoreFailedPopup->IsDisplayed())
        return;
    if (recallFilter) {
        SayNotStored(tr("The recall filter of scene %1 was not stored on the console:\nthe console refused it. "
                        "The Editor keeps it.")
                         .arg(patch));
        return;
    }
    SayNotStored(tr("Scene %1 was not stored on the console:\nthe console refused it. The Editor keeps it.").arg(patch));
    // Has to follow SayNotStored, which clears it. If scene 12 is refused and then its filter, the
    // second refusal stays quiet while the first message is up; once that has been closed, the
    // filter gets its own message.
    mSceneRefusedByUnit = patch;
}

void cScenesForm::PatchRecallFailed(UWORD patch)
{
    // Has its own popup, so a failed recall does not replace a store message the user has yet to
    // read.
    SayFailure(mRecallFailedPopup, tr("Scene Not Recalled"), tr("Scene %1 could not be read").arg(patch));
}

void cScenesForm::SayNotStored(const QString& message)
{
    // The popup is about to say something else, so a filter refusal that follows must not be taken
    // as already covered by it.
    mSceneRefusedByUnit = kNoScene;
    SayFailure(mStoreFailedPopup, tr("Scene Not Stored"), message);
}

// Takes the popup member by reference, so the old message is deleted and the member points to the
// new one. A later message of the same kind therefore replaces an unread one instead of stacking
// on it.
void cScenesForm::SayFailure(cPopupMessage*& popup, const QString& title, const QString& message)
{
    delete popup;
    popup = new cPopupMessage(this, title, message, BUTTONS_OK, 0, true, true);
    popup->Display();
}

void cScenesForm::RecallSelectedScene(UWORD scene)
{
    if (mPatches != nullptr)
        mPatches->RecallPatch(scene);
}

void cScenesForm::PasteSelectedScene(UWORD scene)
{
    if (mPatches != nullptr)
        mPatches->PastePatch(scene);
}

// --- Recall filter and embedded recalls -----------------------------------------------------

void cScenesForm::RecallSafesPressed()
{
    // Swaps the list and control panels for the filter page, which is given its scene before it is
    // shown. The page's own help link stays first, with the filter's added after it.
    const UWORD scene = GetSelectedScene();
    mUi->mListPanel->hide();
    mUi->mControlsPanel->hide();
    ScenePages::ReleaseExternalController();
    cSceneSafesForm* filter = GetRecallFilterForm();
    filter->SetRecallFilterPatch(scene);
    filter->show();
    SetCurrentSubForm(filter);
    SetHelpLinks(GetFirstHelpLink(), QStringLiteral("RecallFilter"));
    // While this is set, ActivateForm does not connect the hidden list, and a configuration or
    // permission change knows there is a page to close.
    mRecallFilterShown = true;
}

// Undoes RecallSafesPressed. It runs when the filter page asks to close, when the mixer
// configuration changes and when the edit permission is lost.
void cScenesForm::RecallSafesClosing()
{
    ScenePages::ReleaseExternalController();
    if (mRecallFilterForm != nullptr)
        mRecallFilterForm->hide();
    SetCurrentSubForm(nullptr);
    SetHelpLinks(GetFirstHelpLink());
    mRecallFilterShown = false;
    mUi->mListPanel->show();
    mUi->mControlsPanel->show();
}

void cScenesForm::MixerConfigurationChanged()
{
    // Checked first, because closing would also reset the help links and the current sub-form when
    // the filter is not open.
    if (mRecallFilterShown)
        RecallSafesClosing();
}

void cScenesForm::EmbeddedPatchRecallButtonPressed()
{
    const UWORD scene = GetSelectedScene();
    if (scene == kNoScene)
        return;
    cEmbeddedPatchRecallForm* recall = GetEmbeddedPatchRecallForm();
    // The scene is set before the form opens, so it does not come up with the one from the last
    // time.
    recall->SetScene(scene);
    recall->Open();
}

void cScenesForm::EmbeddedPatchRecallFormState(bool shown)
{
    // Follows the form's own signal rather than the button press, so the flag is also cleared when
    // the form closes by itself.
    mEmbeddedRecallShown = shown;
    SetHelpLinks(GetFirstHelpLink(), shown ? QStringLiteral("EmbeddedPatchRecall") : QString());
}

// --- Activation, permissions, preferences ---------------------------------------------------

void cScenesForm::ActivateForm()
{
    // The list is connected only while neither sub-page is open, since those have taken over from
    // it.
    if (!mRecallFilterShown && !mEmbeddedRecallShown)
        mUi->mSceneList->PublicRequestConnection();
    cFormBase::ActivateForm();
}

void cScenesForm::PermissionChanged(bool allowed, eUserPermissions permission)
{
    if (permission != PERMISSION_SCENE_EDIT)
        return;
    // The blocker covers the button that opens the filter page, not a page that is already open,
    // so losing the permission has to close it here.
    if (!allowed && mRecallFilterShown)
        RecallSafesClosing();
    // The menu holds the scene editing confirmation switch, so it follows the edit permission.
    mOptionsMenu->setEnabled(allowed);
}

void cScenesForm::SceneEditingConifmrationChange(UBYTE state)
{
    // Keeps the switch in step when the preference is changed from somewhere else.
    mConfirmationSwitch->SetState(state);
}
