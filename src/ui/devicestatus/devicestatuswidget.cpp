/*
 * Implements the panel that collects a device's notifications and condenses them into one status.
 * Two lists hold the notifications, persistent ones shown by rows and temporary ones shown in a
 * list box, and each addition, deletion or status change ends in UpdateCurrentStatus, which
 * signals only real changes. Notifications leave the lists through their own destructors, so
 * deleting one is enough to remove it. The remote device panel adds network input: its connected
 * state and description are linked from the repeater object, and its rows link themselves when
 * they are added.
 */
#include "ui/devicestatus/devicestatuswidget.h"

#include "net/core/convert.h"
#include "net/core/errorreport.h"
#include "net/core/registryrouter.h"
#include "net/core/systembuilder.h"
#include "net/core/vxnetmessage.h"
#include "ui/constants/styles.h"
#include "ui/constants/switchstyle.h"
#include "ui/images/iconimages.h"
#include "ui/images/imagemanager.h"
#include "ui/lists/listboxwidget.h"
#include "ui/switches/switchwidget.h"
#include "ui_devicestatuswidget.h"

#include <QMetaObject>
#include <QSpacerItem>
#include <cstdio>

namespace {

constexpr int kClearButtonStyle = 33;
constexpr cParameterMethod kConnectedMethod = cQuorlDeviceStatusWidget::M_CONNECTED;
constexpr cParameterMethod kDescriptionMethod = cQuorlDeviceStatusWidget::M_DESCRIPTION;
// The repeater methods are base values: adding the device index gives that device's own parameter,
// so device 3 reads kRepeaterConnected + 3.
constexpr cParameterMethod kRepeaterConnected = cQuorlDeviceStatusRepeater::kConnectedMethod;
constexpr cParameterMethod kRepeaterSyncLock = cQuorlDeviceStatusRepeater::kAudioSyncLockMethod;
constexpr cParameterMethod kRepeaterFirmware = cQuorlDeviceStatusRepeater::kFirmwareUpdateStateMethod;
constexpr cParameterMethod kRepeaterQOS = cQuorlDeviceStatusRepeater::M_DEVICE_QOS_ERROR;
constexpr cParameterMethod kRepeaterDescription = cQuorlDeviceStatusRepeater::kDescriptionMethod;

} // namespace

// mName stays fixed and goes into the rows' object names, while mDisplayName starts out equal to
// it and may be replaced later by a received description.
cDeviceStatusWidget::cDeviceStatusWidget(const QString& name, QWidget* parent)
    : QWidget(parent)
    , mName(name)
    , mDisplayName(name)
    , mUi(std::make_unique<Ui::cDeviceStatusWidget>())
{
    setFocusPolicy(Qt::ClickFocus);
    mUi->setupUi(this);
    mUi->mTemporaryNotificationsListbox->SetRowPressDisabled(true);
    // The list and the Clear button stay hidden until the first temporary notification calls
    // ShowTemporaryList.
    mUi->mTemporaryNotificationsListbox->hide();
    mUi->mClearNotificationsButton->SetStyle(eSwitchStyle(kClearButtonStyle));
    mUi->mClearNotificationsButton->SetLabel(tr("Clear"), &FC_SWIS_BLKCN_12_255_255_255, &FC_SWIS_BLKCN_12_0_0_0,
                                             &FC_SWIS_BLKCN_12_128_128_128);
    mUi->mClearNotificationsButton->hide();
    connect(mUi->mClearNotificationsButton, &cSwitchWidget::Released, this, &cDeviceStatusWidget::ClearButtonPressed);
}

// Must empty both lists here, while the members and child widgets still exist. QWidget's
// destructor deletes the rows afterwards; by then each notification has told its row to forget it,
// so the rows don't call back into a panel whose members are gone.
cDeviceStatusWidget::~cDeviceStatusWidget()
{
    // Each deletion takes the notification off its list.
    while (!mPersistentNotifications.isEmpty()) {
        cDeviceStatusNotification* notification = mPersistentNotifications.first();
        delete notification;
        mPersistentNotifications.removeOne(notification);
    }
    while (!mTemporaryNotifications.isEmpty()) {
        cDeviceStatusNotification* notification = mTemporaryNotifications.first();
        delete notification;
        mTemporaryNotifications.removeOne(notification);
    }
}

// A value outside the enum is reported and gives a null image, which the notification's Paint
// leaves out.
QImage cDeviceStatusWidget::GetStatusIcon(eDeviceStatus status)
{
    const cIconImages& icons = cImageManager::Instance()->GetIconImages();
    switch (status) {
    case DEVICE_STATUS_OK:
        return icons.GetImage(cIconImages::ICON_GREEN_TICK18X18);
    case DEVICE_STATUS_INFORMATION:
        return icons.GetImage(cIconImages::ICON_BLUE_EXCLAMATION18X18);
    case DEVICE_STATUS_WARNING:
        return icons.GetImage(cIconImages::ICON_YELLOW_WARNING18X18);
    case DEVICE_STATUS_ERROR:
        return icons.GetImage(cIconImages::ICON_RED_CROSS18X18);
    }
    VX_REPORT_ERROR("Unhandled eDeviceStatus");
    return QImage();
}

cListboxWidget* cDeviceStatusWidget::GetTemporaryNotificationsListbox() const
{
    return mUi->mTemporaryNotificationsListbox;
}

cSwitchWidget* cDeviceStatusWidget::GetClearButton() const
{
    return mUi->mClearNotificationsButton;
}

// The list and the spacer trade places: with the list shown the spacer is fixed at size 0, and
// with it hidden the spacer expands to take up the free height.
void cDeviceStatusWidget::ShowTemporaryList(bool show)
{
    mUi->mTemporaryNotificationsListbox->setVisible(show);
    mUi->mClearNotificationsButton->setVisible(show);
    const QSizePolicy::Policy policy = show ? QSizePolicy::Fixed : QSizePolicy::Expanding;
    mUi->verticalSpacer->changeSize(0, 0, policy, policy);
    // Qt applies a spacer's changeSize only once the layout that holds it has been invalidated.
    mUi->mLayout->invalidate();
}

// Returns a notification that the caller may keep but that can vanish whenever the user clears the
// list or the panel dies. A temporary one has no wrapper yet; a row that wants to hear of its
// deletion must call SetWrapper on it.
cDeviceStatusNotification* cDeviceStatusWidget::AddNotification(const QString& text, eDeviceStatus status,
                                                                 bool persistent)
{
    cDeviceStatusNotification* notification = nullptr;
    if (persistent) {
        // The row creates its own notification. It has no parent until addWidget hands it to the
        // panel, which then owns it.
        auto* row = new cDeviceStatusNotificationWrapper(text, status, this, nullptr);
        mUi->mPersistentNotificationsLayout->addWidget(row, 1);
        notification = row->GetPersistentNotification();
        mPersistentNotifications.append(notification);
    } else {
        // Tested before the append, so only the first temporary notification opens the list.
        if (mTemporaryNotifications.isEmpty())
            ShowTemporaryList(true);
        notification = new cDeviceStatusNotification(this, nullptr, mUi->mTemporaryNotificationsListbox, text, status);
        mUi->mTemporaryNotificationsListbox->AddItemAndRefresh(notification);
        mTemporaryNotifications.append(notification);
    }
    UpdateCurrentStatus();
    return notification;
}

// Called from the notification's destructor, so the object must not be used beyond taking it off
// the lists. The entry is removed before the summary is recomputed, otherwise its status would
// still count.
void cDeviceStatusWidget::HandleNotificationDestruction(cDeviceStatusNotification* notification)
{
    if (mPersistentNotifications.removeOne(notification)) {
        UpdateCurrentStatus();
        return;
    }
    if (mTemporaryNotifications.removeOne(notification)) {
        mUi->mTemporaryNotificationsListbox->RemoveItem(notification);
        // The last temporary notification takes the list and the Clear button with it.
        if (mTemporaryNotifications.isEmpty())
            ShowTemporaryList(false);
        UpdateCurrentStatus();
        return;
    }
    VX_REPORT_ERROR("Attempting to remove a non-existent Notification");
}

// The persistent rows contribute their highest status, and the loop can stop at ERROR because
// nothing ranks above it.
void cDeviceStatusWidget::UpdateCurrentStatus()
{
    eDeviceStatus status = DEVICE_STATUS_OK;
    for (const cDeviceStatusNotification* notification : mPersistentNotifications) {
        status = qMax(status, notification->GetStatus());
        if (status == DEVICE_STATUS_ERROR)
            break;
    }
    // Temporary notifications count by their presence, not their own status: they lift the summary
    // to INFORMATION and never lower it. Rows at OK plus one temporary give 1, while a row at
    // WARNING plus one temporary stays at 2.
    if (!mTemporaryNotifications.isEmpty() && status < DEVICE_STATUS_WARNING)
        status = DEVICE_STATUS_INFORMATION;
    if (status == mCurrentStatus)
        return;
    // Stored before the signal so that a slot reading the status back gets the new one.
    mCurrentStatus = status;
    emit CurrentStatusChanged();
}

void cDeviceStatusWidget::ClearButtonPressed()
{
    // Works on a copy because each delete removes its entry from mTemporaryNotifications through
    // HandleNotificationDestruction, which would upset a loop over the live list.
    const QList<cDeviceStatusNotification*> notifications = mTemporaryNotifications;
    for (cDeviceStatusNotification* notification : notifications)
        delete notification;
}

// The format must contain one %s, filled from mName. For device 3 the sync lock row becomes "Home
// Screen Device 3 Sync Lock Notification". Results longer than 127 characters are cut.
QByteArray cDeviceStatusWidget::RowName(const char* format) const
{
    char name[128];
    std::snprintf(name, sizeof name, format, mName.toLocal8Bit().constData());
    return QByteArray(name);
}

cDeviceAudioSyncLockNotificationWidget* cDeviceStatusWidget::AddAudioSyncLockNotification(const char* sourcePath,
                                                                                           UWORD sourceParameter)
{
    // One such row per panel: a second request is reported and returns null, so callers have to
    // check the result.
    if (mHasAudioSyncLockNotification) {
        VX_REPORT_ERROR("This device already has an Audio Sync Lock notifier");
        return nullptr;
    }
    cDeviceAudioSyncLockNotificationWidget* row = nullptr;
    {
        // The lock is held just for the construction, which includes the row's cNetObject base,
        // and is released before the link is requested.
        cRegistryLocker locker;
        row = new cDeviceAudioSyncLockNotificationWidget(RowName("Home Screen %s Sync Lock Notification").constData(),
                                                         this, nullptr);
    }
    // Appended before linking, since a status set by a received value counts in the summary only
    // if the notification is listed. No update is needed here because a new network row starts at
    // OK, the lowest status.
    mPersistentNotifications.append(row->GetPersistentNotification());
    row->Link(sourcePath, sourceParameter, false);
    mUi->mPersistentNotificationsLayout->addWidget(row, 1);
    mHasAudioSyncLockNotification = true;
    return row;
}

// ---------------------------------------------------------------------------------------------
// Remote device panel

cQuorlDeviceStatusWidget::cQuorlDeviceStatusWidget(UBYTE deviceIndex, QWidget* parent)
    : cDeviceStatusWidget(QStringLiteral("Device %1").arg(deviceIndex), parent)
    , cNetObject(QStringLiteral("Home Screen Device %1 Status").arg(deviceIndex).toLatin1().constData(), kNumberOfParameters, false,
                 false)
    , mDeviceIndex(deviceIndex)
{
    MarkParameterKinds();
    // Counts as disconnected until a connected message arrives.
    mConnected = false;
}

cQuorlDeviceStatusWidget::~cQuorlDeviceStatusWidget()
{
    Unregister();
}

// Covers the panel's own two parameters only. The notification rows make their links when they are
// added, and unlinking here leaves those in place.
void cQuorlDeviceStatusWidget::Link(bool unlink)
{
    const UBYTE flag = unlink ? 1 : 0;
    AddParameterLinkingCommand(kRepeaterName, cParameterMethod(kRepeaterConnected + mDeviceIndex), GetObjectName(),
                               cParameterMethod(kConnectedMethod), false, flag, 1);
    AddParameterLinkingCommand(kRepeaterName, cParameterMethod(kRepeaterDescription + mDeviceIndex), GetObjectName(),
                               cParameterMethod(kDescriptionMethod), false, flag, 1);
}

void cQuorlDeviceStatusWidget::EntrypointMessage(cVXNetMessage& message)
{
    switch (message.GetMethod()) {
    case kConnectedMethod: {
        if (!message.HasBytes(0, 1)) {
            VX_REPORT_ERROR("Short connected state for %s", GetObjectName());
            return;
        }
        // The byte is read out here and captured by value, so the queued call doesn't depend on
        // the message still existing.
        const bool connected = UBYTEToBool(message.GetUBYTE(0));
        QMetaObject::invokeMethod(
            this,
            [this, connected] {
                // The member is set before the signal, so slots that query the panel see the state
                // they are being told about.
                mConnected = connected;
                emit IsConnectedChanged(connected);
            },
            Qt::AutoConnection);
        return;
    }
    case kDescriptionMethod: {
        // The text runs to a NUL or to the payload's end.
        const UBYTE* text = message.GetPayloadPointer(0);
        // The text is copied into a QString before the handover because the payload belongs to the
        // message. Passing the length means that no terminating NUL is required, and a null
        // payload pointer gives an empty description.
        const QString description = text ? QString::fromLatin1(reinterpret_cast<const char*>(text),
                                                                qsizetype(message.StringLength(0)))
                                         : QString();
        QMetaObject::invokeMethod(
            this,
            [this, description] {
                mDisplayName = description;
                emit DescriptionChanged(description);
            },
            Qt::AutoConnection);
        return;
    }
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

cDeviceAudioSyncLockNotificationWidget* cQuorlDeviceStatusWidget::AddAudioSyncLockNotification()
{
    // Picks this device's parameter and leaves the duplicate check and the linking to the base
    // class.
    return AddAudioSyncLockNotification(kRepeaterName, UWORD(kRepeaterSyncLock + mDeviceIndex));
}

cDeviceQOSNotificationWidget* cQuorlDeviceStatusWidget::AddQOSNotification()
{
    // Follows the same steps as the sync lock row: refuse a duplicate, construct under the
    // registry lock, list, link, then place in the layout.
    if (mHasQOSNotification) {
        VX_REPORT_ERROR("This device already has a Q.O.S. notifier");
        return nullptr;
    }
    cDeviceQOSNotificationWidget* row = nullptr;
    {
        cRegistryLocker locker;
        row = new cDeviceQOSNotificationWidget(RowName("Home Screen %s QOS Notification").constData(), this, nullptr);
    }
    mPersistentNotifications.append(row->GetPersistentNotification());
    // This row is built with sendCurrentValue false, so it stays at OK until an error notice
    // arrives.
    row->Link(kRepeaterName, UWORD(kRepeaterQOS + mDeviceIndex), false);
    mUi->mPersistentNotificationsLayout->addWidget(row, 1);
    mHasQOSNotification = true;
    return row;
}

cDeviceFirmwareUpdatingNotificationWidget* cQuorlDeviceStatusWidget::AddFirmwareUpdateNotification()
{
    // As with the other rows, a duplicate returns null and leaves the existing row untouched.
    if (mHasFirmwareUpdateNotification) {
        VX_REPORT_ERROR("This device already has a Firmware Updating notifier");
        return nullptr;
    }
    cDeviceFirmwareUpdatingNotificationWidget* row = nullptr;
    {
        cRegistryLocker locker;
        row = new cDeviceFirmwareUpdatingNotificationWidget(RowName("Home Screen %s Updating Notification").constData(),
                                                            this, nullptr);
    }
    mPersistentNotifications.append(row->GetPersistentNotification());
    // This row does ask for the current value, so an update already running when the panel is
    // built can still show up.
    row->Link(kRepeaterName, UWORD(kRepeaterFirmware + mDeviceIndex), false);
    // The layout takes the row over but doesn't reveal it, because the row hid itself in its
    // constructor.
    mUi->mPersistentNotificationsLayout->addWidget(row, 1);
    mHasFirmwareUpdateNotification = true;
    return row;
}
