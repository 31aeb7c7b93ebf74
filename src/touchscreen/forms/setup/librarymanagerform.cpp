/*
 * Shows the libraries of the unit and of the USB stick in two lists and deletes, renames and
 * copies them through the library manager. A button press finds its list from the sender, and the
 * action takes its key from the row selected when it runs. RefreshLists throws all rows away and
 * builds them again after a library change, a USB plug or unplug, and a copy; two remembered keys,
 * set by a copy, say which rows to select afterwards. Rows belong to the form, so they must leave
 * the list boxes before they are deleted.
 */
#include "touchscreen/forms/setup/librarymanagerform.h"

#include "console/libraries/librarymanager.h"
#include "net/files/filemanager.h"
#include "ui/keyboards/keyboardform.h"
#include "ui/constants/pageconstants.h"
#include "ui/constants/styles.h"
#include "ui/constants/switchstyle.h"
#include "ui/constants/uitranslators.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/framework/popupmessage.h"
#include "ui/framework/touchscreenhost.h"
#include "ui/images/iconimages.h"
#include "ui/images/imagemanager.h"
#include "ui/lists/librarylistwidgetpainter.h"
#include "ui/lists/listboxcontroldriverwrapper.h"
#include "ui/lists/listboxwidget.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/imagewidget.h"
#include "ui/widgets/styledpanel.h"
#include "touchscreen/forms/setup/memorypages.h"
#include "ui_librarymanagerform.h"

#include <QCoreApplication>
#include <algorithm>

using namespace memorypages;

namespace {

constexpr int kLibraryNameLength = 8;

} // namespace

cLibraryManagerForm::cLibraryManagerForm(QWidget* parent, cLibraryManager* libraries)
    : cFormBase(parent)
    , ui(std::make_unique<Ui::cLibraryManagerForm>())
{
    cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    // A library manager passed in wins over the holder's. Without either the pointer stays null:
    // the lists stay empty and delete, rename and copy do nothing, as each use checks it first.
    mLibraries = libraries != nullptr ? libraries : (holder != nullptr ? holder->GetLibraryManager() : nullptr);
    SetHelpLinks(QStringLiteral("LibraryManager"));
    ui->setupUi(this);
    SetupUI();
    MakeConnections();
    CreatePopups();
    // Runs the plug handler by hand for the present state, which fills the lists for the first
    // time and sets the copy and row buttons. It comes last because it works on widgets the steps
    // above set up.
    USBHotplugChanged(cFileManager::Instance()->IsUSBPresent());
}

cLibraryManagerForm::~cLibraryManagerForm()
{
    // The rows come out of the list boxes before they are deleted. The boxes are children of the
    // form and live until the base class destroys them, so rows deleted first would leave them
    // with dead pointers. The ui object only holds pointers to the widgets, so resetting it
    // deletes none of them.
    ui->mSBCLibrariesList->RemoveAllItems();
    ui->mUSBLibrariesList->RemoveAllItems();
    ui.reset();
    qDeleteAll(mSBCLibraryItems);
    qDeleteAll(mUSBLibraryItems);
}

void cLibraryManagerForm::SetupUI()
{
    ui->mSBCLibrariesPanel->SetStyle(kPanelStyle, true);
    ui->mSBCLibrariesPanel->SetTitle(tr("Dravo Libraries"), kTitleHeight, Qt::Horizontal, Qt::AlignLeft);
    ui->mLibraryManipulationPanel->SetStyle(kPanelStyle, true);
    ui->mLibraryManipulationPanel->SetTitle(tr("Transfer Libraries"), kTitleHeight, Qt::Horizontal, Qt::AlignCenter);
    ui->mUSBLibrariesPanel->SetStyle(kPanelStyle, true);
    ui->mUSBLibrariesPanel->SetTitle(tr("USB Libraries"), kTitleHeight, Qt::Horizontal, Qt::AlignLeft);

    const cIconImages& icons = cImageManager::Instance()->GetIconImages();
    for (cSwitchWidget* button : { ui->mSBCDeleteButton, ui->mUSBDeleteButton })
        SetUpButton(button, cUICommonTr::tr("Delete", "Button label"), RED_KEY_STYLE);
    for (cSwitchWidget* button : { ui->mSBCRenameButton, ui->mUSBRenameButton })
        SetUpButton(button, cUICommonTr::tr("Rename", "Button label"), BLUE_KEY_STYLE);
    for (cImageWidget* icon : { ui->mSBCDeleteIcon, ui->mUSBDeleteIcon })
        icon->SetImage(icons.GetDelete(), 0);
    for (cImageWidget* icon : { ui->mSBCRenameIcon, ui->mUSBRenameIcon })
        icon->SetImage(icons.GetEdit(), 0);
    const bool editor = GetTouchScreenHostMode() == cTouchScreenHostInterface::kHostModeEditor;
    SetUpButton(ui->mCopyToSBCButton, editor ? tr("<< Copy To Editor") : tr("<< Copy To Dravo"), GREY_KEY_STYLE);
    SetUpButton(ui->mCopyToUSBButton, tr("Copy To USB >>"), GREY_KEY_STYLE);

    mSBCListboxDriverWrapper = new cListboxControlDriverWrapper(ui->mSBCLibrariesList,
                                                                "Library Manager SBC Library List Box",
                                                                cExternalControllerManagerBase::GetInstalled(),
                                                                LISTBOX_DRIVER_SWITCH);
    mSBCListboxDriverWrapper->setParent(ui->mSBCLibrariesList);
    mUSBListboxDriverWrapper = new cListboxControlDriverWrapper(ui->mUSBLibrariesList,
                                                                "Library Manager USB Library List Box",
                                                                cExternalControllerManagerBase::GetInstalled(),
                                                                LISTBOX_DRIVER_SWITCH);
    mUSBListboxDriverWrapper->setParent(ui->mUSBLibrariesList);
}

void cLibraryManagerForm::MakeConnections()
{
    if (mLibraries != nullptr)
        connect(mLibraries, &cLibraryManager::LibraryChangedSignal, this, &cLibraryManagerForm::LibraryChangedSlot);
    // A change of this page (a delete too) or a store of another that the disk did not take: said
    // while the page is up. Emitted on this thread by the page's own changes (said before the
    // change returns), queued from the library manager's pump.
    if (mLibraries != nullptr)
        connect(mLibraries, &cLibraryManager::LibraryFileNotWritten, this, [this](const QString& reason) {
            // The text is set even while the page is not active. The not-written branches of
            // rename and copy display this same popup without giving it a text, so they show what
            // was last set here.
            mNotWrittenPopup->SetMessage(LibraryNotStoredText(reason));
            if (IsActive())
                mNotWrittenPopup->Display();
        });
    connect(cFileManager::Instance(), &cFileManager::USBHotplugChanged, this, &cLibraryManagerForm::USBHotplugChanged);
    // Both buttons of a pair share one slot, which tells them apart by sender(); a direct call of
    // such a slot, with no sender, does nothing.
    for (cSwitchWidget* button : { ui->mSBCDeleteButton, ui->mUSBDeleteButton })
        connect(button, &cSwitchWidget::Released, this, &cLibraryManagerForm::DeleteButtonClicked);
    for (cSwitchWidget* button : { ui->mSBCRenameButton, ui->mUSBRenameButton })
        connect(button, &cSwitchWidget::Released, this, &cLibraryManagerForm::ReNameButtonClicked);
    for (cSwitchWidget* button : { ui->mCopyToSBCButton, ui->mCopyToUSBButton })
        connect(button, &cSwitchWidget::Released, this, &cLibraryManagerForm::CopyButtonClicked);
    for (cListboxWidget* list : { ui->mSBCLibrariesList, ui->mUSBLibrariesList })
        connect(list, &cListboxWidget::SelectedItemChanged, this, &cLibraryManagerForm::LibraryListSelectedItemChanged);
}

void cLibraryManagerForm::CreatePopups()
{
    mDeleteSBCLibraryPopup = new cPopupMessage(this, tr("Delete?"), tr("Delete Dravo library.\nContinue?"),
                                               BUTTONS_YES_NO, kQuestionIcon, true, true);
    mDeleteUSBLibraryPopup = new cPopupMessage(this, tr("Delete?"), tr("Delete USB library.\nContinue?"),
                                               BUTTONS_YES_NO, kQuestionIcon, true, true);
    mLibraryNameExistsPopup = new cPopupMessage(this, tr("Error"), tr("Library name already exists"), BUTTONS_OK,
                                                kWarningIcon, true, true);
    // Has no buttons, so the user cannot answer it; CopyButtonClicked opens it and closes it
    // itself.
    mCopyingPopup = new cPopupMessage(this, tr("Copying"), tr("Copying libraries - do not remove USB..."),
                                      BUTTONS_NONE, kWarningIcon, true, true);
    mEmptyNamePopup = new cPopupMessage(this, QCoreApplication::translate("Common Popup Messages", "Empty Name"),
                                        QCoreApplication::translate("Common Popup Messages", "Please enter a name"),
                                        BUTTONS_OK, kWarningIcon, true, true);
    // Its message is the reason of each failure, set as it comes.
    mNotWrittenPopup = new cPopupMessage(this, LibraryNotStoredTitle(), QString(), BUTTONS_OK, kWarningIcon, true, true);
    for (cPopupMessage* popup : { mDeleteSBCLibraryPopup, mDeleteUSBLibraryPopup, mLibraryNameExistsPopup,
                                  mCopyingPopup, mEmptyNamePopup, mNotWrittenPopup })
        mPopups.append(popup);
}

void cLibraryManagerForm::RefreshLists()
{
    QList<sLibraryKey> unitKeys;
    QList<sLibraryKey> usbKeys;
    if (mLibraries != nullptr) {
        mLibraries->GetLibraryKeys(&unitKeys, LIBRARY_LOCATION_INTERNAL);
        mLibraries->GetLibraryKeys(&usbKeys, LIBRARY_LOCATION_USB);
    }
    // Order matters: the boxes let go of the rows, then the rows are deleted, then the pointer
    // lists are cleared. Without the clear, the rows built below would be appended after dead
    // pointers and the next refresh would delete those again.
    ui->mSBCLibrariesList->RemoveAllItems();
    ui->mUSBLibrariesList->RemoveAllItems();
    qDeleteAll(mSBCLibraryItems);
    qDeleteAll(mUSBLibraryItems);
    mSBCLibraryItems.clear();
    mUSBLibraryItems.clear();

    // Makes one row per key, sorts them and returns the row whose key equals toSelect, or null
    // when none does. The sort moves only pointers, so the row found before it is still the right
    // one after it; rows that compare equal keep the library manager's order.
    auto build = [](const QList<sLibraryKey>& keys, const sLibraryKey& toSelect,
                    QList<cLibraryListWidgetPainter*>& items) {
        cLibraryListWidgetPainter* remembered = nullptr;
        for (const sLibraryKey& key : keys) {
            auto* item = new cLibraryListWidgetPainter(key, true);
            items.append(item);
            if (key == toSelect)
                remembered = item;
        }
        std::stable_sort(items.begin(), items.end(), &cLibraryListWidgetPainter::LessThan);
        return remembered;
    };
    auto fill = [](cListboxWidget* list, const QList<cLibraryListWidgetPainter*>& items,
                   cLibraryListWidgetPainter* remembered) {
        for (cLibraryListWidgetPainter* item : items)
            list->AddItem(item);
        list->update();
        if (remembered != nullptr)
            list->SelectItem(remembered);
    };
    // The remembered keys are not used up here: they stay until a copy replaces them or a failed
    // copy or a delete resets them, so later refreshes select the same libraries again while they
    // exist.
    cLibraryListWidgetPainter* unitRow = build(unitKeys, mSBCLibraryToSelect, mSBCLibraryItems);
    // USB rows are built even with no stick present, though then not shown; they stay in
    // mUSBLibraryItems and are deleted at the next refresh or with the form.
    cLibraryListWidgetPainter* usbRow = build(usbKeys, mUSBLibraryToSelect, mUSBLibraryItems);
    fill(ui->mSBCLibrariesList, mSBCLibraryItems, unitRow);
    if (cFileManager::Instance()->IsUSBPresent()) {
        fill(ui->mUSBLibrariesList, mUSBLibraryItems, usbRow);
        ui->mUSBLibrariesPanel->SetTitle(tr("USB Libraries"), kTitleHeight, Qt::Horizontal, Qt::AlignLeft);
    } else {
        ui->mUSBLibrariesPanel->SetTitle(tr("USB - Unplugged"), kTitleHeight, Qt::Horizontal, Qt::AlignLeft);
    }
    LibraryListSelectedItemChanged();
}

// Reads the key of the selected row. With no valid row, or a row of another type, it returns false
// and leaves key untouched, so a caller's default key stays as it was.
bool cLibraryManagerForm::SelectedKey(const cListboxWidget* list, sLibraryKey& key)
{
    const int row = list->GetSelectedIndex();
    if (!list->IsValidIndex(row))
        return false;
    const auto* item = qobject_cast<const cLibraryListWidgetPainter*>(list->GetItems().value(row));
    if (item == nullptr)
        return false;
    key = item->GetKey();
    return true;
}

void cLibraryManagerForm::EnableSBCButtons(bool enable)
{
    ui->mSBCDeleteButton->setEnabled(enable);
    ui->mSBCRenameButton->setEnabled(enable);
    ui->mSBCDeleteIcon->setVisible(enable);
    ui->mSBCRenameIcon->setVisible(enable);
}

void cLibraryManagerForm::EnableUSBButtons(bool enable)
{
    ui->mUSBDeleteButton->setEnabled(enable);
    ui->mUSBRenameButton->setEnabled(enable);
    ui->mUSBDeleteIcon->setVisible(enable);
    ui->mUSBRenameIcon->setVisible(enable);
}

// Both directions need the stick, so the copy buttons follow USB presence alone and stay on with
// no row selected; CopyButtonClicked drops such a press.
void cLibraryManagerForm::EnableCopyButtons(bool enable)
{
    ui->mCopyToSBCButton->setEnabled(enable);
    ui->mCopyToUSBButton->setEnabled(enable);
}

void cLibraryManagerForm::LibraryListSelectedItemChanged()
{
    sLibraryKey key;
    EnableSBCButtons(SelectedKey(ui->mSBCLibrariesList, key));
    EnableUSBButtons(SelectedKey(ui->mUSBLibrariesList, key));
}

void cLibraryManagerForm::LibraryChangedSlot(eLibraryLocation location)
{
    Q_UNUSED(location);
    RefreshLists();
}

void cLibraryManagerForm::USBHotplugChanged(bool present)
{
    RefreshLists();
    EnableCopyButtons(present);
    LibraryListSelectedItemChanged();
}

void cLibraryManagerForm::DeleteButtonClicked()
{
    cListboxWidget* list = sender() == ui->mSBCDeleteButton
                               ? ui->mSBCLibrariesList
                               : (sender() == ui->mUSBDeleteButton ? ui->mUSBLibrariesList : nullptr);
    sLibraryKey key;
    if (list == nullptr || !SelectedKey(list, key))
        return;
    list->PublicRequestDisconnection();
    (list == ui->mSBCLibrariesList ? mDeleteSBCLibraryPopup : mDeleteUSBLibraryPopup)->Display();
}

void cLibraryManagerForm::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    // Result 0 is Yes here. Any other answer, and the answers of the message-only popups, end here
    // and change nothing.
    if (result != 0 || (popup != mDeleteSBCLibraryPopup && popup != mDeleteUSBLibraryPopup))
        return;
    const bool unit = popup == mDeleteSBCLibraryPopup;
    sLibraryKey key;
    // The remembered key of this list is reset before the delete, so a refresh that the delete
    // sets off does not select by the old key; the other list keeps its own.
    const bool selected = SelectedKey(unit ? ui->mSBCLibrariesList : ui->mUSBLibrariesList, key);
    (unit ? mSBCLibraryToSelect : mUSBLibraryToSelect) = sLibraryKey();
    if (selected && mLibraries != nullptr)
        mLibraries->DeleteLibrary(key);
}

void cLibraryManagerForm::ReNameButtonClicked()
{
    const bool unit = sender() == ui->mSBCRenameButton;
    if (!unit && sender() != ui->mUSBRenameButton)
        return;
    cListboxWidget* list = unit ? ui->mSBCLibrariesList : ui->mUSBLibrariesList;
    sLibraryKey key;
    if (!SelectedKey(list, key))
        return;
    // A reference to the member pointer, so the keyboard made below is stored in the form. Each
    // list has its own keyboard, made at its first rename and used again later with the new key's
    // name as text; RenameFrom tells from the keyboard which list is meant.
    cKeyboardForm*& keyboard = unit ? mSBCRenameKeyboard : mUSBRenameKeyboard;
    if (keyboard != nullptr) {
        keyboard->SetText(key.mName);
    } else {
        keyboard = new cKeyboardForm(key.mName, kKeyboardButtonsApplyCancel, CHARSET_ALPHANUMERIC, kLibraryNameLength,
                                     this);
        connect(keyboard, &cKeyboardForm::KeyboardResult, this, &cLibraryManagerForm::KeyboardResult);
    }
    list->PublicRequestDisconnection();
    if (!keyboard->IsOpen())
        keyboard->Open(kKeyboardRect, this, false);
}

void cLibraryManagerForm::KeyboardResult(cKeyboardForm* keyboard, eMessageResult result)
{
    if (keyboard == nullptr)
        return;
    // With these Apply and Cancel keyboards 0 applies the text and 2 cancels; other results are
    // ignored here.
    if (result == 0)
        RenameFrom(keyboard, keyboard->GetText());
    else if (result == 2)
        ReNameLibraryCancelButtonPressed(keyboard);
}

void cLibraryManagerForm::ReNameLibraryApplyButtonPressed(QString name)
{
    RenameFrom(qobject_cast<cKeyboardForm*>(sender()), name);
}

void cLibraryManagerForm::RenameFrom(cKeyboardForm* keyboard, const QString& name)
{
    if (keyboard == nullptr || (keyboard != mSBCRenameKeyboard && keyboard != mUSBRenameKeyboard))
        return;
    // A library needs a name: an empty one is refused and the keyboard stays open.
    if (name.isEmpty()) {
        mEmptyNamePopup->Display();
        return;
    }
    // Closed before the rename is tried: after a refused name the popup stands alone and the user
    // starts again with the Rename button.
    keyboard->Close();
    sLibraryKey key;
    if (!SelectedKey(keyboard == mSBCRenameKeyboard ? ui->mSBCLibrariesList : ui->mUSBLibrariesList, key) ||
        mLibraries == nullptr)
        return;
    switch (mLibraries->RenameLibrary(key, name)) {
    case cLibraryManager::LIBRARY_COPY_NOT_UNIQUE:
        mLibraryNameExistsPopup->Display();
        break;
    case cLibraryManager::LIBRARY_COPY_NOT_WRITTEN:
        // The library keeps its name; say so rather than leave the user guessing.
        mNotWrittenPopup->Display();
        break;
    default:
        break;
    }
}

void cLibraryManagerForm::ReNameLibraryCancelButtonPressed(cKeyboardForm* keyboard)
{
    if (keyboard != nullptr)
        keyboard->Close();
}

void cLibraryManagerForm::CopyButtonClicked()
{
    sLibraryKey source;
    eLibraryLocation destination = LIBRARY_LOCATION_INVALID;
    // The button names the destination, so the source comes from the opposite list. SelectedKey
    // fills source inside the condition; with no row selected the destination stays invalid and
    // the check below returns.
    if (sender() == ui->mCopyToSBCButton && SelectedKey(ui->mUSBLibrariesList, source))
        destination = LIBRARY_LOCATION_INTERNAL;
    else if (sender() == ui->mCopyToUSBButton && SelectedKey(ui->mSBCLibrariesList, source))
        destination = LIBRARY_LOCATION_USB;
    if (!source.IsValid() || destination == LIBRARY_LOCATION_INVALID || mLibraries == nullptr)
        return;
    mCopyingPopup->Display();
    const cLibraryManager::eLibraryCopyResult result = mLibraries->CopyLibrary(source, destination);
    mCopyingPopup->Close();
    switch (result) {
    case cLibraryManager::LIBRARY_COPY_NOT_UNIQUE:
        mSBCLibraryToSelect = sLibraryKey();
        mUSBLibraryToSelect = sLibraryKey();
        mLibraryNameExistsPopup->Display();
        break;
    case cLibraryManager::LIBRARY_COPY_NOT_FOUND:
        mSBCLibraryToSelect = sLibraryKey();
        mUSBLibraryToSelect = sLibraryKey();
        break;
    case cLibraryManager::LIBRARY_COPY_NOT_WRITTEN:
        mSBCLibraryToSelect = sLibraryKey();
        mUSBLibraryToSelect = sLibraryKey();
        mNotWrittenPopup->Display();
        break;
    case cLibraryManager::LIBRARY_COPY_DONE: {
        // Example: copying "Kick" from USB gives a key with the same name and type but the
        // internal location. The unit list then selects the copy and the USB list the source, so
        // both ends of the transfer are marked.
        const sLibraryKey copy(source.mName, destination, source.mType);
        if (destination == LIBRARY_LOCATION_INTERNAL) {
            mSBCLibraryToSelect = copy;
            mUSBLibraryToSelect = source;
        } else {
            mUSBLibraryToSelect = copy;
            mSBCLibraryToSelect = source;
        }
        // Refreshes only after both keys are set; a rebuild that ran during CopyLibrary would
        // still have used the old ones.
        RefreshLists();
        break;
    }
    }
}

// Goes through the popups in the order CreatePopups added them and returns the first one
// displayed, or null. The QPointer entries turn null when a popup is deleted, so a dead one is
// skipped.
cPopupMessage* cLibraryManagerForm::GetDisplayedPopup() const
{
    // Displayed popups sit in the holder's layer, not among the page's children.
    for (const QPointer<cPopupMessage>& popup : mPopups)
        if (popup && popup->IsDisplayed())
            return popup;
    return nullptr;
}
