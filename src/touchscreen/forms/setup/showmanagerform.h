// The show manager page of the Setup page's Memory group: the unit's shows (factory and user) on
// the left, the USB drive's on the right, per list Recall, Delete, Rename, Info and Overwrite, and
// in the middle "Store Show" and one copy button per direction. Every change is made by the show
// manager; the page rebuilds both lists whenever it announces ShowsChanged().
//
// Shows are remembered by location and name and looked up again when an answer arrives, so a show
// that vanished meanwhile is reported instead of used. A save over an existing show writes the new
// archive in place of the old one only once it is complete, and a copy over one replaces it only
// once the copy is complete: a failure leaves the old show as it was. Every progress popup ends:
// a refused or failed save, recall or copy closes it and shows "Error" with the reason. Every save
// the show manager reports ends with "Show Stored", or "Error" for a failed one, whoever started it.
// GUI thread only; the copy runs on the global thread pool with values only.
#pragma once

#include "console/show/show.h"
#include "console/show/showmanager.h"
#include "ui/framework/formbase.h"

#include <QFutureWatcher>
#include <QList>
#include <QPointer>
#include <memory>

class cKeyboardForm;
class cListboxWidget;
class cPopupMessage;
class cShowListWidgetPainter;

namespace Ui {
class cShowManagerForm;
}

class cShowManagerForm : public cFormBase
{
    Q_OBJECT

public:
    // `shows`: null for the UI manager holder's show manager.
    explicit cShowManagerForm(QWidget* parent = nullptr, cShowManager* shows = nullptr);
    ~cShowManagerForm() override;

    void ActionPopupResult(cPopupMessage* popup, eMessageResult result) override;

    // For tests and the editor's probes.
    Ui::cShowManagerForm* GetUi() const { return ui.get(); }
    cKeyboardForm* GetKeyboard(int which) const;
    // The popup displayed last (null when none is displayed).
    cPopupMessage* GetDisplayedPopup() const;
    bool IsCopying() const { return mCopyWatcher != nullptr; }
    // What the page says of a show recall that ended with the result (a cShowManager eRecallResult):
    // "Failed to extract show file", "Corrupt show file", "Invalid show version", or for any other
    // failure (refused, a member not restored, the time limit) "Show could not be recalled".
    static QString RecallFailedText(int result);

signals:
    void InvokeActionRecall();

public slots:
    void DeleteButtonClicked();
    void ReNameButtonClicked();
    void CopyButtonClicked();
    void RecallButtonClicked();
    void ArchiveButtonClicked();
    void InfoButtonClicked();
    void UpdateButtonClicked();
    void KeyboardResult(cKeyboardForm* keyboard, eMessageResult result);
    void ReNameShowApplyButtonPressed(QString name);
    void ShowsChanged();
    void USBHotplugChanged(bool present);
    void ShowListSelectedItemChanged();
    void ArchiveComplete();
    void RecallComplete();
    void CopyComplete();
    void InvokeLateredActionRecall();
    void ArchiveFailed();
    void RecallFailed();

private:
    // A show as the page remembers it between a press and the answer.
    struct sShowReference
    {
        bool mSet = false;
        eShowLocation mLocation = SHOW_LOCATION_UNIT;
        QString mName;
    };

    void SetupUI();
    void MakeConnections();
    void CreatePopups();
    void RefreshLists();
    void EnableSBCButtons(bool enable);
    void EnableUSBButtons(bool enable);
    void EnableCopyButtons(bool enable);
    void StartCopy(bool replace);
    void StartRecall();
    void UpdateShow();
    void StoreNewShow(const QString& name);
    void RenameFrom(cKeyboardForm* keyboard, const QString& name);
    void StartArchive(const QString& name, eShowLocation location);
    void ShowError(const QString& text);
    // A recall the show manager refused (an eRecallResult other than RECALL_STARTED), said with its
    // popup or its text.
    void SayRecallRefused(int result, const QString& name);
    void EndRecallWithError(cPopupMessage* popup, const char* logFormat, const QString& name);

    cListboxWidget* ListOfSender() const;
    const cShow* SelectedShow(const cListboxWidget* list) const;
    cShow* FindShow(const sShowReference& reference) const;
    static sShowReference Remember(const cShow* show);
    cPopupMessage* MakePopup(const QString& title, const QString& text, const sPopupButtonDef* buttons, int icon);
    cKeyboardForm* OpenKeyboard(cKeyboardForm*& keyboard, const QString& text);

    cShowManager* mShows = nullptr;
    QList<cShowListWidgetPainter*> mSBCShowItems;
    QList<cShowListWidgetPainter*> mUSBShowItems;
    QFutureWatcher<cShowManager::eShowCopyResult>* mCopyWatcher = nullptr;
    sShowReference mShowToOverwrite;
    sShowReference mShowToCopy;
    sShowReference mShowToRecall;
    sShowReference mShowToUpdate;
    eShowLocation mCopyTarget = SHOW_LOCATION_USB;
    cPopupMessage* mDeleteSBCShowPopup = nullptr;
    cPopupMessage* mDeleteUSBShowPopup = nullptr;
    cPopupMessage* mShowNameExistsPopup = nullptr;
    cPopupMessage* mOverwriteOnStorePopup = nullptr;
    cPopupMessage* mOverwriteOnCopyPopup = nullptr;
    cPopupMessage* mCopyingPopup = nullptr;
    cPopupMessage* mShowInfoPopup = nullptr;
    cPopupMessage* mCopyErrorPopup = nullptr;
    cPopupMessage* mRecallConfirmPopup = nullptr;
    cPopupMessage* mStoringPopup = nullptr;
    cPopupMessage* mRecallingPopup = nullptr;
    cPopupMessage* mExtractFailedPopup = nullptr;
    cPopupMessage* mCorruptShowPopup = nullptr;
    cPopupMessage* mInvalidVersionPopup = nullptr;
    cPopupMessage* mShowStoredPopup = nullptr;
    cPopupMessage* mShowRecalledPopup = nullptr;
    cPopupMessage* mEmptyNamePopup = nullptr;
    cPopupMessage* mUpdateConfirmPopup = nullptr;
    cPopupMessage* mErrorPopup = nullptr;
    cKeyboardForm* mSBCRenameKeyboard = nullptr;
    cKeyboardForm* mUSBRenameKeyboard = nullptr;
    cKeyboardForm* mStoreShowKeyboard = nullptr;
    bool mWaitingForBuilder = false;
    QList<QPointer<cPopupMessage>> mPopups;
    std::unique_ptr<Ui::cShowManagerForm> ui;
};
