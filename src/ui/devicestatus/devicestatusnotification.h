// Device status notifications: the list item that shows one message with its status icon, the
// row that shows one persistent notification and may raise one temporary notification in its
// panel's list, and the three rows that watch a device parameter over the network (firmware
// update, quality of service, audio sync lock).
//
// Status values grow with severity; a panel's summary is the most severe of its rows. A row whose
// status rises tells the south toolbar (ReportStatusNotificationWaiting) that notifications are
// waiting, as does every temporary notification it raises.
//
// Threads: the network rows receive their parameter on the message pump; the handler only checks
// the payload and hands the byte (or the event) to the GUI thread, where the state table, the
// notification checks, the timer and the log lines run. Everything else runs on the GUI thread.
#pragma once

#include "net/core/netobject.h"
#include "net/core/parameteraddress.h"
#include "net/core/vxtypes.h"
#include "ui/lists/abstractlistitem.h"

#include <QImage>
#include <QString>
#include <QWidget>

class QTimer;
class cDeviceStatusWidget;
class cDeviceStatusNotificationWrapper;
class cListboxWidget;

enum eDeviceStatus : int
{
    DEVICE_STATUS_OK = 0,
    DEVICE_STATUS_INFORMATION = 1,
    DEVICE_STATUS_WARNING = 2,
    DEVICE_STATUS_ERROR = 3,
};

class cDeviceStatusNotification : public cAbstractListItem
{
    Q_OBJECT

public:
    // The owner counts the notification (never null); a temporary notification has the list box.
    cDeviceStatusNotification(cDeviceStatusWidget* owner, cDeviceStatusNotificationWrapper* wrapper,
                              cListboxWidget* listbox, const QString& text, eDeviceStatus status);
    ~cDeviceStatusNotification() override;

    void SetStatus(eDeviceStatus status);
    void SetText(const QString& text);
    eDeviceStatus GetStatus() const { return mStatus; }
    QString GetText() const { return mText; }
    const QImage& GetStatusIcon() const { return mStatusIcon; }
    cDeviceStatusNotificationWrapper* GetWrapper() const { return mWrapper; }
    void SetWrapper(cDeviceStatusNotificationWrapper* wrapper) { mWrapper = wrapper; }

    QString GetDescription() const override { return mText; }
    void Paint(QPainter* painter, const QRect& rowRect) override;

private:
    cDeviceStatusWidget* mOwner;
    cDeviceStatusNotificationWrapper* mWrapper;
    cListboxWidget* mListbox;
    QString mText;
    eDeviceStatus mStatus;
    QImage mStatusIcon;
};

class cDeviceStatusNotificationWrapper : public QWidget
{
    Q_OBJECT

public:
    cDeviceStatusNotificationWrapper(const QString& text, eDeviceStatus status, cDeviceStatusWidget* owner,
                                     QWidget* parent);
    ~cDeviceStatusNotificationWrapper() override;

    void SetStatus(eDeviceStatus status);
    void SetText(const QString& text);
    cDeviceStatusNotification* GetPersistentNotification() const { return mPersistentNotification; }
    cDeviceStatusNotification* GetTemporaryNotification() const { return mTemporaryNotification; }
    cDeviceStatusWidget* GetOwner() const { return mOwner; }

    void ReportTemporaryNotificationDestroyed(cDeviceStatusNotification* notification);
    void ReportPersistentNotificationDestroyed(cDeviceStatusNotification* notification);

signals:
    void ReportStatusNotificationWaiting();
    void RequestTemporaryNotification(QString text);
    void RequestTemporaryNotificationDismissal();

public slots:
    void SpawnTemporaryNotification(QString text);
    void DismissTemporaryNotification();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    cDeviceStatusWidget* mOwner;
    cDeviceStatusNotification* mPersistentNotification = nullptr;
    cDeviceStatusNotification* mTemporaryNotification = nullptr;
};

// A row on one network parameter (method 0x1000): linked one way from a source parameter.
class cDeviceNetworkNotificationWidget : public cDeviceStatusNotificationWrapper, public cNetObject
{
    Q_OBJECT

public:
    // Its one parameter: the value it shows, linked from a status object.
    static constexpr cParameterMethod kValueMethod = MethodOf(cParameterIndex(0));

    cDeviceNetworkNotificationWidget(const QString& text, const char* name, cDeviceStatusWidget* owner,
                                     QWidget* parent, bool sendCurrentValue);
    ~cDeviceNetworkNotificationWidget() override;

    void Link(const char* sourcePath, UWORD sourceParameter, bool unlink);
    void EntrypointMessage(cVXNetMessage& message) override;

protected:
    // The parameter's byte (or, for an event, 0), on the GUI thread.
    virtual void ValueReceived(UBYTE value) = 0;
    // Whether the parameter carries a byte (an event carries nothing to read).
    virtual bool ReadsByte() const { return true; }
    void LogOwnerLine(const char* format) const;

private:
    bool mSendCurrentValue;
};

class cDeviceFirmwareUpdatingNotificationWidget : public cDeviceNetworkNotificationWidget
{
    Q_OBJECT

public:
    cDeviceFirmwareUpdatingNotificationWidget(const char* name, cDeviceStatusWidget* owner, QWidget* parent);
    void SetUpdateState(UBYTE state);
    int GetUpdateState() const { return mUpdateState; }

protected:
    void ValueReceived(UBYTE value) override { SetUpdateState(value); }

private:
    int mUpdateState = 0;
};

class cDeviceQOSNotificationWidget : public cDeviceNetworkNotificationWidget
{
    Q_OBJECT

public:
    static constexpr int kErrorTimeoutMs = 30000;

    cDeviceQOSNotificationWidget(const char* name, cDeviceStatusWidget* owner, QWidget* parent);
    void ErrorReceived();
    // How long the warning lasts after the last error (tests shorten it).
    void SetErrorTimeout(int milliseconds);
    QTimer* GetErrorTimer() const { return mErrorTimer; }

signals:
    void ErrorReceivedSignal();

public slots:
    void ErrorTimeout();

protected:
    void ValueReceived(UBYTE) override { ErrorReceived(); }
    bool ReadsByte() const override { return false; }

private:
    QTimer* mErrorTimer = nullptr;
};

class cDeviceAudioSyncLockNotificationWidget : public cDeviceNetworkNotificationWidget
{
    Q_OBJECT

public:
    cDeviceAudioSyncLockNotificationWidget(const char* name, cDeviceStatusWidget* owner, QWidget* parent);
    void SyncLockChanged(bool locked);

protected:
    void ValueReceived(UBYTE value) override;

private:
    bool mLockSeen = false;
};
