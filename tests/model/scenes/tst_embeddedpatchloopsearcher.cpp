// The recall-loop search against fake patch managers (one per unit, found by name), with the
// message pump on its own thread while the test thread waits as the page does: a recall back to
// the scene being edited, a chain that ends, scenes reached on two paths, a cycle that does not
// pass the start, a unit nobody found, a silent manager, an unreadable record and the text records
// of a stage box; the same search run from the event loop without a wait, and deleted mid-way.
#include "model/scenes/embeddedpatchloopsearcher.h"
#include "net/core/netmethods.h"
#include "net/core/registryrouter.h"
#include "net/core/vxnetmessage.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <map>
#include <memory>
#include <vector>

namespace tst_embeddedpatchloopsearcher {

constexpr char kLocalName[] = "Desk A";

// A unit's patch manager: answers a scene request (0x104 with a BE16 scene, or 0x4005 with one
// byte for a stage box) with the header and the data in slices, or stays silent.
class cFakePatchManager : public cNetObject
{
public:
    cFakePatchManager(const std::string& name, bool stageBox)
        : cNetObject(name.c_str(), 0, false, false)
        , mStageBox(stageBox)
    {
    }
    ~cFakePatchManager() override { Unregister(); }

    void EntrypointMessage(cVXNetMessage& message) override
    {
        const UWORD method = message.GetMethod();
        if (method != cEmbeddedPatchLoopSearcher::kConsolePatchRequest
            && method != cEmbeddedPatchLoopSearcher::kStageBoxPatchRequest) {
            cNetObject::EntrypointMessage(message);
            return;
        }
        ++mRequests;
        if (mSilent)
            return;
        const UWORD scene = mStageBox ? message.GetUBYTE(0) : message.GetUWORD(0);
        const auto found = mScenes.find(scene);
        if (found == mScenes.end()) {
            SendNetMessage(PrepareReply(message.GetConnectionId(), message.GetSource(), M_REPLY_FAIL, 0));
            return;
        }
        const cPatch& patch = *found->second;
        if (mStageBox) {
            cVXNetMessage& header = PrepareReply(message.GetConnectionId(), message.GetSource(), M_REPLY_OK, 12);
            header.SetULONG(patch.mDataLength, 8);
            SendNetMessage(header);
        } else {
            cVXNetMessage& header = PrepareReply(message.GetConnectionId(), message.GetSource(), M_REPLY_OK,
                                                 cPatch::kHeaderMessageSize);
            patch.PackHeaderIntoMessage(header);
            if (mAnnouncedLength)
                header.SetULONG(mAnnouncedLength, cPatch::kHeaderMessageSize - 4);
            SendNetMessage(header);
        }
        ULONG offset = 0;
        while (offset < patch.mDataLength) {
            cVXNetMessage& slice = PrepareReply(message.GetConnectionId(), message.GetSource(), M_REPLY_OK,
                                                cPatch::kSliceSize);
            patch.PackDataIntoMessage(slice, offset);
            SendNetMessage(slice);
        }
    }

    // An embedded recall record (version, scene, value, unit name) in scene `scene`.
    void AddRecall(UWORD scene, const std::string& unit, UWORD target, UBYTE version = 1)
    {
        std::vector<UBYTE> status { version, UBYTE(target >> 8), UBYTE(target), 0x0A, 0x00 };
        status.insert(status.end(), unit.begin(), unit.end());
        status.push_back(0);
        Scene(scene).AppendRecord(cPatch::kEmbeddedSceneRecallName, nullptr, 0, status.data(), status.size());
    }
    // A text record of a stage box scene.
    void AddText(UWORD scene, const std::string& text)
    {
        cPatch& patch = Scene(scene);
        patch.mData[patch.mDataLength] = UBYTE(text.size() >> 8);
        patch.mData[patch.mDataLength + 1] = UBYTE(text.size());
        std::copy(text.begin(), text.end(), patch.mData + patch.mDataLength + 2);
        patch.mDataLength += ULONG(2 + text.size());
    }
    // Another object's record, so that recalls are not the only records.
    cPatch& Scene(UWORD scene)
    {
        std::unique_ptr<cPatch>& patch = mScenes[scene];
        if (!patch) {
            patch = std::make_unique<cPatch>();
            if (!mStageBox) {
                const UBYTE level[2] = { 0x12, 0x34 };
                patch->AppendRecord("Input Mixer", nullptr, 0, level, sizeof level);
            }
        }
        return *patch;
    }

    std::atomic<int> mRequests { 0 };
    bool mSilent = false;
    ULONG mAnnouncedLength = 0;

private:
    bool mStageBox;
    std::map<UWORD, std::unique_ptr<cPatch>> mScenes;
};

// The local unit and the units X, Y, Z (consoles) and B (a stage box), each with its manager.
class cRecallWorld
{
public:
    cRecallWorld()
    {
        cRegistryLocker locker;
        for (const char* unit : { "Local", "X", "Y", "Z" })
            mManagers[unit] = std::make_unique<cFakePatchManager>(std::string("Fake Patch Manager ") + unit, false);
        mManagers["B"] = std::make_unique<cFakePatchManager>("Fake Patch Manager B", true);
        mSearch.mLocalUnitName = kLocalName;
        mSearch.mFoundUnits = [] {
            QList<sUnit> units;
            for (const char* name : { "X", "Y", "Z" })
                units << sUnit { QHostAddress(QHostAddress::LocalHost), QString::fromLatin1(name),
                                 QStringLiteral("Dravo Find") };
            // Listed under a find text no recall uses: skipped.
            units << sUnit { QHostAddress(QHostAddress::LocalHost), QStringLiteral("W"), QStringLiteral("Other Find") };
            units << sUnit { QHostAddress(QHostAddress::LocalHost), QStringLiteral("B"),
                             QStringLiteral("Ostrane Stagebox Find") };
            return units;
        };
        mSearch.mPatchManagerPath = [](const std::string& unit, int type) {
            return std::string("Fake Patch Manager ") + (type == 0 ? "Local" : unit.c_str());
        };
        mSearch.mWaitMilliseconds = 300;
        mRuntime.StartPump();
    }
    ~cRecallWorld()
    {
        mRuntime.StopPump();
        cRegistryLocker locker;
        mManagers.clear();
    }

    cFakePatchManager& Manager(const char* unit) { return *mManagers[unit]; }
    int Requests() const
    {
        int total = 0;
        for (const auto& [name, manager] : mManagers)
            total += manager->mRequests;
        return total;
    }
    int Search(const std::string& target, UWORD scene, UWORD editing = 5)
    {
        return SearchWithoutWait(target, scene, editing);
    }
    // The search as the page runs it: continued from this thread's event loop. -1: no result.
    int SearchWithoutWait(const std::string& target, UWORD scene, UWORD editing = 5)
    {
        cEmbeddedPatchLoopSearchRun run(mSearch);
        int status = -1;
        run.Start(editing, target, scene, [&status](int result) { status = result; });
        if (status != -1)
            return -2; // never inside Start
        QTest::qWaitFor([&status] { return status != -1; }, 10000);
        return status;
    }

    sEmbeddedPatchLoopSearch mSearch;

private:
    vxtest::cTestRuntime mRuntime;
    std::map<std::string, std::unique_ptr<cFakePatchManager>> mManagers;
};

class tst_EmbeddedPatchLoopSearcher : public QObject
{
    Q_OBJECT

private slots:
    void recallBackToTheEditedSceneIsALoop()
    {
        {
            cRecallWorld world;
            world.Manager("X").AddRecall(7, kLocalName, 5);
            QCOMPARE(world.Search("X", 7), int(LOOP_SEARCH_LOOP_FOUND));
            QCOMPARE(world.Manager("X").mRequests.load(), 1);
        }
        // "Local Unit" inside X's scene means X itself: X 7 -> X 3 -> the edited scene.
        cRecallWorld local;
        local.Manager("X").AddRecall(7, "Local Unit", 3);
        local.Manager("X").AddRecall(3, kLocalName, 5);
        QCOMPARE(local.Search("X", 7), int(LOOP_SEARCH_LOOP_FOUND));
        QCOMPARE(local.Manager("X").mRequests.load(), 2);
    }

    void chainThatEndsIsNoLoop()
    {
        cRecallWorld world;
        world.Manager("X").AddRecall(7, "Y", 2);
        world.Manager("Y").Scene(2);
        QCOMPARE(world.Search("X", 7), int(LOOP_SEARCH_NO_LOOP));
        QCOMPARE(world.Manager("X").mRequests.load(), 1);
        QCOMPARE(world.Manager("Y").mRequests.load(), 1);
    }

    // Only a path back to the scene being edited is a loop: a scene reached twice is no loop and
    // is read once, and a cycle that does not pass the start ends where it comes round.
    void scenesReachedTwiceAreNoLoop_data()
    {
        QTest::addColumn<bool>("backToStart");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("requests");
        // X 7 recalls Y 2 and Z 4, Z 4 also recalls Y 2: Y is fetched once, on the first path.
        QTest::newRow("diamond") << false << int(LOOP_SEARCH_NO_LOOP) << 3;
        // ... and the second path to Y goes on to the edited scene.
        QTest::newRow("diamond back to the start") << true << int(LOOP_SEARCH_LOOP_FOUND) << 2;
    }
    void scenesReachedTwiceAreNoLoop()
    {
        QFETCH(bool, backToStart);
        QFETCH(int, expected);
        QFETCH(int, requests);
        cRecallWorld world;
        world.Manager("X").AddRecall(7, "Y", 2);
        world.Manager("X").AddRecall(7, "Z", 4);
        world.Manager("Z").AddRecall(4, "Y", 2);
        world.Manager("Y").Scene(2);
        if (backToStart)
            world.Manager("Y").AddRecall(2, kLocalName, 5);
        QCOMPARE(world.Search("X", 7), expected);
        QCOMPARE(world.Requests(), requests);
    }

    void twoRecallsOfOneTargetAreNoLoop()
    {
        cRecallWorld world;
        world.Manager("X").AddRecall(7, "Y", 2);
        world.Manager("X").AddRecall(7, "Y", 2);
        world.Manager("Y").Scene(2);
        QCOMPARE(world.Search("X", 7), int(LOOP_SEARCH_NO_LOOP));
        QCOMPARE(world.Manager("Y").mRequests.load(), 1);
    }

    // Scenes that each recall the next one twice: every scene is fetched once, not once per way
    // to it (2^depth fetches, a search that would never end within the page's patience).
    void aChainOfDoubleRecallsFetchesEachSceneOnce()
    {
        constexpr UWORD kScenes = 12;
        cRecallWorld world;
        for (UWORD scene = 1; scene < kScenes; ++scene) {
            world.Manager("X").AddRecall(scene, "X", UWORD(scene + 1));
            world.Manager("X").AddRecall(scene, "X", UWORD(scene + 1));
        }
        world.Manager("X").Scene(kScenes);
        QCOMPARE(world.Search("X", 1), int(LOOP_SEARCH_NO_LOOP));
        QCOMPARE(world.Requests(), int(kScenes));
        // The last scene of the chain leads back to the edited scene: still found.
        world.Manager("X").AddRecall(kScenes, kLocalName, 5);
        QCOMPARE(world.Search("X", 1), int(LOOP_SEARCH_LOOP_FOUND));
    }

    void cycleNotThroughTheStartEnds()
    {
        cRecallWorld world;
        world.Manager("X").AddRecall(7, "Y", 2);
        world.Manager("Y").AddRecall(2, "Z", 4);
        world.Manager("Z").AddRecall(4, "X", 7);
        QCOMPARE(world.Search("X", 7), int(LOOP_SEARCH_NO_LOOP));
        // Each scene of the cycle was fetched once.
        QCOMPARE(world.Requests(), 3);
        // A cycle on the way to the edited scene does not hide it.
        world.Manager("Z").AddRecall(4, kLocalName, 5);
        QCOMPARE(world.Search("X", 7), int(LOOP_SEARCH_LOOP_FOUND));
    }

    void unreachableUnitsAndManagers()
    {
        cRecallWorld world;
        // A unit nobody found (and one found under a find text no recall uses): no request.
        world.Manager("X").AddRecall(7, "Nowhere", 1);
        QCOMPARE(world.Search("X", 7), int(LOOP_SEARCH_OUT_OF_REACH));
        QCOMPARE(world.Requests(), 1);
        QCOMPARE(world.Search("W", 1), int(LOOP_SEARCH_OUT_OF_REACH));
        QCOMPARE(world.Requests(), 1);

        // A silent manager: out of reach once the wait time has passed.
        QCOMPARE(sEmbeddedPatchLoopSearch().mWaitMilliseconds, 5000ul);
        // A second's wait: a coarse timer may end up to 5 % early, and a loaded
        // machine must still tell the refused scene's prompt end from it.
        world.mSearch.mWaitMilliseconds = 1000;
        world.Manager("Y").mSilent = true;
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(world.Search("Y", 2), int(LOOP_SEARCH_OUT_OF_REACH));
        QVERIFY2(clock.elapsed() >= 900, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(world.Manager("Y").mRequests.load(), 1);

        // A refused scene ends the wait at once.
        clock.restart();
        QCOMPARE(world.Search("Z", 9), int(LOOP_SEARCH_OUT_OF_REACH));
        QVERIFY2(clock.elapsed() < 900, qPrintable(QString::number(clock.elapsed())));

        // A length beyond the data area is a failed fetch.
        world.Manager("Z").Scene(3);
        world.Manager("Z").mAnnouncedLength = cPatch::kDataSize + 1;
        QCOMPARE(world.Search("Z", 3), int(LOOP_SEARCH_OUT_OF_REACH));
    }

    void unreadableRecordStopsTheSearch()
    {
        cRecallWorld world;
        world.Manager("X").AddRecall(7, "Y", 2, 2);
        world.Manager("X").AddRecall(7, kLocalName, 5);
        QCOMPARE(world.Search("X", 7), int(LOOP_SEARCH_UNREADABLE));
        QCOMPARE(world.Requests(), 1);
    }

    void stageBoxTextRecords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("status");
        // Character 18 a comma: the name from character 20; otherwise from 19. The scene number
        // at character 15 is kept modulo 256.
        QTest::newRow("comma") << QStringLiteral("Patch Recall - 005, Desk A") << int(LOOP_SEARCH_LOOP_FOUND);
        QTest::newRow("no comma") << QStringLiteral("Patch Recall - 261 Desk A") << int(LOOP_SEARCH_LOOP_FOUND);
        QTest::newRow("other scene") << QStringLiteral("Patch Recall - 006, Desk A") << int(LOOP_SEARCH_NO_LOOP);
        QTest::newRow("not a recall") << QStringLiteral("Patch Name - 005, Desk A") << int(LOOP_SEARCH_NO_LOOP);
    }

    void stageBoxTextRecords()
    {
        QFETCH(QString, text);
        QFETCH(int, status);
        cRecallWorld world;
        world.Manager("B").AddText(3, "Fader 1 -10");
        world.Manager("B").AddText(3, text.toStdString());
        world.Manager("Local").Scene(6);
        QCOMPARE(world.Search("B", 3), status);
    }

    // The run without a wait reaches what the waiting search reaches, fetch for fetch.
    void searchRunFromTheEventLoop_data()
    {
        QTest::addColumn<QString>("world");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("requests");
        QTest::newRow("loop") << "loop" << int(LOOP_SEARCH_LOOP_FOUND) << 2;
        QTest::newRow("chain ends") << "chain" << int(LOOP_SEARCH_NO_LOOP) << 2;
        QTest::newRow("diamond") << "diamond" << int(LOOP_SEARCH_NO_LOOP) << 3;
        QTest::newRow("cycle") << "cycle" << int(LOOP_SEARCH_NO_LOOP) << 3;
        QTest::newRow("unit nobody found") << "nowhere" << int(LOOP_SEARCH_OUT_OF_REACH) << 1;
        QTest::newRow("silent manager") << "silent" << int(LOOP_SEARCH_OUT_OF_REACH) << 2;
        QTest::newRow("unreadable") << "unreadable" << int(LOOP_SEARCH_UNREADABLE) << 1;
        QTest::newRow("stage box") << "stagebox" << int(LOOP_SEARCH_LOOP_FOUND) << 1;
    }
    void searchRunFromTheEventLoop()
    {
        QFETCH(QString, world);
        QFETCH(int, expected);
        QFETCH(int, requests);
        cRecallWorld recalls;
        std::string target = "X";
        UWORD scene = 7;
        if (world == "loop") {
            recalls.Manager("X").AddRecall(7, "Local Unit", 3);
            recalls.Manager("X").AddRecall(3, kLocalName, 5);
        } else if (world == "chain") {
            recalls.Manager("X").AddRecall(7, "Y", 2);
            recalls.Manager("Y").Scene(2);
        } else if (world == "diamond") {
            recalls.Manager("X").AddRecall(7, "Y", 2);
            recalls.Manager("X").AddRecall(7, "Z", 4);
            recalls.Manager("Z").AddRecall(4, "Y", 2);
            recalls.Manager("Y").Scene(2);
        } else if (world == "cycle") {
            recalls.Manager("X").AddRecall(7, "Y", 2);
            recalls.Manager("Y").AddRecall(2, "Z", 4);
            recalls.Manager("Z").AddRecall(4, "X", 7);
        } else if (world == "nowhere") {
            recalls.Manager("X").AddRecall(7, "Nowhere", 1);
        } else if (world == "silent") {
            recalls.Manager("X").AddRecall(7, "Y", 2);
            recalls.Manager("X").AddRecall(7, kLocalName, 5);
            recalls.Manager("Y").mSilent = true;
        } else if (world == "unreadable") {
            recalls.Manager("X").AddRecall(7, "Y", 2, 2);
            recalls.Manager("X").AddRecall(7, kLocalName, 5);
        } else {
            recalls.Manager("B").AddText(3, "Patch Recall - 005, Desk A");
            target = "B";
            scene = 3;
        }
        QCOMPARE(recalls.SearchWithoutWait(target, scene), expected);
        QCOMPARE(recalls.Requests(), requests);
        QVERIFY(recalls.mSearch.mRead.empty());
        // Every searcher has gone from the registry.
        cRegistryLocker locker;
        QVERIFY(GetRegistryRouter()->FindObject(cEmbeddedPatchLoopSearcher::kRootName) == nullptr);
    }

    // While a manager is silent the thread's events go on; deleting the run then ends the search:
    // its searchers leave the registry and nothing is reported, even when the time runs out.
    void searchRunDeletedWhileWaiting()
    {
        cRecallWorld world;
        world.Manager("X").AddRecall(7, "Y", 2);
        world.Manager("Y").mSilent = true;
        world.mSearch.mWaitMilliseconds = 100;
        bool called = false;
        bool ticked = false;
        auto run = std::make_unique<cEmbeddedPatchLoopSearchRun>(world.mSearch);
        run->Start(5, "X", 7, [&called](int) { called = true; });
        QTimer::singleShot(0, [&ticked] { ticked = true; });
        QTRY_COMPARE(world.Manager("Y").mRequests.load(), 1);
        QVERIFY(ticked);
        QVERIFY(!called);
        run.reset();
        {
            cRegistryLocker locker;
            QVERIFY(GetRegistryRouter()->FindObject(cEmbeddedPatchLoopSearcher::kRootName) == nullptr);
        }
        // Well past the wait time: still nothing.
        bool later = false;
        QTimer::singleShot(300, [&later] { later = true; });
        QTRY_VERIFY(later);
        QVERIFY(!called);
    }
};

VX_TEST_CLASS(tst_EmbeddedPatchLoopSearcher)

} // namespace tst_embeddedpatchloopsearcher

#include "tst_embeddedpatchloopsearcher.moc"
