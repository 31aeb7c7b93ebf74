// The pool's ids: 20 outgoing connections, a 21st refused, the lowest freed id handed out
// again; a peer (the same pool in another process) accepts only 19 and keeps the last id for its
// own outgoing connections, and the connection it refuses ends here at once; messages for ids
// without a connection are dropped.
#include "net/core/netmethods.h"
#include "net/transport/clientconnectionthread.h"
#include "net/transport/connectionthreadbase.h"
#include "net/transport/transporttesthelpers.h"
#include "support/nettesthelpers.h"
#include "support/silentlistener.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QThread>
#include <QTcpSocket>
#include <QDeadlineTimer>
#include <QTest>
#include <sys/socket.h>
#include <memory>
#include <vector>

namespace tst_connectionpool {

using vxtransporttest::cPeerProcess;
using vxtransporttest::cTransportRuntime;
using vxtransporttest::WaitFor;

class tst_ConnectionPool : public QObject
{
    Q_OBJECT

private slots:
    void twentyOutgoingConnections()
    {
        // A plain listener that keeps every socket: no pool on the far side, no greeting.
        QTcpServer far;
        QVERIFY(far.listen(QHostAddress::LocalHost, 0));
        std::vector<std::unique_ptr<QTcpSocket>> held;
        connect(&far, &QTcpServer::newConnection, &far, [&] {
            while (QTcpSocket* socket = far.nextPendingConnection())
                held.emplace_back(socket);
        });
        vxtest::cReportCapture reports;
        cTransportRuntime runtime(far.serverPort(), false);
        cNetworkConnection& pool = runtime.Pool();

        for (UWORD expected = 1; expected <= 20; ++expected)
            QCOMPARE(pool.ConnectToHostBlocking("127.0.0.1"), expected);
        QCOMPARE(cNetworkConnection::GetNumberOfNetworkConnections(), UBYTE(20));
        // Twenty connections to one host: the one made last answers for it.
        QCOMPARE(pool.GetConnectionIdForHost("127.0.0.1"), UWORD(20));

        QCOMPARE(pool.ConnectToHostBlocking("127.0.0.1"), kNoConnection);
        QCOMPARE(reports.CountErrors(QStringLiteral("All availible connections are in use")), 1);

        // Free id 5: it is the next one handed out.
        QSignalSpy disconnected(&pool, &cNetworkConnection::ConnectionDisconnected);
        pool.DisconnectAtIndex(4);
        QCOMPARE(disconnected.count(), 1);
        QCOMPARE(disconnected.at(0).at(0).value<UWORD>(), UWORD(5));
        QVERIFY(WaitFor([] { return cNetworkConnection::GetNumberOfNetworkConnections() == 19; }, 5000));
        QCOMPARE(pool.ConnectToHostBlocking("127.0.0.1"), UWORD(5));
        QCOMPARE(cNetworkConnection::GetNumberOfNetworkConnections(), UBYTE(20));
    }

    // Two connections of this program's to one host, as when a connect is cancelled and made
    // again at once: a lookup by the host gives the one that goes on, the one made last when both
    // do. The close asked for is not carried out yet (the pool's thread has not run since).
    void aLookupGivesTheConnectionThatGoesOn_data()
    {
        QTest::addColumn<int>("closing"); // the connection asked to close, 0: none
        QTest::addColumn<int>("found");
        QTest::newRow("both go on") << 0 << 2;
        QTest::newRow("the first closing") << 1 << 2;
        QTest::newRow("the second closing") << 2 << 1;
    }

    void aLookupGivesTheConnectionThatGoesOn()
    {
        QFETCH(int, closing);
        QFETCH(int, found);
        QTcpServer far;
        QVERIFY(far.listen(QHostAddress::LocalHost, 0));
        cTransportRuntime runtime(far.serverPort(), false);
        cNetworkConnection& pool = runtime.Pool();
        QCOMPARE(pool.ConnectToHostBlocking("127.0.0.1"), UWORD(1));
        QCOMPARE(pool.ConnectToHostBlocking("127.0.0.1"), UWORD(2));
        if (closing)
            QVERIFY(pool.DisconnectConnection(UWORD(closing)));

        QCOMPARE(int(pool.GetConnectionIdForHost("127.0.0.1")), found);
        QCOMPARE(int(pool.GetOutgoingConnectionIdForHost("127.0.0.1")), found);
        bool opening = true;
        QCOMPARE(int(pool.GetConnectionForHost("127.0.0.1", opening)), found);
        QVERIFY(!opening);
    }

    // A connection ConnectToHost opened is found once it is made, before the pool's thread has
    // handled its report: the attempt that opened it may already send on it.
    void aConnectionIsFoundOnceMade()
    {
        QTcpServer far;
        QVERIFY(far.listen(QHostAddress::LocalHost, 0));
        cTransportRuntime runtime(far.serverPort(), false);
        cNetworkConnection& pool = runtime.Pool();
        cClientConnectionThread* thread = pool.ConnectToHost("127.0.0.1");
        QVERIFY(thread);
        thread->WaitForAttemptFinished();
        QVERIFY(thread->IsConnected());

        QCOMPARE(pool.GetConnectionIdForHost("127.0.0.1"), thread->GetConnectionId());
        bool opening = true;
        QCOMPARE(pool.GetConnectionForHost("127.0.0.1", opening), thread->GetConnectionId());
        QVERIFY(!opening);
        QCOMPARE(pool.GetThreadAtIndex(thread->GetConnectionId()), static_cast<cConnectionThreadBase*>(thread));
        QCOMPARE(cNetworkConnection::GetNumberOfNetworkConnections(), UBYTE(1));
    }

    // A find of an object on a host waits for the attempt to connect to it. When a lookup meanwhile
    // places the connection made (before the pool's thread has handled the attempt's report), the
    // find still goes out on it.
    void aFindWaitingForTheAttemptGoesOnWhenALookupPlacedItsConnection()
    {
        QTcpServer far;
        QVERIFY(far.listen(QHostAddress::LocalHost, 0));
        cTransportRuntime runtime(far.serverPort(), false);
        cNetworkConnection& pool = runtime.Pool();
        vxtest::cRecordingProbe finder("Unit Object Finder");
        const QByteArray path("127.0.0.1/Far Object");
        std::vector<UBYTE> payload(path.begin(), path.end());
        payload.push_back(0);
        runtime.Runtime().Post(vxtest::MakeMessage(0, M_REG_FIND_OBJECT, payload, finder.GetHandle()));
        QVERIFY(runtime.Runtime().WaitUntilIdle());
        // The pool's thread starts the attempt the find asked for, and handles nothing else yet.
        QCoreApplication::sendPostedEvents(&pool, QEvent::MetaCall);
        QDeadlineTimer deadline(10000);
        UWORD connection = kNoConnection;
        while ((connection = pool.GetOutgoingConnectionIdForHost("127.0.0.1")) == kNoConnection && !deadline.hasExpired())
            QThread::msleep(2);
        QVERIFY(connection != kNoConnection);

        QTcpSocket* socket = nullptr;
        QByteArray received;
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         if (!socket && far.hasPendingConnections())
                             socket = far.nextPendingConnection();
                         if (socket)
                             received += socket->readAll();
                         return received.contains("Far Object");
                     },
                     10000),
                 received.toHex().constData());
    }

    // A find of a unit path that waits for an attempt under way (the editor's own connect) goes on
    // over the new connection also when a lookup placed that connection before its report was
    // handled, as any send or find on the pump may.
    void aFindWaitingForAConnectionPlacedEarlyGoesOn()
    {
        vxtest::cSilentListener far;
        cTransportRuntime runtime(far.Port(), false);
        cNetworkConnection::SetConnectTimeout(60000); // the next runtime sets it back
        cNetworkConnection& pool = runtime.Pool();
        vxtest::cRecordingProbe requester("Requester");
        cClientConnectionThread* thread = pool.ConnectToHost("127.0.0.1");
        QVERIFY(thread);
        const QByteArray path("127.0.0.1/Remote Object");
        std::vector<UBYTE> payload(path.begin(), path.end());
        payload.push_back(0);
        runtime.Runtime().Post(vxtest::MakeMessage(0, M_REG_FIND_OBJECT, payload, requester.GetHandle()));
        QVERIFY(runtime.Runtime().WaitUntilIdle());
        QVERIFY(thread->IsAttemptingConnection()); // the find waits for this attempt

        // The queue is emptied: the attempt's next SYN is answered.
        QVERIFY(far.Accept(5000) >= 0);
        thread->WaitForAttemptFinished();
        QVERIFY(thread->IsConnected());
        QCOMPARE(pool.GetConnectionIdForHost("127.0.0.1"), thread->GetConnectionId());
        const int unit = far.Accept(5000);
        QVERIFY(unit >= 0);

        QByteArray received;
        const bool forwarded = WaitFor(
            [&] {
                char bytes[4096];
                const ssize_t count = ::recv(unit, bytes, sizeof bytes, MSG_DONTWAIT);
                if (count > 0)
                    received.append(bytes, static_cast<qsizetype>(count));
                return received.contains(QByteArray("Remote Object", 14));
            },
            5000);
        QVERIFY2(forwarded, received.toHex(' ').constData());
        QCOMPARE(requester.Count(M_REPLY_FAIL), 0);
    }

    void peerKeepsAnIdForItsOwnConnections()
    {
        cPeerProcess peer;
        QVERIFY(peer.Start());
        vxtest::cReportCapture reports;
        cTransportRuntime runtime(peer.Port(), false);
        cNetworkConnection& pool = runtime.Pool();
        QSignalSpy disconnected(&pool, &cNetworkConnection::ConnectionDisconnected);

        for (UWORD expected = 1; expected <= 19; ++expected)
            QCOMPARE(pool.ConnectToHostBlocking("127.0.0.1"), expected);
        QVERIFY(peer.WaitForLine(QStringLiteral("CONNECTIONS 19"), 10000));

        // The 20th is accepted by the peer's socket layer and closed by its pool: it ends here
        // at once (no heartbeat runs), and the peer reports the refusal once.
        QCOMPARE(pool.ConnectToHostBlocking("127.0.0.1"), UWORD(20));
        QVERIFY(WaitFor([&] { return disconnected.count() == 1; }, 5000));
        QCOMPARE(disconnected.at(0).at(0).value<UWORD>(), UWORD(20));
        QVERIFY(WaitFor([] { return cNetworkConnection::GetNumberOfNetworkConnections() == 19; }, 5000));
        QVERIFY(peer.WaitForLine(QStringLiteral("All availible connections are in use"), 5000));
        QCOMPARE(peer.CountLines(QStringLiteral("CONNECTIONS 20")), 0);

        // The greeting gives connection 5 its UDP path.
        QVERIFY(WaitFor([&] { return pool.GetThreadAtIndex(5) && pool.GetThreadAtIndex(5)->HasUDPPath(); }, 5000));
        // Messages for ids without a connection go nowhere; only the good one arrives.
        cVXNetMessage change(2);
        change.SetDestination(peer.Handle(QStringLiteral("Peer Fader")));
        change.SetMethod(kFirstParameterMethod);
        const std::pair<UWORD, UWORD> sends[] = { { 0xFFFF, 1 }, { 21, 2 }, { 20, 4 }, { 5, 3 } };
        for (const auto& [connection, value] : sends) {
            change.SetConnectionId(connection);
            change.SetUWORD(value, 0);
            SendNetMessage(change);
            SendNetMessageUDP(change);
        }
        QVERIFY(peer.WaitForLine(QStringLiteral("VALUE Peer Fader=1000 3 "), 5000, 2)); // by TCP and UDP
        vxtransporttest::Spin(300);
        QCOMPARE(peer.CountLines(QStringLiteral("VALUE")), 2);
    }
};

VX_TEST_CLASS(tst_ConnectionPool)

} // namespace tst_connectionpool

#include "tst_connectionpool.moc"
