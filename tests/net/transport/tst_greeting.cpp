// The greeting between two processes, watched on the wire: HELLO and HELLO ACK with protocol
// version 3 and the UDP ports, then one heartbeat datagram a second each way; other versions and
// a second HELLO as the protocol handles them.
#include "net/transport/transporttesthelpers.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QTest>

namespace tst_greeting {

using vxtransporttest::cPeerProcess;
using vxtransporttest::cTransportRuntime;
using vxtransporttest::cWireTap;
using vxtransporttest::Hex;
using vxtransporttest::sTapRecord;
using vxtransporttest::WaitFor;

QByteArray GreetingFrame(UBYTE type, UBYTE version, quint16 port)
{
    QByteArray frame = QByteArray::fromHex("e00004");
    frame.append(char(type));
    frame.append(char(version));
    frame.append(char(port >> 8));
    frame.append(char(port & 0xFF));
    frame.append(char(0xE7));
    return frame;
}

const QByteArray kHeartbeatDatagram = QByteArray::fromHex("e0000103e7");

class tst_Greeting : public QObject
{
    Q_OBJECT

private slots:
    void greetingAndHeartbeatOnTheWire()
    {
        cPeerProcess peer;
        QVERIFY(peer.Start());
        cWireTap tap(peer.Port());
        vxtest::cReportCapture reports;
        cTransportRuntime runtime(tap.Port());

        QCOMPARE(runtime.Pool().ConnectToHostBlocking("127.0.0.1"), UWORD(1));
        QVERIFY(WaitFor([&] { return tap.PeerUdpPort() != 0; }, 5000));

        // Client: HELLO {1, 3, its UDP port}; server: HELLO ACK {2, 3, its UDP port}.
        QVERIFY(tap.ClientUdpPort() != 0);
        QCOMPARE(Hex(tap.Frames(true).at(0).mBytes), Hex(GreetingFrame(1, 3, tap.ClientUdpPort())));
        QCOMPARE(tap.Frames(false).size(), std::size_t(1));
        QCOMPARE(Hex(tap.Frames(false).at(0).mBytes), Hex(GreetingFrame(2, 3, tap.PeerUdpPort())));
        QVERIFY(tap.ClientUdpPort() != tap.PeerUdpPort());

        QVERIFY(reports.Events().contains(QStringLiteral("Connection made to 127.0.0.1 (VXNet)")));
        QVERIFY(peer.WaitForLine(QStringLiteral("EVENT Connection made from 127.0.0.1 - Server Side (VXNet)"), 5000));

        // Heartbeats: from the ports announced, one 5-byte datagram a second in each direction.
        const qint64 start = tap.Now();
        vxtransporttest::Spin(4500);
        for (bool toPeer : { true, false }) {
            std::vector<qint64> times;
            for (const sTapRecord& datagram : tap.Datagrams(toPeer)) {
                QCOMPARE(Hex(datagram.mBytes), Hex(kHeartbeatDatagram));
                if (datagram.mAtMs >= start)
                    times.push_back(datagram.mAtMs);
            }
            QVERIFY2(times.size() >= 3 && times.size() <= 6, qPrintable(QString::number(times.size())));
            for (std::size_t i = 1; i < times.size(); ++i)
                QVERIFY2(times[i] - times[i - 1] > 500, "more than one heartbeat a second");
        }
        QVERIFY(reports.Errors().isEmpty());
        QCOMPARE(peer.CountLines(QStringLiteral("ERROR")), 0);
    }

    // A HELLO of another version is only logged by the server (no HELLO ACK, no heartbeat, the
    // connection stays and carries object frames); a HELLO ACK of another version is reported by
    // the client, which then has no heartbeat either; a second HELLO is ignored.
    void otherGreetings_data()
    {
        QTest::addColumn<int>("helloVersion");
        QTest::addColumn<int>("ackVersion");
        QTest::addColumn<bool>("secondHello");
        QTest::newRow("HELLO version 2") << 2 << 3 << false;
        QTest::newRow("HELLO ACK version 4") << 3 << 4 << false;
        QTest::newRow("second HELLO") << 3 << 3 << true;
    }

    void otherGreetings()
    {
        QFETCH(int, helloVersion);
        QFETCH(int, ackVersion);
        QFETCH(bool, secondHello);
        cPeerProcess peer;
        QVERIFY(peer.Start());
        cWireTap tap(peer.Port());
        if (helloVersion != 3)
            tap.mHelloVersion = helloVersion;
        if (ackVersion != 3)
            tap.mHelloAckVersion = ackVersion;
        tap.mDuplicateHello = secondHello;
        vxtest::cReportCapture reports;
        cTransportRuntime runtime(tap.Port());

        const UWORD id = runtime.Pool().ConnectToHostBlocking("127.0.0.1");
        QCOMPARE(id, UWORD(1));
        vxtransporttest::Spin(2500);

        const int acks = tap.CountFrames(false, QByteArray::fromHex("e0000402"));
        const std::size_t fromPeer = tap.Datagrams(false).size();
        const std::size_t toPeer = tap.Datagrams(true).size();
        if (helloVersion != 3) {
            QVERIFY(peer.WaitForLine(QStringLiteral("EVENT Connection attmepted from unit using protocol version 2, "
                                                    "no UDP connection established"),
                                     1000));
            QCOMPARE(acks, 0);
            QCOMPARE(fromPeer + toPeer, std::size_t(0));
        } else if (ackVersion != 3) {
            QCOMPARE(acks, 1);
            QCOMPARE(reports.CountErrors(QStringLiteral("CONNECTION HELLO received with version: 4 should be 3")), 1);
            QVERIFY(fromPeer >= 1); // the server does beat
            QCOMPARE(toPeer, std::size_t(0)); // the client never learnt the port
        } else {
            QCOMPARE(tap.CountFrames(true, QByteArray::fromHex("e0000401")), 1); // passed on twice
            QCOMPARE(acks, 1);
            QCOMPARE(peer.CountLines(QStringLiteral("already")), 0);
            QVERIFY(fromPeer >= 1 && toPeer >= 1);
        }

        // Object frames flow whatever the greeting did.
        cVXNetMessage change(2);
        change.SetConnectionId(id);
        change.SetDestination(peer.Handle(QStringLiteral("Peer Fader")));
        change.SetSource(0);
        change.SetMethod(kFirstParameterMethod);
        change.SetUWORD(777, 0);
        SendNetMessage(change);
        QVERIFY(peer.WaitForLine(QStringLiteral("VALUE Peer Fader=1000 777"), 5000));
    }
};

VX_TEST_CLASS(tst_Greeting)

} // namespace tst_greeting

#include "tst_greeting.moc"
