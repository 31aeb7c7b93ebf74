/*
 * The form lists the libraries of one type and recalls, stores or overwrites them for a set of
 * target objects. Setup must come first, since it supplies the manager and the parent form;
 * SetLibraryType then fills the list, and SetTargetObjectNames enables the buttons. Storing goes
 * from the keyboard through KeyboardResult to StoreNamedLibrary. A name already in use there joins
 * the path of the Overwrite button: a confirmation popup, then PopupResult, then
 * OverwriteSelectedLibrary, which works on the list's selection. The row painters belong to this
 * form and are rebuilt at each refresh.
 */
#include "touchscreen/pickers/libraryform.h"

#include "console/libraries/librarymanager.h"
#include "net/records/userprofile.h"
#include "ui/keyboards/keyboardform.h"
#include "ui/constants/pageconstants.h"
#include "ui/constants/styles.h"
#include "ui/constants/switchstyle.h"
#include "ui/constants/uitranslators.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/framework/formbase.h"
#include "ui/framework/permissionblockingwidget.h"
#include "ui/framework/popupmessage.h"
#include "ui/lists/librarylistwidgetpainter.h"
#include "ui/lists/listboxcontroldriverwrapper.h"
#include "ui/lists/listboxwidget.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/styledpanel.h"
#include "ui_libraryform.h"

#include <algorithm>

namespace {

constexpr int kPanelStyle = 8;
constexpr UBYTE kTitleHeight = 32;
constexpr int kWarningIcon = 0;
constexpr int kQuestionIcon = 2;

} // namespace

cLibraryForm::cLibraryForm(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui_cLibraryForm>())
{
    ui->setupUi(this);
}

// The body runs while the list widget still exists, so the list can let go of its rows before they
// are deleted. A keyboard that was never opened is null, and deleting null does nothing.
cLibraryForm::~cLibraryForm()
{
    delete mKeyboard.data();
    DeleteLibraryItems();
}

// Call it once: a further call would connect the signals again and add another blocker.
void cLibraryForm::Setup(cFormBase* parentForm, cLibraryManager* manager, cUIUserProfileManager* users)
{
    mParentForm = parentForm;
    cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    // A manager passed in wins over the holder's. With neither, the pointer stays null; the list
    // is then empty and the actions return without effect.
    mLibraryManager = manager ? manager : (holder ? holder->GetLibraryManager() : nullptr);

    ui->mLibraryPanel->SetStyle(kPanelStyle, true);
    ui->mLibraryPanel->SetTitle(tr("Library"), kTitleHeight, Qt::Horizontal, Qt::AlignCenter);
    const struct
    {
        cSwitchWidget* mButton;
        QString mLabel;
    } buttons[] = {
        { ui->mRecallButton, cUICommonTr::tr("Recall", "Button label") },
        { ui->mStoreNewButton, cUICommonTr::tr("Store", "Button label") },
        { ui->mOverwriteButton, cUICommonTr::tr("Overwrite", "Button label") },
    };
    for (const auto& button : buttons) {
        button.mButton->SetLabel(button.mLabel, &FC_SWIS_BLKCN_10_255_255_255, &FC_SWIS_BLKCN_10_0_0_0,
                                 &FC_SWIS_BLKCN_10_128_128_128);
        button.mButton->SetStyle(GREY_KEY_STYLE);
    }

    connect(ui->mRecallButton, &cSwitchWidget::Released, this, &cLibraryForm::RecallButtonClicked);
    connect(ui->mStoreNewButton, &cSwitchWidget::Released, this, &cLibraryForm::StoreNewButtonClicked);
    connect(ui->mOverwriteButton, &cSwitchWidget::Released, this, &cLibraryForm::OverwriteButtonClicked);
    if (mLibraryManager)
        connect(mLibraryManager, &cLibraryManager::LibraryChangedSignal, this, &cLibraryForm::LibrariesChanged);
    // The queued connection lets the manager finish its own call before a popup is shown from
    // here.
    if (mLibraryManager)
        connect(mLibraryManager, &cLibraryManager::LibraryFileNotWritten, this, &cLibraryForm::LibraryFileNotWritten,
                Qt::QueuedConnection);
    connect(ui->mLibraryList, &cListboxWidget::SelectedItemChanged, this, &cLibraryForm::SelectedLibraryChanged);

    mBlocker = new cPermissionBlockingWidget(this, parentForm, PERMISSION_LIBRARIES, users);
}

void cLibraryForm::SetLibraryType(const QString& type, const QString& typeName)
{
    mLibraryType = type;
    mLibraryTypeName = typeName;
    // The type must be set before this, because RefreshList asks for the libraries of mLibraryType
    // and does nothing while it is empty.
    RefreshList();
    // Pages set the type once; a second call replaces the driver and the popups.
    delete mLibraryListDriver;
    // Two of the popup titles contain the type name, so popups made for an earlier type cannot be
    // kept. The function passed here builds one from its number.
    mMessagePopups.Reset([this](int which) { return MakeMessagePopup(which); });

    // The type is part of the name, which keeps the drivers of different library pages apart: type
    // "EQ" gives "EQ Library List Box".
    const QByteArray driverName = QStringLiteral("%1 Library List Box").arg(mLibraryType).toLocal8Bit();
    mLibraryListDriver = new cListboxControlDriverWrapper(ui->mLibraryList, driverName.constData(),
                                                          cExternalControllerManagerBase::GetInstalled(),
                                                          LISTBOX_DRIVER_CC_DELTA);
    mLibraryListDriver->setParent(ui->mLibraryList);
}

void cLibraryForm::LibraryFileNotWritten(const QString& reason)
{
    // The reason is kept before Display, because MakeMessagePopup reads it when the popup has to
    // be built. A form that is not visible just remembers it, so hidden pages stay quiet.
    mNotWrittenReason = reason;
    if (isVisible())
        mMessagePopups.Display(POPUP_NOT_WRITTEN, LibraryNotStoredText(reason));
}

// Builds the popup for one of the POPUP_ numbers. POPUP_MEMORY_ERROR has no case of its own and
// takes the default branch, as would an unknown number, so there is always a popup to return.
cPopupMessage* cLibraryForm::MakeMessagePopup(int which)
{
    const QString selectText = cUICommonTr::tr("Select a library", "Library popups");
    QString title;
    QString message;
    switch (which) {
    case POPUP_RECALL_ERROR:
        title = cUICommonTr::tr("Recall %1 Error", "Library popups - %1:Library type").arg(mLibraryTypeName);
        message = selectText;
        break;
    case POPUP_OVERWRITE_ERROR:
        title = cUICommonTr::tr("Overwrite %1 Library Error", "Library popups - %1:Library type").arg(mLibraryTypeName);
        message = selectText;
        break;
    case POPUP_EMPTY_NAME:
        title = QCoreApplication::translate("Common Popup Messages", "Empty Name");
        message = QCoreApplication::translate("Common Popup Messages", "Please enter a name");
        break;
    case POPUP_NOT_WRITTEN:
        title = LibraryNotStoredTitle();
        message = LibraryNotStoredText(mNotWrittenReason);
        break;
    default:
        title = cUICommonTr::tr("Memory Error", "Library popups");
        message = cUICommonTr::tr("Out of library memory", "Library popups");
        break;
    }
    return new cPopupMessage(mParentForm, title, message, BUTTONS_OK, kWarningIcon, true, true, this);
}

// Sets the objects that recall, store and overwrite work on. An empty list disables all three
// buttons. The linked names keep their earlier value; the overload with two lists replaces both.
void cLibraryForm::SetTargetObjectNames(const QStringList& names)
{
    mTargetObjectNames = names;
    UpdateButtons();
}

void cLibraryForm::SetTargetObjectNames(const QStringList& names, const QStringList& linkedNames)
{
    mTargetObjectNames = names;
    // Linked objects take part in recalls only; storing and overwriting read mTargetObjectNames
    // alone.
    mLinkedTargetObjectNames = linkedNames;
    UpdateButtons();
}

void cLibraryForm::SetPatchFlags(const QList<cPatchFlags>& flags)
{
    // The form keeps its own copy. Until the first call the pointer is null, and the manager is
    // then given null rather than an empty list.
    mPatchFlags = std::make_unique<QList<cPatchFlags>>(flags);
}

void cLibraryForm::CloseKeyboard()
{
    // The keyboard is closed but not deleted, so StoreNewButtonClicked can use it again.
    if (mKeyboard && mKeyboard->IsOpen())
        mKeyboard->Close();
}

void cLibraryForm::DeleteLibraryItems()
{
    // The list announces the lost selection; the buttons keep their state until the next choice.
    mRefreshing = true;
    // The list must drop its pointers before the rows are deleted, or it would be left pointing at
    // freed items.
    ui->mLibraryList->RemoveAllItems();
    mRefreshing = false;
    qDeleteAll(mLibraryItems);
    mLibraryItems.clear();
}

void cLibraryForm::RefreshList()
{
    if (mLibraryType.isEmpty())
        return;
    QList<sLibraryKey> keys;
    // The keys are gathered location by location, and this order matters for the sort below.
    if (mLibraryManager)
        for (int location = 0; location < kNumberOfLibraryLocations; ++location)
            mLibraryManager->GetLibraryKeysOfType(&keys, eLibraryLocation(location), mLibraryType);
    DeleteLibraryItems();
    for (const sLibraryKey& key : std::as_const(keys))
        mLibraryItems.append(new cLibraryListWidgetPainter(key, false));
    // Names are sorted without regard to case, and a stable sort keeps equal ones in the order of
    // their locations. "warm", "Bright", "Warm" becomes "Bright", "warm", "Warm", so such rows do
    // not swap places between refreshes.
    std::stable_sort(mLibraryItems.begin(), mLibraryItems.end(),
                     [](const cLibraryListWidgetPainter* a, const cLibraryListWidgetPainter* b) {
                         return CaseInsensitiveLessThan(a->GetKey().mName, b->GetKey().mName);
                     });
    for (cLibraryListWidgetPainter* item : std::as_const(mLibraryItems))
        ui->mLibraryList->AddItem(item);
    ui->mLibraryList->UpdateList();
}

void cLibraryForm::LibrariesChanged()
{
    RefreshList();
}

// Returns false, leaving `key` untouched, when no row is selected or the row is not a library
// painter.
bool cLibraryForm::GetSelectedLibrary(sLibraryKey& key) const
{
    const int row = ui->mLibraryList->GetSelectedIndex();
    if (!ui->mLibraryList->IsValidIndex(row))
        return false;
    const auto* item = qobject_cast<const cLibraryListWidgetPainter*>(ui->mLibraryList->GetItems().value(row));
    if (!item)
        return false;
    key = item->GetKey();
    return true;
}

void cLibraryForm::UpdateButtons()
{
    // Without targets there is nothing to recall into or store from, whatever is selected.
    if (mTargetObjectNames.isEmpty()) {
        ui->mStoreNewButton->setEnabled(false);
        ui->mRecallButton->setEnabled(false);
        ui->mOverwriteButton->setEnabled(false);
        return;
    }
    sLibraryKey key;
    const bool selected = GetSelectedLibrary(key);
    ui->mRecallButton->setEnabled(selected);
    // Factory libraries can be recalled but not replaced. With one selected, Recall and Store are
    // enabled and Overwrite is not; with no selection, Store alone is enabled.
    ui->mOverwriteButton->setEnabled(selected && key.mLocation != LIBRARY_LOCATION_FACTORY);
    ui->mStoreNewButton->setEnabled(true);
}

void cLibraryForm::SelectedLibraryChanged()
{
    if (!mRefreshing)
        UpdateButtons();
}

void cLibraryForm::RecallButtonClicked()
{
    if (mTargetObjectNames.isEmpty() || !ui->mRecallButton->isEnabled())
        return;
    sLibraryKey key;
    // This can happen although the button is enabled: a refresh drops the selection but leaves the
    // buttons as they were. The popup then asks the user to select a library.
    if (!GetSelectedLibrary(key)) {
        mMessagePopups.Display(POPUP_RECALL_ERROR);
        return;
    }
    if (!mLibraryManager)
        return;
    mLibraryManager->RecallObjectsFromLibrary(key, mTargetObjectNames, mPatchFlags.get());
    // The linked objects get the same library and the same patch flags in a second call.
    if (!mLinkedTargetObjectNames.isEmpty())
        mLibraryManager->RecallObjectsFromLibrary(key, mLinkedTargetObjectNames, mPatchFlags.get());
}

void cLibraryForm::StoreNewButtonClicked()
{
    // The keyboard is made at the first press and reused with an empty text. Connecting in the
    // creating branch alone keeps one result from being handled twice.
    if (mKeyboard) {
        mKeyboard->SetText(QString());
    } else {
        mKeyboard = new cKeyboardForm(QString(), kKeyboardButtonsApplyCancel, CHARSET_ALPHANUMERIC, kStoreNameLength,
                                      this);
        connect(mKeyboard, &cKeyboardForm::KeyboardResult, this, &cLibraryForm::KeyboardResult);
    }
    if (!mKeyboard->IsOpen())
        mKeyboard->Open(kKeyboardRect, mParentForm, false);
}

void cLibraryForm::KeyboardResult(cKeyboardForm* keyboard, eMessageResult result)
{
    // Results from a keyboard other than the form's own are ignored. A positive result stores,
    // MESSAGE_RESULT_NO_ACTION just closes, and other results leave the keyboard open.
    if (keyboard != mKeyboard)
        return;
    if (result == MESSAGE_RESULT_POSITIVE) {
        const QString name = mKeyboard->GetText();
        mKeyboard->Close();
        StoreNamedLibrary(name);
    } else if (result == MESSAGE_RESULT_NO_ACTION) {
        mKeyboard->Close();
    }
}

// Creates a library under a new name or asks before replacing one. The targets are tested again
// here, since they may have changed while the keyboard was open.
void cLibraryForm::StoreNamedLibrary(const QString& name)
{
    if (mTargetObjectNames.isEmpty() || !ui->mStoreNewButton->isEnabled())
        return;
    if (name.isEmpty()) {
        mMessagePopups.Display(POPUP_EMPTY_NAME);
        return;
    }
    if (!mLibraryManager)
        return;
    if (!mLibraryManager->IsLibrarySpaceAvailable()) {
        mMessagePopups.Display(POPUP_MEMORY_ERROR);
        return;
    }
    QList<sLibraryKey> userKeys;
    // Names are compared within the internal location, so a factory library of the same name does
    // not stand in the way. The comparison minds case: "Hall" and "hall" are two libraries.
    mLibraryManager->GetLibraryKeysOfType(&userKeys, LIBRARY_LOCATION_INTERNAL, mLibraryType);
    for (const sLibraryKey& key : std::as_const(userKeys)) {
        if (key.mName != name)
            continue;
        // The existing library is selected because a positive answer overwrites the selection, not
        // the name typed. The method then ends, and PopupResult carries on.
        SelectLibrary(key);
        ShowOverwriteConfirmation(name);
        ui->mLibraryList->PublicRequestDisconnection();
        mOverwriteConfirmPopup->Display();
        return;
    }
    mLibraryManager->CreateLibrary(sLibraryKey(name, LIBRARY_LOCATION_INTERNAL, mLibraryType), mTargetObjectNames,
                                   mPatchFlags.get());
}

void cLibraryForm::SelectLibrary(const sLibraryKey& key)
{
    if (key.IsValid()) {
        for (const cLibraryListWidgetPainter* item : std::as_const(mLibraryItems)) {
            // Location and name together identify a row, since two locations may hold the same
            // name. The type needs no test because the list holds a single type.
            if (item->GetKey().mLocation == key.mLocation && item->GetKey().mName == key.mName) {
                ui->mLibraryList->SelectItem(item);
                return;
            }
        }
    }
    // An invalid key, or one that is not in the list, selects the first row.
    ui->mLibraryList->SelectIndex(0);
}

void cLibraryForm::ShowOverwriteConfirmation(const QString& name)
{
    // The text names the library, so each question gets a new popup. PopupResult recognises the
    // current one by this pointer.
    delete mOverwriteConfirmPopup.data();
    mOverwriteConfirmPopup = new cPopupMessage(
        mParentForm, cUICommonTr::tr("Overwrite Library?", "Library popups"),
        cUICommonTr::tr("%1 will lose old settings.\nContinue?", "Library popups - %1:Library name").arg(name),
        BUTTONS_YES_NO, kQuestionIcon, true, true, this);
}

void cLibraryForm::OverwriteButtonClicked()
{
    sLibraryKey key;
    if (!GetSelectedLibrary(key)) {
        mMessagePopups.Display(POPUP_OVERWRITE_ERROR);
        return;
    }
    // UpdateButtons disables Overwrite for a factory library, but the buttons are not updated
    // during a refresh, so the location is tested here too.
    if (key.mLocation == LIBRARY_LOCATION_FACTORY)
        return;
    ShowOverwriteConfirmation(key.mName);
    ui->mLibraryList->PublicRequestDisconnection();
    mOverwriteConfirmPopup->Display();
}

void cLibraryForm::PopupResult(cPopupMessage* popup, eMessageResult result)
{
    // The null test matters: while no confirmation has been made, a null `popup` would equal
    // mOverwriteConfirmPopup. Results of the message popups do not match the pointer and are
    // ignored.
    if (popup != nullptr && popup == mOverwriteConfirmPopup && result == MESSAGE_RESULT_POSITIVE)
        OverwriteSelectedLibrary();
}

void cLibraryForm::OverwriteSelectedLibrary()
{
    if (mTargetObjectNames.isEmpty() || !ui->mRecallButton->isEnabled())
        return;
    sLibraryKey key;
    // The selection is read anew, because a refresh may have removed it while the question was
    // open. In that case the user is asked to select a library and nothing is written.
    if (!GetSelectedLibrary(key)) {
        mMessagePopups.Display(POPUP_OVERWRITE_ERROR);
        return;
    }
    if (key.mLocation == LIBRARY_LOCATION_FACTORY || !mLibraryManager)
        return;
    // The selected library keeps its key and takes its new contents from the target objects.
    mLibraryManager->UpdateLibrary(key, mTargetObjectNames, mPatchFlags.get());
}
