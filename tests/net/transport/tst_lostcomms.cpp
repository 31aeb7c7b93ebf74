// The heartbeat's loss rule between two processes: a peer frozen with SIGSTOP is declared lost at
// the 30th one-second step of the watcher after its last heartbeat (29 to 30 s on a machine that
// keeps the watcher's timer on time), once, and the connection is removed without a farewell; the
// thawed peer finds its socket closed and removes its side at once.
// Takes about 35 s (ctest label "slow").
#include "net/transport/heartbeatwatch.h"
#include "net/transport/transporttesthelpers.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_lostcomms {

using vxtransporttest::cPeerProcess;
using vxtransporttest::cTransportRuntime;
using vxtransporttest::cWireTap;
using vxtransporttest::WaitFor;

class tst_LostComms : public QObject
{
    Q_OBJECT

private slots:
    void frozenPeerIsDeclaredLost()
    {
        cPeerProcess peer;
        QVERIFY(peer.Start());
        cWireTap tap(peer.Port());
        vxtest::cReportCapture reports;
        // Declared before the runtime, whose teardown stops the watcher's thread.
        vxtransporttest::cHeartbeatWatch watch([&tap] { return tap.Now(); });
        cTransportRuntime runtime(tap.Port());
        QVERIFY(watch.Attach(runtime.Pool()));
        QSignalSpy lost(&runtime.Pool(), &cNetworkConnection::LostComms);
        QSignalSpy disconnected(&runtime.Pool(), &cNetworkConnection::ConnectionDisconnected);

        QCOMPARE(runtime.Pool().ConnectToHostBlocking("127.0.0.1"), UWORD(1));
        // Beating for a few seconds: watching began at the greeting, so a loss counted from
        // there would come too early below.
        QVERIFY(WaitFor([&] { return tap.Datagrams(false).size() >= 4; }, 10000));
        QVERIFY(peer.Pause());
        const qint64 pausedAt = tap.Now();

        // A connection that closes without the loss fails at once.
        if (!WaitFor([&] { return lost.count() == 1 || disconnected.count() > 0; }, 40000) || lost.count() != 1) {
            // An end of the peer is taken in by the event loop.
            WaitFor([&] { return !peer.IsRunning(); }, 500);
            QFAIL(qPrintable(QStringLiteral("not declared lost; %1 ms after the pause the peer is %2, %3 closes")
                                 .arg(tap.Now() - pausedAt).arg(peer.EndDescription()).arg(disconnected.count())));
        }
        const qint64 lastBeat = tap.Datagrams(false).back().mAtMs;
        QVERIFY(lastBeat <= pausedAt);
        const qint64 lostAt = watch.LostAt();
        QVERIFY(lostAt >= 0);
        const vxtransporttest::cHeartbeatWatch::sSteps steps = watch.StepsBetween(lastBeat, lostAt);
        const QString detail = QStringLiteral("%1 ms after the last heartbeat, %2 steps, stretched by %3 ms")
                                   .arg(lostAt - lastBeat).arg(steps.mCount).arg(steps.mStretchMs);
        // Declared at the 30th one-second step after the last heartbeat was taken in: the tap
        // passed it on a moment before, so one step may fall between the two. A starved watcher
        // thread stretches the steps; only that stretch is allowed on top of the 30 s.
        QVERIFY2(steps.mCount == 30 || steps.mCount == 31, qPrintable(detail));
        QVERIFY2(lostAt - lastBeat >= 28900 && lostAt - lastBeat <= 30800 + steps.mStretchMs, qPrintable(detail));
        QCOMPARE(lost.at(0).at(0).value<UWORD>(), UWORD(1));
        QCOMPARE(lost.at(0).at(1).value<std::string>(), std::string("127.0.0.1"));

        QVERIFY(WaitFor([&] { return disconnected.count() == 1; }, 5000));
        QVERIFY(WaitFor([] { return cNetworkConnection::GetNumberOfNetworkConnections() == 0; }, 5000));
        QVERIFY(WaitFor([&] { return tap.ClientClosed(); }, 5000));
        QCOMPARE(reports.Events().count(QStringLiteral("Communication lost to unit - 127.0.0.1")), 1);
        QCOMPARE(tap.CountFrames(true, QByteArray::fromHex("e00003425945e7")), 0);

        // Thawed, the peer finds its socket closed without a farewell and removes the connection
        // at once, long before its own heartbeat would run out.
        peer.Resume();
        QVERIFY(peer.WaitForLine(QStringLiteral("DISCONNECTED "), 5000));
        QCOMPARE(peer.CountLines(QStringLiteral("LOSTCOMMS")), 0);
        QCOMPARE(lost.count(), 1);
        QCOMPARE(disconnected.count(), 1);
    }
};

VX_TEST_CLASS(tst_LostComms)

} // namespace tst_lostcomms

#include "tst_lostcomms.moc"
