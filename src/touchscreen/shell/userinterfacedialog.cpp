/*
 * Hosts the touch screen's pages and decides which one is visible. Start-up runs from
 * InitialEnquiryComplete() to either the boot-failure page or, through
 * UserProfileInquiryComplete() and perhaps a login, to StartMainPages(). After that, menu
 * switches, screen states, select switches and channel changes are passed to menu handlers, whose
 * form holders are shown one at a time in mMainWidget. Busy, login and torn-down flags hold back
 * events that come at the wrong moment. Shutdown and restart first take the whole page tree down
 * under the registry lock.
 */
#include "touchscreen/shell/userinterfacedialog.h"

#include "console/channels/channel.h"
#include "console/fxunits/fxrack.h"
#include "console/fxunits/fxunit.h"
#include "fxpanels/page/fxform.h"
#include "console/managers/uicopypasteresetmanager.h"
#include "console/managers/uiuserprofilemanager.h"
#include "console/show/archivemanager.h"
#include "net/core/errorreport.h"
#include "net/core/registryrouter.h"
#include "net/core/switchobject.h"
#include "net/files/filemanager.h"
#include "net/identity/discovery.h"
#include "net/identity/stageboxdiscoveryobjectbase.h"
#include "net/services/datafolders.h"
#include "net/services/ownfiles.h"
#include "touchscreen/shell/menuhandlers.h"
#include "touchscreen/shell/homescreen.h"
#include "touchscreen/shell/shellseams.h"
#include "touchscreen/shell/tftswitchrotarymanager.h"
#include "ui/constants/pageconstants.h"
#include "ui/constants/styles.h"
#include "ui/constants/switchstyle.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/controls/textdisplay.h"
#include "ui/framework/formbase.h"
#include "ui/framework/formholder.h"
#include "ui/framework/popupmessage.h"
#include "ui/images/imagemanager.h"
#include "ui/images/sharedpixmaps.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/switches/switchwidget.h"
#include "ui/switches/switchwidgetdriver.h"
#include "net/core/switchobject.h"
#include "ui/tabs/helppopup.h"
#include "ui/tabs/helpviewer.h"
#include "ui/toolbars/southtoolbar.h"
#include "ui/utility/widgetutility.h"
#include "ui/widgets/imagewidget.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPointer>
#include <QTranslator>

#include <cstdio>

namespace {

constexpr char kBackgroundImage[] = ":/Backgrounds/NoisyBackground.png";
constexpr char kTranslationPrefix[] = "Kiv-Core_";
constexpr char kHelpLanguageFile[] = "HelpLanguage.dat";
const QRect kScreenRect(0, 0, 800, 600);

// The values index kSelectDriverNames, kSelectSectionWords and mSelectSwitchDrivers alike, so a
// new switch needs an entry at the same place in both tables.
enum eSelectSwitch : int
{
    SELECT_PREAMP = 0,
    SELECT_HPF = 1,
    SELECT_GATE = 2,
    SELECT_PEQ = 3,
    SELECT_COMP = 4,
    SELECT_ROUTING = 5,
    NUMBER_OF_SELECT_SWITCHES = 6,
};

constexpr const char* kSelectDriverNames[NUMBER_OF_SELECT_SWITCHES] = {
    "UIDialog PreampSelSwitchDriver", "UIDialog HPFSelSwitchDriver",  "UIDialog GateSelSwitchDriver",
    "UIDialog PEQSelSwitchDriver",    "UIDialog CompSelSwitchDriver", "UIDialog RoutingSwitchDriver",
};

constexpr const char* kSelectSectionWords[NUMBER_OF_SELECT_SWITCHES] = {
    "Gain", "HPF", "Gate", "PEQ", "Compressor", "Routing",
};

// The context-menu button, centred on the toolbar and standing 15 pixels above it.
QRect ContextMenuButtonRect()
{
    // A QRect made from two points includes both corners: left to left + 127 is 128 pixels wide,
    // hence the 64 taken off the centre. From 15 above the toolbar's top to 35 below it gives a
    // height of 51.
    const int left = kSouthToolbarRect.left() + kSouthToolbarRect.width() / 2 - 64;
    const int top = kSouthToolbarRect.top() - 15;
    return QRect(QPoint(left, top), QPoint(left + 127, kSouthToolbarRect.top() + 35));
}

// A language name file: its bytes up to the first NUL as ASCII; the C locale when it cannot be read.
QLocale ReadLocaleFile(const QString& path)
{
    // An unreadable file and a name QLocale does not know both end as the C locale, so callers
    // test for failure with IsCLocale().
    QFile file;
    if (!OpenOwnFile(file, path, eOwnFileAccess::Read, nullptr, QIODevice::Text))
        return QLocale(QLocale::C, QLocale::AnyTerritory);
    // A language name is a few characters: no more is read of a larger file.
    QByteArray bytes = file.read(DataFileLimits::kLineFile);
    const qsizetype end = bytes.indexOf('\0');
    if (end >= 0)
        bytes.truncate(end);
    return QLocale(QString::fromLatin1(bytes));
}

bool IsCLocale(const QLocale& locale)
{
    return locale == QLocale(QLocale::C, QLocale::AnyTerritory);
}

// The locale code of a translation file: its base name without "Kiv-Core_".
QString TranslationCode(const QString& fileName)
{
    // For example "Kiv-Core_de_DE.qm" gives "de_DE".
    return QFileInfo(fileName).completeBaseName().remove(QString::fromLatin1(kTranslationPrefix));
}

bool LoadsNonEmpty(QTranslator& translator, const QString& fileName, const QString& folder)
{
    // A file can load and still hold no messages; such a translation does not count as a language.
    return translator.load(fileName, folder) && !translator.isEmpty();
}

// Events with a text argument go out formatted into 64 bytes, as the event log keeps them.
void LogLocaleEvent(bool error, const char* format, const QString& name)
{
    char buffer[64];
    // Longer texts are cut to 63 characters and the terminating NUL. The result is then passed as
    // an argument to "%s", so a percent sign in the name is not taken as a format.
    std::snprintf(buffer, sizeof(buffer), format, name.toLatin1().constData());
    if (error)
        VX_REPORT_ERROR("%s", buffer);
    else
        VX_REPORT_EVENT("%s", buffer);
}

} // namespace

cUserInterfaceDialog::cUserInterfaceDialog(int hostMode, QWidget* parent, const sUserInterfaceDialogServices& services)
    : QWidget(parent)
    , mHostMode(hostMode)
    , mServices(services)
{
    SetTouchScreenHost(this);
    // Both types travel as signal arguments; a queued connection can copy them only once they are
    // registered.
    qRegisterMetaType<eTFTSwitchStates>("eTFTSwitchStates");
    qRegisterMetaType<sLayeredWidgetDetail>("sLayeredWidgetDetail");
    // Only the console host reads the language files and may write them. In other modes no
    // translator is installed here.
    if (mHostMode == kHostModeConsole)
        LoadLanguages();
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("cUserInterfaceDialog"));
    resize(800, 600);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowTitle(QStringLiteral("Dravo Firmware UI"));
    QMetaObject::connectSlotsByName(this);
    CreateLayout();
    // A show recall starting (the show manager's, relayed by the holder) frees the pages' memory.
    connect(cKivUIManagerHolder::Instance(), &cKivUIManagerHolder::RecallingShow, this,
            &cUserInterfaceDialog::RecallingShow, Qt::DirectConnection);
}

// Loads in advance the pictures that the dialog, the first page and the toolbar will ask for
// later, so that those steps need not wait for the files.
void cUserInterfaceDialog::ReadPicturesAhead()
{
    sharedpixmaps::ReadAhead({ QString::fromLatin1(kBackgroundImage) });
    // The pages' image caches, made with the first page.
    cImageManager::ReadPicturesAhead();
    // The south toolbar's indicator buttons, made at the first login.
    sharedpixmaps::ReadAhead(cSouthToolbar::IndicatorPictureFiles());
}

// Repeats much of TearDown() and works after it too: what was already deleted there has a null
// pointer, and deleting null does nothing.
cUserInterfaceDialog::~cUserInterfaceDialog()
{
    ClearTouchScreenHost(this);
    DeleteHandlers();
    // This frees the layer description alone; the popup it points to is a separate widget.
    delete mRecoveryPopupDetail;
    mRecoveryPopupDetail = nullptr;
    {
        // The switch manager and the drivers are tied to the network registry, so they are deleted
        // with its lock held.
        cRegistryLocker locker;
        // The holder forgets the manager: a dialog rebuilt on a unit that failed to boot makes none,
        // and the editor's TFT keys look for it there.
        ForgetTFTSwitchRotaryManager();
        delete mTFTSwitchRotaryManager;
        mTFTSwitchRotaryManager = nullptr;
        for (cSwitchWidgetDriver*& driver : mSelectSwitchDrivers) {
            delete driver;
            driver = nullptr;
        }
    }
    // The pages go while the dialog is still whole: their holders may still ask it for layers.
    DeleteChildObjects(this);
    // Deleting a QTranslator also removes it from the application, so no later lookup uses it.
    delete mTranslator;
}

void cUserInterfaceDialog::CreateLayout()
{
    mLayout = new cLayeredWidgetLayout(kScreenRect, this);
    // A layout constructed with a parent widget may already have installed itself; setting it
    // again is then skipped.
    if (layout() != mLayout)
        setLayout(mLayout);
    // Direct connections keep AddWidgetToLayer() and RemoveWidgetFromLayer() synchronous: the
    // layout has changed by the time they return.
    connect(this, &cUserInterfaceDialog::AddToLayer, this, &cUserInterfaceDialog::AddingToLayer, Qt::DirectConnection);
    connect(this, &cUserInterfaceDialog::RemoveFromLayer, this, &cUserInterfaceDialog::RemovingFromLayer,
            Qt::DirectConnection);
    mMainWidget = new cImageWidget(this);
    mMainWidget->setObjectName(QStringLiteral("mMainWidget"));
    mMainWidget->SetPixmap(sharedpixmaps::FromFile(QString::fromLatin1(kBackgroundImage)), 0);
    // The picture covers the widget completely, so Qt need not clear the area before each paint.
    mMainWidget->setAttribute(Qt::WA_OpaquePaintEvent);
}

// ---------------------------------------------------------------------------------------------
// Layers, holders and help.

void cUserInterfaceDialog::AddWidgetToLayer(const sLayeredWidgetDetail& detail)
{
    emit AddToLayer(detail);
}

void cUserInterfaceDialog::RemoveWidgetFromLayer(QWidget* widget)
{
    emit RemoveFromLayer(widget);
}

void cUserInterfaceDialog::AddingToLayer(sLayeredWidgetDetail detail)
{
    if (mLayout != nullptr)
        mLayout->AddWidgetToLayer(detail);
}

void cUserInterfaceDialog::RemovingFromLayer(QWidget* widget)
{
    if (mLayout != nullptr)
        mLayout->RemoveWidgetFromLayer(widget);
}

// Releases the widget that the external controller is working on, if a manager is installed and
// has one. SetBusy() uses it so that no control stays attached across a busy change.
void cUserInterfaceDialog::DisconnectCurrentWidget()
{
    cExternalControllerManagerBase* manager = cExternalControllerManagerBase::GetInstalled();
    if (manager != nullptr && manager->GetConnectedWidget() != nullptr)
        manager->DisconnectWidget(manager->GetConnectedWidget());
}

void cUserInterfaceDialog::SetContextMenuIndicator(bool available)
{
    if (mSouthToolbar != nullptr)
        mSouthToolbar->SetContextMenuTabShown(available);
}

void cUserInterfaceDialog::SetContextMenuButtonEnabled(bool enabled)
{
    if (mContextMenuButton == nullptr)
        return;
    mContextMenuButton->setEnabled(enabled);
    // A disabled key offers no menu: it shows its own "MENU", not the caption of the menu a page
    // offered before.
    if (!enabled)
        mContextMenuButton->SetLabelText(QString());
}

void cUserInterfaceDialog::SetContextMenuButtonLabel(const QString& label)
{
    if (mContextMenuButton != nullptr)
        mContextMenuButton->SetLabelText(label);
}

bool cUserInterfaceDialog::IsHomeScreenVisible() const
{
    cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    cHomeScreen* home = holder != nullptr ? holder->GetHomeScreen() : nullptr;
    return home != nullptr && home->isVisible();
}

// Deactivates the page before hiding it and closes an open help popup, whose text belonged to that
// page. mCurrentFormHolder keeps its value, so ShowCurrentFormHolder() can bring the same page
// back.
void cUserInterfaceDialog::HideCurrentFormHolder()
{
    if (mCurrentFormHolder != nullptr) {
        mCurrentFormHolder->DeactivateForm();
        mCurrentFormHolder->hide();
    }
    if (mHelpPopup != nullptr && !mHelpPopup->IsClosed())
        mHelpPopup->ForceClose();
}

void cUserInterfaceDialog::ShowCurrentFormHolder()
{
    if (mCurrentFormHolder == nullptr)
        return;
    // The page is activated before it becomes visible, so it can bring its contents up to date
    // first.
    mCurrentFormHolder->ActivateForm();
    mCurrentFormHolder->show();
}

// The one place where the visible page changes. The old holder is deactivated and hidden before
// the new one takes over; giving the current holder again runs it through the same cycle. A null
// holder is refused before anything is hidden, so the present page stays.
void cUserInterfaceDialog::ShowFormHolder(cFormHolder* holder)
{
    if (holder == nullptr || mMainWidget == nullptr)
        return;
    HideCurrentFormHolder();
    // A holder without a parent gets its place and size here at its first showing; later showings
    // find the parent set and leave both alone.
    if (holder->parent() == nullptr) {
        holder->setParent(mMainWidget);
        holder->setGeometry(kScreenRect);
    }
    mCurrentFormHolder = holder;
    ShowCurrentFormHolder();
}

void cUserInterfaceDialog::HelpButtonPressed()
{
    if (mHelpPopup == nullptr)
        return;
    // Opened first, because UpdateHelpPath() ignores a popup that is neither opening nor open.
    mHelpPopup->Open();
    UpdateHelpPath();
}

void cUserInterfaceDialog::UpdateHelpPath()
{
    if (mHelpPopup == nullptr || !(mHelpPopup->IsOpening() || mHelpPopup->IsOpen()))
        return;
    if (cHelpViewer* viewer = mHelpPopup->GetHelpViewer())
        viewer->ShowHelpPath(GetHelpPath());
}

// Walks from the current page inwards through the active linked objects and collects their help
// links, outermost first. An object gives its first link even when empty, and its second when it
// has one. Without a current page the path is empty.
QStringList cUserInterfaceDialog::GetHelpPath() const
{
    QStringList path;
    cHelpLinkedObject* object = mCurrentFormHolder != nullptr ? mCurrentFormHolder->GetPage() : nullptr;
    // A chain can only be as deep as the pages nested in one another; the bound stops a loop.
    for (int depth = 0; object != nullptr && depth < 64; ++depth) {
        path << object->GetFirstHelpLink();
        if (!object->GetSecondHelpLink().isEmpty())
            path << object->GetSecondHelpLink();
        object = object->GetActiveHelpLinkedObject();
    }
    return path;
}

void cUserInterfaceDialog::HelpViewerStateChanged()
{
    cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    cSwitchWidget* button = holder != nullptr ? holder->GetSouthToolbarHelpButton() : nullptr;
    // The toolbar's help button is lit for every state of the popup other than closed, so it is
    // already on while the popup opens.
    if (button != nullptr && mHelpPopup != nullptr)
        button->SetState(mHelpPopup->IsClosed() ? 0 : 1);
}

// ---------------------------------------------------------------------------------------------
// Start-up.

int cUserInterfaceDialog::ReadBootFailureCode() const
{
    // A code supplied by the services comes before the one from discovery. Zero means that the
    // unit booted, and it is also the answer without a discovery object.
    if (mServices.mBootFailureCode)
        return mServices.mBootFailureCode();
    cStageBoxDiscoveryObjectBase* object = cDiscovery::Instance()->GetDiscoveryObject();
    return object != nullptr ? object->GetBootFailureCode() : 0;
}

cUIUserProfileManager* cUserInterfaceDialog::Users() const
{
    // A manager given in the services wins over the holder's; the result is null when neither
    // exists, which the callers check.
    if (mServices.mUsers != nullptr)
        return mServices.mUsers;
    cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    return holder != nullptr ? holder->GetUIUserProfileManager() : nullptr;
}

void cUserInterfaceDialog::SetSurfaceLocked(bool locked)
{
    if (mServices.mSetSurfaceLocked)
        mServices.mSetSurfaceLocked(locked);
}

void cUserInterfaceDialog::CreateToolbarAndHelp(int bootFailureCode)
{
    // Builds once. The first call's boot-failure code decides how the toolbar is made, and a later
    // call with another code changes nothing.
    if (mSouthToolbar != nullptr)
        return;
    cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    mSouthToolbar = new cSouthToolbar(this, this, bootFailureCode != 0);
    mSouthToolbar->SetTitle(QString());
    AddWidgetToLayer({ mSouthToolbar, kSouthToolbarRect, 0, false });
    if (holder != nullptr)
        holder->SetSouthToolbar(mSouthToolbar);

    mHelpPopup = new cHelpPopup(this, this);
    mHelpPopup->hide();
    connect(mHelpPopup, &cPopupMenuBase::IsClosedHasChanged, this, &cUserInterfaceDialog::HelpViewerStateChanged);

    mContextMenuButton = new cSwitchWidget(this);
    // Starts disabled with an empty label; SetContextMenuButtonEnabled() and
    // SetContextMenuButtonLabel() change that when a page has a menu to offer.
    mContextMenuButton->setEnabled(false);
    mContextMenuButton->SetStyle(SOUTH_TOOLBAR_MENU_STYLE);
    mContextMenuButton->SetLabel(QString(), &FC_SWIS_BLKCN_10_225_200_0, &FC_SWIS_BLKCN_10_225_200_0,
                                 &FC_SWIS_BLKCN_10_225_200_0);
    AddWidgetToLayer({ mContextMenuButton, ContextMenuButtonRect(), 0, false });
    if (holder != nullptr)
        holder->SetPopupMenuButton(mContextMenuButton);
}

// Makes the seven main handlers, then the switch manager and the select drivers. The handlers stay
// out of mMenuHandlers until StartMainPages(), so the login page can have that list to itself;
// DeleteHandlers() allows for this.
void cUserInterfaceDialog::CreateMenuHandlers()
{
    mProcessingMenuHandler = new cProcessingMenuHandler(this);
    mMeteringMenuHandler = new cMeteringMenuHandler(this);
    mFXMenuHandler = new cFXMenuHandler(this);
    mOutputsMenuHandler = new cOutputsMenuHandler(this);
    mScenesMenuHandler = new cScenesMenuHandler(this);
    mGangingMenuHandler = new cGangingMenuHandler(this);
    mSetupMenuHandler = new cSetupMenuHandler(this);
    // From here on SetScreenState() accepts requests and UserProfileInquiryComplete() refuses to
    // build again.
    mMenuHandlersCreated = true;

    cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    {
        // Network objects are created under the registry lock, and the holder learns of the
        // manager before the lock is released.
        cRegistryLocker locker;
        mTFTSwitchRotaryManager = new cTFTSwitchRotaryManager(this);
        if (holder != nullptr)
            holder->SetTFTSwitchRotaryManager(mTFTSwitchRotaryManager);
        for (int i = 0; i < NUMBER_OF_SELECT_SWITCHES; ++i)
            mSelectSwitchDrivers[i] = new cSwitchWidgetDriver(kSelectDriverNames[i], nullptr, nullptr);
    }
    // The dialog is complete for those who wait for it (its south toolbar exists already): told
    // through the holder, outside the registry lock, since receivers connect to the toolbar.
    if (holder != nullptr)
        emit holder->UserInterfaceDialogCreated();
}

// First stage of start-up. A unit with a failure code gets the toolbar and the failure page and
// goes no further. A healthy one has its surface locked until StartMainPages() unlocks it, so the
// surface is not used while pages are still missing.
void cUserInterfaceDialog::InitialEnquiryComplete()
{
    const int code = ReadBootFailureCode();
    if (code != 0) {
        CreateToolbarAndHelp(code);
        ShowBootFailurePage(code);
    } else {
        SetSurfaceLocked(true);
    }
}

void cUserInterfaceDialog::ShowBootFailurePage(int bootFailureCode)
{
    if (mBootFailureMenuHandler != nullptr)
        return;
    mBootFailureMenuHandler = new cBootFailureMenuHandler(this, bootFailureCode);
    cFormHolder* holder = mBootFailureMenuHandler->GetFormHolder();
    // Parent and size are set here already, so ShowFormHolder() finds the holder in place and only
    // has to show it.
    holder->setParent(mMainWidget);
    holder->setGeometry(kScreenRect);
    ShowFormHolder(holder);
}

// Second stage of start-up: builds toolbar, help and handlers, then goes to the login page when
// the user manager reports nobody logged in. Without a user manager it goes straight to the main
// pages.
void cUserInterfaceDialog::UserProfileInquiryComplete()
{
    // The boot-failure page is all a failed unit shows; a second enquiry builds nothing twice.
    if (mBootFailureMenuHandler != nullptr || mMenuHandlersCreated || mTornDown)
        return;
    SetActionTicksEnabled(true);
    CreateToolbarAndHelp(0);
    CreateMenuHandlers();
    cUIUserProfileManager* users = Users();
    if (users != nullptr && users->IsLoggedOut())
        StartLogin();
    else
        StartMainPages();
}

void cUserInterfaceDialog::StartLogin()
{
    // The processing holder is shown first and at once replaced by the login. It thus already has
    // its parent and size when the main pages start.
    ShowFormHolder(mProcessingMenuHandler->GetFormHolder());
    auto* login = new cLoginMenuHandler(this);
    // The login handler is alone in the list, at index 0. Until the login ends, menu states above
    // 0 are therefore refused by TFTSwitchStateChanged().
    mMenuHandlers.append(login);
    login->GetWrapperPage()->setContentsMargins(5, 5, 5, 5);
    ShowFormHolder(login->GetFormHolder());
    mLoginPending = true;
    // Queued: the login page's own handling of the login finishes before its holder goes.
    if (cUIUserProfileManager* users = Users())
        connect(users, &cUIUserProfileManager::InitialLogin, this, &cUserInterfaceDialog::InitialLoginComplete,
                Qt::QueuedConnection);
}

void cUserInterfaceDialog::InitialLoginComplete()
{
    // The manager announces every first login after a logout; only the start-up login ends here.
    if (!mLoginPending || mTornDown)
        return;
    mLoginPending = false;
    // Only the login handler is in the list at this point; the main handlers are added by
    // StartMainPages().
    while (!mMenuHandlers.isEmpty())
        delete mMenuHandlers.takeFirst();
    if (mCurrentFormHolder != nullptr) {
        cFormHolder* holder = mCurrentFormHolder;
        holder->hide();
        holder->setParent(nullptr);
        // The login holder is hidden and detached now but deleted from the event loop, after any
        // of its events still being handled.
        holder->deleteLater();
    }
    // Cleared before the main pages start, or ShowFormHolder() would deactivate and hide the
    // holder that is waiting for deletion.
    mCurrentFormHolder = nullptr;
    StartMainPages();
}

// Last stage of start-up, reached directly or after the login. It fills the handler list, links
// the switches, shows the page of the current menu state, takes over the selected channel and then
// unlocks the surface.
void cUserInterfaceDialog::StartMainPages()
{
    // The order must follow eTFTSwitchStates: TFTSwitchStateChanged() and GetMenuHandler() use the
    // state as an index, and SurfaceSelSwitchPressed() expects the processing handler first.
    mMenuHandlers << mProcessingMenuHandler << mMeteringMenuHandler << mFXMenuHandler << mOutputsMenuHandler
                  << mScenesMenuHandler << mGangingMenuHandler << mSetupMenuHandler;
    LinkSelectSwitchDrivers();
    cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    if (holder != nullptr && holder->GetUICopyPasteResetManager() != nullptr)
        connect(holder->GetUICopyPasteResetManager(), &cUICopyPasteResetManager::TaskPendingChanged, this,
                &cUserInterfaceDialog::CopyPasteResetPendingChanged, Qt::QueuedConnection);
    // Called as a plain function to show the first page. If the dialog is busy just now, the state
    // is kept and shown by SetBusy(false).
    TFTSwitchStateChanged(mCurrentTFTState);
    if (holder != nullptr) {
        connect(holder, &cKivUIManagerHolder::ChannelChanged, this, &cUserInterfaceDialog::ChangeChannel);
        // The signal tells of later changes only, so the channel selected already is fetched once
        // by hand.
        ChangeChannel(holder->GetSelectedChannel());
    }
    SetSurfaceLocked(false);
    ShowRecoveryWarning();
    if (mServices.mMillisecondsSinceBoot)
        qDebug().nospace() << "UID Complete in: " << mServices.mMillisecondsSinceBoot() << "ms";
}

void cUserInterfaceDialog::LinkSelectSwitchDrivers()
{
    for (int i = 0; i < NUMBER_OF_SELECT_SWITCHES; ++i) {
        char name[128];
        // The surface switch's network name is built from the shared name format and the section
        // word; a result over 127 characters would be cut.
        std::snprintf(name, sizeof(name), kSelectSwitchNameFormat, kSelectSectionWords[i]);
        cSwitchWidgetDriver* driver = mSelectSwitchDrivers[i];
        if (driver == nullptr)
            continue;
        driver->LinkFrom(name, M_SWITCH_STATE, 0, 1);
        // The unique connection keeps a repeated call from delivering one press twice.
        connect(driver, &cSwitchWidgetDriver::Pressed, this, &cUserInterfaceDialog::SurfaceSelSwitchPressed,
                Qt::UniqueConnection);
    }
}

cFormHolder* cUserInterfaceDialog::GetCurrentFormHolder() const
{
    return mCurrentFormHolder;
}

cImageWidget* cUserInterfaceDialog::GetMainWidget() const
{
    return mMainWidget;
}

cLayeredWidgetLayout* cUserInterfaceDialog::GetLayeredLayout() const
{
    return mLayout;
}

cSouthToolbar* cUserInterfaceDialog::GetSouthToolbar() const
{
    return mSouthToolbar;
}

cHelpPopup* cUserInterfaceDialog::GetHelpPopup() const
{
    return mHelpPopup;
}

cSwitchWidget* cUserInterfaceDialog::GetContextMenuButton() const
{
    return mContextMenuButton;
}

cSwitchWidgetDriver* cUserInterfaceDialog::GetSelectSwitchDriver(int index) const
{
    return index >= 0 && index < NUMBER_OF_SELECT_SWITCHES ? mSelectSwitchDrivers[index] : nullptr;
}

cMenuHandlerBase* cUserInterfaceDialog::GetMenuHandler(eTFTSwitchStates state) const
{
    // The answer depends on the stage: null before the list is filled, the login handler for state
    // 0 during the login, and the main handlers afterwards.
    return state >= 0 && state < mMenuHandlers.size() ? mMenuHandlers.at(state) : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Page choice: TFT switches, screen states, select switches, the selected channel.

void cUserInterfaceDialog::TFTSwitchStateChanged(eTFTSwitchStates state)
{
    // While busy only the latest request is remembered. Meters followed by Scenes shows just
    // Scenes once SetBusy(false) replays it.
    if (mBusy) {
        mTFTChangePending = true;
        mPendingTFTState = state;
        return;
    }
    if (state < 0 || state >= mMenuHandlers.size()) {
        VX_REPORT_ERROR("Unknown TFT switch state %d", int(state));
        return;
    }
    ShowFormHolder(mMenuHandlers.at(state)->GetFormHolder());
    // Stored after the range check and the page change, so a refused state leaves the last good
    // one in place.
    mCurrentTFTState = state;
}

void cUserInterfaceDialog::TFTSwitchPressedFromUI(eTFTSwitchStates key)
{
    if (mTFTSwitchRotaryManager != nullptr && !mTornDown)
        mTFTSwitchRotaryManager->TFTSwitchPressedFromUI(key);
}

// Hands a screen state to the menu handler that owns the page in question. It is ignored before
// the handlers exist and after TearDown(), when their pointers are null.
void cUserInterfaceDialog::SetScreenState(eScreenState state)
{
    if (mTornDown || !mMenuHandlersCreated)
        return;
    if (mBusy) {
        // During a busy spell the brightness page is still prepared, although no handler is given
        // the new state; other requests are dropped, not kept for later.
        if (state == SCREEN_STATE_BRIGHTNESS)
            mSetupMenuHandler->PrepareBrightnessPage();
        return;
    }
    switch (state) {
    case SCREEN_STATE_USB_AUDIO:
    case SCREEN_STATE_BRIGHTNESS:
    case SCREEN_STATE_DIAGNOSTICS:
    case SCREEN_STATE_AMM:
        mSetupMenuHandler->SetScreenState(state);
        break;
    case SCREEN_STATE_PROCESSING_HOME:
        mProcessingMenuHandler->SetScreenState(state);
        break;
    case SCREEN_STATE_USB_OUTPUTS:
        mOutputsMenuHandler->SetScreenState(state);
        break;
    default:
        VX_REPORT_ERROR("Unknown screen state %d", int(state));
        return;
    }
    // Prepared after the handler has taken the state, in addition to the switch above.
    if (state == SCREEN_STATE_BRIGHTNESS)
        mSetupMenuHandler->PrepareBrightnessPage();
}

// Turns a press of a section's select switch into a tab jump on the processing page. It needs a
// selected channel and does nothing on a release, while a copy, paste or reset is pending, or
// before the handlers are listed.
void cUserInterfaceDialog::SurfaceSelSwitchPressed(UBYTE state)
{
    if (mCurrentChannel == nullptr || state != 1 || mCopyPasteResetPending || mTornDown || mMenuHandlers.isEmpty())
        return;
    auto* processingHandler = dynamic_cast<cProcessingMenuHandler*>(mMenuHandlers.first());
    if (processingHandler == nullptr)
        return;
    // The returned holder is unused: the call stands here for its effect ahead of
    // GetProcessingForm(), whose null is still handled below.
    processingHandler->GetFormHolder();
    cProcessingPageInterface* page = processingHandler->GetProcessingForm();
    if (page == nullptr)
        return;
    // One slot serves all six drivers, so the sender tells which switch it was. Called without a
    // signal there is no sender, the index stays -1 and the error below is reported.
    QObject* source = sender();
    int index = -1;
    for (int i = 0; i < NUMBER_OF_SELECT_SWITCHES; ++i) {
        if (source != nullptr && source == mSelectSwitchDrivers[i])
            index = i;
    }
    // The kind of channel decides whether the section has a tab. PEQ works for an FX return but
    // not for an FX send; Gate works for inputs alone. A press without a matching tab is dropped
    // silently.
    const eChannelSlotType kind = mCurrentChannel->GetSlotType();
    switch (index) {
    case SELECT_PREAMP:
    // Preamp and HPF share a tab: on an input both show the preamp tab, on a mix both show the
    // external input tab.
    case SELECT_HPF:
        if (kind == SLOT_INPUT)
            page->ShowPreampTab();
        else if (kind == SLOT_MIX)
            page->ShowExtInTab();
        break;
    case SELECT_GATE:
        if (kind == SLOT_INPUT)
            page->ShowGateTab();
        break;
    case SELECT_PEQ:
        if (kind == SLOT_INPUT || kind == SLOT_MIX || kind == SLOT_FX_RETURN)
            page->ShowPEQTab();
        break;
    case SELECT_COMP:
        if (kind == SLOT_INPUT || kind == SLOT_MIX)
            page->ShowCompTab();
        break;
    case SELECT_ROUTING:
        if (kind == SLOT_INPUT || kind == SLOT_MIX || kind == SLOT_FX_SEND || kind == SLOT_FX_RETURN)
            page->ShowRoutingTab();
        break;
    default:
        VX_REPORT_ERROR("Unhandled Surface Sel Switch");
        break;
    }
}

// Remembers the selected channel for the select switches and, when it belongs to an FX unit, has
// the FX page select that unit. A null channel is stored as well, which switches the select
// switches off.
void cUserInterfaceDialog::ChangeChannel(cChannel* channel)
{
    mCurrentChannel = channel;
    if (channel == nullptr || mTornDown || mFXMenuHandler == nullptr)
        return;
    const eChannelSlotType kind = channel->GetSlotType();
    if (kind != SLOT_FX_SEND && kind != SLOT_FX_RETURN)
        return;
    cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    cFXRack* rack = mServices.mFXRack;
    if (rack == nullptr && holder != nullptr)
        rack = holder->GetFXRack();
    // Two neighbouring slots make one unit: slots 0 and 1 give unit 0, slot 5 gives unit 2.
    const UBYTE unitNumber = UBYTE(channel->GetSlotIndex() / 2);
    cFXUnit* unit = rack != nullptr ? rack->GetFXUnit(unitNumber) : nullptr;
    if (unit == nullptr)
        return;
    // A send needs the unit's short send and a return its short return; otherwise the FX page
    // keeps the unit it has.
    if (kind == SLOT_FX_SEND ? !unit->IsFXSendShort() : !unit->IsFXReturnShort())
        return;
    cFormHolder* fxHolder = mFXMenuHandler->GetFormHolder();
    cFXForm* page = mFXMenuHandler->GetFXForm();
    const bool shown = fxHolder == mCurrentFormHolder;
    page->SelectFXUnit(unitNumber, shown);
    // The FX holder may not have been shown yet. It gets its parent and size here as in
    // ShowFormHolder(), and stays hidden unless it is the current one.
    if (fxHolder->parent() == nullptr) {
        fxHolder->setParent(mMainWidget);
        fxHolder->setGeometry(kScreenRect);
        fxHolder->setVisible(shown);
    }
}

void cUserInterfaceDialog::CopyPasteResetPendingChanged(eCopyPasteResetTask task)
{
    // Task value 0 means that nothing is pending; any other value makes SurfaceSelSwitchPressed()
    // ignore presses.
    mCopyPasteResetPending = (int(task) != 0);
}

// ---------------------------------------------------------------------------------------------
// Busy state and memory.

void cUserInterfaceDialog::SetBusy(bool busy)
{
    if (busy == mBusy)
        return;
    // Set before the replay below, or TFTSwitchStateChanged() would find the dialog still busy and
    // put the change off again.
    mBusy = busy;
    DisconnectCurrentWidget();
    if (!busy && mTFTChangePending) {
        mTFTChangePending = false;
        TFTSwitchStateChanged(mPendingTFTState);
    }
}

void cUserInterfaceDialog::ReleaseMemory()
{
    // Reaches the handlers in the list, so during the login the main handlers are left out. The
    // const view keeps the loop from detaching the shared list.
    for (cMenuHandlerBase* handler : std::as_const(mMenuHandlers))
        handler->ReleaseMemory();
}

void cUserInterfaceDialog::RecallingShow()
{
    ReleaseMemory();
    if (cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance())
        holder->ReleaseMemory();
}

void cUserInterfaceDialog::HandleInputConfigurationChange()
{
    if (cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance())
        holder->HandleInputConfigurationChange();
}

void cUserInterfaceDialog::HandleMixerConfigurationChange(bool flag)
{
    if (cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance())
        holder->HandleMixerConfigurationChange(flag);
}

// ---------------------------------------------------------------------------------------------
// Languages.

void cUserInterfaceDialog::LoadLanguages()
{
    const QLocale english(QStringLiteral("en_GB"));
    // British English is on offer without any file, so the list has at least one entry. The two
    // lists are filled together and match by index.
    mAvailableLocales.append(english);
    mAvailableLanguages.append(english.language());

    const QString translations = GetTranslationsFolder();
    const QDir translationDir(translations);
    const QStringList qmFiles =
        translationDir.entryList({ QStringLiteral("*.qm") }, QDir::Files, QDir::Unsorted);
    for (const QString& fileName : qmFiles) {
        const QLocale locale(TranslationCode(fileName));
        QTranslator translator;
        // Each file is loaded on trial, so one that is damaged, empty or oddly named does not
        // appear as a language.
        if (LoadsNonEmpty(translator, fileName, translationDir.absolutePath()) && !IsCLocale(locale)) {
            mAvailableLocales.append(locale);
            mAvailableLanguages.append(locale.language());
        }
    }

    const QDir helpDir(GetHelpFolder());
    const QStringList helpEntries = helpDir.entryList(QDir::Dirs, QDir::Unsorted);
    for (const QString& entry : helpEntries) {
        const QDir sub(helpDir.filePath(entry));
        // QDir::Dirs also lists "." and ".."; the first resolves to the help folder itself, and
        // both must be passed over.
        if (sub.canonicalPath() == helpDir.canonicalPath() || entry == QStringLiteral(".."))
            continue;
        const QString file = sub.filePath(QString::fromLatin1(kHelpLanguageFile));
        if (!QFile::exists(file))
            continue;
        const QLocale locale = ReadLocaleFile(file);
        // A language with help but no translation is added here; one found above is not listed
        // twice.
        if (!IsCLocale(locale) && !mAvailableLocales.contains(locale)) {
            mAvailableLocales.append(locale);
            mAvailableLanguages.append(locale.language());
        }
    }

    QLocale current = ReadLanguageFile();
    if (IsCLocale(current)) {
        VX_REPORT_EVENT("Could not load locale from file, defaulting to en_GB");
        current = english;
        WriteLanguageFile(current);
    } else if (!mAvailableLocales.contains(current)) {
        current = english;
        WriteLanguageFile(current);
    }
    mLocale = current;
    LogLocaleEvent(false, "Locale is %s", mLocale.name());

    // en_GB shows the texts as they stand in the program and needs no translator.
    if (mLocale != english) {
        auto* translator = new QTranslator;
        const QString fileName = QString::fromLatin1(kTranslationPrefix) + mLocale.name() + QStringLiteral(".qm");
        // This can happen for a language that is listed through its help alone. The texts then
        // stay untranslated, while mLocale keeps the choice for the help below.
        if (!LoadsNonEmpty(*translator, fileName, translations)) {
            LogLocaleEvent(true, "Could not to load UI translations for %s", mLocale.name());
            delete translator;
        } else {
            QCoreApplication::installTranslator(translator);
            // The application does not own an installed translator, so the dialog keeps it alive
            // until its destructor.
            mTranslator = translator;
        }
    }

    // HelpLanguage.dat at the top of the help folder names the help in place; when it matches,
    // nothing is extracted.
    if (ReadHelpLanguageFile() == mLocale)
        return;
    const QString help = GetHelpFolder();
    // Folder and file name are joined directly here, so GetHelpFolder() has to end in a separator.
    // For de_DE the archive is "de_DE.tar.gz"; if it cannot be extracted, the English one is
    // tried.
    if (cArchiveManager::Extract(help + mLocale.name() + QStringLiteral(".tar.gz"), help)) {
        LogLocaleEvent(false, "Extracted %s help archive", mLocale.name());
    } else if (cArchiveManager::Extract(help + QStringLiteral("en_GB.tar.gz"), help)) {
        LogLocaleEvent(true, "Failed to extract %s help archive, falling back to en_GB", mLocale.name());
    } else {
        LogLocaleEvent(true, "Failed to extract %s help archive", mLocale.name());
    }
}

QLocale cUserInterfaceDialog::ReadLanguageFile()
{
    return ReadLocaleFile(GetLanguageFile());
}

QLocale cUserInterfaceDialog::ReadHelpLanguageFile()
{
    return ReadLocaleFile(GetHelpFolder() + QString::fromLatin1(kHelpLanguageFile));
}

void cUserInterfaceDialog::WriteLanguageFile(const QLocale& locale)
{
    const QString path = GetLanguageFile();
    QFile file;
    QString refusal;
    if (!OpenOwnFile(file, path, eOwnFileAccess::Create, &refusal, QIODevice::Text)) {
        VX_REPORT_ERROR("Couldn't open language file: %s", refusal.toLocal8Bit().constData());
        return;
    }
    const QByteArray name = locale.name().toLocal8Bit();
    // Writes from the start and then cuts the file to the name's length. Writing "en_GB" over
    // "es_419" would otherwise leave "en_GB9".
    file.seek(0);
    file.write(name);
    file.resize(name.size());
    file.close();
}

void cUserInterfaceDialog::SetLanguage(const QLocale& locale)
{
    mLocale = locale;
    WriteLanguageFile(locale);
    // The new language takes effect when LoadLanguages() reads the file at the next start. The
    // restart is queued, so the caller still returns first.
    Restart();
}

// Tells whether there is a language to choose, by looking at translations and help archives
// without changing the dialog's lists. It stops at the first usable one; a translation has to
// load, while a help archive is judged by its name alone.
bool cUserInterfaceDialog::LanguagesAvailable()
{
    const QDir translationDir(GetTranslationsFolder());
    const QStringList qmFiles = translationDir.entryList({ QStringLiteral("*.qm") }, QDir::Files, QDir::Unsorted);
    for (const QString& fileName : qmFiles) {
        if (IsCLocale(QLocale(TranslationCode(fileName))))
            continue;
        QTranslator translator;
        if (LoadsNonEmpty(translator, fileName, translationDir.absolutePath()))
            return true;
    }
    const QDir helpDir(GetHelpFolder());
    const QStringList archives = helpDir.entryList({ QStringLiteral("*.tar.gz") }, QDir::Files, QDir::Unsorted);
    for (const QString& fileName : archives) {
        // Takes the part before the first dot, since the archives have a double ending:
        // "de_DE.tar.gz" gives "de_DE".
        if (!IsCLocale(QLocale(fileName.section(QLatin1Char('.'), 0, 0))))
            return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Recovery warning.

void cUserInterfaceDialog::ShowRecoveryWarning()
{
    const QDir dumps(GetEventLogsFolder());
    const bool haveDumps = !dumps.entryList({ QStringLiteral("*.dmp") }, QDir::Files, QDir::Unsorted).isEmpty();
    const QString marker = GetStackTraceWarnedFile();
    if (!haveDumps || QFile::exists(marker) || mRecoveryPopupDetail != nullptr)
        return;
    {
        // Creates the marker and closes it at the end of the block. A failure is ignored: the
        // warning still appears now and may appear again next time.
        QFile file;
        (void)OpenOwnFile(file, marker, eOwnFileAccess::Replace);
    }
    const QString title = tr("Warning");
    const QString message =
        tr("This Dravo has recovered from an error\nPlease register and submit a ticket at:\n")
        + QString::fromLatin1(kSupportAddress);
    auto* popup = new cPopupMessage(nullptr, title, message, BUTTONS_OK, 0, false, true, this);
    popup->setObjectName(title);
    popup->setParent(this);
    // The description is kept for as long as the popup is up; it guards against a second warning
    // and lets GetRecoveryPopup() find the widget.
    mRecoveryPopupDetail = new sLayeredWidgetDetail { popup, popup->GetGeometry(), 6, true };
    AddWidgetToLayer(*mRecoveryPopupDetail);
}

cPopupMessage* cUserInterfaceDialog::GetRecoveryPopup() const
{
    return mRecoveryPopupDetail != nullptr ? qobject_cast<cPopupMessage*>(mRecoveryPopupDetail->mWidget) : nullptr;
}

// Any answer closes the warning, so the result is not looked at. The popup leaves its layer before
// the description is freed.
void cUserInterfaceDialog::PopupResult(cPopupMessage* popup, eMessageResult)
{
    RemoveWidgetFromLayer(popup);
    delete mRecoveryPopupDetail;
    mRecoveryPopupDetail = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Restart and power-off.

void cUserInterfaceDialog::ShutDown()
{
    // Queued, as are the two restarts below, because the request may come from a page that
    // TearDown() deletes; its code can return before that happens. The private slot is found by
    // its name, so renaming it means changing this string.
    QMetaObject::invokeMethod(this, "PrivateShutDown", Qt::QueuedConnection);
}

void cUserInterfaceDialog::Restart()
{
    QMetaObject::invokeMethod(this, "PrivateRestart", Qt::QueuedConnection);
}

void cUserInterfaceDialog::RestartSBC()
{
    QMetaObject::invokeMethod(this, "PrivateRestartSBC", Qt::QueuedConnection);
}

// Deletes the main, login and boot-failure handlers, each one once, whatever stage start-up had
// reached.
void cUserInterfaceDialog::DeleteHandlers()
{
    cMenuHandlerBase* const mains[] = { mProcessingMenuHandler, mMeteringMenuHandler, mFXMenuHandler,
                                        mOutputsMenuHandler,    mScenesMenuHandler,   mGangingMenuHandler,
                                        mSetupMenuHandler };
    // The handlers are moved to a local list and the members cleared before anything is deleted,
    // so a call that comes back to the dialog meanwhile finds no half-deleted handler.
    QList<cMenuHandlerBase*> handlers = mMenuHandlers;
    mMenuHandlers.clear();
    // The main handlers are outside the list while the login page is shown.
    for (cMenuHandlerBase* handler : mains) {
        if (handler != nullptr && !handlers.contains(handler))
            handlers.append(handler);
    }
    if (mBootFailureMenuHandler != nullptr)
        handlers.append(mBootFailureMenuHandler);
    mProcessingMenuHandler = nullptr;
    mMeteringMenuHandler = nullptr;
    mFXMenuHandler = nullptr;
    mOutputsMenuHandler = nullptr;
    mScenesMenuHandler = nullptr;
    mGangingMenuHandler = nullptr;
    mSetupMenuHandler = nullptr;
    mBootFailureMenuHandler = nullptr;
    qDeleteAll(handlers);
}

void cUserInterfaceDialog::ForgetTFTSwitchRotaryManager()
{
    cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    // The holder is cleared only if it still points to this dialog's manager; one set by another
    // dialog stays.
    if (holder != nullptr && mTFTSwitchRotaryManager != nullptr
        && holder->GetTFTSwitchRotaryManager() == mTFTSwitchRotaryManager)
        holder->SetTFTSwitchRotaryManager(nullptr);
}

// Takes down everything the dialog shows while the dialog itself lives on, in preparation for a
// shutdown or restart. The registry lock is held throughout, since network objects are among what
// is deleted.
void cUserInterfaceDialog::TearDown()
{
    cRegistryLocker locker;
    // Set first, so that slots still called from here on, such as a queued login or a screen
    // state, return without using deleted pages.
    mTornDown = true;
    mLoginPending = false;
    DeleteHandlers();
    ForgetTFTSwitchRotaryManager();
    delete mTFTSwitchRotaryManager;
    mTFTSwitchRotaryManager = nullptr;
    delete mSelectSwitchDrivers[SELECT_ROUTING];
    mSelectSwitchDrivers[SELECT_ROUTING] = nullptr;
    // The drivers left over exist until the destructor; disconnecting them stops further presses
    // from reaching the dialog.
    for (cSwitchWidgetDriver* driver : mSelectSwitchDrivers) {
        if (driver != nullptr)
            disconnect(driver, nullptr, this, nullptr);
    }
    delete mRecoveryPopupDetail;
    mRecoveryPopupDetail = nullptr;
    // Both pointers are cleared before the children go, so that nothing called during their
    // deletion uses the old page or channel.
    mCurrentFormHolder = nullptr;
    mCurrentChannel = nullptr;
    DeleteChildObjects(this);
}

void cUserInterfaceDialog::PrivateShutDown()
{
    TearDown();
    // The shutdown may take the window that holds this dialog with it (a touch-screen window the
    // application made itself): then there is no screen left to show the message on.
    const QPointer<cUserInterfaceDialog> self(this);
    // Runs with the pages gone and the registry lock released again, as TearDown() has returned.
    if (mServices.mShutDownSystem)
        mServices.mShutDownSystem();
    if (!self)
        return;
    // mMainWidget, which painted the background until now, was deleted with the other children.
    // Setting mBackground makes paintEvent() draw the picture instead, behind the closing message.
    mBackground = sharedpixmaps::FromFile(QString::fromLatin1(kBackgroundImage));
    auto* message = new cTextDisplay(tr("It is now safe to power off your Dravo"), &FC_SWIS_BLKCN_24_255_255_255, this);
    message->setGeometry(rect());
    message->show();
    update();
}

void cUserInterfaceDialog::PrivateRestart()
{
    TearDown();
    if (mServices.mShutDownSystem)
        mServices.mShutDownSystem();
    // Ends the event loop after the system's own shutdown has run; PrivateRestartSBC() does the
    // same work but leaves the loop running.
    QCoreApplication::quit();
}

void cUserInterfaceDialog::PrivateRestartSBC()
{
    TearDown();
    if (mServices.mShutDownSystem)
        mServices.mShutDownSystem();
}

void cUserInterfaceDialog::paintEvent(QPaintEvent*)
{
    // The picture stays null until PrivateShutDown() sets it; before that the dialog paints
    // nothing itself.
    if (mBackground.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(rect(), mBackground);
}
