/*
 * Runs the main page: device buttons with a status panel that slides out for the chosen one, the
 * user, show and scene lines, the power-down and lock buttons, and the metering tabs. Presses,
 * disconnections and unread notifications change the selection through SelectDevice, and
 * UpdateDevicePanel then slides the panel to match. Locking goes from the confirmation popup, by
 * way of the password keyboard if the user has a password, to LockSurface; unlocking goes through
 * the login form to UserLogin. The keyboard, login form and metering pages are made on first use
 * and kept.
 */
#include "touchscreen/shell/homescreen.h"

#include "console/managers/uiuserprofilemanager.h"
#include "console/show/showmanager.h"
#include "model/devices/clocksourceparameters.h"
#include "model/scenes/patchintermediate.h"
#include "net/identity/discovery.h"
#include "net/identity/stageboxdiscoveryobjectbase.h"
#include "touchscreen/forms/meters/custommeteringform.h"
#include "ui/keyboards/keyboardform.h"
#include "touchscreen/login/loginform.h"
#include "touchscreen/login/loginformholder.h"
#include "touchscreen/shell/surfacelockpopup.h"
#include "touchscreen/shell/systeminfolines.h"
#include "touchscreen/shell/userinterfacedialog.h"
#include "ui/constants/namedtexts.h"
#include "ui/constants/pageconstants.h"
#include "ui/constants/styles.h"
#include "ui/constants/uitranslators.h"
#include "ui/devicestatus/devicestatuswidget.h"
#include "ui/eqgraphs/rtawidget.h"
#include "ui/framework/formholder.h"
#include "ui/framework/popupmessage.h"
#include "ui/framework/touchscreenhost.h"
#include "ui/images/iconimages.h"
#include "ui/images/imagemanager.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/tabs/tab.h"
#include "ui/tabs/tabgroup.h"
#include "ui/tabs/tabpane.h"
#include "ui/tabs/tabwidgetstyle.h"
#include "ui/toolbars/southtoolbar.h"
#include "ui/utility/kivuiutility.h"
#include "ui/controls/textdisplay.h"
#include "ui/widgets/imagewidget.h"
#include "ui/widgets/styledpanel.h"
#include "ui_homescreen.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QStackedWidget>

namespace {

constexpr int kStatusPanelStyle = 8;
constexpr int kPlainPanelStyle = 3;
constexpr UBYTE kStatusTitleWidth = 40;
constexpr int kDeviceButtonHeight = 40;
// The width left of the device panel when it is closed. It is also the x position of the status
// stack inside the open panel, so the chosen device's status starts this far in from the panel's
// left edge.
constexpr int kCollapsedPanelWidth = 10;
constexpr int kRTABands = 31;
constexpr int kRTAMargins = 10;
constexpr cParameterMethod kPLLLockedParameter = sPLLLockedSourceParameters::kLockedParameter;
const QRect kDeviceIconRect(180, 10, 18, 18);

// The password keyboard's buttons: "Enter" and "Cancel".
const sPopupButtonDef kPasswordKeyboardButtons[kKeyboardButtonsPerSet] = {
    { QStringLiteral("Enter"), MESSAGE_RESULT_POSITIVE, 80, GREEN_KEY_STYLE }, BUTTON_DEF_CANCEL, BUTTON_DEF_NONE
};

void SetUpDeviceButton(cSwitchWidget* button, eSwitchStyle style, const QString& label)
{
    button->SetStyle(style);
    button->SetLabel(label, &FC_SWIS_BLKCN_13_225_225_225, &FC_SWIS_BLKCN_13_255_255_255,
                     &FC_SWIS_BLKCN_12_128_128_128);
}

// "Power Down" and "Lock Surface": momentary buttons with white, black and grey labels.
void SetUpClockButton(cSwitchWidget* button, eSwitchStyle style, const QString& label)
{
    button->SetStyle(style);
    button->SetLabel(label, &FC_SWIS_BLKCN_12_255_255_255, &FC_SWIS_BLKCN_12_0_0_0, &FC_SWIS_BLKCN_12_128_128_128);
}

} // namespace

cHomeScreen::cHomeScreen(QWidget* parent, cUIUserProfileManager* users, cShowManager* shows,
                         cPatchIntermediate* patches, cSouthToolbar* toolbar)
    : cFormBase(parent)
    , mUi(new Ui::cHomeScreen)
{
    // An argument that is given wins over the holder's object, and with neither the pointer stays
    // null. SetUpSystemInfo then leaves the line that depends on it unfilled and unconnected.
    cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    mUsers = users != nullptr ? users : (holder != nullptr ? holder->GetUIUserProfileManager() : nullptr);
    mShows = shows != nullptr ? shows : (holder != nullptr ? holder->GetShowManager() : nullptr);
    mPatches = patches != nullptr ? patches : (holder != nullptr ? holder->GetPatchIntermediate() : nullptr);
    mSouthToolbar = toolbar != nullptr ? toolbar : (holder != nullptr ? holder->GetSouthToolbar() : nullptr);

    SetHelpLinks(QStringLiteral("HomeScreen"));
    if (holder != nullptr)
        holder->SetHomeScreen(this);
    setFocusPolicy(Qt::ClickFocus);
    mUi->setupUi(this);

    mDeviceStatusPanel = new cStyledPanel(this);
    mDeviceStatusPanel->setObjectName(QStringLiteral("mDeviceStatusPanel"));
    mDeviceStatusPanel->SetStyle(kPlainPanelStyle, false);
    // Each lower() call puts its widget beneath its siblings, so the order of the two calls
    // counts: the system information panel goes down last and lies under the sliding panel, which
    // can then open over it.
    mDeviceStatusPanel->lower();
    mUi->mSystemInfoPanel->lower();
    mDeviceStatusStack = new QStackedWidget(mDeviceStatusPanel);
    mDeviceStatusStack->setObjectName(QStringLiteral("mDeviceStatusStack"));

    mUi->mSystemStatusPanel->SetStyle(kStatusPanelStyle, false);
    mUi->mSystemStatusPanel->SetTitle(tr("System Status"), kStatusTitleWidth, Qt::Vertical, Qt::AlignHCenter);
    // Runs after the stack exists, because the status widgets are made as its children, and before
    // SetSurfaceStatusList, because the surface widget handed over there is made in this call.
    SetUpDevices();
    if (holder != nullptr)
        holder->SetSurfaceStatusList(mSurfaceStatusWidget);
    SetUpSystemInfo();
    SetUpClockPanel();
    SetUpMetersTabs();
}

cHomeScreen::~cHomeScreen()
{
    // The holder's two pointers are cleared only while they still name this page and its widget.
    // If another home screen has registered itself in the meantime, its registration is left
    // alone.
    if (cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance(); holder != nullptr
        && holder->GetHomeScreen() == this)
        holder->SetHomeScreen(nullptr);
    if (cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance(); holder != nullptr
        && holder->GetSurfaceStatusList() == mSurfaceStatusWidget)
        holder->SetSurfaceStatusList(nullptr);
    // The status widgets report their rows' removal while Qt deletes them: not to this page any more.
    disconnect(mSurfaceStatusWidget, nullptr, this, nullptr);
    for (cQuorlDeviceStatusWidget* widget : mQuorlStatusWidgets)
        disconnect(widget, nullptr, this, nullptr);
    delete mUi;
}

void cHomeScreen::SetUpDevices()
{
    mSurfaceStatusWidget = new cDeviceStatusWidget(QCoreApplication::translate("cDeviceStatusWidget", "Surface"),
                                                   mDeviceStatusStack);
    const cStageBoxDiscoveryObjectBase* discovery = cDiscovery::Instance()->GetDiscoveryObject();
    const QByteArray lockSource =
        QByteArray(discovery != nullptr ? discovery->GetNamePrefix() : "") + sPLLLockedSourceParameters::kObjectName;
    mSurfaceStatusWidget->AddAudioSyncLockNotification(lockSource.constData(), kPLLLockedParameter);
    mDeviceStatusStack->addWidget(mSurfaceStatusWidget);
    connect(mSurfaceStatusWidget, &cDeviceStatusWidget::CurrentStatusChanged, this,
            &cHomeScreen::SurfaceStatusChanged);
    // CurrentStatusChanged tells only of later changes, so the first icon is taken from the status
    // the widget has now.
    mUi->mSurfaceStatusIcon->SetImage(cDeviceStatusWidget::GetStatusIcon(mSurfaceStatusWidget->GetCurrentStatus()),
                                      cImageWidget::SCALE_FIXED_SIZE);
    SetUpDeviceButton(mUi->mSurfaceDeviceButton, TAB_RIGHT_STYLE, mSurfaceStatusWidget->GetDisplayName());
    connect(mUi->mSurfaceDeviceButton, &cSwitchWidget::Pressed, this, &cHomeScreen::DeviceButtonPressed);

    // The widget, button and icon of one device share an index in three arrays. The slots look up
    // the sender in mQuorlStatusWidgets and use its index for the other two, so a signal from
    // widget 2 changes button 2 or icon 2. The arrays must therefore be filled in step.
    for (int i = 0; i < kNumberOfDevices; ++i) {
        auto* widget = new cQuorlDeviceStatusWidget(UBYTE(i), mDeviceStatusStack);
        mDeviceStatusStack->addWidget(widget);
        auto* button = new cSwitchWidget(mUi->mSystemStatusPanel);
        button->setObjectName(QStringLiteral("mQuorlDeviceButton%1").arg(i));
        button->setFixedHeight(kDeviceButtonHeight);
        auto* icon = new cImageWidget(button);
        icon->setGeometry(kDeviceIconRect);
        icon->SetImage(cDeviceStatusWidget::GetStatusIcon(widget->GetCurrentStatus()), cImageWidget::SCALE_FIXED_SIZE);
        SetUpDeviceButton(button, TAB_MIDDLE_STYLE, widget->GetDisplayName());
        mUi->mQuorlDevicesLayout->addWidget(button, 1);
        // The button stays hidden until QuorlDeviceIsConnectedChanged hears that the device is
        // connected. SelectMostSevereDevice relies on this to pass over devices that are absent.
        button->hide();
        mQuorlStatusWidgets[std::size_t(i)] = widget;
        mQuorlDeviceButtons[std::size_t(i)] = button;
        mQuorlStatusIcons[std::size_t(i)] = icon;
        connect(button, &cSwitchWidget::Pressed, this, &cHomeScreen::DeviceButtonPressed);
        connect(widget, &cDeviceStatusWidget::CurrentStatusChanged, this, &cHomeScreen::QuorlDeviceStatusChanged);
        connect(widget, &cQuorlDeviceStatusWidget::DescriptionChanged, this,
                &cHomeScreen::QuorlDeviceDescriptionChanged);
        connect(widget, &cQuorlDeviceStatusWidget::IsConnectedChanged, this,
                &cHomeScreen::QuorlDeviceIsConnectedChanged);
        // Linking and adding notifications come last, when the arrays are filled and the slots
        // connected. A change announced during these calls is then found by QuorlIndexOf and
        // reaches the right button; earlier it would be lost.
        widget->Link(false);
        widget->AddAudioSyncLockNotification();
        widget->AddQOSNotification();
        widget->AddFirmwareUpdateNotification();
    }
}

void cHomeScreen::SetUpSystemInfo()
{
    mUi->mSystemInfoPanel->SetStyle(kPlainPanelStyle, false);
    mUi->mDravoLogo->SetImage(cImageManager::Instance()->GetDravoLogo290x110(), cImageWidget::SCALE_STRETCH);

    const std::array<std::pair<cTextDisplay*, QString>, 4> labels { {
        { mUi->mFirmwareVersionLabel, tr("Firmware:") },
        { mUi->mCurrentUserLabel, tr("Current User:") },
        { mUi->mLastShowLabel, tr("Last Show:") },
        { mUi->mLastSceneLabel, tr("Last Scene:") },
    } };
    for (const auto& [label, text] : labels)
        systeminfolines::StyleTitle(label, text);
    for (cTextDisplay* value : { mUi->mFirmwareVersionText, mUi->mCurrentUserText, mUi->mLastShowText,
                                 mUi->mLastSceneText })
        systeminfolines::StyleValue(value);
    mUi->mFirmwareVersionText->SetText(systeminfolines::VersionText());

    // Each of the user, show and scene lines is filled from the present state and then kept up to
    // date by signals. Without the first fill a line would stay blank until the next change.
    ShowCurrentUserName();
    if (mUsers != nullptr) {
        connect(mUsers, &cUIUserProfileManager::CurrentUserChanged, this, &cHomeScreen::CurrentUserChanged);
        connect(mUsers, &cUIUserProfileManager::UserProfileChanged, this, &cHomeScreen::UserProfileChanged);
    }
    if (mShows != nullptr) {
        mUi->mLastShowText->SetText(mShows->GetLastShowRecalled());
        connect(mShows, &cShowManager::ShowRecalled, mUi->mLastShowText, &cTextDisplay::SetText);
    }
    if (mPatches != nullptr) {
        mUi->mLastSceneText->SetText(systeminfolines::CurrentSceneName(mPatches));
        connect(mPatches, &cPatchIntermediate::PatchRecalled, this, &cHomeScreen::PatchRecalled);
    }
}

void cHomeScreen::SetUpClockPanel()
{
    mUi->mClockPanel->SetStyle(kPlainPanelStyle, false);
    SetUpClockButton(mUi->mLockButton, AMBER_KEY_STYLE, tr("Lock Surface"));
    SetUpClockButton(mUi->mPowerDownButton, RED_KEY_STYLE, cUICommonTr::tr("Power Down"));
    const cIconImages& icons = cImageManager::Instance()->GetIconImages();
    mUi->mLockIcon->SetImage(icons.GetPadlock12x12(), cImageWidget::SCALE_FIXED_SIZE);
    mUi->mPowerDownIcon->SetImage(icons.GetShutDown14x14(), cImageWidget::SCALE_FIXED_SIZE);
    connect(mUi->mPowerDownButton, &cSwitchWidget::Released, this, &cHomeScreen::PowerDownButtonPressed);
    connect(mUi->mLockButton, &cSwitchWidget::Released, this, &cHomeScreen::LockSurfaceButtonPressed);
    // In editor mode the two buttons are hidden rather than left out, so the connections above and
    // the popups below are the same in both modes.
    if (GetTouchScreenHostMode() == cUserInterfaceDialog::kHostModeEditor) {
        mUi->mLockButton->hide();
        mUi->mPowerDownButton->hide();
    }
    mPowerDownPopup = new cPopupMessage(this, cUICommonTr::tr("Power Down?"),
                                        QCoreApplication::translate("Common Popup Messages",
                                                                    "Shut down the desk.\nContinue?"),
                                        kConfirmButtons, 4, false, true);
    mLockSurfacePopup =
        new cPopupMessage(this, tr("Lock Surface?"), tr("Lock surface.\nContinue?"), kConfirmButtons, 2, false, true);
}

// Makes the tabs without pages. TabChanged builds a tab's page when the tab is first shown, so a
// metering form or analyser that nobody looks at costs nothing.
void cHomeScreen::SetUpMetersTabs()
{
    const auto makeTab = [this](const QString& label) {
        auto* tab = new cTab(label, nullptr);
        tab->setParent(this);
        tab->setObjectName(label + QLatin1String(" Tab"));
        return tab;
    };
    mMetersTabGroup = new cTabGroup;
    for (int i = 0; i < kNumberOfCustomScreens; ++i) {
        mCustomMeteringTabs[std::size_t(i)] = makeTab(cCustomMeteringForm::GetScreenName(UBYTE(i)));
        mMetersTabGroup->AddTab(mCustomMeteringTabs[std::size_t(i)]);
    }
    mRTATab = makeTab(cUICommonTr::tr("RTA"));
    mMetersTabGroup->AddTab(mRTATab);

    mUi->mMetersTabWidget->SetupWithOwnTabBar(40, 0, &kJoinedRowTabStyle);
    mUi->mMetersTabWidget->SetPaneContentsMargins(0, 0, 0, 0);
    mUi->mMetersTabWidget->AddTabGroup(mMetersTabGroup);
    // Connected before the group is shown, so that a TabChanged emitted while it is being shown
    // already builds the first tab's page.
    connect(mUi->mMetersTabWidget, &cTabWidget::TabChanged, this, &cHomeScreen::TabChanged);
    mUi->mMetersTabWidget->ShowTabGroup(mMetersTabGroup);
}

void cHomeScreen::TabChanged()
{
    cTab* tab = mUi->mMetersTabWidget->GetCurrentTab();
    if (tab == nullptr)
        return;
    // A tab that has been shown before already carries its page and only needs to become the
    // current sub form. Everything below is for a first visit.
    if (auto* page = qobject_cast<cFormBase*>(tab->GetPage())) {
        SetCurrentSubForm(page);
        return;
    }
    cFormBase* page = nullptr;
    if (tab == mRTATab) {
        if (mRTAForm == nullptr) {
            mRTAForm = new cFormBase(nullptr);
            mRTAForm->SetHelpLinks(QStringLiteral("RTA"));
            auto* layout = new QHBoxLayout(mRTAForm);
            layout->setContentsMargins(0, 0, 0, 0);
            auto* analyser = new cRTAWidget(mRTAForm);
            analyser->setObjectName(QStringLiteral("mRTAWidget"));
            analyser->Setup(QStringLiteral("HomeScreen"), kRTABands);
            analyser->setContentsMargins(kRTAMargins, kRTAMargins, kRTAMargins, kRTAMargins);
            layout->addWidget(analyser);
            AddSubForm(mRTAForm);
        }
        page = mRTAForm;
    } else {
        for (int i = 0; i < kNumberOfCustomScreens; ++i) {
            if (tab != mCustomMeteringTabs[std::size_t(i)])
                continue;
            // The reference is to the array element itself, so the new form is stored in the
            // member. The tab at index 1 gets the form made for screen number 1.
            cCustomMeteringForm*& form = mCustomMeteringForms[std::size_t(i)];
            if (form == nullptr) {
                form = new cCustomMeteringForm(QStringLiteral("HomeScreen"), UBYTE(i), true, true, nullptr);
                AddSubForm(form);
            }
            page = form;
        }
    }
    // A tab that is neither the analyser's nor one of the metering tabs has no page to build, and
    // the current sub form stays as it was.
    if (page == nullptr)
        return;
    // The page must be set on the tab before the widget is asked to add and show it. It is also
    // what makes the next visit take the short way at the top.
    tab->SetPage(page);
    mUi->mMetersTabWidget->AddAndShowTabPage(tab);
    SetCurrentSubForm(page);
}

// --- Device selection and the sliding panel ---------------------------------------------------------

void cHomeScreen::SelectDevice(cSwitchWidget* button)
{
    // The old button goes back to state 0 whichever way the call ends, so a button that loses the
    // selection does not stay down.
    if (mSelectedDeviceButton != nullptr && mSelectedDeviceButton->GetState() != 0)
        mSelectedDeviceButton->SetState(0);
    // Choosing the selected button again clears the selection, which is how a second press closes
    // the panel. Callers that want to keep a selection must not pass the button that is already
    // selected.
    if (button == nullptr || button == mSelectedDeviceButton) {
        mSelectedDeviceButton = nullptr;
        mSelectedStatusWidget = nullptr;
        return;
    }
    cDeviceStatusWidget* widget = nullptr;
    if (button == mUi->mSurfaceDeviceButton)
        widget = mSurfaceStatusWidget;
    for (int i = 0; i < kNumberOfDevices; ++i) {
        if (button == mQuorlDeviceButtons[std::size_t(i)])
            widget = mQuorlStatusWidgets[std::size_t(i)];
    }
    // A button that belongs to no device clears the selection as well. The selected button and
    // status widget are thus set together or null together, and the other methods need to test
    // only one of them.
    if (widget == nullptr) {
        mSelectedDeviceButton = nullptr;
        mSelectedStatusWidget = nullptr;
        return;
    }
    mSelectedDeviceButton = button;
    mSelectedStatusWidget = widget;
}

// Picks the device with the highest status. The surface competes only from
// DEVICE_STATUS_INFORMATION upwards, and a later device must be strictly higher to take over, so
// on equal statuses the surface wins, and among the others the lowest index. If nothing stands
// out, the current selection is kept.
void cHomeScreen::SelectMostSevereDevice()
{
    cSwitchWidget* candidate = nullptr;
    int level = 0;
    if (mSurfaceStatusWidget->GetCurrentStatus() >= DEVICE_STATUS_INFORMATION) {
        candidate = mUi->mSurfaceDeviceButton;
        level = mSurfaceStatusWidget->GetCurrentStatus();
    }
    for (int i = 0; i < kNumberOfDevices; ++i) {
        cSwitchWidget* button = mQuorlDeviceButtons[std::size_t(i)];
        const int status = mQuorlStatusWidgets[std::size_t(i)]->GetCurrentStatus();
        if (button->isVisible() && status > level) {
            candidate = button;
            level = status;
        }
    }
    // The test for the already selected button is needed because SelectDevice works as a toggle:
    // passing the same button would deselect the worst device and close its panel.
    if (candidate == nullptr || candidate == mSelectedDeviceButton)
        return;
    // No press has happened here, so the button is put down by hand. SelectDevice only releases
    // the old button and does not set the new one.
    candidate->SetState(1);
    SelectDevice(candidate);
}

void cHomeScreen::UpdateDevicePanel()
{
    if (mSelectedStatusWidget == nullptr) {
        CollapseDevicePanel();
        return;
    }
    mDeviceStatusStack->setCurrentWidget(mSelectedStatusWidget);
    mSelectedStatusWidget->setFocus(Qt::ActiveWindowFocusReason);
    ExpandDevicePanel();
}

void cHomeScreen::ExpandDevicePanel()
{
    AnimatePanel(mDevicePanelOpenWidth, kCollapsedPanelWidth);
}

void cHomeScreen::CollapseDevicePanel()
{
    // The stack ends at minus its own width, so its right edge lies at 0 and nothing of it shows
    // in the strip that remains.
    AnimatePanel(kCollapsedPanelWidth, -mDeviceStatusStack->width());
}

// Moves the panel's right edge and the stack inside it together, with the same duration and curve,
// so the contents seem to slide with the panel. Both start from where they are now, so a panel
// caught half open moves on from there without a jump. The group deletes itself when it stops.
void cHomeScreen::AnimatePanel(int panelWidth, int stackX)
{
    auto* group = new QParallelAnimationGroup;
    auto* panel = new QPropertyAnimation(mDeviceStatusPanel, "geometry", group);
    const QRect from = mDeviceStatusPanel->geometry();
    panel->setDuration(kAnimationMs);
    panel->setEasingCurve(QEasingCurve::OutCubic);
    panel->setStartValue(from);
    panel->setEndValue(QRect(from.x(), from.y(), panelWidth, from.height()));
    auto* stack = new QPropertyAnimation(mDeviceStatusStack, "pos", group);
    stack->setDuration(kAnimationMs);
    stack->setEasingCurve(QEasingCurve::OutCubic);
    stack->setStartValue(mDeviceStatusStack->pos());
    stack->setEndValue(QPoint(stackX, mDeviceStatusStack->y()));
    group->addAnimation(panel);
    group->addAnimation(stack);
    mPanelAnimation = group;
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

void cHomeScreen::resizeEvent(QResizeEvent* event)
{
    cFormBase::resizeEvent(event);
    // The layout is measured on the first resize only. Later ones must not repeat it, as they
    // would put an open panel back to its closed size.
    if (mGeometryInitialised)
        return;
    mGeometryInitialised = true;
    // With a system information panel 300 wide, the open width is 315 and the stack is 305 wide.
    // Open, the stack stands at x 10 and ends exactly at 315; closed, it slides to -305. The panel
    // itself starts over the last 10 pixels of the status panel.
    mDevicePanelX = UWORD(mUi->mSystemStatusPanel->width() - kCollapsedPanelWidth);
    mDevicePanelOpenWidth = UWORD(mUi->mSystemInfoPanel->width() + 15);
    const int height = mUi->mSystemStatusPanel->height();
    mDeviceStatusPanel->setGeometry(mDevicePanelX, 0, kCollapsedPanelWidth, height);
    mDeviceStatusStack->resize(mDevicePanelOpenWidth - kCollapsedPanelWidth, height);
    mDeviceStatusStack->move(20 - mDevicePanelOpenWidth, 0);
    // ActivateForm may have selected a device before the sizes were known, and it leaves the panel
    // alone in that case. The panel is opened here instead.
    if (mSelectedStatusWidget != nullptr)
        UpdateDevicePanel();
}

// Gives -1 for null and for an object that is not one of the device status widgets. Callers must
// check this before using the result as an index.
int cHomeScreen::QuorlIndexOf(const QObject* object) const
{
    for (int i = 0; i < kNumberOfDevices; ++i) {
        if (object != nullptr && object == mQuorlStatusWidgets[std::size_t(i)])
            return i;
    }
    return -1;
}

void cHomeScreen::DeviceButtonPressed()
{
    // If the sender is not a switch, the cast gives null, which SelectDevice takes as a request to
    // clear the selection.
    SelectDevice(qobject_cast<cSwitchWidget*>(sender()));
    UpdateDevicePanel();
}

void cHomeScreen::SurfaceStatusChanged()
{
    mUi->mSurfaceStatusIcon->SetImage(cDeviceStatusWidget::GetStatusIcon(mSurfaceStatusWidget->GetCurrentStatus()),
                                      cImageWidget::SCALE_FIXED_SIZE);
}

void cHomeScreen::QuorlDeviceStatusChanged()
{
    const int index = QuorlIndexOf(sender());
    if (index < 0)
        return;
    mQuorlStatusIcons[std::size_t(index)]->SetImage(
        cDeviceStatusWidget::GetStatusIcon(mQuorlStatusWidgets[std::size_t(index)]->GetCurrentStatus()),
        cImageWidget::SCALE_FIXED_SIZE);
}

void cHomeScreen::QuorlDeviceDescriptionChanged(QString text)
{
    const int index = QuorlIndexOf(sender());
    if (index >= 0)
        mQuorlDeviceButtons[std::size_t(index)]->SetLabelText(text);
}

void cHomeScreen::QuorlDeviceIsConnectedChanged(bool connected)
{
    const int index = QuorlIndexOf(sender());
    if (index < 0)
        return;
    cSwitchWidget* button = mQuorlDeviceButtons[std::size_t(index)];
    button->setVisible(connected);
    // The panel must not go on showing a device whose button has just vanished. Passing the
    // selected button to SelectDevice clears the selection, and UpdateDevicePanel then closes the
    // panel.
    if (!connected && button == mSelectedDeviceButton) {
        SelectDevice(button);
        UpdateDevicePanel();
    }
}

// --- System information ------------------------------------------------------------------------------

void cHomeScreen::ShowCurrentUserName()
{
    if (mUsers != nullptr)
        mUi->mCurrentUserText->SetText(systeminfolines::CurrentUserName(mUsers));
}

void cHomeScreen::CurrentUserChanged(UWORD)
{
    ShowCurrentUserName();
}

void cHomeScreen::UserProfileChanged(UWORD id)
{
    // A change to another user's profile does not touch the name shown; a change to the current
    // user's, such as a new name, does.
    if (systeminfolines::IsCurrentUser(mUsers, id))
        ShowCurrentUserName();
}

void cHomeScreen::PatchRecalled(QString name, UWORD number)
{
    // A recall with number 0 leaves the last scene's name standing.
    if (number != 0)
        mUi->mLastSceneText->SetText(name);
}

void cHomeScreen::DeactivateForm()
{
    cFormBase::DeactivateForm();
    // Only the panel closes; the selection is kept, so ActivateForm can open it again on the same
    // device. Before the first resize there is no open panel to close.
    if (mGeometryInitialised && mSelectedStatusWidget != nullptr)
        CollapseDevicePanel();
}

void cHomeScreen::ActivateForm()
{
    cFormBase::ActivateForm();
    // The worst device is selected before the panel is updated below, so the page comes up showing
    // the cause of the unread notification. NotificationsChecked follows at once, and the next
    // activation keeps the user's own choice unless something new has arrived.
    if (mSouthToolbar != nullptr && mSouthToolbar->IsNotificationUnread()) {
        SelectMostSevereDevice();
        mSouthToolbar->NotificationsChecked();
    }
    if (mGeometryInitialised && mSelectedStatusWidget != nullptr)
        UpdateDevicePanel();
}

// --- Power down, lock and unlock ---------------------------------------------------------------------

cUserInterfaceDialog* cHomeScreen::HostDialog() const
{
    // Gives null when the page is in no holder or its host is another kind of dialog. Callers then
    // skip the shutdown or the lock call. The host is looked up on each use and not stored.
    cFormHolder* holder = GetFormHolder();
    return holder != nullptr ? dynamic_cast<cUserInterfaceDialog*>(holder->GetDialog()) : nullptr;
}

void cHomeScreen::SetSurfaceLocked(bool locked)
{
    if (cUserInterfaceDialog* dialog = HostDialog())
        dialog->SetSurfaceLocked(locked);
}

// Without a user manager the answer is also true, since there is no password to ask for. Locking
// and unlocking both depend on this result, each at its own moment and for the user current then.
bool cHomeScreen::CurrentUserHasNoPassword() const
{
    return mUsers == nullptr || mUsers->GetCurrentUserProfile().GetPasswordHash() == EMPTY_PASSWORD_HASH;
}

void cHomeScreen::PowerDownButtonPressed()
{
    mPowerDownPopup->Display();
}

void cHomeScreen::LockSurfaceButtonPressed()
{
    mLockSurfacePopup->Display();
}

// Takes the answers of all three question popups and tells them apart by pointer. A positive
// answer to the incorrect-password popup opens the keyboard again, so the user can go round that
// loop until the password matches or one of the two is cancelled.
void cHomeScreen::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    if (result != MESSAGE_RESULT_POSITIVE || popup == nullptr)
        return;
    if (popup == mPowerDownPopup) {
        if (cUserInterfaceDialog* dialog = HostDialog())
            dialog->ShutDown();
    } else if (popup == mLockSurfacePopup) {
        if (CurrentUserHasNoPassword())
            LockSurface();
        else
            RequestPassword();
    } else if (popup == mIncorrectPasswordPopup) {
        RequestPassword();
    }
}

void cHomeScreen::RequestPassword()
{
    if (mPasswordKeyboard == nullptr) {
        mPasswordKeyboard =
            new cKeyboardForm(QString(), kPasswordKeyboardButtons, CHARSET_ALPHANUMERIC, kPasswordLength, this);
        mPasswordKeyboard->SetPasswordMode(true);
        mPasswordKeyboard->hide();
        connect(mPasswordKeyboard, &cKeyboardForm::KeyboardResult, this, &cHomeScreen::KeyboardResult);
    }
    // The keyboard is reused, so the prompt is written anew each time, as the current user may
    // have changed, and the text is emptied so that the last attempt does not reappear.
    const QString name = mUsers != nullptr ? QString::fromLatin1(mUsers->GetCurrentUserProfile().GetName()) : QString();
    mPasswordKeyboard->SetPromptText(tr("Enter Password for %1", "%1:User name").arg(name));
    mPasswordKeyboard->SetText(QString());
    mPasswordKeyboard->Open(PasswordKeyboardRect(), this, false);
}

void cHomeScreen::KeyboardResult(cKeyboardForm* keyboard, eMessageResult result)
{
    if (keyboard == nullptr || keyboard != mPasswordKeyboard)
        return;
    // The typed text is encrypted and compared with the stored hash; the profile is not asked for
    // a readable password. Cancel skips the comparison and only closes the keyboard, leaving the
    // surface unlocked.
    if (result == MESSAGE_RESULT_POSITIVE && mUsers != nullptr) {
        if (cKivUIUtility::EncryptPassword(keyboard->GetText()) == mUsers->GetCurrentUserProfile().GetPasswordHash())
            LockSurface();
        else
            ShowIncorrectPasswordPopup();
    }
    keyboard->Close();
}

void cHomeScreen::ShowIncorrectPasswordPopup()
{
    // Made at the first wrong password. Until then the member is null, which ActionPopupResult
    // never matches because it turns away a null popup first.
    if (mIncorrectPasswordPopup == nullptr)
        mIncorrectPasswordPopup =
            new cPopupMessage(this, tr("Incorrect Password"), tr("Try Again?"), kConfirmButtons, 0, true, true);
    mIncorrectPasswordPopup->Display();
}

void cHomeScreen::LockSurface()
{
    // The dialog is told of the lock before the covering popup goes up. The popup is made once and
    // put on the global layer over the full screen at each lock.
    SetSurfaceLocked(true);
    if (mSurfaceLockPopup == nullptr) {
        mSurfaceLockPopup = new cSurfaceLockPopup(this);
        mSurfaceLockPopup->hide();
        connect(mSurfaceLockPopup, &cSurfaceLockPopup::UnlockSurfaceButtonPressed, this,
                &cHomeScreen::UnlockSurfaceButtonPressed);
    }
    AddToGlobalLayer(mSurfaceLockPopup, FullScreenRect(), eUILayer(kSurfaceLockLayer), true);
}

void cHomeScreen::UnlockSurfaceButtonPressed()
{
    // The lock popup gives way to the login form, but for a user with a password the dialog stays
    // locked until UserLogin runs. Only a user without a password is let back in directly.
    RemoveFromGlobalLayer(mSurfaceLockPopup);
    if (CurrentUserHasNoPassword()) {
        SetSurfaceLocked(false);
        return;
    }
    // The holder is made at the first unlock that needs a login and is then reused. Setting this
    // page as its parent means that it is deleted with the page.
    if (mLoginFormHolder == nullptr) {
        cFormHolder* holder = GetFormHolder();
        auto* login = new cLoginForm(true, nullptr, mUsers);
        login->setFixedSize(FullScreenRect().size());
        login->SetBackgroundImage(QImage(QStringLiteral(":/Backgrounds/NoisyBackground.png")));
        login->SetBackgroundMargins(5);
        mLoginFormHolder = new cLoginFormHolder(holder != nullptr ? holder->GetDialog() : nullptr, login);
        mLoginFormHolder->setParent(this);
        mLoginFormHolder->hide();
    }
    // The page listens for logins only while an unlock is waiting, so an ordinary login elsewhere
    // does not run UserLogin. The test of the connection keeps a repeated unlock press from
    // connecting twice.
    if (mUsers != nullptr && !mUserLoginConnection)
        mUserLoginConnection = connect(mUsers, &cUIUserProfileManager::UserLogin, this, &cHomeScreen::UserLogin);
    AddToGlobalLayer(mLoginFormHolder, FullScreenRect(), eUILayer(kLoginLayer), true);
}

void cHomeScreen::UserLogin()
{
    // Ends the wait that UnlockSurfaceButtonPressed began. With the connection dropped and its
    // handle emptied, the next unlock connects afresh. The login form is taken off the layer
    // before the dialog is unlocked.
    disconnect(mUserLoginConnection);
    mUserLoginConnection = {};
    RemoveFromGlobalLayer(mLoginFormHolder);
    SetSurfaceLocked(false);
}
