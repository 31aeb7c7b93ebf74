// The Scene Manager page, the first tab of the Scenes page: the 500 scenes or the current cue
// list, the selected scene's name and description (edited on the keyboard), the crossfade time
// of the next scene, and Store, Recall, Delete, Copy, Paste, Recall Filter and Embedded Recall
// for the selected scene. The page keeps no scene data: names, descriptions, the two lists, the
// next-scene position and every request belong to the patch intermediate; the cue list to the
// play-list manager. The selected row and the intermediate's next-scene position follow each
// other.
//
// Store, Recall and Paste ask first while the scene-editing confirmation preference is on (the
// switch of the page's OPTIONS menu); Delete always asks, Copy never. Keyboard and confirmation
// answers act on the scene they were opened for, whatever the selection meanwhile. A store asked
// while the intermediate is busy (reading the scenes back after the last store) waits in the
// intermediate with Store off, and goes as soon as it is idle, before any reading of the scene
// list asked for meanwhile. The wait has a time limit (30 s): an intermediate still busy then (its
// patch manager not answering) gives the store up with a report and the message "Scene Not
// Stored", and Store comes back. A store that cannot be sent at all (no patch manager), or that
// the patch manager did not store, is said the same way; no store pressed is dropped unsaid. A
// store pressed while a show is being recalled, or waiting as one begins, is not stored (the
// show's scenes replace the stored ones) and said so. A page closed while its store waits (the
// touch-screen window is made again at every connect) takes the store back, with a report.
//
// The recall filter and the embedded recall panel stay hidden until their buttons: they are made
// after the page, one a step, each step two turns of the event loop after the one before (the
// first after the page's first paint), or at once when asked for or needed. GUI thread only.
#pragma once

#include "net/core/vxtypes.h"
#include "net/records/userprofile.h"
#include "touchscreen/forms/scenes/scenepageservices.h"
#include "ui/framework/formbase.h"

#include <QString>
#include <array>
#include <memory>

class Ui_cScenesForm;
class cEmbeddedPatchRecallForm;
class cKeyboardForm;
class cListboxControlDriverWrapper;
class cPatchIntermediate;
class cPopupMessage;
class QTimer;
class cPreferencesManager;
class cUIUserProfileManager;
class cRadioButtonContainer;
class cSceneListWidgetPainter;
class cSceneSafesForm;
class cScenePlaylistManager;
class cSouthToolbarContextMenu;
class cSwitchWidget;
class cUserControlDriverWrapper;
class cValueWidget;

class cScenesForm : public cFormBase
{
    Q_OBJECT

public:
    static constexpr int kNumberOfScenes = 500;
    static constexpr UWORD kNoScene = 0xFFFF;
    static constexpr int kDefaultStoreWaitMs = 30000;

    // Keyboard targets.
    enum eKeyboardTarget : UBYTE
    {
        KEYBOARD_NONE = 0,
        KEYBOARD_NAME = 1,
        KEYBOARD_DESCRIPTION = 2,
    };

    // `services`: the patch intermediate, preferences and users (the play list is `playlistManager`).
    cScenesForm(cScenePlaylistManager* playlistManager, QWidget* parent = nullptr,
                const sScenePageServices& services = sScenePageServices::FromHolder());
    ~cScenesForm() override;

    // The selected row's scene number (1 to 500); 0xFFFF, reported, without a selection.
    UWORD GetSelectedScene() const;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void ActivateForm() override;
    void ActionPopupResult(cPopupMessage* popup, eMessageResult result) override;

    const Ui_cScenesForm* GetLayout() const { return mUi.get(); }
    cKeyboardForm* GetKeyboard() const { return mKeyboard; }
    // Made at once if not made yet.
    cSceneSafesForm* GetRecallFilterForm();
    cEmbeddedPatchRecallForm* GetEmbeddedPatchRecallForm();
    // Whether they are made (makes nothing).
    bool HasRecallFilterForm() const { return mRecallFilterForm != nullptr; }
    bool HasEmbeddedPatchRecallForm() const { return mEmbeddedPatchRecallForm != nullptr; }
    cSouthToolbarContextMenu* GetOptionsMenu() const { return mOptionsMenu; }
    cSwitchWidget* GetConfirmationSwitch() const { return mConfirmationSwitch; }
    cUserControlDriverWrapper* GetCrossFadeDriver() const { return mCrossFadeDriver; }
    cValueWidget* GetCrossFadeWidget() const { return mCrossFadeWidget; }
    bool IsRecallFilterShown() const { return mRecallFilterShown; }
    bool AreSceneControlsEnabled() const { return mSceneControlsEnabled; }
    bool IsShowingCueList() const;
    // The scene of a store that waits for the intermediate; 0xFFFF when none waits.
    UWORD GetPendingStore() const { return mPendingStore; }
    // How long a store waits for the intermediate to become idle.
    void SetStoreWaitLimit(int milliseconds);
    // The message of the last store given up or refused; null before one.
    cPopupMessage* GetStoreFailedPopup() const { return mStoreFailedPopup; }
    // The message of the last recall of a scene that could not be read; null before one.
    cPopupMessage* GetRecallFailedPopup() const { return mRecallFailedPopup; }

public slots:
    void RecallButtonPressed();
    void DeleteButtonPressed();
    void CopyButtonPressed();
    void PasteButtonPressed();
    void EmbeddedPatchRecallButtonPressed();
    void EmbeddedPatchRecallFormState(bool shown);
    void NameButtonPressed();
    void DescriptionButtonPressed();
    void StoreButtonPressed();
    void RecallSafesPressed();
    void RecallSafesClosing();
    void KeyboardResult(cKeyboardForm* keyboard, eMessageResult result);
    void SelectedSceneChanged(bool changed);
    void PatchNameChanged(UWORD patch);
    void PatchDescriptionChanged(UWORD patch);
    void CueListSelected();
    void AllScenesListSelected();
    void PlaylistChanged();
    void NextPatchIndexChanged(UWORD index);
    void SelectedListChanged(cSwitchWidget* button);
    void SceneEditingConifmrationChange(UBYTE state);
    void PermissionChanged(bool allowed, eUserPermissions permission);
    void MixerConfigurationChanged();
    // The intermediate sent the store that waited: Store is on again.
    void WaitingStoreSent(UWORD patch);
    // The store that waited was dropped as a show recall began: said.
    void WaitingStoreDropped(UWORD patch);
    // The waiting store's time is up: it is given up with a message (unless it went meanwhile).
    void PendingStoreTimedOut();
    // The patch manager answered a store: a store this page sent that was not stored is said.
    void PatchStoreFinished(UWORD patch, bool stored);
    // The patch manager could not read the scene a recall asked for: said.
    void PatchRecallFailed(UWORD patch);
    // The console refused a scene (or its recall filter) the editor stored and sent it: said.
    void PatchNotStoredOnUnit(UWORD patch, bool recallFilter);

private:
    // "Scene Not Stored" with `message`, in place of the last such popup.
    void SayNotStored(const QString& message);
    // A store refused or dropped because a show is being recalled.
    void SayShowRecallTookPlace(UWORD scene);
    // A failure popup with `title` and `message`, in place of the one in `popup`.
    void SayFailure(cPopupMessage*& popup, const QString& title, const QString& message);
    // One confirmation question: its popup (the last one asked) and the scene it asks about.
    struct sConfirmation
    {
        cPopupMessage* mPopup = nullptr;
        UWORD mScene = 0xFFFF;
    };
    enum eConfirmation : int
    {
        CONFIRM_DELETE = 0,
        CONFIRM_RECALL = 1,
        CONFIRM_STORE = 2,
        CONFIRM_PASTE = 3,
        CONFIRMATION_COUNT = 4,
    };

    void SetupWidgets();
    // The next of the hidden panels not made yet, two turns later.
    void MakeHiddenPanelsLater();
    void SetupOptionsMenu();
    void MakeConnections();
    void AddPermissionBlockers();
    void SetSceneControlsEnabled(bool enabled);
    void BuildCueListRows();
    void StoreSelectedScene(UWORD scene);
    void RecallSelectedScene(UWORD scene);
    void PasteSelectedScene(UWORD scene);
    void ApplyKeyboardText(const QString& text);
    void Confirm(eConfirmation kind, const QString& title, const QString& message, UWORD scene);
    void OpenKeyboard(eKeyboardTarget target, int maxLength, const QString& text);
    void UpdateStoreButton();
    bool HasConfirmation() const;

    std::unique_ptr<Ui_cScenesForm> mUi;
    cScenePlaylistManager* mPlaylistManager;
    cPatchIntermediate* mPatches = nullptr;
    cPreferencesManager* mPreferences = nullptr;
    cUIUserProfileManager* mUsers = nullptr;
    cKeyboardForm* mKeyboard = nullptr;
    UBYTE mKeyboardTarget = KEYBOARD_NONE;
    UWORD mKeyboardScene = 0xFFFF;
    QObject* mRowOwner = nullptr; // parent of the rows (not the list box: its paints walk its children)
    std::array<cSceneListWidgetPainter*, kNumberOfScenes> mAllScenesRows {};
    std::array<cSceneListWidgetPainter*, kNumberOfScenes> mCueListRows {};
    std::array<UWORD, kNumberOfScenes> mCueRowIndex {};
    cRadioButtonContainer* mListSelector = nullptr;
    std::array<sConfirmation, CONFIRMATION_COUNT> mConfirmations {};
    cSouthToolbarContextMenu* mOptionsMenu = nullptr;
    cSwitchWidget* mConfirmationSwitch = nullptr;
    cListboxControlDriverWrapper* mSceneListDriver = nullptr;
    cSceneSafesForm* mRecallFilterForm = nullptr;
    cEmbeddedPatchRecallForm* mEmbeddedPatchRecallForm = nullptr;
    cValueWidget* mCrossFadeWidget = nullptr;
    cUserControlDriverWrapper* mCrossFadeDriver = nullptr;
    bool mRecallFilterShown = false;
    bool mEmbeddedRecallShown = false;
    bool mMakeHiddenPanelsArmed = false;
    bool mSceneControlsEnabled = true;
    UWORD mPendingStore = 0xFFFF;
    // The store this page sent last and whose answer has not come yet (0xFFFF: none).
    UWORD mSentStore = 0xFFFF;
    QTimer* mPendingStoreTimer = nullptr;
    cPopupMessage* mStoreFailedPopup = nullptr;
    // The scene whose refusal by the console the last "Scene Not Stored" says (0xFFFF: none).
    UWORD mSceneRefusedByUnit = 0xFFFF;
    cPopupMessage* mRecallFailedPopup = nullptr;
};
