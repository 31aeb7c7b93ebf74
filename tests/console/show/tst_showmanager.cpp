// The show manager on real files: a save packs every member into "<name>.tar.bz2"; a recall
// restores every value, publishes the recall state and announces the end after the restorers'
// messages; refused shows change nothing; a failed save keeps the old show; members that never
// finish end the save or recall after the time limit; a running save or recall refuses another.
#include "console/show/archiverrestorerbase.h"
#include "console/show/quicknamemanager.h"
#include "console/show/showmanagernetobject.h"
#include "console/show/showtesthelpers.h"
#include "net/files/preferencesmanager.h"
#include "support/manualclock.h"
#include "support/nopermissionoverride.h"
#include "support/selftrace.h"
#include "support/testregistry.h"

#include <QDirIterator>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

namespace tst_showmanager {

using vxshowtest::cShowFixture;
using vxshowtest::ReadAll;
using vxshowtest::VersionLine;
using vxshowtest::WriteAll;

// A member that records what it is asked and, when told, never ends its step.
class cRecordingMember : public cArchiverRestorerBase
{
    Q_OBJECT

public:
    explicit cRecordingMember(QObject* parent)
        : cArchiverRestorerBase(parent)
    {
    }
    bool WasArchiveSuccessful() override { return !mStallArchive; }
    bool WasRestoreSuccessful() override { return !mStallRestore; }
    void Archive(QDir) override { ++mArchives; }
    void RestoreStarting(bool changed) override { mStarting << changed; }
    void Restore(QDir, UBYTE version) override { mVersions << version; }

    bool mStallArchive = false;
    bool mStallRestore = false;
    int mArchives = 0;
    QList<bool> mStarting;
    QList<int> mVersions;
};

// A member whose restore goes in six steps that the test takes one at a time (Step), each but the
// last reporting progress, the last ending the restore.
class cSteppedMember : public cArchiverRestorerBase
{
    Q_OBJECT

public:
    static constexpr int kSteps = 6;

    explicit cSteppedMember(QObject* parent)
        : cArchiverRestorerBase(parent)
    {
    }
    bool WasRestoreSuccessful() override { return mDone >= kSteps; }
    void Archive(QDir) override {}
    void Restore(QDir, UBYTE) override { mDone = 0; }
    bool IsRestoring() const { return mDone < kSteps; }
    void Step()
    {
        if (++mDone < kSteps)
            emit Progress();
        else
            emit RestoreComplete();
    }

private:
    int mDone = kSteps;
};

QStringList TemporaryEntries()
{
    return QDir(GetTempFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

class tst_ShowManager : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<cShowFixture> mFixture;
    // The time limit's clock in the tests that move it themselves.
    vxtest::cManualClock mClock;

    cShowManager& Manager() { return cShowFixture::Manager(); }
    cRecordingMember* AppendMember()
    {
        auto* member = new cRecordingMember(&Manager());
        Manager().AppendArchiverRestorer(member);
        return member;
    }
    // Starts a recall of "Gig" with the stepped member, the limit at 1 s on the test's clock, and
    // waits for the member's restore to begin.
    cSteppedMember* StartSteppedRecall()
    {
        if (!mFixture->Save("Gig"))
            return nullptr;
        auto* member = new cSteppedMember(&Manager());
        Manager().AppendArchiverRestorer(member);
        Manager().SetClock(&mClock);
        Manager().SetTimeLimit(1000);
        if (Manager().RecallShow(mFixture->UnitShow("Gig")) != cShowManager::RECALL_STARTED
            || !vxshowtest::WaitFor([&] { return member->IsRestoring(); }))
            return nullptr;
        return member;
    }
    // Every member but `stalled` has ended its step of the save (archive) or of the recall, and
    // the manager has taken their ends in (they come queued): nothing but the time limit moves the
    // operation on after this.
    bool OnlyUnfinished(const cArchiverRestorerBase* stalled, bool archive)
    {
        for (cArchiverRestorerBase* member : Manager().GetArchiverRestorers())
            if (member != stalled && !(archive ? member->WasArchiveSuccessful() : member->WasRestoreSuccessful()))
                return false;
        QCoreApplication::sendPostedEvents();
        return true;
    }
    // The member's next step after `milliseconds` on the clock, taken in by the manager, which then
    // looks at the clock (as its timer would at any moment).
    void StepAfter(cSteppedMember& member, int milliseconds)
    {
        mClock.Advance(milliseconds);
        member.Step();
        QCoreApplication::processEvents();
        Manager().CheckTimeLimit();
    }

private slots:
    void init()
    {
        mFixture = std::make_unique<cShowFixture>();
        QVERIFY(mFixture->IsValid());
    }
    void cleanup() { mFixture.reset(); }

    // Working folders a save or recall cut off by a crash left behind go when the show manager
    // starts: a link among them goes itself, never what it leads to; other files stay.
    void staleWorkingFoldersAreRemovedAtStart()
    {
        mFixture.reset();
        cShowFixture fixture(false);
        QTemporaryDir outside;
        QVERIFY(outside.isValid() && WriteAll(outside.filePath("keep.dat"), "kept"));
        const QString temp = GetTempFolder();
        QVERIFY(WriteAll(temp + "ShowRecall-AbC123/Show/MIDI/MIDISettings.dat", "1\n"));
        QVERIFY(QDir().mkpath(temp + "ShowSave-x1y2z3/Show"));
        QVERIFY(QFile::link(outside.path(), temp + "ShowRecall-link12"));
        QVERIFY(WriteAll(temp + "CopiedPatch.dat", "patch"));
        vxshowtest::cTestShowServices::Create();
        QCOMPARE(TemporaryEntries(), QStringList { "CopiedPatch.dat" });
        QCOMPARE(ReadAll(outside.filePath("keep.dat")), QByteArray("kept"));
    }

    void savePacksEveryMemberIntoTheShowsFolder()
    {
        QSignalSpy archived(&Manager(), &cShowManager::ShowArchived);
        QSignalSpy changed(&Manager(), &cShowManager::ShowsChanged);
        QVERIFY(mFixture->Save("Gig"));
        QCOMPARE(archived.count(), 1);
        QVERIFY(changed.count() >= 1);

        const QString archive = GetShowsFolder() + "Gig.tar.bz2";
        QVERIFY(ReadAll(archive).startsWith("BZh"));
        const vxshowtest::sReadArchive read = vxshowtest::ReadTestArchive(archive);
        QCOMPARE(read.mFormat, ARCHIVE_FORMAT_TAR_USTAR);
        const QStringList files { "Show/Version.dat", "Show/MixConfig/MixConfig.dat", "Show/MIDI/MIDISettings.dat",
                                  "Show/Preferences/Preferences.dat", "Show/QuickName/ChannelQuickName.dat" };
        for (const QString& file : files)
            QVERIFY2(read.mPaths.contains(file), qPrintable(read.mPaths.join(' ')));
        for (const QString& path : read.mPaths)
            QVERIFY2(path.startsWith("Show/"), qPrintable(path));
        QCOMPARE(read.mContents.value("Show/Version.dat"), VersionLine(8));

        const QString tar = QStandardPaths::findExecutable("tar");
        if (!tar.isEmpty()) {
            QProcess process;
            process.start(tar, { "-tvjf", archive });
            QVERIFY(process.waitForFinished(10000));
            QCOMPARE(process.exitCode(), 0);
            const QString listing = QString::fromLocal8Bit(process.readAllStandardOutput());
            for (const QString& file : files)
                QVERIFY2(listing.contains(file), qPrintable(listing));
        }
        // The working folder is gone; the show is listed.
        QCOMPARE(TemporaryEntries(), QStringList());
        QVERIFY(Manager().FindShow(SHOW_LOCATION_UNIT, "Gig"));
    }

    // A save makes its own archive durable (a sync of the file before it replaces the old one,
    // then of the shows folder) and never syncs the whole machine.
    void aSaveSyncsItsOwnFilesAndNeverTheMachine()
    {
        vxtest::cSelfTrace trace;
        if (!trace.IsTracing())
            QSKIP("strace cannot trace this process here");
        QVERIFY(mFixture->Save("Gig"));
        const QByteArray calls = trace.Stop();
        QVERIFY2(vxtest::cSelfTrace::MachineSyncs(calls).isEmpty(),
                 qPrintable(vxtest::cSelfTrace::MachineSyncs(calls).join('\n')));
        const QStringList synced = vxtest::cSelfTrace::SyncedPaths(calls);
        const QString shows = GetShowsFolder();
        QVERIFY2(synced.contains(shows + "Gig.tar.bz2.part"), qPrintable(synced.join('\n')));
        QVERIFY2(synced.contains(shows.chopped(1)), qPrintable(synced.join('\n')));
    }

    // A data folder that cannot be written (a read-only disk) keeps no changes, but a show is
    // still stored in the shows folder, which can be.
    void aReadOnlyDataFolderStillStoresShows()
    {
        QVERIFY(mFixture->Save("Before"));
        const QString data = GetDataFolder().chopped(1);
        QStringList made { data };
        for (QDirIterator it(data, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
             it.hasNext();)
            made << it.next();
        for (const QString& path : made)
            QVERIFY(QFile::setPermissions(path, QFileInfo(path).isDir() ? QFile::ReadOwner | QFile::ExeOwner
                                                                        : QFile::ReadOwner));
        bool saved = false;
        {
            // This thread obeys the rights (tests run as root); the save runs on it.
            vxtest::cNoPermissionOverride obeyPermissions;
            QVERIFY(!QFile(data + "/probe").open(QIODevice::WriteOnly));
            saved = mFixture->Save("Gig");
        }
        for (const QString& path : made)
            QFile::setPermissions(path, QFileInfo(path).isDir() ? QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                                : QFile::ReadOwner | QFile::WriteOwner);
        QVERIFY(saved);
        QVERIFY(ReadAll(GetShowsFolder() + "Gig.tar.bz2").startsWith("BZh"));
        QVERIFY(Manager().FindShow(SHOW_LOCATION_UNIT, "Gig"));
    }

    // The archive is the whole show name with the suffix appended: a name with a dot is kept
    // whole, listed under it, and never replaces the show named like its part before the dot.
    void namesWithADotAreKeptWhole_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("version") << "Gig 1.5";
        QTest::newRow("other suffix") << "Gig 1.old";
        QTest::newRow("tar") << "Gig 1.tar";
        QTest::newRow("whole suffix") << "Gig 1.tar.bz2";
        QTest::newRow("trailing dot") << "Gig 1.";
    }
    void namesWithADotAreKeptWhole()
    {
        QFETCH(QString, name);
        QVERIFY(mFixture->Save("Gig 1"));
        const QByteArray before = ReadAll(GetShowsFolder() + "Gig 1.tar.bz2");
        QVERIFY(mFixture->Save(name));
        QStringList expected { "Gig 1.tar.bz2", name + ".tar.bz2" };
        expected.sort();
        QCOMPARE(QDir(GetShowsFolder()).entryList(QDir::Files, QDir::Name), expected);
        QCOMPARE(ReadAll(GetShowsFolder() + "Gig 1.tar.bz2"), before);
        QVERIFY(Manager().FindShow(SHOW_LOCATION_UNIT, "Gig 1"));
        const cShow* saved = Manager().FindShow(SHOW_LOCATION_UNIT, name);
        QVERIFY(saved);
        // Saved again under its own name (an update from the show page): the same file.
        QVERIFY(mFixture->Save(name));
        QCOMPARE(QDir(GetShowsFolder()).entryList(QDir::Files).size(), 2);
        QCOMPARE(ReadAll(GetShowsFolder() + "Gig 1.tar.bz2"), before);
    }

    void recallRestoresAndAnnouncesTheEndAfterTheRestorersMessages()
    {
        QVERIFY(mFixture->Save("Gig"));
        vxtest::cRecordingProbe& state =
            mFixture->Subscribe(*Manager().GetNetObject(), cShowManagerNetObject::M_SHOW_RECALL_STATE, "State Probe");
        vxtest::cRecordingProbe& midi = mFixture->Subscribe(*cShowFixture::Discovery(), kFirstParameterMethod, "MIDI Probe");
        int midiMessagesWhenRecalled = -1;
        QStringList names;
        connect(&Manager(), &cShowManager::ShowRecalled, this, [&](const QString& name) {
            names << name;
            midiMessagesWhenRecalled = midi.Count(kFirstParameterMethod);
        });

        int recalled = 0;
        QCOMPARE(mFixture->Recall(mFixture->UnitShow("Gig"), &recalled), int(cShowManager::RECALL_STARTED));
        QCOMPARE(recalled, 1);
        QCOMPARE(names, QStringList({ "Gig" }));
        QCOMPARE(midiMessagesWhenRecalled, 1);
        // The recall state reaches the probe through the message pump, after the announcement.
        QVERIFY(vxshowtest::WaitFor([&] { return state.Count(kFirstParameterMethod) >= 2; }));
        QList<int> states;
        for (const cVXNetMessage& message : state.ReceivedWithMethod(kFirstParameterMethod))
            states << message.GetUBYTE(0);
        QCOMPARE(states, QList<int>({ 1, 0 }));
        QCOMPARE(ReadAll(GetLastShowRecalledFile()), VersionLine(8) + "Gig\n");
        QCOMPARE(Manager().GetLastShowRecalled(), QString("Gig"));
        QCOMPARE(Manager().GetCurrentShow().GetName(), QString("Gig"));
        QCOMPARE(TemporaryEntries(), QStringList());
        QVERIFY(!Manager().IsBusy());
    }

    void refusedShowsChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("kind");
        QTest::addColumn<int>("result");
        QTest::newRow("newer version") << QByteArray("9") << int(cShowManager::RECALL_BAD_VERSION);
        QTest::newRow("version 1") << QByteArray("1") << int(cShowManager::RECALL_BAD_VERSION);
        QTest::newRow("no version line") << QByteArray("junk") << int(cShowManager::RECALL_BAD_VERSION);
        QTest::newRow("no version file") << QByteArray("none") << int(cShowManager::RECALL_NO_VERSION_FILE);
        QTest::newRow("not an archive") << QByteArray("text") << int(cShowManager::RECALL_UNPACK_FAILED);
        QTest::newRow("missing file") << QByteArray("missing") << int(cShowManager::RECALL_UNPACK_FAILED);
        QTest::newRow("version line too long") << QByteArray("long version") << int(cShowManager::RECALL_BAD_VERSION);
        QTest::newRow("member file too large") << QByteArray("big member") << int(cShowManager::RECALL_BAD_MEMBER);
    }
    void refusedShowsChangeNothing()
    {
        QFETCH(QByteArray, kind);
        QFETCH(int, result);
        const QString archive = GetShowsFolder() + "Bad.tar.bz2";
        QVERIFY(QDir().mkpath(GetShowsFolder()));
        if (kind == "text") {
            QVERIFY(WriteAll(archive, QByteArray(3000, 'x')));
        } else if (kind != "missing") {
            std::vector<vxshowtest::sTestEntry> entries { vxshowtest::FileEntry("Show/MIDI/MIDISettings.dat",
                                                                                VersionLine(1) + "77\n") };
            const QByteArray validMix("1\n2\n1\n0\n2\n4\n2\n1\n1\n2\n");
            if (kind == "junk") {
                entries.push_back(vxshowtest::FileEntry("Show/Version.dat", "junk\n"));
            } else if (kind == "long version") {
                entries.push_back(vxshowtest::FileEntry("Show/Version.dat", QByteArray(8000, '8') + "\n"));
            } else if (kind == "big member") {
                entries.push_back(vxshowtest::FileEntry("Show/Version.dat", VersionLine(8)));
                entries.push_back(vxshowtest::FileEntry("Show/MixConfig/MixConfig.dat", validMix));
                vxshowtest::sTestEntry big = vxshowtest::FileEntry("Show/Preferences/Preferences.dat", QByteArray());
                big.mZeroBytes = DataFileLimits::kSettingsFile + 1;
                entries.push_back(big);
            } else if (kind != "none") {
                entries.push_back(vxshowtest::FileEntry("Show/Version.dat", VersionLine(kind.toInt())));
            }
            QVERIFY(vxshowtest::WriteTestArchive(archive, entries));
        }
        QVERIFY(WriteAll(GetLastShowRecalledFile(), VersionLine(8) + "Before\n"));
        const auto dataBefore = vxshowtest::SnapshotTree(GetDataFolder());
        QSignalSpy recalled(&Manager(), &cShowManager::ShowRecalled);
        vxtest::cReportCapture reports;

        const int identificationMessages = static_cast<int>(mFixture->Identification().Received().size());
        // Refused, at once or once unpacked, with its reason.
        QCOMPARE(mFixture->Recall(mFixture->UnitShow("Bad")), result);
        if (result == cShowManager::RECALL_BAD_MEMBER)
            QVERIFY2(reports.HasError(Manager().GetRecallProblem()), qPrintable(reports.Errors().join('\n')));
        QTest::qWait(30);
        QCOMPARE(static_cast<int>(mFixture->Identification().Received().size()), identificationMessages);
        QCOMPARE(recalled.count(), 0);
        QVERIFY(!reports.Errors().isEmpty());
        QCOMPARE(TemporaryEntries(), QStringList());
        QCOMPARE(vxshowtest::SnapshotTree(GetDataFolder()), dataBefore);
        QCOMPARE(Manager().GetNetObject()->GetShowRecallState(), UBYTE(0));
        QCOMPARE(Manager().GetCurrentShow().GetName(), QString());
        QVERIFY(!Manager().IsBusy());
        UBYTE midi = 0;
        {
            cRegistryLocker locker;
            midi = cShowFixture::Discovery()->GetValue();
        }
        QCOMPARE(midi, UBYTE(0));
    }

    // A show whose mixer configuration is missing, not a file or invalid is recalled all the same:
    // the report says so, the configuration stays as it is (the unit is not asked to change it)
    // and every other member is restored (the MIDI setting here).
    void aShowWithoutAValidMixerConfigurationRestoresTheRest_data()
    {
        QTest::addColumn<QByteArray>("kind");
        QTest::newRow("no mixer configuration") << QByteArray("none");
        QTest::newRow("mixer configuration is a folder") << QByteArray("folder");
        QTest::newRow("too many buses") << QByteArray("1\n9\n9\n9\n9\n9\n9\n9\n9\n9\n");
    }
    void aShowWithoutAValidMixerConfigurationRestoresTheRest()
    {
        QFETCH(QByteArray, kind);
        QVERIFY(QDir().mkpath(GetShowsFolder()));
        std::vector<vxshowtest::sTestEntry> entries { vxshowtest::FileEntry("Show/Version.dat", VersionLine(8)),
                                                      vxshowtest::FileEntry("Show/MIDI/MIDISettings.dat",
                                                                            VersionLine(1) + "77\n") };
        if (kind == "folder") {
            vxshowtest::sTestEntry folder;
            folder.mPath = "Show/MixConfig/MixConfig.dat";
            folder.mType = AE_IFDIR;
            entries.push_back(folder);
        } else if (kind != "none") {
            entries.push_back(vxshowtest::FileEntry("Show/MixConfig/MixConfig.dat", kind));
        }
        QVERIFY(vxshowtest::WriteTestArchive(GetShowsFolder() + "Odd.tar.bz2", entries));
        const sMixerConfigurationSettings current { 2, 1, 0, 2, 4, 2, 1, 1, 2 };
        mFixture->SetDiscoveryConfiguration(current);
        mFixture->Identification().Clear();
        vxtest::cReportCapture reports;
        int recalled = 0;
        QCOMPARE(mFixture->Recall(mFixture->UnitShow("Odd"), &recalled), int(cShowManager::RECALL_STARTED));
        QCOMPARE(recalled, 1);
        QCOMPARE(reports.CountErrors(QStringLiteral("Show: \"Odd\" contained an invalid mixer configuration")), 1);
        QVERIFY(mFixture->Identification().ReceivedWithMethod(0x102).empty());
        QCOMPARE(Manager().GetLastShowRecalled(), QStringLiteral("Odd"));
        UBYTE midi = 0;
        {
            cRegistryLocker locker;
            midi = cShowFixture::Discovery()->GetValue();
        }
        QCOMPARE(midi, UBYTE(77));
        QVERIFY(!Manager().IsBusy());
    }

    // Every value the members keep comes back: the MIDI setting, the preferences, the quick names,
    // and the mixer configuration, which the unit is asked to take again.
    void roundTripBringsEveryValueBack()
    {
        vxshowtest::cTestShowServices* services = vxshowtest::cTestShowServices::Existing();
        cPreferencesManager* preferences = services->GetPreferencesManager();
        cQuickNameManager* quickNames = cQuickNameManager::Instance();
        const sMixerConfigurationSettings saved { 2, 1, 0, 2, 4, 2, 1, 1, 2 };
        const sMixerConfigurationSettings other { 1, 0, 4, 0, 4, 0, 1, 0, 1 };
        QVERIFY(saved.IsValid() && other.IsValid());
        mFixture->SetDiscoveryConfiguration(saved);
        {
            cRegistryLocker locker;
            cShowFixture::Discovery()->SetValue(5);
        }
        preferences->SetShowRTAPeakBand(true);
        preferences->SetFillPEQGraphSeparateCurves(false);
        quickNames->SetQuickNameAtIndex(QUICK_NAME_CHANNEL, "Vox", 0);
        quickNames->SetQuickNameAtIndex(QUICK_NAME_CHANNEL, "Gtr", 14);
        QVERIFY(mFixture->Save("Gig"));
        const QByteArray preferencesFile = ReadAll(GetPreferencesFile());
        const QByteArray quickNameFile = ReadAll(GetQuickNameFolder() + "ChannelQuickName.dat");

        mFixture->SetDiscoveryConfiguration(other);
        {
            cRegistryLocker locker;
            cShowFixture::Discovery()->SetValue(9);
        }
        preferences->SetShowRTAPeakBand(false);
        preferences->SetFillPEQGraphSeparateCurves(true);
        quickNames->SetQuickNameAtIndex(QUICK_NAME_CHANNEL, "Bass", 0);
        quickNames->SetQuickNameAtIndex(QUICK_NAME_CHANNEL, "", 14);
        mFixture->Identification().Clear();

        int recalled = 0;
        QCOMPARE(mFixture->Recall(mFixture->UnitShow("Gig"), &recalled), int(cShowManager::RECALL_STARTED));
        QCOMPARE(recalled, 1);
        {
            cRegistryLocker locker;
            QCOMPARE(cShowFixture::Discovery()->GetValue(), UBYTE(5));
        }
        QVERIFY(preferences->GetShowRTAPeakBand());
        QVERIFY(!preferences->GetFillPEQGraphSeparateCurves());
        QCOMPARE(quickNames->GetQuickNameAtIndex(QUICK_NAME_CHANNEL, 0), QString("Vox"));
        QCOMPARE(quickNames->GetQuickNameAtIndex(QUICK_NAME_CHANNEL, 14), QString("Gtr"));
        QCOMPARE(ReadAll(GetPreferencesFile()), preferencesFile);
        QCOMPARE(ReadAll(GetQuickNameFolder() + "ChannelQuickName.dat"), quickNameFile);
        // The unit is asked to take the show's configuration: nine bytes and a zero byte.
        const std::vector<cVXNetMessage> sent = mFixture->Identification().ReceivedWithMethod(0x102);
        QCOMPARE(sent.size(), std::size_t(1));
        sMixerConfigurationSettings asked {};
        QCOMPARE(asked.UnpackMessage(sent.front()), 9);
        QVERIFY(asked == saved);
    }

    // Every count at 0 with main mode "None" is a configuration the page allows and a show may be
    // saved with: it is recalled, and the unit is asked to take it.
    void aShowWithAnAllZeroConfigurationIsRecalled()
    {
        const sMixerConfigurationSettings zero {};
        QVERIFY(zero.IsValid());
        mFixture->SetDiscoveryConfiguration(zero);
        QVERIFY(mFixture->Save("Empty"));
        QCOMPARE(vxshowtest::ReadTestArchive(GetShowsFolder() + "Empty.tar.bz2").mContents.value("Show/MixConfig/MixConfig.dat"),
                 QByteArray("1\n0\n0\n0\n0\n0\n0\n0\n0\n0\n"));
        mFixture->SetDiscoveryConfiguration(sMixerConfigurationSettings { 2, 1, 0, 2, 4, 2, 1, 1, 2 });
        mFixture->Identification().Clear();
        int recalled = 0;
        QCOMPARE(mFixture->Recall(mFixture->UnitShow("Empty"), &recalled), int(cShowManager::RECALL_STARTED));
        QCOMPARE(recalled, 1);
        const std::vector<cVXNetMessage> sent = mFixture->Identification().ReceivedWithMethod(0x102);
        QCOMPARE(sent.size(), std::size_t(1));
        sMixerConfigurationSettings asked { 1, 1, 1, 1, 1, 1, 1, 1, 1 };
        QCOMPARE(asked.UnpackMessage(sent.front()), 9);
        QVERIFY(asked == zero);
    }

    void unchangedConfigurationIsNotSentAndVersionTwoIsPassedOn()
    {
        cRecordingMember* member = AppendMember();
        QVERIFY(mFixture->Save("Gig"));
        // The same show as version 2.
        const vxshowtest::sReadArchive read = vxshowtest::ReadTestArchive(GetShowsFolder() + "Gig.tar.bz2");
        std::vector<vxshowtest::sTestEntry> entries;
        for (const QString& path : read.mPaths) {
            if (path.endsWith('/'))
                continue;
            entries.push_back(vxshowtest::FileEntry(path.toLatin1(), path == "Show/Version.dat" ? VersionLine(2)
                                                                                                : read.mContents.value(path)));
        }
        QVERIFY(vxshowtest::WriteTestArchive(GetShowsFolder() + "Old.tar.bz2", entries));
        mFixture->Identification().Clear();

        QCOMPARE(mFixture->Recall(mFixture->UnitShow("Old")), int(cShowManager::RECALL_STARTED));
        QCOMPARE(member->mStarting, QList<bool>({ false }));
        QCOMPARE(member->mVersions, QList<int>({ 2 }));
        QCOMPARE(mFixture->Identification().Count(0x102), 0);
    }

    void invalidShowNamesAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << "";
        QTest::newRow("dot") << ".";
        QTest::newRow("dot dot") << "..";
        QTest::newRow("slash") << "../Preferences";
        QTest::newRow("backslash") << "a\\b";
        QTest::newRow("line break") << "Gig\nx";
        QTest::newRow("tab") << "Gig\tx";
    }
    void invalidShowNamesAreRefused()
    {
        QFETCH(QString, name);
        vxtest::cReportCapture reports;
        QVERIFY(!Manager().ArchiveShow(name, SHOW_LOCATION_UNIT));
        QVERIFY(reports.HasError("Show name refused"));
        QVERIFY(!Manager().IsBusy());
        QCOMPARE(TemporaryEntries(), QStringList());
        QVERIFY(!QDir(GetShowsFolder()).exists() || QDir(GetShowsFolder()).isEmpty());
    }

    void failedSaveKeepsTheOldShow()
    {
        QVERIFY(mFixture->Save("Gig"));
        const QString archive = GetShowsFolder() + "Gig.tar.bz2";
        const QByteArray before = ReadAll(archive);
        const QString shows = GetShowsFolder();
        QVERIFY(QFile::setPermissions(shows, QFile::ReadOwner | QFile::ExeOwner));
        QSignalSpy archived(&Manager(), &cShowManager::ShowArchived);
        QSignalSpy failed(&Manager(), &cShowManager::ShowArchiveFailed);
        vxtest::cReportCapture reports;
        {
            vxshowtest::cNoPermissionOverride obeyPermissions;
            QVERIFY(Manager().ArchiveShow("Gig", SHOW_LOCATION_UNIT));
            QVERIFY(vxshowtest::WaitFor([&] { return failed.count() > 0; }));
        }
        QVERIFY(QFile::setPermissions(shows, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QCOMPARE(archived.count(), 0);
        QCOMPARE(failed.count(), 1);
        QVERIFY(reports.HasError("could not be saved"));
        QCOMPARE(ReadAll(archive), before);
        QCOMPARE(QDir(shows).entryList(QDir::Files), QStringList({ "Gig.tar.bz2" }));
        QCOMPARE(TemporaryEntries(), QStringList());
    }

    void saveWhoseMemberNeverEndsStopsAfterTheTimeLimit()
    {
        QVERIFY(mFixture->Save("Gig"));
        const QByteArray before = ReadAll(GetShowsFolder() + "Gig.tar.bz2");
        cRecordingMember* member = AppendMember();
        member->mStallArchive = true;
        Manager().SetClock(&mClock);
        Manager().SetTimeLimit(150);
        QSignalSpy archived(&Manager(), &cShowManager::ShowArchived);
        QSignalSpy failed(&Manager(), &cShowManager::ShowArchiveFailed);
        vxtest::cReportCapture reports;

        QVERIFY(Manager().ArchiveShow("Gig", SHOW_LOCATION_UNIT));
        // One at a time.
        QVERIFY(!Manager().ArchiveShow("Other", SHOW_LOCATION_UNIT));
        QCOMPARE(Manager().RecallShow(mFixture->UnitShow("Gig")), int(cShowManager::RECALL_REFUSED));
        // The limit passes once the other members are done, however long they took.
        QVERIFY(vxshowtest::WaitFor([&] { return OnlyUnfinished(member, true); }));
        QCOMPARE(failed.count(), 0);
        mClock.Advance(150);
        QVERIFY(vxshowtest::WaitFor([&] { return failed.count() > 0; }));
        QCOMPARE(archived.count(), 0);
        QVERIFY2(reports.HasError("no end from tst_showmanager::cRecordingMember"), qPrintable(reports.Errors().join('\n')));
        QCOMPARE(ReadAll(GetShowsFolder() + "Gig.tar.bz2"), before);
        QCOMPARE(TemporaryEntries(), QStringList());
        QVERIFY(!Manager().IsBusy());
        // A member signalling late changes nothing any more.
        emit member->ArchiveComplete();
        QTest::qWait(30);
        QCOMPARE(archived.count(), 0);
    }

    // The show is unpacked while the event loop goes on: RecallShow returns before it is unpacked,
    // with nothing announced yet and the manager busy (a second recall or a save refused); the
    // recall state and RecallingShow follow once it is, then the recall completes.
    void aRecallUnpacksTheShowWhileTheEventLoopGoesOn()
    {
        QVERIFY(mFixture->Save("Gig"));
        QSignalSpy recalling(&Manager(), &cShowManager::RecallingShow);
        QSignalSpy recalled(&Manager(), &cShowManager::ShowRecalled);
        QCOMPARE(Manager().RecallShow(mFixture->UnitShow("Gig")), int(cShowManager::RECALL_STARTED));
        QCOMPARE(recalling.count(), 0);
        QCOMPARE(Manager().GetNetObject()->GetShowRecallState(), UBYTE(0));
        QVERIFY(Manager().IsBusy());
        QCOMPARE(Manager().RecallShow(mFixture->UnitShow("Gig")), int(cShowManager::RECALL_REFUSED));
        QVERIFY(!Manager().ArchiveShow("Other", SHOW_LOCATION_UNIT));
        QVERIFY(vxshowtest::WaitFor([&] { return recalling.count() > 0; }));
        QVERIFY(vxshowtest::WaitFor([&] { return recalled.count() > 0; }));
        QCOMPARE(recalling.count(), 1);
        QCOMPARE(recalled.first().first().toString(), QStringLiteral("Gig"));
        QVERIFY(!Manager().IsBusy());
    }

    // The time limit starts once the show is unpacked: a look at it while the show is still being
    // unpacked ends nothing (it took the working folder from under the unpacking thread, and the
    // recall then failed twice, the second time as a corrupt show).
    void theTimeLimitWaitsForTheUnpacking()
    {
        Manager().SetClock(&mClock);
        Manager().SetTimeLimit(150);
        QVERIFY(mFixture->Save("Gig"));
        QSignalSpy recalled(&Manager(), &cShowManager::ShowRecalled);
        QSignalSpy failed(&Manager(), &cShowManager::ShowRecallFailed);
        QCOMPARE(Manager().RecallShow(mFixture->UnitShow("Gig")), int(cShowManager::RECALL_STARTED));
        // The unpacking's end reaches the manager through the event loop, which has not run yet.
        mClock.Advance(150);
        Manager().CheckTimeLimit();
        QCOMPARE(failed.count(), 0);
        QVERIFY(Manager().IsBusy());
        QVERIFY(vxshowtest::WaitFor([&] { return recalled.count() + failed.count() > 0; }));
        QCOMPARE(failed.count(), 0);
        QCOMPARE(recalled.count(), 1);
    }

    void aRecallThatKeepsProgressingOutlastsTheTimeLimit()
    {
        QSignalSpy recalled(&Manager(), &cShowManager::ShowRecalled);
        QSignalSpy failed(&Manager(), &cShowManager::ShowRecallFailed);
        cSteppedMember* member = StartSteppedRecall();
        QVERIFY(member);
        // The whole restore takes 4.5 s; no step takes longer than the limit.
        for (int step = 0; step < cSteppedMember::kSteps; ++step)
            StepAfter(*member, 750);
        QVERIFY(vxshowtest::WaitFor([&] { return recalled.count() + failed.count() > 0; }));
        QCOMPARE(failed.count(), 0);
        QCOMPARE(recalled.count(), 1);
    }

    // The limit counts from the last step: a recall ends once the whole limit has passed since
    // then, not before, and its member's later steps change nothing.
    void theLimitCountsFromTheLastStep()
    {
        QSignalSpy recalled(&Manager(), &cShowManager::ShowRecalled);
        QSignalSpy failed(&Manager(), &cShowManager::ShowRecallFailed);
        vxtest::cReportCapture reports;
        cSteppedMember* member = StartSteppedRecall();
        QVERIFY(member);
        StepAfter(*member, 999);
        mClock.Advance(999);
        Manager().CheckTimeLimit();
        QCOMPARE(failed.count(), 0);
        mClock.Advance(1);
        Manager().CheckTimeLimit();
        QCOMPARE(failed.count(), 1);
        QVERIFY2(reports.HasError("Recall of show \"Gig\" ended: no end from tst_showmanager::cSteppedMember"),
                 qPrintable(reports.Errors().join('\n')));
        QVERIFY(!Manager().IsBusy());
        QCOMPARE(TemporaryEntries(), QStringList());
        for (int step = 1; step < cSteppedMember::kSteps; ++step)
            StepAfter(*member, 10);
        QTest::qWait(30);
        QCOMPARE(recalled.count(), 0);
        QCOMPARE(failed.count(), 1);
    }

    void recallWhoseMemberNeverEndsStopsAfterTheTimeLimit()
    {
        QVERIFY(mFixture->Save("Gig"));
        cRecordingMember* member = AppendMember();
        member->mStallRestore = true;
        Manager().SetClock(&mClock);
        Manager().SetTimeLimit(150);
        QSignalSpy recalled(&Manager(), &cShowManager::ShowRecalled);
        QSignalSpy failed(&Manager(), &cShowManager::ShowRecallFailed);
        vxtest::cReportCapture reports;

        QCOMPARE(Manager().RecallShow(mFixture->UnitShow("Gig")), int(cShowManager::RECALL_STARTED));
        QVERIFY(!Manager().ArchiveShow("Other", SHOW_LOCATION_UNIT));
        // The limit passes once the restore has started and the other members are done.
        QVERIFY(vxshowtest::WaitFor([&] { return !member->mVersions.isEmpty() && OnlyUnfinished(member, false); }));
        QCOMPARE(failed.count(), 0);
        mClock.Advance(150);
        QVERIFY(vxshowtest::WaitFor([&] { return failed.count() > 0; }));
        QCOMPARE(recalled.count(), 0);
        QVERIFY(reports.HasError("no end from tst_showmanager::cRecordingMember"));
        QCOMPARE(Manager().GetNetObject()->GetShowRecallState(), UBYTE(0));
        QCOMPARE(TemporaryEntries(), QStringList());
        QVERIFY(!QFile::exists(GetLastShowRecalledFile()) || !ReadAll(GetLastShowRecalledFile()).contains("Gig"));
        emit member->RestoreComplete();
        QTest::qWait(30);
        QCOMPARE(recalled.count(), 0);
        QVERIFY(!Manager().IsBusy());
    }
};

VX_TEST_CLASS(tst_ShowManager)

} // namespace tst_showmanager

#include "tst_showmanager.moc"
