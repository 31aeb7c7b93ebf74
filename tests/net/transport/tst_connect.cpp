// Opening connections: by dotted address or by a unit name found by discovery, refused and
// unresolvable hosts, and the time limit of a connect that gets no answer.
#include "net/discovery/multiunitfinder.h"
#include "net/transport/clientconnectionthread.h"
#include "net/transport/transporttesthelpers.h"
#include "support/nettesthelpers.h"
#include "support/silentlistener.h"
#include "support/testregistry.h"

#include <QElapsedTimer>
#include <QTest>

namespace tst_connect {

using vxtransporttest::cPeerProcess;
using vxtransporttest::cTransportRuntime;
using vxtest::cSilentListener;
using vxtransporttest::WaitFor;

quint16 UnusedTcpPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort(); // closed again when the server goes
}

class tst_Connect : public QObject
{
    Q_OBJECT

private slots:
    void connectByUnitName()
    {
        cPeerProcess peer;
        QVERIFY(peer.Start({ QStringLiteral("--find-text"), QStringLiteral("Transport Test Find"),
                             QStringLiteral("--unit-name"), QStringLiteral("Loopback Unit") }));
        cTransportRuntime runtime(peer.Port());
        vxtest::cReportCapture reports;
        cMultiUnitFinder finder(nullptr, QHostAddress::LocalHost, peer.DiscoveryPort(), 100);
        finder.AddUnitFinder(QStringLiteral("Transport Test Find"));
        cMultiUnitFinder::SetGlobal(&finder);
        QVERIFY(WaitFor([&] { return !finder.GetFoundUnits().isEmpty(); }, 5000));

        const UWORD id = runtime.Pool().ConnectToHostBlocking("Loopback Unit");
        QCOMPARE(id, UWORD(1));
        QCOMPARE(runtime.Pool().GetHostNameOfConnection(id), std::string("Loopback Unit"));
        QCOMPARE(runtime.Pool().GetHostAddress("Loopback Unit"), QHostAddress(QHostAddress::LocalHost));
        QVERIFY(reports.Events().contains(QStringLiteral("Connection made to Loopback Unit (VXNet)")));

        // A name no finder has found fails at once, with no attempt, and gives its id back.
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(runtime.Pool().ConnectToHostBlocking("Nobody Here"), kNoConnection);
        QVERIFY(timer.elapsed() < 2000);
        QVERIFY(WaitFor([] { return cNetworkConnection::GetNumberOfNetworkConnections() == 1; }, 5000));
        cMultiUnitFinder::SetGlobal(nullptr);
    }

    void refusedConnectLeavesNoTrace()
    {
        cTransportRuntime runtime(UnusedTcpPort());
        vxtest::cReportCapture reports;
        QVERIFY(runtime.Pool().ConnectToHost("127.0.0.1"));
        QCOMPARE(cNetworkConnection::GetNumberOfNetworkConnections(), UBYTE(1)); // taken while attempting
        QVERIFY(WaitFor([] { return cNetworkConnection::GetNumberOfNetworkConnections() == 0; }, 5000));
        QCOMPARE(runtime.Pool().GetConnectionIdForHost("127.0.0.1"), kNoConnection);
        QVERIFY(reports.Events().isEmpty());

        QCOMPARE(runtime.Pool().ConnectToHostBlocking("127.0.0.1"), kNoConnection);
        QVERIFY(WaitFor([] { return cNetworkConnection::GetNumberOfNetworkConnections() == 0; }, 5000));
        QVERIFY(reports.Events().isEmpty());
    }

    // A connect that gets no answer ends at the time limit as a socket time-out.
    void connectTimesOut()
    {
        cSilentListener silent;
        cTransportRuntime runtime(silent.Port());
        cNetworkConnection::SetConnectTimeout(300);
        vxtest::cReportCapture reports;
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(runtime.Pool().ConnectToHostBlocking("127.0.0.1"), kNoConnection);
        QVERIFY(timer.elapsed() >= 250);
        QVERIFY(timer.elapsed() < 5000);
        QCOMPARE(reports.CountErrors(QStringLiteral("Connection attempt to 127.0.0.1 timed out after 300 ms")), 1);
        QVERIFY(WaitFor([] { return cNetworkConnection::GetNumberOfNetworkConnections() == 0; }, 5000));
    }
};

VX_TEST_CLASS(tst_Connect)

} // namespace tst_connect

#include "tst_connect.moc"
