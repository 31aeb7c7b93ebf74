// Orderly ends of a connection, from either side: the closer writes the farewell "BYE", the other
// side answers with its own, both log the end, and ConnectionDisconnected fires once. What a
// connection's own threads log of it (made, ended, its heartbeat lost) is the connection's, for
// the event log's bound of a host's lines.
#include "net/core/connectionrights.h"
#include "net/core/errorreport.h"
#include "net/core/linesource.h"
#include "net/transport/lostcommsreceiverworker.h"
#include "net/transport/transporttesthelpers.h"
#include "net/transport/vxnettcpserver.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QMutex>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>
#include <QUdpSocket>
#include <utility>
#include <vector>

namespace tst_connectionend {

using vxtransporttest::cPeerProcess;
using vxtransporttest::cTransportRuntime;
using vxtransporttest::cWireTap;
using vxtransporttest::Hex;
using vxtransporttest::WaitFor;

const QByteArray kBye = QByteArray::fromHex("e00003425945e7");

// The events logged, each with whose line it was as the logging thread saw it.
QMutex gSourcesLock;
std::vector<std::pair<QString, sLineSource>> gSources;

void RecordSource(const char* text)
{
    const sLineSource source = cLineSourceScope::Current();
    QMutexLocker locker(&gSourcesLock);
    gSources.emplace_back(QString::fromLatin1(text), source);
}

// Whose line the event of that text was (OWN with no host when there was none).
sLineSource SourceOf(const QString& text)
{
    QMutexLocker locker(&gSourcesLock);
    for (const auto& [logged, source] : gSources)
        if (logged == text)
            return source;
    return {};
}

bool Logged(const QString& text)
{
    QMutexLocker locker(&gSourcesLock);
    for (const auto& entry : gSources)
        if (entry.first == text)
            return true;
    return false;
}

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

    // A peer that connects, greets and goes: the lines of its connection's thread are the peer's,
    // by its address; this program's own connection (a unit link where links are not restricted)
    // is the unit link's; the lost heartbeat of a connection is that connection's.
    void aConnectionsOwnLinesAreItsOwn()
    {
        {
            QMutexLocker locker(&gSourcesLock);
            gSources.clear();
        }
        SetEventLogHooks(&RecordSource, &RecordSource);
        cVXNetTCPServer server(nullptr, QHostAddress(QHostAddress::LocalHost), 0);
        cTransportRuntime runtime(server.serverPort());
        QUdpSocket heartbeat;
        QVERIFY(heartbeat.bind(QHostAddress::LocalHost, 0));
        QTcpSocket peer;
        peer.connectToHost(QHostAddress::LocalHost, server.serverPort());
        QVERIFY(peer.waitForConnected(5000));
        QByteArray hello = QByteArray::fromHex("e0000401030000e7");
        hello[5] = char(heartbeat.localPort() >> 8);
        hello[6] = char(heartbeat.localPort() & 0xFF);
        peer.write(hello);
        QVERIFY(WaitFor([&] { return peer.bytesAvailable() >= 8; }, 5000));
        peer.abort();
        const QString made = QStringLiteral("Connection made from 127.0.0.1 - Server Side (VXNet)");
        const QString ended = QStringLiteral("127.0.0.1 - Server Side Disconnected (VXNet)");
        QVERIFY(WaitFor([&] { return Logged(made) && Logged(ended); }, 5000));
        for (const QString& text : { made, ended }) {
            const sLineSource source = SourceOf(text);
            QVERIFY2(source.mKind == sLineSource::eKind::PEER, qPrintable(text));
            QCOMPARE(source.mConnection, UWORD(1));
            QCOMPARE(source.mHost, std::string("127.0.0.1"));
        }

        const UWORD own = runtime.Pool().ConnectToHostBlocking("127.0.0.1");
        QVERIFY(own != kNoConnection);
        const QString madeTo = QStringLiteral("Connection made to 127.0.0.1 (VXNet)");
        QVERIFY(WaitFor([&] { return Logged(madeTo); }, 5000));
        QVERIFY(SourceOf(madeTo).mKind == sLineSource::eKind::UNIT_LINK);
        QCOMPARE(SourceOf(madeTo).mConnection, own);

        cConnectionRights::Instance().ConnectionOpened(9, false, "192.0.2.9");
        cLostCommsReceiverWorker watcher;
        watcher.SetLogEnabled(9, true);
        watcher.LogLostComms(8);
        const QString lost = QStringLiteral("Communication lost to unit - ");
        QVERIFY(Logged(lost));
        QVERIFY(SourceOf(lost).mKind == sLineSource::eKind::PEER);
        QCOMPARE(SourceOf(lost).mConnection, UWORD(9));
        QCOMPARE(SourceOf(lost).mHost, std::string("192.0.2.9"));
        cConnectionRights::Instance().ConnectionClosed(9);
        SetEventLogHooks(nullptr, nullptr);
    }
};

VX_TEST_CLASS(tst_ConnectionEnd)

} // namespace tst_connectionend

#include "tst_connectionend.moc"
