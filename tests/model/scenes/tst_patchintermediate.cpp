#include "model/scenes/patchintermediate.h"
#include "model/scenes/playlist.h"
#include "model/scenes/scenetesthelpers.h"
#include "net/files/sceneplaylistmanager.h"
#include "net/records/userprofile.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "support/writerkinds.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <memory>

namespace tst_patchintermediate {

using vxscenetest::Word;

using vxscenetest::cCountingPatchManager;

// A data tree holding scenes 3 ("Drums") and 12 and the cue list, the patch manager over it, the
// play-list manager and the intermediate, all on the test's router.
class cIntermediateRig
{
public:
    explicit cIntermediateRig(const QByteArray& cuelist = {})
    {
        mObjects.push_back(std::make_unique<vxscenetest::cStatusObject>("Object A", QByteArray("\x01" "aa", 3)));
        mObjects.push_back(std::make_unique<vxscenetest::cStatusObject>("Object B", QByteArray("\x01" "b", 2)));
        mObjects.push_back(std::make_unique<vxscenetest::cStatusObject>("Object C", QByteArray("\x01" "c", 2)));
        mSafes = std::make_unique<cSceneSafeManagerSet>(nullptr);
        {
            // Scenes stored by an earlier run.
            cCountingPatchManager earlier;
            mSafes->ConnectPatchManager(&earlier);
            Send(earlier, cPatchManager::M_PATCH_STORE, Word(3));
            Send(earlier, cPatchManager::M_PATCH_STORE, Word(12));
            Send(earlier, cPatchManager::P_NAME, Word(3) + QByteArray("Drums").leftJustified(14, '\0'));
        }
        if (!cuelist.isEmpty())
            vxtest::WriteAll(cScenePlaylistManager::GetCuelistFile(), cuelist);
        mSafes->ConnectPatchManager(nullptr);
        mManager = std::make_unique<cCountingPatchManager>();
        mSafes->ConnectPatchManager(mManager.get());
        mPlaylists = std::make_unique<cScenePlaylistManager>();
        mSurface = std::make_unique<vxtest::cRecordingProbe>(cPatchIntermediate::kSurfaceSceneSelectName, 4, true);
        mIntermediate = std::make_unique<cPatchIntermediate>(mPlaylists.get());
        Drain();
    }
    ~cIntermediateRig()
    {
        mIntermediate.reset();
        mSurface.reset();
        mPlaylists.reset();
        mSafes->ConnectPatchManager(nullptr);
        mManager.reset();
        mSafes.reset();
        mObjects.clear();
    }

    void Send(cNetObject& to, UWORD method, const QByteArray& payload)
    {
        mRuntime.Post(vxtest::MakeMessage(to.GetHandle(), method, vxscenetest::Bytes(payload), mClient.GetHandle()));
        Drain();
    }
    // As the patch manager tells it.
    void SendFromManager(cNetObject& to, UWORD method, const QByteArray& payload)
    {
        mRuntime.Post(vxtest::MakeMessage(to.GetHandle(), method, vxscenetest::Bytes(payload), mManager->GetHandle()));
        Drain();
    }
    // A whole reload is 1,500 request and reply exchanges.
    void Drain() { mRuntime.Drain(100000); }
    // The surface's scene-select key `parameter` (0x1000 to 0x1003), passed on to the intermediate.
    void PressSurfaceKey(UWORD parameter, bool drain)
    {
        mRuntime.Post(vxtest::MakeMessage(mSurface->GetHandle(), parameter, { 1 }));
        if (drain)
            Drain();
    }

    vxtest::cTemporaryDataTree mTree;
    vxtest::cTestRuntime mRuntime;
    vxscenetest::cFakeSceneEngine mEngine;
    std::vector<std::unique_ptr<vxscenetest::cStatusObject>> mObjects;
    vxtest::cRecordingProbe mClient { "Scene Client" };
    std::unique_ptr<cSceneSafeManagerSet> mSafes;
    std::unique_ptr<cCountingPatchManager> mManager;
    std::unique_ptr<cScenePlaylistManager> mPlaylists;
    std::unique_ptr<vxtest::cRecordingProbe> mSurface;
    std::unique_ptr<cPatchIntermediate> mIntermediate;
};

// The intermediate beside a "Patch Manager" that answers nothing unless told.
struct sSilentManagerRig
{
    sSilentManagerRig()
    {
        mIntermediate = std::make_unique<cPatchIntermediate>(nullptr);
        mRuntime.Drain();
    }
    ~sSilentManagerRig() { mIntermediate.reset(); }
    // The patch manager answers the intermediate.
    void Answer(UWORD method = M_REPLY_OK, const QByteArray& payload = {})
    {
        mRuntime.Post(vxtest::MakeMessage(mIntermediate->GetHandle(), method, vxscenetest::Bytes(payload),
                                          mManager.GetHandle()));
        mRuntime.Drain();
    }
    // The patch manager tells the intermediate a parameter.
    void Tell(UWORD parameter, const QByteArray& payload)
    {
        mRuntime.Post(vxtest::MakeMessage(mIntermediate->GetHandle(), parameter, vxscenetest::Bytes(payload),
                                          mManager.GetHandle()));
        mRuntime.Drain();
    }

    vxtest::cTestRuntime mRuntime;
    vxtest::cRecordingProbe mManager { cPatchIntermediate::kPatchManagerName, 11 };
    std::unique_ptr<cPatchIntermediate> mIntermediate;
};

class tst_PatchIntermediate : public QObject
{
    Q_OBJECT
private slots:
    void theMirrorIsReadAndStoresAreOneAtATime()
    {
        vxtest::cReportCapture reports;
        cIntermediateRig rig;
        cPatchIntermediate& intermediate = *rig.mIntermediate;
        QVERIFY(intermediate.IsPatchManagerFound());
        QVERIFY(intermediate.IsLoaded());
        QCOMPARE(rig.mManager->mReadRequests.load(), 1500);
        QVERIFY(intermediate.IsPatchAllocated(3));
        QVERIFY(intermediate.IsPatchAllocated(12));
        QVERIFY(!intermediate.IsPatchAllocated(4));
        QCOMPARE(intermediate.GetPatchName(3), QStringLiteral("Drums"));
        QCOMPARE(intermediate.GetPatchName(12), QStringLiteral("Scene 12"));
        QCOMPARE(intermediate.GetBusyState(), int(cPatchIntermediate::BUSY_IDLE));

        QSignalSpy stored(&intermediate, &cPatchIntermediate::PatchStored);
        QSignalSpy allocation(&intermediate, &cPatchIntermediate::PatchAllocationChanged);
        intermediate.StorePatch(5);
        rig.Drain();
        // A stored scene is read again from the next tick.
        QCOMPARE(rig.mManager->mReadRequests.load(), 1500);
        intermediate.ActionTick();
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored.at(0).at(0).value<UWORD>(), UWORD(5));
        QCOMPARE(allocation.size(), 1);
        QCOMPARE(allocation.at(0).at(0).value<UWORD>(), UWORD(5));
        // While the reload runs, a store is dropped and a show recall refused.
        QCOMPARE(intermediate.GetBusyState(), int(cPatchIntermediate::BUSY_READING_NAMES));
        intermediate.StorePatch(6);
        QSignalSpy preShow(&intermediate, &cPatchIntermediate::PreShowRecallComplete);
        intermediate.PreShowRecall();
        QCOMPARE(preShow.size(), 1);
        QCOMPARE(preShow.at(0).at(0).toBool(), false);
        rig.Drain();
        QCOMPARE(rig.mManager->mReadRequests.load(), 3000);
        QCOMPARE(stored.size(), 1);
        QVERIFY(!intermediate.IsPatchAllocated(6));
        QVERIFY(intermediate.IsLoaded());

        const int recalls = rig.mManager->Recalls().size();
        intermediate.RecallPatch(501);
        intermediate.RecallPatch(0xFFFF);
        rig.Drain();
        QVERIFY(reports.HasError(QStringLiteral("Patch 501 is not a valid patch number")));
        QCOMPARE(rig.mManager->Recalls().size(), recalls);
        QSignalSpy recalled(&intermediate, &cPatchIntermediate::PatchRecalled);
        intermediate.RecallPatch(0);
        QCOMPARE(recalled.size(), 1);
        QCOMPARE(recalled.at(0).at(0).toString(), QString());
        rig.Drain();
        QCOMPARE(rig.mManager->Recalls().back(), UWORD(0));
        QVERIFY(!intermediate.IsRecallInProgress());
    }

    void idleIsAnnouncedAndARefusedStoreReported()
    {
        vxtest::cReportCapture reports;
        cIntermediateRig rig;
        cPatchIntermediate& intermediate = *rig.mIntermediate;
        QVERIFY(!intermediate.IsBusy());
        QSignalSpy idle(&intermediate, &cPatchIntermediate::Idle);
        QSignalSpy stored(&intermediate, &cPatchIntermediate::PatchStored);
        QSignalSpy result(&intermediate, &cPatchIntermediate::PatchStoreFinished);
        QVERIFY(intermediate.StorePatch(7));
        QVERIFY(intermediate.IsBusy());
        // The refusal overtakes the patch manager's own answer in the ring.
        rig.mRuntime.Post(vxtest::MakeMessage(intermediate.GetHandle(), M_REPLY_FAIL, {}, rig.mManager->GetHandle()));
        rig.Drain();
        QVERIFY(reports.HasError(QStringLiteral("the patch manager did not store patch 7")));
        QCOMPARE(stored.size(), 1);
        QCOMPARE(result.size(), 1);
        QCOMPARE(result.at(0).at(0).value<UWORD>(), UWORD(7));
        QCOMPARE(result.at(0).at(1).toBool(), false);
        QCOMPARE(idle.size(), 1);
        QVERIFY(!intermediate.IsBusy());
        // The reload that follows a store ends idle again, announced once more.
        intermediate.ActionTick();
        QVERIFY(intermediate.IsBusy());
        rig.Drain();
        QVERIFY(!intermediate.IsBusy());
        QCOMPARE(idle.size(), 2);
    }

    // A patch manager that does not answer in time: each kind of wait ends as a failure, the
    // intermediate is idle and sends the next store; the late answer changes nothing.
    void anUnansweredRequestEndsAsAFailure()
    {
        struct sCase
        {
            const char* mReport;
            std::function<void(sSilentManagerRig&)> mRequest;
            const char* mSignal; // the failure announced, with false last
        };
        const sCase cases[] = {
            { "patch 7 counted as not stored", [](sSilentManagerRig& r) { QVERIFY(r.mIntermediate->StorePatch(7)); },
              SIGNAL(PatchStoreFinished(UWORD, bool)) },
            { "Pre-show recall: no answer", [](sSilentManagerRig& r) { r.mIntermediate->PreShowRecall(); },
              SIGNAL(PreShowRecallComplete(bool)) },
            { "Post-show recall: no answer", [](sSilentManagerRig& r) { r.mIntermediate->PostShowRecall(3); },
              SIGNAL(PostShowRecallComplete(bool)) },
            // The post-show recall is answered; the reload it starts is not.
            { "reading stopped",
              [](sSilentManagerRig& r) {
                  r.mIntermediate->PostShowRecall(3);
                  r.Answer();
                  QCOMPARE(r.mIntermediate->GetBusyState(), int(cPatchIntermediate::BUSY_READING_NAMES));
              },
              SIGNAL(PostShowRecallComplete(bool)) },
        };
        for (const sCase& test : cases) {
            vxtest::cReportCapture reports;
            sSilentManagerRig rig;
            cPatchIntermediate& intermediate = *rig.mIntermediate;
            QSignalSpy failure(&intermediate, test.mSignal);
            QSignalSpy idle(&intermediate, &cPatchIntermediate::Idle);
            test.mRequest(rig);
            QVERIFY2(intermediate.IsBusy(), test.mReport);
            // Within the limit the wait goes on.
            intermediate.ActionTick();
            QVERIFY(intermediate.IsBusy());
            intermediate.SetAnswerTimeLimit(0);
            intermediate.ActionTick();
            QVERIFY2(!intermediate.IsBusy(), test.mReport);
            QVERIFY2(reports.HasError(QString::fromLatin1(test.mReport)), test.mReport);
            QVERIFY(!intermediate.IsLoaded());
            QCOMPARE(idle.size(), 1);
            QCOMPARE(failure.size(), 1);
            QCOMPARE(failure.at(0).last().toBool(), false);
            intermediate.SetAnswerTimeLimit(cPatchIntermediate::kDefaultAnswerTimeLimitMs);
            rig.Answer();
            QCOMPARE(failure.size(), 1);
            QVERIFY(!intermediate.IsBusy());
            QVERIFY(intermediate.StorePatch(9));
            rig.mRuntime.Drain();
            const std::vector<cVXNetMessage> stores = rig.mManager.ReceivedWithMethod(cPatchManager::M_PATCH_STORE);
            QVERIFY(!stores.empty());
            QCOMPARE(stores.back().GetUWORD(0), UWORD(9));
        }
    }

    // A rename made while the scene list is read again: the patch manager answers the read of that
    // name before it takes the rename (a delay in the answer's way on a loaded machine), and the
    // answer holds the old name. The rename stands in the mirror, and the patch manager has it.
    void aRenameOvertakenByTheReadOfItsTextStands_data()
    {
        QTest::addColumn<bool>("description");
        QTest::newRow("name") << false;
        QTest::newRow("description") << true;
    }
    void aRenameOvertakenByTheReadOfItsTextStands()
    {
        QFETCH(bool, description);
        sSilentManagerRig rig;
        cPatchIntermediate& intermediate = *rig.mIntermediate;
        const UWORD textMethod = description ? cPatchManager::P_DESCRIPTION : cPatchManager::P_NAME;
        const UWORD readMethod = description ? cPatchManager::M_PATCH_GET_DESCRIPTION : cPatchManager::M_PATCH_GET_NAME;
        const int field = description ? cPatchIntermediate::kDescriptionSize : cPatchIntermediate::kNameLength;
        const auto text = [&] { return description ? intermediate.GetPatchDescription(1) : intermediate.GetPatchName(1); };
        // Scene 1 is stored; the allocation's refresh starts the read of every name.
        QByteArray allocation(1001, '\0');
        allocation[0] = 1;
        allocation[500] = 1;
        rig.Tell(cPatchIntermediate::P_ALLOCATION, allocation);
        QCOMPARE(intermediate.GetBusyState(), int(cPatchIntermediate::BUSY_READING_NAMES));
        if (description)
            for (int patch = 1; patch <= cPatchIntermediate::kNumberOfPatches; ++patch)
                rig.Answer(M_REPLY_FAIL);
        const std::vector<cVXNetMessage> reads = rig.mManager.ReceivedWithMethod(readMethod);
        QCOMPARE(reads.size(), std::size_t(1));
        QCOMPARE(reads.back().GetUWORD(0), UWORD(1));

        if (description)
            intermediate.SetPatchDescription(1, "Opening");
        else
            intermediate.SetPatchName(1, "Opening");
        rig.mRuntime.Drain();
        rig.Answer(M_REPLY_OK, QByteArray("Intro").leftJustified(field, '\0'));
        QCOMPARE(text(), QStringLiteral("Opening"));
        // The rest of the read leaves it so; a later read takes what the patch manager holds.
        while (intermediate.IsBusy())
            rig.Answer(M_REPLY_FAIL);
        QCOMPARE(text(), QStringLiteral("Opening"));
        const std::vector<cVXNetMessage> renames = rig.mManager.ReceivedWithMethod(textMethod);
        QVERIFY(!renames.empty());
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(renames.back().GetPayloadPointer(2)), 7), QByteArray("Opening"));

        rig.Tell(cPatchIntermediate::P_ALLOCATION, allocation);
        if (description)
            for (int patch = 1; patch <= cPatchIntermediate::kNumberOfPatches; ++patch)
                rig.Answer(M_REPLY_FAIL);
        rig.Answer(M_REPLY_OK, QByteArray("Finale").leftJustified(field, '\0'));
        QCOMPARE(text(), QStringLiteral("Finale"));
    }

    // The allocation, the names and the descriptions are the patch manager's alone: a peer on a
    // connection (even one that gives the patch manager's handle as its source) or another local
    // object that sends them changes nothing, with a report; the patch manager's own are taken.
    void theMirrorIsWrittenByThePatchManagerAlone_data()
    {
        QTest::addColumn<int>("parameter");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<int>("writer"); // 0 a local object, 1 a peer, 2 a peer giving the manager's handle
        QByteArray phantoms(1001, '\0');
        for (int i = 0; i < 20; ++i)
            phantoms[i] = 1;
        phantoms[2] = 1; // scene 3, as stored
        phantoms[11] = 1; // scene 12, as stored
        const struct
        {
            const char* mName;
            UWORD mParameter;
            QByteArray mPayload;
        } writes[] = {
            { "name", cPatchIntermediate::P_NAME, Word(3) + QByteArray("EVILNAME").leftJustified(14, '\0') },
            { "description", cPatchIntermediate::P_DESCRIPTION, Word(3) + QByteArray("evil").leftJustified(300, '\0') },
            { "allocation", cPatchIntermediate::P_ALLOCATION, phantoms },
        };
        const char* writers[] = { "local object", "peer", "peer with the manager's handle" };
        for (const auto& write : writes)
            for (int writer = 0; writer < 3; ++writer)
                QTest::addRow("%s, %s", write.mName, writers[writer]) << int(write.mParameter) << write.mPayload << writer;
    }
    void theMirrorIsWrittenByThePatchManagerAlone()
    {
        QFETCH(int, parameter);
        QFETCH(QByteArray, payload);
        QFETCH(int, writer);
        constexpr UWORD kPeer = 9;
        cIntermediateRig rig;
        cPatchIntermediate& intermediate = *rig.mIntermediate;
        const auto mirror = [&] {
            QStringList state { intermediate.GetPatchName(3), intermediate.GetPatchDescription(3) };
            for (UWORD patch = 1; patch <= 20; ++patch)
                state << QString::number(intermediate.IsPatchAllocated(patch));
            return state;
        };
        const QStringList before = mirror();
        QCOMPARE(before.first(), QStringLiteral("Drums"));
        QSignalSpy names(&intermediate, &cPatchIntermediate::PatchNameChanged);
        QSignalSpy descriptions(&intermediate, &cPatchIntermediate::PatchDescriptionChanged);
        QSignalSpy allocation(&intermediate, &cPatchIntermediate::PatchAllocationChanged);
        vxtest::cReportCapture reports;
        const UWORD source = writer == 0 ? rig.mClient.GetHandle() : writer == 1 ? UWORD(0x2F) : rig.mManager->GetHandle();
        rig.mRuntime.Post(vxtest::MakeMessage(intermediate.GetHandle(), UWORD(parameter), vxscenetest::Bytes(payload),
                                              source, writer == 0 ? UWORD(0) : kPeer));
        rig.Drain();
        QCOMPARE(mirror(), before);
        QCOMPARE(names.size() + descriptions.size() + allocation.size(), 0);
        QCOMPARE(reports.CountErrors(QStringLiteral("only the patch manager tells it")), 1);

        // The same from the patch manager is taken.
        rig.mRuntime.Post(vxtest::MakeMessage(intermediate.GetHandle(), UWORD(parameter), vxscenetest::Bytes(payload),
                                              rig.mManager->GetHandle()));
        rig.Drain();
        QVERIFY(mirror() != before);
        QCOMPARE(reports.CountErrors(QStringLiteral("only the patch manager tells it")), 1);
    }

    // The current scene and the end of a recall are told by the patch manager, or by a writer with
    // the right to recall scenes (an editor's transfer names its last recalled scene on the unit it
    // connects to): a peer without a login names no scene current and ends no recall, directly or
    // through the patch manager. A recall the patch manager carried out is shown, whoever asked.
    void theRecallShownNeedsTheWritersRight_data()
    {
        QTest::addColumn<bool>("throughTheManager");
        QTest::addColumn<int>("parameter");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QString>("writer");
        QTest::addColumn<bool>("taken");
        vxtest::AddRowForEveryWriter("current scene", false, int(cPatchIntermediate::P_CURRENT_PATCH), Word(12));
        vxtest::AddRowForEveryWriter("recall finished", false, int(cPatchIntermediate::P_RECALL_COMPLETE), QByteArray());
        vxtest::AddRowForEveryWriter("recall finished, through the patch manager", true,
                                     int(cPatchManager::P_RECALL_FINISHED), QByteArray());
    }
    void theRecallShownNeedsTheWritersRight()
    {
        QFETCH(bool, throughTheManager);
        QFETCH(int, parameter);
        QFETCH(QByteArray, payload);
        QFETCH(QString, writer);
        QFETCH(bool, taken);
        constexpr UWORD kPeer = 9;
        const vxtest::cWriterOfKind writing(writer, kPeer, PERMISSION_SCENE_RECALL, 3);
        cIntermediateRig rig;
        cPatchIntermediate& intermediate = *rig.mIntermediate;
        const UWORD before = intermediate.GetCurrentPatch();
        QVERIFY(before != 12);
        QSignalSpy recalled(&intermediate, &cPatchIntermediate::PatchRecalled);
        QSignalSpy complete(&intermediate, &cPatchIntermediate::PatchRecallComplete);
        vxtest::cReportCapture reports;

        const UWORD to = throughTheManager ? rig.mManager->GetHandle() : intermediate.GetHandle();
        rig.mRuntime.Post(
            vxtest::MakeMessage(to, UWORD(parameter), vxscenetest::Bytes(payload), 0x2F, writing.Connection()));
        rig.Drain();
        const bool current = parameter == cPatchIntermediate::P_CURRENT_PATCH;
        QCOMPARE(intermediate.GetCurrentPatch(), current && taken ? UWORD(12) : before);
        QCOMPARE(recalled.size(), current && taken ? 1 : 0);
        QCOMPARE(complete.size(), !current && taken ? 1 : 0);
        const QString naming = QStringLiteral("%1: message 0x%2 from connection %3 (")
                                   .arg(throughTheManager ? "Patch Manager" : "Patch Intermediate")
                                   .arg(parameter, 4, 16, QLatin1Char('0'))
                                   .arg(kPeer);
        const QString mismatch = vxtest::RefusalMismatch(reports.Errors(), taken, naming);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));

        // A recall the same writer asks of the patch manager is carried out, and shown.
        rig.mRuntime.Post(vxtest::MakeMessage(rig.mManager->GetHandle(), cPatchManager::P_RECALL,
                                              vxscenetest::Bytes(Word(3)), 0x2F, writing.Connection()));
        rig.Drain();
        QCOMPARE(intermediate.GetCurrentPatch(), UWORD(3));
        QCOMPARE(recalled.size(), current && taken ? 2 : 1);
        QCOMPARE(complete.size(), !current && taken ? 2 : 1);
    }

    // How the intermediate's refusal of a parameter from a connection begins.
    static QString RefusalNaming(int parameter, UWORD connection)
    {
        return QStringLiteral("Patch Intermediate: message 0x%1 from connection %2 (")
            .arg(QString::number(parameter, 16).toUpper())
            .arg(connection);
    }
    // A crossfade time the scene pages show is taken from the patch manager or a writer who may
    // edit scenes, also for a scene the store does not hold (whose time the patch manager then
    // neither takes nor tells back): a peer without that right changes no copy, and the program's
    // own page still sets the time afterwards.
    void theCrossfadeTimeShownNeedsTheWritersRight_data()
    {
        QTest::addColumn<bool>("next");
        QTest::addColumn<QString>("writer");
        QTest::addColumn<bool>("taken");
        vxtest::AddRowForEveryWriter("a scene not held", false);
        vxtest::AddRowForEveryWriter("the next scene, not held", true);
    }
    void theCrossfadeTimeShownNeedsTheWritersRight()
    {
        QFETCH(bool, next);
        QFETCH(QString, writer);
        QFETCH(bool, taken);
        constexpr UWORD kPeer = 9;
        constexpr UWORD kTime = 0x0321;
        constexpr UWORD kScene = 40;
        const vxtest::cWriterOfKind writing(writer, kPeer, PERMISSION_SCENE_EDIT, 3);
        cIntermediateRig rig;
        cPatchIntermediate& intermediate = *rig.mIntermediate;
        QVERIFY(!intermediate.IsPatchAllocated(kScene));
        intermediate.SetNextPatchIndex(kScene - 1);
        rig.Drain();
        QCOMPARE(intermediate.GetNextPatch(), kScene);
        const UWORD before = intermediate.GetPatchCrossfadeTime(kScene);
        QVERIFY(before != kTime);
        const UWORD parameter = next ? cPatchIntermediate::P_NEXT_CROSSFADE_TIME : cPatchIntermediate::P_CROSSFADE_TIME;
        const QByteArray payload = next ? Word(kTime) : Word(kScene) + Word(kTime);
        vxtest::cReportCapture reports;

        rig.mRuntime.Post(
            vxtest::MakeMessage(intermediate.GetHandle(), parameter, vxscenetest::Bytes(payload), 0x2F, writing.Connection()));
        rig.Drain();
        QCOMPARE(intermediate.GetPatchCrossfadeTime(kScene), taken ? kTime : before);
        const QString mismatch = vxtest::RefusalMismatch(reports.Errors(), taken, RefusalNaming(parameter, kPeer));
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));

        rig.mRuntime.Post(vxtest::MakeMessage(intermediate.GetHandle(), parameter, vxscenetest::Bytes(payload),
                                              rig.mClient.GetHandle()));
        rig.Drain();
        QCOMPARE(intermediate.GetPatchCrossfadeTime(kScene), kTime);
    }

    // A recall of a scene whose file cannot be read recalls nothing: the scene current before
    // stays current, the failure is announced and the scene leaves the list; a recall of a free
    // scene is no failure, and no recall either.
    void aRecallOfASceneNotReadLeavesTheCurrentOne()
    {
        cIntermediateRig rig;
        cPatchIntermediate& intermediate = *rig.mIntermediate;
        intermediate.RecallPatch(12);
        rig.Drain();
        QCOMPARE(intermediate.GetCurrentPatch(), UWORD(12));
        const QString path = vxscenetest::PatchesPath(QStringLiteral("Patch3.dat"));
        QByteArray zeros = vxtest::ReadAll(path);
        zeros.fill('\0');
        QVERIFY(vxtest::WriteAll(path, zeros));
        QSignalSpy failed(&intermediate, &cPatchIntermediate::PatchRecallFailed);
        QSignalSpy complete(&intermediate, &cPatchIntermediate::PatchRecallComplete);
        vxtest::cReportCapture reports;

        intermediate.RecallPatch(3);
        rig.Drain();
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.at(0).at(0).value<UWORD>(), UWORD(3));
        QCOMPARE(complete.size(), 1);
        QVERIFY(!intermediate.IsRecallInProgress());
        QCOMPARE(intermediate.GetCurrentPatch(), UWORD(12));
        QCOMPARE(rig.mManager->GetCurrentPatch(), UWORD(12));
        QVERIFY(!intermediate.IsPatchAllocated(3));
        QVERIFY(reports.HasError(QStringLiteral("Scene 3 could not be read")));
        QCOMPARE(vxtest::ReadAll(path), zeros);

        intermediate.RecallPatch(4);
        rig.Drain();
        QCOMPARE(failed.size(), 1);
        QCOMPARE(intermediate.GetCurrentPatch(), UWORD(12));
    }

    // The patch manager's answer to a recall of an unreadable scene delivered before RecallPatch
    // returns (a pump thread may be that quick): the scene current before still stays current.
    void aRecallNotReadAnsweredAtOnceLeavesTheCurrentOne()
    {
        cIntermediateRig rig;
        cPatchIntermediate& intermediate = *rig.mIntermediate;
        intermediate.RecallPatch(12);
        rig.Drain();
        const QString path = vxscenetest::PatchesPath(QStringLiteral("Patch3.dat"));
        QVERIFY(vxtest::WriteAll(path, QByteArray(1, '\x02')));
        QSignalSpy failed(&intermediate, &cPatchIntermediate::PatchRecallFailed);
        // What the pages hear, in order: the recall, then its failure, which they follow.
        QStringList heard;
        QObject context;
        QObject::connect(&intermediate, &cPatchIntermediate::PatchRecalled, &context,
                         [&](const QString&, UWORD patch) { heard << QStringLiteral("recalled %1").arg(patch); });
        QObject::connect(&intermediate, &cPatchIntermediate::PatchRecallFailed, &context,
                         [&](UWORD patch) { heard << QStringLiteral("failed %1").arg(patch); });
        vxtest::cReportCapture reports;
        static cIntermediateRig* sRig = nullptr;
        sRig = &rig;
        cPatchIntermediate::SetRequestSentHook([](UWORD method, UWORD) {
            if (method == cPatchManager::P_RECALL)
                sRig->Drain();
        });
        intermediate.RecallPatch(3);
        cPatchIntermediate::SetRequestSentHook(nullptr);
        rig.Drain();
        QCOMPARE(failed.size(), 1);
        QCOMPARE(intermediate.GetCurrentPatch(), UWORD(12));
        QCOMPARE(heard, QStringList({ "recalled 3", "failed 3" }));
        QVERIFY(!intermediate.IsRecallInProgress());
    }

    void cueListsStepAndRecallFromTheSurface()
    {
        // Cue entries are 0-based scene indexes: 11 and 2 are scenes 12 and 3.
        cIntermediateRig rig(QByteArray::fromHex("010b000200"));
        cPatchIntermediate& intermediate = *rig.mIntermediate;
        QCOMPARE(intermediate.GetNextPatch(), UWORD(1));

        QSignalSpy next(&intermediate, &cPatchIntermediate::NextPatchChanged);
        intermediate.SetActivePlaylist(1);
        QCOMPARE(next.size(), 1);
        QCOMPARE(next.at(0).at(1).value<UWORD>(), UWORD(12));
        QCOMPARE(next.at(0).at(0).toString(), QStringLiteral("Scene 12"));
        intermediate.SetActivePlaylist(1);
        intermediate.SetActivePlaylist(2);
        intermediate.SetActivePlaylist(-1);
        QCOMPARE(next.size(), 1);

        // Recall next, then a step that arrives while that recall runs: the step waits for the
        // recall's completion.
        QSignalSpy complete(&intermediate, &cPatchIntermediate::PatchRecallComplete);
        QList<bool> recallingAtStep;
        connect(&intermediate, &cPatchIntermediate::NextPatchIndexChanged, this,
                [&] { recallingAtStep << intermediate.IsRecallInProgress(); });
        rig.PressSurfaceKey(0x1000, false);
        rig.PressSurfaceKey(0x1001, true);
        QCOMPARE(recallingAtStep, QList<bool>({ false }));
        QCOMPARE(rig.mManager->Recalls(), QList<UWORD>({ 12 }));
        QCOMPARE(rig.mManager->GetCurrentPatch(), UWORD(12));
        QCOMPARE(complete.size(), 1);
        QCOMPARE(intermediate.GetNextPatchIndex(), UWORD(1));
        QCOMPARE(next.back().at(1).value<UWORD>(), UWORD(3));
        QCOMPARE(next.back().at(0).toString(), QStringLiteral("Drums"));

        // Stepping past the last cue, or to a later allocated scene that is not there, changes
        // nothing and says nothing; stepping back returns to scene 12.
        const int announced = next.size();
        rig.PressSurfaceKey(0x1001, true);
        rig.PressSurfaceKey(0x1003, true);
        QCOMPARE(next.size(), announced);
        rig.PressSurfaceKey(0x1002, true);
        QCOMPARE(intermediate.GetNextPatch(), UWORD(12));

        // An edited cue list reaches the intermediate through the play-list manager's signal.
        rig.mPlaylists->GetPlaylist().fill(cScenePlaylistManager::kEmptyEntry);
        rig.mPlaylists->CommitPlaylist();
        QCoreApplication::processEvents();
        QCOMPARE(intermediate.GetNextPatchIndex(), cPlaylist::kEmpty);
        QCOMPARE(intermediate.GetNextPatch(), cPlaylist::kEmpty);
        QCOMPARE(next.back().at(0).toString(), QString());
    }

    // With every scene number listed, a step goes to the next number whether or not a scene is
    // stored there; a go then recalls only a stored scene, and the key's own advance behind it
    // runs at once (no recall completion would start it).
    void aGoRecallsOnlyAStoredScene()
    {
        cIntermediateRig rig;
        cPatchIntermediate& intermediate = *rig.mIntermediate;
        QCOMPARE(intermediate.GetActivePlaylist(), 0);
        // Scene 1 is not stored: go recalls nothing; go with auto increment then advances to 3.
        QCOMPARE(intermediate.GetNextPatch(), UWORD(1));
        rig.PressSurfaceKey(0x1000, false);
        rig.PressSurfaceKey(0x1003, true);
        QVERIFY(rig.mManager->Recalls().isEmpty());
        QCOMPARE(intermediate.GetNextPatch(), UWORD(3));
        QVERIFY(!intermediate.IsRecallInProgress());
        // A stored scene is recalled; stepping on lands on 4, which is empty and not recalled.
        rig.PressSurfaceKey(0x1000, true);
        QCOMPARE(rig.mManager->Recalls(), QList<UWORD>({ 3 }));
        rig.PressSurfaceKey(0x1001, true);
        QCOMPARE(intermediate.GetNextPatch(), UWORD(4));
        rig.PressSurfaceKey(0x1000, true);
        QCOMPARE(rig.mManager->Recalls(), QList<UWORD>({ 3 }));
        QCOMPARE(intermediate.GetCurrentPatch(), UWORD(3));
    }

    void crossfadeTimesFollowTheNextPatch()
    {
        cIntermediateRig rig;
        cPatchIntermediate& intermediate = *rig.mIntermediate;
        vxtest::cRecordingProbe control("Crossfade Time");
        rig.mRuntime.Subscribe(intermediate, cPatchIntermediate::P_NEXT_CROSSFADE_TIME, control, 0x1000, 0xFF);
        QCOMPARE(control.Count(0x1000), 1);
        intermediate.SetNextPatchIndex(11);
        rig.Drain();
        // The control sets 2 s for scene 12, which the patch manager keeps in the scene's file.
        rig.Send(intermediate, cPatchIntermediate::P_NEXT_CROSSFADE_TIME, Word(512));
        QCOMPARE(intermediate.GetPatchCrossfadeTime(12), UWORD(512));
        cPatch patch;
        QFile file(vxscenetest::PatchesPath(QStringLiteral("Patch12.dat")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        patch.Deserialize(file);
        QCOMPARE(patch.mCrossfadeTime, UWORD(512));

        // A time past the control's 20 s is taken as written (a long payload cut, one report); the
        // patch manager keeps it, and the control, the writer, is told only the cut.
        vxtest::cReportCapture reports;
        control.Clear();
        rig.Send(intermediate, cPatchIntermediate::P_NEXT_CROSSFADE_TIME, Word(0xFFFF) + Word(0));
        QCOMPARE(intermediate.GetPatchCrossfadeTime(12), UWORD(0xFFFF));
        QCOMPARE(vxscenetest::Payload(control.ReceivedWithMethod(0x1000).back()), Word(0xFFFF));
        QCOMPARE(reports.CountErrors(QStringLiteral("Patch Intermediate: ")), 1);
        QVERIFY(reports.HasError(QStringLiteral("parameter 0x100B takes 2 bytes, got 4; cut")));
        QFile kept(vxscenetest::PatchesPath(QStringLiteral("Patch12.dat")));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        patch.Deserialize(kept);
        QCOMPARE(patch.mCrossfadeTime, UWORD(0xFFFF));
    }

    // A crossfade time is a value: written again as it is held, it is told to nobody (neither the
    // control nor the patch manager, which would tell it back).
    void aCrossfadeTimeWrittenAgainIsToldToNobody_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("the next scene's") << int(cPatchIntermediate::P_NEXT_CROSSFADE_TIME) << Word(512);
        QTest::newRow("a scene's") << int(cPatchIntermediate::P_CROSSFADE_TIME) << Word(12) + Word(640);
    }
    void aCrossfadeTimeWrittenAgainIsToldToNobody()
    {
        QFETCH(int, method);
        QFETCH(QByteArray, written);
        cIntermediateRig rig;
        cPatchIntermediate& intermediate = *rig.mIntermediate;
        intermediate.SetNextPatchIndex(11);
        rig.Drain();
        vxtest::cRecordingProbe control("Crossfade Time");
        rig.mRuntime.Subscribe(intermediate, UWORD(method), control, 0x1000);
        rig.Send(intermediate, UWORD(method), written);
        QCOMPARE(vxscenetest::Payload(control.ReceivedWithMethod(0x1000).back()), written);
        const int told = control.Count(0x1000);
        rig.Send(intermediate, UWORD(method), written);
        QCOMPARE(control.Count(0x1000), told);
    }

    // The crossfade times the intermediate passes on to the patch manager are the writer's
    // changes: a peer without the right changes no scene file and no copy (one report, from the
    // intermediate), a login with it, the unit's link and a local writer do.
    void crossfadeChangesPassedOnNeedTheWritersRight_data()
    {
        QTest::addColumn<int>("parameter");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QString>("writer"); // local, peer, login with, login without, unit link
        QTest::addColumn<bool>("taken");
        const struct
        {
            const char* mName;
            UWORD mParameter;
            QByteArray mPayload;
        } relays[] = {
            { "a scene's crossfade time, passed on", cPatchIntermediate::P_CROSSFADE_TIME, Word(12) + Word(640) },
            { "the next scene's crossfade time, made a scene's", cPatchIntermediate::P_NEXT_CROSSFADE_TIME, Word(640) },
        };
        for (const auto& relay : relays)
            vxtest::AddRowForEveryWriter(relay.mName, int(relay.mParameter), relay.mPayload);
    }

    void crossfadeChangesPassedOnNeedTheWritersRight()
    {
        QFETCH(int, parameter);
        QFETCH(QByteArray, payload);
        QFETCH(QString, writer);
        QFETCH(bool, taken);
        constexpr UWORD kPeer = 9;
        const vxtest::cWriterOfKind writing(writer, kPeer, PERMISSION_SCENE_EDIT, 3);
        cIntermediateRig rig;
        cPatchIntermediate& intermediate = *rig.mIntermediate;
        intermediate.SetNextPatchIndex(11);
        rig.Drain();
        const auto storedTime = [] {
            cPatch patch;
            QFile file(vxscenetest::PatchesPath(QStringLiteral("Patch12.dat")));
            if (!file.open(QIODevice::ReadOnly))
                return UWORD(0xFFFF);
            patch.Deserialize(file);
            return patch.mCrossfadeTime;
        };
        const UWORD before = storedTime();
        QVERIFY(before != 640);
        vxtest::cReportCapture reports;

        rig.mRuntime.Post(vxtest::MakeMessage(intermediate.GetHandle(), UWORD(parameter), vxscenetest::Bytes(payload),
                                              0x2F, writing.Connection()));
        rig.Drain();
        QCOMPARE(storedTime(), taken ? UWORD(640) : before);
        // The intermediate's mirror, and with it the pages, show what the scene holds.
        QCOMPARE(intermediate.GetPatchCrossfadeTime(12), taken ? UWORD(640) : before);
        // Refused where it arrives: the intermediate passes on no change its writer may not make.
        const QString mismatch = vxtest::RefusalMismatch(reports.Errors(), taken, RefusalNaming(parameter, kPeer));
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }

    // A writer refused a crossfade time is told the time kept here, as the pages show it: for a
    // scene's record that scene's time, though the record told last is another scene's; for the
    // next scene's time the next scene's.
    void aRefusedCrossfadeWriterIsToldTheTimeKept_data()
    {
        QTest::addColumn<int>("parameter");
        QTest::addColumn<bool>("record");
        QTest::newRow("a scene's record") << int(cPatchIntermediate::P_CROSSFADE_TIME) << true;
        QTest::newRow("the next scene's time") << int(cPatchIntermediate::P_NEXT_CROSSFADE_TIME) << false;
    }
    void aRefusedCrossfadeWriterIsToldTheTimeKept()
    {
        QFETCH(int, parameter);
        QFETCH(bool, record);
        constexpr UWORD kPeer = 9;
        constexpr UWORD kPeerHandle = 0x2F;
        constexpr UWORD kPeerMethod = 0x1234;
        const vxtest::cWriterOfKind peer(QStringLiteral("peer"), kPeer, PERMISSION_SCENE_EDIT);
        cIntermediateRig rig;
        vxtest::cPeerRecordingTransport transport;
        cPatchIntermediate& intermediate = *rig.mIntermediate;
        intermediate.SetNextPatchIndex(11);
        rig.Drain();
        QCOMPARE(intermediate.GetNextPatch(), UWORD(12));
        const UWORD kept = intermediate.GetPatchCrossfadeTime(12);
        QVERIFY(kept != 640);
        rig.mRuntime.Post(vxtest::MakeSubscription(intermediate.GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST, kPeer,
                                                   kPeerHandle, kPeerMethod, UWORD(parameter)));
        // The page sets scene 3's time: that record is told last.
        rig.Send(intermediate, cPatchIntermediate::P_CROSSFADE_TIME, Word(3) + Word(100));
        QCOMPARE(intermediate.GetPatchCrossfadeTime(3), UWORD(100));
        transport.Clear();

        const QByteArray written = record ? Word(12) + Word(640) : Word(640);
        rig.mRuntime.Post(vxtest::MakeMessage(intermediate.GetHandle(), UWORD(parameter), vxscenetest::Bytes(written),
                                              kPeerHandle, kPeer));
        rig.Drain();
        QCOMPARE(intermediate.GetPatchCrossfadeTime(12), kept);
        const std::vector<cVXNetMessage> told = transport.SentTo(kPeer, kPeerHandle);
        QCOMPARE(told.size(), std::size_t(1));
        QCOMPARE(told.front().GetMethod(), kPeerMethod);
        QCOMPARE(vxscenetest::Payload(told.front()), record ? Word(12) + Word(kept) : Word(kept));
    }

    void badInputIsRefused()
    {
        vxtest::cReportCapture reports;
        cIntermediateRig rig;
        cPatchIntermediate& intermediate = *rig.mIntermediate;
        QSignalSpy names(&intermediate, &cPatchIntermediate::PatchNameChanged);
        rig.SendFromManager(intermediate, cPatchIntermediate::P_NAME, Word(501) + QByteArray("Bad"));
        rig.SendFromManager(intermediate, cPatchIntermediate::P_NAME, Word(0) + QByteArray("Bad"));
        rig.SendFromManager(intermediate, cPatchIntermediate::P_NAME, QByteArray(1, '\x01'));
        rig.Send(intermediate, cPatchIntermediate::P_CROSSFADE_TIME, Word(900) + Word(1));
        rig.SendFromManager(intermediate, cPatchIntermediate::P_ALLOCATION, QByteArray(20, '\x01'));
        rig.Send(intermediate, cPatchIntermediate::P_CURRENT_PATCH, Word(600));
        QCOMPARE(names.size(), 0);
        QVERIFY(!intermediate.IsPatchAllocated(1));
        QCOMPARE(intermediate.GetCurrentPatch(), cPatchManager::kNoPatch);
        QVERIFY(reports.CountErrors(QStringLiteral("is not a valid patch number")) >= 3);
        QVERIFY(reports.HasError(QStringLiteral("value 900 at byte 0 of parameter 0x100C outside 1 to 500; dropped")));
        intermediate.SetPatchName(0, "Nothing");
        intermediate.DeletePatch(501);
        QVERIFY(reports.CountErrors(QStringLiteral("is not a valid patch number")) >= 5);

        // Texts are cut to their fields: 14 characters of a name, 299 of a description.
        intermediate.SetPatchName(3, "A name much longer than fourteen");
        intermediate.SetPatchDescription(3, QByteArray(400, 'd').constData());
        rig.Drain();
        QCOMPARE(intermediate.GetPatchName(3), QStringLiteral("A name much lo"));
        QCOMPARE(intermediate.GetPatchDescription(3).size(), 299);
        intermediate.StorePatch(3);
        rig.Drain();
        QCOMPARE(intermediate.GetPatchName(3), QStringLiteral("A name much lo"));
        QCOMPARE(intermediate.GetPatchDescription(3), QString(299, QLatin1Char('d')));
    }

    // Allocation flags and the refresh byte are read as bools: a byte other than 0 or 1 is set,
    // with the conversion's one report; the rest of the update applies as it came.
    void anAllocationByteOtherThanAFlagIsSet_data()
    {
        QTest::addColumn<int>("at");
        QTest::addColumn<int>("value");
        QTest::newRow("flag of patch 5") << 4 << 2;
        QTest::newRow("flag of patch 500") << 499 << 0xFF;
        QTest::newRow("refresh byte") << 500 << 7;
    }
    void anAllocationByteOtherThanAFlagIsSet()
    {
        QFETCH(int, at);
        QFETCH(int, value);
        cIntermediateRig rig;
        cPatchIntermediate& intermediate = *rig.mIntermediate;
        QSignalSpy allocation(&intermediate, &cPatchIntermediate::PatchAllocationChanged);
        vxtest::cReportCapture reports;
        const int reads = rig.mManager->mReadRequests.load();
        // As the patch manager sends it: 500 flags, the refresh byte, 500 unused bytes.
        QByteArray update(1001, '\0');
        update[2] = 1;  // patch 3
        update[11] = 1; // patch 12
        update[5] = 1;  // patch 6, new
        update[at] = char(value);
        rig.SendFromManager(intermediate, cPatchIntermediate::P_ALLOCATION, update);
        QCOMPARE(reports.Errors().size(), 1);
        QVERIFY(
            reports.HasError(QStringLiteral("Bad conversion to boolean for UBYTE with value 0x%1").arg(value, 0, 16)));
        QVERIFY(intermediate.IsPatchAllocated(3));
        QVERIFY(intermediate.IsPatchAllocated(6));
        QVERIFY(intermediate.IsPatchAllocated(12));
        if (at < 500) {
            QVERIFY(intermediate.IsPatchAllocated(UWORD(at + 1)));
            QCOMPARE(allocation.size(), 2); // patch 6 and this one
            QCOMPARE(intermediate.GetBusyState(), int(cPatchIntermediate::BUSY_IDLE));
            QCOMPARE(rig.mManager->mReadRequests.load(), reads);
        } else {
            // The refresh flag starts a reload.
            QCOMPARE(allocation.size(), 1);
            QVERIFY(rig.mManager->mReadRequests.load() > reads
                    || intermediate.GetBusyState() != int(cPatchIntermediate::BUSY_IDLE));
        }
    }

    void playlistPositions()
    {
        const cPlaylist all = cPlaylist::AllScenes();
        QCOMPARE(all.GetEntry(0), UWORD(1));
        QCOMPARE(all.GetEntry(499), UWORD(500));
        QCOMPARE(all.GetEntry(500), cPlaylist::kEmpty);
        QCOMPARE(all.GetPreviousUsedIndex(0), UWORD(0));
        QCOMPARE(all.GetNextUsedIndex(499), UWORD(499));
        QCOMPARE(all.GetPreviousUsedIndex(600), UWORD(0));

        std::array<UWORD, cPlaylist::kLength> cues;
        cues.fill(cPlaylist::kEmpty);
        QCOMPARE(cPlaylist::FromCueList(cues).GetFirstUsedIndex(), cPlaylist::kEmpty);
        cues[4] = 0;
        cues[9] = 499;
        cues[12] = 500; // not a scene index
        const cPlaylist list = cPlaylist::FromCueList(cues);
        QCOMPARE(list.GetFirstUsedIndex(), UWORD(4));
        QCOMPARE(list.GetEntry(4), UWORD(1));
        QCOMPARE(list.GetNextUsedIndex(4), UWORD(9));
        QCOMPARE(list.GetEntry(9), UWORD(500));
        QCOMPARE(list.GetNextUsedIndex(9), UWORD(9));
        QCOMPARE(list.GetPreviousUsedIndex(9), UWORD(4));
        QCOMPARE(list.GetPreviousUsedIndex(4), UWORD(4));
    }
};

VX_TEST_CLASS(tst_PatchIntermediate)

} // namespace tst_patchintermediate

#include "tst_patchintermediate.moc"
