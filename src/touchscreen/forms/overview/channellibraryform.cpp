/*
 * Gives a tile a latching button that opens a panel of stored libraries of one type, from which
 * the user recalls, stores or overwrites settings of the current input or mix channel.
 * SetLibraryType must run before it is useful: until a type is set, the list stays empty and no
 * channel is taken. The library manager holds the data; the list is rebuilt from its keys when it
 * signals a change, and the selected row's key drives recall and overwrite. Storing goes from the
 * keyboard through checks of name, space and duplicates, overwriting through a Yes/No popup; both
 * end in CreateChannelLibrary. Stored rows follow the order of the library object enums, and
 * recall relies on that order to find the objects of a row.
 */
#include "touchscreen/forms/overview/channellibraryform.h"

#include "console/channels/channel.h"
#include "console/libraries/librarymanager.h"
#include "console/managers/uiuserprofilemanager.h"
#include "console/routing/audiosendpoint.h"
#include "console/sockets/socket.h"
#include "model/processing/channelprocessingnames.h"
#include "net/core/errorreport.h"
#include "net/records/userprofile.h"
#include "ui/constants/pageconstants.h"
#include "ui/constants/styles.h"
#include "ui/constants/uitranslators.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/framework/permissionblockingwidget.h"
#include "ui/framework/popupmessage.h"
#include "ui/keyboards/keyboardform.h"
#include "ui/lists/librarylistwidgetpainter.h"
#include "ui/lists/listboxcontroldriverwrapper.h"
#include "ui/lists/listboxwidget.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/polygonpanel.h"
#include "ui/widgets/styledpanel.h"

#include <QCoreApplication>
#include <QPolygon>
#include <QResizeEvent>
#include <algorithm>

namespace {

constexpr int kLibraryBackgroundStyle = 3;
constexpr int kLibraryNoIcon = 0;
constexpr int kLibraryWarningIcon = 2;
constexpr int kLibraryPanelLayer = 3;
constexpr QSize kLibraryButtonSize(110, 30);

// Looks the text up in the shared "cUICommonTr" context, where tr() would use this class's own.
// The comment is part of the lookup key, so changing it loses the translation just as changing the
// text does.
QString CommonText(const char* text, const char* comment)
{
    return QCoreApplication::translate("cUICommonTr", text, comment);
}

} // namespace

cChannelLibraryForm::cChannelLibraryForm(QWidget* parent)
    : cFormBase(parent)
{
    mBackgroundPanel = new cStyledPanel(this);
    mBackgroundPanel->SetStyle(kLibraryBackgroundStyle, true);
    mLibraryButton = MakeButton(mBackgroundPanel, GREEN_LATCH_KEY_STYLE, QString());
    mLibraryButton->SetLabel(CommonText("Library", "Button label"), CommonText("Exit Library", "Button label"),
                             &FC_SWIS_BLKCN_12_255_255_255, &FC_SWIS_BLKCN_12_0_0_0, &FC_SWIS_BLKCN_12_128_128_128);
    mLibraryButton->setFixedSize(kLibraryButtonSize);

    mLibraryPanel = new cPolygonPanel(this);
    mLibraryPanel->setFixedSize(kPanelWidth, kPanelHeight);
    // Stays hidden until LibraryButtonClicked puts it on a local layer.
    mLibraryPanel->hide();
    mLibraryList = new cListboxWidget(mLibraryPanel);
    mLibraryList->setGeometry(5, 5, 170, 500);
    mRecallButton = MakeButton(mLibraryPanel, GREY_KEY_STYLE, CommonText("Recall", "Button label"));
    mRecallButton->setGeometry(200, 9, 110, 30);
    mStoreNewButton = MakeButton(mLibraryPanel, GREY_KEY_STYLE, CommonText("Store New", "Button label"));
    mStoreNewButton->setGeometry(200, 45, 110, 30);
    mOverwriteButton = MakeButton(mLibraryPanel, GREY_KEY_STYLE, CommonText("Overwrite", "Button label"));
    mOverwriteButton->setGeometry(200, 81, 110, 30);
    // Has no slot of its own: its state is read at the moment a recall gathers its object names.
    mRecallPreAmpSwitch = MakeButton(mLibraryPanel, GREEN_LATCH_KEY_STYLE, tr("Recall PreAmp"));
    mRecallPreAmpSwitch->setGeometry(200, 340, 110, 30);

    cKivUIManagerHolder* holder = cKivUIManagerHolder::Instance();
    // The type is still empty here, so the RefreshList inside returns at once; the first fill
    // comes with SetLibraryType.
    SetLibraryManager(holder->GetLibraryManager());
    connect(mLibraryButton, &cSwitchWidget::StateChangedSignal, this, &cChannelLibraryForm::LibraryButtonClicked);
    connect(mRecallButton, &cSwitchWidget::Released, this, &cChannelLibraryForm::RecallButtonClicked);
    connect(mStoreNewButton, &cSwitchWidget::Released, this, &cChannelLibraryForm::StoreNewButtonClicked);
    connect(mOverwriteButton, &cSwitchWidget::Released, this, &cChannelLibraryForm::OverwriteButtonClicked);
    connect(mLibraryList, &cListboxWidget::SelectedItemChanged, this, &cChannelLibraryForm::SelectedLibraryChanged);
    connect(holder, &cKivUIManagerHolder::ChannelChanged, this, &cChannelLibraryForm::ChangeChannel);
    cUIUserProfileManager* users = holder->GetUIUserProfileManager();
    mBlocker = new cPermissionBlockingWidget(this, PERMISSION_LIBRARIES, users);
    if (users != nullptr)
        connect(users, &cUIUserProfileManager::CurrentUserChanged, this, &cChannelLibraryForm::UserChanged);
}

cChannelLibraryForm::~cChannelLibraryForm()
{
    // The page's layers keep the keyboard between uses; it goes with the tile.
    delete mKeyboard.data();
    // The list goes first, so that the rows are deleted once nothing paints them.
    delete mLibraryPanel;
    mLibraryPanel = nullptr;
    // The rows belong to this form, not to the list widget, which holds pointers to them.
    qDeleteAll(mRows);
}

// An empty label leaves the button without text, for a caller that sets its own; the library
// button does so because it needs two texts.
cSwitchWidget* cChannelLibraryForm::MakeButton(QWidget* parent, eSwitchStyle style, const QString& label)
{
    auto* button = new cSwitchWidget(parent);
    button->SetStyle(style);
    if (!label.isEmpty())
        button->SetLabel(label, &FC_SWIS_BLKCN_12_255_255_255, &FC_SWIS_BLKCN_12_0_0_0, &FC_SWIS_BLKCN_12_128_128_128);
    return button;
}

// Passing null is allowed and leaves the list without rows. The old manager is disconnected first,
// so setting the same one again does not double its signals.
void cChannelLibraryForm::SetLibraryManager(cLibraryManager* manager)
{
    if (mLibraryManager)
        disconnect(mLibraryManager, nullptr, this, nullptr);
    mLibraryManager = manager;
    if (mLibraryManager)
        connect(mLibraryManager, &cLibraryManager::LibraryChangedSignal, this, &cChannelLibraryForm::LibrariesChanged);
    // Queued, so the popup is raised from the event loop and not from inside the manager's own
    // call.
    if (mLibraryManager)
        connect(mLibraryManager, &cLibraryManager::LibraryFileNotWritten, this,
                &cChannelLibraryForm::LibraryFileNotWritten, Qt::QueuedConnection);
    RefreshList();
}

void cChannelLibraryForm::SetLibraryType(const QString& type)
{
    // Must be set first: ChangeChannel and RefreshList both return early while the type is empty.
    mLibraryType = type;
    ChangeChannel(cKivUIManagerHolder::Instance()->GetSelectedChannel());
    RefreshList();
    // The driver's name contains the type ("Input" gives "Input Library List Box"), so a change of
    // type needs a new driver. The old one goes before its successor is attached to the same list.
    delete mListDriver;
    // The recall error title contains the type too, so the popups are reset along with it. The
    // maker reads mLibraryType when it runs, not here.
    mMessagePopups.Reset([this](int which) { return MakeMessagePopup(which); });
    mListDriver = new cListboxControlDriverWrapper(mLibraryList,
                                                   QString::asprintf("%s Library List Box", type.toLocal8Bit().constData())
                                                       .toLocal8Bit()
                                                       .constData(),
                                                   cExternalControllerManagerBase::GetInstalled(), LISTBOX_DRIVER_CC_DELTA);
}

// Builds the popup for one of the POPUP_ values from the state at the time of the call: the title
// uses the current library type and the not-written text the last reason. Values without a case of
// their own, such as POPUP_MEMORY_ERROR, get the out-of-memory text.
cPopupMessage* cChannelLibraryForm::MakeMessagePopup(int which)
{
    QString title;
    QString message;
    switch (which) {
    case POPUP_RECALL_ERROR:
    case POPUP_OVERWRITE_ERROR:
        title = CommonText("Recall %1 Error", "Library popups - %1:Library type").arg(mLibraryType);
        message = CommonText("Select a library", "Library popups");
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
        title = CommonText("Memory Error", "Library popups");
        message = CommonText("Out of library memory", "Library popups");
        break;
    }
    return new cPopupMessage(this, title, message, BUTTONS_OK, kLibraryNoIcon, true, true, this);
}

void cChannelLibraryForm::LibraryFileNotWritten(const QString& reason)
{
    // Stored before Display because MakeMessagePopup reads it. While the form is not visible the
    // reason is kept but no popup appears.
    mNotWrittenReason = reason;
    if (isVisible())
        mMessagePopups.Display(POPUP_NOT_WRITTEN, LibraryNotStoredText(reason));
}

void cChannelLibraryForm::resizeEvent(QResizeEvent* event)
{
    cFormBase::resizeEvent(event);
    const int w = width();
    const int h = height();
    mBackgroundPanel->setGeometry(0, 0, w, h);
    mLibraryButton->move(w / 2 - mLibraryButton->width() / 2, h / 2 - mLibraryButton->height() / 2);
    const int pw = mBackgroundPanel->width();
    const int ph = mBackgroundPanel->height();
    // Places the panel so that its lower right corner meets that of a tile of this size at 640,
    // 436. For a tile of 150 x 75 the left edge is 640 + 149 - 341 = 448 and the top is 436 + 74 -
    // 510 = 0. LibraryButtonClicked uses the rectangle when it opens the panel.
    mPanelRect = QRect(640 + (pw - 1) - kPanelWidth, 436 + (ph - 1) - kPanelHeight, kPanelWidth, kPanelHeight);
    // An L shape: the lower right corner is cut out, 5 pixels wider and higher than the tile, so
    // that the panel does not cover it. For a tile of 150 x 75 the cut starts at 186, 430 in the
    // panel, which is 634, 430 in the coordinates of mPanelRect.
    mLibraryPanel->SetPolygon(QPolygon({ QPoint(0, 0), QPoint(kPanelWidth, 0), QPoint(kPanelWidth, kPanelHeight - 5 - ph),
                                         QPoint(kPanelWidth - 5 - pw, kPanelHeight - 5 - ph),
                                         QPoint(kPanelWidth - 5 - pw, kPanelHeight), QPoint(0, kPanelHeight),
                                         QPoint(0, 0) }));
    // The outline's corners lie on the panel's far edges; the panel itself is 341 x 510.
    mLibraryPanel->setFixedSize(kPanelWidth, kPanelHeight);
}

// A null channel, or one that is neither input nor mix, is ignored and the previous channel stays
// current. The rest of the class can therefore take a non-null mChannel to be an input or a mix
// when it was accepted.
void cChannelLibraryForm::ChangeChannel(cChannel* channel)
{
    if (channel == nullptr || mLibraryType.isEmpty()
        || (channel->GetSlotType() != SLOT_INPUT && channel->GetSlotType() != SLOT_MIX))
        return;
    mChannel = channel;
    UpdateButtons();
}

void cChannelLibraryForm::DeleteRows()
{
    // Emptying the list can change its selection; the flag keeps SelectedLibraryChanged from
    // updating the buttons halfway through. The list is emptied before the rows are deleted
    // because it still points to them.
    mRefreshing = true;
    mLibraryList->RemoveAllItems();
    mRefreshing = false;
    qDeleteAll(mRows);
    mRows.clear();
}

// Rebuilds the whole list from the manager's keys. Without a manager the old rows still go and the
// list ends up empty.
void cChannelLibraryForm::RefreshList()
{
    if (mLibraryType.isEmpty())
        return;
    QList<sLibraryKey> keys;
    if (mLibraryManager) {
        for (eLibraryLocation location : { LIBRARY_LOCATION_FACTORY, LIBRARY_LOCATION_USB, LIBRARY_LOCATION_INTERNAL })
            mLibraryManager->GetLibraryKeysOfType(&keys, location, mLibraryType);
    }
    DeleteRows();
    for (const sLibraryKey& key : std::as_const(keys))
        mRows.append(new cLibraryListWidgetPainter(key, false));
    // Stable, so rows that LessThan ranks as equal keep the order in which they were gathered:
    // factory, USB, internal.
    std::stable_sort(mRows.begin(), mRows.end(), cLibraryListWidgetPainter::LessThan);
    for (cLibraryListWidgetPainter* row : std::as_const(mRows))
        mLibraryList->AddItem(row);
    mLibraryList->UpdateList();
    // The rows are new objects, so the enabled states must be worked out again from the present
    // selection.
    UpdateButtons();
}

void cChannelLibraryForm::LibrariesChanged()
{
    RefreshList();
}

void cChannelLibraryForm::LibraryButtonClicked(UBYTE state)
{
    const bool open = state != 0;
    // A repeated state does nothing, so the panel is not added to its layer twice or removed when
    // it is not there.
    if (open == mPanelShown)
        return;
    if (open) {
        AddToLocalLayer(mLibraryPanel, mPanelRect, eUILayer(kLibraryPanelLayer), false);
        // Updated on opening because the channel's source, which decides about the preamp switch,
        // may have changed while the panel was closed.
        UpdateButtons();
        mPanelShown = true;
        return;
    }
    RemoveFromLocalLayer(mLibraryPanel);
    mLibraryPanel->hide();
    cExternalControllerManagerBase* controllers = cExternalControllerManagerBase::GetInstalled();
    // Lets go of the external controller only when it is on this list; a connection to another
    // widget is left alone.
    if (controllers != nullptr && controllers->GetConnectedWidget() == mLibraryList)
        controllers->DisconnectWidget(mLibraryList);
    mPanelShown = false;
}

// Copies the key of the selected row. On false the key is left as it was, so callers must test the
// result before they read it.
bool cChannelLibraryForm::GetSelectedLibrary(sLibraryKey& key) const
{
    const int row = mLibraryList->GetSelectedIndex();
    if (!mLibraryList->IsValidIndex(row))
        return false;
    const auto* item = qobject_cast<const cLibraryListWidgetPainter*>(mLibraryList->GetItems().value(row));
    if (item == nullptr)
        return false;
    key = item->GetKey();
    return true;
}

// Follows the channel to its input source, to the socket that owns the source and to that socket's
// preamp object. Returns null as soon as a link is missing: no channel, no source, a source that
// is not a socket, or a socket without a preamp. Callers rely on null being accepted as the
// channel.
const char* cChannelLibraryForm::PreampName(const cChannel* channel)
{
    const cAudioSendPoint* source = channel != nullptr ? channel->GetInputSource() : nullptr;
    if (source == nullptr || source->GetParentType() != PARENT_SOCKET)
        return nullptr;
    const auto* socket = dynamic_cast<const cSocket*>(source->GetParent());
    return socket != nullptr && socket->HasPreamp() ? socket->GetPreampObjectName() : nullptr;
}

void cChannelLibraryForm::UpdateButtons()
{
    if (mChannel == nullptr) {
        mStoreNewButton->setEnabled(false);
        mRecallButton->setEnabled(false);
        mOverwriteButton->setEnabled(false);
        return;
    }
    sLibraryKey key;
    const bool selected = GetSelectedLibrary(key);
    mRecallButton->setEnabled(selected);
    // Factory libraries can be recalled but not overwritten. The test of selected comes first
    // because the key is not filled in without a selection.
    mOverwriteButton->setEnabled(selected && key.mLocation != LIBRARY_LOCATION_FACTORY);
    mStoreNewButton->setEnabled(true);
    mRecallPreAmpSwitch->setEnabled(PreampName(mChannel) != nullptr);
}

void cChannelLibraryForm::SelectedLibraryChanged()
{
    if (!mRefreshing)
        UpdateButtons();
}

void cChannelLibraryForm::ActivateForm()
{
    // None of the signals connected here reports a new source for the channel, so an open panel
    // checks again when the page comes back.
    if (mPanelShown)
        UpdateButtons();
    cFormBase::ActivateForm();
}

void cChannelLibraryForm::StoreNewButtonClicked()
{
    // The keyboard is made once and reused; a reused one still holds the last name, so it is
    // cleared first.
    if (mKeyboard) {
        mKeyboard->SetText(QString());
    } else {
        mKeyboard = new cKeyboardForm(QString(), kKeyboardButtonsApplyCancel, CHARSET_ALPHANUMERIC, kNameLength, this);
        connect(mKeyboard, &cKeyboardForm::KeyboardResult, this, &cChannelLibraryForm::KeyboardResult);
    }
    if (!mKeyboard->IsOpen())
        mKeyboard->Open(QRect(40, 155, 734, 327), this, false);
}

void cChannelLibraryForm::KeyboardResult(cKeyboardForm* keyboard, eMessageResult result)
{
    if (keyboard != mKeyboard)
        return;
    if (result == MESSAGE_RESULT_POSITIVE) {
        // The name is taken and the keyboard closed before storing, because StoreLibrary may put
        // up a popup. MESSAGE_RESULT_NO_ACTION closes without storing, and other results leave the
        // keyboard open.
        const QString name = mKeyboard->GetText();
        mKeyboard->Close();
        StoreLibrary(name);
    } else if (result == MESSAGE_RESULT_NO_ACTION) {
        mKeyboard->Close();
    }
}

void cChannelLibraryForm::StoreLibrary(const QString& name)
{
    // Checked again here because the channel, the button or the manager may have changed while the
    // name was being typed.
    if (mChannel == nullptr || !mStoreNewButton->isEnabled() || !mLibraryManager)
        return;
    if (name.isEmpty()) {
        mMessagePopups.Display(POPUP_EMPTY_NAME);
        return;
    }
    if (!mLibraryManager->IsLibrarySpaceAvailable()) {
        mMessagePopups.Display(POPUP_MEMORY_ERROR);
        return;
    }
    QList<sLibraryKey> own;
    // Duplicates are looked for among the internal libraries alone, since new ones are created
    // there. A name that exists only as a factory or USB library is stored without a question. The
    // comparison is case-sensitive.
    mLibraryManager->GetLibraryKeysOfType(&own, LIBRARY_LOCATION_INTERNAL, mLibraryType);
    for (const sLibraryKey& key : std::as_const(own)) {
        if (key.mName != name)
            continue;
        // The row must be selected before the question is asked: on Yes, OverwriteSelectedLibrary
        // works on the selected row and is not handed a key.
        SelectLibrary(key);
        AskOverwrite(key);
        mLibraryList->PublicRequestDisconnection();
        mOverwriteConfirmation->Display();
        return;
    }
    CreateChannelLibrary(name);
}

// Gathers the names to store, kind by kind in enum order, with false so that neither the stereo
// partner nor the preamp switch has a say. Keep that order: RecallButtonClicked turns a row number
// back into a kind.
QList<QString> cChannelLibraryForm::ChannelLibraryObjectNames() const
{
    QList<QString> names;
    if (mChannel == nullptr)
        return names;
    if (mChannel->GetSlotType() == SLOT_INPUT) {
        for (int kind = 0; kind < NUMBER_OF_INPUT_LIBRARY_OBJECTS; ++kind)
            names += GetInputLibraryObjectNames(eInputChannelLibraryObjects(kind), false);
    } else if (mChannel->GetSlotType() == SLOT_MIX) {
        for (int kind = 0; kind < NUMBER_OF_MIX_LIBRARY_OBJECTS; ++kind)
            names += GetMixLibraryObjectNames(eMixChannelLibraryObjects(kind), false);
    }
    return names;
}

// Creates in the internal location, whatever the origin of the name. Callers must have checked
// mLibraryManager.
void cChannelLibraryForm::CreateChannelLibrary(const QString& name)
{
    mLibraryManager->CreateLibrary(sLibraryKey(name, LIBRARY_LOCATION_INTERNAL, mLibraryType),
                                   ChannelLibraryObjectNames(), nullptr);
}

void cChannelLibraryForm::SelectLibrary(const sLibraryKey& key)
{
    if (key.IsValid()) {
        for (const cLibraryListWidgetPainter* row : std::as_const(mRows)) {
            // The type need not be compared, as the rows all come from a query for mLibraryType.
            // Without a match the first row is selected.
            if (row->GetKey().mLocation == key.mLocation && row->GetKey().mName == key.mName) {
                mLibraryList->SelectItem(row);
                return;
            }
        }
    }
    mLibraryList->SelectIndex(0);
}

void cChannelLibraryForm::AskOverwrite(const sLibraryKey& key)
{
    // Made anew for each question because the text holds the library's name. The caller displays
    // it, and ActionPopupResult recognises it by its pointer.
    delete mOverwriteConfirmation.data();
    mOverwriteConfirmation = new cPopupMessage(this, tr("Overwrite Library?"),
                                               tr("%1 will lose old settings.\nContinue?").arg(key.mName),
                                               BUTTONS_YES_NO, kLibraryWarningIcon, true, true, this);
}

void cChannelLibraryForm::OverwriteButtonClicked()
{
    sLibraryKey key;
    if (!GetSelectedLibrary(key)) {
        mMessagePopups.Display(POPUP_OVERWRITE_ERROR);
        return;
    }
    if (key.mLocation == LIBRARY_LOCATION_FACTORY)
        return;
    AskOverwrite(key);
    mLibraryList->PublicRequestDisconnection();
    mOverwriteConfirmation->Display();
}

void cChannelLibraryForm::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    // The null test matters: before the first question mOverwriteConfirmation is null as well, and
    // the comparison alone would match.
    if (popup != nullptr && popup == mOverwriteConfirmation && result == MESSAGE_RESULT_POSITIVE)
        OverwriteSelectedLibrary();
}

// Runs after the user's Yes, some time after the question, so it reads the selection again and
// repeats the checks on channel, manager and location.
void cChannelLibraryForm::OverwriteSelectedLibrary()
{
    sLibraryKey key;
    if (!GetSelectedLibrary(key)) {
        mMessagePopups.Display(POPUP_OVERWRITE_ERROR);
        return;
    }
    if (mChannel == nullptr || !mLibraryManager || key.mLocation == LIBRARY_LOCATION_FACTORY)
        return;
    // A library from the USB drive comes back among the console's own: with those full, the old
    // one stays where it was.
    if (key.mLocation != LIBRARY_LOCATION_INTERNAL && !mLibraryManager->IsLibrarySpaceAvailable()) {
        mMessagePopups.Display(POPUP_MEMORY_ERROR);
        return;
    }
    // Deleting first frees the name and, for an internal library, its space, which is why the
    // space check above skips that case. The key is a local copy, so it outlasts the row if the
    // list is rebuilt in between.
    mLibraryManager->DeleteLibrary(key);
    CreateChannelLibrary(key.mName);
}

// Walks the stored rows of the selected library and sends each to the objects of the current
// channel. The row number serves both as the library object kind and as the index handed to the
// manager.
void cChannelLibraryForm::RecallButtonClicked()
{
    if (mChannel == nullptr || !mRecallButton->isEnabled())
        return;
    sLibraryKey key;
    if (!GetSelectedLibrary(key)) {
        mMessagePopups.Display(POPUP_RECALL_ERROR);
        return;
    }
    if (!mLibraryManager)
        return;
    const bool input = mChannel->GetSlotType() == SLOT_INPUT;
    // The two enums differ, so the row of the delay depends on the kind of channel.
    const int delayRow = input ? int(INPUT_LIBRARY_DELAY) : int(MIX_LIBRARY_DELAY);
    const tLibraryRows rows = mLibraryManager->GetCopyOfLibraryDataList(key);
    for (int row = 0; row < int(rows.size()); ++row) {
        const auto& data = rows[row];
        const UBYTE index = UBYTE(row);
        // A delay stored from the shared delay object goes back there, once for each channel of
        // the pair, with that channel's flags; every other row goes to the channel's own objects.
        if (row == delayRow && !data.isEmpty() && (UBYTE(data.at(0)) == 1 || UBYTE(data.at(0)) == 2)) {
            const QString name = QLatin1String(input ? sChannelProcessingNames::kSharedInputDelay : sChannelProcessingNames::kSharedMixDelay);
            const cPatchFlags own = GetChannelPatchFlags(false);
            mLibraryManager->RecallObjectFromLibrary(key, name, index, &own);
            if (mChannel->GetStereoPartner() != nullptr) {
                const cPatchFlags partner = GetChannelPatchFlags(true);
                mLibraryManager->RecallObjectFromLibrary(key, name, index, &partner);
            }
            // Without this the shared delay's data would also be sent to the channel's own delay
            // object.
            continue;
        }
        // With true, names may include the stereo partner's objects and depend on the preamp
        // switch. A kind that yields no names is skipped, as with the input attenuator and preamp
        // rows while the switch is off.
        const QList<QString> names = input ? GetInputLibraryObjectNames(eInputChannelLibraryObjects(row), true)
                                           : GetMixLibraryObjectNames(eMixChannelLibraryObjects(row), true);
        for (const QString& name : names)
            mLibraryManager->RecallObjectFromLibrary(key, name, index, nullptr);
    }
}

// Builds a bit field with one bit set for the channel's slot, or for the next slot when partner is
// true. "Input" has 6 bytes for 48 slots and "Mix" 3 bytes for 24; other types give an empty
// field. Slot index 13 sets bit 5 of byte 1, so the bytes are 0, 32, 0, 0, 0, 0, and for the
// partner byte 1 is 64.
cPatchFlags cChannelLibraryForm::GetChannelPatchFlags(bool partner) const
{
    const int bytes = mLibraryType == QLatin1String("Input") ? 6 : mLibraryType == QLatin1String("Mix") ? 3 : 0;
    const int bit = (mChannel != nullptr ? mChannel->GetSlotIndex() : 0) + (partner ? 1 : 0);
    QList<UBYTE> flags;
    for (int i = 0; i < bytes; ++i)
        flags << UBYTE(i == bit / 8 ? 1 << (bit % 8) : 0);
    return cPatchFlags(flags);
}

// The channel must not be null; a null partner just leaves one name.
QList<QString> cChannelLibraryForm::AttenuatorNames(const cChannel* channel, const cChannel* partner)
{
    QList<QString> names { channel->GetDigitalAttenuatorName() };
    if (partner != nullptr)
        names << partner->GetDigitalAttenuatorName();
    return names;
}

// Gives none, one or two names: a null partner or a channel without a preamp adds nothing, because
// PreampName returns null for both.
QList<QString> cChannelLibraryForm::PreampNames(const cChannel* channel, const cChannel* partner)
{
    QList<QString> names;
    for (const cChannel* fed : { channel, partner }) {
        if (const char* preamp = PreampName(fed))
            names << QString::fromLatin1(preamp);
    }
    return names;
}

// Storing passes false and gets the channel's own objects regardless of the switch; recall passes
// true. Then the attenuator and the preamp need the switch on and include the partner. For a
// stereo pair with two preamps, INPUT_LIBRARY_PREAMP gives two names with the switch on and none
// with it off. The other kinds name the channel's own object in both cases.
QList<QString> cChannelLibraryForm::GetInputLibraryObjectNames(eInputChannelLibraryObjects kind,
                                                               bool withStereoAndOptions) const
{
    QList<QString> names;
    if (mChannel == nullptr)
        return names;
    const cChannel* partner = withStereoAndOptions ? mChannel->GetStereoPartner() : nullptr;
    const bool preampOn = mRecallPreAmpSwitch->GetState() != 0;
    switch (kind) {
    case INPUT_LIBRARY_DIGITAL_ATTENUATOR:
        if (!withStereoAndOptions || preampOn)
            names << AttenuatorNames(mChannel, partner);
        break;
    case INPUT_LIBRARY_HPF:
        names << mChannel->GetHPFAudioObjectName();
        break;
    case INPUT_LIBRARY_GATE:
        names << mChannel->GetGateAudioObjectName();
        break;
    case INPUT_LIBRARY_GATE_SCF:
        names << mChannel->GetGateSCFAudioObjectName();
        break;
    case INPUT_LIBRARY_PEQ:
        names << mChannel->GetPEQAudioObjectName();
        break;
    case INPUT_LIBRARY_COMP:
        names << mChannel->GetCompAudioObjectName();
        break;
    case INPUT_LIBRARY_COMP_SCF:
        names << mChannel->GetCompSCFAudioObjectName();
        break;
    case INPUT_LIBRARY_DELAY:
        names << mChannel->GetDelayAudioObjectName();
        break;
    case INPUT_LIBRARY_PREAMP:
        if (!withStereoAndOptions || preampOn)
            names << PreampNames(mChannel, partner);
        break;
    default:
        VX_REPORT_ERROR("Unhandeled eInputChannelLibraryObjects in GetInputLibraryObjectName");
        break;
    }
    return names;
}

// Works like the input version, with one difference to keep in mind: the attenuator does not
// depend on the preamp switch here, so a mix recall restores it even with the switch off.
QList<QString> cChannelLibraryForm::GetMixLibraryObjectNames(eMixChannelLibraryObjects kind,
                                                             bool withStereoAndOptions) const
{
    QList<QString> names;
    if (mChannel == nullptr)
        return names;
    const cChannel* partner = withStereoAndOptions ? mChannel->GetStereoPartner() : nullptr;
    switch (kind) {
    case MIX_LIBRARY_DIGITAL_ATTENUATOR:
        names << AttenuatorNames(mChannel, partner);
        break;
    case MIX_LIBRARY_PEQ:
        names << mChannel->GetPEQAudioObjectName();
        break;
    case MIX_LIBRARY_COMP:
        names << mChannel->GetCompAudioObjectName();
        break;
    case MIX_LIBRARY_COMP_SCF:
        names << mChannel->GetCompSCFAudioObjectName();
        break;
    case MIX_LIBRARY_GEQ:
        names << mChannel->GetGEQAudioObjectName();
        break;
    case MIX_LIBRARY_DELAY:
        names << mChannel->GetDelayAudioObjectName();
        break;
    case MIX_LIBRARY_PREAMP:
        if (!withStereoAndOptions || mRecallPreAmpSwitch->GetState() != 0)
            names << PreampNames(mChannel, partner);
        break;
    default:
        VX_REPORT_ERROR("Unhandeled eMixChannelLibraryObjects in GetMixLibraryObjectName");
        break;
    }
    return names;
}

void cChannelLibraryForm::UserChanged()
{
    // Sets just the button; hiding the panel and releasing the controller are the work of
    // LibraryButtonClicked, which is connected to the button's state signal.
    mLibraryButton->SetState(0);
}
