/*
 * Shows device messages as painted notifications and keeps three network-driven rows up to date. A
 * value arrives in EntrypointMessage, crosses to the GUI thread, and ValueReceived turns it into a
 * status on the row's persistent notification, which makes the panel recompute its summary. Rows
 * raise and dismiss their temporary notification by signals to themselves; the panel creates it
 * and the row keeps a pointer. Since a row, the panel or its Clear button can delete a
 * notification, the destructor tells both sides to forget it, and a row that deletes one detaches
 * itself first.
 */
#include "ui/devicestatus/devicestatusnotification.h"

#include "net/core/convert.h"
#include "net/core/errorreport.h"
#include "net/core/systembuilder.h"
#include "net/core/vxnetmessage.h"
#include "net/services/eventlogger.h"
#include "ui/devicestatus/devicestatuswidget.h"
#include "ui/lists/listboxwidget.h"
#include "ui/managers/kivuimanagerholder.h"

#include <QMetaObject>
#include <QPainter>
#include <QPaintEvent>
#include <QTimer>
#include <cstdio>

namespace {

constexpr int kRowHeight = 30;

// The south toolbar learns that notifications are waiting through the UI manager holder, which
// passes the rise on to the toolbar registered with it (the touch-screen dialog's).
void ConnectToSouthToolbar(cDeviceStatusNotificationWrapper* row)
{
    cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    // Only the row's constructor calls this, so a row built before the holder exists stays
    // unconnected.
    if (holder == nullptr)
        return;
    QObject::connect(row, &cDeviceStatusNotificationWrapper::ReportStatusNotificationWaiting, holder,
                     &cKivUIManagerHolder::StatusNotificationWaiting);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Notification

cDeviceStatusNotification::cDeviceStatusNotification(cDeviceStatusWidget* owner,
                                                     cDeviceStatusNotificationWrapper* wrapper,
                                                     cListboxWidget* listbox, const QString& text,
                                                     eDeviceStatus status)
    : mOwner(owner)
    , mWrapper(wrapper)
    , mListbox(listbox)
    , mText(text)
    , mStatus(status)
    , mStatusIcon(cDeviceStatusWidget::GetStatusIcon(status))
{
}

// The panel goes first: it drops the pointer from its lists and recomputes the summary without
// this notification. The wrapper is told next so that it keeps no dangling pointer. A null wrapper
// means that the row has detached itself or was never attached.
cDeviceStatusNotification::~cDeviceStatusNotification()
{
    mOwner->HandleNotificationDestruction(this);
    if (!mWrapper)
        return;
    // Having a list box marks a temporary notification. One that its wrapper doesn't hold falls
    // through to the last branch, where the wrapper reports the mismatch and keeps its own
    // pointer.
    if (mListbox && mWrapper->GetTemporaryNotification() == this)
        mWrapper->ReportTemporaryNotificationDestroyed(this);
    else if (mWrapper->GetPersistentNotification() == this)
        mWrapper->ReportPersistentNotificationDestroyed(this);
    else if (mListbox)
        mWrapper->ReportTemporaryNotificationDestroyed(this);
}

// The new status is stored before the panel is asked to update, because UpdateCurrentStatus reads
// it back through GetStatus. A persistent notification has no list to refresh; its row repaints
// itself.
void cDeviceStatusNotification::SetStatus(eDeviceStatus status)
{
    mStatus = status;
    mStatusIcon = cDeviceStatusWidget::GetStatusIcon(status);
    if (mListbox)
        mListbox->UpdateList();
    mOwner->UpdateCurrentStatus();
}

// The text plays no part in the summary, so the panel isn't told.
void cDeviceStatusNotification::SetText(const QString& text)
{
    mText = text;
    if (mListbox)
        mListbox->UpdateList();
}

void cDeviceStatusNotification::Paint(QPainter* painter, const QRect& rowRect)
{
    // A null icon has width and height 0 and is skipped below. In a row 200 wide and 30 high at
    // the origin, an 18 by 18 icon lands at x = 200 - 15 - 18 = 167 and y = 15 - 9 = 6.
    const int iconWidth = mStatusIcon.width();
    const int iconHeight = mStatusIcon.height();
    const QRect textRect(rowRect.left() + 5, rowRect.top() + 5, rowRect.width() - 15 - iconWidth, rowRect.height() - 10);
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, mText);
    if (!mStatusIcon.isNull())
        painter->drawImage(QPoint(rowRect.left() + rowRect.width() - 15 - iconWidth,
                                  rowRect.top() + rowRect.height() / 2 - iconHeight / 2),
                           mStatusIcon);
}

// ---------------------------------------------------------------------------------------------
// Row

cDeviceStatusNotificationWrapper::cDeviceStatusNotificationWrapper(const QString& text, eDeviceStatus status,
                                                                   cDeviceStatusWidget* owner, QWidget* parent)
    : QWidget(parent)
    , mOwner(owner)
{
    // The null list box makes this one persistent. The panel doesn't count it yet: the code that
    // creates the row appends it to the panel's list.
    mPersistentNotification = new cDeviceStatusNotification(owner, this, nullptr, text, status);
    setFixedHeight(kRowHeight);
    ConnectToSouthToolbar(this);
    // Both ends are this object, so on the GUI thread the slots run inside the emit. A
    // GetTemporaryNotification check made just before a request is therefore still valid when the
    // slot runs.
    connect(this, &cDeviceStatusNotificationWrapper::RequestTemporaryNotification, this,
            &cDeviceStatusNotificationWrapper::SpawnTemporaryNotification);
    connect(this, &cDeviceStatusNotificationWrapper::RequestTemporaryNotificationDismissal, this,
            &cDeviceStatusNotificationWrapper::DismissTemporaryNotification);
}

cDeviceStatusNotificationWrapper::~cDeviceStatusNotificationWrapper()
{
    if (mPersistentNotification) {
        // Detaching first keeps the notification's destructor from calling back into this
        // half-destroyed row. The pointer is already null if the panel deleted the notification
        // earlier.
        mPersistentNotification->SetWrapper(nullptr);
        delete mPersistentNotification;
        mPersistentNotification = nullptr;
    }
    DismissTemporaryNotification();
}

void cDeviceStatusNotificationWrapper::SetStatus(eDeviceStatus status)
{
    if (!mPersistentNotification)
        return;
    // Compared before the new status is stored, so only a rise is announced: OK (0) to WARNING (2)
    // emits, while a second WARNING or a fall to OK doesn't.
    if (status > mPersistentNotification->GetStatus())
        emit ReportStatusNotificationWaiting();
    mPersistentNotification->SetStatus(status);
    update();
}

void cDeviceStatusNotificationWrapper::SetText(const QString& text)
{
    if (mPersistentNotification)
        mPersistentNotification->SetText(text);
    update();
}

void cDeviceStatusNotificationWrapper::SpawnTemporaryNotification(QString text)
{
    // A row holds one temporary notification at a time. Callers check GetTemporaryNotification
    // before asking, so arriving here with one set is reported and the existing one stays.
    if (mTemporaryNotification) {
        VX_REPORT_ERROR("Wrapper already has temporary notification!");
        return;
    }
    emit ReportStatusNotificationWaiting();
    // The panel creates the item without a wrapper. Attaching this row afterwards lets the
    // destructor clear mTemporaryNotification when the Clear button or the panel deletes the item,
    // so that the row can raise another.
    mTemporaryNotification = mOwner->AddNotification(text, DEVICE_STATUS_INFORMATION, false);
    if (mTemporaryNotification)
        mTemporaryNotification->SetWrapper(this);
}

void cDeviceStatusNotificationWrapper::DismissTemporaryNotification()
{
    if (!mTemporaryNotification)
        return;
    // The member is cleared and the wrapper detached before the delete, so the destructor informs
    // the panel but doesn't report back here. Without a temporary notification the call does
    // nothing.
    cDeviceStatusNotification* notification = mTemporaryNotification;
    mTemporaryNotification = nullptr;
    notification->SetWrapper(nullptr);
    delete notification;
}

void cDeviceStatusNotificationWrapper::ReportTemporaryNotificationDestroyed(cDeviceStatusNotification* notification)
{
    // Clearing the pointer for some other notification would lose track of the one this row still
    // has to dismiss.
    if (notification != mTemporaryNotification) {
        VX_REPORT_ERROR("Can't dismiss unknown notification");
        return;
    }
    mTemporaryNotification = nullptr;
}

void cDeviceStatusNotificationWrapper::ReportPersistentNotificationDestroyed(cDeviceStatusNotification* notification)
{
    if (notification != mPersistentNotification) {
        VX_REPORT_ERROR("Can't dismiss unknown notification");
        return;
    }
    mPersistentNotification = nullptr;
}

void cDeviceStatusNotificationWrapper::paintEvent(QPaintEvent*)
{
    // The panel may delete the notification while the row widget lives on; the row then paints
    // nothing.
    if (!mPersistentNotification)
        return;
    QPainter painter(this);
    mPersistentNotification->Paint(&painter, rect());
}

// ---------------------------------------------------------------------------------------------
// Network rows

cDeviceNetworkNotificationWidget::cDeviceNetworkNotificationWidget(const QString& text, const char* name,
                                                                   cDeviceStatusWidget* owner, QWidget* parent,
                                                                   bool sendCurrentValue)
    : cDeviceStatusNotificationWrapper(text, DEVICE_STATUS_OK, owner, parent)
    , cNetObject(name, 1, false, false)
    , mSendCurrentValue(sendCurrentValue)
{
    MarkParameterKinds();
}

cDeviceNetworkNotificationWidget::~cDeviceNetworkNotificationWidget()
{
    // Done before the base destructors run, since they destroy the notifications that a received
    // value would change.
    Unregister();
}

void cDeviceNetworkNotificationWidget::Link(const char* sourcePath, UWORD sourceParameter, bool unlink)
{
    // The source parameter drives this row's single parameter. The same call with unlink set sends
    // the matching request to remove the link.
    AddParameterLinkingCommand(sourcePath, cParameterMethod(sourceParameter), GetObjectName(), kValueMethod, false,
                               unlink ? 1 : 0, mSendCurrentValue ? 1 : 0);
}

void cDeviceNetworkNotificationWidget::EntrypointMessage(cVXNetMessage& message)
{
    if (message.GetMethod() != kValueMethod) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // An event leaves the value at 0 and its payload unread. A byte parameter is length-checked
    // before the read, and a short message is dropped with the row unchanged.
    UBYTE value = 0;
    if (ReadsByte()) {
        if (!message.HasBytes(0, 1)) {
            VX_REPORT_ERROR("Short device status message for %s", GetObjectName());
            return;
        }
        value = message.GetUBYTE(0);
    }
    // The state and everything it touches live on the GUI thread.
    QMetaObject::invokeMethod(this, [this, value] { ValueReceived(value); }, Qt::AutoConnection);
}

// The format must contain exactly one %s, which receives the panel's display name. Lines longer
// than 255 characters are cut by snprintf, and without a logger nothing is written.
void cDeviceNetworkNotificationWidget::LogOwnerLine(const char* format) const
{
    cEventLogger* logger = cEventLogger::Instance();
    if (!logger)
        return;
    char line[256];
    std::snprintf(line, sizeof line, format, GetOwner()->GetDisplayName().toLocal8Bit().constData());
    logger->LogEvent(line);
}

cDeviceFirmwareUpdatingNotificationWidget::cDeviceFirmwareUpdatingNotificationWidget(const char* name,
                                                                                     cDeviceStatusWidget* owner,
                                                                                     QWidget* parent)
    : cDeviceNetworkNotificationWidget(tr("Firmware update in progress"), name, owner, parent, true)
{
    // An explicit hide survives the later addWidget to the panel's layout, so the row stays out of
    // sight until a state shows it.
    hide();
}

// State 0 is idle, 1 is running, 2 is done and 3 is failed. The row is visible in 1 and 3 only;
// when hidden it has status OK and so adds nothing to the panel's summary. A typical run of 1 then
// 2 shows the row, hides it again and leaves a temporary notice behind.
void cDeviceFirmwareUpdatingNotificationWidget::SetUpdateState(UBYTE state)
{
    const auto show = [this](bool visible) {
        QMetaObject::invokeMethod(this, "setVisible", Qt::AutoConnection, Q_ARG(bool, visible));
    };
    switch (state) {
    case 0:
        show(false);
        SetStatus(DEVICE_STATUS_OK);
        emit RequestTemporaryNotificationDismissal();
        break;
    case 1:
        // Removes the notice of an earlier update, which also frees the place for this update's
        // result.
        emit RequestTemporaryNotificationDismissal();
        show(true);
        SetStatus(DEVICE_STATUS_INFORMATION);
        break;
    case 2:
        show(false);
        SetStatus(DEVICE_STATUS_OK);
        // A repeated state 2 finds the notice still present and doesn't raise a second one.
        if (!GetTemporaryNotification())
            emit RequestTemporaryNotification(tr("Device firmware updated"));
        break;
    case 3:
        show(true);
        SetStatus(DEVICE_STATUS_ERROR);
        if (!GetTemporaryNotification())
            emit RequestTemporaryNotification(tr("Firmware update failed"));
        break;
    default:
        break;
    }
    // Unknown states are stored too, though they leave the row and its status as they were.
    mUpdateState = state;
}

cDeviceQOSNotificationWidget::cDeviceQOSNotificationWidget(const char* name, cDeviceStatusWidget* owner,
                                                           QWidget* parent)
    : cDeviceNetworkNotificationWidget(tr("Q.O.S."), name, owner, parent, false)
{
    // Its parameter carries an error notice: each one raises the warning again.
    MarkParameterKinds({ { IndexOf(kValueMethod) } });
    mErrorTimer = new QTimer(this);
    mErrorTimer->setInterval(kErrorTimeoutMs);
    mErrorTimer->setSingleShot(true);
    // QTimer::start restarts a running timer, so each error extends the warning. With the default
    // 30000 ms, errors at 0 s and 20 s keep it up until 50 s.
    connect(this, &cDeviceQOSNotificationWidget::ErrorReceivedSignal, mErrorTimer, qOverload<>(&QTimer::start));
    connect(mErrorTimer, &QTimer::timeout, this, &cDeviceQOSNotificationWidget::ErrorTimeout);
}

void cDeviceQOSNotificationWidget::SetErrorTimeout(int milliseconds)
{
    mErrorTimer->setInterval(milliseconds);
}

void cDeviceQOSNotificationWidget::ErrorReceived()
{
    // Only the first error of a series raises the status and alerts the toolbar; every error is
    // logged and restarts the timer.
    SetStatus(DEVICE_STATUS_WARNING);
    LogOwnerLine("QOS error on %s");
    emit ErrorReceivedSignal();
}

void cDeviceQOSNotificationWidget::ErrorTimeout()
{
    // Reached when a full interval has passed without an error. The recovery notice is skipped if
    // an earlier one hasn't been cleared.
    SetStatus(DEVICE_STATUS_OK);
    if (!GetTemporaryNotification())
        emit RequestTemporaryNotification(tr("Recovered from QOS error"));
}

cDeviceAudioSyncLockNotificationWidget::cDeviceAudioSyncLockNotificationWidget(const char* name,
                                                                               cDeviceStatusWidget* owner,
                                                                               QWidget* parent)
    : cDeviceNetworkNotificationWidget(tr("Audio Sync Lock"), name, owner, parent, true)
{
}

void cDeviceAudioSyncLockNotificationWidget::ValueReceived(UBYTE value)
{
    SyncLockChanged(UBYTEToBool(value));
}

void cDeviceAudioSyncLockNotificationWidget::SyncLockChanged(bool locked)
{
    // The first lock is silent because nothing was recovered. For the values 0, 1, 0, 1 the first
    // 0 sets ERROR without a log line, the first 1 sets OK and mLockSeen, the second 0 logs the
    // loss, and the last 1 raises the notice and logs the recovery. Both log lines need a
    // connected device.
    if (locked) {
        SetStatus(DEVICE_STATUS_OK);
        if (mLockSeen && !GetTemporaryNotification()) {
            emit RequestTemporaryNotification(tr("Recovered audio sync lock"));
            if (GetOwner()->IsConnected())
                LogOwnerLine("%s recovered audio sync lock");
        }
        mLockSeen = true;
        return;
    }
    SetStatus(DEVICE_STATUS_ERROR);
    // Takes down an old recovery notice, which would contradict the error and also block the
    // notice for the next recovery.
    emit RequestTemporaryNotificationDismissal();
    if (mLockSeen && GetOwner()->IsConnected())
        LogOwnerLine("%s lost audio sync lock");
}
