// A unit that stops answering (kill -STOP) while connected: its heartbeat falls silent and after
// 29 to 30 seconds the editor shows "Lost communication to unit" and is idle again; the link
// manager hears that the connection closed, also on this path. Takes about 30 seconds.
#include "editor/remote/remoteendtoend.h"
#include "editor/remote/remotelosstesthelpers.h"
#include "net/transport/lostcommsreceivercontroller.h"
#include "net/transport/lostcommsreceiverworker.h"
#include "support/testregistry.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QTest>

#include <algorithm>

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
    // Written on the heartbeat watcher's thread; declared before the editor, which stops it.
    QMutex watchLock;
    QList<qint64> steps;
    qint64 lostAt = -1;
    QElapsedTimer silence;
    vxunittest::cUnitProcess unit;
    QVERIFY(unit.Start({}));
    cEditorSide editor(unit.Port());
    cLostCommsReceiverController* watcher = editor.Pool().GetLostCommsReceiver();
    QVERIFY(watcher);
    cCountingLinkKind* links = nullptr;
    editor.Manager().SetParameterLinkManager(MakeCountingLinkManager(links));

    editor.Connect(true);
    QVERIFY(editor.WaitForState(tManager::CONNECTED_STATE));
    editor.Spin(1500);
    QCOMPARE(editor.Watcher().Titles(), QStringList({ "Warning" })); // connecting as master asks first
    editor.Watcher().ClearSeen();
    editor.mStates.clear();
    // The watch starts at the greeting, long before the connect ends on a busy machine: the
    // silence is timed from a heartbeat the editor has taken in since (the countdown full again).
    const UWORD connectionId = editor.Manager().GetConnectionId();
    QVERIFY(connectionId != kNoConnection);
    QTRY_VERIFY_WITH_TIMEOUT(watcher->GetCountdown(connectionId) == cLostCommsReceiverWorker::kCountdownSteps, 10000);

    silence.start();
    connect(watcher, &cLostCommsReceiverController::Stepped, watcher, [&] {
        QMutexLocker locker(&watchLock);
        steps.append(silence.elapsed());
    }, Qt::DirectConnection);
    connect(&editor.Pool(), &cNetworkConnection::LostComms, watcher, [&] {
        QMutexLocker locker(&watchLock);
        if (lostAt < 0)
            lostAt = silence.elapsed();
    }, Qt::DirectConnection);
    QVERIFY(unit.Pause());
    const qint64 pausedAt = silence.elapsed();
    const int countdownAtPause = watcher->GetCountdown(connectionId);
    const bool lost = editor.WaitForState(tManager::IDLE_STATE, 45000);
    const qint64 elapsed = silence.elapsed();
    unit.Resume();
    QVERIFY(lost);
    QMutexLocker locker(&watchLock);
    QVERIFY2(lostAt >= 0, "the connection ended without the heartbeat loss");
    // The rule counts one-second steps, so a starved watcher thread stretches it: the time its
    // steps took beyond their second is allowed on top.
    qint64 stretch = 0;
    int counted = 0;
    qint64 previous = -1;
    for (const qint64 at : std::as_const(steps)) {
        if (at < pausedAt || at > lostAt)
            continue;
        ++counted;
        if (previous >= 0)
            stretch += std::max<qint64>(0, at - previous - cLostCommsReceiverWorker::kPeriodMs);
        previous = at;
    }
    const qint64 silent = lostAt - pausedAt;
    const QString detail = QStringLiteral("lost %1 ms after the pause (countdown %2 then, the pause took %3 ms), "
                                          "%4 steps, stretched by %5 ms, idle %6 ms after the pause")
                               .arg(silent).arg(countdownAtPause).arg(pausedAt).arg(counted).arg(stretch)
                               .arg(elapsed - pausedAt);
    locker.unlock();
    // 30 one-second steps after the last heartbeat (which came up to a second before the pause).
    QVERIFY2(silent >= 27000 && silent <= 36000 + stretch, qPrintable(detail));
    QVERIFY2(elapsed <= lostAt + 5000, qPrintable(detail));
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
