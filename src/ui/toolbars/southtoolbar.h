// The bottom bar of the touch-screen dialog (790 x 40 at (5, 560)): the current mix's badge, the
// current and next scene, a notification area on the right half and the help button. The
// notification area is a row of indicators packed against its right end, 5 pixels apart, left to
// right: "TALK", the remote-audio link button, the USB audio button (console only), the warning
// button, the mic mixer logo and the unread-notification button; while the copy/paste/reset
// manager reports a status message, a status line replaces the row. Most indicators are buttons
// that lead to the page where their state is handled.
//
// The indicators are built once, at the first login (at once when someone is logged in at
// construction); a boot-failure toolbar never builds them. The background is a shaded band with
// rounded top corners, in a second variant with a notch in the middle of the top edge while the
// current page offers a context menu (SetContextMenuTabShown).
//
// The dialog is reached through cSouthToolbarHostInterface; the user-profile, copy/paste/reset and
// channel-select services are the UI manager holder's unless given. GUI thread only.
#pragma once

#include "net/core/netmethods.h"
#include "net/core/vxtypes.h"
#include "net/records/automicmixerparameters.h"
#include "ui/toolbars/toolbarwidget.h"

#include <QPixmap>
#include <QPointer>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>

class cKivUIChannelSelectListener;
class cQuorlDeviceStatusDriver;
class cSouthToolbarHostInterface;
class cSwitchControlDriverWrapper;
class cSwitchImageFiles;
class cSwitchWidget;
class cTextDisplay;
class cUICopyPasteResetManager;
class cUIUserProfileManager;
class cWarningNotificationButtonWidget;

namespace Ui {
class cSouthToolbar;
}

// The USB audio player's state as the USB audio page reports it.
enum eUSBAudioPlayState : int
{
    USB_AUDIO_LOADING = 0,
    USB_AUDIO_STOPPED = 1,
    USB_AUDIO_PLAYING = 2,
    USB_AUDIO_BUFFERING = 3,
    USB_AUDIO_PAUSED = 4,
    USB_AUDIO_ERROR = 5,
};

enum eUSBAudioDiskSpace : int
{
    USB_AUDIO_DISK_SPACE_OK = 0,
    USB_AUDIO_DISK_SPACE_LOW = 1,
    USB_AUDIO_DISK_SPACE_EMPTY = 2,
};

// The services the toolbar uses besides the dialog; null members are taken from the holder.
struct sSouthToolbarServices
{
    cUIUserProfileManager* mUsers = nullptr;
    cUICopyPasteResetManager* mCopyPasteReset = nullptr;
    cKivUIChannelSelectListener* mChannelSelect = nullptr;
};

class cSouthToolbar : public cToolbarWidget
{
    Q_OBJECT

public:
    // The images of the USB audio button.
    enum eUSBAudioImage : int
    {
        USB_IMAGE_IDLE = 0,
        USB_IMAGE_PLAYING = 1,
        USB_IMAGE_RECORDING = 2,
        USB_IMAGE_PLAYING_AND_RECORDING = 3,
        USB_IMAGE_SPACE_LOW = 4,
    };
    static constexpr int kNumberOfDevices = 4;
    static constexpr char kAMMDriverName[] = "AMM South Toolbar Switch Driver";
    static constexpr cParameterMethod kAMMCountMethod = MethodOf(sAutoMicMixerParameters::P_ON_COUNT);

    // The picture files of the indicator buttons, made at the first login (to be read ahead:
    // sharedpixmaps::ReadAhead).
    static QStringList IndicatorPictureFiles();

    cSouthToolbar(QWidget* dialog, cSouthToolbarHostInterface* host, bool bootFailure,
                  const sSouthToolbarServices& services = {});
    ~cSouthToolbar() override;

    void SetContextMenuTabShown(bool shown);
    bool IsContextMenuTabShown() const { return mNotchShown; }
    bool IsNotificationUnread() const { return mNotificationUnread; }
    bool AreIndicatorsBuilt() const { return mIndicatorsBuilt; }
    eUSBAudioImage GetUSBAudioImage() const { return mUSBAudioImage; }

    Ui::cSouthToolbar* GetUi() const { return mUi.get(); }
    cSwitchWidget* GetNotificationButton() const { return mNotificationButton; }
    cWarningNotificationButtonWidget* GetWarningButton() const { return mWarningButton; }
    cSwitchWidget* GetUSBAudioButton() const { return mUSBAudioButton; }
    cSwitchWidget* GetQuorlButton() const { return mQuorlButton; }
    cTextDisplay* GetTalkbackLabel() const { return mTalkbackLabel; }
    cSwitchWidget* GetAMMButton() const { return mAMMButton; }
    cSwitchWidget* GetAMMCountSwitch() const { return mAMMCountSwitch; }
    cQuorlDeviceStatusDriver* GetDeviceStatusDriver(int device) const;

public slots:
    void InitialLoginOccured();
    void ReportStatusNotificationWaiting();
    void StatusMessage(QString text);
    void NotificationButtonPressed();
    void NotificationsChecked();
    void AMMButtonPressed();
    void USBPlaybackButtonPressed();
    void USBAudioPlayStateChange(eUSBAudioPlayState state);
    void USBAudioRecordStateChange(QProcess::ProcessState state);
    void USBAudioDiskSpaceStateChange(eUSBAudioDiskSpace state);
    void TalkbackStatusChanged(bool on);
    void QuorlDeviceIsConnectedChanged(bool connected, UBYTE device);
    void QuorlButtonPressed();
    void AMMStatusChanged(UBYTE count);

protected:
    void RenderBackground() override;
    QPixmap GetBackgroundPixmap() const override { return mNotchShown ? mNotchedBackground : mPlainBackground; }

private:
    void SetupStatusDisplay();
    void SetupHelpButton();
    void WaitForInitialLogin(bool bootFailure);
    void CreateIndicatorButtons();
    void ConnectIndicators();
    void UpdateNotificationButton();
    void UpdateQuorlButton();
    void UpdateUSBAudioButton();
    void InsertIndicator(QWidget* widget);
    cSwitchWidget* MakeButton(cSwitchImageFiles* images, QSize size);
    void GoHome();

    std::unique_ptr<Ui::cSouthToolbar> mUi;
    QPixmap mPlainBackground;
    QPixmap mNotchedBackground;
    QPointer<QWidget> mDialog;
    cSouthToolbarHostInterface* mHost = nullptr;
    sSouthToolbarServices mServices;
    cSwitchWidget* mNotificationButton = nullptr;
    cWarningNotificationButtonWidget* mWarningButton = nullptr;
    cSwitchWidget* mUSBAudioButton = nullptr;
    cSwitchWidget* mQuorlButton = nullptr;
    cTextDisplay* mTalkbackLabel = nullptr;
    cSwitchWidget* mAMMButton = nullptr;
    cSwitchWidget* mAMMCountSwitch = nullptr;
    cSwitchControlDriverWrapper* mAMMDriver = nullptr;
    enum eImageSet : int
    {
        IMAGES_INFORMATION,
        IMAGES_QUORL,
        IMAGES_AMM_LOGO,
        IMAGES_USB_IDLE,
        IMAGES_USB_PLAYING,
        IMAGES_USB_RECORDING,
        IMAGES_USB_PLAYING_AND_RECORDING,
        IMAGES_USB_SPACE_LOW,
        NUMBER_OF_IMAGE_SETS,
    };
    std::array<std::unique_ptr<cSwitchImageFiles>, NUMBER_OF_IMAGE_SETS> mImages;
    std::array<cQuorlDeviceStatusDriver*, kNumberOfDevices> mDeviceStatusDrivers {};
    std::array<bool, kNumberOfDevices> mDeviceConnected {};
    bool mNotchShown = false;
    bool mNotificationUnread = false;
    bool mRecording = false;
    bool mPlaying = false;
    bool mDiskSpaceLow = false;
    bool mIndicatorsBuilt = false;
    eUSBAudioImage mUSBAudioImage = USB_IMAGE_IDLE;
};
