// The status panel of one device on the home screen: persistent notification rows above a list
// of temporary notifications with a Clear button (both shown only while the list holds one), and
// the summary status, the most severe of the rows (at least information while temporary notes
// are listed, unless a row is worse). The plain panel serves the console surface;
// cQuorlDeviceStatusWidget follows one remote audio-network device through the "Quorl Device
// Status Repeater" (connected state and description) and adds its Q.O.S. and firmware rows.
//
// GUI thread; the remote panel's network messages are handed to the GUI thread before they
// change anything.
#pragma once

#include "net/core/parameteraddress.h"
#include "net/core/netobject.h"
#include "net/core/vxtypes.h"
#include "net/identity/quorldevicestatusrepeater.h"
#include "ui/devicestatus/devicestatusnotification.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QWidget>
#include <memory>

class cListboxWidget;
class cSwitchWidget;
namespace Ui {
class cDeviceStatusWidget;
}

class cDeviceStatusWidget : public QWidget
{
    Q_OBJECT

public:
    cDeviceStatusWidget(const QString& name, QWidget* parent);
    ~cDeviceStatusWidget() override;

    static QImage GetStatusIcon(eDeviceStatus status);

    cDeviceStatusNotification* AddNotification(const QString& text, eDeviceStatus status, bool persistent);
    void HandleNotificationDestruction(cDeviceStatusNotification* notification);
    void UpdateCurrentStatus();
    cDeviceAudioSyncLockNotificationWidget* AddAudioSyncLockNotification(const char* sourcePath, UWORD sourceParameter);

    eDeviceStatus GetCurrentStatus() const { return mCurrentStatus; }
    QString GetName() const { return mName; }
    QString GetDisplayName() const { return mDisplayName; }
    bool IsConnected() const { return mConnected; }
    const QList<cDeviceStatusNotification*>& GetPersistentNotifications() const { return mPersistentNotifications; }
    const QList<cDeviceStatusNotification*>& GetTemporaryNotifications() const { return mTemporaryNotifications; }
    cListboxWidget* GetTemporaryNotificationsListbox() const;
    cSwitchWidget* GetClearButton() const;

signals:
    void CurrentStatusChanged();

public slots:
    void ClearButtonPressed();

protected:
    // Creates a row's network name: the format with the panel's name for %s.
    QByteArray RowName(const char* format) const;
    void ShowTemporaryList(bool show);

    bool mConnected = true;
    eDeviceStatus mCurrentStatus = DEVICE_STATUS_OK;
    QList<cDeviceStatusNotification*> mPersistentNotifications;
    QList<cDeviceStatusNotification*> mTemporaryNotifications;
    QString mName;
    QString mDisplayName;
    bool mHasAudioSyncLockNotification = false;
    std::unique_ptr<Ui::cDeviceStatusWidget> mUi;
};

class cQuorlDeviceStatusWidget : public cDeviceStatusWidget, public cNetObject
{
    Q_OBJECT

public:
    static constexpr const char* kRepeaterName = cQuorlDeviceStatusRepeater::kObjectName;
    // Its parameters, linked from the repeater's entries of its device (0x1001 and 0x1002 unused).
    enum eMethod : UWORD
    {
        M_CONNECTED = 0x1000,
        M_DESCRIPTION = 0x1003,
    };
    static constexpr UWORD kNumberOfParameters = 4;

    cQuorlDeviceStatusWidget(UBYTE deviceIndex, QWidget* parent);
    ~cQuorlDeviceStatusWidget() override;

    void Link(bool unlink);
    void EntrypointMessage(cVXNetMessage& message) override;

    using cDeviceStatusWidget::AddAudioSyncLockNotification;
    cDeviceAudioSyncLockNotificationWidget* AddAudioSyncLockNotification();
    cDeviceQOSNotificationWidget* AddQOSNotification();
    cDeviceFirmwareUpdatingNotificationWidget* AddFirmwareUpdateNotification();

    UBYTE GetDeviceIndex() const { return mDeviceIndex; }

signals:
    void IsConnectedChanged(bool connected);
    void DescriptionChanged(QString description);

private:
    UBYTE mDeviceIndex;
    bool mHasQOSNotification = false;
    bool mHasFirmwareUpdateNotification = false;
};

template <> inline constexpr bool kMethodEnumeration<cQuorlDeviceStatusWidget::eMethod> = true;
