/*
 * Shows the connection, the unit type and version, the current user and the last show and scene,
 * and keeps them up to date. The constructor builds the panels first and then either runs
 * AllEnquiriesComplete at once or waits for the application's signal, because the user, show and
 * scene managers are fetched there. After that, manager signals run through the slots into the
 * text displays. ConnectionStateChanged is also called by hand during set-up, so the first picture
 * and the later ones come from the same code. The connection button leads the other way, to a
 * dialog that is shared or made on demand.
 */
#include "editor/surfacesim/minihomescreenform.h"

#include "console/managers/uiuserprofilemanager.h"
#include "console/show/showmanager.h"
#include "editor/app/kivapplication.h"
#include "editor/remote/remoteconnectiondialog.h"
#include "editor/remote/remoteconnectionseams.h"
#include "editor/surfacecontrols/surfacecontrolsenvironment.h"
#include "model/scenes/patchintermediate.h"
#include "net/identity/kivsurfacehardwarediscoverybase.h"
#include "touchscreen/shell/systeminfolines.h"
#include "ui/constants/styles.h"
#include "ui/controls/textdisplay.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/switches/switchwidget.h"
#include "ui/toolbars/mixchannelindicationpanel.h"
#include "ui/toolbars/sceneindicationpanel.h"
#include "ui/toolbars/warningnotificationbuttonwidget.h"
#include "ui/widgets/styledpanel.h"
#include "ui_minihomescreenform.h"

#include <array>

namespace {

// The status line: offline alone, centred in the panel's height; otherwise the top line of three.
constexpr int kSingleStatusLineY = 22;
constexpr int kTopStatusLineY = 7;
constexpr int kTitleX = 10;
constexpr int kValueX = 90;

// Gives the three stacked panels one look: the shared panel style with a gradient from the lighter
// grey to the darker one.
void StylePanel(cStyledPanel* panel)
{
    panel->SetStyle(cMiniHomeScreenForm::kPanelStyle, true);
    panel->SetBackground(1.0, QColor(87, 87, 87), 0.0, QColor(50, 50, 50));
}

} // namespace

// A null manager falls back to the running one, and that may be null too, so later uses of
// mManager test it first. The panels are set up before the enquiries are looked at, because
// AllEnquiriesComplete writes into their text displays and may run inside this constructor.
cMiniHomeScreenForm::cMiniHomeScreenForm(QWidget* parent, cRemoteConnectionManager* manager)
    : cColouredWidget(parent, QColor(28, 28, 28))
    , mUi(std::make_unique<Ui::cMiniHomeScreenForm>())
    , mManager(manager != nullptr ? manager : cRemoteConnectionManager::ExistingInstance())
{
    mUi->setupUi(this);
    SetUpConnectionPanel();
    SetUpSystemStatusPanel();
    SetUpSouthPanel();

    cKivApplication* application = cKivApplication::ExistingInstance();
    // A signal sent before the connection was made is not delivered later, so a form made after
    // the enquiries ended has to fill itself here.
    if (application != nullptr && application->AreAllEnquiriesComplete())
        AllEnquiriesComplete();
    else if (application != nullptr)
        connect(application, &cKivApplication::AllEnquiriesComplete, this, &cMiniHomeScreenForm::AllEnquiriesComplete);
}

// Defined here rather than in the header because the unique_ptr needs the complete Ui type to
// delete it, and the header only declares that type.
cMiniHomeScreenForm::~cMiniHomeScreenForm() = default;

void cMiniHomeScreenForm::SetUpConnectionPanel()
{
    StylePanel(mUi->mConnectionStatusPanel);
    systeminfolines::StyleTitle(mUi->mConnectedTitleText, tr("Status:"));
    systeminfolines::StyleTitle(mUi->mUnitNameTitleText, tr("Unit Name:"));
    systeminfolines::StyleTitle(mUi->mUnitAddressTitleText, tr("Address:"));
    for (cTextDisplay* value : { mUi->mConnectedStatusText, mUi->mUnitNameStatusText, mUi->mUnitAddressStatusText })
        systeminfolines::StyleValue(value);
    // Replaced at once by the manager's state below: never on screen.
    mUi->mConnectedStatusText->SetText(QStringLiteral("Not Connected"));
    mUi->mUnitNameStatusText->SetText(QString());
    mUi->mUnitAddressStatusText->SetText(QString());

    if (mManager) {
        connect(mManager, &cRemoteConnectionManager::ConnectionStateChanged, this,
                &cMiniHomeScreenForm::ConnectionStateChanged);
        // Online, the line follows the unit's name: its own once it arrives ("Custom" named only a
        // typed address), and a rename made while connected, here or on the unit.
        connect(mManager, &cRemoteConnectionManager::UnitNameChanged, this, [this] {
            // A name that arrives in another state is not written; entering the connected state
            // reads the name again, so it is not lost.
            if (mManager->GetState() == cRemoteConnectionManager::CONNECTED_STATE)
                mUi->mUnitNameStatusText->SetText(QString::fromStdString(mManager->GetUnitName()));
        });
    }
    // Sets the texts, positions and button state for the present moment, since the signal reports
    // later changes only. Without a manager the form takes the idle picture.
    ConnectionStateChanged(mManager ? mManager->GetState() : cRemoteConnectionManager::IDLE_STATE);

    // Passive: the button shows whether the editor is online; a press never changes that.
    mUi->mConnectSwitch->SetStyle(eSwitchStyle(kConnectSwitchStyle));
    mUi->mConnectSwitch->SetLabel(QStringLiteral("Connection"), &FC_SWIS_BLKCN_12_255_255_255, &FC_SWIS_BLKCN_12_0_0_0,
                                  &FC_SWIS_BLKCN_12_128_128_128);
    mUi->mConnectSwitch->SetPassive(true);
    connect(mUi->mConnectSwitch, &cSwitchWidget::Released, this, &cMiniHomeScreenForm::ConnectionButtonPressed);
}

void cMiniHomeScreenForm::SetUpSystemStatusPanel()
{
    mUi->mScenesPanel->show();
    // The button is a child of the placeholder widget, which deletes it, and takes the
    // placeholder's size once, here.
    mWarningButton = new cWarningNotificationButtonWidget(mUi->mWarningsWidget);
    mWarningButton->resize(mUi->mWarningsWidget->size());

    StylePanel(mUi->mSystemStatusPanel);
    const std::array<std::pair<cTextDisplay*, QString>, 5> titles { {
        { mUi->mUnitTypeLabel, tr("Unit Type:") },
        { mUi->mFirmwareVersionLabel, tr("Firmware:") },
        { mUi->mCurrentUserLabel, tr("Current User:") },
        { mUi->mLastShowLabel, tr("Last Show:") },
        { mUi->mLastSceneLabel, tr("Last Scene:") },
    } };
    for (const auto& [title, text] : titles)
        systeminfolines::StyleTitle(title, text);
    for (cTextDisplay* value : { mUi->mUnitTypeText, mUi->mFirmwareVersionText, mUi->mCurrentUserText,
                                 mUi->mLastShowText, mUi->mLastSceneText })
        systeminfolines::StyleValue(value);
    // Without hardware discovery the unit type stays blank. These two values are written once and
    // no slot touches them again.
    const cKivSurfaceHardwareDiscoveryBase* hardware = cSurfaceControlsEnvironment::GetHardwareDiscovery();
    mUi->mUnitTypeText->SetText(hardware != nullptr ? QString::fromStdString(hardware->GetConsoleString()) : QString());
    mUi->mFirmwareVersionText->SetText(systeminfolines::VersionText());
}

void cMiniHomeScreenForm::SetUpSouthPanel()
{
    StylePanel(mUi->mSouthPanel);
    mUi->mScenesPanel->SetCompactMode(true);
    mUi->mMixChannelPanel->SetFontAndColours(&FC_SWIS_BLKCN_9_255_255_255, &FC_SWIS_BLKCN_7_255_255_255);
}

// The shared dialog wins over the form's own, in the same order as in ConnectionButtonPressed;
// unlike that slot, this makes nothing.
cRemoteConnectionDialog* cMiniHomeScreenForm::GetConnectionDialog() const
{
    if (cRemoteConnectionDialog* shared = GetRemoteConnectionDialog())
        return shared;
    return mOwnConnectionDialog;
}

void cMiniHomeScreenForm::ConnectionButtonPressed()
{
    // The run's dialog (made on its first opening), else, outside a run, one of the form's own.
    cRemoteConnectionDialog* dialog = MakeRemoteConnectionDialog();
    if (dialog == nullptr)
        dialog = mOwnConnectionDialog;
    // Reached when there is neither a shared dialog nor one from an earlier press. The dialog
    // needs a manager, so without one the press ends with nothing opened; the finder may be null.
    // The new dialog is a child of the form and is kept for the next press.
    if (dialog == nullptr && mManager) {
        const cKivApplication* application = cKivApplication::ExistingInstance();
        mOwnConnectionDialog = new cRemoteConnectionDialog(
            mManager, application != nullptr ? application->GetMultiUnitFinder() : nullptr, this);
        mOwnConnectionDialog->hide();
        dialog = mOwnConnectionDialog;
    }
    if (dialog != nullptr)
        dialog->open();
}

// Turns a connection state into the whole connection panel: the button's lit state, the visibility
// of the name and address lines, the status text and its position. It depends only on the state
// and the manager, so it can be called again with the same state.
void cMiniHomeScreenForm::ConnectionStateChanged(cRemoteConnectionManager::eState state)
{
    const bool online = state == cRemoteConnectionManager::CONNECTED_STATE;
    // While disconnecting the lines keep the texts of the connection that is ending.
    const bool unitLines = online || state == cRemoteConnectionManager::DISCONNECTING_STATE;
    mUi->mConnectSwitch->SetState(online ? 1 : 0);
    for (cTextDisplay* line : { mUi->mUnitNameTitleText, mUi->mUnitNameStatusText, mUi->mUnitAddressTitleText,
                                mUi->mUnitAddressStatusText })
        line->setVisible(unitLines);

    QString text;
    // Only the idle and connected cases move the status line; the passing states leave it where it
    // was. Going from idle to connecting keeps it at y 22, alone in the panel; going from
    // connected to disconnecting keeps it at y 7, above the name and address that are still shown.
    switch (state) {
    case cRemoteConnectionManager::IDLE_STATE:
        text = QStringLiteral("Offline");
        mUi->mConnectedTitleText->move(kTitleX, kSingleStatusLineY);
        mUi->mConnectedStatusText->move(kValueX, kSingleStatusLineY);
        break;
    case cRemoteConnectionManager::CONNECTED_STATE:
        text = QStringLiteral("Online");
        // The address is read only here, on entering the connected state, while the name can also
        // change later through UnitNameChanged.
        if (mManager) {
            mUi->mUnitNameStatusText->SetText(QString::fromStdString(mManager->GetUnitName()));
            mUi->mUnitAddressStatusText->SetText(QString::fromStdString(mManager->GetHostAddress()));
        }
        mUi->mConnectedTitleText->move(kTitleX, kTopStatusLineY);
        mUi->mConnectedStatusText->move(kValueX, kTopStatusLineY);
        break;
    case cRemoteConnectionManager::DISCONNECTING_STATE:
        text = QStringLiteral("Disconnecting...");
        break;
    default:
        text = QStringLiteral("Connecting...");
        break;
    }
    mUi->mConnectedStatusText->SetText(text);
}

void cMiniHomeScreenForm::AllEnquiriesComplete()
{
    cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    // Without a holder the flag stays false, so a later call can still do the work. Once it is
    // set, a repeated call must not connect the managers a second time, or each change would run
    // its slot twice.
    if (holder == nullptr || mFollowingEnquiries)
        return;
    mFollowingEnquiries = true;
    mUsers = holder->GetUIUserProfileManager();
    if (mUsers) {
        ShowCurrentUserName();
        connect(mUsers, &cUIUserProfileManager::CurrentUserChanged, this, &cMiniHomeScreenForm::CurrentUserChanged);
        connect(mUsers, &cUIUserProfileManager::UserProfileChanged, this, &cMiniHomeScreenForm::UserProfileChanged);
    }
    if (cShowManager* shows = holder->GetShowManager()) {
        mUi->mLastShowText->SetText(shows->GetLastShowRecalled());
        // The text display itself is the receiver, so the show name goes straight into it and the
        // connection ends with the display.
        connect(shows, &cShowManager::ShowRecalled, mUi->mLastShowText, &cTextDisplay::SetText);
    }
    if (cPatchIntermediate* patches = holder->GetPatchIntermediate()) {
        mUi->mLastSceneText->SetText(systeminfolines::CurrentSceneName(patches));
        connect(patches, &cPatchIntermediate::PatchRecalled, this, &cMiniHomeScreenForm::PatchRecalled);
    }
    // The scene sequence and the mix badge follow the same managers from now on.
    mUi->mScenesPanel->AllEnquiriesComplete();
    mUi->mMixChannelPanel->SetChannel(holder->GetSelectedMixChannel());
}

void cMiniHomeScreenForm::ShowCurrentUserName()
{
    mUi->mCurrentUserText->SetText(systeminfolines::CurrentUserName(mUsers));
}

void cMiniHomeScreenForm::CurrentUserChanged(UWORD)
{
    ShowCurrentUserName();
}

// A profile change can concern a user who is not logged in; the name is read again only when the
// id is the current user's.
void cMiniHomeScreenForm::UserProfileChanged(UWORD id)
{
    if (systeminfolines::IsCurrentUser(mUsers, id))
        ShowCurrentUserName();
}

void cMiniHomeScreenForm::PatchRecalled(QString name, UWORD number)
{
    if (number != 0)
        mUi->mLastSceneText->SetText(name);
}
