// The library manager page of the Setup page's Memory group: the unit's libraries on the left,
// the USB drive's on the right (each sorted by name, ignoring case), per list Delete and Rename,
// and one copy button per direction. Every change is made by the library manager; the page
// rebuilds both lists whenever it announces a change. A successful copy selects the new copy and
// keeps the source selected. GUI thread only.
#pragma once

#include "console/libraries/librarykey.h"
#include "ui/framework/formbase.h"

#include <QList>
#include <QPointer>
#include <memory>

class cKeyboardForm;
class cLibraryListWidgetPainter;
class cLibraryManager;
class cListboxControlDriverWrapper;
class cListboxWidget;
class cPopupMessage;

namespace Ui {
class cLibraryManagerForm;
}

class cLibraryManagerForm : public cFormBase
{
    Q_OBJECT

public:
    // `libraries`: null for the UI manager holder's library manager.
    explicit cLibraryManagerForm(QWidget* parent = nullptr, cLibraryManager* libraries = nullptr);
    ~cLibraryManagerForm() override;

    void ActionPopupResult(cPopupMessage* popup, eMessageResult result) override;

    // For tests and the editor's probes.
    Ui::cLibraryManagerForm* GetUi() const { return ui.get(); }
    cKeyboardForm* GetKeyboard(bool usb) const { return usb ? mUSBRenameKeyboard : mSBCRenameKeyboard; }
    cPopupMessage* GetDisplayedPopup() const;

public slots:
    void LibraryChangedSlot(eLibraryLocation location);
    void USBHotplugChanged(bool present);
    void DeleteButtonClicked();
    void ReNameButtonClicked();
    void CopyButtonClicked();
    void LibraryListSelectedItemChanged();
    void KeyboardResult(cKeyboardForm* keyboard, eMessageResult result);
    void ReNameLibraryApplyButtonPressed(QString name);
    void ReNameLibraryCancelButtonPressed(cKeyboardForm* keyboard);

private:
    void SetupUI();
    void MakeConnections();
    void CreatePopups();
    void RefreshLists();
    void EnableSBCButtons(bool enable);
    void EnableUSBButtons(bool enable);
    void EnableCopyButtons(bool enable);
    void RenameFrom(cKeyboardForm* keyboard, const QString& name);
    static bool SelectedKey(const cListboxWidget* list, sLibraryKey& key);

    cLibraryManager* mLibraries = nullptr;
    QList<cLibraryListWidgetPainter*> mSBCLibraryItems;
    QList<cLibraryListWidgetPainter*> mUSBLibraryItems;
    cPopupMessage* mDeleteSBCLibraryPopup = nullptr;
    cPopupMessage* mDeleteUSBLibraryPopup = nullptr;
    cPopupMessage* mLibraryNameExistsPopup = nullptr;
    cPopupMessage* mCopyingPopup = nullptr;
    cPopupMessage* mEmptyNamePopup = nullptr;
    // A copy or rename that the location's file could not take (a failed write).
    cPopupMessage* mNotWrittenPopup = nullptr;
    cKeyboardForm* mSBCRenameKeyboard = nullptr;
    cKeyboardForm* mUSBRenameKeyboard = nullptr;
    cListboxControlDriverWrapper* mUSBListboxDriverWrapper = nullptr;
    cListboxControlDriverWrapper* mSBCListboxDriverWrapper = nullptr;
    sLibraryKey mUSBLibraryToSelect;
    sLibraryKey mSBCLibraryToSelect;
    QList<QPointer<cPopupMessage>> mPopups;
    std::unique_ptr<Ui::cLibraryManagerForm> ui;
};
