// The legacy greeting against an old unit (the peer in its legacy mode): the version-2 HELLO on
// TCP, and on the unit's version-2 HELLO ACK one version-1 HELLO datagram to the legacy UDP port.
// Removing a connection whose legacy exchange is still running lets it finish without holding up
// the main thread's event loop, and a pool destroyed meanwhile ends the thread itself.
#include "net/transport/clientconnectionthread.h"
#include "net/transport/connectionthreadbase.h"
#include "net/transport/transporttesthelpers.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QDeadlineTimer>
#include <QNetworkDatagram>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <QUdpSocket>
#include <memory>
#include <optional>

namespace tst_legacy {

using vxtransporttest::cPeerProcess;
using vxtransporttest::cTransportRuntime;
using vxtransporttest::Hex;
using vxtransporttest::WaitFor;

// An old unit played by the test itself: it answers the version-2 HELLO only when told, so the
// exchange stays open for as long as a test needs.
class cHeldLegacyUnit
{
public:
    cHeldLegacyUnit()
    {
        mServer.listen(QHostAddress::LocalHost, 0);
        mLegacyPort.bind(QHostAddress::LocalHost, 0);
        QObject::connect(&mServer, &QTcpServer::newConnection, &mServer, [this] {
            while (QTcpSocket* socket = mServer.nextPendingConnection())
                mSocket.reset(socket);
        });
    }
    quint16 Port() const { return mServer.serverPort(); }
    quint16 LegacyPort() const { return mLegacyPort.localPort(); }
    bool HelloArrived()
    {
        if (mSocket)
            mReceived += mSocket->readAll();
        return mReceived.contains(QByteArray::fromHex("E000020102E7"));
    }
    void AnswerHello()
    {
        mSocket->write(QByteArray::fromHex("E000040202C351E7"));
        mSocket->flush();
    }
    QUdpSocket& LegacyUdp() { return mLegacyPort; }

private:
    QTcpServer mServer;
    QUdpSocket mLegacyPort;
    std::unique_ptr<QTcpSocket> mSocket;
    QByteArray mReceived;
};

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

    void removalLetsTheEventLoopRun()
    {
        cHeldLegacyUnit unit;
        cTransportRuntime runtime(unit.Port(), false);
        cNetworkConnection::SetLegacyUDPPort(unit.LegacyPort());
        cNetworkConnection& pool = runtime.Pool();
        const UWORD id = pool.ConnectToHostBlocking("127.0.0.1");
        QCOMPARE(id, UWORD(1));
        pool.SetHostIsLegacy("127.0.0.1");
        QVERIFY(WaitFor([&] { return unit.HelloArrived(); }, 5000));
        QPointer<cConnectionThreadBase> thread(pool.GetThreadAtIndex(id));
        QVERIFY(thread && thread->IsLegacyActive());

        // The unit answers from this thread's event loop, after the removal was asked for: the
        // exchange can only finish if the removal does not hold the loop up. The zero timer runs
        // long before the removal's limit for the exchange would have passed.
        std::optional<UBYTE> connectionsAtZeroTimer;
        bool threadHeldAtZeroTimer = false;
        bool withinLimitAtZeroTimer = false;
        const QDeadlineTimer limit(cNetworkConnection::kLegacyWaitMs);
        QTimer::singleShot(0, &pool, [&] {
            connectionsAtZeroTimer = cNetworkConnection::GetNumberOfNetworkConnections();
            threadHeldAtZeroTimer = thread && thread->isRunning();
            withinLimitAtZeroTimer = !limit.hasExpired();
            unit.AnswerHello();
        });
        pool.DisconnectAtIndex(static_cast<UWORD>(id - 1));
        QCOMPARE(pool.GetThreadAtIndex(id), nullptr);

        QVERIFY(WaitFor([&] { return unit.LegacyUdp().hasPendingDatagrams(); }, 5000));
        QCOMPARE(Hex(unit.LegacyUdp().receiveDatagram().data()), QByteArray("E0 00 04 01 01 C3 51 E7"));
        QVERIFY(connectionsAtZeroTimer.has_value());
        QVERIFY(withinLimitAtZeroTimer);
        // Still being retired when the timer ran.
        QVERIFY(threadHeldAtZeroTimer);
        QCOMPARE(*connectionsAtZeroTimer, UBYTE(1));
        QVERIFY(WaitFor([&] { return thread.isNull(); }, 5000));
        QCOMPARE(cNetworkConnection::GetNumberOfNetworkConnections(), UBYTE(0));
    }

    void unansweredExchangeEndsAtItsLimit()
    {
        cHeldLegacyUnit unit; // never answers
        cTransportRuntime runtime(unit.Port(), false);
        cNetworkConnection& pool = runtime.Pool();
        const UWORD id = pool.ConnectToHostBlocking("127.0.0.1");
        pool.SetHostIsLegacy("127.0.0.1");
        QVERIFY(WaitFor([&] { return unit.HelloArrived(); }, 5000));
        QPointer<cConnectionThreadBase> thread(pool.GetThreadAtIndex(id));

        pool.DisconnectAtIndex(static_cast<UWORD>(id - 1));
        QVERIFY(thread && thread->IsLegacyActive());
        QVERIFY(WaitFor([&] { return thread.isNull(); }, 5000));
        QCOMPARE(cNetworkConnection::GetNumberOfNetworkConnections(), UBYTE(0));
    }

    void poolDestroyedWhileALegacyExchangeRuns()
    {
        cHeldLegacyUnit unit; // never answers
        auto runtime = std::make_unique<cTransportRuntime>(unit.Port(), false);
        cNetworkConnection::SetLegacyUDPPort(unit.LegacyPort());
        cNetworkConnection& pool = runtime->Pool();
        const UWORD id = pool.ConnectToHostBlocking("127.0.0.1");
        pool.SetHostIsLegacy("127.0.0.1");
        QVERIFY(WaitFor([&] { return unit.HelloArrived(); }, 5000));
        QPointer<cConnectionThreadBase> thread(pool.GetThreadAtIndex(id));
        QVERIFY(thread);

        pool.DisconnectAtIndex(static_cast<UWORD>(id - 1));
        bool zeroTimerFired = false;
        QTimer::singleShot(0, [&] { zeroTimerFired = true; });
        QVERIFY(WaitFor([&] { return zeroTimerFired; }, 5000));
        QVERIFY(thread && thread->isRunning()); // held for its exchange
        QCOMPARE(cNetworkConnection::GetNumberOfNetworkConnections(), UBYTE(1));

        // The teardown ends and deletes the held thread; its pending check never runs.
        runtime.reset();
        QVERIFY(thread.isNull());
        QCOMPARE(cNetworkConnection::ExistingInstance(), nullptr);
        vxtransporttest::Spin(100); // past the check the removal had pending
        QVERIFY(!unit.LegacyUdp().hasPendingDatagrams());
    }
};

VX_TEST_CLASS(tst_Legacy)

} // namespace tst_legacy

#include "tst_legacy.moc"
