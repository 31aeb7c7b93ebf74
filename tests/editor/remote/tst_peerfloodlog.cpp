// A host on the network that greets the editor's own object port and never logs in, and then sends
// random messages to the editor's objects for 150 s (on the event logger's clock, which the test
// moves: 100 rounds of 1.5 s, each handled before the clock moves on), against the whole editor
// program in this process: the lines its messages raise, from whatever places of the code, are
// bounded as that host's, so the session's "Editor Started" stays in the stored log, and the log
// tells how many lines of the host it left out. A host that opens many connections
// and floods on each, and connects and closes again and again, for hours on the logger's clock, is
// bounded as one: its connections' own lines (made, ended) with what their messages raise.
#include "editor/app/editortesthelpers.h"
#include "editor/remote/greetedpeer.h"
#include "editor/remote/remoteendtoend.h"
#include "editor/remote/remotetesthelpers.h"
#include "editor/unit/unitprocess.h"
#include "net/core/netmethods.h"
#include "net/core/registryrouter.h"
#include "net/services/baseeventlogger.h"
#include "support/manualclock.h"
#include "support/temporarydatatree.h"
#include "support/testregistry.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTest>
#include <QUdpSocket>
#include <atomic>
#include <memory>
#include <random>
#include <thread>
#include <vector>

namespace tst_peerfloodlog {

using namespace vxremotetest;

constexpr int kRounds = 100;
constexpr qint64 kRoundMs = 1500;
constexpr int kFramesPerRound = 2000;
// The handle the peer's round-end finds come from (the random messages never use it).
constexpr UWORD kSyncHandle = 0x7FFE;
constexpr int kAnswerLimitMs = 60000;

// An object frame from the peer's handle `source`.
QByteArray ObjectFrame(UWORD destination, UWORD source, UWORD method, const QByteArray& payload)
{
    return char(0xF0) + Word(0) + Word(destination) + Word(source) + Word(method) + Word(UWORD(payload.size())) + payload
        + char(0xF7);
}

// One connection of a flooding peer: greets, sends rounds of random messages, each ended by a find
// that the editor's router answers once the round's messages are handled.
class cPeerConnection
{
public:
    cPeerConnection(quint16 port, QUdpSocket& heartbeat)
    {
        mSocket.connectToHost(QHostAddress::LocalHost, port);
        if (mSocket.waitForConnected(kAnswerLimitMs))
            mSocket.write(Hello(heartbeat.localPort()));
    }
    // Whether the greeting was answered (false when the editor closed the connection instead).
    bool Greeted()
    {
        QElapsedTimer waited;
        waited.start();
        while (mBuffer.size() < 8 && waited.elapsed() < kAnswerLimitMs && mSocket.state() == QAbstractSocket::ConnectedState)
            if (mSocket.waitForReadyRead(100))
                mBuffer += mSocket.readAll();
        const bool served = IsHelloAck(mBuffer);
        mBuffer.remove(0, 8);
        return served;
    }
    void Write(const QByteArray& frames) { mSocket.write(frames); }
    bool WaitForRoundEnd()
    {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < kAnswerLimitMs) {
            if (mSocket.bytesToWrite() > 0)
                mSocket.waitForBytesWritten(100);
            if (mSocket.waitForReadyRead(100))
                mBuffer += mSocket.readAll();
            if (TakeFramesUntilRoundEnd())
                return true;
            if (mSocket.state() != QAbstractSocket::ConnectedState)
                return false;
        }
        return false;
    }
    void Abort() { mSocket.abort(); }
    void Close()
    {
        mSocket.disconnectFromHost();
        if (mSocket.state() != QAbstractSocket::UnconnectedState)
            mSocket.waitForDisconnected(kAnswerLimitMs);
    }

private:
    bool TakeFramesUntilRoundEnd()
    {
        for (;;) {
            if (mBuffer.size() >= 3 && quint8(mBuffer[0]) == 0xE0) {
                const int end = 3 + ((quint8(mBuffer[1]) << 8) | quint8(mBuffer[2])) + 1;
                if (mBuffer.size() < end)
                    return false;
                mBuffer.remove(0, end);
            } else if (mBuffer.size() >= 11 && quint8(mBuffer[0]) == 0xF0) {
                const int length = (quint8(mBuffer[9]) << 8) | quint8(mBuffer[10]);
                if (mBuffer.size() < 11 + length + 1)
                    return false;
                const UWORD destination = UWORD((quint8(mBuffer[3]) << 8) | quint8(mBuffer[4]));
                const UWORD source = UWORD((quint8(mBuffer[5]) << 8) | quint8(mBuffer[6]));
                mBuffer.remove(0, 11 + length + 1);
                if (destination == kSyncHandle && source == 0)
                    return true;
            } else if (!mBuffer.isEmpty()) {
                mBuffer.remove(0, 1);
            } else {
                return false;
            }
        }
    }

    QTcpSocket mSocket;
    QByteArray mBuffer;
};

// What the flooding peers share: the editor's port and object handles, the logger's clock they
// move on after each round, random messages and their rounds. Each runs on a thread of its own
// (the editor runs on the test thread).
class cPeer
{
public:
    cPeer(quint16 port, std::vector<UWORD> handles, vxtest::cManualClock& clock)
        : mPort(port)
        , mHandles(std::move(handles))
        , mClock(clock)
    {
    }

    int Rounds() const { return mRounds.load(); }
    QString Failure() const { return mFailure; }

protected:
    bool BindHeartbeat(QUdpSocket& heartbeat)
    {
        if (heartbeat.bind(QHostAddress::LocalHost, 0))
            return true;
        mFailure = QStringLiteral("no heartbeat socket");
        return false;
    }
    // `count` random messages, then the find that ends the round.
    QByteArray Round(int count)
    {
        QByteArray frames;
        for (int i = 0; i < count; ++i)
            frames += RandomFrame();
        return frames + ObjectFrame(0, kSyncHandle, M_REG_FIND_OBJECT, "Flood Round End" + QByteArray(1, '\0'));
    }
    void RoundDone()
    {
        ++mRounds;
        mClock.Advance(mRoundMs);
    }

    quint16 mPort;
    qint64 mRoundMs = kRoundMs;
    QString mFailure; // read after the thread has ended

private:
    int Below(int n) { return static_cast<int>(mRandom() % static_cast<unsigned>(n)); }

    // A message to one of the editor's objects: mostly a parameter, now and then a reply, a
    // subscription or another method; a payload of random bytes, mostly short.
    QByteArray RandomFrame()
    {
        static const UWORD kMethods[] = { M_REPLY_OK, M_REPLY_FAIL, M_OBJECT_ADD_TO_INFORM_LIST,
                                          M_OBJECT_REMOVE_FROM_INFORM_LIST };
        const UWORD destination = mHandles[static_cast<std::size_t>(Below(int(mHandles.size())))];
        const int kind = Below(10);
        const UWORD method = kind == 0   ? kMethods[Below(int(std::size(kMethods)))]
                             : kind == 1 ? UWORD(0x100 + Below(32))
                                         : UWORD(0x1000 + Below(512));
        QByteArray payload(Below(8) == 0 ? Below(300) : Below(24), Qt::Uninitialized);
        for (char& byte : payload)
            byte = static_cast<char>(mRandom() & 0xFF);
        return ObjectFrame(destination, UWORD(1 + Below(0x7000)), method, payload);
    }

    std::vector<UWORD> mHandles;
    vxtest::cManualClock& mClock;
    std::mt19937 mRandom { 20270101 };
    std::atomic<int> mRounds { 0 };
};

// The peer of one connection: greets, then sends rounds of random messages, each round ended by a
// find that the editor's router answers once the round's messages are handled.
class cFloodingPeer : public cPeer
{
public:
    using cPeer::cPeer;

    void Run()
    {
        QUdpSocket heartbeat;
        if (!BindHeartbeat(heartbeat))
            return;
        cPeerConnection connection(mPort, heartbeat);
        if (!connection.Greeted()) {
            mFailure = QStringLiteral("the greeting was not answered");
            return;
        }
        for (int round = 0; round < kRounds; ++round) {
            connection.Write(Round(kFramesPerRound));
            if (!connection.WaitForRoundEnd()) {
                mFailure = QStringLiteral("round %1 was not answered").arg(round);
                return;
            }
            RoundDone();
        }
        connection.Close();
    }
};

// The peer of many connections: each round it opens as many connections as the editor serves a
// host, floods on every one, closes them, then connects, greets and drops the connection again and
// again.
class cManyConnectionsPeer : public cPeer
{
public:
    static constexpr int kRounds = 40;
    static constexpr qint64 kRoundMs = 270000; // three hours in all
    static constexpr int kConnections = 19;
    static constexpr int kFramesPerConnection = 60;
    static constexpr int kQuickConnections = 40;

    cManyConnectionsPeer(quint16 port, std::vector<UWORD> handles, vxtest::cManualClock& clock)
        : cPeer(port, std::move(handles), clock)
    {
        mRoundMs = kRoundMs;
    }

    void Run()
    {
        QUdpSocket heartbeat;
        if (!BindHeartbeat(heartbeat))
            return;
        for (int round = 0; round < kRounds; ++round) {
            std::vector<std::unique_ptr<cPeerConnection>> connections;
            for (int i = 0; i < kConnections; ++i) {
                connections.push_back(Served(heartbeat));
                if (!connections.back()) {
                    mFailure = QStringLiteral("round %1: %2 connections served").arg(round).arg(i);
                    return;
                }
            }
            for (auto& connection : connections)
                connection->Write(Round(kFramesPerConnection));
            for (auto& connection : connections) {
                if (!connection->WaitForRoundEnd()) {
                    mFailure = QStringLiteral("round %1 was not answered").arg(round);
                    return;
                }
            }
            for (auto& connection : connections)
                connection->Close();
            for (int i = 0; i < kQuickConnections; ++i) {
                const std::unique_ptr<cPeerConnection> quick = Served(heartbeat);
                if (!quick) {
                    mFailure = QStringLiteral("round %1: a quick connection was not served").arg(round);
                    return;
                }
                quick->Abort();
            }
            RoundDone();
        }
    }

private:
    // A connection the editor serves (greeted: its thread runs); the ids of the connections closed
    // before come free once their threads have ended, so the editor may close a few at first.
    std::unique_ptr<cPeerConnection> Served(QUdpSocket& heartbeat)
    {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < kAnswerLimitMs) {
            auto connection = std::make_unique<cPeerConnection>(mPort, heartbeat);
            if (connection->Greeted())
                return connection;
            connection->Close();
        }
        return nullptr;
    }
};

class tst_PeerFloodLog : public QObject
{
    Q_OBJECT

private slots:
    void aFloodFromAPeerWithoutALoginLeavesTheSessionStart();
    void aHostsManyConnectionsAndAConnectLoopLeaveTheSessionStart();
};

// The editor in this process with its unit listed and never connected: once its model is built,
// the peer (made of the editor's object port and handles) runs on a thread of its own, the
// logger's flood bounds counting time on `clock`, and the editor ends when the peer is done. The
// stored log's texts go to `texts`.
template <typename tPeer>
void FloodTheEditor(std::unique_ptr<tPeer>& peer, vxtest::cManualClock& clock, QStringList& texts)
{
    vxtest::cTemporaryDataTree data;
    QVERIFY(data.IsValid());
    vxunittest::cUnitProcess unit;
    QVERIFY(unit.Start({}));
    const quint16 editorPort = FreeLoopbackPort();
    cInProcessEditor editor(unit, QString(), nullptr, editorPort);
    std::thread flood;
    std::atomic<bool> flooded { false };
    bool finished = false;

    editor.mConnectWhen = [&] {
        if (!peer) {
            cBaseEventLogger::Instance()->SetClock(&clock);
            std::vector<UWORD> handles;
            {
                cRegistryLocker locker;
                for (UWORD handle = 1; handle <= cRegistryRouter::kMaxHandles; ++handle)
                    if (GetRegistryRouter()->ObjectForHandle(handle))
                        handles.push_back(handle);
            }
            peer = std::make_unique<tPeer>(editorPort, std::move(handles), clock);
            flood = std::thread([&] {
                peer->Run();
                flooded.store(true);
            });
        }
        if (flooded.load() && !finished) {
            finished = true;
            cBaseEventLogger::Instance()->SetClock(nullptr);
            editor.Finish();
        }
        return false;
    };
    editor.mRunLimitMs = 300000;
    const int result = editor.Run([](int&) {});
    if (flood.joinable())
        flood.join();

    QVERIFY2(editor.Failures().isEmpty(), qPrintable(editor.FailureReport()));
    QCOMPARE(result, 0);
    QVERIFY2(peer && peer->Failure().isEmpty(), qPrintable(peer ? peer->Failure() : QString()));
    texts = editortest::ReadEventLog();
}

void tst_PeerFloodLog::aFloodFromAPeerWithoutALoginLeavesTheSessionStart()
{
    vxtest::cManualClock clock;
    std::unique_ptr<cFloodingPeer> peer;
    QStringList texts;
    FloodTheEditor(peer, clock, texts);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(peer->Rounds(), kRounds);

    QVERIFY2(!texts.filter(QRegularExpression(QStringLiteral("^Editor Started - "))).isEmpty(),
             qPrintable(texts.mid(0, 20).join(QLatin1Char('\n'))));
    const QStringList summaries = texts.filter(QRegularExpression(QStringLiteral("^\\d+ more lines? from .* not logged$")));
    QVERIFY2(!summaries.isEmpty(), qPrintable(QString::number(texts.size())));
    qInfo("%lld lines stored, %lld of them telling what the bound left out", qint64(texts.size()),
          qint64(summaries.size()));
}

// One host opens as many connections as the editor serves it and floods on each, then connects and
// drops the connection forty times, round after round for three hours on the logger's clock: the
// session's start stays in the log, and the lines left out are told.
void tst_PeerFloodLog::aHostsManyConnectionsAndAConnectLoopLeaveTheSessionStart()
{
    vxtest::cManualClock clock;
    std::unique_ptr<cManyConnectionsPeer> peer;
    QStringList texts;
    FloodTheEditor(peer, clock, texts);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(peer->Rounds(), cManyConnectionsPeer::kRounds);

    QVERIFY2(!texts.filter(QRegularExpression(QStringLiteral("^Editor Started - "))).isEmpty(),
             qPrintable(texts.mid(0, 20).join(QLatin1Char('\n'))));
    const QStringList summaries = texts.filter(QRegularExpression(QStringLiteral("^\\d+ more lines? from .* not logged$")));
    QVERIFY2(!summaries.isEmpty(), qPrintable(QString::number(texts.size())));
    qInfo("%lld lines stored, %lld of them telling what the bound left out", qint64(texts.size()),
          qint64(summaries.size()));
}

VX_TEST_CLASS(tst_PeerFloodLog)

} // namespace tst_peerfloodlog

#include "tst_peerfloodlog.moc"
