/*
 * Builds the bar's indicators at the first login and then lets signals switch them on and off.
 * Each state slot stores its value in a flag and calls an Update method, which derives the
 * button's visibility or picture from the flags and does nothing while the button does not exist.
 * Button presses go the other way, to the host, as a TFT switch press followed by a screen state.
 * The background is drawn in two variants in advance, so that changing between them needs only a
 * repaint.
 */
#include "ui/toolbars/southtoolbar.h"

#include "console/managers/uicopypasteresetmanager.h"
#include "console/managers/uiuserprofilemanager.h"
#include "console/routing/discoveredunit.h"
#include "net/records/automicmixerparameters.h"
#include "net/records/channelstripkey.h"
#include "ui/constants/styles.h"
#include "ui/constants/switchstyle.h"
#include "ui/devicestatus/quorldevicestatusdriver.h"
#include "ui/framework/touchscreenhost.h"
#include "ui/images/switchimages.h"
#include "ui/managers/kivuichannelselectlistener.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/switches/switchcontroldriverwrapper.h"
#include "ui/toolbars/southtoolbarhostinterface.h"
#include "ui/toolbars/warningnotificationbuttonwidget.h"
#include "ui/utility/drawingutility.h"
#include "ui/utility/widgetutility.h"
#include "ui_southtoolbar.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kButtonSize = 40;
constexpr int kAMMStates = 49;

// Indexed by eImageSet, so the order must match that enum: IMAGES_AMM_LOGO is 2 and picks the
// third entry. A new picture needs an entry at the same place in both.
const char* const kImageFiles[] = {
    ":/Buttons/InformationButton_40x40.png",      ":/Buttons/QuorlButton_40x40.png",
    ":/Buttons/AMM_logo.png",                     ":/Buttons/USBAudioButton_40x40.png",
    ":/Buttons/USBAudioPlayButton_40x40.png",     ":/Buttons/USBAudioRecordButton_40x40.png",
    ":/Buttons/USBAudioPlayAndRecordButton_40x40.png", ":/Buttons/PlaybackRecordSpaceLowButton_40x40.png",
};

} // namespace

cSouthToolbarHostInterface::~cSouthToolbarHostInterface() = default;

QStringList cSouthToolbar::IndicatorPictureFiles()
{
    QStringList files;
    for (const char* file : kImageFiles)
        files << QLatin1String(file);
    // The warning button loads its own picture, which therefore has no entry in kImageFiles.
    files << QLatin1String(cWarningNotificationButtonWidget::kPictureFile);
    return files;
}

cSouthToolbar::cSouthToolbar(QWidget* dialog, cSouthToolbarHostInterface* host, bool bootFailure,
                             const sSouthToolbarServices& services)
    : cToolbarWidget(dialog)
    , mUi(std::make_unique<Ui::cSouthToolbar>())
    , mDialog(dialog)
    , mHost(host)
    , mServices(services)
{
    cKivUIManagerHolder* holder = cKivUIManagerHolder::Instance();
    // The getters' results are not checked here, so later uses of the services test for null
    // again.
    if (mServices.mUsers == nullptr)
        mServices.mUsers = holder->GetUIUserProfileManager();
    if (mServices.mCopyPasteReset == nullptr)
        mServices.mCopyPasteReset = holder->GetUICopyPasteResetManager();
    if (mServices.mChannelSelect == nullptr)
        mServices.mChannelSelect = holder->GetChannelSelectListener();

    // setupUi has to come first, since the steps after it use the form's widgets.
    // WaitForInitialLogin may build all the indicators before it returns, so the status display's
    // layout must be prepared by then.
    mUi->setupUi(this);
    SetupStatusDisplay();
    SetupHelpButton();
    WaitForInitialLogin(bootFailure);
    // The holder's signal reaches every toolbar connected to it; only the one the holder currently
    // names as its south toolbar reacts.
    connect(holder, &cKivUIManagerHolder::StatusNotificationWaiting, this, [this] {
        const cKivUIManagerHolder* current = cKivUIManagerHolder::ExistingInstance();
        if (current != nullptr && current->GetSouthToolbar() == this)
            ReportStatusNotificationWaiting();
    });
    // The dialog is known only as a QWidget, so the signal is looked up by name. Testing for it
    // first lets a dialog without the signal pass without a connection warning from Qt.
    if (dialog != nullptr && dialog->metaObject()->indexOfSignal("NotificationReported()") >= 0)
        connect(dialog, SIGNAL(NotificationReported()), this, SLOT(ReportStatusNotificationWaiting()),
                Qt::QueuedConnection);
}

cSouthToolbar::~cSouthToolbar() = default;

cQuorlDeviceStatusDriver* cSouthToolbar::GetDeviceStatusDriver(int device) const
{
    // Gives null for an index outside 0 to 3, and also for a valid one until the indicators are
    // built.
    return device >= 0 && device < kNumberOfDevices ? mDeviceStatusDrivers[device] : nullptr;
}

void cSouthToolbar::SetupStatusDisplay()
{
    mUi->mStatusTextDisplay->SetFontAndColour(&FC_SWIS_BLKCN_12_255_255_255);
    mUi->mStatusTextDisplay->SetAlignment(Qt::AlignCenter);
    mUi->mStatusTextDisplay->hide();
    mUi->mNotificationsFrame->setStyleSheet(QStringLiteral("background-color: rgba(0, 0, 0, 0);"));
    // The first item takes all the spare width, which pushes the indicators inserted after it to
    // the right end.
    mUi->mNotificationsLayout->setStretch(0, 1);
}

void cSouthToolbar::SetupHelpButton()
{
    mUi->mHelpButton->setEnabled(true);
    mUi->mHelpButton->SetStyle(HELP_BUTTON_STYLE);
    cKivUIManagerHolder::Instance()->SetSouthToolbarHelpButton(mUi->mHelpButton);
    connect(mUi->mHelpButton, &cSwitchWidget::Pressed, this, [this] {
        if (mHost != nullptr)
            mHost->HelpButtonPressed();
    });
}

void cSouthToolbar::WaitForInitialLogin(bool bootFailure)
{
    // Returns before InitialLogin is connected, so a later login builds nothing, and the scenes
    // panel is not shown from here either.
    if (bootFailure) {
        mUi->mMixChannelPanel->hide();
        return;
    }
    // Without a user-profile manager nobody can announce a login, so the indicators are built at
    // once, as for a user already logged in.
    if (mServices.mUsers != nullptr && mServices.mUsers->IsLoggedOut())
        connect(mServices.mUsers, &cUIUserProfileManager::InitialLogin, this, &cSouthToolbar::InitialLoginOccured);
    else
        InitialLoginOccured();
    mUi->mScenesPanel->show();
}

void cSouthToolbar::InitialLoginOccured()
{
    // Later logins need no work here. The flag below also covers direct calls of this public slot,
    // which would otherwise insert a second set of buttons.
    if (mServices.mUsers != nullptr)
        disconnect(mServices.mUsers, &cUIUserProfileManager::InitialLogin, this, &cSouthToolbar::InitialLoginOccured);
    if (mIndicatorsBuilt)
        return;
    mIndicatorsBuilt = true;
    // Creation must precede connection: ConnectIndicators uses the buttons and the device drivers
    // without testing most of them for null.
    CreateIndicatorButtons();
    ConnectIndicators();
    mUi->mMixChannelPanel->show();
    mUi->mMixChannelPanel->SetChannel(cKivUIManagerHolder::Instance()->GetSelectedMixChannel());
}

void cSouthToolbar::InsertIndicator(QWidget* widget)
{
    // Position 1 is directly after the stretched item, so each new widget lands to the left of the
    // earlier ones. The order of creation is thus the row read from right to left: the
    // notification button is made first and ends rightmost, the talkback label last and ends
    // leftmost.
    mUi->mNotificationsLayout->insertWidget(1, widget);
}

cSwitchWidget* cSouthToolbar::MakeButton(cSwitchImageFiles* images, QSize size)
{
    auto* button = new cSwitchWidget(this);
    button->SetSwitchImages(images);
    button->setFixedSize(size);
    InsertIndicator(button);
    return button;
}

void cSouthToolbar::CreateIndicatorButtons()
{
    const QSize buttonSize(kButtonSize, kButtonSize);
    for (int set = 0; set < NUMBER_OF_IMAGE_SETS; ++set)
        mImages[set].reset(
            cSwitchImageFiles::CreateFromFile(kImageFiles[set], set == IMAGES_AMM_LOGO ? QSize(56, 30) : buttonSize));

    mNotificationButton = MakeButton(mImages[IMAGES_INFORMATION].get(), buttonSize);
    // A notification reported before the login has only set the flag; this call makes it visible.
    UpdateNotificationButton();

    // This switch is never shown. It serves as a receiver for the mixer's count: the driver links
    // it to kAMMCountMethod, and its state changes decide whether the logo button is visible.
    mAMMCountSwitch = new cSwitchWidget(this);
    mAMMCountSwitch->SetNumberOfStates(kAMMStates);
    mAMMCountSwitch->hide();
    mAMMDriver = new cSwitchControlDriverWrapper(mAMMCountSwitch, kAMMDriverName);
    const std::string mixerName = DiscoveredNamePrefix() + sAutoMicMixerParameters::kObjectName;
    mAMMDriver->Link(mixerName.c_str(), kAMMCountMethod, 0, 1);
    mAMMButton = MakeButton(mImages[IMAGES_AMM_LOGO].get(), QSize(56, 30));
    connect(mAMMCountSwitch, &cSwitchWidget::StateChangedSignal, this, &cSouthToolbar::AMMStatusChanged);
    // The signal reports changes only and is connected after Link, so the state the switch already
    // has is applied by hand.
    AMMStatusChanged(mAMMCountSwitch->GetState());

    mWarningButton = new cWarningNotificationButtonWidget(this, mHost);
    mWarningButton->setFixedSize(buttonSize);
    InsertIndicator(mWarningButton);

    // In other host modes the pointer stays null, which UpdateUSBAudioButton and ConnectIndicators
    // both allow for. The picture given here is provisional: the update that follows selects the
    // one for the current flags.
    if (mHost == nullptr || mHost->GetHostMode() == cTouchScreenHostInterface::kHostModeConsole)
        mUSBAudioButton = MakeButton(mImages[IMAGES_USB_PLAYING].get(), buttonSize);
    UpdateUSBAudioButton();

    mQuorlButton = MakeButton(mImages[IMAGES_QUORL].get(), buttonSize);
    UpdateQuorlButton();

    for (int device = 0; device < kNumberOfDevices; ++device)
        mDeviceStatusDrivers[device] =
            new cQuorlDeviceStatusDriver(QStringLiteral("South Toolbar Device %1 Status").arg(device).toLatin1().constData(),
                                         UBYTE(device), this);

    mTalkbackLabel = new cTextDisplay(QStringLiteral("TALK"), &FC_SWIS_BLKCN_14_50_200_50, this);
    mTalkbackLabel->setFixedSize(80, kButtonSize);
    mTalkbackLabel->SetAlignment(Qt::AlignCenter);
    mTalkbackLabel->hide();
    InsertIndicator(mTalkbackLabel);
}

void cSouthToolbar::ConnectIndicators()
{
    connect(mNotificationButton, &cSwitchWidget::Released, this, &cSouthToolbar::NotificationButtonPressed);
    connect(mAMMButton, &cSwitchWidget::Released, this, &cSouthToolbar::AMMButtonPressed);
    if (mUSBAudioButton != nullptr)
        connect(mUSBAudioButton, &cSwitchWidget::Released, this, &cSouthToolbar::USBPlaybackButtonPressed);
    // Queued, so the text is shown from the event loop and not inside the manager's emit.
    if (mServices.mCopyPasteReset != nullptr)
        connect(mServices.mCopyPasteReset, &cUICopyPasteResetManager::StatusStringChanged, this,
                &cSouthToolbar::StatusMessage, Qt::QueuedConnection);
    connect(cKivUIManagerHolder::Instance(), &cKivUIManagerHolder::TalkbackStateChanged, this,
            &cSouthToolbar::TalkbackStatusChanged);
    for (cQuorlDeviceStatusDriver* driver : mDeviceStatusDrivers) {
        // Connected before Link, so that a state reported during linking is not lost.
        connect(driver, &cQuorlDeviceStatusDriver::IsConnectedChanged, this, &cSouthToolbar::QuorlDeviceIsConnectedChanged);
        driver->Link(false);
    }
    connect(mQuorlButton, &cSwitchWidget::Released, this, &cSouthToolbar::QuorlButtonPressed);
}

void cSouthToolbar::UpdateNotificationButton()
{
    if (mNotificationButton != nullptr)
        mNotificationButton->setVisible(mNotificationUnread);
}

void cSouthToolbar::ReportStatusNotificationWaiting()
{
    // The report is dropped here, not kept for later: the flag stays as it was. On the home screen
    // the button would lead to where the user already is. Without a host every report counts.
    if (mHost != nullptr
        && (mHost->GetHostMode() == cTouchScreenHostInterface::kHostModeEditor || mHost->IsHomeScreenVisible()))
        return;
    mNotificationUnread = true;
    UpdateNotificationButton();
}

// Pressing the notification button does not clear the flag in this class; it is cleared here.
void cSouthToolbar::NotificationsChecked()
{
    mNotificationUnread = false;
    UpdateNotificationButton();
}

void cSouthToolbar::StatusMessage(QString text)
{
    // The status line and the indicator row exclude each other, and an empty text brings the row
    // back. Indicators changed while the row is hidden keep their own visibility and appear
    // correctly when it returns.
    mUi->mStatusTextDisplay->SetText(text);
    const bool shown = !text.isEmpty();
    mUi->mStatusTextDisplay->setVisible(shown);
    mUi->mNotificationsFrame->setVisible(!shown);
}

void cSouthToolbar::GoHome()
{
    if (mHost == nullptr || mHost->IsHomeScreenVisible())
        return;
    mHost->TFTSwitchPressedFromUI(TFT_PROCESSING);
    // The strip is fixed, type 0 and number 0, so going home replaces the previous channel
    // selection. It is selected before the screen state changes.
    if (mServices.mChannelSelect != nullptr)
        mServices.mChannelSelect->SelectChannel(sChannelStripKey { eChannelStripType(0), 0 });
    mHost->SetScreenState(SCREEN_STATE_PROCESSING_HOME);
}

void cSouthToolbar::NotificationButtonPressed()
{
    GoHome();
}

void cSouthToolbar::QuorlButtonPressed()
{
    GoHome();
}

void cSouthToolbar::AMMButtonPressed()
{
    if (mHost == nullptr)
        return;
    mHost->TFTSwitchPressedFromUI(TFT_SETUP);
    mHost->SetScreenState(SCREEN_STATE_AMM);
}

void cSouthToolbar::USBPlaybackButtonPressed()
{
    if (mHost == nullptr)
        return;
    mHost->TFTSwitchPressedFromUI(TFT_SETUP);
    mHost->SetScreenState(SCREEN_STATE_USB_AUDIO);
}

void cSouthToolbar::USBAudioPlayStateChange(eUSBAudioPlayState state)
{
    // Values outside the enum leave the flag alone. Within it only USB_AUDIO_PLAYING counts as
    // playing: 4 (paused) clears the flag, while 6 changes nothing.
    if (state < USB_AUDIO_LOADING || state > USB_AUDIO_ERROR)
        return;
    mPlaying = state == USB_AUDIO_PLAYING;
    UpdateUSBAudioButton();
}

void cSouthToolbar::USBAudioRecordStateChange(QProcess::ProcessState state)
{
    // A recorder process that is still starting already counts as recording.
    if (state == QProcess::NotRunning)
        mRecording = false;
    else if (state == QProcess::Starting || state == QProcess::Running)
        mRecording = true;
    UpdateUSBAudioButton();
}

void cSouthToolbar::USBAudioDiskSpaceStateChange(eUSBAudioDiskSpace state)
{
    // Low and empty share one flag, since the button has a single picture for both.
    if (state == USB_AUDIO_DISK_SPACE_OK)
        mDiskSpaceLow = false;
    else if (state == USB_AUDIO_DISK_SPACE_LOW || state == USB_AUDIO_DISK_SPACE_EMPTY)
        mDiskSpaceLow = true;
    UpdateUSBAudioButton();
}

void cSouthToolbar::UpdateUSBAudioButton()
{
    // Without a button the image value stays at USB_IMAGE_IDLE whatever the flags say.
    if (mUSBAudioButton == nullptr)
        return;
    // Low disk space matters only during a recording, and then it outranks playback. Recording,
    // playing and low space together give USB_IMAGE_SPACE_LOW; playing and low space without a
    // recording give USB_IMAGE_PLAYING.
    if (mRecording && mDiskSpaceLow)
        mUSBAudioImage = USB_IMAGE_SPACE_LOW;
    else if (mRecording)
        mUSBAudioImage = mPlaying ? USB_IMAGE_PLAYING_AND_RECORDING : USB_IMAGE_RECORDING;
    else
        mUSBAudioImage = mPlaying ? USB_IMAGE_PLAYING : USB_IMAGE_IDLE;
    // Indexed by eUSBAudioImage, so the order must follow that enum: value 3 picks
    // IMAGES_USB_PLAYING_AND_RECORDING.
    static constexpr eImageSet kSets[] = { IMAGES_USB_IDLE, IMAGES_USB_PLAYING, IMAGES_USB_RECORDING,
                                           IMAGES_USB_PLAYING_AND_RECORDING, IMAGES_USB_SPACE_LOW };
    mUSBAudioButton->SetSwitchImages(mImages[kSets[mUSBAudioImage]].get());
    mUSBAudioButton->show();
}

void cSouthToolbar::TalkbackStatusChanged(bool on)
{
    if (mTalkbackLabel != nullptr)
        mTalkbackLabel->setVisible(on);
}

void cSouthToolbar::QuorlDeviceIsConnectedChanged(bool connected, UBYTE device)
{
    // UBYTE is unsigned, so only the upper bound needs a test; device 4 is ignored.
    if (device >= kNumberOfDevices)
        return;
    mDeviceConnected[device] = connected;
    UpdateQuorlButton();
}

void cSouthToolbar::UpdateQuorlButton()
{
    if (mQuorlButton == nullptr)
        return;
    // One connected device is enough: if devices 0 and 2 are connected and 0 drops out, the button
    // stays.
    bool any = false;
    for (bool connected : mDeviceConnected)
        any = any || connected;
    mQuorlButton->setVisible(any);
}

void cSouthToolbar::AMMStatusChanged(UBYTE count)
{
    // The slot is public and may run before the login, when there is no button yet.
    if (mAMMButton != nullptr)
        mAMMButton->setVisible(count != 0);
}

void cSouthToolbar::SetContextMenuTabShown(bool shown)
{
    if (shown == mNotchShown)
        return;
    // Both pixmaps already exist, and GetBackgroundPixmap picks one by this flag, so a repaint is
    // sufficient.
    mNotchShown = shown;
    UpdateLater(this);
}

void cSouthToolbar::RenderBackground()
{
    const qreal w = width();
    const qreal h = height();
    const qreal middle = w * 0.5;

    QPainterPath plain;
    // Coordinates ending in .5 lie on pixel centres, which keeps a one-pixel line sharp. The
    // bottom edge at h + 0.5 lies below the pixmap, so no line closes the band there.
    plain.moveTo(0.5, h + 0.5);
    plain.lineTo(0.5, 10.5);
    cDrawingUtility::DrawClockwiseQuarterEllipse(&plain, ELLIPSE_SECTOR_UPPER_LEFT, 10);
    plain.lineTo(w - 10.5, 0.5);
    cDrawingUtility::DrawClockwiseQuarterEllipse(&plain, ELLIPSE_SECTOR_UPPER_RIGHT, 10);
    plain.lineTo(w - 0.5, h + 0.5);
    plain.closeSubpath();

    QPainterPath notched;
    notched.moveTo(0.5, h + 0.5);
    notched.lineTo(0.5, 10.5);
    cDrawingUtility::DrawClockwiseQuarterEllipse(&notched, ELLIPSE_SECTOR_UPPER_LEFT, 10);
    // With a width of 790 the middle is 395: the top edge runs to 340.5, rounds down to 350.5,
    // drops to y 20.5, crosses to 439.5, rises to y 10.5 and rounds out to 449.5. The notch is 89
    // wide between its upright sides.
    notched.lineTo(middle - 54.5, 0.5);
    cDrawingUtility::DrawClockwiseQuarterEllipse(&notched, ELLIPSE_SECTOR_UPPER_RIGHT, 10);
    notched.lineTo(middle - 44.5, 20.5);
    notched.lineTo(middle + 44.5, 20.5);
    notched.lineTo(middle + 44.5, 10.5);
    cDrawingUtility::DrawClockwiseQuarterEllipse(&notched, ELLIPSE_SECTOR_UPPER_LEFT, 10);
    notched.lineTo(w - 10.5, 0.5);
    cDrawingUtility::DrawClockwiseQuarterEllipse(&notched, ELLIPSE_SECTOR_UPPER_RIGHT, 10);
    notched.lineTo(w - 0.5, h + 0.5);
    notched.closeSubpath();

    const auto render = [this](QPixmap& pixmap, const QPainterPath& outline) {
        pixmap = QPixmap(width(), height());
        // A toolbar with no width or height gives a null pixmap, which cannot be painted on.
        if (pixmap.isNull())
            return;
        // A new pixmap has undefined contents; the transparent fill keeps the area outside the
        // outline, corners and notch included, see-through.
        pixmap.fill(QColor(0, 0, 0, 0));
        QPainter painter(&pixmap);
        cDrawingUtility::SetHighQualityRenderHints(&painter);
        painter.setPen(OutlinePen());
        painter.setBrush(BandBrush(width(), height()));
        painter.drawPath(outline);
    };
    render(mPlainBackground, plain);
    render(mNotchedBackground, notched);
}
