// The restart record: what each writer leaves, and the show it keeps.
#include "editor/app/restartrecord.h"
#include "support/testregistry.h"

#include <QTest>

namespace tst_restartrecord {

// Checks the record that carries a request over a restart: the reason, the unit to reconnect to,
// the patch zero flag and the show to recall. A trigger calls Reset() and then fills in only its
// own fields, and the next run takes the fields back one by one. Some tests use a record of their
// own; the trigger test works on the shared one from GetRestartRecord() and resets it before and
// after.
class tst_RestartRecord : public QObject
{
    Q_OBJECT

private slots:
    void resetClearsEverything();
    void laterTriggerLeavesOnlyItsOwnRequest();
    void showNameComesFromTheFile_data();
    void showNameComesFromTheFile();
};

// Each field is first moved away from its default, so that the empty values found afterwards can
// only come from Reset().
void tst_RestartRecord::resetClearsEverything()
{
    cRestartRecord record;
    QVERIFY(!record.HasRestartReason());
    record.SetRestartReason(4);
    record.SetReconnect("Unit", "10.0.0.2", true);
    record.SetRecallPatchZero(true);
    record.SetShowRecall(sRestartShow { QFileInfo(QStringLiteral("/x/Show.tar.bz2")), 2 });
    record.Reset();
    QVERIFY(!record.HasRestartReason());
    QVERIFY(!record.IsReconnectRequired());
    QVERIFY(!record.GetConnectAsMaster());
    QVERIFY(!record.IsRecallPatchZeroRequired());
    QVERIFY(!record.IsShowRecallRequired());
    QVERIFY(record.GetUnitName().empty());
    QVERIFY(record.GetUnitAddress().empty());
    QCOMPARE(record.GetShowToRecall().mLocation, 0);
    QVERIFY(record.GetShowToRecall().mFileInfo.filePath().isEmpty());
}

void tst_RestartRecord::laterTriggerLeavesOnlyItsOwnRequest()
{
    // This is the shared record, so whatever stays in it would be seen by later users in the same
    // process.
    cRestartRecord& record = GetRestartRecord();
    // Reason 2: recall patch zero and reconnect as master.
    record.Reset();
    record.SetReconnect("Front of House", "10.0.0.3", true);
    record.SetRecallPatchZero(true);
    record.SetRestartReason(2);
    // Reason 5 follows in the same run: reconnect as slave, nothing recalled.
    record.Reset();
    record.SetReconnect("Monitors", "10.0.0.4", false);
    record.SetRestartReason(5);
    QCOMPARE(record.GetRestartReason(), 5);
    QCOMPARE(record.GetUnitName(), std::string("Monitors"));
    QCOMPARE(record.GetUnitAddress(), std::string("10.0.0.4"));
    QVERIFY(!record.GetConnectAsMaster());
    QVERIFY(!record.IsRecallPatchZeroRequired());
    // The next run clears only the reason; the reconnection stays for its restart task.
    record.ClearRestartReason();
    QVERIFY(!record.HasRestartReason());
    QVERIFY(record.IsReconnectRequired());
    record.Reset();
}

void tst_RestartRecord::showNameComesFromTheFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("name");
    QTest::newRow("archive") << QStringLiteral("/home/u/Shows/Sunday Service.tar.bz2") << QStringLiteral("Sunday Service");
    // Only the archive suffix goes. Cutting at the first dot would give "v1", cutting at the last
    // one "v1.2 final.tar".
    QTest::newRow("dots in the name") << QStringLiteral("/s/v1.2 final.tar.bz2") << QStringLiteral("v1.2 final");
    // Without the full archive suffix just the last suffix is removed.
    QTest::newRow("other suffix") << QStringLiteral("/s/Old.tar") << QStringLiteral("Old");
}

void tst_RestartRecord::showNameComesFromTheFile()
{
    QFETCH(QString, file);
    QFETCH(QString, name);
    cRestartRecord record;
    // The files need not exist, since the name is worked out from the path alone.
    record.SetShowRecall(sRestartShow { QFileInfo(file), 3 });
    QVERIFY(record.IsShowRecallRequired());
    QCOMPARE(record.GetShowToRecall().GetName(), name);
    QCOMPARE(record.GetShowToRecall().mLocation, 3);
    record.ClearShowRecall();
    QVERIFY(!record.IsShowRecallRequired());
}

VX_TEST_CLASS(tst_RestartRecord)

} // namespace tst_restartrecord

#include "tst_restartrecord.moc"
