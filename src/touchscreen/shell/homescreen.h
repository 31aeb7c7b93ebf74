// The home screen: the state of the whole system at a glance. The system status panel holds one
// button for the surface and up to four for the remote audio-network devices (shown while
// connected), each with its status icon; a press opens the device status panel, which slides out
// to the right over the information panel with that device's notifications, and a second press
// closes it. The information panel shows the logo, the program version, the current user and the
// last show and scene; the clock panel holds "Power Down" and "Lock Surface" (console only); the
// meters tabs hold four custom meter screens and an analyser, each made when first shown.
//
// Locking asks "Lock Surface?" and, unless the current user has no password, that user's
// password; the surface is then locked and a cover with "Unlock Surface" fills the screen. An
// unlock needs no more for a user without a password; otherwise the login page covers the screen
// and the next successful login unlocks. Power down asks first, then the dialog shuts down.
//
// GUI thread only. The device status widgets' signals arrive queued from the message pump.
#pragma once

#include "net/core/parameteraddress.h"
#include "net/core/vxtypes.h"
#include "ui/framework/formbase.h"

#include <QParallelAnimationGroup>
#include <QPointer>
#include <array>

class QStackedWidget;
class cCustomMeteringForm;
class cDeviceStatusWidget;
class cImageWidget;
class cKeyboardForm;
class cLoginFormHolder;
class cPatchIntermediate;
class cPopupMessage;
class cQuorlDeviceStatusWidget;
class cShowManager;
class cSouthToolbar;
class cStyledPanel;
class cSurfaceLockPopup;
class cSwitchWidget;
class cTab;
class cTabGroup;
class cUIUserProfileManager;
class cUserInterfaceDialog;

namespace Ui {
class cHomeScreen;
}

class cHomeScreen : public cFormBase
{
    Q_OBJECT

public:
    static constexpr int kNumberOfDevices = 4;
    static constexpr int kNumberOfCustomScreens = 4;
    static constexpr int kAnimationMs = 400;
    static constexpr int kPasswordLength = 16;
    static constexpr int kSurfaceLockLayer = 6;
    static constexpr int kLoginLayer = 2;
    static QRect PasswordKeyboardRect() { return QRect(40, 135, 734, 347); }
    static QRect FullScreenRect() { return QRect(0, 0, 800, 600); }

    // `users`, `shows` and `patches` default to the UI manager holder's; `toolbar` (whose unread
    // notification flag activation checks) too.
    explicit cHomeScreen(QWidget* parent, cUIUserProfileManager* users = nullptr, cShowManager* shows = nullptr,
                         cPatchIntermediate* patches = nullptr, cSouthToolbar* toolbar = nullptr);
    ~cHomeScreen() override;

    Ui::cHomeScreen* GetUi() const { return mUi; }
    cDeviceStatusWidget* GetSurfaceStatusWidget() const { return mSurfaceStatusWidget; }
    cQuorlDeviceStatusWidget* GetQuorlStatusWidget(int index) const { return mQuorlStatusWidgets.at(std::size_t(index)); }
    cSwitchWidget* GetQuorlDeviceButton(int index) const { return mQuorlDeviceButtons.at(std::size_t(index)); }
    cImageWidget* GetQuorlStatusIcon(int index) const { return mQuorlStatusIcons.at(std::size_t(index)); }
    cSwitchWidget* GetSelectedDeviceButton() const { return mSelectedDeviceButton; }
    cDeviceStatusWidget* GetSelectedStatusWidget() const { return mSelectedStatusWidget; }
    cStyledPanel* GetDeviceStatusPanel() const { return mDeviceStatusPanel; }
    QStackedWidget* GetDeviceStatusStack() const { return mDeviceStatusStack; }
    QParallelAnimationGroup* GetPanelAnimation() const { return mPanelAnimation.data(); }
    int GetDevicePanelX() const { return mDevicePanelX; }
    int GetDevicePanelOpenWidth() const { return mDevicePanelOpenWidth; }
    cTabGroup* GetMetersTabGroup() const { return mMetersTabGroup; }
    cTab* GetCustomMeteringTab(int index) const { return mCustomMeteringTabs.at(std::size_t(index)); }
    cTab* GetRTATab() const { return mRTATab; }
    cCustomMeteringForm* GetCustomMeteringForm(int index) const { return mCustomMeteringForms.at(std::size_t(index)); }
    cFormBase* GetRTAForm() const { return mRTAForm; }
    cPopupMessage* GetPowerDownPopup() const { return mPowerDownPopup; }
    cPopupMessage* GetLockSurfacePopup() const { return mLockSurfacePopup; }
    cPopupMessage* GetIncorrectPasswordPopup() const { return mIncorrectPasswordPopup; }
    cKeyboardForm* GetPasswordKeyboard() const { return mPasswordKeyboard; }
    cSurfaceLockPopup* GetSurfaceLockPopup() const { return mSurfaceLockPopup; }
    cLoginFormHolder* GetLoginFormHolder() const { return mLoginFormHolder; }

    void ActivateForm() override;
    void DeactivateForm() override;
    void ActionPopupResult(cPopupMessage* popup, eMessageResult result) override;

public slots:
    void TabChanged();
    void CurrentUserChanged(UWORD id);
    void UserProfileChanged(UWORD id);
    void PatchRecalled(QString name, UWORD number);
    void DeviceButtonPressed();
    void SurfaceStatusChanged();
    void QuorlDeviceStatusChanged();
    void QuorlDeviceDescriptionChanged(QString text);
    void QuorlDeviceIsConnectedChanged(bool connected);
    void PowerDownButtonPressed();
    void LockSurfaceButtonPressed();
    void UnlockSurfaceButtonPressed();
    void UserLogin();
    void KeyboardResult(cKeyboardForm* keyboard, eMessageResult result);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void SetUpDevices();
    void SetUpSystemInfo();
    void SetUpClockPanel();
    void SetUpMetersTabs();
    void SelectDevice(cSwitchWidget* button);
    void SelectMostSevereDevice();
    void UpdateDevicePanel();
    void ExpandDevicePanel();
    void CollapseDevicePanel();
    void AnimatePanel(int panelWidth, int stackX);
    int QuorlIndexOf(const QObject* object) const;
    void ShowCurrentUserName();
    bool CurrentUserHasNoPassword() const;
    cUserInterfaceDialog* HostDialog() const;
    void SetSurfaceLocked(bool locked);
    void LockSurface();
    void RequestPassword();
    void ShowIncorrectPasswordPopup();

    Ui::cHomeScreen* mUi = nullptr;
    cUIUserProfileManager* mUsers = nullptr;
    cShowManager* mShows = nullptr;
    cPatchIntermediate* mPatches = nullptr;
    QPointer<cSouthToolbar> mSouthToolbar;
    cDeviceStatusWidget* mSurfaceStatusWidget = nullptr;
    std::array<cQuorlDeviceStatusWidget*, kNumberOfDevices> mQuorlStatusWidgets {};
    std::array<cSwitchWidget*, kNumberOfDevices> mQuorlDeviceButtons {};
    std::array<cImageWidget*, kNumberOfDevices> mQuorlStatusIcons {};
    cSwitchWidget* mSelectedDeviceButton = nullptr;
    cDeviceStatusWidget* mSelectedStatusWidget = nullptr;
    cStyledPanel* mDeviceStatusPanel = nullptr;
    QStackedWidget* mDeviceStatusStack = nullptr;
    UWORD mDevicePanelX = 0;
    UWORD mDevicePanelOpenWidth = 0;
    QPointer<QParallelAnimationGroup> mPanelAnimation;
    bool mGeometryInitialised = false;
    cTabGroup* mMetersTabGroup = nullptr;
    std::array<cTab*, kNumberOfCustomScreens> mCustomMeteringTabs {};
    cTab* mRTATab = nullptr;
    std::array<cCustomMeteringForm*, kNumberOfCustomScreens> mCustomMeteringForms {};
    cFormBase* mRTAForm = nullptr;
    cPopupMessage* mPowerDownPopup = nullptr;
    cPopupMessage* mLockSurfacePopup = nullptr;
    cPopupMessage* mIncorrectPasswordPopup = nullptr;
    cKeyboardForm* mPasswordKeyboard = nullptr;
    cSurfaceLockPopup* mSurfaceLockPopup = nullptr;
    cLoginFormHolder* mLoginFormHolder = nullptr;
    QMetaObject::Connection mUserLoginConnection;
};
