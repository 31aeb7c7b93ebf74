// Orderly ends of a connection, from either side: the closer writes the farewell "BYE", the other
// side answers with its own, both log the end, and ConnectionDisconnected fires once.
#include "net/transport/transporttesthelpers.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_connectionend {

using vxtransporttest::cPeerProcess;
using vxtransporttest::cTransportRuntime;
using vxtransporttest::cWireTap;
using vxtransporttest::Hex;
using vxtransporttest::WaitFor;

const QByteArray kBye = QByteArray::fromHex("e00003425945e7");

class tst_ConnectionEnd : public QObject
{
    Q_OBJECT

private slots:
    void orderlyDisconnect_data()
    {
        QTest::addColumn<bool>("localCloses");
        QTest::newRow("local side closes") << true;
        QTest::newRow("peer closes") << false;
    }

    void orderlyDisconnect()
    {
        QFETCH(bool, localCloses);
        QCOMPARE(Hex(kBye), QByteArray("E0 00 03 42 59 45 E7"));
        cPeerProcess peer;
        QVERIFY(peer.Start());
        cWireTap tap(peer.Port());
        vxtest::cReportCapture reports;
        cTransportRuntime runtime(tap.Port());
        QSignalSpy disconnected(&runtime.Pool(), &cNetworkConnection::ConnectionDisconnected);
        QSignalSpy lost(&runtime.Pool(), &cNetworkConnection::LostComms);

        QCOMPARE(runtime.Pool().ConnectToHostBlocking("127.0.0.1"), UWORD(1));
        QVERIFY(WaitFor([&] { return !tap.Datagrams(false).empty() && !tap.Datagrams(true).empty(); }, 5000));

        if (localCloses)
            runtime.Pool().DisconnectFromHost("127.0.0.1");
        else
            peer.Command("disconnect 127.0.0.1");

        QVERIFY(WaitFor([&] { return disconnected.count() == 1; }, 5000));
        QCOMPARE(disconnected.at(0).at(0).value<UWORD>(), UWORD(1));
        QCOMPARE(disconnected.at(0).at(1).value<std::string>(), std::string("127.0.0.1"));
        QCOMPARE(disconnected.at(0).at(2).toBool(), false);
        QVERIFY(WaitFor([&] { return tap.CountFrames(true, kBye) == 1 && tap.CountFrames(false, kBye) == 1; }, 5000));
        // The closer's farewell is the last thing it writes.
        const bool closerToPeer = localCloses;
        QCOMPARE(Hex(tap.Frames(closerToPeer).back().mBytes), Hex(kBye));

        QVERIFY(WaitFor([] { return cNetworkConnection::GetNumberOfNetworkConnections() == 0; }, 5000));
        QVERIFY(reports.Events().contains(QStringLiteral("127.0.0.1 Disconnected (VXNet)")));
        QVERIFY(peer.WaitForLine(QStringLiteral("EVENT 127.0.0.1 - Server Side Disconnected (VXNet)"), 5000));
        QVERIFY(peer.WaitForLine(QStringLiteral("DISCONNECTED 1 127.0.0.1 0"), 5000));
        vxtransporttest::Spin(1500);
        QCOMPARE(disconnected.count(), 1);
        QCOMPARE(lost.count(), 0);
        QCOMPARE(peer.CountLines(QStringLiteral("DISCONNECTED")), 1);
        QCOMPARE(runtime.Pool().GetConnectionIdForHost("127.0.0.1"), kNoConnection);
        // No heartbeat after the end.
        const std::size_t datagrams = tap.Datagrams(true).size() + tap.Datagrams(false).size();
        vxtransporttest::Spin(1500);
        QCOMPARE(tap.Datagrams(true).size() + tap.Datagrams(false).size(), datagrams);
    }
};

VX_TEST_CLASS(tst_ConnectionEnd)

} // namespace tst_connectionend

#include "tst_connectionend.moc"
