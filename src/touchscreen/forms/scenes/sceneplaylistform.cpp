/*
 * Edits the current cue list and keeps three copies in step: the list box that shows it, mCueList
 * that owns its rows, and the play-list manager's array that is stored. A drop, a row's delete
 * mark or a confirmed clear changes the first two and ends in StoreCueList, while a load runs the
 * other way, from the manager through LoadCueList. Rows leave the box before mCueList frees them.
 * Questions are put by popups whose answers come back later in ActionPopupResult.
 */
#include "touchscreen/forms/scenes/sceneplaylistform.h"

#include "model/scenes/patchintermediate.h"
#include "net/core/errorreport.h"
#include "net/files/sceneplaylistmanager.h"
#include "touchscreen/forms/scenes/loadplaylistform.h"
#include "touchscreen/forms/scenes/manageplaylistform.h"
#include "touchscreen/forms/scenes/scenepagestyles.h"
#include "ui/keyboards/keyboardform.h"
#include "ui/constants/pageconstants.h"
#include "ui/constants/styles.h"
#include "ui/constants/uitranslators.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/controls/textdisplay.h"
#include "ui/framework/popupmessage.h"
#include "ui/lists/listboxcontroldriverwrapper.h"
#include "ui/lists/scenelistwidgetpainter.h"
#include "ui_sceneplaylistform.h"

#include <QDropEvent>
#include <QFile>

namespace {

constexpr int kPlaylistWarningIcon = 0;
constexpr int kPlaylistQuestionIcon = 2;

} // namespace

cScenePlaylistForm::cScenePlaylistForm(cScenePlaylistManager* playlistManager, QWidget* parent,
                                       const sScenePageServices& services)
    : cFormBase(parent)
    , mUi(std::make_unique<Ui_cScenePlaylistForm>())
    , mPlaylistManager(playlistManager)
    , mPatches(services.mPatches)
    , mCueList(services.mPatches)
{
    SetHelpLinks(QStringLiteral("ScenePlaylistEditor"));
    mUi->setupUi(this);
    SetupWidgets();
    CreateListboxDrivers();
    CreateSceneRows();
    // Without a manager the page opens with an empty cue list; edits then stay on the page, as
    // StoreCueList returns at once.
    if (mPlaylistManager != nullptr)
        LoadCueList(mPlaylistManager->GetPlaylist());
    MakeConnections();
}

// The list boxes are child widgets, destroyed by the base class only after members such as
// mCueList are gone. Without this they would still point to freed rows.
cScenePlaylistForm::~cScenePlaylistForm()
{
    // The lists let go of their rows before the rows go.
    mUi->mCurrentPlaylistListbox->RemoveAllItems();
    mUi->mAllScenesListBox->RemoveAllItems();
    mCueList.Clear();
}

void cScenePlaylistForm::SetupWidgets()
{
    mUi->mAllScenesLabel->SetFontAndColour(&FC_SWIS_BLKCN_14_255_255_255);
    mUi->mAllScenesLabel->SetText(tr("All Scenes"));
    mUi->mCurrentPlaylistLabel->SetFontAndColour(&FC_SWIS_BLKCN_14_255_255_255);
    mUi->mCurrentPlaylistLabel->SetText(tr("Current Cue List"));
    ScenePages::SetButton(mUi->mSavePlaylistButton, cUICommonTr::tr("Save", "Button label"), AMBER_KEY_STYLE);
    ScenePages::SetButton(mUi->mLoadPlaylistButton, cUICommonTr::tr("Load", "Button label"), GREEN_KEY_STYLE);
    ScenePages::SetButton(mUi->mClearCurrentPlaylistButton, tr("Clear Current"), RED_KEY_STYLE);
    ScenePages::SetButton(mUi->mOverwritePlaylistButton, cUICommonTr::tr("Overwrite", "Button label"),
                          AMBER_KEY_STYLE);
    ScenePages::SetButton(mUi->mManagePlaylistButton, tr("Manage"), GREY_KEY_STYLE);
    mUi->mCurrentPlaylistListbox->UpdateList();
    mUi->mCurrentPlaylistListbox->SetDropListener(this);
    mUi->mAllScenesListBox->UpdateList();
    mUi->mAllScenesListBox->SetDragEnabled(true);

    mKeyboard = new cKeyboardForm(QString(), kKeyboardButtonsApplyCancel, CHARSET_ALPHANUMERIC,
                                  cPatchIntermediate::kNameLength, this);
    mKeyboard->hide();
    mEmptyNamePopup =
        new cPopupMessage(this, kEmptyNameTitle, kEnterNameText, BUTTONS_OK, kPlaylistWarningIcon, true, true);
    mLoadPage = new cLoadPlaylistForm(this);
    mManagePage = new cManagePlaylistForm(this);
    mClearPopup = new cPopupMessage(this, tr("Clear List?"), tr("Clear current cue list.\nContinue?"), BUTTONS_YES_NO,
                                    kPlaylistQuestionIcon, true, true);
    mEmptyListPopup = new cPopupMessage(this, tr("Cue list is empty"), tr("Create a cue list before saving"),
                                        BUTTONS_OK, kPlaylistWarningIcon, true, true);
}

void cScenePlaylistForm::CreateListboxDrivers()
{
    cExternalControllerManagerBase* manager = cExternalControllerManagerBase::GetInstalled();
    mAllScenesDriver = new cListboxControlDriverWrapper(mUi->mAllScenesListBox, "Scenes Play List All List", manager,
                                                        LISTBOX_DRIVER_CC_DELTA);
    mAllScenesDriver->setParent(mUi->mAllScenesListBox);
    mCueListDriver = new cListboxControlDriverWrapper(mUi->mCurrentPlaylistListbox, "Scenes Play List Current List",
                                                      manager, LISTBOX_DRIVER_CC_DELTA);
    mCueListDriver->setParent(mUi->mCurrentPlaylistListbox);
}

void cScenePlaylistForm::CreateSceneRows()
{
    mSceneRowOwner = new QObject(this);
    for (std::size_t i = 0; i < mSceneRows.size(); ++i) {
        // Row i stands for scene i. ItemDropped relies on this when it takes the dragged row
        // number as the scene index.
        mSceneRows[i] = new cSceneListWidgetPainter(static_cast<UWORD>(i), mSceneRowOwner, mPatches);
        mUi->mAllScenesListBox->AddItem(mSceneRows[i]);
    }
    mUi->mAllScenesListBox->UpdateList();
}

void cScenePlaylistForm::MakeConnections()
{
    connect(mKeyboard, &cKeyboardForm::KeyboardResult, this, &cScenePlaylistForm::KeyboardResult);
    connect(mUi->mSavePlaylistButton, &cSwitchWidget::Released, this, &cScenePlaylistForm::SaveCueListButtonPressed);
    connect(mUi->mLoadPlaylistButton, &cSwitchWidget::Released, this, &cScenePlaylistForm::LoadCueListButtonPressed);
    connect(mUi->mClearCurrentPlaylistButton, &cSwitchWidget::Released, this,
            &cScenePlaylistForm::ClearCurrentCueListButtonPressed);
    connect(mUi->mOverwritePlaylistButton, &cSwitchWidget::Released, this,
            &cScenePlaylistForm::OverwriteCueListButtonPressed);
    if (mPlaylistManager != nullptr)
        connect(mPlaylistManager, &cScenePlaylistManager::PlaylistChanged, this, &cScenePlaylistForm::PlaylistChanged);
    // Called once by hand so that the Overwrite button starts in the right state, also without a
    // manager, where it is disabled.
    PlaylistChanged();
    // Queued, so the lists are updated from the event loop and not in the middle of the
    // intermediate's own change.
    if (mPatches != nullptr)
        connect(mPatches, &cPatchIntermediate::PatchNameChanged, this, &cScenePlaylistForm::PatchNameChanged,
                Qt::QueuedConnection);
    connect(mLoadPage, &cLoadPlaylistForm::RecallPlaylist, this, &cScenePlaylistForm::LoadPlaylist);
    connect(mManagePage, &cManagePlaylistForm::DeletePlaylist, this, &cScenePlaylistForm::DeletePlaylist);
    connect(&mCueList, &cCueListWidgetManager::CueListItemDeleteRequest, this,
            &cScenePlaylistForm::CueListItemDeleteRequest);
    connect(mUi->mManagePlaylistButton, &cSwitchWidget::Released, this,
            &cScenePlaylistForm::ManageCueListsButtonPressed);
}

// --- The cue list ----------------------------------------------------------------------------

void cScenePlaylistForm::RefillCueListBox()
{
    // The box must be empty here, or the rows would stand in it twice.
    for (int i = 0; i < mCueList.GetCount(); ++i)
        mUi->mCurrentPlaylistListbox->AddItem(mCueList.GetItem(i));
}

// Entries that name no scene are skipped and the rest close up: 3, an out-of-range value and 7
// give two rows, 3 and 7. The manager's array is only read here, so the gap stays in it until the
// next StoreCueList.
void cScenePlaylistForm::LoadCueList(const std::array<UWORD, cCueListWidgetManager::kCapacity>& scenes)
{
    // Leaves the manager's array alone, which matters because `scenes` refers to it when this form
    // loads a list.
    ClearCueList();
    for (const UWORD scene : scenes) {
        // Only scene indexes: anything else names no scene.
        if (scene > cScenePlaylistManager::kHighestSceneIndex)
            continue;
        if (mCueList.AppendScene(scene))
            mUi->mCurrentPlaylistListbox->AddItem(mCueList.GetItem(mCueList.GetCount() - 1));
    }
    mUi->mCurrentPlaylistListbox->UpdateList();
}

void cScenePlaylistForm::ClearCueList()
{
    mUi->mCurrentPlaylistListbox->RemoveAllItems();
    mUi->mCurrentPlaylistListbox->UpdateList();
    mCueList.Clear();
}

void cScenePlaylistForm::StoreCueList()
{
    if (mPlaylistManager == nullptr)
        return;
    // Writes the scenes straight into the manager's array; CommitPlaylist then has to follow for
    // the edit to be stored.
    mCueList.GetScenes(mPlaylistManager->GetPlaylist());
    mPlaylistManager->CommitPlaylist();
}

const QObject* cScenePlaylistForm::DropSource(const QDropEvent* event) const
{
    return event->source();
}

void cScenePlaylistForm::ItemDropped(cDragAndDropListboxWidget* list, QDropEvent* event)
{
    if (list != mUi->mCurrentPlaylistListbox || event == nullptr)
        return;
    // Only scenes of the all-scenes list: its row is the scene index.
    const QObject* source = DropSource(event);
    // A drag from another source gives -1 and is refused by the range check below.
    const int scene =
        source == mUi->mAllScenesListBox ? cDragAndDropListboxWidget::DecodeDroppedRow(event, source) : -1;
    if (scene < 0 || scene > int(cScenePlaylistManager::kHighestSceneIndex))
        return;
    if (mCueList.IsFull()) {
        VX_REPORT_ERROR("Playlist is full, can't add anymore");
        return;
    }

    // Adding half a row turns the row under the finger into the gap nearest to it. With an
    // unscrolled list and a row pitch of 40, a drop at y 50 counts as 70 and lands before row 1,
    // one at y 65 counts as 85 and lands after it. It has to be worked out while the rows are
    // still in the box.
    int position = list->RowAt(static_cast<int>(event->position().y()) + list->GetRowPitch() / 2, false, false);
    // Kept because the box is emptied and refilled below; SetOffsetAndSelectIndex brings the
    // scroll position back and selects the new row.
    const int offset = list->GetPixelsOffset();
    list->RemoveAllItems();
    // The count itself is allowed and means append: with 5 entries the range is 0 to 5.
    position = std::clamp(position, 0, mCueList.GetCount());
    mCueList.InsertScene(static_cast<UWORD>(scene), position);
    RefillCueListBox();
    list->UpdateList();
    list->SetOffsetAndSelectIndex(position, offset);
    StoreCueList();
}

void cScenePlaylistForm::CueListItemDeleteRequest(cSceneListWidgetPainterWithDelete* row)
{
    const int position = mCueList.PositionOf(row);
    if (position < 0)
        return;
    // Order matters: RemoveSceneAt disposes of the row, so the box must let go of it first.
    mUi->mCurrentPlaylistListbox->RemoveItem(row);
    mCueList.RemoveSceneAt(position);
    StoreCueList();
}

// --- Buttons ---------------------------------------------------------------------------------

void cScenePlaylistForm::SaveCueListButtonPressed()
{
    if (mUi->mCurrentPlaylistListbox->GetItemCount() == 0) {
        mEmptyListPopup->Display();
        return;
    }
    mKeyboard->SetText(QString());
    mKeyboard->Open(kKeyboardRect, this, false);
}

void cScenePlaylistForm::KeyboardResult(cKeyboardForm* keyboard, eMessageResult result)
{
    if (keyboard != mKeyboard)
        return;
    mKeyboard->Close();
    if (result != MESSAGE_RESULT_POSITIVE || mPlaylistManager == nullptr)
        return;
    const QString name = mKeyboard->GetText();
    if (name.isEmpty()) {
        mEmptyNamePopup->Display();
        return;
    }
    // For a name already stored, the save waits for the popup: AskToOverwrite keeps the name and
    // ActionPopupResult calls SavePlaylistAs.
    if (mPlaylistManager->DoesPlaylistExist(name)) {
        AskToOverwrite(name);
        return;
    }
    SavePlaylistAs(name);
}

void cScenePlaylistForm::SavePlaylistAs(const QString& name)
{
    QString reason;
    // encodeName gives the bytes of the local file-name encoding. They are a temporary, valid only
    // until the call returns.
    if (mPlaylistManager->SavePlaylistAs(QFile::encodeName(name).constData(), &reason))
        return;
    // Said here, not only in the log: the list has not been stored under that name.
    delete mNotSavedPopup.data();
    // Both values go in by one arg call, so a "%2" inside the name is not itself replaced by the
    // reason.
    mNotSavedPopup = new cPopupMessage(this, tr("Cue List Not Saved"), tr("Cue list '%1' was not saved:\n%2").arg(name, reason),
                                       BUTTONS_OK, kPlaylistWarningIcon, true, true);
    mNotSavedPopup->Display();
}

void cScenePlaylistForm::OverwriteCueListButtonPressed()
{
    // An unnamed list has no file to overwrite; PlaylistChanged disables the button on the same
    // test.
    if (mPlaylistManager == nullptr || mPlaylistManager->GetPlaylistName().isEmpty())
        return;
    AskToOverwrite(mPlaylistManager->GetPlaylistName());
}

void cScenePlaylistForm::AskToOverwrite(const QString& name)
{
    // The answer arrives after this method has returned, so the name is kept for it.
    mOverwriteName = name;
    // The text contains the name, so the popup is built anew. ActionPopupResult compares pointers
    // and must find the current one here.
    delete mOverwritePopup;
    mOverwritePopup = new cPopupMessage(this, tr("Overwrite?"), tr("Overwrite cue list '%1'.\nContinue?").arg(name),
                                        BUTTONS_YES_NO, kPlaylistWarningIcon, true, true);
    mOverwritePopup->Display();
}

void cScenePlaylistForm::ClearCurrentCueListButtonPressed()
{
    mClearPopup->Display();
}

// Popups are told apart by pointer; a confirmed warning with only an OK button matches neither
// branch and changes nothing.
void cScenePlaylistForm::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    if (result != MESSAGE_RESULT_POSITIVE || popup == nullptr)
        return;
    if (popup == mClearPopup) {
        // Clearing empties the page only; StoreCueList then writes the empty list to the manager.
        ClearCueList();
        StoreCueList();
    } else if (popup == mOverwritePopup && mPlaylistManager != nullptr) {
        SavePlaylistAs(mOverwriteName);
    }
}

void cScenePlaylistForm::LoadCueListButtonPressed()
{
    mLoadPage->SetPlaylists(ScenePages::ListCueListFiles());
    ScenePages::ReleaseExternalController();
    mLoadPage->Display();
}

void cScenePlaylistForm::ManageCueListsButtonPressed()
{
    mManagePage->Display();
}

void cScenePlaylistForm::LoadPlaylist(QString fileName)
{
    if (mPlaylistManager == nullptr)
        return;
    mPlaylistManager->LoadPlaylist(QFile::encodeName(fileName).constData());
    LoadCueList(mPlaylistManager->GetPlaylist());
}

void cScenePlaylistForm::DeletePlaylist(QString fileName)
{
    // Runs inside the manage page's emit; that page lists the folder again as soon as this
    // returns.
    if (mPlaylistManager != nullptr)
        mPlaylistManager->DeletePlaylist(QFile::encodeName(fileName).constData());
}

void cScenePlaylistForm::PlaylistChanged()
{
    mUi->mOverwritePlaylistButton->setEnabled(mPlaylistManager != nullptr
                                              && !mPlaylistManager->GetPlaylistName().isEmpty());
}

void cScenePlaylistForm::PatchNameChanged(UWORD)
{
    // The patch number is not needed: the rows stay as they are and both boxes are updated whole.
    mUi->mCurrentPlaylistListbox->UpdateList();
    mUi->mAllScenesListBox->UpdateList();
}
