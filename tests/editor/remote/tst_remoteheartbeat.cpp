// A unit that stops answering (kill -STOP) while connected: its heartbeat falls silent and after
// 29 to 30 seconds the editor shows "Lost communication to unit" and is idle again; the link
// manager hears that the connection closed, also on this path. Takes about 30 seconds.
#include "editor/remote/remoteendtoend.h"
#include "editor/remote/remotelosstesthelpers.h"
#include "support/testregistry.h"

#include <QElapsedTimer>
#include <QTest>

namespace tst_remoteheartbeat {

using namespace vxremotetest;
using tManager = cRemoteConnectionManager;

class tst_RemoteHeartbeat : public QObject
{
    Q_OBJECT

private slots:
    void silentUnitIsLostAfterTheHeartbeatTimeOut();
};

void tst_RemoteHeartbeat::silentUnitIsLostAfterTheHeartbeatTimeOut()
{
    vxunittest::cUnitProcess unit;
    QVERIFY(unit.Start({}));
    cEditorSide editor(unit.Port());
    cCountingLinkKind* links = nullptr;
    editor.Manager().SetParameterLinkManager(MakeCountingLinkManager(links));

    editor.Connect(true);
    QVERIFY(editor.WaitForState(tManager::CONNECTED_STATE));
    editor.Spin(1500); // a heartbeat or two has arrived
    QCOMPARE(editor.Watcher().Titles(), QStringList({ "Warning" })); // connecting as master asks first
    editor.Watcher().ClearSeen();
    editor.mStates.clear();

    QElapsedTimer silence;
    unit.Pause();
    silence.start();
    const bool lost = editor.WaitForState(tManager::IDLE_STATE, 45000);
    const qint64 elapsed = silence.elapsed();
    unit.Resume();
    QVERIFY(lost);
    // 30 one-second steps after the last heartbeat (which came up to a second before the pause).
    QVERIFY2(elapsed >= 27000 && elapsed <= 36000, qPrintable(QString::number(elapsed)));
    QCOMPARE(editor.mStates, QList<tManager::eState>({ tManager::DISCONNECTING_STATE, tManager::IDLE_STATE }));
    QTRY_COMPARE(editor.Watcher().Texts(), QStringList({ "Lost communication to unit" }));
    QCOMPARE(editor.Watcher().Titles(), QStringList({ "Disconnected" }));
    // The disconnection that follows the loss finds the address cleared: one error, one notice.
    editor.Spin(500);
    QCOMPARE(editor.mErrors, QList<tManager::eError>({ tManager::LOST_COMMS_ERROR }));
    QCOMPARE(links->mClosed.load(), 1);
    QCOMPARE(editor.Pool().GetConnectionIdForHost(cEditorSide::kUnitAddress), kNoConnection);
}

VX_TEST_CLASS(tst_RemoteHeartbeat)

} // namespace tst_remoteheartbeat

#include "tst_remoteheartbeat.moc"
