// The bound on the bytes waiting for a peer: a peer that stops reading (frozen with SIGSTOP) is
// closed once the waiting bytes pass the limit, like a socket error, long before its heartbeat
// runs out; the id is handed out again. Traffic the peer keeps up with never trips it, however
// much is sent in all.
#include "net/transport/connectionthreadbase.h"
#include "net/transport/heartbeatwatch.h"
#include "net/transport/transporttesthelpers.h"
#include "net/transport/vxnettcpserver.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace tst_sendbufferlimit {

using vxtransporttest::cPeerProcess;
using vxtransporttest::cTransportRuntime;
using vxtransporttest::WaitFor;

constexpr qint64 kSendLimitTestLimit = qint64(4) * 1024 * 1024;
// How long a step may take to come (the connection, a round's answer, the close): generous, for a
// loaded machine; each wait ends as soon as its condition holds.
constexpr int kSendLimitTestWaitMs = 60000;
// The largest payload the receiving router pools (its large pool holds 50 of them).
constexpr UWORD kSendLimitTestPayload = 15000;

cVXNetMessage SendLimitBulkMessage(UWORD destination, UWORD source)
{
    cVXNetMessage message(kSendLimitTestPayload);
    message.SetConnectionId(1);
    message.SetDestination(destination);
    message.SetSource(source);
    message.SetMethod(kFirstParameterMethod);
    for (UWORD i = 0; i < kSendLimitTestPayload; i += 2)
        message.SetUWORD(i, i);
    return message;
}

class tst_SendBufferLimit : public QObject
{
    Q_OBJECT

private:
    // Opens connection 1 to or from the peer and waits for its greeting. The server (peer opens)
    // is kept in `server`.
    static bool Open(bool localOpens, cTransportRuntime& runtime, cPeerProcess& peer,
                     std::unique_ptr<cVXNetTCPServer>& server)
    {
        if (localOpens) {
            if (runtime.Pool().ConnectToHostBlocking("127.0.0.1") != 1)
                return false;
        } else {
            server = std::make_unique<cVXNetTCPServer>(nullptr, quint16(0));
            peer.Command("connect 127.0.0.1 " + QByteArray::number(server->serverPort()));
            if (!peer.WaitForLine(QStringLiteral("CONNECTED 1"), kSendLimitTestWaitMs))
                return false;
        }
        // The UDP connection is made at the greeting (at once on the opening side).
        return WaitFor([&] {
            cConnectionThreadBase* thread = runtime.Pool().GetThreadAtIndex(1);
            return thread && thread->HasUDPConnection()
                   && runtime.Pool().GetConnectionIdForHost("127.0.0.1") == UWORD(1);
        }, kSendLimitTestWaitMs);
    }

private slots:
    void frozenPeerIsClosedAtTheLimit_data()
    {
        QTest::addColumn<bool>("localOpens");
        QTest::newRow("local side opened (client)") << true;
        QTest::newRow("peer opened (server side)") << false;
    }

    void frozenPeerIsClosedAtTheLimit()
    {
        QFETCH(bool, localOpens);
        // Declared before the runtime, whose teardown stops the heartbeat watcher's thread.
        QElapsedTimer clock;
        clock.start();
        vxtransporttest::cHeartbeatWatch watch([&clock] { return clock.elapsed(); });
        cPeerProcess peer;
        QVERIFY(peer.Start());
        vxtest::cReportCapture reports;
        cTransportRuntime runtime(peer.Port());
        QVERIFY(watch.Attach(runtime.Pool()));
        cNetworkConnection::SetSendBufferLimit(kSendLimitTestLimit);
        QSignalSpy disconnected(&runtime.Pool(), &cNetworkConnection::ConnectionDisconnected);
        QSignalSpy lost(&runtime.Pool(), &cNetworkConnection::LostComms);
        std::unique_ptr<cVXNetTCPServer> server;
        QVERIFY(Open(localOpens, runtime, peer, server));
        const UWORD sink = peer.Handle(QStringLiteral("Bench Sink"));
        QVERIFY(sink != 0);

        QVERIFY(peer.Pause());
        const qint64 frozenAt = clock.elapsed();
        // Send until the connection goes, at most 64 times the limit: a sender that is bounded
        // neither blocks nor grows without end, and the loop ends either way.
        const cVXNetMessage message = SendLimitBulkMessage(sink, 1);
        qint64 sent = 0;
        while (disconnected.isEmpty() && sent < 64 * kSendLimitTestLimit) {
            for (int i = 0; i < 16; ++i) {
                runtime.Pool().SendMessage(message);
                sent += kSendLimitTestPayload + 12;
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        }
        QVERIFY(WaitFor([&] { return disconnected.count() >= 1; }, kSendLimitTestWaitMs));
        // Well before the heartbeat loss (30 one-second steps) could have ended it: within 15 s,
        // and the time the watcher's steps took beyond their second (a starved machine stretches
        // the loss just as much).
        const qint64 closedAt = clock.elapsed();
        const vxtransporttest::cHeartbeatWatch::sSteps steps = watch.StepsBetween(frozenAt, closedAt);
        QVERIFY2(closedAt - frozenAt < 15000 + steps.mStretchMs,
                 qPrintable(QStringLiteral("closed %1 ms after the freeze, %2 steps stretched by %3 ms")
                                .arg(closedAt - frozenAt).arg(steps.mCount).arg(steps.mStretchMs)));
        QVERIFY(sent > kSendLimitTestLimit);
        QCOMPARE(disconnected.at(0).at(0).value<UWORD>(), UWORD(1));
        QCOMPARE(disconnected.at(0).at(1).value<std::string>(), std::string("127.0.0.1"));
        QCOMPARE(disconnected.at(0).at(2).toBool(), true);
        QCOMPARE(disconnected.at(0).at(3).value<QAbstractSocket::SocketError>(), QAbstractSocket::SocketResourceError);
        QCOMPARE(reports.CountErrors(QStringLiteral("Send buffer to 127.0.0.1 over 4194304 bytes, closing connection")),
                 1);
        QVERIFY(WaitFor([] { return cNetworkConnection::GetNumberOfNetworkConnections() == 0; }, kSendLimitTestWaitMs));
        QCOMPARE(runtime.Pool().GetConnectionIdForHost("127.0.0.1"), kNoConnection);
        QVERIFY(reports.Events().contains(localOpens ? QStringLiteral("127.0.0.1 Disconnected (VXNet)")
                                                     : QStringLiteral("127.0.0.1 - Server Side Disconnected (VXNet)")));

        // Sends to the closed connection are dropped; nothing more is reported or signalled.
        runtime.Pool().SendMessage(message);
        vxtransporttest::Spin(500);
        QCOMPARE(disconnected.count(), 1);
        QCOMPARE(lost.count(), 0);
        QCOMPARE(reports.CountErrors(QStringLiteral("Send buffer to")), 1);

        // The id is free again: the next connection gets it.
        peer.Resume();
        server.reset();
        QCOMPARE(runtime.Pool().ConnectToHostBlocking("127.0.0.1"), UWORD(1));
        QVERIFY(WaitFor([] { return cNetworkConnection::GetNumberOfNetworkConnections() == 1; }, kSendLimitTestWaitMs));
    }

    // A peer that keeps reading gets many times the limit in all without the connection ending:
    // the bound is on what waits, not on what was sent.
    void readingPeerIsNeverCut()
    {
        cPeerProcess peer;
        QVERIFY(peer.Start());
        vxtest::cReportCapture reports;
        cTransportRuntime runtime(peer.Port());
        cNetworkConnection::SetSendBufferLimit(kSendLimitTestLimit);
        QSignalSpy disconnected(&runtime.Pool(), &cNetworkConnection::ConnectionDisconnected);
        vxtest::cRecordingProbe asker("Send Limit Asker", 1);
        std::unique_ptr<cVXNetTCPServer> server;
        QVERIFY(Open(true, runtime, peer, server));
        const UWORD sink = peer.Handle(QStringLiteral("Bench Sink"));
        QVERIFY(sink != 0);

        // Rounds of about 600 kB, each confirmed by the sink's count: 24 rounds, over three times
        // the limit in all.
        const cVXNetMessage message = SendLimitBulkMessage(sink, asker.GetHandle());
        constexpr int kPerRound = 40;
        cVXNetMessage countRequest(0);
        countRequest.SetConnectionId(1);
        countRequest.SetDestination(sink);
        countRequest.SetSource(asker.GetHandle());
        countRequest.SetMethod(0x100);
        for (int round = 1; round <= 24; ++round) {
            for (int i = 0; i < kPerRound; ++i)
                runtime.Pool().SendMessage(message);
            runtime.Pool().SendMessage(countRequest);
            // A close ends the wait at once: no answer comes after it.
            WaitFor([&] { return asker.Count(kFirstParameterMethod) == round || !disconnected.isEmpty(); },
                    kSendLimitTestWaitMs);
            QVERIFY2(asker.Count(kFirstParameterMethod) == round, qPrintable(QString::number(round)));
            QCOMPARE(asker.ReceivedWithMethod(kFirstParameterMethod).back().GetULONG(0), ULONG(kPerRound));
        }
        QCOMPARE(disconnected.count(), 0);
        QCOMPARE(runtime.Pool().GetConnectionIdForHost("127.0.0.1"), UWORD(1));
        QCOMPARE(reports.CountErrors(QStringLiteral("Send buffer to")), 0);
    }
};

VX_TEST_CLASS(tst_SendBufferLimit)

} // namespace tst_sendbufferlimit

#include "tst_sendbufferlimit.moc"
