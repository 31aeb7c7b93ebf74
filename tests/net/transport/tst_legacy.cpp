// The legacy greeting against an old unit (the peer in its legacy mode): the version-2 HELLO on
// TCP, and on the unit's version-2 HELLO ACK one version-1 HELLO datagram to the legacy UDP port.
#include "net/transport/clientconnectionthread.h"
#include "net/transport/transporttesthelpers.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QNetworkDatagram>
#include <QTest>
#include <QUdpSocket>

namespace tst_legacy {

using vxtransporttest::cPeerProcess;
using vxtransporttest::cTransportRuntime;
using vxtransporttest::Hex;
using vxtransporttest::WaitFor;

class tst_Legacy : public QObject
{
    Q_OBJECT

private slots:
    void legacyUnitGetsTheVersionOneDatagram()
    {
        QUdpSocket legacyPort; // stands for UDP port 51324 of the unit
        QVERIFY(legacyPort.bind(QHostAddress::LocalHost, 0));
        cPeerProcess unit;
        QVERIFY(unit.Start({ QStringLiteral("--legacy-unit"), QString::number(0xC351) }));
        cTransportRuntime runtime(unit.Port());
        cNetworkConnection::SetLegacyUDPPort(legacyPort.localPort());
        vxtest::cReportCapture reports;

        const UWORD id = runtime.Pool().ConnectToHostBlocking("127.0.0.1");
        QCOMPARE(id, UWORD(1));
        runtime.Pool().SetHostIsLegacy("127.0.0.1");
        QVERIFY(unit.WaitForLine(QStringLiteral("LEGACYHELLO"), 5000));

        QVERIFY(WaitFor([&] { return legacyPort.hasPendingDatagrams(); }, 5000));
        const QNetworkDatagram datagram = legacyPort.receiveDatagram();
        QCOMPARE(Hex(datagram.data()), QByteArray("E0 00 04 01 01 C3 51 E7"));
        QCOMPARE(datagram.senderAddress().toIPv4Address(), QHostAddress(QHostAddress::LocalHost).toIPv4Address());
        QVERIFY(WaitFor([&] { return !runtime.Pool().GetThreadAtIndex(id)->IsLegacyActive(); }, 5000));
        vxtransporttest::Spin(300);
        QVERIFY(!legacyPort.hasPendingDatagrams()); // one datagram only

        // The exchange has finished, so the removal does not wait for it.
        QElapsedTimer timer;
        timer.start();
        runtime.Pool().DisconnectAtIndex(static_cast<UWORD>(id - 1));
        QVERIFY(timer.elapsed() < 900);
        QVERIFY(WaitFor([] { return cNetworkConnection::GetNumberOfNetworkConnections() == 0; }, 5000));

        // Unknown hosts are reported.
        runtime.Pool().SetHostIsLegacy("10.9.8.7");
        QCOMPARE(reports.CountErrors(QStringLiteral("Cannot find connection for host: 10.9.8.7")), 1);
    }
};

VX_TEST_CLASS(tst_Legacy)

} // namespace tst_legacy

#include "tst_legacy.moc"
