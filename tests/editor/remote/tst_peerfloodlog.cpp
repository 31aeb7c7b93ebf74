// A host on the network that greets the editor's own object port and never logs in, and then sends
// random messages to the editor's objects for 150 s (on the event logger's clock, which the test
// moves: 100 rounds of 1.5 s, each handled before the clock moves on), against the whole editor
// program in this process: the lines its messages raise, from whatever places of the code, are
// bounded as that connection's, so the session's "Editor Started" stays in the stored log, and
// the log tells how many lines of the connection it left out.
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

// The peer: greets, then sends rounds of random messages, each round ended by a find that the
// editor's router answers once the round's messages are handled; the logger's clock moves on
// after each answer. Runs on a thread of its own (the editor runs on the test thread).
class cFloodingPeer
{
public:
    cFloodingPeer(quint16 port, std::vector<UWORD> handles, vxtest::cManualClock& clock)
        : mPort(port)
        , mHandles(std::move(handles))
        , mClock(clock)
    {
    }

    void Run()
    {
        QUdpSocket heartbeat;
        QTcpSocket socket;
        if (!heartbeat.bind(QHostAddress::LocalHost, 0) || !Connect(socket, heartbeat.localPort())) {
            mFailure = QStringLiteral("the greeting was not answered");
            return;
        }
        for (int round = 0; round < kRounds; ++round) {
            QByteArray frames;
            for (int i = 0; i < kFramesPerRound; ++i)
                frames += RandomFrame();
            frames += ObjectFrame(0, kSyncHandle, M_REG_FIND_OBJECT, "Flood Round End" + QByteArray(1, '\0'));
            socket.write(frames);
            if (!WaitForRoundEnd(socket)) {
                mFailure = QStringLiteral("round %1 was not answered").arg(round);
                return;
            }
            ++mRounds;
            mClock.Advance(kRoundMs);
        }
        socket.disconnectFromHost();
    }

    int Rounds() const { return mRounds.load(); }
    QString Failure() const { return mFailure; }

private:
    bool Connect(QTcpSocket& socket, quint16 udpPort)
    {
        socket.connectToHost(QHostAddress::LocalHost, mPort);
        if (!socket.waitForConnected(kAnswerLimitMs))
            return false;
        socket.write(Hello(udpPort));
        QElapsedTimer waited;
        waited.start();
        while (mBuffer.size() < 8 && waited.elapsed() < kAnswerLimitMs)
            if (socket.waitForReadyRead(1000))
                mBuffer += socket.readAll();
        const bool served = IsHelloAck(mBuffer);
        mBuffer.remove(0, 8);
        return served;
    }

    // Reads (and drops) what the editor sends until the router's answer to the round-end find.
    bool WaitForRoundEnd(QTcpSocket& socket)
    {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < kAnswerLimitMs) {
            if (socket.bytesToWrite() > 0)
                socket.waitForBytesWritten(100);
            if (socket.waitForReadyRead(100))
                mBuffer += socket.readAll();
            if (TakeFramesUntilRoundEnd())
                return true;
            if (socket.state() != QAbstractSocket::ConnectedState)
                return false;
        }
        return false;
    }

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

    quint16 mPort;
    std::vector<UWORD> mHandles;
    vxtest::cManualClock& mClock;
    std::mt19937 mRandom { 20270101 };
    QByteArray mBuffer;
    std::atomic<int> mRounds { 0 };
    QString mFailure; // read after the thread has ended
};

class tst_PeerFloodLog : public QObject
{
    Q_OBJECT

private slots:
    void aFloodFromAPeerWithoutALoginLeavesTheSessionStart();
};

void tst_PeerFloodLog::aFloodFromAPeerWithoutALoginLeavesTheSessionStart()
{
    vxtest::cTemporaryDataTree data;
    QVERIFY(data.IsValid());
    vxunittest::cUnitProcess unit;
    QVERIFY(unit.Start({}));
    const quint16 editorPort = FreeLoopbackPort();
    cInProcessEditor editor(unit, QString(), nullptr, editorPort);
    vxtest::cManualClock clock;
    std::unique_ptr<cFloodingPeer> peer;
    std::thread flood;
    std::atomic<bool> flooded { false };
    bool finished = false;

    // Once the editor's model is built (its unit listed), the peer floods it; the editor never
    // connects, and ends once the flood is over.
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
            peer = std::make_unique<cFloodingPeer>(editorPort, std::move(handles), clock);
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
    QCOMPARE(peer->Rounds(), kRounds);

    const QStringList texts = editortest::ReadEventLog();
    QVERIFY2(!texts.filter(QRegularExpression(QStringLiteral("^Editor Started - "))).isEmpty(),
             qPrintable(texts.mid(0, 20).join(QLatin1Char('\n'))));
    const QStringList summaries = texts.filter(QRegularExpression(QStringLiteral("^\\d+ more lines? from connection \\d+ not logged$")));
    QVERIFY2(!summaries.isEmpty(), qPrintable(QString::number(texts.size())));
    qInfo("%lld lines stored, %lld of them telling what the connection's windows left out", qint64(texts.size()),
          qint64(summaries.size()));
}

VX_TEST_CLASS(tst_PeerFloodLog)

} // namespace tst_peerfloodlog

#include "tst_peerfloodlog.moc"
