// No peer may lock a program out of its connections. Against the peer process (the same pool and
// TCP server in another process), raw sockets play hostile hosts: connections closed without a
// greeting, greeted connections that vanish without a farewell, and idle connections that never
// greet, and one host holding every id the server gives out. Every one of them gives its slot back
// at once (or after the greeting time-out), a crowding host gives way to clients from other
// addresses, and the peer's own outgoing connection always finds a free id.
#include "net/transport/transporttesthelpers.h"
#include "support/testregistry.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <memory>
#include <vector>

namespace tst_lockout {

using vxtransporttest::cPeerProcess;
using vxtransporttest::WaitFor;

// The HELLO util frame of protocol version 3 announcing a UDP port.
QByteArray HelloFrame(quint16 udpPort)
{
    QByteArray frame = QByteArray::fromHex("e0000401030000e7");
    frame[5] = char(udpPort >> 8);
    frame[6] = char(udpPort & 0xFF);
    return frame;
}

std::unique_ptr<QTcpSocket> Open(quint16 port, const QHostAddress& from = QHostAddress(QHostAddress::LocalHost))
{
    auto socket = std::make_unique<QTcpSocket>();
    if (!socket->bind(from, 0))
        return nullptr;
    socket->connectToHost(QHostAddress::LocalHost, port);
    return socket->waitForConnected(5000) ? std::move(socket) : nullptr;
}

// Greets on the socket; whether the HELLO ACK came.
bool Greet(QTcpSocket& socket, quint16 udpPort)
{
    socket.write(HelloFrame(udpPort));
    return WaitFor([&] { return socket.bytesAvailable() >= 8 || socket.state() != QAbstractSocket::ConnectedState; },
                   5000)
           && socket.readAll().startsWith(QByteArray::fromHex("e0000402"));
}

// The peer's last announced number of connections (-1 before the first).
int LastCount(const cPeerProcess& peer)
{
    const QStringList lines = peer.LinesWith(QStringLiteral("CONNECTIONS "));
    return lines.isEmpty() ? -1 : lines.back().section(QLatin1Char(' '), 1).toInt();
}

class tst_Lockout : public QObject
{
    Q_OBJECT

private slots:
    void closedWithoutGreetingGivesTheSlotBack_data()
    {
        QTest::addColumn<bool>("reset");
        QTest::newRow("closed") << false;
        QTest::newRow("reset") << true;
    }
    void closedWithoutGreetingGivesTheSlotBack()
    {
        QFETCH(bool, reset);
        cPeerProcess peer;
        QVERIFY(peer.Start());
        // More cycles than slots: a slot kept by any of them would show.
        for (int cycle = 0; cycle < 60; ++cycle) {
            std::unique_ptr<QTcpSocket> socket = Open(peer.Port());
            QVERIFY(socket);
            if (reset)
                socket->abort();
            else
                socket->disconnectFromHost();
        }
        // (A burst this fast may find every slot busy for a moment; none stays taken.)
        QVERIFY2(WaitFor([&] { return LastCount(peer) == 0; }, 10000), qPrintable(peer.Lines().join('\n')));
        // A real peer is still served.
        std::unique_ptr<QTcpSocket> socket = Open(peer.Port());
        QVERIFY(socket);
        socket->write(HelloFrame(4000));
        QVERIFY(socket->waitForReadyRead(5000));
        QVERIFY(socket->readAll().startsWith(QByteArray::fromHex("e0000402")));
    }

    void greetedPeersThatVanishAreRemovedAtOnce()
    {
        cPeerProcess peer;
        QVERIFY(peer.Start());
        std::vector<std::unique_ptr<QTcpSocket>> sockets;
        for (int i = 0; i < 19; ++i) {
            sockets.push_back(Open(peer.Port()));
            QVERIFY(sockets.back());
            sockets.back()->write(HelloFrame(static_cast<quint16>(4000 + i)));
            QVERIFY(sockets.back()->waitForReadyRead(5000)); // the HELLO ACK
        }
        QVERIFY(WaitFor([&] { return LastCount(peer) == 19; }, 5000));
        for (auto& socket : sockets)
            socket->abort(); // no farewell
        // Long before the 30-second heartbeat loss.
        QVERIFY(WaitFor([&] { return LastCount(peer) == 0; }, 5000));
        QCOMPARE(peer.CountLines(QStringLiteral("DISCONNECTED ")), 19);
        QCOMPARE(peer.CountLines(QStringLiteral("LOSTCOMMS")), 0);
    }

    void idlePeersAreClosedAndTheLastIdStaysForOutgoing()
    {
        cPeerProcess peer;
        QVERIFY(peer.Start({ QStringLiteral("--greeting-timeout"), QStringLiteral("1500") }));
        std::vector<std::unique_ptr<QTcpSocket>> sockets;
        for (int i = 0; i < 25; ++i) {
            sockets.push_back(Open(peer.Port()));
            QVERIFY(sockets.back());
        }
        // 19 served, the rest closed by the peer, the refusal reported once.
        QVERIFY(WaitFor([&] { return LastCount(peer) == 19; }, 5000));
        QVERIFY(WaitFor([&] { return peer.CountLines(QStringLiteral("All availible connections are in use")) == 1; },
                        5000));

        // The peer's own connection to a unit still gets an id while every other slot is held.
        QTcpServer unit;
        QVERIFY(unit.listen(QHostAddress::LocalHost, 0));
        peer.Command("connect 127.0.0.1 " + QByteArray::number(unit.serverPort()));
        QVERIFY(peer.WaitForLine(QStringLiteral("CONNECTED 20"), 5000));

        // The idle ones are closed after the greeting time-out, each reported once; the peer's
        // own connection stays.
        QVERIFY2(WaitFor([&] { return LastCount(peer) == 1; }, 10000), qPrintable(peer.Lines().join('\n')));
        QCOMPARE(peer.CountLines(QStringLiteral("No greeting from 127.0.0.1 within 1500 ms")), 19);
        for (auto& socket : sockets)
            QVERIFY(WaitFor([&] { return socket->state() == QAbstractSocket::UnconnectedState; }, 5000));
    }

    void aCrowdingAddressGivesWayToOthers()
    {
        cPeerProcess peer;
        QVERIFY(peer.Start());
        auto closed = [](QTcpSocket& socket) {
            return WaitFor([&] { return socket.state() == QAbstractSocket::UnconnectedState; }, 5000);
        };
        // One host takes every id the peer's server gives out: 18 greeted, one (the fourth) idle.
        constexpr int kIdle = 3;
        std::vector<std::unique_ptr<QTcpSocket>> crowd;
        for (int i = 0; i < 19; ++i) {
            crowd.push_back(Open(peer.Port()));
            QVERIFY(crowd.back());
            if (i != kIdle)
                QVERIFY(Greet(*crowd.back(), static_cast<quint16>(4000 + i)));
        }
        QVERIFY(WaitFor([&] { return LastCount(peer) == 19; }, 5000));

        // A further one from the same host is refused: it would hold even more.
        std::unique_ptr<QTcpSocket> more = Open(peer.Port());
        QVERIFY(more);
        QVERIFY(!Greet(*more, 4100));
        QVERIFY(closed(*more));

        // A client from another address is served in place of the crowd's idle connection, the
        // next one from a third address in place of its newest.
        std::unique_ptr<QTcpSocket> other = Open(peer.Port(), QHostAddress(QStringLiteral("127.0.0.3")));
        QVERIFY(other);
        QVERIFY(Greet(*other, 4200));
        QVERIFY(closed(*crowd[kIdle]));
        std::unique_ptr<QTcpSocket> third = Open(peer.Port(), QHostAddress(QStringLiteral("127.0.0.4")));
        QVERIFY(third);
        QVERIFY(Greet(*third, 4300));
        QVERIFY(closed(*crowd.back()));
        for (int i = 0; i + 1 < int(crowd.size()); ++i)
            QVERIFY2(i == kIdle || crowd[std::size_t(i)]->state() == QAbstractSocket::ConnectedState, qPrintable(QString::number(i)));
        QVERIFY(other->state() == QAbstractSocket::ConnectedState);
        QVERIFY(WaitFor([&] { return LastCount(peer) == 19; }, 5000));
        QCOMPARE(peer.CountLines(QStringLiteral("CONNECTIONS 20")), 0);

        // The peer's own connection to a unit still gets the id kept for it.
        QTcpServer unit;
        QVERIFY(unit.listen(QHostAddress::LocalHost, 0));
        peer.Command("connect 127.0.0.1 " + QByteArray::number(unit.serverPort()));
        QVERIFY(peer.WaitForLine(QStringLiteral("CONNECTED "), 5000));
        QCOMPARE(peer.CountLines(QStringLiteral("CONNECTFAILED")), 0);
    }

    // Every id the server gives out held by greeted connections of one host: a client of another
    // host is served all the same, in place of one of them.
    void aGreetedCrowdOfOneHostLetsAnotherHostIn()
    {
        cPeerProcess peer;
        QVERIFY(peer.Start());
        std::vector<std::unique_ptr<QTcpSocket>> crowd;
        for (int i = 0; i < 19; ++i) {
            crowd.push_back(Open(peer.Port()));
            QVERIFY(crowd.back());
            QVERIFY(Greet(*crowd.back(), static_cast<quint16>(4000 + i)));
        }
        std::unique_ptr<QTcpSocket> other = Open(peer.Port(), QHostAddress(QStringLiteral("127.0.0.2")));
        QVERIFY(other);
        QVERIFY(Greet(*other, 4200));
        QVERIFY(WaitFor([&] { return crowd.back()->state() == QAbstractSocket::UnconnectedState; }, 5000));
        QVERIFY(WaitFor([&] { return LastCount(peer) == 19; }, 5000));
        QVERIFY(other->state() == QAbstractSocket::ConnectedState);
    }
};

VX_TEST_CLASS(tst_Lockout)

} // namespace tst_lockout

#include "tst_lockout.moc"
