/*
 * Tests scene recalls embedded in patches. A patch stores the recall object's status, recalling
 * the patch hands that status back, and the object then starts a worker that seeks the target's
 * patch manager, counts the delay down in ticks and sends the recall. Messages wait in the
 * runtime's ring, so checks come after a Drain, a TickPass or a rig Send. Two fake transports
 * replace the network by installing themselves as the global transport while they live. Finished
 * workers stay listed until a later tick pass, which several checks depend on.
 */
#include "model/scenes/embeddedpatchrecall.h"
#include "model/scenes/embeddedpatchrecallworker.h"
#include "model/scenes/patch.h"
#include "model/scenes/scenetesthelpers.h"
#include "net/core/networktransport.h"
#include "net/core/registryrouter.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QFile>
#include <QTest>

namespace tst_embeddedpatchrecall {

using vxscenetest::Word;

// The name the tested object is given for its own unit. It differs from the text "Local Unit",
// which selects this unit as a target; a recall that carries kLocalName starts no worker.
constexpr char kLocalName[] = "Dravo Editor";

// Builds scene, delay and zero-terminated unit name. The delay counts 1/256 s, so 640 is 2.5 s. A
// set message takes these bytes as they are; a status has the version byte 0x01 in front of them.
QByteArray Recall(UWORD scene, UWORD delay, const QByteArray& unit)
{
    return Word(scene) + Word(delay) + unit + QByteArray(1, '\0');
}

// M_PATCH_STORE_OBJECTS of the embedded recall object into a patch: patch, name, no keys, no update.
QByteArray StoreEmbedded(UWORD patch)
{
    // The first of the three zero bytes ends the name; the other two say no keys and no update.
    return Word(patch) + QByteArray(cEmbeddedPatchRecall::kObjectName) + QByteArray(3, '\0');
}

// The scene numbers of a patch file's embedded recall records, in order.
QList<UWORD> EmbeddedScenes(UWORD patch)
{
    QList<UWORD> scenes;
    QFile file(vxscenetest::PatchesPath(QStringLiteral("Patch%1.dat").arg(patch)));
    // A file that cannot be opened gives an empty list, so a comparison with expected scenes
    // fails.
    if (!file.open(QIODevice::ReadOnly))
        return scenes;
    cPatch p;
    p.Deserialize(file);
    sPatchRecordView record;
    // The search goes on from the end of the record just found, because records differ in length;
    // the loop stops when NextRecord finds no further one.
    for (ULONG offset = 0; p.NextRecord(offset, record); offset = record.End()) {
        // Status byte 0 is the version and bytes 1 and 2 are the scene, high byte first: 01 00 04
        // gives scene 4. The length check keeps a shorter status from being read past its end.
        if (record.HasName(cEmbeddedPatchRecall::kObjectName) && record.mStatusLength >= 3)
            scenes << UWORD(record.mStatus[1] << 8 | record.mStatus[2]);
    }
    return scenes;
}

// One unit, 10.0.0.8, reached on connection 4, which takes every message and answers none.
class cSilentUnitTransport : public cNetworkTransport
{
public:
    static constexpr UWORD kConnection = 4;
    // The constructor sets the global transport and the destructor clears it, so two of these must
    // not live at once. The test declares its recall object after the transport, so that object is
    // destroyed first, while the transport is still set.
    cSilentUnitTransport() { SetNetworkTransport(this); }
    ~cSilentUnitTransport() override { SetNetworkTransport(nullptr); }
    // The comparison adds 1 or 0, so mSent counts just what goes to the silent unit.
    void SendMessage(const cVXNetMessage& message) override { mSent += message.GetConnectionId() == kConnection; }
    void SendMessageUDP(const cVXNetMessage&) override {}
    UWORD GetConnectionForHost(const char* host, bool& opening) override
    {
        // The connection counts as established, so the caller has no opening to wait for.
        opening = false;
        return QByteArray(host) == "10.0.0.8" ? kConnection : kNoConnection;
    }
    bool GetHostNameOfConnection(UWORD connectionId, char* dest, int size) override
    {
        if (connectionId != kConnection)
            return false;
        qstrncpy(dest, "10.0.0.8", static_cast<size_t>(size));
        return true;
    }
    int mSent = 0;
};

// One console, 10.0.0.8, that answers the find of its patch manager (handle 0x123) on connection 4,
// drops, is away (the connection pool cannot reach it: the router answers its finds itself) and
// comes back on connection 6; meanwhile another unit, 10.0.0.9, takes connection 4. Every message
// sent is kept by its connection.
class cReturningUnitTransport : public cNetworkTransport
{
public:
    static constexpr UWORD kFirstConnection = 4;
    static constexpr UWORD kSecondConnection = 6;
    static constexpr UWORD kPatchManager = 0x123;
    cReturningUnitTransport() { SetNetworkTransport(this); }
    ~cReturningUnitTransport() override { SetNetworkTransport(nullptr); }

    void Drop() { mUnitConnection = kNoConnection; }
    void GiveFirstConnectionToAnotherUnit() { mOtherUnitHasFirst = true; }
    void ComeBack() { mUnitConnection = kSecondConnection; }

    void SendMessage(const cVXNetMessage& message) override
    {
        // Kept before the early return, so that unanswered messages are recorded too, among them
        // anything sent to the other unit on connection 4.
        mSent.push_back(message);
        // Finds are answered just on the connection the unit has at this moment. After Drop a find
        // on connection 4 gets no answer, although that id is in use again.
        if (message.GetMethod() != M_REG_FIND_OBJECT || message.GetConnectionId() != mUnitConnection)
            return;
        // The answer goes back to the seeker and carries the handle high byte first: 0x123 becomes
        // 0x01, 0x23. It also bears the unit's present connection, on which the recall is later
        // expected.
        cVXNetMessage answer = vxtest::MakeMessage(message.GetSource(), M_REPLY_OK, { kPatchManager >> 8, kPatchManager & 0xFF },
                                                   0, mUnitConnection);
        GetRegistryRouter()->PostNetMessage(answer);
    }
    void SendMessageUDP(const cVXNetMessage&) override {}
    UWORD GetConnectionForHost(const char* host, bool& opening) override
    {
        opening = false;
        if (QByteArray(host) != "10.0.0.8")
            return kNoConnection;
        // Lookups made while the unit is connected add nothing; the test uses this count to see
        // how often a waiting worker tries again.
        mSeeksWhileAway += mUnitConnection == kNoConnection;
        return mUnitConnection;
    }
    bool GetHostNameOfConnection(UWORD connectionId, char* dest, int size) override
    {
        // Connection 4 belongs to the unit until it is given to 10.0.0.9. Connection 6 has a host
        // just after ComeBack. Other ids give null, and the function then returns false without
        // touching dest.
        const char* host = connectionId == kFirstConnection ? (mOtherUnitHasFirst ? "10.0.0.9" : "10.0.0.8")
                           : connectionId == kSecondConnection && mUnitConnection == kSecondConnection ? "10.0.0.8"
                                                                                                     : nullptr;
        if (!host)
            return false;
        qstrncpy(dest, host, static_cast<size_t>(size));
        return true;
    }

    int SentOn(UWORD connectionId) const
    {
        return int(std::count_if(mSent.begin(), mSent.end(),
                                 [&](const cVXNetMessage& m) { return m.GetConnectionId() == connectionId; }));
    }
    // SendMessage answers a find of whatever name, so the name is checked here: the payload starts
    // with the sought name as a zero-terminated string.
    int Finds(UWORD connectionId) const
    {
        return int(std::count_if(mSent.begin(), mSent.end(), [&](const cVXNetMessage& m) {
            return m.GetConnectionId() == connectionId && m.GetMethod() == M_REG_FIND_OBJECT
                && QByteArray(reinterpret_cast<const char*>(m.GetPayloadPointer(0))) == "Patch Manager";
        }));
    }
    // The payloads of the console recalls sent to the patch manager on the connection.
    QList<QByteArray> Recalls(UWORD connectionId) const
    {
        QList<QByteArray> recalls;
        for (const cVXNetMessage& m : mSent)
            if (m.GetConnectionId() == connectionId && m.GetDestination() == kPatchManager
                && m.GetMethod() == cEmbeddedPatchRecallWorker::kConsoleRecallMethod)
                recalls << vxscenetest::Payload(m);
        return recalls;
    }

    int mSeeksWhileAway = 0;

private:
    UWORD mUnitConnection = kFirstConnection;
    bool mOtherUnitHasFirst = false;
    std::vector<cVXNetMessage> mSent;
};

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name. Each test builds its own runtime or rig, so no recall or worker carries
// over to the next one.
class tst_EmbeddedPatchRecall : public QObject
{
    Q_OBJECT
private slots:
    void scenesCarryRecallsThatWorkersSendAfterTheDelay()
    {
        vxscenetest::cSceneRig rig;
        // The unit list is empty, so "Local Unit" has to be resolved without it.
        cEmbeddedPatchRecall embedded(cEmbeddedPatchRecall::kObjectName, [] { return std::string(kLocalName); },
                                      [] { return QList<sUnit>(); });
        // Patch 4 is stored first so that the embedded recall has a scene to switch to; the change
        // from patch 2 to 4 is what shows the recall arriving.
        rig.Send(cPatchManager::M_PATCH_STORE, Word(4));
        rig.mRuntime.Post(vxtest::MakeMessage(embedded.GetHandle(), cEmbeddedPatchRecall::M_SET_EMBEDDED_RECALL,
                                              vxscenetest::Bytes(Recall(4, 640, "Local Unit"))));
        rig.Send(cPatchManager::M_PATCH_STORE_OBJECTS, StoreEmbedded(2));
        // A second store of the same object adds a record instead of replacing the first, which
        // gives two equal recalls and later two workers.
        rig.Send(cPatchManager::M_PATCH_STORE_OBJECTS, StoreEmbedded(2));
        QCOMPARE(EmbeddedScenes(2), QList<UWORD>({ 4, 4 }));
        // Storing does not change what the object holds, and a status request returns it.
        QCOMPARE(embedded.GetSceneNumber(), UWORD(4));
        QCOMPARE(embedded.GetDelay(), UWORD(640));
        QCOMPARE(QByteArray(embedded.GetUnitName()), QByteArray("Local Unit"));

        rig.Send(cPatchManager::P_RECALL, Word(2));
        QCOMPARE(rig.mManager->GetCurrentPatch(), UWORD(2));
        QCOMPARE(int(embedded.GetWorkers().size()), 2);
        QCOMPARE(QByteArray(embedded.GetWorkers()[0]->GetObjectName()), QByteArray("Embedded Scene Recall Worker 01"));
        QCOMPARE(QByteArray(embedded.GetWorkers()[1]->GetObjectName()), QByteArray("Embedded Scene Recall Worker 02"));
        // 640 / 256 is 2.5 s, and at 25 ticks a second that is 62.5, cut to 62.
        QCOMPARE(embedded.GetWorkers()[0]->GetDelayTicks(), UWORD(62));

        // 62 ticks are counted down; the next one sends the recall of scene 4 to "Patch Manager".
        for (int tick = 0; tick < 62; ++tick)
            rig.mRuntime.TickPass();
        QCOMPARE(rig.mManager->GetCurrentPatch(), UWORD(2));
        rig.mRuntime.TickPass();
        QCOMPARE(rig.mManager->GetCurrentPatch(), UWORD(4));
        // The pass that sends the recall leaves the finished workers in the list; one more pass is
        // needed before the list is empty.
        rig.mRuntime.TickPass();
        QVERIFY(embedded.GetWorkers().empty());

        // A recall that names this unit starts nothing.
        rig.mRuntime.Post(vxtest::MakeMessage(embedded.GetHandle(), cEmbeddedPatchRecall::M_SET_EMBEDDED_RECALL,
                                              vxscenetest::Bytes(Recall(4, 0, kLocalName))));
        rig.Send(cPatchManager::M_PATCH_STORE_OBJECTS, StoreEmbedded(5));
        rig.Send(cPatchManager::P_RECALL, Word(5));
        QVERIFY(embedded.GetWorkers().empty());

        // One record of several is taken out by its index.
        rig.mRuntime.Post(vxtest::MakeMessage(embedded.GetHandle(), cEmbeddedPatchRecall::M_SET_EMBEDDED_RECALL,
                                              vxscenetest::Bytes(Recall(9, 0, "Local Unit"))));
        rig.Send(cPatchManager::M_PATCH_STORE_OBJECTS, StoreEmbedded(2));
        // Patch 2 keeps its two earlier records, and the new one for scene 9 is added behind them.
        QCOMPARE(EmbeddedScenes(2), QList<UWORD>({ 4, 4, 9 }));
        // The payload is the patch, 2, then the record index, 1. One of the two equal 4s goes and
        // the 9 stays.
        rig.Send(cPatchManager::M_PATCH_REMOVE_EMBEDDED_RECALL, Word(2) + Word(1));
        QCOMPARE(EmbeddedScenes(2), QList<UWORD>({ 4, 9 }));
    }

    void unitsAreFoundByNameAndFindText()
    {
        vxtest::cTestRuntime runtime;
        // Two units are named "Stage". The first has a find text that matches no known kind, so a
        // search by name alone would stop at the wrong address.
        const QList<sUnit> units = {
            { QHostAddress(QStringLiteral("10.0.0.7")), QStringLiteral("Stage"), QStringLiteral("Other Find") },
            { QHostAddress(QStringLiteral("10.0.0.8")), QStringLiteral("Stage"), QStringLiteral("Ostrane Stagebox Find") },
            { QHostAddress(QStringLiteral("10.0.0.9")), QStringLiteral("Rack"), QStringLiteral("WinTorv37 Find") },
            { QHostAddress(QStringLiteral("10.0.0.10")), QStringLiteral("FOH"), QStringLiteral("Dravo Find") },
        };
        cEmbeddedPatchRecall embedded(cEmbeddedPatchRecall::kObjectName, [] { return std::string(kLocalName); },
                                      [units] { return units; });
        QHostAddress address;
        QCOMPARE(embedded.FindUnit("Stage", address), EMBEDDED_RECALL_STAGE_BOX);
        QCOMPARE(address, QHostAddress(QStringLiteral("10.0.0.8")));
        QCOMPARE(embedded.FindUnit("Rack", address), EMBEDDED_RECALL_DESKTOP_SIMULATOR);
        QCOMPARE(embedded.FindUnit("FOH", address), EMBEDDED_RECALL_CONSOLE);
        QCOMPARE(address, QHostAddress(QStringLiteral("10.0.0.10")));
        // "Local Unit" is not in the list and still has a kind of its own, whereas another
        // unlisted name gives EMBEDDED_RECALL_NOT_FOUND.
        QCOMPARE(embedded.FindUnit("Local Unit", address), EMBEDDED_RECALL_LOCAL_UNIT);
        QCOMPARE(embedded.FindUnit("Nobody", address), EMBEDDED_RECALL_NOT_FOUND);

        // A status of another version, a short one, and an unknown unit start nothing.
        vxtest::cReportCapture reports;
        runtime.Post(vxtest::MakeMessage(embedded.GetHandle(), M_ALL_SET_CURRENT_STORE,
                                         vxscenetest::Bytes(QByteArray(1, '\x02') + Recall(1, 0, "FOH"))));
        // The version byte is right here, but the status ends before the scene is complete.
        runtime.Post(vxtest::MakeMessage(embedded.GetHandle(), M_ALL_SET_CURRENT_STORE, { 1, 0 }));
        runtime.Post(vxtest::MakeMessage(embedded.GetHandle(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED,
                                         vxscenetest::Bytes(QByteArray(1, '\x01') + Recall(1, 0, "Nobody"))));
        // A set of two bytes holds a scene but no delay. Were it taken, the scene would be 1; the
        // check for 0 below shows that nothing was stored.
        runtime.Post(vxtest::MakeMessage(embedded.GetHandle(), cEmbeddedPatchRecall::M_SET_EMBEDDED_RECALL, { 0, 1 }));
        runtime.Drain();
        QVERIFY(reports.HasError(QStringLiteral("Mismatched version numbers")));
        QVERIFY(embedded.GetWorkers().empty());
        QCOMPARE(embedded.GetSceneNumber(), UWORD(0));

        // A unit name longer than 16 characters is cut; the status returns what is held.
        vxtest::cRecordingProbe client("Embedded Client");
        runtime.Post(vxtest::MakeMessage(embedded.GetHandle(), cEmbeddedPatchRecall::M_SET_EMBEDDED_RECALL,
                                         vxscenetest::Bytes(Recall(300, 256, "A very long unit name"))));
        // The probe's handle is given as the source, so the status reply comes back to the probe.
        // Scene 300 and delay 256 both need their high byte, so a lost or swapped byte would show
        // in the comparison.
        runtime.Post(vxtest::MakeMessage(embedded.GetHandle(), M_ALL_GET_CURRENT_STORE, {}, client.GetHandle()));
        runtime.Drain();
        QCOMPARE(client.Count(M_REPLY_OK), 1);
        QCOMPARE(vxscenetest::Payload(client.ReceivedWithMethod(M_REPLY_OK)[0]),
                 QByteArray(1, '\x01') + Recall(300, 256, "A very long unit"));
    }

    // Every scene and delay is taken as it comes: a set is stored and answered as written, a status
    // starts its worker with the scene and the delay counted in ticks, with no report.
    void aSceneAndDelayAreTakenAsTheyCome_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<QByteArray>("payload");
        // The scene and delay columns hold what the object has afterwards, not what was sent. They
        // stay 0 in the status rows, because a status starts a worker and leaves the object's own
        // recall alone.
        QTest::addColumn<int>("scene");
        QTest::addColumn<int>("delay");
        QTest::addColumn<int>("workerTicks"); // -1: no worker
        const QByteArray status(1, '\x01');
        const int set = cEmbeddedPatchRecall::M_SET_EMBEDDED_RECALL;
        QTest::newRow("set scene 0") << set << Recall(0, 0, "Local Unit") << 0 << 0 << -1;
        QTest::newRow("set scene 501") << set << Recall(501, 0, "Local Unit") << 501 << 0 << -1;
        QTest::newRow("set delay 240.1 s") << set << Recall(1, 61441, "Local Unit") << 1 << 61441 << -1;
        QTest::newRow("set delay 0xFFFF") << set << Recall(0xFFFF, 0xFFFF, "Local Unit") << 0xFFFF << 0xFFFF << -1;
        QTest::newRow("status scene 0") << int(M_ALL_SET_CURRENT_STORE) << status + Recall(0, 0, "Local Unit") << 0
                                        << 0 << 0;
        QTest::newRow("status scene 501") << int(M_ALL_SET_CURRENT_STORE) << status + Recall(501, 0, "Local Unit")
                                          << 0 << 0 << 0;
        // 65535 * 25 / 256 is 6399.9, cut to 6399 ticks.
        QTest::newRow("status delay 0xFFFF") << int(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED)
                                             << status + Recall(1, 0xFFFF, "Local Unit") << 0 << 0 << 6399;
        // A delay of 256 is one second, which is 25 ticks.
        QTest::newRow("stage box scene 300") << int(M_ALL_SET_CURRENT_STORE) << status + Recall(300, 256, "Stage")
                                             << 0 << 0 << 25;
    }

    // Posts one row's message and compares the stored recall. Set rows then ask for the status
    // back; status rows look at the worker. No tick pass is run, so the worker is still listed and
    // its delay has not begun to count down.
    void aSceneAndDelayAreTakenAsTheyCome()
    {
        QFETCH(int, method);
        QFETCH(QByteArray, payload);
        QFETCH(int, scene);
        QFETCH(int, delay);
        QFETCH(int, workerTicks);
        vxtest::cTestRuntime runtime;
        const QList<sUnit> units = {
            { QHostAddress(QStringLiteral("10.0.0.8")), QStringLiteral("Stage"), QStringLiteral("Ostrane Stagebox Find") },
        };
        cEmbeddedPatchRecall embedded(cEmbeddedPatchRecall::kObjectName, [] { return std::string(kLocalName); },
                                      [units] { return units; });
        vxtest::cReportCapture reports;
        runtime.Post(vxtest::MakeMessage(embedded.GetHandle(), UWORD(method), vxscenetest::Bytes(payload)));
        runtime.Drain();
        QCOMPARE(int(embedded.GetSceneNumber()), scene);
        QCOMPARE(int(embedded.GetDelay()), delay);
        if (workerTicks < 0) {
            QVERIFY(embedded.GetWorkers().empty());
            vxtest::cRecordingProbe client("Embedded Client");
            runtime.Post(vxtest::MakeMessage(embedded.GetHandle(), M_ALL_GET_CURRENT_STORE, {}, client.GetHandle()));
            runtime.Drain();
            QCOMPARE(client.Count(M_REPLY_OK), 1);
            // The reply is the version byte followed by the very bytes that were set, which holds
            // because the names in these rows are short enough not to be cut.
            QCOMPARE(vxscenetest::Payload(client.ReceivedWithMethod(M_REPLY_OK)[0]), QByteArray(1, '\x01') + payload);
        } else {
            QCOMPARE(int(embedded.GetWorkers().size()), 1);
            QCOMPARE(int(embedded.GetWorkers()[0]->GetDelayTicks()), workerTicks);
        }
        QVERIFY2(reports.Errors().isEmpty(), qPrintable(reports.Errors().join('|')));
    }

    void eachKindOfUnitGetsItsOwnRecall_data()
    {
        // Rows use scene 300 because it does not fit in one byte, which separates the two payload
        // forms: the local unit and the console get the full word, the simulator and the stage box
        // one byte. 300 is 0x012C, and its low byte 0x2C is 44.
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<int>("method");
        QTest::addColumn<QByteArray>("payload");
        // The local path has no address in front, so the seek stays in this program; the other
        // kinds put the unit's address before the object name.
        QTest::newRow("local unit") << int(EMBEDDED_RECALL_LOCAL_UNIT) << QByteArray("Patch Manager") << 0x1008
                                    << Word(300);
        QTest::newRow("desktop simulator") << int(EMBEDDED_RECALL_DESKTOP_SIMULATOR)
                                           << QByteArray("10.1.2.3/Patch Manager") << 0x4002 << QByteArray(1, char(44));
        QTest::newRow("stage box") << int(EMBEDDED_RECALL_STAGE_BOX) << QByteArray("10.1.2.3/Stage Box Patch Manager")
                                   << 0x8000 << QByteArray(1, char(44));
        QTest::newRow("console") << int(EMBEDDED_RECALL_CONSOLE) << QByteArray("10.1.2.3/Patch Manager") << 0x1009
                                 << Word(300);
    }

    void eachKindOfUnitGetsItsOwnRecall()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, path);
        QFETCH(int, method);
        QFETCH(QByteArray, payload);
        // The kind is carried as an int in the test data and turned back into the enum here.
        const auto kind = eEmbeddedRecallBoxType(type);
        const QHostAddress address(QStringLiteral("10.1.2.3"));
        QCOMPARE(QByteArray::fromStdString(cEmbeddedPatchRecallWorker::PatchManagerPath(kind, address)), path);
        cVXNetMessage message;
        QVERIFY(cEmbeddedPatchRecallWorker::FillRecallMessage(kind, 300, message));
        QCOMPARE(message.GetMethod(), UWORD(method));
        QCOMPARE(vxscenetest::Payload(message), payload);
    }

    // There is no time-out: a seek answered long after the delay (12 s here) still gets its recall.
    void aTargetThatAnswersLateStillGetsItsRecall()
    {
        vxscenetest::cSceneRig rig;
        vxtest::cReportCapture reports;
        rig.Send(cPatchManager::M_PATCH_STORE, Word(4));
        rig.Send(cPatchManager::M_PATCH_STORE, Word(2));
        // Makes patch 2 current, so that a later change to 4 can come just from the worker's
        // recall.
        rig.Send(cPatchManager::P_RECALL, Word(2));
        QCOMPARE(rig.mManager->GetCurrentPatch(), UWORD(2));

        // The seek stays unanswered in the ring while the worker's ticks run.
        cEmbeddedPatchRecallWorker worker("Embedded Scene Recall Worker 01", QHostAddress(QHostAddress::LocalHost),
                                          EMBEDDED_RECALL_LOCAL_UNIT, 4, 0);
        // ActionTick is called directly instead of through TickPass, so the ring is not drained
        // and the seek cannot be answered. The worker's delay is 0, yet after 300 ticks it must
        // still be waiting.
        for (int tick = 0; tick < 300; ++tick)
            worker.ActionTick();
        QVERIFY(!worker.IsDone());
        rig.mRuntime.Drain();
        // The drain delivered the seek and its answer; this tick sends the recall and finishes the
        // worker. The recall itself then waits in the ring until the next Drain.
        worker.ActionTick();
        QVERIFY(worker.IsDone());
        rig.mRuntime.Drain();
        QCOMPARE(rig.mManager->GetCurrentPatch(), UWORD(4));
    }

    // A unit whose connection goes away while the delay runs, and that comes back on another
    // connection before the delay ends, gets its recall when it answers the seek of its patch
    // manager again; until it is back the seek is made once a second; and nothing goes to the
    // unit that takes the closed connection's id meanwhile.
    void aTargetThatDropsAndComesBackGetsItsRecall()
    {
        vxtest::cTestRuntime runtime;
        cReturningUnitTransport transport;
        const QList<sUnit> units = {
            { QHostAddress(QStringLiteral("10.0.0.8")), QStringLiteral("FOH"), QStringLiteral("Dravo Find") },
        };
        cEmbeddedPatchRecall embedded(cEmbeddedPatchRecall::kObjectName, [] { return std::string(kLocalName); },
                                      [units] { return units; });
        vxtest::cReportCapture reports;
        // Scene 12 on "FOH" after 10 s (250 ticks).
        runtime.Post(vxtest::MakeMessage(embedded.GetHandle(), M_ALL_SET_CURRENT_STORE,
                                         vxscenetest::Bytes(QByteArray(1, '\x01') + Recall(12, 2560, "FOH"))));
        runtime.Drain();
        QCOMPARE(int(embedded.GetWorkers().size()), 1);
        // Borrowed from the object's list. It is last read before the final loop, because that
        // loop ends the worker and empties the list.
        const cEmbeddedPatchRecallWorker* worker = embedded.GetWorkers()[0];
        QVERIFY(!worker->IsWaitingForTarget());
        QCOMPARE(transport.Finds(cReturningUnitTransport::kFirstConnection), 1);
        for (int tick = 0; tick < 10; ++tick)
            runtime.TickPass();

        // The unit drops; another unit takes its connection id; the seek fails while it is away.
        transport.Drop();
        GetRegistryRouter()->RemoveConnection(cReturningUnitTransport::kFirstConnection);
        transport.GiveFirstConnectionToAnotherUnit();
        QVERIFY(worker->IsWaitingForTarget());
        // Taken after the loss and compared again at the end: an equal count means the unit now on
        // connection 4 was sent nothing.
        const int sentBefore = transport.SentOn(cReturningUnitTransport::kFirstConnection);
        for (int tick = 0; tick < 3 * cEmbeddedPatchRecallWorker::kSeekAgainTicks; ++tick)
            runtime.TickPass();
        QVERIFY(!worker->IsDone());
        QVERIFY(worker->IsWaitingForTarget());
        // Three intervals give three lookups, so a failed seek is neither repeated on each tick
        // nor given up.
        QCOMPARE(transport.mSeeksWhileAway, 3);
        // The loss is noted once, not again for each failed seek, and as an event, not an error:
        // the error list is still empty at the end.
        QCOMPARE(reports.Events().filter(QStringLiteral("went away")).size(), 1);

        // It comes back on another connection before the delay ends: found at the next seek, and
        // recalled when the delay has run out.
        transport.ComeBack();
        // At one seek a second, at most 10 + 75 + 25 = 110 of the 250 ticks have passed when the
        // unit is found again, so the recall must still be held back then.
        QVERIFY(worker->GetDelayTicks() > 0);
        for (int tick = 0; tick < cEmbeddedPatchRecallWorker::kSeekAgainTicks; ++tick)
            runtime.TickPass();
        QVERIFY(!worker->IsWaitingForTarget());
        QCOMPARE(transport.Finds(cReturningUnitTransport::kSecondConnection), 1);
        QCOMPARE(transport.Recalls(cReturningUnitTransport::kSecondConnection), QList<QByteArray>());
        // 250 more ticks cover what is left of the delay, the pass that sends the recall and the
        // one that removes the worker. The list compared below has one entry, so the recall must
        // go out exactly once.
        for (int tick = 0; tick < 250; ++tick)
            runtime.TickPass();
        QCOMPARE(transport.Recalls(cReturningUnitTransport::kSecondConnection), QList<QByteArray>({ Word(12) }));
        QVERIFY(embedded.GetWorkers().empty());
        QCOMPARE(transport.SentOn(cReturningUnitTransport::kFirstConnection), sentBefore);
        QVERIFY2(reports.Errors().isEmpty(), qPrintable(reports.Errors().join('|')));
    }

    // A unit that never answers the seek of its patch manager holds at most its quota of waiting
    // recalls (one more is refused with a report) and blocks no recall of another unit; when its
    // connection goes away they seek it again and still count against the quota.
    void aTargetThatNeverAnswersHoldsOnlyItsQuota()
    {
        vxtest::cTestRuntime runtime;
        cSilentUnitTransport transport;
        const QList<sUnit> units = {
            { QHostAddress(QStringLiteral("10.0.0.8")), QStringLiteral("Stage"), QStringLiteral("Ostrane Stagebox Find") },
        };
        cEmbeddedPatchRecall embedded(cEmbeddedPatchRecall::kObjectName, [] { return std::string(kLocalName); },
                                      [units] { return units; });
        const QByteArray status(1, '\x01');
        // Posts a status for scene 7 without delay and drains, so that each request is accepted or
        // refused before the next one comes.
        const auto recall = [&](const char* unit) {
            runtime.Post(vxtest::MakeMessage(embedded.GetHandle(), M_ALL_SET_CURRENT_STORE,
                                             vxscenetest::Bytes(status + Recall(7, 0, unit))));
            runtime.Drain();
        };
        // Counts unfinished workers, because finished ones can still be in the list; null entries
        // are passed over.
        const auto live = [&] {
            return int(std::count_if(embedded.GetWorkers().begin(), embedded.GetWorkers().end(),
                                     [](const cEmbeddedPatchRecallWorker* w) { return w && !w->IsDone(); }));
        };
        const int quota = cEmbeddedPatchRecall::kMostRecallsWaitingForOneTarget;
        vxtest::cReportCapture reports;
        for (int i = 0; i < quota + 1; ++i)
            recall("Stage");
        // Each accepted recall sends one find to the unit. The refused one sends nothing, so the
        // count equals the quota and not quota + 1.
        QCOMPARE(transport.mSent, quota);
        QCOMPARE(live(), quota);
        QVERIFY(reports.HasError(QStringLiteral("Embedded recall of scene 7 on \"Stage\" not started")));
        for (int tick = 0; tick < 300; ++tick)
            runtime.TickPass();
        QCOMPARE(live(), quota);

        // A recall of another unit is still started.
        recall("Local Unit");
        // The list size is compared here, not live(): the local recall may already have finished
        // during the drain, but no tick pass has removed it yet.
        QCOMPARE(int(embedded.GetWorkers().size()), quota + 1);

        // The unit's connection goes: every recall waiting for it seeks it again (the silent unit
        // is reached on a connection of the same id), and none more is started.
        GetRegistryRouter()->RemoveConnection(cSilentUnitTransport::kConnection);
        // One pass is enough for the first seek after a loss. Each waiting recall sends one more
        // find, which brings the count to twice the quota.
        runtime.TickPass();
        QCOMPARE(live(), quota);
        QCOMPARE(transport.mSent, 2 * quota);
        // The refusal reported earlier has the same text; without clearing it, the next check
        // would pass even if nothing new were reported.
        reports.Clear();
        recall("Stage");
        QVERIFY(reports.HasError(QStringLiteral("Embedded recall of scene 7 on \"Stage\" not started")));
        QCOMPARE(live(), quota);
        QCOMPARE(transport.mSent, 2 * quota);
    }

    void aWorkerWithoutItsTargetEndsWithoutARecall()
    {
        vxtest::cTestRuntime runtime;
        vxtest::cReportCapture reports;
        // A local seek that finds no patch manager ends the worker at once, with no tick needed.
        // This differs from a remote unit that was found and then lost, which is sought again.
        cEmbeddedPatchRecallWorker lost("Embedded Scene Recall Worker 01", QHostAddress(QHostAddress::LocalHost),
                                        EMBEDDED_RECALL_LOCAL_UNIT, 3, 0);
        runtime.Drain();
        QVERIFY(lost.IsDone());
        cEmbeddedPatchRecallWorker unknown("Embedded Scene Recall Worker 02", QHostAddress(QHostAddress::LocalHost),
                                           EMBEDDED_RECALL_NOT_FOUND, 3, 0);
        // No drain comes before this check: for an unknown kind the constructor itself reports the
        // error and leaves the worker done.
        QVERIFY(unknown.IsDone());
        QVERIFY(reports.HasError(QStringLiteral("Unknown Box Type")));
        cVXNetMessage message;
        // No recall message exists for an unknown kind, and the false result is how the caller
        // learns of it.
        QVERIFY(!cEmbeddedPatchRecallWorker::FillRecallMessage(EMBEDDED_RECALL_NOT_FOUND, 3, message));
    }
};

VX_TEST_CLASS(tst_EmbeddedPatchRecall)

} // namespace tst_embeddedpatchrecall

#include "tst_embeddedpatchrecall.moc"
