#include "model/scenes/patchfolderindex.h"
#include "model/scenes/patchmanager.h"
#include "model/scenes/scenetesthelpers.h"
#include "net/core/connectionrights.h"
#include "net/records/userprofile.h"
#include "net/services/datafolders.h"
#include "net/services/ownfiles.h"
#include "support/nettesthelpers.h"
#include "support/nopermissionoverride.h"
#include "support/selftrace.h"
#include "support/testregistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdint>
#include <memory>

namespace tst_patchmanager {

using vxscenetest::cSceneRig;
using vxscenetest::PatchesPath;
using vxscenetest::Word;
using vxtest::cFileSizeLimit;

// The record of an object as a scene stores it: [BE16 L][name\0][0x00][payload].
QByteArray Record(const QByteArray& name, const QByteArray& payload)
{
    return Word(UWORD(name.size() + 2 + payload.size())) + name + QByteArray(1, '\0') + QByteArray(1, '\0') + payload;
}

QByteArray Name14(const char* name)
{
    return QByteArray(name).leftJustified(14, '\0', true);
}

// A peer that downloads a scene as soon as its content change is announced, as the online patch
// transfer does, and keeps what each download brought: the scene and its data.
class cDownloadingPeer : public vxtest::cRecordingProbe
{
public:
    explicit cDownloadingPeer(const cPatchManager& manager)
        : cRecordingProbe("Downloading Peer")
        , mManagerHandle(manager.GetHandle())
    {
    }

    void EntrypointMessage(cVXNetMessage& message) override
    {
        cRecordingProbe::EntrypointMessage(message);
        if (message.GetMethod() == cPatchManager::P_CONTENT_CHANGED && message.GetLength() >= 2) {
            mAsked << message.GetUWORD(0);
            cVXNetMessage& request = PrepareReply(kLocalConnection, mManagerHandle, cPatchManager::M_PATCH_DOWNLOAD, 2);
            request.SetUWORD(message.GetUWORD(0), 0);
            SendNetMessage(request);
        } else if (message.GetMethod() == M_REPLY_OK && message.GetLength() == cPatch::kHeaderMessageSize) {
            mDownloads << qMakePair(mDownloads.size() < mAsked.size() ? mAsked[mDownloads.size()] : UWORD(0), QByteArray());
        } else if (message.GetMethod() == M_REPLY_OK && !mDownloads.isEmpty()) {
            mDownloads.last().second += vxscenetest::Payload(message);
        }
    }

    QList<UWORD> mAsked;
    QList<QPair<UWORD, QByteArray>> mDownloads;

private:
    UWORD mManagerHandle;
};

class tst_PatchManager : public QObject
{
    Q_OBJECT
private slots:
    // A run of stores of new scenes lists the Patches folder once, not twice for every scene (a
    // transfer of 500 scenes listed a growing folder 1,000 times), and a table name that differs
    // in case from its file still finds that file, also after the folder changed under the store.
    void storesListTheFolderOnceAndFindANameOfAnotherCase()
    {
        cSceneRig rig;
        QVERIFY(rig.mTree.IsValid());
        rig.Send(cPatchManager::M_PATCH_STORE, Word(1));
        QVERIFY(QFileInfo::exists(PatchesPath(QStringLiteral("Patch1.dat"))));
        const int listingsBefore = cPatchFolderIndex::GetListingsMade();
        for (UWORD scene = 2; scene <= 41; ++scene)
            rig.Send(cPatchManager::M_PATCH_STORE, Word(scene));
        QCOMPARE(rig.Received(M_REPLY_OK).size(), 41);
        for (int scene = 2; scene <= 41; ++scene)
            QVERIFY(QFileInfo::exists(PatchesPath(QStringLiteral("Patch%1.dat").arg(scene))));
        const int listed = cPatchFolderIndex::GetListingsMade() - listingsBefore;
        QVERIFY2(listed <= 1, qPrintable(QStringLiteral("the folder listed %1 times for 40 stores").arg(listed)));

        // The file of scene 7 renamed in another case (as an older store named it): a store of
        // scene 7 writes that file and makes no second one.
        QVERIFY(QFile::rename(PatchesPath(QStringLiteral("Patch7.dat")), PatchesPath(QStringLiteral("PATCH7.DAT"))));
        const QByteArray before = vxtest::ReadAll(PatchesPath(QStringLiteral("PATCH7.DAT")));
        rig.Send(cPatchManager::P_NAME, Word(7) + Name14("Renamed"));
        rig.Send(cPatchManager::M_PATCH_STORE, Word(7));
        QVERIFY(!QFileInfo::exists(PatchesPath(QStringLiteral("Patch7.dat"))));
        const QByteArray after = vxtest::ReadAll(PatchesPath(QStringLiteral("PATCH7.DAT")));
        QVERIFY(!after.isEmpty());
        QVERIFY(after != before);
    }

    // Another program renames a scene file to another case while the manager writes a file of its
    // own: the folder's change times then tell the manager nothing it did not do itself. An edit of
    // that scene still reads it under its new name and keeps its records, and no second file is
    // made for it.
    void aSceneFileRenamedWhileAnotherIsWrittenIsStillFound()
    {
        cSceneRig rig;
        QVERIFY(rig.mTree.IsValid());
        rig.Send(cPatchManager::M_PATCH_STORE, Word(7));
        QVERIFY(QFile::rename(PatchesPath(QStringLiteral("Patch7.dat")), PatchesPath(QStringLiteral("PATCH7.DAT"))));
        // The store of a new scene looks its new names up: the folder is listed with PATCH7.DAT.
        rig.Send(cPatchManager::M_PATCH_STORE, Word(2));
        const QByteArray scene = vxtest::ReadAll(PatchesPath(QStringLiteral("PATCH7.DAT")));
        QVERIFY(!scene.isEmpty());
        bool renamed = false;
        SetOwnFileWholeWriteHook([&](const QString& path) {
            if (!renamed && path.endsWith(QLatin1String("/FilterPatch3.dat")))
                renamed = QFile::rename(PatchesPath(QStringLiteral("PATCH7.DAT")), PatchesPath(QStringLiteral("patch7.dat")));
        });
        rig.Send(cPatchManager::M_PATCH_STORE, Word(3));
        SetOwnFileWholeWriteHook(nullptr);
        QVERIFY(renamed);

        rig.Send(cPatchManager::P_NAME, Word(7) + Name14("Renamed"));
        const QStringList files = QDir(GetPatchesFolder()).entryList(QDir::Files).filter(
            QRegularExpression(QStringLiteral("^patch7\\.dat$"), QRegularExpression::CaseInsensitiveOption));
        QCOMPARE(files, QStringList { QStringLiteral("patch7.dat") });
        const QByteArray edited = vxtest::ReadAll(PatchesPath(QStringLiteral("patch7.dat")));
        QCOMPARE(edited.mid(1, 14), Name14("Renamed"));
        QCOMPARE(edited.mid(15), scene.mid(15));
        QVERIFY(rig.mManager->IsPatchAllocated(7));
    }

    void aWholeSceneIsStoredIntoItsFiles()
    {
        cSceneRig rig;
        QVERIFY(rig.mTree.IsValid());
        rig.Send(cPatchManager::M_PATCH_STORE, Word(7));

        QCOMPARE(rig.Received(M_REPLY_OK).size(), 1);
        QCOMPARE(rig.Received(M_REPLY_FAIL).size(), 0);
        const QByteArray records = Record("Object A", QByteArray("\x01" "aa", 3))
            + Record("Object B", QByteArray("\x01" "bbbb", 5)) + Record("Object C", QByteArray("\x02" "c", 2));
        const QByteArray file = vxtest::ReadAll(PatchesPath(QStringLiteral("Patch7.dat")));
        QCOMPARE(file.size(), 321 + records.size());
        QCOMPARE(file.left(15), QByteArray(1, '\x02') + Name14("Scene 7"));
        QCOMPARE(file.mid(321), records);

        const QByteArray defaultFilter = vxtest::ReadAll(vxscenetest::DefaultFilterPath());
        QCOMPARE(defaultFilter.size(), 1240);
        QCOMPARE(defaultFilter[0], char(8));
        QCOMPARE(vxtest::ReadAll(PatchesPath(QStringLiteral("FilterPatch7.dat"))), defaultFilter);

        const QByteArray map = vxtest::ReadAll(PatchesPath(QStringLiteral("PatchMap.dat")));
        QCOMPARE(map.size(), 50500);
        QCOMPARE(map[606], char(1));
        QCOMPARE(map.mid(607, 11), QByteArray("Patch7.dat\0", 11));
        QCOMPARE(map.mid(657, 17), QByteArray("FilterPatch7.dat\0", 17));
        QCOMPARE(map.count(char(1)), 1);

        const QList<UWORD> announced = rig.Announcements();
        QCOMPARE(announced.mid(0, 3), (QList<UWORD> { cPatchManager::P_NAME, cPatchManager::P_ALLOCATION,
                                                      cPatchManager::P_CONTENT_CHANGED }));
        QCOMPARE(rig.Received(cPatchManager::P_NAME).first(), Word(7) + Name14("Scene 7"));
        QCOMPARE(rig.Received(cPatchManager::P_CONTENT_CHANGED).first(), Word(7));
        QCOMPARE(rig.Received(cPatchManager::P_ALLOCATION).first().size(), 1001);
        QCOMPARE(rig.Received(cPatchManager::P_ALLOCATION).first()[6], char(1));
        QVERIFY(rig.mManager->IsPatchAllocated(7));
    }

    // The default recall filter is written at every start only when the file does not already hold
    // it: a second start leaves it alone (even on a full disk, without an error line), a file that
    // differs is replaced, and one the disk cannot take is reported and kept whole.
    void theDefaultFilterIsWrittenOnlyWhenItDiffers()
    {
        vxtest::cTemporaryDataTree tree;
        vxtest::cTestRuntime runtime;
        { cSceneSafeManagerSet first(nullptr); }
        const QString path = vxscenetest::DefaultFilterPath();
        const QByteArray filter = vxtest::ReadAll(path);
        QCOMPARE(filter.size(), 1240);
        const quint64 inode = vxtest::InodeOf(path);
        {
            vxtest::cReportCapture reports;
            const vxtest::cFileSizeLimit full(0);
            cSceneSafeManagerSet second(nullptr);
            QVERIFY2(reports.Errors().isEmpty(), qPrintable(reports.Errors().join(QLatin1Char('\n'))));
        }
        QCOMPARE(vxtest::InodeOf(path), inode);

        QVERIFY(vxtest::WriteAll(path, QByteArray(filter).replace(0, 1, "\x07")));
        {
            vxtest::cReportCapture reports;
            const vxtest::cFileSizeLimit full(0);
            cSceneSafeManagerSet third(nullptr);
            QVERIFY(reports.HasError(QStringLiteral("Failed to write DefaultSceneFilter.def")));
        }
        QCOMPARE(vxtest::ReadAll(path).left(1), QByteArray("\x07"));
        { cSceneSafeManagerSet fourth(nullptr); }
        QCOMPARE(vxtest::ReadAll(path), filter);
        QVERIFY(vxtest::InodeOf(path) != inode);
    }

    // The declared table ends at the manager's last parameter (announced when the scenes page's
    // filter is committed, below).
    void declaredParametersAreTheManagers()
    {
        cSceneRig rig;
        QCOMPARE(int(rig.mManager->GetNumberOfParameters()),
                 int(sPatchManagerParameters::P_LAST - kFirstParameterMethod + 1));
    }

    void aRecallHandsEveryRecordBack()
    {
        cSceneRig rig;
        rig.Send(cPatchManager::M_PATCH_STORE, Word(7));
        rig.Send(cPatchManager::P_CROSSFADE_TIME, Word(7) + Word(384));
        for (int i = 0; i < 3; ++i)
            rig.Object(i).mStatus = "changed";
        rig.mClient->Clear();

        rig.Send(cPatchManager::P_RECALL, Word(7));
        QCOMPARE(rig.Object(0).Applied(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED), QList<QByteArray> { "\x01" "aa" });
        QCOMPARE(rig.Object(1).Applied(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED), QList<QByteArray> { "\x01" "bbbb" });
        QCOMPARE(rig.Object(2).Applied(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED), QList<QByteArray> { "\x02" "c" });
        // The request is passed on to every subscriber but its sender.
        QCOMPARE(rig.Announcements(), QList<UWORD> { cPatchManager::P_RECALL_FINISHED });
        QCOMPARE(rig.mEngine.mCrossfadeTicks, UWORD(37));
        QCOMPARE(rig.mManager->GetSceneCrossfadeTicks(), UWORD(37));

        // The current settings go back unconditionally.
        rig.Send(cPatchManager::M_PATCH_STORE, Word(0));
        QVERIFY(QFileInfo::exists(PatchesPath(QStringLiteral("PatchZero.dat"))));
        rig.Send(cPatchManager::P_RECALL, Word(0));
        QCOMPARE(rig.Object(0).Applied(M_ALL_SET_CURRENT_STORE), QList<QByteArray> { "changed" });
        QCOMPARE(rig.mEngine.mCrossfadeTicks, UWORD(0));

        // A whole-patch store while a recall walks is refused at once.
        rig.mClient->Clear();
        rig.mRuntime.Post(vxtest::MakeMessage(rig.mManager->GetHandle(), cPatchManager::P_RECALL,
                                              vxscenetest::Bytes(Word(7)), rig.mClient->GetHandle()));
        rig.mRuntime.Post(vxtest::MakeMessage(rig.mManager->GetHandle(), cPatchManager::M_PATCH_STORE,
                                              vxscenetest::Bytes(Word(5)), rig.mClient->GetHandle()));
        rig.mRuntime.Drain();
        QCOMPARE(rig.Received(M_REPLY_FAIL).size(), 1);
        QVERIFY(!QFileInfo::exists(PatchesPath(QStringLiteral("Patch5.dat"))));
    }

    // A store makes its own files durable (each synced before it replaces the old one, then the
    // folder) and never syncs the whole machine.
    void aStoreSyncsItsOwnFilesAndNeverTheMachine()
    {
        cSceneRig rig;
        vxtest::cSelfTrace trace;
        if (!trace.IsTracing())
            QSKIP("strace cannot trace this process here");
        rig.Send(cPatchManager::M_PATCH_STORE, Word(7));
        const QByteArray calls = trace.Stop();
        QCOMPARE(rig.Received(M_REPLY_OK).size(), 1);
        QVERIFY2(vxtest::cSelfTrace::MachineSyncs(calls).isEmpty(),
                 qPrintable(vxtest::cSelfTrace::MachineSyncs(calls).join(QLatin1Char('\n'))));
        const QStringList synced = vxtest::cSelfTrace::SyncedPaths(calls);
        const QString patches = QFileInfo(PatchesPath(QStringLiteral("Patch7.dat"))).path();
        // The scene and its recall filter, each synced as its save file before it is put in place.
        QVERIFY2(synced.filter(QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(patches)
                                                  + QStringLiteral("/.")))
                         .size() >= 2,
                 qPrintable(synced.join(QLatin1Char('\n'))));
        QVERIFY2(synced.contains(patches), qPrintable(synced.join(QLatin1Char('\n'))));
    }

    // A data folder that cannot be written (a read-only disk, a folder of another user): the stored
    // scenes are still listed and recalled from the table read into memory; nothing is written.
    void aReadOnlyDataFolderListsAndRecallsItsStoredScenes()
    {
        cSceneRig rig;
        rig.Send(cPatchManager::M_PATCH_STORE, Word(1));
        QVERIFY(rig.mManager->IsPatchAllocated(1));
        const QString patches = QFileInfo(PatchesPath(QStringLiteral("PatchMap.dat"))).path();
        const QByteArray map = vxtest::ReadAll(patches + QStringLiteral("/PatchMap.dat"));
        for (int i = 0; i < 3; ++i)
            rig.Object(i).mStatus = "changed";
        // As on a read-only disk: no file and no folder can be written.
        const QFile::Permissions writable = QFile::permissions(patches);
        const QStringList files = QDir(patches).entryList(QDir::Files);
        for (const QString& name : files)
            QVERIFY(QFile::setPermissions(patches + QLatin1Char('/') + name, QFile::ReadOwner));
        QVERIFY(QFile::setPermissions(patches, QFile::ReadOwner | QFile::ExeOwner));
        {
            // This thread obeys the folder's rights (tests run as root).
            vxtest::cNoPermissionOverride obeyPermissions;
            vxtest::cReportCapture reports;
            rig.Restart();
            QVERIFY(rig.mManager->IsPatchAllocated(1));
            QVERIFY(!rig.mManager->IsPatchAllocated(2));
            QCOMPARE(reports.CountErrors(QStringLiteral("Failed to open patch allocation")), 0);
            QCOMPARE(reports.CountErrors(QStringLiteral("Patch allocation table cannot be written")), 1);
            rig.mClient->Clear();
            rig.Send(cPatchManager::P_RECALL, Word(1));
            QCOMPARE(rig.Object(0).Applied(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED),
                     QList<QByteArray> { "\x01" "aa" });
            // The current settings (kept for a show store) go to the temporary folder instead.
            rig.mClient->Clear();
            rig.Object(0).mStatus = "current";
            rig.Send(cPatchManager::M_PATCH_STORE, Word(0));
            QCOMPARE(rig.Received(M_REPLY_OK).size(), 1);
            QCOMPARE(GetPatchZeroFile(), GetTempFolder() + QStringLiteral("PatchZero.dat"));
            QVERIFY(QFileInfo::exists(GetPatchZeroFile()));
            rig.Object(0).mStatus = "changed again";
            rig.Send(cPatchManager::P_RECALL, Word(0));
            QCOMPARE(rig.Object(0).Applied(M_ALL_SET_CURRENT_STORE).value(0), QByteArray("current"));
            rig.Restart();
        }
        QFile::setPermissions(patches, writable);
        for (const QString& name : files)
            QFile::setPermissions(patches + QLatin1Char('/') + name, QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(vxtest::ReadAll(patches + QStringLiteral("/PatchMap.dat")), map);
    }

    // A table or scene file that is a link to a file outside is never opened through the link:
    // the outside file stays as it was, and the refusal is reported.
    void aLinkedTableIsNotFollowed()
    {
        QTemporaryDir outside;
        const QString target = outside.filePath(QStringLiteral("elsewhere.dat"));
        QVERIFY(vxtest::WriteAll(target, "outside"));
        cSceneRig rig;
        const QString map = PatchesPath(QStringLiteral("PatchMap.dat"));
        QVERIFY(QFile::remove(map));
        QVERIFY(QFile::link(target, map));
        vxtest::cReportCapture reports;
        rig.Restart();
        rig.Send(cPatchManager::M_PATCH_STORE, Word(3));
        QCOMPARE(vxtest::ReadAll(target), QByteArray("outside"));
        QVERIFY(QFileInfo(map).isSymLink());
        QVERIFY2(!reports.Errors().filter(QStringLiteral(" is a link to ") + target).isEmpty(),
                 qPrintable(reports.Errors().join(QLatin1Char('\n'))));
    }

    // What a peer writes is checked before it is stored or passed on: one report per message, and
    // another subscriber sees only the checked value.
    void peerWritesAreCheckedBeforeTheyAreStoredOrPassedOn()
    {
        cSceneRig rig;
        rig.Send(cPatchManager::M_PATCH_STORE, Word(7));
        vxtest::cRecordingProbe page("Scenes Page", 12);
        const QList<UWORD> methods { cPatchManager::P_RECALL, cPatchManager::P_NAME, cPatchManager::P_DESCRIPTION,
                                     cPatchManager::P_CROSSFADE_TIME, cPatchManager::P_RECALL_FINISHED };
        for (const UWORD method : methods)
            rig.mRuntime.Subscribe(*rig.mManager, method, page, method);
        page.Clear();
        auto passedOn = [&](UWORD method) {
            const auto received = page.ReceivedWithMethod(method);
            return received.empty() ? QByteArray("(none)") : vxscenetest::Payload(received.back());
        };
        struct sCase
        {
            UWORD mMethod;
            QByteArray mWritten;
            QByteArray mPassedOn; // "(none)": refused
            QString mReport;
        };
        const QByteArray description = QByteArray(300, 'd');
        const QList<sCase> cases {
            { cPatchManager::P_CROSSFADE_TIME, Word(7) + Word(0xFFFF) + Word(1), Word(7) + Word(0xFFFF),
              QStringLiteral("parameter 0x1006 takes 4 bytes, got 6; cut") },
            { cPatchManager::P_CROSSFADE_TIME, Word(501) + Word(256), "(none)",
              QStringLiteral("value 501 at byte 0 of parameter 0x1006 outside 1 to 500; dropped") },
            { cPatchManager::P_NAME, Word(7) + Name14("Verse") + "and more", Word(7) + Name14("Verse"),
              QStringLiteral("parameter 0x1004 takes 16 bytes, got 24; cut") },
            { cPatchManager::P_NAME, Word(0) + Name14("Nothing"), "(none)",
              QStringLiteral("value 0 at byte 0 of parameter 0x1004 outside 1 to 500; dropped") },
            { cPatchManager::P_DESCRIPTION, Word(7) + description + "xx", Word(7) + description.left(299) + '\0',
              QStringLiteral("parameter 0x1005 takes 302 bytes, got 304; cut") },
            { cPatchManager::P_RECALL, Word(0) + Word(0xFFFF), Word(0),
              QStringLiteral("parameter 0x1000 takes 2 bytes, got 4; cut") },
            { cPatchManager::P_RECALL, Word(600), "(none)",
              QStringLiteral("value 600 for parameter 0x1000 outside 0 to 500; dropped") },
            { cPatchManager::P_RECALL_FINISHED, QByteArray("\x01\x02", 2), QByteArray(),
              QStringLiteral("parameter 0x1007 takes 0 bytes, got 2; cut") },
        };
        for (const sCase& c : cases) {
            vxtest::cReportCapture reports;
            page.Clear();
            rig.Send(c.mMethod, c.mWritten);
            QCOMPARE(passedOn(c.mMethod), c.mPassedOn);
            QCOMPARE(reports.CountErrors(QStringLiteral("Patch Manager: ")), 1);
            QVERIFY2(reports.HasError(c.mReport), qPrintable(c.mReport));
        }
        // Stored as checked: the longest crossfade time as written.
        cPatch patch;
        QFile file(PatchesPath(QStringLiteral("Patch7.dat")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        patch.Deserialize(file);
        QCOMPARE(patch.mCrossfadeTime, UWORD(0xFFFF));
        // Recalled, it fades over 6,399 ticks (0xFFFF x 25 / 256, truncated).
        rig.Send(cPatchManager::P_RECALL, Word(7));
        QCOMPARE(rig.mEngine.mCrossfadeTicks, UWORD(6399));
        QCOMPARE(QByteArray(patch.mName, 14), Name14("Verse"));
        QCOMPARE(patch.mDescription[299], '\0');
    }

    // A refused scene name (a control character, a record too short) is told back to its writer as
    // the scene keeps it, once, and to nobody else; a record naming no scene is told nobody.
    void aRefusedSceneNameIsToldBackToItsWriterAlone_data()
    {
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QList<QByteArray>>("writerHears");
        const QList<QByteArray> kept { Word(7) + Name14("Scene 7") };
        QTest::newRow("line break") << Word(7) + Name14("Verse\nTwo") << kept;
        QTest::newRow("record too short") << Word(7) + QByteArray("Ve") << kept;
        QTest::newRow("no such scene") << Word(501) + Name14("Verse") << QList<QByteArray> {};
    }
    void aRefusedSceneNameIsToldBackToItsWriterAlone()
    {
        QFETCH(QByteArray, written);
        QFETCH(QList<QByteArray>, writerHears);
        cSceneRig rig;
        rig.Send(cPatchManager::M_PATCH_STORE, Word(7));
        vxtest::cRecordingProbe page("Scenes Page", 12);
        rig.mRuntime.Subscribe(*rig.mManager, cPatchManager::P_NAME, page, cPatchManager::P_NAME);
        page.Clear();
        rig.mClient->Clear();
        rig.Send(cPatchManager::P_NAME, written);
        QCOMPARE(rig.Received(cPatchManager::P_NAME), writerHears);
        QVERIFY(page.Received().empty());
    }

    // An edit of a scene other than the current one is stored in that scene and leaves the current
    // scene as it is: a new subscriber of the recall is answered the scene recalled or stored last.
    void anEditOfAnotherSceneLeavesTheCurrentOne_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("name") << int(cPatchManager::P_NAME) << Word(7) + Name14("Verse");
        QTest::newRow("description") << int(cPatchManager::P_DESCRIPTION) << Word(7) + QByteArray(299, 'd') + '\0';
        QTest::newRow("crossfade time") << int(cPatchManager::P_CROSSFADE_TIME) << Word(7) + Word(384);
    }
    void anEditOfAnotherSceneLeavesTheCurrentOne()
    {
        QFETCH(int, method);
        QFETCH(QByteArray, written);
        cSceneRig rig;
        rig.Send(cPatchManager::M_PATCH_STORE, Word(7));
        rig.Send(cPatchManager::M_PATCH_STORE, Word(8));
        rig.Send(UWORD(method), written);
        vxtest::cRecordingProbe page("Scenes Page", 12);
        rig.mRuntime.Subscribe(*rig.mManager, cPatchManager::P_RECALL, page, cPatchManager::P_RECALL, 1);
        rig.mRuntime.Drain();
        const auto answered = page.ReceivedWithMethod(cPatchManager::P_RECALL);
        QCOMPARE(int(answered.size()), 1);
        QCOMPARE(vxscenetest::Payload(answered.front()), Word(8));
        const UWORD read = method == cPatchManager::P_NAME          ? cPatchManager::M_PATCH_GET_NAME
                           : method == cPatchManager::P_DESCRIPTION ? cPatchManager::M_PATCH_GET_DESCRIPTION
                                                                    : cPatchManager::M_PATCH_GET_CROSSFADE_TIME;
        rig.mClient->Clear();
        rig.Send(read, Word(7));
        QCOMPARE(rig.Received(M_REPLY_OK), QList<QByteArray> { written.mid(2) });
    }

    // Removing an embedded recall from a scene is an edit of it: the current scene stays current,
    // and the scene's recall filter is not loaded into the one in force.
    void removingAnEmbeddedRecallLeavesTheCurrentScene_data()
    {
        QTest::addColumn<int>("current");
        QTest::newRow("from another scene") << 8;
        QTest::newRow("from the current scene") << 7;
    }
    void removingAnEmbeddedRecallLeavesTheCurrentScene()
    {
        QFETCH(int, current);
        cSceneRig rig;
        vxscenetest::cStatusObject recall("Embedded Scene Recall", "R1");
        rig.Send(cPatchManager::M_PATCH_STORE, Word(8));
        rig.Send(cPatchManager::M_PATCH_STORE_OBJECTS,
                 Word(7) + QByteArray("Embedded Scene Recall") + QByteArray(3, '\0'));
        rig.Send(cPatchManager::M_PATCH_STORE, Word(7));
        // Scene 7's filter keeps preamp 3 safe; the filter in force does not.
        rig.Send(cPatchManager::M_PATCH_LOAD_RECALL_FILTER, Word(7));
        rig.mRuntime.TickPass();
        const UWORD page = rig.mSafes->GetScenesPageRecallFilterManager()->GetHandle();
        rig.mRuntime.Post(vxtest::MakeMessage(page, MethodOf(cParameterIndex(1318)) + 3, { 1 }));
        rig.mRuntime.Drain();
        rig.mRuntime.TickPass();
        rig.Send(cPatchManager::M_PATCH_STORE, Word(UWORD(current)));
        QCOMPARE(vxtest::ReadAll(PatchesPath(QStringLiteral("FilterPatch7.dat")))[1124 + 3], char(1));
        QCOMPARE(rig.mSafes->GetRecallFilterManager()->GetPreampFlag(3), UBYTE(0));
        QCOMPARE(vxtest::ReadAll(PatchesPath(QStringLiteral("Patch7.dat"))).count("Embedded Scene Recall"), 1);

        rig.Send(cPatchManager::M_PATCH_REMOVE_EMBEDDED_RECALL, Word(7) + Word(0));
        QCOMPARE(vxtest::ReadAll(PatchesPath(QStringLiteral("Patch7.dat"))).count("Embedded Scene Recall"), 0);
        QCOMPARE(rig.mSafes->GetRecallFilterManager()->GetPreampFlag(3), UBYTE(0));
        QVERIFY(!rig.mEngine.mAudio.mPushes.contains(QStringLiteral("PreampFilter 3 1")));
        vxtest::cRecordingProbe scenes("Scenes Page", 12);
        rig.mRuntime.Subscribe(*rig.mManager, cPatchManager::P_RECALL, scenes, cPatchManager::P_RECALL, 1);
        rig.mRuntime.Drain();
        const auto answered = scenes.ReceivedWithMethod(cPatchManager::P_RECALL);
        QCOMPARE(int(answered.size()), 1);
        QCOMPARE(vxscenetest::Payload(answered.front()), Word(UWORD(current)));
    }

    // A scene's name, description or crossfade time written again as it is kept is told to nobody;
    // a recall and the recall-finished notice are events: the same one twice is passed on twice.
    void aWriteMadeTwiceIsToldByItsKind_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<int>("told");
        QTest::newRow("name") << int(cPatchManager::P_NAME) << Word(7) + Name14("Verse") << 1;
        QTest::newRow("description") << int(cPatchManager::P_DESCRIPTION) << Word(7) + QByteArray(299, 'd') + '\0' << 1;
        QTest::newRow("crossfade time") << int(cPatchManager::P_CROSSFADE_TIME) << Word(7) + Word(384) << 1;
        QTest::newRow("recall") << int(cPatchManager::P_RECALL) << Word(7) << 2;
        QTest::newRow("third recall") << int(cPatchManager::P_RECALL_3) << Word(7) << 2;
        QTest::newRow("recall finished") << int(cPatchManager::P_RECALL_FINISHED) << QByteArray() << 2;
    }
    void aWriteMadeTwiceIsToldByItsKind()
    {
        QFETCH(int, method);
        QFETCH(QByteArray, written);
        QFETCH(int, told);
        cSceneRig rig;
        rig.Send(cPatchManager::M_PATCH_STORE, Word(7));
        vxtest::cRecordingProbe page("Scenes Page", 12);
        rig.mRuntime.Subscribe(*rig.mManager, UWORD(method), page, UWORD(method));
        page.Clear();
        rig.Send(UWORD(method), written);
        rig.Send(UWORD(method), written);
        QCOMPARE(page.Count(UWORD(method)), told);
        QCOMPARE(vxscenetest::Payload(page.ReceivedWithMethod(UWORD(method)).back()), written);
    }

    // A peer's name, description or crossfade time for a scene this store does not hold makes no
    // scene of it and is passed on to nobody (a name-only copy would be listed, stored in shows
    // and sent on as the scene); for a scene it holds, and from the pages, the edit is taken.
    // Passed on by another object (the scene bar's intermediate), the edit is still the peer's:
    // the unit's link or a login that may edit scenes.
    void aPeersEditOfASceneNotHeldMakesNone_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<QByteArray>("field");
        QTest::newRow("name") << int(cPatchManager::P_NAME) << Name14("Verse");
        QTest::newRow("description") << int(cPatchManager::P_DESCRIPTION) << QByteArray(299, 'd') + '\0';
        QTest::newRow("crossfade time") << int(cPatchManager::P_CROSSFADE_TIME) << Word(384);
    }
    void aPeersEditOfASceneNotHeldMakesNone()
    {
        QFETCH(int, method);
        QFETCH(QByteArray, field);
        constexpr UWORD kUnitLink = 5;
        constexpr UWORD kLogin = 6;
        cSceneRig rig;
        rig.Send(cPatchManager::M_PATCH_STORE, Word(7));
        vxtest::cRecordingProbe page("Scenes Page", 12);
        rig.mRuntime.Subscribe(*rig.mManager, UWORD(method), page, UWORD(method));
        // A relay that passes on what it is written, as the intermediate passes on an edit.
        vxtest::cRecordingProbe relay("Scene Relay", 12, true);
        rig.mRuntime.Subscribe(relay, UWORD(method), *rig.mManager, UWORD(method));
        cConnectionRights::Instance().ConnectionOpened(kUnitLink, true);
        cConnectionRights::Instance().ConnectionOpened(kLogin, false);
        cConnectionRights::Instance().LoggedIn(kLogin, 2, std::uint64_t(1) << PERMISSION_SCENE_EDIT);
        page.Clear();
        for (const UWORD writer : { kUnitLink, kLogin }) {
            for (const bool relayed : { false, true }) {
                const QByteArray edit = Word(9) + field;
                if (relayed) {
                    rig.mRuntime.Post(vxtest::MakeMessage(relay.GetHandle(), UWORD(method), vxscenetest::Bytes(edit),
                                                          rig.mClient->GetHandle(), writer));
                    rig.mRuntime.Drain();
                    QVERIFY(!relay.ReceivedWithMethod(UWORD(method)).empty());
                } else {
                    rig.Send(UWORD(method), edit, writer);
                }
                const QByteArray row = QByteArray("writer ") + QByteArray::number(writer) + (relayed ? " relayed" : "");
                QVERIFY2(!rig.mManager->GetAllocationTable().IsInUse(9), row.constData());
                QVERIFY2(!QFileInfo::exists(PatchesPath(QStringLiteral("Patch9.dat"))), row.constData());
                QVERIFY2(page.Received().empty(), row.constData());
            }
        }
        cConnectionRights::Instance().ConnectionClosed(kLogin);

        rig.Send(UWORD(method), Word(7) + field, kUnitLink);
        QCOMPARE(page.ReceivedWithMethod(UWORD(method)).size(), std::size_t(1));
        cConnectionRights::Instance().ConnectionClosed(kUnitLink);
        rig.Send(UWORD(method), Word(9) + field);
        QVERIFY(rig.mManager->GetAllocationTable().IsInUse(9));
    }

    // A recall of a scene that holds nothing here (never stored, or deleted) recalls nothing: no
    // "Scene Recall" line, nobody told of a recall, the current scene stays; the recall is over.
    void aRecallOfASceneNotStoredIsNoRecall()
    {
        cSceneRig rig;
        rig.Send(cPatchManager::M_PATCH_STORE, Word(7));
        rig.Send(cPatchManager::M_PATCH_STORE, Word(8));
        rig.Send(cPatchManager::P_RECALL, Word(7));
        rig.Send(cPatchManager::M_PATCH_DELETE, Word(8));
        vxtest::cRecordingProbe page("Scenes Page", 12);
        for (UWORD method : { cPatchManager::P_RECALL, cPatchManager::P_RECALL_FINISHED })
            rig.mRuntime.Subscribe(*rig.mManager, method, page, method);
        page.Clear();
        vxtest::cReportCapture reports;
        const std::size_t applied = rig.Object(0).Applied(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED).size();
        const ULONG held = rig.mManager->GetCurrentSettings().mDataLength;
        QVERIFY(held != 0);
        for (UWORD scene : { 8, 9 }) {
            rig.Send(cPatchManager::P_RECALL, Word(scene));
            QCOMPARE(rig.mManager->GetCurrentPatch(), UWORD(7));
        }
        QVERIFY(reports.Events().filter(QStringLiteral("Scene Recall: ")).isEmpty());
        QVERIFY(page.ReceivedWithMethod(cPatchManager::P_RECALL).empty());
        QCOMPARE(page.ReceivedWithMethod(cPatchManager::P_RECALL_FINISHED).size(), std::size_t(2));
        QCOMPARE(rig.Object(0).Applied(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED).size(), applied);
        QCOMPARE(rig.mManager->GetCurrentSettings().mDataLength, held);
    }

    void recallsDuringAStoreWaitInTheirRing()
    {
        cSceneRig rig;
        rig.Send(cPatchManager::M_PATCH_STORE, Word(7));
        rig.Send(cPatchManager::M_PATCH_STORE, Word(8));
        vxtest::cReportCapture reports;
        rig.mRuntime.Post(vxtest::MakeMessage(rig.mManager->GetHandle(), cPatchManager::M_PATCH_STORE,
                                              vxscenetest::Bytes(Word(5)), rig.mClient->GetHandle()));
        for (int i = 0; i < 255; ++i) {
            rig.mRuntime.Post(vxtest::MakeMessage(rig.mManager->GetHandle(), cPatchManager::P_RECALL,
                                                  vxscenetest::Bytes(Word(i % 2 ? 8 : 7)), rig.mClient->GetHandle()));
        }
        rig.mRuntime.Drain(100000);
        QCOMPARE(reports.CountErrors(QStringLiteral("Patch Recall Q is full")), 1);
        const QStringList recalls = reports.Events().filter(QStringLiteral("Scene Recall: "));
        QCOMPARE(recalls.size(), 254);
        for (int i = 0; i < recalls.size(); ++i)
            QVERIFY(recalls[i].contains(QStringLiteral("Scene Recall: %1").arg(i % 2 ? 8 : 7)));
        QCOMPARE(rig.Object(0).Applied(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED).size(), 254);
        QCOMPARE(rig.mManager->GetState(), int(cPatchManager::STATE_IDLE));
    }

    void theTableIsRebuiltWithoutLosingScenes()
    {
        cSceneRig rig;
        rig.Send(cPatchManager::M_PATCH_STORE, Word(7));
        QVERIFY(vxtest::WriteAll(PatchesPath(QStringLiteral("12.dat")), cPatch().FileImage()));
        QFile map(PatchesPath(QStringLiteral("PatchMap.dat")));
        QVERIFY(map.resize(50499));

        vxtest::cReportCapture reports;
        rig.Restart();
        QCOMPARE(QFileInfo(map.fileName()).size(), qint64(50500));
        const cPatchAllocationTable& table = rig.mManager->GetAllocationTable();
        QCOMPARE(table.FileName(7), QStringLiteral("Patch7.dat"));
        QCOMPARE(table.FilterFileName(7), QStringLiteral("FilterPatch7.dat"));
        QCOMPARE(table.FileName(1), QStringLiteral("12.dat")); // older names fill the free records
        QVERIFY(rig.mManager->IsPatchAllocated(7));

        QVERIFY(QFile::remove(PatchesPath(QStringLiteral("Patch7.dat"))));
        rig.Send(cPatchManager::P_RECALL, Word(7));
        QVERIFY(reports.HasError(
            QStringLiteral("Patch allocation table pointing to non existent patch: 7 - possibly corrupt")));
        QVERIFY(reports.HasError(QStringLiteral("Resetting allocation table")));
        QVERIFY(!table.IsInUse(7));
    }

    void tableNamesNeverLeaveThePatchesFolder()
    {
        cSceneRig rig;
        const QString outside = GetDataFolder() + QStringLiteral("x.dat");
        QVERIFY(vxtest::WriteAll(outside, "keep"));
        {
            QFile map(PatchesPath(QStringLiteral("PatchMap.dat")));
            QVERIFY(map.open(QIODevice::ReadWrite));
            QByteArray record(101, '\0');
            record[0] = 1;
            record.replace(1, 8, "../x.dat");
            record.replace(51, 8, "../y.dat");
            map.seek(606);
            map.write(record);
        }
        vxtest::cReportCapture reports;
        rig.Restart();
        QVERIFY(reports.HasError(QStringLiteral("Patch allocation table pointing to non existent patch: 6")));
        rig.Send(cPatchManager::P_RECALL, Word(7));
        rig.Send(cPatchManager::M_PATCH_DELETE, Word(7));
        rig.Send(cPatchManager::M_PATCH_COPY, Word(7));
        rig.Send(cPatchManager::M_PATCH_STORE, Word(7));
        QCOMPARE(vxtest::ReadAll(outside), QByteArray("keep"));
        QVERIFY(!QFileInfo::exists(GetDataFolder() + QStringLiteral("y.dat")));
        QCOMPARE(rig.mManager->GetAllocationTable().FileName(7), QStringLiteral("Patch7.dat"));
    }

    // A scene file that cannot be read whole (cut short, cut to one byte, zeroed): its recall sets
    // no object, says so, leaves the scene in force current and the file as it is, and the scene
    // is no longer listed as stored; after a restart it is not listed either.
    void aDamagedSceneFileIsNeitherRecalledNorListed_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("cut to half") << "half";
        QTest::newRow("cut to one byte") << "one byte";
        QTest::newRow("zeros") << "zeros";
    }
    void aDamagedSceneFileIsNeitherRecalledNorListed()
    {
        QFETCH(QString, damage);
        cSceneRig rig;
        rig.Send(cPatchManager::M_PATCH_STORE, Word(3));
        rig.Send(cPatchManager::M_PATCH_STORE, Word(7));
        rig.Send(cPatchManager::P_RECALL, Word(3));
        const QString path = PatchesPath(QStringLiteral("Patch7.dat"));
        QByteArray file = vxtest::ReadAll(path);
        QVERIFY(file.size() > cPatch::kFileHeaderSize + 2);
        if (damage == QLatin1String("half"))
            file.truncate(file.size() / 2);
        else if (damage == QLatin1String("one byte"))
            file.truncate(1);
        else
            file.fill('\0');
        vxtest::WriteAll(path, file);
        QVERIFY(QFileInfo::exists(path) && rig.mManager->IsPatchAllocated(7));
        rig.mClient->Clear();
        const auto applied = [&] {
            QList<int> counts;
            for (int i = 0; i < 3; ++i)
                counts << int(rig.Object(i).Applied(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED).size());
            return counts;
        };
        const QList<int> before = applied();
        vxtest::cReportCapture reports;

        rig.Send(cPatchManager::P_RECALL, Word(7));
        QVERIFY(reports.HasError(QStringLiteral("Scene 7 could not be read")));
        QCOMPARE(applied(), before);
        QCOMPARE(rig.mManager->GetCurrentPatch(), UWORD(3));
        QVERIFY(!rig.mManager->IsPatchAllocated(7));
        QCOMPARE(rig.Announcements(), (QList<UWORD> { cPatchManager::P_ALLOCATION, cPatchManager::P_RECALL_FINISHED }));
        QCOMPARE(rig.Received(cPatchManager::P_ALLOCATION).back().at(6), char(0));
        QCOMPARE(vxtest::ReadAll(path), file);
        // The scene in force is recalled again as it is.
        rig.Send(cPatchManager::P_RECALL, Word(3));
        QCOMPARE(applied(), (QList<int> { before[0] + 1, before[1] + 1, before[2] + 1 }));

        rig.Restart();
        QVERIFY(!rig.mManager->IsPatchAllocated(7));
        QVERIFY(rig.mManager->IsPatchAllocated(3));
        QCOMPARE(vxtest::ReadAll(path), file);
    }

    void aFailedWriteIsAnsweredAsAFailureAndKeepsTheOldScene()
    {
        cSceneRig rig;
        rig.Send(cPatchManager::M_PATCH_STORE, Word(7));
        const QByteArray before = vxtest::ReadAll(PatchesPath(QStringLiteral("Patch7.dat")));
        rig.Object(0).mStatus = QByteArray(400, 'x');
        rig.mClient->Clear();
        vxtest::cReportCapture reports;
        {
            const cFileSizeLimit limit(200);
            rig.Send(cPatchManager::M_PATCH_STORE, Word(7));
        }
        QCOMPARE(rig.Received(M_REPLY_FAIL).size(), 1);
        QCOMPARE(rig.Received(M_REPLY_OK).size(), 0);
        QVERIFY(reports.HasError(QStringLiteral("Failed to open patch file")));
        QCOMPARE(vxtest::ReadAll(PatchesPath(QStringLiteral("Patch7.dat"))), before);

        // A scene that was never stored stays free.
        QVERIFY(QDir().mkpath(PatchesPath(QStringLiteral("Patch9.dat"))));
        rig.mClient->Clear();
        rig.Send(cPatchManager::M_PATCH_STORE, Word(9));
        QCOMPARE(rig.Received(M_REPLY_FAIL).size(), 1);
        QVERIFY(!rig.mManager->GetAllocationTable().IsInUse(9));
    }

    // A new scene on a disk with room for its recall filter but not for the scene: the store
    // fails and leaves no file the allocation table does not list, also when the Scenes page
    // loaded the scene's recall filter first (as it does before every store; committing it makes
    // an empty scene).
    void aNewSceneThatCannotBeWrittenLeavesNoFiles_data()
    {
        QTest::addColumn<bool>("pageFilterFirst");
        QTest::newRow("store alone") << false;
        QTest::newRow("the page's filter loaded first") << true;
    }
    void aNewSceneThatCannotBeWrittenLeavesNoFiles()
    {
        QFETCH(bool, pageFilterFirst);
        cSceneRig rig;
        QVERIFY(rig.mTree.IsValid());
        const QStringList before = QDir(PatchesPath(QString())).entryList(QDir::Files);
        rig.Object(0).mStatus = QByteArray(4000, 'x');
        vxtest::cReportCapture reports;
        {
            const cFileSizeLimit limit(2000); // the default filter (1,240 bytes) fits, the scene does not
            if (pageFilterFirst)
                rig.Send(cPatchManager::M_PATCH_LOAD_RECALL_FILTER, Word(2));
            rig.Send(cPatchManager::M_PATCH_STORE, Word(2));
        }
        QCOMPARE(rig.Received(M_REPLY_FAIL).size(), 1);
        QCOMPARE(rig.Received(M_REPLY_OK).size(), 0);
        QVERIFY(reports.HasError(QStringLiteral("Failed to open patch file")));
        const cPatchAllocationTable& table = rig.mManager->GetAllocationTable();
        QVERIFY(!table.IsInUse(2));
        QVERIFY(table.FileName(2).isEmpty() && table.FilterFileName(2).isEmpty());
        QCOMPARE(QDir(PatchesPath(QString())).entryList(QDir::Files), before);

        // With room again the same scene is stored whole.
        rig.mClient->Clear();
        rig.Send(cPatchManager::M_PATCH_STORE, Word(2));
        QCOMPARE(rig.Received(M_REPLY_OK).size(), 1);
        QVERIFY(table.IsInUse(2));
        QVERIFY(QFileInfo::exists(PatchesPath(QStringLiteral("FilterPatch2.dat"))));
    }

    void aRefusingObjectHoldsUpNothing()
    {
        cSceneRig rig;
        rig.Object(1).mRefuse = true;
        rig.Send(cPatchManager::M_PATCH_STORE, Word(7));
        QCOMPARE(rig.Received(M_REPLY_OK).size(), 1);
        const QByteArray file = vxtest::ReadAll(PatchesPath(QStringLiteral("Patch7.dat")));
        QVERIFY(file.contains("Object A") && file.contains("Object C") && !file.contains("Object B"));

        // One object at a time: the refusal is answered, the next request is served.
        rig.mClient->Clear();
        QByteArray requests = Word(7) + QByteArray("Object B") + QByteArray(3, '\0');
        requests += Word(7) + QByteArray("Object A") + QByteArray(3, '\0');
        rig.Send(cPatchManager::M_PATCH_STORE_OBJECTS, requests);
        QCOMPARE(rig.Received(M_REPLY_FAIL).size(), 1);
        QCOMPARE(rig.Received(M_REPLY_OK).size(), 1);
        QCOMPARE(rig.mManager->GetState(), int(cPatchManager::STATE_IDLE));

        // Answers from anyone but the asked object count for nothing.
        rig.mClient->Clear();
        rig.Send(M_REPLY_OK, "forged");
        QCOMPARE(rig.Received(M_REPLY_FAIL).size(), 0);
    }

    void anObjectThatNeverAnswersFailsTheStoreAfterTheTimeLimit()
    {
        cSceneRig rig;
        rig.Send(cPatchManager::M_PATCH_STORE, Word(7));
        const QByteArray stored = vxtest::ReadAll(PatchesPath(QStringLiteral("Patch7.dat")));
        QVERIFY(stored.contains("Object B"));
        rig.Object(1).mSilent = true;
        rig.Object(0).mStatus = QByteArray("\x01" "zz", 3);
        rig.mClient->Clear();
        vxtest::cReportCapture reports;
        rig.Send(cPatchManager::M_PATCH_STORE, Word(7));
        // An object request waits behind the store.
        rig.Send(cPatchManager::M_PATCH_STORE_OBJECTS, Word(9) + QByteArray("Object C") + QByteArray(3, '\0'));
        for (int tick = 1; tick < cPatchManager::kStallLimitTicks; ++tick)
            rig.mRuntime.TickPass();
        rig.mRuntime.Drain();
        QCOMPARE(rig.mManager->GetState(), int(cPatchManager::STATE_WAITING_FOR_STATUS));
        QVERIFY(rig.Received(M_REPLY_FAIL).isEmpty());

        rig.mRuntime.TickPass();
        rig.mRuntime.Drain();
        // The store fails, naming the object; the scene on disk is the one stored before; the
        // waiting request is served.
        QCOMPARE(rig.Received(M_REPLY_FAIL).size(), 1);
        QVERIFY2(reports.HasError(QStringLiteral("no answer from Object B within 10 s; the store of patch 7 failed")),
                 qPrintable(reports.Errors().join('\n')));
        QCOMPARE(vxtest::ReadAll(PatchesPath(QStringLiteral("Patch7.dat"))), stored);
        QCOMPARE(rig.Received(M_REPLY_OK).size(), 1);
        QVERIFY(vxtest::ReadAll(PatchesPath(QStringLiteral("Patch9.dat"))).contains("Object C"));
        QCOMPARE(rig.mManager->GetState(), int(cPatchManager::STATE_IDLE));

        // The object answers again: the next store works.
        rig.Object(1).mSilent = false;
        rig.mClient->Clear();
        rig.Send(cPatchManager::M_PATCH_STORE, Word(7));
        QCOMPARE(rig.Received(M_REPLY_OK).size(), 1);
        QVERIFY(vxtest::ReadAll(PatchesPath(QStringLiteral("Patch7.dat"))).contains("zz"));
    }

    void patchNumbersAndPayloadsAreChecked()
    {
        cSceneRig rig;
        vxtest::cReportCapture reports;
        rig.Send(cPatchManager::M_PATCH_STORE, Word(501));
        rig.Send(cPatchManager::M_PATCH_GET_NAME, Word(0));
        rig.Send(cPatchManager::M_PATCH_DOWNLOAD, Word(0xFFFF));
        QCOMPARE(rig.Received(M_REPLY_FAIL).size(), 3);
        rig.Send(cPatchManager::P_RECALL, Word(501));
        rig.Send(cPatchManager::P_RECALL, QByteArray(1, '\x01'));
        rig.Send(cPatchManager::P_NAME, Word(3) + "short");
        rig.Send(cPatchManager::M_PATCH_STORE_OBJECTS, Word(3) + QByteArray(70, 'n'));
        rig.Send(cPatchManager::M_PATCH_REMOVE_OBJECTS, Word(3));
        rig.Send(cPatchManager::M_PATCH_DELETE, Word(0));
        rig.Send(cPatchManager::M_PATCH_REMOVE_EMBEDDED_RECALL, Word(3));
        QVERIFY(rig.Received(cPatchManager::P_RECALL).isEmpty());
        QCOMPARE(rig.mManager->GetState(), int(cPatchManager::STATE_IDLE));
        QCOMPARE(QDir(GetPatchesFolder()).entryList(QDir::Files), QStringList { QStringLiteral("PatchMap.dat") });

        // A new subscriber learns the current patch and the allocation.
        vxtest::cRecordingProbe late("Late Client");
        rig.mRuntime.Subscribe(*rig.mManager, cPatchManager::P_RECALL, late, cPatchManager::P_RECALL, 1);
        rig.mRuntime.Subscribe(*rig.mManager, cPatchManager::P_ALLOCATION, late, cPatchManager::P_ALLOCATION, 1);
        QCOMPARE(vxscenetest::Payload(late.ReceivedWithMethod(cPatchManager::P_RECALL).at(0)), Word(0xFFFF));
        QCOMPARE(late.ReceivedWithMethod(cPatchManager::P_ALLOCATION).at(0).GetUBYTE(500), UBYTE(1));
    }

    // A store of objects announces its scenes' content change once their records are written: a
    // peer that downloads a scene on the announcement gets the new record, however long the
    // objects take to answer.
    void aStoreOfObjectsIsAnnouncedOnceItsScenesHoldTheRecords()
    {
        struct sEntry
        {
            UWORD mScene;
            int mObject; // of the rig's objects A, B, C
        };
        struct sCase
        {
            const char* mName;
            QList<UWORD> mStoredBefore; // whole scenes stored first
            QList<sEntry> mEntries;     // one request message
        };
        const QList<sCase> cases {
            { "a new scene", {}, { { 4, 0 } } },
            { "a scene held", { 7 }, { { 7, 0 } } },
            { "two scenes in one request", { 5 }, { { 4, 0 }, { 5, 1 } } },
        };
        const char* const names[] = { "Object A", "Object B", "Object C" };
        const auto status = [](int object) { return QByteArray("\x01" "new ") + char('A' + object); };
        for (const sCase& c : cases) {
            cSceneRig rig;
            for (const UWORD scene : c.mStoredBefore)
                rig.Send(cPatchManager::M_PATCH_STORE, Word(scene));
            cDownloadingPeer peer(*rig.mManager);
            rig.mRuntime.Subscribe(*rig.mManager, cPatchManager::P_CONTENT_CHANGED, peer,
                                   cPatchManager::P_CONTENT_CHANGED);
            QByteArray requests;
            for (const sEntry& entry : c.mEntries) {
                requests += Word(entry.mScene) + QByteArray(names[entry.mObject]) + QByteArray(3, '\0');
                rig.Object(entry.mObject).mSilent = true;
            }
            rig.Send(cPatchManager::M_PATCH_STORE_OBJECTS, requests);

            // The objects answer one at a time; until the last has, nothing is announced.
            QList<UWORD> scenes;
            for (const sEntry& entry : c.mEntries) {
                QVERIFY2(peer.mAsked.isEmpty(), c.mName);
                QCOMPARE(rig.mManager->GetState(), int(cPatchManager::STATE_WAITING_FOR_STATUS));
                rig.mRuntime.Post(vxtest::MakeMessage(rig.mManager->GetHandle(), M_REPLY_OK,
                                                      vxscenetest::Bytes(status(entry.mObject)),
                                                      rig.Object(entry.mObject).GetHandle()));
                rig.mRuntime.Drain();
                if (!scenes.contains(entry.mScene))
                    scenes << entry.mScene;
            }
            QCOMPARE(rig.mManager->GetState(), int(cPatchManager::STATE_IDLE));
            std::sort(scenes.begin(), scenes.end());
            QVERIFY2(peer.mAsked == scenes, c.mName);
            QCOMPARE(peer.mDownloads.size(), scenes.size());
            for (const sEntry& entry : c.mEntries) {
                const QByteArray record = Record(names[entry.mObject], status(entry.mObject));
                const auto download = std::find_if(peer.mDownloads.cbegin(), peer.mDownloads.cend(),
                                                   [&](const auto& d) { return d.first == entry.mScene; });
                QVERIFY2(download != peer.mDownloads.cend(), c.mName);
                QVERIFY2(download->second.contains(record), c.mName);
                QCOMPARE(download->second,
                         vxtest::ReadAll(PatchesPath(QStringLiteral("Patch%1.dat").arg(entry.mScene))).mid(321));
            }
        }
    }

    void objectRequestsAndEmbeddedRecalls()
    {
        cSceneRig rig(true);
        vxscenetest::cStatusObject recall("Embedded Scene Recall", "R1");
        QByteArray requests = Word(4) + QByteArray("Embedded Scene Recall") + QByteArray(3, '\0');
        rig.Send(cPatchManager::M_PATCH_STORE_OBJECTS, requests);
        recall.mStatus = "R2";
        rig.Send(cPatchManager::M_PATCH_STORE_OBJECTS, requests);
        rig.Send(cPatchManager::M_PATCH_STORE_OBJECTS, Word(4) + QByteArray("Object A") + QByteArray(3, '\0'));
        rig.Object(0).mStatus = "A2";
        rig.Send(cPatchManager::M_PATCH_STORE_OBJECTS, Word(4) + QByteArray("Object A") + QByteArray(3, '\0'));
        // Stored when the queue ran dry: one record per object, every embedded recall kept.
        rig.Send(cPatchManager::M_PATCH_STORE, Word(4));
        QByteArray file = vxtest::ReadAll(PatchesPath(QStringLiteral("Patch4.dat")));
        QCOMPARE(file.count("Embedded Scene Recall"), 2);
        QCOMPARE(file.count("Object A"), 1);

        rig.Send(cPatchManager::M_PATCH_REMOVE_EMBEDDED_RECALL, Word(4) + Word(2));
        QCOMPARE(vxtest::ReadAll(PatchesPath(QStringLiteral("Patch4.dat"))).count("Embedded Scene Recall"), 2);
        rig.Send(cPatchManager::M_PATCH_REMOVE_EMBEDDED_RECALL, Word(4) + Word(1));
        file = vxtest::ReadAll(PatchesPath(QStringLiteral("Patch4.dat")));
        QCOMPARE(file.count("Embedded Scene Recall"), 1);
        QVERIFY(file.contains("R1") && !file.contains("R2"));

        rig.Send(cPatchManager::M_PATCH_REMOVE_OBJECTS, Word(4) + QByteArray("Object B") + QByteArray(1, '\0'));
        QVERIFY(!vxtest::ReadAll(PatchesPath(QStringLiteral("Patch4.dat"))).contains("Object B"));
        rig.Send(cPatchManager::M_PATCH_DELETE, Word(4));
        QVERIFY(!QFileInfo::exists(PatchesPath(QStringLiteral("Patch4.dat"))));
        QVERIFY(!QFileInfo::exists(PatchesPath(QStringLiteral("FilterPatch4.dat"))));
        QVERIFY(!rig.mManager->GetAllocationTable().IsInUse(4));
    }

    void theScenesPageFilterIsCommittedOnTicks()
    {
        cSceneRig rig;
        rig.Send(cPatchManager::M_PATCH_STORE, Word(7));
        rig.Send(cPatchManager::M_PATCH_LOAD_RECALL_FILTER, Word(7));
        QCOMPARE(rig.mManager->GetRecallFilterPagePatch(), UWORD(7));
        cSceneSafeManager* page = rig.mSafes->GetScenesPageRecallFilterManager();
        rig.mRuntime.TickPass(); // the load marked changes pending: written back once
        rig.mClient->Clear();
        rig.mRuntime.Post(vxtest::MakeMessage(page->GetHandle(), MethodOf(cParameterIndex(1318)) + 3, { 1 }));
        rig.mRuntime.Drain();
        rig.mRuntime.TickPass();
        rig.mRuntime.TickPass();
        QCOMPARE(rig.Received(cPatchManager::P_RECALL_FILTER_CHANGED), QList<QByteArray> { Word(7) });
        const QByteArray filter = vxtest::ReadAll(PatchesPath(QStringLiteral("FilterPatch7.dat")));
        QCOMPARE(filter[1124 + 3], char(1));

        // Recalling the scene loads that filter into the recall filter in force.
        rig.Send(cPatchManager::P_RECALL, Word(7));
        QCOMPARE(rig.mSafes->GetRecallFilterManager()->GetPreampFlag(3), UBYTE(1));
        QVERIFY(rig.mEngine.mAudio.mPushes.contains(QStringLiteral("PreampFilter 3 1")));
    }
};

VX_TEST_CLASS(tst_PatchManager)

} // namespace tst_patchmanager

#include "tst_patchmanager.moc"
