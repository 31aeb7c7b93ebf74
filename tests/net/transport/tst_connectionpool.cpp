// The pool's ids with a real peer: 20 open connections, a 21st refused, the lowest freed id
// handed out again, and messages for ids without a connection dropped.
#include "net/transport/transporttesthelpers.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_connectionpool {

using vxtransporttest::cPeerProcess;
using vxtransporttest::cTransportRuntime;
using vxtransporttest::WaitFor;

class tst_ConnectionPool : public QObject
{
    Q_OBJECT

private slots:
    void twentyConnections()
    {
        cPeerProcess peer;
        QVERIFY(peer.Start());
        vxtest::cReportCapture reports;
        cTransportRuntime runtime(peer.Port(), false);
        cNetworkConnection& pool = runtime.Pool();

        for (UWORD expected = 1; expected <= 20; ++expected)
            QCOMPARE(pool.ConnectToHostBlocking("127.0.0.1"), expected);
        QCOMPARE(cNetworkConnection::GetNumberOfNetworkConnections(), UBYTE(20));
        QVERIFY(peer.WaitForLine(QStringLiteral("CONNECTIONS 20"), 10000));
        // Two connections to one host: the lower slot answers for it.
        QCOMPARE(pool.GetConnectionIdForHost("127.0.0.1"), UWORD(1));

        QCOMPARE(pool.ConnectToHostBlocking("127.0.0.1"), kNoConnection);
        QCOMPARE(reports.CountErrors(QStringLiteral("All availible connections are in use")), 1);

        // Free id 5: it is the next one handed out.
        QSignalSpy disconnected(&pool, &cNetworkConnection::ConnectionDisconnected);
        pool.DisconnectAtIndex(4);
        QCOMPARE(disconnected.count(), 1);
        QCOMPARE(disconnected.at(0).at(0).value<UWORD>(), UWORD(5));
        QVERIFY(WaitFor([] { return cNetworkConnection::GetNumberOfNetworkConnections() == 19; }, 5000));
        QVERIFY(peer.WaitForLine(QStringLiteral("CONNECTIONS 19"), 5000));
        QCOMPARE(pool.ConnectToHostBlocking("127.0.0.1"), UWORD(5));
        QCOMPARE(cNetworkConnection::GetNumberOfNetworkConnections(), UBYTE(20));

        vxtransporttest::Spin(500); // the greeting of connection 5 gives it its UDP path
        // Messages for ids without a connection go nowhere; only the good one arrives.
        cVXNetMessage change(2);
        change.SetDestination(peer.Handle(QStringLiteral("Peer Fader")));
        change.SetMethod(PARAMETER_BASE);
        const std::pair<UWORD, UWORD> sends[] = { { 0xFFFF, 1 }, { 21, 2 }, { 5, 3 } };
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
