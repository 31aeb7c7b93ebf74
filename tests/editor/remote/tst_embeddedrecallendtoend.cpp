// Embedded scene recalls as peers and units meet them. On the headless unit, a greeted peer that
// hands "Embedded Scene Recall" a scene's status starts no recall (one report), nor does its recall
// to hold (method 256) change what the object holds, while the unit's own recall of a scene that
// carries an embedded recall carries it out. On this side, a program's own recall of a console
// whose address never answers a connect holds no other message while the connection is being
// opened, a console that answers gets its recall over the connection opened for it, and one that
// dies and is started again during the delay gets it once it is back.
#include "editor/remote/greetedpeer.h"
#include "editor/unit/unitprocess.h"
#include "model/scenes/embeddedpatchrecall.h"
#include "model/scenes/embeddedpatchrecallworker.h"
#include "net/core/netmethods.h"
#include "net/transport/networkconnection.h"
#include "support/nettesthelpers.h"
#include "support/silentlistener.h"
#include "support/testregistry.h"

#include <QTest>
#include <memory>

namespace tst_embeddedrecallendtoend {

using vxremotetest::cGreetedPeer;
using vxremotetest::Word;
using vxunittest::cUnitProcess;
using vxunittest::WaitUntil;

constexpr int kWaitMs = 20000;

// A status as the patch manager hands it back: version 1, scene, delay, unit name.
QByteArray Status(UWORD scene, UWORD delay, const QByteArray& unit)
{
    return QByteArray(1, '\x01') + Word(scene) + Word(delay) + unit + '\0';
}

std::vector<UBYTE> Bytes(const QByteArray& bytes)
{
    return std::vector<UBYTE>(bytes.begin(), bytes.end());
}

// The scenes the unit holds, as "1,2" ("no answer" when it does not answer).
QString Scenes(cUnitProcess& unit)
{
    const int before = unit.CountLines(QStringLiteral("SCENES"));
    unit.Command("scenes");
    if (!unit.WaitForLine(QStringLiteral("SCENES"), kWaitMs, before + 1))
        return QStringLiteral("no answer");
    return unit.LinesWith(QStringLiteral("SCENES")).last().mid(7);
}

// The unit's scene recalls so far, as its event log has them.
const QString kSceneRecall = QStringLiteral("EVENT Scene Recall: ");

// This program's side: router, pump and connection pool, and its "Embedded Scene Recall" that
// finds one console, at 127.0.0.1 on `port`.
class cRecallSide
{
public:
    cRecallSide(quint16 port, const char* consoleName)
    {
        cNetworkConnection::SetNetworkConnectionAccessAllowed(true);
        cNetworkConnection::SetTCPPort(port);
        mRuntime = std::make_unique<vxtest::cTestRuntime>();
        mRuntime->StartPump();
        mPool = cNetworkConnection::Instance();
        const QList<sUnit> units = { { QHostAddress(QHostAddress::LocalHost), QString::fromLatin1(consoleName),
                                       QStringLiteral("Dravo Find") } };
        cRegistryLocker locker;
        mRecall = std::make_unique<cEmbeddedPatchRecall>(cEmbeddedPatchRecall::kObjectName,
                                                         [] { return std::string("Dravo Editor"); },
                                                         [units] { return units; });
        mScenes = std::make_unique<vxtest::cRecordingProbe>("Patch Manager");
        mOther = std::make_unique<vxtest::cRecordingProbe>("Other Object");
    }
    ~cRecallSide()
    {
        cNetworkConnection::DestroyInstance();
        {
            cRegistryLocker locker;
            mRecall.reset();
            mScenes.reset();
            mOther.reset();
        }
        mRuntime.reset();
        cNetworkConnection::SetConnectTimeout(cNetworkConnection::kDefaultConnectTimeoutMs);
    }
    cRecallSide(const cRecallSide&) = delete;
    cRecallSide& operator=(const cRecallSide&) = delete;

    // The scene's status, handed back by this program's patch manager as a scene is recalled.
    void HandBack(const QByteArray& status)
    {
        mRuntime->Post(vxtest::MakeMessage(mRecall->GetHandle(), M_ALL_SET_CURRENT_STORE, Bytes(status),
                                           mScenes->GetHandle()));
    }
    // Posts a change to another object and waits for it to be delivered.
    bool OtherMessageIsDelivered()
    {
        const int before = mOther->Count(kFirstParameterMethod);
        mRuntime->Post(vxtest::MakeMessage(mOther->GetHandle(), kFirstParameterMethod, { 1 }));
        return WaitUntil([&] { return mOther->Count(kFirstParameterMethod) > before; }, 60000);
    }
    void Tick() { mRuntime->Post(vxtest::MakeMessage(0, M_REG_TICK)); }
    // The state of the recall's worker, under the registry lock: 0 none (or deleted), 1 waiting
    // for its target's patch manager, 2 under way with it known, 3 done.
    int WorkerState() const
    {
        cRegistryLocker locker;
        for (const cEmbeddedPatchRecallWorker* worker : mRecall->GetWorkers())
            if (worker)
                return worker->IsDone() ? 3 : worker->IsWaitingForTarget() ? 1 : 2;
        return 0;
    }
    cNetworkConnection& Pool() const { return *mPool; }

private:
    std::unique_ptr<vxtest::cTestRuntime> mRuntime;
    cNetworkConnection* mPool = nullptr;
    std::unique_ptr<cEmbeddedPatchRecall> mRecall;
    std::unique_ptr<vxtest::cRecordingProbe> mScenes;
    std::unique_ptr<vxtest::cRecordingProbe> mOther;
};

class tst_EmbeddedRecallEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void aPeersStatusStartsNoRecallWhileTheUnitsOwnSceneDoes()
    {
        cUnitProcess unit;
        QVERIFY2(unit.Start(), qPrintable(unit.Lines().join('\n')));
        // Scene 2 carries a recall of scene 1 on this unit, added as the embedded recall page does.
        unit.Command("store-scene 1");
        unit.Command("store-scene 2");
        unit.Command("embed-recall 2 1 0 Local_Unit");
        QVERIFY(WaitUntil([&] { return Scenes(unit) == QStringLiteral("1,2"); }, kWaitMs));
        cGreetedPeer peer(unit.Port());
        const UWORD recall = peer.Find(cEmbeddedPatchRecall::kObjectName);
        QVERIFY(recall != 0);

        // The peer hands the object a scene's status: refused once, nothing is recalled.
        const QString refusal = QStringLiteral("Embedded Scene Recall: status from connection ");
        peer.Send(recall, M_ALL_SET_CURRENT_STORE, Status(1, 0, "Local Unit"));
        QVERIFY(unit.WaitForLine(refusal, kWaitMs));
        QVERIFY2(unit.LinesWith(refusal).first().contains(QStringLiteral("(127.0.0.1) refused")),
                 qPrintable(unit.LinesWith(refusal).first()));
        // Nor does it set the recall the page would store next: its own status still answers.
        const QString setRefusal = QStringLiteral("Embedded Scene Recall: message 0x0100 from connection ");
        peer.Send(recall, cEmbeddedPatchRecall::M_SET_EMBEDDED_RECALL, Word(9) + Word(0) + "Local Unit" + '\0');
        QVERIFY(unit.WaitForLine(setRefusal, kWaitMs));
        peer.Send(recall, M_ALL_GET_CURRENT_STORE, {});
        QCOMPARE(peer.WaitForAnswerFrom(recall), UWORD(M_REPLY_OK));
        QCOMPARE(peer.LastAnswerPayload(), Status(1, 0, "Local Unit"));

        // The unit's own recall of scene 2 recalls scene 1 after it, and only that recall does.
        unit.Command("recall 2");
        QVERIFY(unit.WaitForLine(kSceneRecall + "1", kWaitMs));
        const QStringList recalls = unit.LinesWith(kSceneRecall);
        QCOMPARE(recalls.size(), 2);
        QVERIFY2(recalls.first().endsWith(kSceneRecall + "2"), qPrintable(recalls.join('|')));
        QCOMPARE(unit.CountLines(refusal), 1);
        QCOMPARE(unit.CountLines(setRefusal), 1);
        unit.Command("quit");
    }

    // The connection to a console whose address never answers is opened beside the pump: the
    // recall waits for it, and every other message is delivered meanwhile.
    void aTargetThatNeverAnswersAConnectHoldsNoMessage()
    {
        vxtest::cSilentListener silent;
        // Longer than the test waits for anything.
        cNetworkConnection::SetConnectTimeout(120000);
        cRecallSide side(silent.Port(), "Silent Desk");
        side.HandBack(Status(7, 0, "Silent Desk"));
        QVERIFY(WaitUntil([&] { return side.WorkerState() != 0; }, kWaitMs));
        // The second message is posted once the first has passed, so after the find of the
        // console's patch manager.
        QVERIFY(side.OtherMessageIsDelivered());
        side.Tick();
        QVERIFY(side.OtherMessageIsDelivered());
        QCOMPARE(side.WorkerState(), 1);
        QCOMPARE(side.Pool().GetOutgoingConnectionIdForHost("127.0.0.1"), kNoConnection);
    }

    // A console that answers is sent its recall over the connection opened for it.
    void aConsoleTargetGetsItsRecallOverTheConnectionOpenedForIt()
    {
        cUnitProcess unit;
        QVERIFY2(unit.Start({ QStringLiteral("--unit-name"), QStringLiteral("FOH") }),
                 qPrintable(unit.Lines().join('\n')));
        unit.Command("store-scene 3");
        QVERIFY(WaitUntil([&] { return Scenes(unit) == QStringLiteral("3"); }, kWaitMs));
        cRecallSide side(unit.Port(), "FOH");
        side.HandBack(Status(3, 0, "FOH"));
        QVERIFY(WaitUntil(
            [&] {
                side.Tick();
                return unit.HasLine(kSceneRecall + "3");
            },
            kWaitMs));
        QVERIFY(WaitUntil(
            [&] {
                side.Tick();
                return side.WorkerState() == 0;
            },
            kWaitMs));
        QVERIFY(side.Pool().GetOutgoingConnectionIdForHost("127.0.0.1") != kNoConnection);
        QVERIFY2(unit.Errors().isEmpty(), qPrintable(unit.Errors().join('\n')));
        unit.Command("quit");
    }

    // A console that dies while the delay runs and is started again on its address before the
    // delay ends gets its recall once it answers.
    void aConsoleThatComesBackDuringTheDelayGetsItsRecall()
    {
        constexpr int kDelayTicks = 250; // 10 s
        cUnitProcess first;
        QVERIFY2(first.Start({ QStringLiteral("--unit-name"), QStringLiteral("FOH") }),
                 qPrintable(first.Lines().join('\n')));
        const quint16 port = first.Port();
        cRecallSide side(port, "FOH");
        side.HandBack(Status(3, kDelayTicks * 256 / 25, "FOH"));
        int ticks = 0;
        QVERIFY(WaitUntil(
            [&] {
                side.Tick();
                ++ticks;
                return side.WorkerState() == 2;
            },
            kWaitMs));
        first.Kill();
        QVERIFY(WaitUntil([&] { return side.WorkerState() == 1; }, kWaitMs));
        // While nothing answers on the address, the seeks fail; the worker waits on.
        for (int i = 0; i < 2 * cEmbeddedPatchRecallWorker::kSeekAgainTicks; ++i, ++ticks)
            side.Tick();
        QVERIFY(side.OtherMessageIsDelivered());
        QCOMPARE(side.WorkerState(), 1);

        cUnitProcess second;
        QVERIFY2(second.Start({ QStringLiteral("--unit-name"), QStringLiteral("FOH"), QStringLiteral("--port"),
                                QString::number(port) }),
                 qPrintable(second.Lines().join('\n')));
        second.Command("store-scene 3");
        QVERIFY(WaitUntil([&] { return Scenes(second) == QStringLiteral("3"); }, kWaitMs));
        QVERIFY(ticks < kDelayTicks);
        QVERIFY(WaitUntil(
            [&] {
                side.Tick();
                ++ticks;
                return second.HasLine(kSceneRecall + "3");
            },
            2 * kWaitMs));
        QVERIFY(ticks >= kDelayTicks);
        QVERIFY(WaitUntil(
            [&] {
                side.Tick();
                return side.WorkerState() == 0;
            },
            kWaitMs));
        QCOMPARE(second.CountLines(kSceneRecall), 1);
        QVERIFY2(second.Errors().isEmpty(), qPrintable(second.Errors().join('\n')));
        second.Command("quit");
    }
};

VX_TEST_CLASS(tst_EmbeddedRecallEndToEnd)

} // namespace tst_embeddedrecallendtoend

#include "tst_embeddedrecallendtoend.moc"
