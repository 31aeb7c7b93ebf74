// The cue-list editor page ("Cue List Editor" tab of the Scenes page): all 500 scenes on the left,
// the current cue list on the right, the buttons between them. Scenes dragged from the left list
// are inserted where they are dropped (on a row's upper half before it, on its lower half after
// it, below the rows at the end); a row's delete mark removes it. Every edit is written to the
// play-list manager at once ("Cuelist.dat"). Save names the list on the keyboard (asking before
// it replaces a stored list), Overwrite saves it again under its name, Load and Manage open the
// chooser and the delete page of the stored lists, Clear Current empties the list and keeps its
// name.
//
// The list holds up to 500 entries, as the stored list does: a drop on a full list is refused
// and reported, and nothing falls off the end. Drops are taken only from the all-scenes list.
// GUI thread only.
#pragma once

#include "net/core/vxtypes.h"
#include "touchscreen/forms/scenes/cuelistwidgetmanager.h"
#include "touchscreen/forms/scenes/scenepageservices.h"
#include "ui/framework/formbase.h"
#include "ui/lists/draganddroplistboxwidget.h"

#include <QPointer>
#include <QString>
#include <array>
#include <memory>

class QDropEvent;
class Ui_cScenePlaylistForm;
class cKeyboardForm;
class cListboxControlDriverWrapper;
class cLoadPlaylistForm;
class cManagePlaylistForm;
class cPatchIntermediate;
class cPopupMessage;
class cSceneListWidgetPainter;
class cSceneListWidgetPainterWithDelete;
class cScenePlaylistManager;

class cScenePlaylistForm : public cFormBase, public cDragAndDropListboxWidgetListener
{
    Q_OBJECT

public:
    // `services`: the patch intermediate whose names the rows show (the play list is `playlistManager`).
    cScenePlaylistForm(cScenePlaylistManager* playlistManager, QWidget* parent = nullptr,
                       const sScenePageServices& services = sScenePageServices::FromHolder());
    ~cScenePlaylistForm() override;

    void ActionPopupResult(cPopupMessage* popup, eMessageResult result) override;
    void ItemDropped(cDragAndDropListboxWidget* list, QDropEvent* event) override;

    const Ui_cScenePlaylistForm* GetLayout() const { return mUi.get(); }
    const cCueListWidgetManager& GetCueList() const { return mCueList; }
    cKeyboardForm* GetKeyboard() const { return mKeyboard; }
    cLoadPlaylistForm* GetLoadPage() const { return mLoadPage; }
    cManagePlaylistForm* GetManagePage() const { return mManagePage; }

public slots:
    void PatchNameChanged(UWORD patch);
    void SaveCueListButtonPressed();
    void LoadCueListButtonPressed();
    void OverwriteCueListButtonPressed();
    void ClearCurrentCueListButtonPressed();
    void ManageCueListsButtonPressed();
    void KeyboardResult(cKeyboardForm* keyboard, eMessageResult result);
    void LoadPlaylist(QString fileName);
    void DeletePlaylist(QString fileName);
    void PlaylistChanged();
    void CueListItemDeleteRequest(cSceneListWidgetPainterWithDelete* row);

protected:
    // Where a drop comes from (the drag's source); a hook for tests, which have no real drag.
    virtual const QObject* DropSource(const QDropEvent* event) const;

private:
    void SetupWidgets();
    void CreateListboxDrivers();
    void CreateSceneRows();
    void LoadCueList(const std::array<UWORD, cCueListWidgetManager::kCapacity>& scenes);
    void ClearCueList();
    void StoreCueList();
    void MakeConnections();
    // The cue list's rows back into its list box, in order.
    void RefillCueListBox();
    void AskToOverwrite(const QString& name);
    // Saves the current list as `name`; a save that fails is said in a popup with its reason.
    void SavePlaylistAs(const QString& name);

    std::unique_ptr<Ui_cScenePlaylistForm> mUi;
    cScenePlaylistManager* mPlaylistManager;
    cPatchIntermediate* mPatches;
    // The parent of the 500 scene rows (not the list box: its paints walk its children).
    QObject* mSceneRowOwner = nullptr;
    std::array<cSceneListWidgetPainter*, 500> mSceneRows {};
    cCueListWidgetManager mCueList;
    cKeyboardForm* mKeyboard = nullptr;
    cPopupMessage* mEmptyNamePopup = nullptr;
    cPopupMessage* mOverwritePopup = nullptr;
    cListboxControlDriverWrapper* mAllScenesDriver = nullptr;
    cListboxControlDriverWrapper* mCueListDriver = nullptr;
    cLoadPlaylistForm* mLoadPage = nullptr;
    cPopupMessage* mClearPopup = nullptr;
    cManagePlaylistForm* mManagePage = nullptr;
    cPopupMessage* mEmptyListPopup = nullptr;
    // The last save that failed, with its reason; made anew each time.
    QPointer<cPopupMessage> mNotSavedPopup;
    QString mOverwriteName;
};
