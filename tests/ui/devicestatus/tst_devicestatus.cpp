// Device status: the repeater-following driver, a panel's summary status and temporary list, the
// network rows (sync lock, Q.O.S., firmware) with their log lines and toolbar reports, short and
// foreign-thread messages.
#include "net/core/vxnetmessage.h"
#include "net/identity/quorldevicestatusrepeater.h"
#include "net/services/eventlogger.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/devicestatus/devicestatusnotification.h"
#include "ui/devicestatus/devicestatuswidget.h"
#include "ui/devicestatus/quorldevicestatusdriver.h"
#include "ui/lists/listboxwidget.h"
#include "ui/switches/switchwidget.h"

#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <array>
#include <memory>
#include <mutex>
#include <thread>

namespace tst_devicestatus {

// "Quorl Master Node" with the four device statuses on 0x1008 to 0x100B, answering every new
// subscriber with the present status.
class cFakeMasterNode : public cNetObject
{
public:
    cFakeMasterNode()
        : cNetObject("Quorl Master Node", 12, false, false)
    {
        // Every status starts as zeros with 0xFF in bytes 8 and 11; device 2, the one
        // DriverLearnsThePresentState follows, then gets values of its own.
        for (auto& status : mStatus) {
            status.fill(0);
            status[8] = 0xFF;
            status[11] = 0xFF;
        }
        // Device 2: a stage box, connected, first on the link, locked.
        mStatus[2][0] = 2;
        mStatus[2][7] = 1;
        mStatus[2][8] = 0;
        mStatus[2][10] = 1;
        mStatus[2][11] = 0;
        mStatus[2][13] = 1;
    }
    // Unregisters while mStatus still exists, since members are destroyed only after this body;
    // UpdateNewObject reads it for each new subscriber.
    ~cFakeMasterNode() override { Unregister(); }

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override
    {
        cVXNetMessage message(20);
        // The method picks the device: 0x100A - 0x1008 = 2 gives mStatus[2]. The remainder keeps
        // the index within the four entries for other methods, so 0x100C reads status 0.
        for (UWORD i = 0; i < 20; ++i)
            message.SetUBYTE(mStatus[std::size_t(parameterMethod - 0x1008) % 4][i], i);
        message.SetConnectionId(connectionId);
        message.SetDestination(handle);
        message.SetSource(GetHandle());
        message.SetMethod(informMethod);
        SendNetMessage(message);
    }

    std::array<std::array<UBYTE, 20>, 4> mStatus {};
};

// Collects the event-log lines.
class cLogLines : public cEventLogger
{
public:
    // Registers itself as the running logger for as long as the object lives. The tests declare it
    // before the panel, so it is destroyed after the panel and is still there for lines logged
    // while the panel goes.
    cLogLines() { SetRunningLogger(this); }
    ~cLogLines() override { ClearRunningLogger(this); }
    void LogEvent(const char* text) override
    {
        // Lines() copies under the same lock, so a line logged on another thread cannot change the
        // list while a test reads it.
        std::lock_guard<std::mutex> lock(mLinesLock);
        mLines << QString::fromLatin1(text);
    }
    void LogMessage(const char* text) override { LogEvent(text); }
    void LogError(const char* text) override { LogEvent(text); }
    bool HasErrorOccurred() override { return false; }
    void PermanentlyRemoveAllLogs() override {}
    QStringList Lines()
    {
        std::lock_guard<std::mutex> lock(mLinesLock);
        return mLines;
    }

private:
    std::mutex mLinesLock;
    QStringList mLines;
};

// Builds a message with a method and payload but no source or destination, for handing straight to
// EntrypointMessage without the router. The length is taken from the list, so an empty list gives
// a message without payload.
cVXNetMessage Value(UWORD method, std::initializer_list<UBYTE> payload)
{
    cVXNetMessage message(UWORD(payload.size()));
    UWORD offset = 0;
    for (UBYTE byte : payload)
        message.SetUBYTE(byte, offset++);
    message.SetMethod(method);
    return message;
}

QStringList Texts(const QList<cDeviceStatusNotification*>& notifications)
{
    QStringList texts;
    for (const cDeviceStatusNotification* notification : notifications)
        texts << notification->GetText();
    return texts;
}

class tst_DeviceStatus : public QObject
{
    Q_OBJECT

private slots:
    void DriverLearnsThePresentState()
    {
        vxtest::cTestRuntime runtime;
        cFakeMasterNode master;
        cQuorlDeviceStatusRepeater repeater(cQuorlDeviceStatusDriver::kRepeaterName);
        runtime.Drain();
        cQuorlDeviceStatusDriver driver("Test Device 2 Status", 2, nullptr);
        QSignalSpy connected(&driver, &cQuorlDeviceStatusDriver::IsConnectedChanged);
        QSignalSpy board(&driver, &cQuorlDeviceStatusDriver::BoardIdChanged);
        QSignalSpy position(&driver, &cQuorlDeviceStatusDriver::DevicePositionChanged);
        QSignalSpy description(&driver, &cQuorlDeviceStatusDriver::DescriptionChanged);
        driver.Link(false);
        runtime.Drain();
        QCOMPARE(connected.count(), 1);
        QCOMPARE(connected.first().at(0).toBool(), true);
        // The last argument of each of these signals is the device number, so one loop can check
        // signals with different argument lists.
        for (QSignalSpy* spy : { &connected, &board, &position, &description }) {
            QCOMPARE(spy->count(), 1);
            QCOMPARE(spy->first().last().value<UBYTE>(), UBYTE(2));
        }
        QVERIFY(!description.first().at(0).toString().isEmpty());

        // Short payloads are reported and ignored; a text runs to the payload's end.
        vxtest::cReportCapture reports;
        // An empty 0x1000 lacks the state byte: it gives one error, and the connected count stays
        // at 1.
        cVXNetMessage empty = Value(0x1000, {});
        driver.EntrypointMessage(empty);
        QCOMPARE(connected.count(), 1);
        QCOMPARE(reports.Errors().size(), 1);
        cVXNetMessage unterminated = Value(0x1003, { 'B', 'o', 'x' });
        driver.EntrypointMessage(unterminated);
        QCOMPARE(description.last().at(0).toString(), QStringLiteral("Box"));
    }

    void SummaryAndTemporaryList()
    {
        vxtest::cTestRuntime runtime;
        cDeviceStatusWidget panel(QStringLiteral("Surface"), nullptr);
        QCOMPARE(panel.GetCurrentStatus(), DEVICE_STATUS_OK);
        QVERIFY(panel.GetTemporaryNotificationsListbox()->isHidden());
        QVERIFY(panel.GetClearButton()->isHidden());
        QSignalSpy changed(&panel, &cDeviceStatusWidget::CurrentStatusChanged);
        // Passing false makes a temporary note that goes to the list box, while true below makes a
        // lasting row. The signal count follows changes of the summary: 1 for OK to INFORMATION, 2
        // when clearing goes back to OK.
        panel.AddNotification(QStringLiteral("USB Record - Disk Space Low"), DEVICE_STATUS_INFORMATION, false);
        QCOMPARE(panel.GetCurrentStatus(), DEVICE_STATUS_INFORMATION);
        QCOMPARE(changed.count(), 1);
        QVERIFY(!panel.GetTemporaryNotificationsListbox()->isHidden());
        QCOMPARE(panel.GetTemporaryNotificationsListbox()->GetItemCount(), 1);
        panel.ClearButtonPressed();
        QCOMPARE(panel.GetCurrentStatus(), DEVICE_STATUS_OK);
        QCOMPARE(changed.count(), 2);
        QVERIFY(panel.GetTemporaryNotificationsListbox()->isHidden());
        QVERIFY(panel.GetClearButton()->isHidden());

        // An error row wins over notes; a warning row beats them.
        cDeviceStatusNotification* row = panel.AddNotification(QStringLiteral("Row"), DEVICE_STATUS_WARNING, true);
        // The later but milder note leaves the summary at WARNING: the most severe entry counts,
        // not the newest. Raising the row afterwards is enough to raise the summary.
        panel.AddNotification(QStringLiteral("Note"), DEVICE_STATUS_INFORMATION, false);
        QCOMPARE(panel.GetCurrentStatus(), DEVICE_STATUS_WARNING);
        row->SetStatus(DEVICE_STATUS_ERROR);
        QCOMPARE(panel.GetCurrentStatus(), DEVICE_STATUS_ERROR);

        vxtest::cReportCapture reports;
        QVERIFY(panel.AddAudioSyncLockNotification("Clock Source", 0x1000));
        QVERIFY(!panel.AddAudioSyncLockNotification("Clock Source", 0x1000));
        QCOMPARE(reports.CountErrors(QStringLiteral("This device already has an Audio Sync Lock notifier")), 1);
        // A value outside the handled statuses gives a null icon and a report.
        QVERIFY(cDeviceStatusWidget::GetStatusIcon(eDeviceStatus(4)).isNull());
        QCOMPARE(reports.CountErrors(QStringLiteral("Unhandled eDeviceStatus")), 1);
        QVERIFY(!cDeviceStatusWidget::GetStatusIcon(DEVICE_STATUS_ERROR).isNull());
    }

    void SyncLockRow()
    {
        vxtest::cTestRuntime runtime;
        cLogLines log;
        cQuorlDeviceStatusWidget panel(0, nullptr);
        QCOMPARE(panel.GetObjectName(), "Home Screen Device 0 Status");
        cDeviceAudioSyncLockNotificationWidget* row = panel.AddAudioSyncLockNotification();
        QVERIFY(row);
        QCOMPARE(row->GetObjectName(), "Home Screen Device 0 Sync Lock Notification");
        QSignalSpy waiting(row, &cDeviceStatusNotificationWrapper::ReportStatusNotificationWaiting);
        // Method 0x1000 with a 1 means connected to the panel and locked to the row, so the
        // receiver decides what the byte says.
        cVXNetMessage connected = Value(0x1000, { 1 });
        panel.EntrypointMessage(connected);
        QVERIFY(panel.IsConnected());

        cVXNetMessage locked = Value(0x1000, { 1 });
        cVXNetMessage lost = Value(0x1000, { 0 });
        // A lock with no loss before it is no recovery, so it leaves no note and raises no report.
        // Called on the GUI thread, the row changes before the call returns, so plain comparisons
        // are enough here.
        row->EntrypointMessage(locked);
        QCOMPARE(panel.GetCurrentStatus(), DEVICE_STATUS_OK);
        QVERIFY(panel.GetTemporaryNotifications().isEmpty());
        QCOMPARE(waiting.count(), 0);
        row->EntrypointMessage(lost);
        QCOMPARE(row->GetPersistentNotification()->GetStatus(), DEVICE_STATUS_ERROR);
        QCOMPARE(row->GetPersistentNotification()->GetStatusIcon(), cDeviceStatusWidget::GetStatusIcon(DEVICE_STATUS_ERROR));
        QCOMPARE(waiting.count(), 1);
        QCOMPARE(log.Lines(), QStringList { QStringLiteral("Device 0 lost audio sync lock") });
        row->EntrypointMessage(lost); // no rise: nobody told
        QCOMPARE(waiting.count(), 1);
        // A lock after a loss leaves a note and a log line. The next loss takes the note away
        // again, so recovered and lost do not stand side by side.
        row->EntrypointMessage(locked);
        QCOMPARE(Texts(panel.GetTemporaryNotifications()), QStringList { QStringLiteral("Recovered audio sync lock") });
        QCOMPARE(log.Lines().last(), QStringLiteral("Device 0 recovered audio sync lock"));
        row->EntrypointMessage(lost);
        QVERIFY(panel.GetTemporaryNotifications().isEmpty());

        // A short payload is reported and changes nothing.
        vxtest::cReportCapture reports;
        cVXNetMessage empty = Value(0x1000, {});
        row->EntrypointMessage(empty);
        QCOMPARE(reports.Errors().size(), 1);
        QCOMPARE(panel.GetCurrentStatus(), DEVICE_STATUS_ERROR);
    }

    void QOSRow()
    {
        vxtest::cTestRuntime runtime;
        cLogLines log;
        cQuorlDeviceStatusWidget panel(1, nullptr);
        cDeviceQOSNotificationWidget* row = panel.AddQOSNotification();
        QVERIFY(row);
        QVERIFY(!panel.AddQOSNotification());
        row->SetErrorTimeout(60);
        // This message carries no payload: its arrival is the error, unlike the sync lock row,
        // where an empty message is refused.
        cVXNetMessage error = Value(0x1000, {});
        row->EntrypointMessage(error);
        QCOMPARE(panel.GetCurrentStatus(), DEVICE_STATUS_WARNING);
        // 30 + 40 = 70 exceeds the time-out of 60 counted from the first error, but only about 40
        // have passed since the second. Still being at WARNING therefore proves the restart.
        QTest::qWait(30);
        row->EntrypointMessage(error); // restarts the time-out
        QTest::qWait(40);
        QCOMPARE(panel.GetCurrentStatus(), DEVICE_STATUS_WARNING);
        // The summary ends at INFORMATION and not at OK because the recovery note stays in the
        // temporary list.
        QTRY_COMPARE(panel.GetCurrentStatus(), DEVICE_STATUS_INFORMATION);
        QCOMPARE(Texts(panel.GetTemporaryNotifications()), QStringList { QStringLiteral("Recovered from QOS error") });
        QCOMPARE(log.Lines().count(QStringLiteral("QOS error on Device 1")), 2);
    }

    void FirmwareRow()
    {
        vxtest::cTestRuntime runtime;
        cQuorlDeviceStatusWidget panel(3, nullptr);
        cDeviceFirmwareUpdatingNotificationWidget* row = panel.AddFirmwareUpdateNotification();
        QVERIFY(row);
        // isHidden() looks at the row's own flag. isVisible() would be false throughout, as the
        // panel is never shown.
        QVERIFY(row->isHidden());
        row->SetUpdateState(1);
        QVERIFY(!row->isHidden());
        QCOMPARE(row->GetPersistentNotification()->GetStatus(), DEVICE_STATUS_INFORMATION);
        // State 2 ends the update with a note, state 3 raises an error and leaves that note alone,
        // and state 1 starts a new update, which clears it.
        row->SetUpdateState(2);
        QVERIFY(row->isHidden());
        QCOMPARE(Texts(panel.GetTemporaryNotifications()), QStringList { QStringLiteral("Device firmware updated") });
        row->SetUpdateState(3);
        QCOMPARE(panel.GetCurrentStatus(), DEVICE_STATUS_ERROR);
        QCOMPARE(Texts(panel.GetTemporaryNotifications()), QStringList { QStringLiteral("Device firmware updated") });
        row->SetUpdateState(1);
        QVERIFY(panel.GetTemporaryNotifications().isEmpty());
    }

    // A message on another thread only hands the byte over: the state changes on the GUI thread.
    void PumpHandsOverToTheGuiThread()
    {
        vxtest::cTestRuntime runtime;
        cQuorlDeviceStatusWidget panel(2, nullptr);
        cDeviceAudioSyncLockNotificationWidget* row = panel.AddAudioSyncLockNotification();
        // The join guarantees that both messages were handled on the pump thread. They are locals
        // of that thread and are gone by then, so the row and the panel must have taken what they
        // need out of them.
        std::thread pump([row, &panel] {
            cVXNetMessage lost = Value(0x1000, { 0 });
            row->EntrypointMessage(lost);
            cVXNetMessage description = Value(0x1003, { 'S', 't', 'a', 'g', 'e', 0 });
            panel.EntrypointMessage(description);
        });
        pump.join();
        // No event loop has run here since the pump started, so the status is still OK;
        // QTRY_COMPARE then runs the loop, which applies the values handed over.
        QCOMPARE(panel.GetCurrentStatus(), DEVICE_STATUS_OK);
        QTRY_COMPARE(panel.GetCurrentStatus(), DEVICE_STATUS_ERROR);
        QTRY_COMPARE(panel.GetDisplayName(), QStringLiteral("Stage"));
        // The description changes only the display name; GetName() keeps the name with the device
        // number.
        QCOMPARE(panel.GetName(), QStringLiteral("Device 2"));
    }
};

VX_TEST_CLASS(tst_DeviceStatus)
} // namespace tst_devicestatus
#include "tst_devicestatus.moc"
