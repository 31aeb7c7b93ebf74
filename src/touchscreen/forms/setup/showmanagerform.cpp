/*
 * Lists stored shows and USB shows side by side and lets the user recall, store, overwrite, copy,
 * rename, delete and inspect them. Button slots work out their list from the signal's sender, and
 * an action that needs confirming displays a popup whose answer reaches ActionPopupResult, which
 * starts the work. For recall, overwrite and copy the chosen show is remembered by location and
 * name, because a list refresh replaces the list items; delete and rename read the selection
 * again. A copy runs on a worker thread, while store and recall report their end through the show
 * manager's signals.
 */
#include "touchscreen/forms/setup/showmanagerform.h"

#include "net/core/errorreport.h"
#include "net/core/systembuilderwait.h"
#include "net/files/filemanager.h"
#include "net/services/eventlogger.h"
#include "touchscreen/forms/setup/memorypages.h"
#include "ui/constants/pageconstants.h"
#include "ui/constants/styles.h"
#include "ui/constants/switchstyle.h"
#include "ui/constants/uitranslators.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/framework/popupmessage.h"
#include "ui/framework/touchscreenhost.h"
#include "ui/images/iconimages.h"
#include "ui/images/imagemanager.h"
#include "ui/keyboards/keyboardform.h"
#include "ui/lists/listboxcontroldriverwrapper.h"
#include "ui/lists/listboxwidget.h"
#include "ui/lists/showlistwidgetpainter.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/imagewidget.h"
#include "ui/widgets/styledpanel.h"
#include "ui_showmanagerform.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QtConcurrent/QtConcurrentRun>

using namespace memorypages;

namespace {

// Passed to every keyboard this page creates, so storing and renaming accept names of the same
// length.
constexpr int kShowNameLength = 16;

// Translates in the "Common Popup Messages" context instead of this class's own, so a text passed
// here must have its translation under that context.
QString CommonText(const char* text)
{
    return QCoreApplication::translate("Common Popup Messages", text);
}

} // namespace

cShowManagerForm::cShowManagerForm(QWidget* parent, cShowManager* shows)
    : cFormBase(parent)
    , ui(std::make_unique<Ui::cShowManagerForm>())
{
    // A manager passed by the caller wins over the holder's. With neither, mShows stays null: the
    // page still opens, with empty lists, which is why later methods test the pointer before using
    // it.
    cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    mShows = shows != nullptr ? shows : (holder != nullptr ? holder->GetShowManager() : nullptr);
    SetHelpLinks(QStringLiteral("ShowManager"));
    ui->setupUi(this);
    SetupUI();
    MakeConnections();
    CreatePopups();
    // The hotplug signal tells only of changes after the connection is made, so the slot is called
    // once by hand to fill the lists and set the copy buttons for a drive that is already plugged
    // in or absent.
    USBHotplugChanged(cFileManager::Instance()->IsUSBPresent());
}

cShowManagerForm::~cShowManagerForm()
{
    // The lists are emptied before the items are deleted, so that neither list is left holding
    // pointers to deleted items. This has to happen while ui still exists, since the list pointers
    // are reached through it.
    ui->mSBCShowsList->RemoveAllItems();
    ui->mUSBShowsList->RemoveAllItems();
    ui.reset();
    qDeleteAll(mSBCShowItems);
    qDeleteAll(mUSBShowItems);
}

void cShowManagerForm::SetupUI()
{
    ui->mSBCShowsPanel->SetStyle(kPanelStyle, true);
    ui->mSBCShowsPanel->SetTitle(tr("Dravo Shows"), kTitleHeight, Qt::Horizontal, Qt::AlignLeft);
    ui->mShowsManipulationPanel->SetStyle(kPanelStyle, true);
    ui->mShowsManipulationPanel->SetTitle(tr("Shows Controls"), kTitleHeight, Qt::Horizontal, Qt::AlignCenter);
    ui->mUSBShowsPanel->SetStyle(kPanelStyle, true);
    ui->mUSBShowsPanel->SetTitle(tr("USB Shows"), kTitleHeight, Qt::Horizontal, Qt::AlignLeft);

    const cIconImages& icons = cImageManager::Instance()->GetIconImages();
    // One entry per side, so that both columns get the same labels, styles and icons from one
    // loop. The entries are filled by position: swapping two switches in the initialisers below
    // still compiles but puts the wrong label and colour on a button.
    struct sSide
    {
        cSwitchWidget* mRecall;
        cImageWidget* mRecallIcon;
        cSwitchWidget* mDelete;
        cImageWidget* mDeleteIcon;
        cSwitchWidget* mRename;
        cImageWidget* mRenameIcon;
        cSwitchWidget* mInfo;
        cSwitchWidget* mUpdate;
    };
    for (const sSide& side :
         { sSide { ui->mSBCRecallButton, ui->mSBCRecallIcon, ui->mSBCDeleteButton, ui->mSBCDeleteIcon,
                   ui->mSBCRenameButton, ui->mSBCRenameIcon, ui->mSBCInfoButton, ui->mSBCUpdateButton },
           sSide { ui->mUSBRecallButton, ui->mUSBRecallIcon, ui->mUSBDeleteButton, ui->mUSBDeleteIcon,
                   ui->mUSBRenameButton, ui->mUSBRenameIcon, ui->mUSBInfoButton, ui->mUSBUpdateButton } }) {
        SetUpButton(side.mRecall, cUICommonTr::tr("Recall", "Button label"), GREEN_KEY_STYLE);
        side.mRecallIcon->SetImage(icons.GetGreenDisc(), 0);
        SetUpButton(side.mDelete, cUICommonTr::tr("Delete", "Button label"), RED_KEY_STYLE);
        side.mDeleteIcon->SetImage(icons.GetDelete(), 0);
        SetUpButton(side.mRename, cUICommonTr::tr("Rename", "Button label"), BLUE_KEY_STYLE);
        side.mRenameIcon->SetImage(icons.GetEdit(), 0);
        SetUpButton(side.mInfo, tr("Info"), GREY_KEY_STYLE);
        SetUpButton(side.mUpdate, cUICommonTr::tr("Overwrite", "Button label"), AMBER_KEY_STYLE);
    }
    // Only the label depends on the host: the left list is named after the editor or the console,
    // while the button does the same copy in both.
    const bool editor = GetTouchScreenHostMode() == cTouchScreenHostInterface::kHostModeEditor;
    SetUpButton(ui->mCopyToSBCButton, editor ? tr("<< Copy To Editor") : tr("<< Copy To Dravo"), GREY_KEY_STYLE);
    SetUpButton(ui->mCopyToUSBButton, tr("Copy To USB >>"), GREY_KEY_STYLE);
    SetUpButton(ui->mArchiveNewShowButton, tr("Store Show"), AMBER_KEY_STYLE);

    for (const auto& [list, side] : { std::pair { ui->mSBCShowsList, "SBC" }, std::pair { ui->mUSBShowsList, "USB" } }) {
        // Gives each list's driver its own name, "SBC Show List Box" or "USB Show List Box".
        const QByteArray name = QByteArray(side) + " Show List Box";
        auto* driver = new cListboxControlDriverWrapper(list, name.constData(),
                                                        cExternalControllerManagerBase::GetInstalled(),
                                                        LISTBOX_DRIVER_SWITCH);
        // The list becomes the driver's parent and deletes it, so the page keeps no pointer to it.
        driver->setParent(list);
    }
}

void cShowManagerForm::MakeConnections()
{
    if (mShows != nullptr) {
        connect(mShows, &cShowManager::ShowsChanged, this, &cShowManagerForm::ShowsChanged);
        connect(mShows, &cShowManager::ShowArchived, this, &cShowManagerForm::ArchiveComplete);
        // The two recall signals are queued, unlike the archive ones: their slots run from the
        // event loop and not inside the manager's emission. A recall that ends while RecallShow is
        // still on the stack is therefore not handled in the middle of InvokeLateredActionRecall.
        connect(mShows, &cShowManager::ShowRecalled, this, &cShowManagerForm::RecallComplete, Qt::QueuedConnection);
        connect(mShows, &cShowManager::ShowArchiveFailed, this, &cShowManagerForm::ArchiveFailed);
        connect(mShows, &cShowManager::ShowRecallFailed, this, &cShowManagerForm::RecallFailed, Qt::QueuedConnection);
    }
    connect(cFileManager::Instance(), &cFileManager::USBHotplugChanged, this, &cShowManagerForm::USBHotplugChanged);
    for (cSwitchWidget* button : { ui->mSBCDeleteButton, ui->mUSBDeleteButton })
        connect(button, &cSwitchWidget::Released, this, &cShowManagerForm::DeleteButtonClicked);
    for (cSwitchWidget* button : { ui->mSBCRenameButton, ui->mUSBRenameButton })
        connect(button, &cSwitchWidget::Released, this, &cShowManagerForm::ReNameButtonClicked);
    for (cSwitchWidget* button : { ui->mCopyToSBCButton, ui->mCopyToUSBButton })
        connect(button, &cSwitchWidget::Released, this, &cShowManagerForm::CopyButtonClicked);
    for (cSwitchWidget* button : { ui->mSBCRecallButton, ui->mUSBRecallButton })
        connect(button, &cSwitchWidget::Released, this, &cShowManagerForm::RecallButtonClicked);
    for (cSwitchWidget* button : { ui->mSBCInfoButton, ui->mUSBInfoButton })
        connect(button, &cSwitchWidget::Released, this, &cShowManagerForm::InfoButtonClicked);
    for (cSwitchWidget* button : { ui->mSBCUpdateButton, ui->mUSBUpdateButton })
        connect(button, &cSwitchWidget::Released, this, &cShowManagerForm::UpdateButtonClicked);
    connect(ui->mArchiveNewShowButton, &cSwitchWidget::Released, this, &cShowManagerForm::ArchiveButtonClicked);
    for (cListboxWidget* list : { ui->mSBCShowsList, ui->mUSBShowsList })
        connect(list, &cListboxWidget::SelectedItemChanged, this, &cShowManagerForm::ShowListSelectedItemChanged);
    // The page signals itself through the event queue, so StartRecall returns to its caller, the
    // popup's answer handling, before the recall begins.
    connect(this, &cShowManagerForm::InvokeActionRecall, this, &cShowManagerForm::InvokeLateredActionRecall,
            Qt::QueuedConnection);
}

// Creates a popup and notes it in mPopups, which GetDisplayedPopup searches. The list holds
// guarded pointers, so a popup that is deleted later leaves a null entry there and not a dangling
// one.
cPopupMessage* cShowManagerForm::MakePopup(const QString& title, const QString& text, const sPopupButtonDef* buttons,
                                           int icon)
{
    auto* popup = new cPopupMessage(this, title, text, buttons, icon, true, true);
    mPopups.append(popup);
    return popup;
}

void cShowManagerForm::CreatePopups()
{
    // Storing and copying ask the same question but through two popup objects, because
    // ActionPopupResult recognises a question by its pointer. Sharing one popup would leave it
    // unable to tell which action to continue.
    const QString overwriteTitle = tr("Overwrite?");
    const QString overwriteText = tr("Overwrite existing show.\nContinue?");
    const QString errorTitle = tr("Error");
    mDeleteSBCShowPopup = MakePopup(tr("Delete?"), tr("Delete Dravo show.\nContinue?"), BUTTONS_YES_NO, kQuestionIcon);
    mDeleteUSBShowPopup = MakePopup(tr("Delete?"), tr("Delete USB show.\nContinue?"), BUTTONS_YES_NO, kQuestionIcon);
    mShowNameExistsPopup = MakePopup(tr("Error Renaming"), tr("Show already exists"), BUTTONS_OK, kWarningIcon);
    mOverwriteOnStorePopup = MakePopup(overwriteTitle, overwriteText, BUTTONS_YES_NO, kQuestionIcon);
    mOverwriteOnCopyPopup = MakePopup(overwriteTitle, overwriteText, BUTTONS_YES_NO, kQuestionIcon);
    // The copying, storing and recalling popups are made without buttons, so the code that ends
    // the operation has to close them on each of its paths, failures included.
    mCopyingPopup = MakePopup(tr("Copy"), tr("Copying show - do not remove USB"), BUTTONS_NONE, kWarningIcon);
    mCopyErrorPopup = MakePopup(errorTitle, tr("Error copying show"), BUTTONS_OK, kWarningIcon);
    mStoringPopup = MakePopup(tr("Storing Show"), CommonText("Please wait..."), BUTTONS_NONE, kInformationIcon);
    mRecallingPopup = MakePopup(tr("Recalling Show"), CommonText("Please wait..."), BUTTONS_NONE, kInformationIcon);
    mExtractFailedPopup = MakePopup(errorTitle, RecallFailedText(cShowManager::RECALL_UNPACK_FAILED), BUTTONS_OK, kWarningIcon);
    mCorruptShowPopup = MakePopup(errorTitle, RecallFailedText(cShowManager::RECALL_NO_VERSION_FILE), BUTTONS_OK, kWarningIcon);
    mInvalidVersionPopup = MakePopup(errorTitle, RecallFailedText(cShowManager::RECALL_BAD_VERSION), BUTTONS_OK, kWarningIcon);
    mShowStoredPopup = MakePopup(tr("Show Stored"), tr("Store complete"), BUTTONS_OK, kInformationIcon);
    mShowRecalledPopup = MakePopup(tr("Show Recalled"), tr("Recall complete"), BUTTONS_OK, kInformationIcon);
    mRecallConfirmPopup = MakePopup(tr("Recall?"), tr("This will overwrite all current settings.\nContinue?"),
                                    BUTTONS_YES_NO, kQuestionIcon);
    mUpdateConfirmPopup = MakePopup(tr("Update?"), tr("This will overwrite all show settings.\nContinue?"),
                                    BUTTONS_YES_NO, kQuestionIcon);
    mEmptyNamePopup = MakePopup(CommonText("Empty Name"), CommonText("Please enter a name"), BUTTONS_OK, kWarningIcon);
}

// --- Lists and enabling --------------------------------------------------------------------------

void cShowManagerForm::RefreshLists()
{
    // Rebuilds both lists from the manager. The widgets are emptied first, then the old items are
    // deleted, because the page and not the widget owns them. Anything taken from an old item must
    // not be relied on after this call; look the show up again.
    const QList<cShow*> shows = mShows != nullptr ? mShows->GetShows() : QList<cShow*>();
    ui->mSBCShowsList->RemoveAllItems();
    ui->mUSBShowsList->RemoveAllItems();
    qDeleteAll(mSBCShowItems);
    qDeleteAll(mUSBShowItems);
    mSBCShowItems.clear();
    mUSBShowItems.clear();
    for (const cShow* show : shows) {
        // Everything that is not on the USB drive goes to the left list, so factory shows stand
        // there among the user's own.
        auto* item = new cShowListWidgetPainter(show);
        (show->GetLocation() == SHOW_LOCATION_USB ? mUSBShowItems : mSBCShowItems).append(item);
    }
    for (cShowListWidgetPainter* item : mSBCShowItems)
        ui->mSBCShowsList->AddItemAndRefresh(item);
    // Without a drive the USB items are still created and owned but not added, so the list stays
    // empty and its title says why.
    if (cFileManager::Instance()->IsUSBPresent()) {
        for (cShowListWidgetPainter* item : mUSBShowItems)
            ui->mUSBShowsList->AddItemAndRefresh(item);
        ui->mUSBShowsPanel->SetTitle(tr("USB Shows"), kTitleHeight, Qt::Horizontal, Qt::AlignLeft);
    } else {
        ui->mUSBShowsPanel->SetTitle(tr("USB - Unplugged"), kTitleHeight, Qt::Horizontal, Qt::AlignLeft);
    }
    // The buttons were set for the previous selection, so they are brought into line with the
    // rebuilt lists.
    ShowListSelectedItemChanged();
}

// Returns null for a null list, for no valid selection and for an item of another type. Handlers
// can therefore pass ListOfSender's result straight in, and a non-null show also proves that the
// list pointer is not null.
const cShow* cShowManagerForm::SelectedShow(const cListboxWidget* list) const
{
    if (list == nullptr)
        return nullptr;
    const int row = list->GetSelectedIndex();
    if (!list->IsValidIndex(row))
        return nullptr;
    const auto* item = qobject_cast<const cShowListWidgetPainter*>(list->GetItems().value(row));
    return item != nullptr ? item->GetShow() : nullptr;
}

// Each icon is a widget of its own beside its button, so disabling the button does not affect it;
// the icon is hidden and shown separately to match.
void cShowManagerForm::EnableSBCButtons(bool enable)
{
    for (QWidget* widget : std::initializer_list<QWidget*> { ui->mSBCDeleteButton, ui->mSBCRenameButton,
                                                              ui->mSBCRecallButton, ui->mSBCInfoButton,
                                                              ui->mSBCUpdateButton })
        widget->setEnabled(enable);
    for (QWidget* icon : std::initializer_list<QWidget*> { ui->mSBCDeleteIcon, ui->mSBCRenameIcon, ui->mSBCRecallIcon,
                                                            ui->mSBCInfoIcon, ui->mSBCUpdateIcon })
        icon->setVisible(enable);
}

void cShowManagerForm::EnableUSBButtons(bool enable)
{
    for (QWidget* widget : std::initializer_list<QWidget*> { ui->mUSBDeleteButton, ui->mUSBRenameButton,
                                                              ui->mUSBRecallButton, ui->mUSBInfoButton,
                                                              ui->mUSBUpdateButton })
        widget->setEnabled(enable);
    for (QWidget* icon : std::initializer_list<QWidget*> { ui->mUSBDeleteIcon, ui->mUSBRenameIcon, ui->mUSBRecallIcon,
                                                            ui->mUSBInfoIcon, ui->mUSBUpdateIcon })
        icon->setVisible(enable);
}

// Follows the presence of the drive and not the selection, since copying either way needs the
// drive. CopyButtonClicked ignores a press when nothing is selected in the source list.
void cShowManagerForm::EnableCopyButtons(bool enable)
{
    ui->mCopyToSBCButton->setEnabled(enable);
    ui->mCopyToUSBButton->setEnabled(enable);
}

void cShowManagerForm::ShowListSelectedItemChanged()
{
    const cShow* left = SelectedShow(ui->mSBCShowsList);
    EnableSBCButtons(left != nullptr);
    // A factory show can be recalled, inspected and copied but not deleted, renamed or
    // overwritten. All buttons are enabled first and these three taken back, so the order matters;
    // the click handlers for them test the location again.
    if (left != nullptr && left->GetLocation() == SHOW_LOCATION_FACTORY) {
        for (QWidget* widget : std::initializer_list<QWidget*> { ui->mSBCDeleteButton, ui->mSBCRenameButton,
                                                                  ui->mSBCUpdateButton })
            widget->setEnabled(false);
        for (QWidget* icon : std::initializer_list<QWidget*> { ui->mSBCDeleteIcon, ui->mSBCRenameIcon,
                                                                ui->mSBCUpdateIcon })
            icon->setVisible(false);
    }
    EnableUSBButtons(SelectedShow(ui->mUSBShowsList) != nullptr);
}

void cShowManagerForm::ShowsChanged()
{
    RefreshLists();
}

void cShowManagerForm::USBHotplugChanged(bool present)
{
    RefreshLists();
    EnableCopyButtons(present);
    ShowListSelectedItemChanged();
}

// Maps a button or rename keyboard to the list it belongs to. It relies on sender(), so it gives a
// list only within a slot run by one of these objects' signals; called from elsewhere it returns
// null and the handlers do nothing.
cListboxWidget* cShowManagerForm::ListOfSender() const
{
    const QObject* from = sender();
    if (from == ui->mSBCDeleteButton || from == ui->mSBCRenameButton || from == ui->mSBCRecallButton ||
        from == ui->mSBCInfoButton || from == ui->mSBCUpdateButton || from == mSBCRenameKeyboard)
        return ui->mSBCShowsList;
    if (from == ui->mUSBDeleteButton || from == ui->mUSBRenameButton || from == ui->mUSBRecallButton ||
        from == ui->mUSBInfoButton || from == ui->mUSBUpdateButton || from == mUSBRenameKeyboard)
        return ui->mUSBShowsList;
    return nullptr;
}

// Keeps what is needed to find a show again instead of a pointer to it, so the reference stays
// usable when the lists are rebuilt while a question is open. A null show gives a reference with
// mSet false.
cShowManagerForm::sShowReference cShowManagerForm::Remember(const cShow* show)
{
    sShowReference reference;
    if (show != nullptr) {
        reference.mSet = true;
        reference.mLocation = show->GetLocation();
        reference.mName = show->GetName();
    }
    return reference;
}

// Returns null quietly for an unset reference or without a manager. A reference that was set but
// no longer matches a listed show is also reported as an error, and the caller tells the user.
cShow* cShowManagerForm::FindShow(const sShowReference& reference) const
{
    if (!reference.mSet || mShows == nullptr)
        return nullptr;
    cShow* show = mShows->FindShow(reference.mLocation, reference.mName);
    if (show == nullptr)
        VX_REPORT_ERROR("Show \"%s\" is no longer listed", reference.mName.toLocal8Bit().constData());
    return show;
}

void cShowManagerForm::ShowError(const QString& text)
{
    // At most one error popup exists at a time: a new error replaces the previous one, even if
    // that is still displayed. Deleting null on first use does nothing.
    delete mErrorPopup;
    mErrorPopup = MakePopup(tr("Error"), text, BUTTONS_OK, kWarningIcon);
    mErrorPopup->Display();
}

// --- Delete, rename, info ------------------------------------------------------------------------

void cShowManagerForm::DeleteButtonClicked()
{
    cListboxWidget* list = ListOfSender();
    const cShow* show = SelectedShow(list);
    // The location is tested here as well as in the button state, so a press on a factory show is
    // dropped whatever state the button is in.
    if (show == nullptr || show->GetLocation() == SHOW_LOCATION_FACTORY)
        return;
    list->PublicRequestDisconnection();
    (list == ui->mSBCShowsList ? mDeleteSBCShowPopup : mDeleteUSBShowPopup)->Display();
}

// Takes the pointer by reference so that first use fills in the caller's member. Later uses only
// replace the text, and the result signal is thus connected once per keyboard. The three keyboards
// stay separate objects because KeyboardResult tells their purpose by pointer.
cKeyboardForm* cShowManagerForm::OpenKeyboard(cKeyboardForm*& keyboard, const QString& text)
{
    if (keyboard != nullptr) {
        keyboard->SetText(text);
    } else {
        keyboard = new cKeyboardForm(text, kKeyboardButtonsApplyCancel, CHARSET_ALPHANUMERIC, kShowNameLength, this);
        connect(keyboard, &cKeyboardForm::KeyboardResult, this, &cShowManagerForm::KeyboardResult);
    }
    return keyboard;
}

void cShowManagerForm::ReNameButtonClicked()
{
    cListboxWidget* list = ListOfSender();
    const cShow* show = SelectedShow(list);
    if (show == nullptr || show->GetLocation() == SHOW_LOCATION_FACTORY)
        return;
    cKeyboardForm* keyboard =
        OpenKeyboard(list == ui->mSBCShowsList ? mSBCRenameKeyboard : mUSBRenameKeyboard, show->GetName());
    list->PublicRequestDisconnection();
    if (!keyboard->IsOpen())
        keyboard->Open(kKeyboardRect, this, false);
}

void cShowManagerForm::KeyboardResult(cKeyboardForm* keyboard, eMessageResult result)
{
    if (keyboard == nullptr)
        return;
    // Result 0 takes the entered text, by way of the store or rename path, and result 2 just
    // closes the keyboard. Any other result leaves it as it is.
    if (result == 0) {
        if (keyboard == mStoreShowKeyboard) {
            StoreNewShow(keyboard->GetText());
        } else if (keyboard == mSBCRenameKeyboard || keyboard == mUSBRenameKeyboard) {
            RenameFrom(keyboard, keyboard->GetText());
        }
    } else if (result == 2) {
        keyboard->Close();
    }
}

void cShowManagerForm::ReNameShowApplyButtonPressed(QString name)
{
    // If the sender is not a keyboard the cast gives null, and RenameFrom then changes no name.
    RenameFrom(qobject_cast<cKeyboardForm*>(sender()), name);
}

void cShowManagerForm::RenameFrom(cKeyboardForm* keyboard, const QString& name)
{
    // Tested before the keyboard is closed, so after an empty name the rename keyboard stays open
    // for another try.
    if (name.isEmpty()) {
        mEmptyNamePopup->Display();
        return;
    }
    if (keyboard == nullptr || (keyboard != mSBCRenameKeyboard && keyboard != mUSBRenameKeyboard)) {
        RefreshLists();
        return;
    }
    keyboard->Close();
    const cShow* selected = SelectedShow(keyboard == mSBCRenameKeyboard ? ui->mSBCShowsList : ui->mUSBShowsList);
    if (selected != nullptr && mShows != nullptr) {
        // The list items hand out const shows, but the manager's call takes a modifiable one,
        // hence the cast. A name already in use has its own message, while refusals and failures
        // share one; success says nothing, as the refreshed list shows the new name.
        switch (mShows->RenameShow(const_cast<cShow*>(selected), name)) {
        case cShowManager::RENAME_NAME_EXISTS:
            mShowNameExistsPopup->Display();
            break;
        case cShowManager::RENAME_NOT_LISTED:
            VX_REPORT_ERROR("Rename Show Not Found");
            break;
        case cShowManager::RENAME_REFUSED:
        case cShowManager::RENAME_FAILED:
            ShowError(tr("Show could not be renamed"));
            break;
        default:
            break;
        }
    }
    RefreshLists();
}

void cShowManagerForm::InfoButtonClicked()
{
    cListboxWidget* list = ListOfSender();
    const cShow* show = SelectedShow(list);
    if (show == nullptr)
        return;
    QString kind = tr("USB");
    if (list == ui->mSBCShowsList)
        kind = show->GetLocation() == SHOW_LOCATION_FACTORY ? tr("Factory") : tr("User");
    list->PublicRequestDisconnection();
    QFileInfo file = show->GetFile();
    // QFileInfo caches what it has read, so without the refresh the size and time could be those
    // from before the show was last overwritten.
    file.refresh();
    // The size is in units of 1024 bytes with up to six significant digits: 1536 bytes reads
    // "1.5KB" and 1234567 bytes reads "1205.63KB". The time uses the 12-hour clock, so 15:04:05
    // reads "03:04:05PM".
    const QString text =
        QStringLiteral("%1\n%2\n%3")
            .arg(tr("Show Name: %1").arg(show->GetName()))
            .arg(tr("Show Size: %1KB").arg(QString::number(double(file.size()) / 1024.0, 'g', 6)))
            .arg(tr("Last Modified: %1").arg(file.lastModified().toString(QStringLiteral("dd.MM.yy  hh:mm:ssAP"))));
    // The text is fixed when a popup is made, so the info popup is replaced for each request.
    delete mShowInfoPopup;
    mShowInfoPopup = MakePopup(tr("%1 Show Info").arg(kind), text, BUTTONS_OK, kInformationIcon);
    mShowInfoPopup->Display();
}

// --- Store and overwrite -------------------------------------------------------------------------

void cShowManagerForm::UpdateButtonClicked()
{
    cListboxWidget* list = ListOfSender();
    const cShow* show = SelectedShow(list);
    if (show == nullptr || show->GetLocation() == SHOW_LOCATION_FACTORY)
        return;
    mShowToUpdate = Remember(show);
    list->PublicRequestDisconnection();
    mUpdateConfirmPopup->Display();
}

void cShowManagerForm::UpdateShow()
{
    // The new archive takes the old one's place only once it is complete.
    if (!mShowToUpdate.mSet)
        return;
    // The show may have gone while the question was open, for instance with its drive. Without
    // this test, confirming would store a new show under the old name instead of replacing one.
    if (FindShow(mShowToUpdate) == nullptr) {
        ShowError(tr("Show no longer exists"));
        return;
    }
    StartArchive(mShowToUpdate.mName, mShowToUpdate.mLocation);
}

void cShowManagerForm::ArchiveButtonClicked()
{
    cKeyboardForm* keyboard = OpenKeyboard(mStoreShowKeyboard, QString());
    if (!keyboard->IsOpen())
        keyboard->Open(kKeyboardRect, this, false);
}

void cShowManagerForm::StoreNewShow(const QString& name)
{
    mStoreShowKeyboard->Close();
    if (name.isEmpty()) {
        mEmptyNamePopup->Display();
        return;
    }
    // Only shows at the unit location count as a clash. Entering "Gig" when a unit show "Gig"
    // exists asks before overwriting; a "Gig" that exists only on the USB drive does not, because
    // the store goes to the unit.
    if (mShows != nullptr && mShows->FindShow(SHOW_LOCATION_UNIT, name) != nullptr) {
        mShowToOverwrite = Remember(mShows->FindShow(SHOW_LOCATION_UNIT, name));
        mOverwriteOnStorePopup->Display();
        return;
    }
    StartArchive(name, SHOW_LOCATION_UNIT);
}

void cShowManagerForm::StartArchive(const QString& name, eShowLocation location)
{
    // Displayed before the archive is requested: should the archive end within the call,
    // ArchiveComplete finds the popup and closes it. In the other order it would be displayed
    // after the end, with no button to dismiss it.
    mStoringPopup->Display();
    if (mShows == nullptr || !mShows->ArchiveShow(name, location)) {
        mStoringPopup->Close();
        ShowError(tr("Show could not be stored"));
    }
    RefreshLists();
}

// Every archive the show manager reports is said, whoever started it (this page, another one, the
// manager's own callers): the stored show is in the lists either way.
void cShowManagerForm::ArchiveComplete()
{
    // An archive started elsewhere has no storing popup on this page, hence the test before
    // closing.
    if (mStoringPopup->IsDisplayed())
        mStoringPopup->Close();
    mShowStoredPopup->Display();
}

void cShowManagerForm::ArchiveFailed()
{
    if (mStoringPopup->IsDisplayed())
        mStoringPopup->Close();
    ShowError(tr("Show could not be stored"));
}

// --- Copy ----------------------------------------------------------------------------------------

void cShowManagerForm::CopyButtonClicked()
{
    const cShow* show = nullptr;
    if (sender() == ui->mCopyToSBCButton)
        show = SelectedShow(ui->mUSBShowsList);
    else if (sender() == ui->mCopyToUSBButton)
        show = SelectedShow(ui->mSBCShowsList);
    // A non-null watcher means a copy is still running, and a second press is ignored until
    // CopyComplete clears it.
    if (show == nullptr || mCopyWatcher != nullptr)
        return;
    mShowToCopy = Remember(show);
    // The first attempt never replaces. If the name is taken, the copy comes back with
    // SHOW_COPY_NAME_EXISTS and the user is asked before StartCopy runs again with replace set.
    StartCopy(false);
}

void cShowManagerForm::StartCopy(bool replace)
{
    const cShow* found = FindShow(mShowToCopy);
    if (found == nullptr || mShows == nullptr) {
        ShowError(tr("Error copying show"));
        return;
    }
    mCopyingPopup->Display();
    // The target is the opposite side: a USB show goes to the unit, and a unit or factory show
    // goes to the USB drive.
    mCopyTarget = found->GetLocation() == SHOW_LOCATION_USB ? SHOW_LOCATION_UNIT : SHOW_LOCATION_USB;
    // The task holds values only: the page may be released before the copy ends.
    const cShow source = *found;
    const eShowLocation target = mCopyTarget;
    cShowManager* shows = mShows;
    mCopyWatcher = new QFutureWatcher<cShowManager::eShowCopyResult>(this);
    // Connected before the future is set, so that a copy which ends at once cannot finish
    // unnoticed.
    connect(mCopyWatcher, &QFutureWatcherBase::finished, this, &cShowManagerForm::CopyComplete);
    mCopyWatcher->setFuture(QtConcurrent::run([shows, source, target, replace] {
        // The captured show is const inside the lambda, while CopyShow takes a pointer to a
        // modifiable one, so the task works on a copy of its own.
        cShow copy = source;
        return shows->CopyShow(&copy, target, replace);
    }));
}

void cShowManagerForm::CopyComplete()
{
    mCopyingPopup->Close();
    if (mCopyWatcher == nullptr)
        return;
    const cShowManager::eShowCopyResult result = mCopyWatcher->result();
    // This slot runs from the watcher's own signal, so the watcher is deleted later and not at
    // once. The member is cleared before the result is handled, which lets the answer to the
    // overwrite question start the next copy.
    mCopyWatcher->deleteLater();
    mCopyWatcher = nullptr;
    switch (result) {
    case cShowManager::SHOW_COPY_SUCCESS:
        RefreshLists();
        break;
    case cShowManager::SHOW_COPY_NAME_EXISTS:
        // The clash is with the show of the same name on the target side, so the reference
        // combines the target location with the source's name. mShowToCopy keeps the source for
        // the second attempt.
        mShowToOverwrite = sShowReference { true, mCopyTarget, mShowToCopy.mName };
        mOverwriteOnCopyPopup->Display();
        break;
    case cShowManager::SHOW_COPY_FAILED:
        mCopyErrorPopup->Display();
        break;
    }
}

// --- Recall --------------------------------------------------------------------------------------

void cShowManagerForm::RecallButtonClicked()
{
    const cShow* show = SelectedShow(ListOfSender());
    if (show == nullptr)
        return;
    mShowToRecall = Remember(show);
    mRecallConfirmPopup->Display();
}

void cShowManagerForm::StartRecall()
{
    mRecallingPopup->Display();
    emit InvokeActionRecall();
}

// Common end of a refused recall: closes the waiting popup, says why, frees the host and logs the
// attempt. logFormat arrives as a literal marked with QT_TR_NOOP and is translated here, because
// translation tools cannot collect text from a variable.
void cShowManagerForm::EndRecallWithError(cPopupMessage* popup, const char* logFormat, const QString& name)
{
    const QString line = tr(logFormat).arg(name);
    mRecallingPopup->Close();
    popup->Display();
    SetTouchScreenHostBusy(false);
    if (cEventLogger* logger = cEventLogger::Instance())
        logger->LogEvent(line.toLocal8Bit().constData());
}

void cShowManagerForm::InvokeLateredActionRecall()
{
    // From here on each way out must clear the busy state. The refusals do so at once; a started
    // recall leaves it to RecallFailed or to the answer to the "Recall complete" popup.
    SetTouchScreenHostBusy(true);
    const cShow* show = FindShow(mShowToRecall);
    if (show == nullptr) {
        mRecallingPopup->Close();
        SetTouchScreenHostBusy(false);
        ShowError(tr("Show no longer exists"));
        return;
    }
    // A copy is recalled, so the name needed after the call does not depend on the listed show
    // still being there.
    const cShow recalled = *show;
    const int result = mShows->RecallShow(recalled);
    if (result == cShowManager::RECALL_STARTED) {
        if (cEventLogger* logger = cEventLogger::Instance())
            logger->LogEvent(tr("Recall show: %1").arg(recalled.GetName()).toLocal8Bit().constData());
        // Started is not finished: the waiting popup stays displayed and the host stays busy until
        // the manager's signal arrives.
        return;
    }
    SayRecallRefused(result, recalled.GetName());
}

// Used for a recall refused at the start and for one refused after unpacking. Neither caller
// passes RECALL_STARTED, so the default branch stands for the remaining refusals, where the
// manager is occupied with another show.
void cShowManagerForm::SayRecallRefused(int result, const QString& name)
{
    switch (result) {
    case cShowManager::RECALL_UNPACK_FAILED:
        EndRecallWithError(mExtractFailedPopup, QT_TR_NOOP("Failed to extract show: %1"), name);
        break;
    case cShowManager::RECALL_NO_VERSION_FILE:
        EndRecallWithError(mCorruptShowPopup, QT_TR_NOOP("Attempt to recall corrupt show: %1"), name);
        break;
    case cShowManager::RECALL_BAD_VERSION:
        EndRecallWithError(mInvalidVersionPopup, QT_TR_NOOP("Attempt to recall invalid show: %1"), name);
        break;
    case cShowManager::RECALL_BAD_MEMBER:
        mRecallingPopup->Close();
        SetTouchScreenHostBusy(false);
        // Both values go in with one arg call, so a "%2" within the show's name is not mistaken
        // for the place of the second value.
        ShowError(tr("Show %1 not recalled: %2").arg(name, mShows->GetRecallProblem()));
        break;
    default:
        mRecallingPopup->Close();
        SetTouchScreenHostBusy(false);
        ShowError(tr("A show is being stored or recalled"));
        break;
    }
}

void cShowManagerForm::RecallComplete()
{
    // The recalled values are still being linked: "Recall complete" once they are, or, with a
    // report, when the builder is still busy at the wait limit.
    if (mWaitingForBuilder)
        return;
    // Set until the wait ends, so that further recall signals in the meantime do not start a
    // second wait and a second message.
    mWaitingForBuilder = true;
    WhenSystemBuilderIdle(this, kSystemBuilderWaitLimitMs, "show recall reported complete regardless",
                          SystemBuilderIsIdle, [this](bool) {
                              // Runs the same way whether the builder became idle or the limit
                              // passed. The message appears only if this page's waiting popup is
                              // still displayed, so a recall started elsewhere is not announced
                              // here, unlike an archive.
                              mWaitingForBuilder = false;
                              if (mRecallingPopup->IsDisplayed()) {
                                  mRecallingPopup->Close();
                                  mShowRecalledPopup->Display();
                              }
                          });
}

QString cShowManagerForm::RecallFailedText(int result)
{
    switch (result) {
    case cShowManager::RECALL_UNPACK_FAILED:
        return tr("Failed to extract show file");
    case cShowManager::RECALL_NO_VERSION_FILE:
        return tr("Corrupt show file");
    case cShowManager::RECALL_BAD_VERSION:
        return tr("Invalid show version");
    default:
        return tr("Show could not be recalled");
    }
}

void cShowManagerForm::RecallFailed()
{
    // No waiting popup means that this page is not waiting for a recall, so the failure is not its
    // to report.
    if (!mRecallingPopup->IsDisplayed())
        return;
    // Refused once it was unpacked: said as a refusal at the start was.
    if (mShows && mShows->GetRecallResult() != cShowManager::RECALL_STARTED) {
        SayRecallRefused(mShows->GetRecallResult(), mShowToRecall.mName);
        return;
    }
    mRecallingPopup->Close();
    SetTouchScreenHostBusy(false);
    const QString notRecalled = mShows ? mShows->GetRecallProblem() : QString();
    // The recall had started and then failed. With no details from the manager, RECALL_STARTED
    // selects the default text, "Show could not be recalled"; otherwise the parts that were not
    // recalled are listed under the show's name.
    if (notRecalled.isEmpty())
        ShowError(RecallFailedText(cShowManager::RECALL_STARTED));
    else
        ShowError(tr("Show %1 not fully recalled. Not recalled:\n%2").arg(mShowToRecall.mName, notRecalled));
}

// --- Answers -------------------------------------------------------------------------------------

void cShowManagerForm::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    if ((popup == mDeleteSBCShowPopup || popup == mDeleteUSBShowPopup) && result == 0) {
        const cShow* show = SelectedShow(popup == mDeleteSBCShowPopup ? ui->mSBCShowsList : ui->mUSBShowsList);
        if (show != nullptr && mShows != nullptr) {
            mShows->RemoveShow(const_cast<cShow*>(show));
            RefreshLists();
        }
    } else if (popup == mOverwriteOnStorePopup && result == 0) {
        // Written over the old show, which stays until the new archive is complete.
        const sShowReference target = mShowToOverwrite;
        mShowToOverwrite = {};
        StartArchive(target.mName, SHOW_LOCATION_UNIT);
    } else if (popup == mOverwriteOnCopyPopup && result == 0) {
        mShowToOverwrite = {};
        // The source is still in mShowToCopy from the first attempt, so only the permission to
        // replace is new.
        StartCopy(true);
    } else if (popup == mRecallConfirmPopup && result == 0) {
        StartRecall();
    } else if (popup == mUpdateConfirmPopup && result == 0) {
        UpdateShow();
    } else if (popup == mShowRecalledPopup) {
        // The last step of a successful recall: the host is freed whatever the result, since this
        // popup only informs.
        SetTouchScreenHostBusy(false);
    }
}

// Index 0 is the left list's rename keyboard, 1 the USB list's, and any other value the store
// keyboard. Each is null until it is first opened.
cKeyboardForm* cShowManagerForm::GetKeyboard(int which) const
{
    return which == 0 ? mSBCRenameKeyboard : (which == 1 ? mUSBRenameKeyboard : mStoreShowKeyboard);
}

// Returns the first displayed popup in order of creation, or null. Entries whose popup has since
// been replaced, such as earlier errors, are null and skipped.
cPopupMessage* cShowManagerForm::GetDisplayedPopup() const
{
    // Displayed popups sit in the holder's layer, not among the page's children.
    for (const QPointer<cPopupMessage>& popup : mPopups)
        if (popup && popup->IsDisplayed())
            return popup;
    return nullptr;
}
