// Shows that come from USB drives and other people may be built to harm: after recalling each of
// these archives nothing exists outside the private extraction folder (which is gone again), the
// working directory is unchanged, the recall failed with a report, and the current show and the
// data folder are as they were.
#include "console/show/showmanagernetobject.h"
#include "console/show/showtesthelpers.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <sys/stat.h>

namespace tst_hostilearchives {

using vxshowtest::cShowFixture;
using vxshowtest::FileEntry;
using vxshowtest::ReadAll;
using vxshowtest::sTestEntry;
using vxshowtest::VersionLine;
using vxshowtest::WriteAll;
using tEntries = std::vector<sTestEntry>;

// Recalls archives with forbidden or excessive contents, and odd directory entries, and compares
// the state before and after. One fixture, made in initTestCase, serves all rows: its recalled
// show Gig is the current show that each row must leave in place. The archive rows add entries to
// the same well-formed start, apart from the last, which has a cut-off stream written instead.
// Each row removes its archive at the end, so that the next one begins with the same tree.
constexpr qint64 kByteLimit = 8 * 1024 * 1024;
// Both limits are repeated as text in the expected reports: 8 * 1024 * 1024 gives the 8388608 of
// the bomb row, and 50 stands in the entries row. A change here needs those strings changed as
// well.
constexpr int kEntryLimit = 50;

// A name outside every folder of the test, unique to this process.
QByteArray OutsideName(const char* what)
{
    return "vx-hostile-" + QByteArray::number(::getpid()) + "-" + what;
}

// The first list is taken by value, so the shared start stays as it is for the rows that follow.
tEntries With(tEntries entries, const tEntries& more)
{
    entries.insert(entries.end(), more.begin(), more.end());
    return entries;
}

sTestEntry Entry(const QByteArray& path, unsigned type)
{
    sTestEntry entry;
    entry.mPath = path;
    entry.mType = type;
    return entry;
}

class tst_HostileArchives : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<cShowFixture> mFixture;

    cShowManager& Manager() { return cShowFixture::Manager(); }

private slots:
    void initTestCase()
    {
        mFixture = std::make_unique<cShowFixture>();
        QVERIFY(mFixture->IsValid());
        QVERIFY(mFixture->Save("Gig"));
        QCOMPARE(mFixture->Recall(mFixture->UnitShow("Gig")), int(cShowManager::RECALL_STARTED));
        QCOMPARE(Manager().GetCurrentShow().GetName(), QString("Gig"));
        // Set only after Gig has been saved and recalled, so these tight limits play no part in
        // preparing the show the rows depend on.
        Manager().SetExtractLimits({ QString(), kByteLimit, kEntryLimit });
    }
    void cleanupTestCase() { mFixture.reset(); }

    void recallOfAHostileArchiveChangesNothing_data()
    {
        QTest::addColumn<tEntries>("entries");
        QTest::addColumn<QString>("report");
        // An absolute path that must not exist after the recall. Rows that leave it empty skip
        // this check and rely on the report and the tree comparison.
        QTest::addColumn<QString>("outside");
        const tEntries start { FileEntry("Show/Version.dat", VersionLine(8)),
                               FileEntry("Show/MIDI/MIDISettings.dat", VersionLine(1) + "77\n") };
        const QString tmp = QDir::tempPath() + "/";

        QTest::newRow("parent folder") << With(start, { FileEntry("../" + OutsideName("escape"), "x") })
                                       << "outside Show/" << QString();
        // The path begins with Show/, so a plain prefix test would accept it: the first .. undoes
        // Show and the second climbs out of the extraction folder.
        QTest::newRow("parent inside the path")
            << With(start, { FileEntry("Show/../../" + OutsideName("escape"), "x") }) << "outside Show/" << QString();
        QTest::newRow("absolute path")
            << With(start, { FileEntry(QFile::encodeName(tmp) + OutsideName("abs"), "x") }) << "outside Show/"
            << tmp + QString::fromLatin1(OutsideName("abs"));
        // Two entries work together here. The first makes Show/l a link to the root folder; the
        // second, whose own path stays inside Show/, would then be written through it to the root.
        sTestEntry link = Entry("Show/l", AE_IFLNK);
        link.mLinkTarget = "/";
        QTest::newRow("through a link")
            << With(start, { link, FileEntry("Show/l/" + OutsideName("x"), "x") })
            << "only files and folders" << QString::fromLatin1("/" + OutsideName("x"));
        // The entry carries the type of a regular file and differs only by its hard link name, so
        // looking at the type alone would not be enough to refuse it.
        sTestEntry hardlink = Entry("Show/passwd", AE_IFREG);
        hardlink.mHardlink = "/etc/passwd";
        QTest::newRow("hard link") << With(start, { hardlink }) << "only files and folders" << QString();
        QTest::newRow("device node") << With(start, { Entry("Show/null", AE_IFCHR) }) << "only files and folders"
                                     << QString();
        QTest::newRow("fifo") << With(start, { Entry("Show/fifo", AE_IFIFO) }) << "only files and folders"
                              << QString();
        QTest::newRow("outside Show") << With(start, { FileEntry("Other/file.dat", "x") }) << "outside Show/"
                                      << QString();
        sTestEntry bomb = FileEntry("Show/Bomb.dat", QByteArray());
        // Eight times the limit, 64 MiB of zeros, which bzip2 packs into very little.
        bomb.mZeroBytes = 8 * kByteLimit;
        QTest::newRow("bzip2 bomb") << With(start, { bomb }) << "more than 8388608 bytes" << QString();
        // The two start entries and 50 more make 52, over the limit of 50. Each added file holds
        // one byte, so the byte limit cannot be what stops this row.
        tEntries many = start;
        for (int i = 0; i < kEntryLimit; ++i)
            many.push_back(FileEntry("Show/Many/" + QByteArray::number(i), "x"));
        QTest::newRow("too many entries") << many << "more than 50 entries" << QString();
        // The empty list tells the test body to write a truncated archive instead of packing
        // entries.
        QTest::newRow("truncated stream") << tEntries {} << "Fatal error" << QString();
    }
    void recallOfAHostileArchiveChangesNothing()
    {
        QFETCH(tEntries, entries);
        QFETCH(QString, report);
        QFETCH(QString, outside);
        const QString archive = GetShowsFolder() + "Hostile.tar.bz2";
        if (entries.empty()) {
            QVERIFY(vxshowtest::WriteTruncatedArchive(archive));
        } else {
            QVERIFY(vxshowtest::WriteTestArchive(archive, entries));
        }
        if (QTest::currentDataTag() == QLatin1String("bzip2 bomb"))
            QVERIFY2(QFileInfo(archive).size() < 64 * 1024, "a bomb is small");

        // A hard link to this file raises its link count wherever the link was put, even outside
        // the compared tree. Where the file cannot be read by stat, the check is left out.
        struct stat passwd {};
        const bool hasPasswd = ::stat("/etc/passwd", &passwd) == 0;
        // Taken after the archive is written and compared before it is removed, so the archive
        // counts in both snapshots and any difference comes from the recall.
        const auto treeBefore = vxshowtest::SnapshotTree(mFixture->Path());
        const QString workingDirectory = QDir::currentPath();
        QSignalSpy recalled(&Manager(), &cShowManager::ShowRecalled);
        vxtest::cReportCapture reports;

        QCOMPARE(mFixture->Recall(cShow(QFileInfo(archive), SHOW_LOCATION_UNIT)), int(cShowManager::RECALL_UNPACK_FAILED));

        QVERIFY2(reports.HasError(report), qPrintable(reports.Errors().join('\n')));
        QCOMPARE(recalled.count(), 0);
        QCOMPARE(QDir::currentPath(), workingDirectory);
        QCOMPARE(vxshowtest::SnapshotTree(mFixture->Path()), treeBefore);
        if (!outside.isEmpty())
            QVERIFY2(!QFileInfo::exists(outside), qPrintable(outside));
        if (hasPasswd) {
            struct stat after {};
            QCOMPARE(::stat("/etc/passwd", &after), 0);
            QCOMPARE(after.st_nlink, passwd.st_nlink);
        }
        QCOMPARE(Manager().GetCurrentShow().GetName(), QString("Gig"));
        QCOMPARE(Manager().GetLastShowRecalled(), QString("Gig"));
        QCOMPARE(Manager().GetNetObject()->GetShowRecallState(), UBYTE(0));
        UBYTE midi = 0;
        {
            cRegistryLocker locker;
            midi = cShowFixture::Discovery()->GetValue();
        }
        // The start entries carry the MIDI value 77, so a 0 here shows that nothing of the
        // well-formed part was applied either.
        QCOMPARE(midi, UBYTE(0));
        QVERIFY(QFile::remove(archive));
    }

    // A show file that is no plain file is neither listed nor recalled, and nothing waits on it: a
    // FIFO would block the editor, a device never end, a link lead out of the shows folder.
    void showsThatAreNoPlainFilesAreRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("fifo") << "fifo";
        QTest::newRow("link to a fifo") << "link to fifo";
        QTest::newRow("link to a device") << "link to device";
        QTest::newRow("link to a show elsewhere") << "link to show";
    }
    void showsThatAreNoPlainFilesAreRefused()
    {
        QFETCH(QString, kind);
        const QString archive = GetShowsFolder() + "Odd.tar.bz2";
        const QString elsewhere = mFixture->Path() + "/elsewhere.tar.bz2";
        // The pipe takes the show's own name for the first kind, and the place the link will point
        // to for the second.
        if (kind == "fifo" || kind == "link to fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(kind == "fifo" ? archive : elsewhere).constData(), 0600), 0);
        // A good copy of Gig, so that only the link can be the reason for the refusal.
        if (kind == "link to show")
            QVERIFY(QFile::copy(mFixture->UnitShow("Gig").GetFile().absoluteFilePath(), elsewhere));
        if (kind.startsWith("link"))
            QVERIFY(QFile::link(kind == "link to device" ? QStringLiteral("/dev/zero") : elsewhere, archive));
        Manager().RefreshShowLists();
        QVERIFY(!Manager().FindShow(SHOW_LOCATION_UNIT, "Odd"));
        const auto treeBefore = vxshowtest::SnapshotTree(GetDataFolder());
        QSignalSpy recalled(&Manager(), &cShowManager::ShowRecalled);
        vxtest::cReportCapture reports;

        // The show is built from its path, past the list that leaves it out: the recall has to
        // refuse it by itself.
        QCOMPARE(Manager().RecallShow(cShow(QFileInfo(archive), SHOW_LOCATION_UNIT)),
                 int(cShowManager::RECALL_UNPACK_FAILED));
        QVERIFY2(reports.HasError("is not a plain file"), qPrintable(reports.Errors().join('\n')));
        QCOMPARE(recalled.count(), 0);
        QCOMPARE(vxshowtest::SnapshotTree(GetDataFolder()), treeBefore);
        QCOMPARE(Manager().GetCurrentShow().GetName(), QString("Gig"));
        QVERIFY(!Manager().IsBusy());
        // This removes the link, not what it points to.
        QVERIFY(QFile::remove(archive));
        // The result is not checked, because the plain pipe and the device link never create this
        // file.
        QFile::remove(elsewhere);
    }
};

VX_TEST_CLASS(tst_HostileArchives)

} // namespace tst_hostilearchives

#include "tst_hostilearchives.moc"
