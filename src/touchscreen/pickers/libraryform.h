// The library panel of the processing-block pages (gate, compressor, parametric and graphic EQ): a
// list of the stored libraries of the page's block type from all three locations, sorted by name
// without regard to case, and three buttons: Recall puts the selected library into the target
// objects, Store asks for a name on the text keyboard and stores the targets' state as a new user
// library (or, for the name of an existing user library, asks before overwriting it), Overwrite
// stores over the selected user or USB library after asking. Factory libraries are never
// overwritten. A recall also goes to the linked target names, a store or overwrite only to the
// targets. Users without the "Libraries" permission cannot press anything on the panel.
//
// A page makes the panel and calls, in this order, Setup (its own page), SetLibraryType (once) and
// SetTargetObjectNames (whenever its channel changes). The list is rebuilt, with no row selected,
// whenever the library manager announces a change; the buttons follow the selection and the
// targets. Every failure is shown in a popup on the page and changes nothing. The failure popups
// are made the first time one is shown or asked for (a page with a panel comes up without them).
//
// GUI thread only; the library manager's change signal arrives queued when it comes from the pump.
#pragma once

#include "console/libraries/librarykey.h"
#include "model/scenes/patchflags.h"
#include "ui/constants/popupbuttons.h"
#include "ui/keyboards/keyboardform.h"
#include "ui/framework/popupmessage.h"
#include "ui/framework/popupset.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>

class Ui_cLibraryForm;
class cFormBase;
class cLibraryListWidgetPainter;
class cLibraryManager;
class cListboxControlDriverWrapper;
class cPermissionBlockingWidget;
class cUIUserProfileManager;

class cLibraryForm : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kStoreNameLength = 8;

    explicit cLibraryForm(QWidget* parent = nullptr);
    ~cLibraryForm() override;

    // `manager` and `users` stand for the UI manager holder's when null.
    void Setup(cFormBase* parentForm, cLibraryManager* manager = nullptr, cUIUserProfileManager* users = nullptr);
    void SetLibraryType(const QString& type, const QString& typeName);
    void SetTargetObjectNames(const QStringList& names);
    void SetTargetObjectNames(const QStringList& names, const QStringList& linkedNames);
    void SetPatchFlags(const QList<cPatchFlags>& flags);
    void CloseKeyboard();

    QString GetLibraryType() const { return mLibraryType; }
    const QStringList& GetTargetObjectNames() const { return mTargetObjectNames; }
    const QList<cLibraryListWidgetPainter*>& GetLibraryItems() const { return mLibraryItems; }
    const Ui_cLibraryForm* GetLayout() const { return ui.get(); }
    cKeyboardForm* GetKeyboard() const { return mKeyboard; }
    cPermissionBlockingWidget* GetPermissionBlocker() const { return mBlocker; }
    cListboxControlDriverWrapper* GetLibraryListDriver() const { return mLibraryListDriver; }
    // The failure popups, made when first asked for; null before SetLibraryType.
    cPopupMessage* GetRecallErrorPopup() { return MessagePopup(POPUP_RECALL_ERROR); }
    cPopupMessage* GetOverwriteErrorPopup() { return MessagePopup(POPUP_OVERWRITE_ERROR); }
    cPopupMessage* GetEmptyNamePopup() { return MessagePopup(POPUP_EMPTY_NAME); }
    cPopupMessage* GetMemoryErrorPopup() { return MessagePopup(POPUP_MEMORY_ERROR); }
    cPopupMessage* GetNotWrittenPopup() { return MessagePopup(POPUP_NOT_WRITTEN); }
    cPopupMessage* GetOverwriteConfirmPopup() const { return mOverwriteConfirmPopup; }

public slots:
    void RecallButtonClicked();
    void StoreNewButtonClicked();
    void OverwriteButtonClicked();
    void LibrariesChanged();
    // The manager could not write a library file: said on the page that shows this panel.
    void LibraryFileNotWritten(const QString& reason);
    void SelectedLibraryChanged();
    void PopupResult(cPopupMessage* popup, eMessageResult result);
    void KeyboardResult(cKeyboardForm* keyboard, eMessageResult result);

private:
    void RefreshList();
    void UpdateButtons();
    // The selected row's library, when a valid row with an item is selected.
    bool GetSelectedLibrary(sLibraryKey& key) const;
    void StoreNamedLibrary(const QString& name);
    void SelectLibrary(const sLibraryKey& key);
    void ShowOverwriteConfirmation(const QString& name);
    void OverwriteSelectedLibrary();
    enum eMessagePopup : int
    {
        POPUP_RECALL_ERROR,
        POPUP_OVERWRITE_ERROR,
        POPUP_EMPTY_NAME,
        POPUP_MEMORY_ERROR,
        POPUP_NOT_WRITTEN,
        NUMBER_OF_MESSAGE_POPUPS
    };
    // The failure popup, made on the first call after SetLibraryType; null before it.
    cPopupMessage* MessagePopup(eMessagePopup which) { return mMessagePopups.Get(which); }
    cPopupMessage* MakeMessagePopup(int which);
    // Takes the rows out of the list box, then deletes them.
    void DeleteLibraryItems();

    std::unique_ptr<Ui_cLibraryForm> ui;
    QPointer<cFormBase> mParentForm;
    QPointer<cLibraryManager> mLibraryManager;
    QString mLibraryType;
    QString mLibraryTypeName;
    // Why the last library file could not be written (the not-written popup says it).
    QString mNotWrittenReason;
    QStringList mTargetObjectNames;
    QStringList mLinkedTargetObjectNames;
    bool mRefreshing = false; // the rows are being taken out of the list
    std::unique_ptr<QList<cPatchFlags>> mPatchFlags;
    // Made on the first store; the page's layers take it while it is open, so it is followed by
    // a guarded pointer and deleted with the panel.
    QPointer<cKeyboardForm> mKeyboard;
    QList<cLibraryListWidgetPainter*> mLibraryItems;
    cListboxControlDriverWrapper* mLibraryListDriver = nullptr;
    cPermissionBlockingWidget* mBlocker = nullptr;
    cPopupSet mMessagePopups { NUMBER_OF_MESSAGE_POPUPS };
    QPointer<cPopupMessage> mOverwriteConfirmPopup;
};
