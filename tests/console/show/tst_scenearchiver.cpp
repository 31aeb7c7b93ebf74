#include "console/show/scenearchiverrestorer.h"
#include "console/show/showtesthelpers.h"
#include "model/scenes/patchintermediate.h"
#include "model/scenes/scenetesthelpers.h"
#include "support/testregistry.h"

#include <QDeadlineTimer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <atomic>
#include <functional>
#include <memory>

namespace tst_scenearchiver {

using vxshowtest::WaitFor;

// Every plain file of the patches folder with its bytes.
QMap<QString, QByteArray> PatchesSnapshot()
{
    QMap<QString, QByteArray> files;
    const QDir folder(GetPatchesFolder());
    for (const QFileInfo& entry : folder.entryInfoList(QDir::Files))
        files.insert(entry.fileName(), vxtest::ReadAll(entry.absoluteFilePath()));
    return files;
}

// The scene member of the fixture's show manager.
cArchiverRestorerBase* SceneMember(vxshowtest::cShowFixture& fixture)
{
    for (cArchiverRestorerBase* candidate : fixture.Manager().GetArchiverRestorers()) {
        if (qobject_cast<cSceneArchiverRestorer*>(candidate))
            return candidate;
    }
    return nullptr;
}

// On the thread that calls it: waits until `done` holds, at most `limitMs`.
void HoldUntil(const std::function<bool()>& done, int limitMs)
{
    const QDeadlineTimer limit(limitMs);
    while (!done() && !limit.hasExpired())
        QThread::msleep(1);
}

// Holds the scene member's copy of the show's files at its first progress, on the copy's thread,
// until it is let go (at the latest as it goes, or after 60 s).
class cHeldCopy
{
public:
    explicit cHeldCopy(cArchiverRestorerBase* member)
    {
        QThread* gui = QThread::currentThread();
        QObject::connect(member, &cArchiverRestorerBase::Progress, &mContext, [this, gui] {
            if (QThread::currentThread() != gui && !mHeld.exchange(true))
                HoldUntil([this] { return mRelease.load(); }, 60000);
        }, Qt::DirectConnection);
    }
    ~cHeldCopy() { LetGo(); }
    cHeldCopy(const cHeldCopy&) = delete;
    cHeldCopy& operator=(const cHeldCopy&) = delete;

    bool IsHeld() const { return mHeld.load(); }
    void LetGo() { mRelease = true; }

private:
    std::atomic<bool> mHeld { false };
    std::atomic<bool> mRelease { false };
    QObject mContext;
};

// The scene memory of a run beside the show services: three objects a scene covers, the patch
// manager and the patch intermediate (registered for the show's members), on the running pump.
class cSceneMemory
{
public:
    explicit cSceneMemory(cScenePlaylistManager* playlists)
    {
        cRegistryLocker locker;
        mObjects.push_back(std::make_unique<vxscenetest::cStatusObject>("Object A", QByteArray("\x01" "aa", 3)));
        mObjects.push_back(std::make_unique<vxscenetest::cStatusObject>("Object B", QByteArray("\x01" "b", 2)));
        mObjects.push_back(std::make_unique<vxscenetest::cStatusObject>("Object C", QByteArray("\x01" "c", 2)));
        mSafes = std::make_unique<cSceneSafeManagerSet>(nullptr);
        mManager = std::make_unique<vxscenetest::cCountingPatchManager>();
        mSafes->ConnectPatchManager(mManager.get());
        mIntermediate = std::make_unique<cPatchIntermediate>(playlists);
        cShowMemberServices::SetPatchIntermediate(mIntermediate.get());
    }
    ~cSceneMemory()
    {
        cShowMemberServices::SetPatchIntermediate(nullptr);
        cRegistryLocker locker;
        mIntermediate.reset();
        mSafes->ConnectPatchManager(nullptr);
        mManager.reset();
        mSafes.reset();
        mSilent.reset();
        mObjects.clear();
    }
    cSceneMemory(const cSceneMemory&) = delete;
    cSceneMemory& operator=(const cSceneMemory&) = delete;

    bool IsIdle() const
    {
        return mIntermediate->IsLoaded() && mIntermediate->GetBusyState() == cPatchIntermediate::BUSY_IDLE;
    }
    bool Store(UWORD patch)
    {
        return WaitFor([&] { return IsIdle() && mIntermediate->StorePatch(patch); })
            && WaitFor([&] { return IsIdle() && mIntermediate->IsPatchAllocated(patch); });
    }

    // Starts a store of an object that never answers: the patch manager stays busy.
    bool KeepPatchManagerBusy(vxshowtest::cShowFixture& fixture)
    {
        {
            cRegistryLocker locker;
            mSilent = std::make_unique<vxtest::cRecordingProbe>("Silent");
        }
        fixture.Runtime().Post(vxtest::MakeMessage(mManager->GetHandle(), cPatchManager::M_PATCH_STORE_OBJECTS,
                                                   vxscenetest::Bytes(vxscenetest::Word(4) + QByteArray("Silent")
                                                                      + QByteArray(3, '\0')),
                                                   fixture.Identification().GetHandle()));
        return WaitFor([&] { return mManager->GetState() != cPatchManager::STATE_IDLE; });
    }

    std::vector<std::unique_ptr<vxscenetest::cStatusObject>> mObjects;
    std::unique_ptr<vxtest::cRecordingProbe> mSilent;
    std::unique_ptr<cSceneSafeManagerSet> mSafes;
    std::unique_ptr<vxscenetest::cCountingPatchManager> mManager;
    std::unique_ptr<cPatchIntermediate> mIntermediate;
};

// The recall's unpacked show is no longer in the temporary folder.
bool UnpackedShowGone()
{
    return QDir(GetTempFolder()).entryList({ QStringLiteral("ShowRecall-*") }, QDir::Dirs).isEmpty();
}

// Scenes 1 to `count` stored and saved as the unit's show `name`; `saved`, the patches folder as
// saved.
bool StoreAndSave(vxshowtest::cShowFixture& fixture, cSceneMemory& scenes, UWORD count, const QString& name,
                  QMap<QString, QByteArray>& saved)
{
    if (!WaitFor([&] { return scenes.IsIdle(); }))
        return false;
    for (UWORD scene = 1; scene <= count; ++scene) {
        if (!scenes.Store(scene))
            return false;
    }
    if (!fixture.Save(name))
        return false;
    saved = PatchesSnapshot();
    return true;
}

// The recalled patches folder holds every file of the show as it was saved (patch 0 aside: the
// recall stores the current settings again).
bool HoldsTheSavedScenes(const QMap<QString, QByteArray>& saved)
{
    const QMap<QString, QByteArray> restored = PatchesSnapshot();
    for (auto it = saved.begin(); it != saved.end(); ++it) {
        if (it.key() != QLatin1String("PatchZero.dat") && restored.value(it.key()) != it.value()) {
            qWarning("%s is not as saved", qPrintable(it.key()));
            return false;
        }
    }
    return true;
}

class tst_SceneArchiver : public QObject
{
    Q_OBJECT
private slots:
    void scenesTravelWithAShow()
    {
        vxshowtest::cShowFixture fixture;
        QVERIFY(fixture.IsValid());
        cScenePlaylistManager* playlists = vxshowtest::cTestShowServices::Existing()->GetScenePlaylistManager();
        cSceneMemory scenes(playlists);
        QVERIFY(WaitFor([&] { return scenes.IsIdle(); }));
        QVERIFY(scenes.Store(3));
        QVERIFY(scenes.Store(12));
        scenes.mIntermediate->SetPatchName(3, "Drums");
        playlists->GetPlaylist()[0] = 11;
        playlists->GetPlaylist()[1] = 2;
        playlists->CommitPlaylist();

        QVERIFY(fixture.Save(QStringLiteral("Scenes")));
        const QMap<QString, QByteArray> saved = PatchesSnapshot();
        for (const char* name : { "PatchMap.dat", "PatchZero.dat", "Patch3.dat", "Patch12.dat", "FilterPatch3.dat",
                                  "FilterPatch12.dat", "Cuelist.dat" })
            QVERIFY2(saved.contains(QLatin1String(name)), name);
        QCOMPARE(saved.value(QStringLiteral("Cuelist.dat")), QByteArray::fromHex("010b000200"));
        const vxshowtest::sReadArchive archive =
            vxshowtest::ReadTestArchive(fixture.UnitShow(QStringLiteral("Scenes")).GetFile().absoluteFilePath());
        QVERIFY(archive.mOpened);
        QMap<QString, QByteArray> archived;
        for (auto it = archive.mContents.begin(); it != archive.mContents.end(); ++it) {
            if (it.key().startsWith(QLatin1String("Show/Patches/")) && !it.key().endsWith(QLatin1Char('/')))
                archived.insert(it.key().mid(13), it.value());
        }
        QCOMPARE(archived, saved);

        // Recalled into an emptied patches folder: the files come back, and the recall's end
        // follows the intermediate's whole reload.
        QVERIFY(QDir(GetPatchesFolder()).removeRecursively());
        std::atomic<int> readsAtCompletion { -1 };
        std::atomic<bool> completedOk { false };
        QObject context;
        QObject::connect(scenes.mIntermediate.get(), &cPatchIntermediate::PostShowRecallComplete, &context,
                         [&](bool ok) {
                             readsAtCompletion = scenes.mManager->mReadRequests.load();
                             completedOk = ok;
                         },
                         Qt::DirectConnection);
        const int readsBefore = scenes.mManager->mReadRequests.load();
        cArchiverRestorerBase* member = nullptr;
        for (cArchiverRestorerBase* candidate : fixture.Manager().GetArchiverRestorers()) {
            if (qobject_cast<cSceneArchiverRestorer*>(candidate))
                member = candidate;
        }
        QVERIFY(member);
        QSignalSpy progress(member, &cArchiverRestorerBase::Progress);
        int recalled = 0;
        QCOMPARE(fixture.Recall(fixture.UnitShow(QStringLiteral("Scenes")), &recalled), int(cShowManager::RECALL_STARTED));
        QCOMPARE(recalled, 1);
        QVERIFY(completedOk.load());
        QCOMPARE(readsAtCompletion.load(), readsBefore + 1500);
        // Every answer of the long reload counts as progress against the show's time limit.
        QVERIFY2(progress.count() >= 1500, qPrintable(QString::number(progress.count())));
        const QMap<QString, QByteArray> restored = PatchesSnapshot();
        for (auto it = saved.begin(); it != saved.end(); ++it) {
            if (it.key() != QLatin1String("PatchZero.dat"))
                QCOMPARE(restored.value(it.key()), it.value());
        }
        QVERIFY(restored.contains(QStringLiteral("PatchZero.dat")));
        QVERIFY(scenes.mIntermediate->IsPatchAllocated(3));
        QCOMPARE(scenes.mIntermediate->GetPatchName(3), QStringLiteral("Drums"));
        QCOMPARE(scenes.mManager->Recalls().size(), 0);
        QCOMPARE(scenes.mManager->GetCurrentPatch(), UWORD(0));
    }

    // The show's scene files are put in place off the GUI thread, telling progress as they go
    // (the copy of a show of 500 scenes held the GUI thread for up to 1.7 s), and the recall then
    // goes on as before: every file back, the scenes listed.
    void theScenesAreCopiedOffTheGuiThread()
    {
        vxshowtest::cShowFixture fixture;
        QVERIFY(fixture.IsValid());
        cSceneMemory scenes(vxshowtest::cTestShowServices::Existing()->GetScenePlaylistManager());
        QVERIFY(WaitFor([&] { return scenes.IsIdle(); }));
        for (UWORD scene = 1; scene <= 30; ++scene)
            QVERIFY(scenes.Store(scene));
        QVERIFY(fixture.Save(QStringLiteral("Thirty")));
        const QMap<QString, QByteArray> saved = PatchesSnapshot();
        QVERIFY(saved.size() > cSceneArchiverRestorer::kFilesPerProgress);
        QVERIFY(QDir(GetPatchesFolder()).removeRecursively());

        cArchiverRestorerBase* member = nullptr;
        for (cArchiverRestorerBase* candidate : fixture.Manager().GetArchiverRestorers()) {
            if (qobject_cast<cSceneArchiverRestorer*>(candidate))
                member = candidate;
        }
        QVERIFY(member);
        std::atomic<int> progressOffGui { 0 };
        QThread* gui = QThread::currentThread();
        QObject context;
        QObject::connect(member, &cArchiverRestorerBase::Progress, &context, [&] {
            if (QThread::currentThread() != gui)
                ++progressOffGui;
        }, Qt::DirectConnection);
        int recalled = 0;
        QCOMPARE(fixture.Recall(fixture.UnitShow(QStringLiteral("Thirty")), &recalled), int(cShowManager::RECALL_STARTED));
        QCOMPARE(recalled, 1);
        QVERIFY2(progressOffGui.load() >= 1, qPrintable(QString::number(progressOffGui.load())));
        const QMap<QString, QByteArray> restored = PatchesSnapshot();
        for (auto it = saved.begin(); it != saved.end(); ++it) {
            if (it.key() != QLatin1String("PatchZero.dat"))
                QCOMPARE(restored.value(it.key()), it.value());
        }
        QVERIFY(scenes.mIntermediate->IsPatchAllocated(30));
    }

    // The show's time limit passes while the scene files are still being copied (a slow disk).
    // The recall ends with the failure said, but the copy goes on from the unpacked show, which
    // stays until it has ended, so the patches folder is the show's whole and the patch manager
    // takes it up; no save or recall starts meanwhile. (Removed at the limit, the unpacked show
    // left a folder half copied for the patch manager to take up.)
    void aRecallEndedDuringTheSceneCopyLeavesTheShowsScenesWhole()
    {
        vxshowtest::cShowFixture fixture;
        QVERIFY(fixture.IsValid());
        cSceneMemory scenes(vxshowtest::cTestShowServices::Existing()->GetScenePlaylistManager());
        QMap<QString, QByteArray> saved;
        QVERIFY(StoreAndSave(fixture, scenes, 30, QStringLiteral("Thirty"), saved));
        cArchiverRestorerBase* member = SceneMember(fixture);
        QVERIFY(member);
        // The copy is held at its first progress until it is let go.
        cHeldCopy copy(member);
        QSignalSpy failed(&fixture.Manager(), &cShowManager::ShowRecallFailed);
        QSignalSpy recalled(&fixture.Manager(), &cShowManager::ShowRecalled);
        QSignalSpy takenUp(scenes.mIntermediate.get(), &cPatchIntermediate::PostShowRecallComplete);
        fixture.Manager().SetTimeLimit(200);
        QCOMPARE(fixture.Manager().RecallShow(fixture.UnitShow(QStringLiteral("Thirty"))), int(cShowManager::RECALL_STARTED));
        QVERIFY(WaitFor([&] { return copy.IsHeld() && failed.count() > 0; }));
        QVERIFY(fixture.Manager().IsBusy());
        QVERIFY(!fixture.Manager().ArchiveShow(QStringLiteral("Other"), SHOW_LOCATION_UNIT));
        QCOMPARE(fixture.Manager().RecallShow(fixture.UnitShow(QStringLiteral("Thirty"))), int(cShowManager::RECALL_REFUSED));

        copy.LetGo();
        QVERIFY(WaitFor([&] { return !fixture.Manager().IsBusy() && takenUp.count() > 0; }));
        QVERIFY(takenUp.first().first().toBool());
        QVERIFY(HoldsTheSavedScenes(saved));
        QVERIFY(WaitFor(UnpackedShowGone));
        QCOMPARE(failed.count(), 1);
        QCOMPARE(recalled.count(), 0);
    }

    // Another object (a peer on the network) stores patch 0 and renames scene 2 while the show's
    // scene files are being copied in: the patch manager refuses both and says so to the peer
    // (the store answered M_REPLY_FAIL, the name told back as stored), so the recalled patches
    // folder is the show's, patch 0 included. Once the show is taken up, stores are served again.
    // (The store was served during the copy and could put the peer's patch 0 in the show's place.)
    void aPeersStoreDuringTheSceneCopyIsRefused()
    {
        vxshowtest::cShowFixture fixture;
        QVERIFY(fixture.IsValid());
        cSceneMemory scenes(vxshowtest::cTestShowServices::Existing()->GetScenePlaylistManager());
        QMap<QString, QByteArray> saved;
        QVERIFY(StoreAndSave(fixture, scenes, 30, QStringLiteral("Thirty"), saved));
        QVERIFY(saved.contains(QStringLiteral("PatchZero.dat")));
        const QString sceneName = scenes.mIntermediate->GetPatchName(2);
        std::unique_ptr<vxtest::cRecordingProbe> peer;
        {
            cRegistryLocker locker;
            peer = std::make_unique<vxtest::cRecordingProbe>("Peer");
        }
        const auto peerGone = qScopeGuard([&] {
            cRegistryLocker locker;
            peer.reset();
        });
        const UWORD manager = scenes.mManager->GetHandle();
        const auto storeZero = [&] {
            fixture.Runtime().Post(vxtest::MakeMessage(manager, cPatchManager::M_PATCH_STORE,
                                                       vxscenetest::Bytes(vxscenetest::Word(0)), peer->GetHandle()));
        };
        const auto answers = [&] { return peer->Count(M_REPLY_OK) + peer->Count(M_REPLY_FAIL); };
        cArchiverRestorerBase* member = SceneMember(fixture);
        QVERIFY(member);
        // The copy is held at its first progress until the peer's requests are answered.
        cHeldCopy copy(member);
        QSignalSpy recalled(&fixture.Manager(), &cShowManager::ShowRecalled);
        vxtest::cReportCapture reports;
        QCOMPARE(fixture.Manager().RecallShow(fixture.UnitShow(QStringLiteral("Thirty"))), int(cShowManager::RECALL_STARTED));
        QVERIFY(WaitFor([&] { return copy.IsHeld(); }));
        storeZero();
        QByteArray name = vxscenetest::Word(2) + QByteArray("Peer's");
        name.resize(2 + cPatch::kNameSize, '\0');
        fixture.Runtime().Post(vxtest::MakeMessage(manager, cPatchManager::P_NAME, vxscenetest::Bytes(name), peer->GetHandle()));
        QVERIFY(WaitFor([&] { return answers() == 1; }, 60000));
        QCOMPARE(peer->Count(M_REPLY_FAIL), 1);
        QVERIFY2(reports.HasError(QStringLiteral("refused: a show is being recalled")), qPrintable(reports.Errors().join('\n')));

        copy.LetGo();
        QVERIFY(WaitFor([&] { return recalled.count() == 1 && !fixture.Manager().IsBusy(); }, 60000));
        QCOMPARE(PatchesSnapshot().value(QStringLiteral("PatchZero.dat")), saved.value(QStringLiteral("PatchZero.dat")));
        QVERIFY(HoldsTheSavedScenes(saved));
        QCOMPARE(scenes.mIntermediate->GetPatchName(2), sceneName);
        // The show taken up, the next store of patch 0 is the peer's.
        QVERIFY(WaitFor([&] { return scenes.mManager->GetState() == cPatchManager::STATE_IDLE; }));
        storeZero();
        QVERIFY(WaitFor([&] { return answers() == 2; }, 60000));
        QCOMPARE(peer->Count(M_REPLY_OK), 1);
    }

    // The show manager goes (the editor closed, or restarting) while a show's scene files are
    // being copied into the patches folder: the copy reads the unpacked show until it has ended,
    // so the folder the next run takes up holds the show's scenes whole.
    void leavingDuringTheSceneCopyLeavesTheShowsScenesWhole()
    {
        vxshowtest::cShowFixture fixture;
        QVERIFY(fixture.IsValid());
        // Playlists of the test's own: the show services go before the scene memory.
        cScenePlaylistManager playlists(nullptr);
        cSceneMemory scenes(&playlists);
        QMap<QString, QByteArray> saved;
        QVERIFY(StoreAndSave(fixture, scenes, 30, QStringLiteral("Thirty"), saved));
        cArchiverRestorerBase* member = SceneMember(fixture);
        QVERIFY(member);
        // The copy is held at its first progress until the manager is going; then the unpacked
        // show is given a moment to go (as it went at once before the copy had ended).
        std::atomic<bool> held { false };
        std::atomic<bool> leaving { false };
        QThread* gui = QThread::currentThread();
        QObject context;
        QObject::connect(member, &cArchiverRestorerBase::Progress, &context, [&] {
            if (QThread::currentThread() == gui || held.exchange(true))
                return;
            HoldUntil([&] { return leaving.load(); }, 60000);
            HoldUntil(UnpackedShowGone, 1000);
        }, Qt::DirectConnection);
        QCOMPARE(fixture.Manager().RecallShow(fixture.UnitShow(QStringLiteral("Thirty"))), int(cShowManager::RECALL_STARTED));
        QVERIFY(WaitFor([&] { return held.load(); }));
        QVERIFY(!UnpackedShowGone());

        leaving = true;
        vxshowtest::cTestShowServices::Destroy();
        QVERIFY(HoldsTheSavedScenes(saved));
        QVERIFY(UnpackedShowGone());
    }

    void aBusyPatchManagerKeepsTheShowAndTheScenes()
    {
        vxshowtest::cShowFixture fixture;
        QVERIFY(fixture.IsValid());
        cSceneMemory scenes(vxshowtest::cTestShowServices::Existing()->GetScenePlaylistManager());
        QVERIFY(WaitFor([&] { return scenes.IsIdle(); }));
        QVERIFY(scenes.Store(4));
        QVERIFY(fixture.Save(QStringLiteral("Four")));
        const QString show = fixture.UnitShow(QStringLiteral("Four")).GetFile().absoluteFilePath();
        const QByteArray showBefore = vxtest::ReadAll(show);
        QVERIFY(scenes.Store(5));
        const QMap<QString, QByteArray> before = PatchesSnapshot();

        // A store waiting for an object that never answers keeps the patch manager busy.
        QVERIFY(scenes.KeepPatchManagerBusy(fixture));
        // It refuses to store the current settings: the save fails and the old show stays.
        vxtest::cReportCapture reports;
        QVERIFY(!fixture.Save(QStringLiteral("Four")));
        QVERIFY2(reports.HasError(QStringLiteral("cSceneArchiverRestorer: the current settings could not be stored")),
                 qPrintable(reports.Errors().join('\n')));
        QVERIFY(reports.HasError(QStringLiteral("Show \"Four\" not saved: cSceneArchiverRestorer could not save its part")));
        QCOMPARE(vxtest::ReadAll(show), showBefore);
        QVERIFY(!QFileInfo::exists(show + QStringLiteral(".part")));
        // It refuses the pre-show recall: the scenes stay as they are, and the recall fails.
        int recalled = 0;
        QSignalSpy failed(&fixture.Manager(), &cShowManager::ShowRecallFailed);
        QCOMPARE(fixture.Recall(fixture.UnitShow(QStringLiteral("Four")), &recalled), int(cShowManager::RECALL_STARTED));
        QCOMPARE(recalled, 0);
        QCOMPARE(failed.count(), 1);
        QVERIFY(reports.HasError(QStringLiteral("PreShowRecall did not Complete")));
        QVERIFY(reports.HasError(QStringLiteral("Show \"Four\" not fully recalled: cSceneArchiverRestorer could not be restored")));
        QCOMPARE(PatchesSnapshot(), before);
    }

    // Scene files that cannot be written at a recall (a full disk): the recall fails, it is
    // never reported complete, and no part of a scene file is left.
    void scenesThatCannotBeWrittenFailTheRecall()
    {
        vxshowtest::cShowFixture fixture;
        QVERIFY(fixture.IsValid());
        cSceneMemory scenes(vxshowtest::cTestShowServices::Existing()->GetScenePlaylistManager());
        QVERIFY(WaitFor([&] { return scenes.IsIdle(); }));
        QVERIFY(scenes.Store(6));
        QVERIFY(fixture.Save(QStringLiteral("Six")));
        const QMap<QString, QByteArray> saved = PatchesSnapshot();
        vxtest::cReportCapture reports;
        int recalled = 0;
        QSignalSpy failed(&fixture.Manager(), &cShowManager::ShowRecallFailed);
        {
            // Once the show is unpacked and the patch manager has let go of its scenes, the disk is
            // full for the allocation table (50,500 bytes).
            std::unique_ptr<vxtest::cFileSizeLimit> limit;
            QObject context;
            QObject::connect(scenes.mIntermediate.get(), &cPatchIntermediate::PreShowRecallComplete, &context,
                             [&](bool) { limit = std::make_unique<vxtest::cFileSizeLimit>(20000); },
                             Qt::DirectConnection);
            QCOMPARE(fixture.Recall(fixture.UnitShow(QStringLiteral("Six")), &recalled), int(cShowManager::RECALL_STARTED));
            QVERIFY(limit);
        }
        QCOMPARE(recalled, 0);
        QCOMPARE(failed.count(), 1);
        QVERIFY(reports.HasError(QStringLiteral("Could not copy scene file PatchMap.dat")));
        QVERIFY(reports.HasError(QStringLiteral("Show \"Six\" not fully recalled: cSceneArchiverRestorer could not be restored")));
        // The scene files that were copied are whole (the patch manager's own table aside).
        const QMap<QString, QByteArray> restored = PatchesSnapshot();
        for (auto it = restored.begin(); it != restored.end(); ++it)
            if (it.key() != QLatin1String("PatchMap.dat") && it.key() != QLatin1String("PatchZero.dat"))
                QCOMPARE(it.value(), saved.value(it.key()));
    }

    // A scene file that cannot be copied into the show (a nearly full disk) fails the save: the
    // user is told, and the old show of that name stays as it was.
    void aSceneFileNotCopiedFailsTheSave()
    {
        vxshowtest::cShowFixture fixture;
        QVERIFY(fixture.IsValid());
        cSceneMemory scenes(vxshowtest::cTestShowServices::Existing()->GetScenePlaylistManager());
        QVERIFY(WaitFor([&] { return scenes.IsIdle(); }));
        QVERIFY(scenes.Store(7));
        QVERIFY(fixture.Save(QStringLiteral("Seven")));
        const QString show = fixture.UnitShow(QStringLiteral("Seven")).GetFile().absoluteFilePath();
        const QByteArray before = vxtest::ReadAll(show);
        QVERIFY(scenes.Store(8));
        vxtest::cReportCapture reports;
        QSignalSpy archived(&fixture.Manager(), &cShowManager::ShowArchived);
        QSignalSpy failed(&fixture.Manager(), &cShowManager::ShowArchiveFailed);
        {
            // Once the current settings are stored, the disk takes no file of the allocation
            // table's size (50,500 bytes); the show's archive itself would still fit.
            std::unique_ptr<vxtest::cFileSizeLimit> limit;
            QObject context;
            QObject::connect(scenes.mIntermediate.get(), &cPatchIntermediate::PatchStoreFinished, &context,
                             [&](UWORD, bool) { limit = std::make_unique<vxtest::cFileSizeLimit>(20000); },
                             Qt::DirectConnection);
            QVERIFY(!fixture.Save(QStringLiteral("Seven")));
            QVERIFY(limit);
        }
        QCOMPARE(archived.count(), 0);
        QCOMPARE(failed.count(), 1);
        QVERIFY(reports.HasError(QStringLiteral("Could not copy scene file PatchMap.dat")));
        QVERIFY2(reports.HasError(QStringLiteral("Show \"Seven\" not saved: cSceneArchiverRestorer could not save its part")),
                 qPrintable(reports.Errors().join(QLatin1Char('\n'))));
        QCOMPARE(vxtest::ReadAll(show), before);
        QVERIFY(!QFileInfo::exists(show + QStringLiteral(".part")));
        // The old show still recalls whole: scene 7 is stored in it, scene 8 is not.
        int recalled = 0;
        QSignalSpy recallFailed(&fixture.Manager(), &cShowManager::ShowRecallFailed);
        QCOMPARE(fixture.Recall(fixture.UnitShow(QStringLiteral("Seven")), &recalled), int(cShowManager::RECALL_STARTED));
        QCOMPARE(recallFailed.count(), 0);
        QCOMPARE(recalled, 1);
        QVERIFY(WaitFor([&] { return scenes.IsIdle(); }));
        QVERIFY(scenes.mIntermediate->IsPatchAllocated(7));
        QVERIFY(!scenes.mIntermediate->IsPatchAllocated(8));
    }

    void withoutAPatchManagerTheScenesAreSavedAsTheyAre()
    {
        vxshowtest::cShowFixture fixture;
        QVERIFY(fixture.IsValid());
        std::unique_ptr<cPatchIntermediate> intermediate;
        {
            cRegistryLocker locker;
            intermediate = std::make_unique<cPatchIntermediate>(nullptr);
        }
        QVERIFY(WaitFor([&] { return intermediate->IsPatchManagerMissing(); }));
        cShowMemberServices::SetPatchIntermediate(intermediate.get());
        QVERIFY(vxtest::WriteAll(GetPatchesFolder() + QStringLiteral("Cuelist.dat"), QByteArray::fromHex("0101")));
        QVERIFY(fixture.Save(QStringLiteral("Plain")));
        const vxshowtest::sReadArchive archive =
            vxshowtest::ReadTestArchive(fixture.UnitShow(QStringLiteral("Plain")).GetFile().absoluteFilePath());
        QCOMPARE(archive.mContents.value(QStringLiteral("Show/Patches/Cuelist.dat")), QByteArray::fromHex("0101"));
        cShowMemberServices::SetPatchIntermediate(nullptr);
        cRegistryLocker locker;
        intermediate.reset();
    }

    void aSaveThatGetsNoStoredSceneEndsInTime()
    {
        vxshowtest::cShowFixture fixture;
        QVERIFY(fixture.IsValid());
        // A patch manager that never answers leaves the intermediate storing: the show's time limit
        // ends the save and names the member.
        std::unique_ptr<vxtest::cRecordingProbe> manager;
        std::unique_ptr<cPatchIntermediate> intermediate;
        {
            cRegistryLocker locker;
            manager = std::make_unique<vxtest::cRecordingProbe>(cPatchManager::kObjectName, 12);
            intermediate = std::make_unique<cPatchIntermediate>(nullptr);
        }
        QVERIFY(WaitFor([&] { return intermediate->IsPatchManagerFound(); }));
        cShowMemberServices::SetPatchIntermediate(intermediate.get());
        vxtest::cReportCapture reports;
        fixture.Manager().SetTimeLimit(200);
        QVERIFY(!fixture.Save(QStringLiteral("Nothing")));
        QVERIFY(reports.HasError(QStringLiteral("cSceneArchiverRestorer")));
        QVERIFY(!QFileInfo::exists(fixture.UnitShow(QStringLiteral("Nothing")).GetFile().absoluteFilePath()));
        QCOMPARE(manager->Count(cPatchManager::M_PATCH_STORE), 1);
        cShowMemberServices::SetPatchIntermediate(nullptr);
        cRegistryLocker locker;
        intermediate.reset();
        manager.reset();
    }
};

VX_TEST_CLASS(tst_SceneArchiver)

} // namespace tst_scenearchiver

#include "tst_scenearchiver.moc"
