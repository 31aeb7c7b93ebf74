// A unit that stops answering (kill -STOP) while connected: its heartbeat falls silent and after
// 29 to 30 seconds the editor shows "Lost communication to unit" and is idle again; the link
// manager hears that the connection closed, also on this path. Takes about 30 seconds.
#include "editor/remote/remoteendtoend.h"
#include "editor/remote/remotelosstesthelpers.h"
#include "net/transport/heartbeatwatch.h"
#include "support/testregistry.h"

#include <QElapsedTimer>
#include <QMutex>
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
    // Declared before the editor, whose teardown stops the heartbeat watcher's thread.
    QElapsedTimer silence;
    silence.start();
    vxtransporttest::cHeartbeatWatch watch([&silence] { return silence.elapsed(); });
    // How the pool saw connections end (the socket error, -1 for none), told on its own thread.
    QMutex closesLock;
    QStringList closes;
    vxunittest::cUnitProcess unit;
    QVERIFY(unit.Start({}));
    cEditorSide editor(unit.Port());
    QVERIFY(watch.Attach(editor.Pool()));
    cCountingLinkKind* links = nullptr;
    editor.Manager().SetParameterLinkManager(MakeCountingLinkManager(links));

    QObject::connect(
        &editor.Pool(), &cNetworkConnection::ConnectionDisconnected, &editor.Pool(),
        [&](UWORD, std::string, bool errorOccurred, QAbstractSocket::SocketError error) {
            const qint64 at = silence.elapsed();
            QMutexLocker locker(&closesLock);
            closes << QStringLiteral("%1 at %2 ms").arg(errorOccurred ? int(error) : -1).arg(at);
        },
        Qt::DirectConnection);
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
    QTRY_VERIFY_WITH_TIMEOUT(watch.Watcher()->GetCountdown(connectionId) == cLostCommsReceiverWorker::kCountdownSteps, 10000);

    QVERIFY(unit.Pause());
    const qint64 pausedAt = silence.elapsed();
    const int countdownAtPause = watch.Watcher()->GetCountdown(connectionId);
    const bool lost = editor.WaitForState(tManager::IDLE_STATE, 45000);
    const qint64 elapsed = silence.elapsed();
    unit.Resume();
    QVERIFY(lost);
    const qint64 lostAt = watch.LostAt();
    if (lostAt < 0) {
        QStringList states;
        for (const tManager::eState state : editor.mStates)
            states << QString::number(int(state));
        QStringList errors;
        for (const tManager::eError error : editor.mErrors)
            errors << QString::number(int(error));
        QString closed;
        {
            QMutexLocker locker(&closesLock);
            closed = closes.join(QStringLiteral(", "));
        }
        // The unit's own account: whether it still runs, and what it said of its connections.
        unit.WaitForLine(QStringLiteral("DISCONNECTED"), 1000);
        const QString unitState = unit.EndDescription();
        const QStringList said = unit.LinesWith(QStringLiteral("ERROR:"))
                                 + unit.LinesWith(QStringLiteral("DISCONNECTED"))
                                 + unit.LinesWith(QStringLiteral("LOSTCOMMS"));
        QFAIL(qPrintable(QStringLiteral("the connection ended without the heartbeat loss, %1 ms after the pause "
                                        "(countdown %2 then, pause at %3 ms); states %4, errors %5, closes (socket "
                                        "error, -1 for none) %6, texts: %7; unit %8: %9")
                             .arg(elapsed - pausedAt)
                             .arg(countdownAtPause)
                             .arg(pausedAt)
                             .arg(states.join(QLatin1Char(' ')))
                             .arg(errors.join(QLatin1Char(' ')))
                             .arg(closed)
                             .arg(editor.Watcher().Texts().join(QStringLiteral(" | ")))
                             .arg(unitState)
                             .arg(said.join(QStringLiteral(" | ")))));
    }
    const vxtransporttest::cHeartbeatWatch::sSteps steps = watch.StepsBetween(pausedAt, lostAt);
    const qint64 silent = lostAt - pausedAt;
    const QString detail = QStringLiteral("lost %1 ms after the pause (countdown %2 then), %3 steps, stretched by "
                                          "%4 ms, idle %5 ms after the pause")
                               .arg(silent).arg(countdownAtPause).arg(steps.mCount).arg(steps.mStretchMs)
                               .arg(elapsed - pausedAt);
    // 30 one-second steps after the last heartbeat (which came up to a second before the pause).
    QVERIFY2(silent >= 27000 && silent <= 36000 + steps.mStretchMs, qPrintable(detail));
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
