// The tar archive manager on real folders: what a packed folder holds and how its output is named,
// unpacking without changing the working directory or restoring permissions, and failures that
// leave the previous archive as it was.
#include "console/show/archivemanager.h"
#include "console/show/showtesthelpers.h"
#include "net/services/ownfiles.h"
#include "support/testregistry.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <utility>

namespace tst_archivemanager {

using vxshowtest::ReadAll;
using vxshowtest::WriteAll;

// Runs `mStep` once, when the first bytes of the archive are written.
class cFirstBytesListener : public cArchiveProgressListener
{
public:
    explicit cFirstBytesListener(std::function<void()> step)
        : mStep(std::move(step))
    {
    }
    void ArchiveProgress(qint64 written, qint64) override
    {
        if (written > 0 && mStep)
            std::exchange(mStep, nullptr)();
    }
    void ArchiveFinished() override {}

private:
    std::function<void()> mStep;
};

class tst_ArchiveManager : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> mDir;

    QString Path(const QString& name) const { return mDir->filePath(name); }

    // Show/ with files in folders, a hidden file, an empty file, an empty folder and a link.
    void MakeInputFolder()
    {
        QVERIFY(WriteAll(Path("Show/Version.dat"), "version\n"));
        QVERIFY(WriteAll(Path("Show/MIDI/MIDISettings.dat"), "midi\n"));
        QVERIFY(WriteAll(Path("Show/.hidden"), "hidden"));
        QVERIFY(WriteAll(Path("Show/Empty.dat"), ""));
        QVERIFY(QDir().mkpath(Path("Show/Nothing")));
        QVERIFY(QFile::link(Path("Show/Version.dat"), Path("Show/Link.dat")));
    }

private slots:
    void init()
    {
        mDir = std::make_unique<QTemporaryDir>();
        QVERIFY(mDir->isValid());
    }
    void cleanup() { mDir.reset(); }

    void packsFilesAndFoldersUnderTheFolderName()
    {
        MakeInputFolder();
        QVERIFY(cArchiveManager::Archive(Path("Show"), Path("out/Gig"), cArchiveManager::COMPRESSION_BZIP2));

        const QString archive = Path("out/Gig.tar.bz2");
        QVERIFY(ReadAll(archive).startsWith("BZh"));
        QVERIFY(!QFile::exists(archive + ".part"));
        const vxshowtest::sReadArchive read = vxshowtest::ReadTestArchive(archive);
        QCOMPARE(read.mFormat, ARCHIVE_FORMAT_TAR_USTAR);
        QCOMPARE(read.mFilter, ARCHIVE_FILTER_BZIP2);
        // Sorted walk, folders before their contents; no hidden file, no link, no entry of its own
        // for the packed folder.
        QCOMPARE(read.mPaths, QStringList({ "Show/Empty.dat", "Show/MIDI/", "Show/MIDI/MIDISettings.dat",
                                            "Show/Nothing/", "Show/Version.dat" }));
        QCOMPARE(read.mContents.value("Show/MIDI/MIDISettings.dat"), QByteArray("midi\n"));
        QCOMPARE(read.mContents.value("Show/Empty.dat"), QByteArray());
        QCOMPARE(cArchiveManager::GetFileList(archive), read.mPaths);
    }

    void outputNameGetsTheCompressionSuffix_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<int>("compression");
        QTest::addColumn<QString>("expected");
        const int bzip2 = cArchiveManager::COMPRESSION_BZIP2;
        const int none = cArchiveManager::COMPRESSION_NONE;
        QTest::newRow("no dot") << "/s/Gig" << bzip2 << "/s/Gig.tar.bz2";
        QTest::newRow("right suffix") << "/s/Gig.tar.bz2" << bzip2 << "/s/Gig.tar.bz2";
        QTest::newRow("tar") << "/s/Gig.tar" << bzip2 << "/s/Gig.tar.bz2";
        QTest::newRow("other suffix") << "/s/Gig.old" << bzip2 << "/s/Gig.tar.bz2";
        QTest::newRow("trailing dot") << "/s/Gig." << bzip2 << "/s/Gig.tar.bz2";
        QTest::newRow("folder with dots") << "/a.b/Gig" << bzip2 << "/a.b/Gig.tar.bz2";
        QTest::newRow("backslashes") << "/s\\x\\Gig" << bzip2 << "/s/x/Gig.tar.bz2";
        QTest::newRow("plain tar") << "/s/Gig" << none << "/s/Gig.tar";
        QTest::newRow("plain from bz2") << "/s/Gig.tar.bz2" << none << "/s/Gig.tar";
    }
    void outputNameGetsTheCompressionSuffix()
    {
        QFETCH(QString, output);
        QFETCH(int, compression);
        QFETCH(QString, expected);
        QCOMPARE(cArchiveManager::GetArchiveFileName(output, static_cast<cArchiveManager::eCompressionType>(compression)),
                 expected);
    }

    void emptyFolderGivesAnEmptyArchive()
    {
        QVERIFY(QDir().mkpath(Path("Empty")));
        QVERIFY(cArchiveManager::Archive(Path("Empty"), Path("Empty"), cArchiveManager::COMPRESSION_BZIP2));
        const QString archive = Path("Empty.tar.bz2");
        QVERIFY(QFileInfo(archive).size() > 0);
        QCOMPARE(cArchiveManager::GetFileList(archive), QStringList());
        const QString tar = QStandardPaths::findExecutable("tar");
        if (!tar.isEmpty()) {
            QProcess process;
            process.start(tar, { "-tjf", archive });
            QVERIFY(process.waitForFinished(10000));
            QCOMPARE(process.exitCode(), 0);
            QCOMPARE(process.readAllStandardOutput(), QByteArray());
        }
    }

    void extractKeepsTheWorkingDirectoryAndRestoresNoPermissions()
    {
        MakeInputFolder();
        QVERIFY(QFile::setPermissions(Path("Show/Version.dat"), QFile::Permissions(0x7777)));
        QVERIFY(cArchiveManager::Archive(Path("Show"), Path("Gig"), cArchiveManager::COMPRESSION_BZIP2));
        const QString workingDirectory = QDir::currentPath();

        QVERIFY(cArchiveManager::Extract(Path("Gig.tar.bz2"), Path("out/deeper")));
        QCOMPARE(QDir::currentPath(), workingDirectory);
        QCOMPARE(ReadAll(Path("out/deeper/Show/Version.dat")), QByteArray("version\n"));
        QCOMPARE(ReadAll(Path("out/deeper/Show/MIDI/MIDISettings.dat")), QByteArray("midi\n"));
        QVERIFY(QFileInfo(Path("out/deeper/Show/Nothing")).isDir());
        // Made with the umask, not with the archive's world-writable, executable bits.
        struct stat status {};
        QCOMPARE(::stat(QFile::encodeName(Path("out/deeper/Show/Version.dat")).constData(), &status), 0);
        QCOMPARE(status.st_mode & 0111, 0u);
        QCOMPARE(status.st_mode & 0002, 0u);
    }

    // An entry named in bytes the local 8-bit encoding cannot read ("Set\xA4.cue", a Latin-1 name
    // from elsewhere) reads back as "Set\uFFFD.cue", the name of another entry: it is not
    // extracted (with a report), so that it never takes that entry's place, and the rest is.
    void anEntryWhoseNameDoesNotLeadBackIsNotExtracted()
    {
        const QByteArray lookalike = QStringLiteral(u"Show/Set\uFFFD.cue").toUtf8();
        QVERIFY(vxshowtest::WriteTestArchive(Path("Gig.tar.bz2"),
                                             { vxshowtest::FileEntry(lookalike, "own"),
                                               vxshowtest::FileEntry("Show/Set\xA4.cue", "latin"),
                                               vxshowtest::FileEntry("Show/Ordner\xE9/Inside.dat", "inside"),
                                               vxshowtest::FileEntry("Show/After.dat", "after") }));
        vxtest::cReportCapture reports;
        QVERIFY(cArchiveManager::Extract(Path("Gig.tar.bz2"), Path("out")));
        QCOMPARE(ReadAll(Path("out/") + QFile::decodeName(lookalike)), QByteArray("own"));
        QCOMPARE(ReadAll(Path("out/Show/After.dat")), QByteArray("after"));
        QCOMPARE(QDir(Path("out/Show")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList({ "After.dat", QFile::decodeName(lookalike).mid(5) }));
        QCOMPARE(reports.CountErrors("not extracted: its name cannot be read in the local encoding"), 2);
    }

    void unreadableArchivesFail_data()
    {
        QTest::addColumn<QByteArray>("kind");
        QTest::addColumn<QString>("report");
        QTest::newRow("missing") << QByteArray("missing") << "Could not open tar file";
        QTest::newRow("not an archive") << QByteArray("text") << "Could not open tar file";
        QTest::newRow("truncated") << QByteArray("truncated") << "Fatal error";
    }
    void unreadableArchivesFail()
    {
        QFETCH(QByteArray, kind);
        QFETCH(QString, report);
        const QString archive = Path("Gig.tar.bz2");
        if (kind == "text") {
            QVERIFY(WriteAll(archive, QByteArray(4000, 'x')));
        } else if (kind == "truncated") {
            QVERIFY(vxshowtest::WriteTruncatedArchive(archive));
        }
        vxtest::cReportCapture reports;
        const QString workingDirectory = QDir::currentPath();
        QVERIFY(!cArchiveManager::Extract(archive, Path("out")));
        QVERIFY2(reports.HasError(report), qPrintable(reports.Errors().join('\n')));
        QCOMPARE(QDir::currentPath(), workingDirectory);
        if (kind == "truncated")
            QCOMPARE(ReadAll(Path("out/Show/First.dat")), QByteArray("first"));
    }

    // A failed write never replaces the archive that was there: the output folder here cannot be
    // written (as root too: the thread obeys permissions meanwhile).
    void failedWriteKeepsThePreviousArchive()
    {
        MakeInputFolder();
        QVERIFY(WriteAll(Path("out/Gig.tar.bz2"), "the previous show"));
        QVERIFY(QFile::setPermissions(Path("out"), QFile::ReadOwner | QFile::ExeOwner));
        vxtest::cReportCapture reports;
        bool written = true;
        {
            vxshowtest::cNoPermissionOverride obeyPermissions;
            written = cArchiveManager::Archive(Path("Show"), Path("out/Gig"), cArchiveManager::COMPRESSION_BZIP2);
        }
        QVERIFY(QFile::setPermissions(Path("out"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY(!written);
        QVERIFY(reports.HasError("Could not open archive"));
        QCOMPARE(ReadAll(Path("out/Gig.tar.bz2")), QByteArray("the previous show"));
        QCOMPARE(QDir(Path("out")).entryList(QDir::Files), QStringList({ "Gig.tar.bz2" }));
    }

    // The output folder swapped for a link while the archive is written: the archive is put in
    // place in the folder it was begun in, and nothing where the link leads is renamed or removed.
    void aFolderSwappedForALinkWhileWritingKeepsTheArchiveInIt()
    {
        MakeInputFolder();
        QVERIFY(QDir().mkpath(Path("out")));
        QVERIFY(WriteAll(Path("elsewhere/Gig.tar.bz2.part"), "someone else's file"));
        cFirstBytesListener swap([this] {
            QVERIFY(QFile::rename(Path("out"), Path("out.moved")));
            QVERIFY(QFile::link(Path("elsewhere"), Path("out")));
        });
        const bool written =
            cArchiveManager::Archive(Path("Show"), Path("out/Gig"), cArchiveManager::COMPRESSION_BZIP2, &swap);
        QVERIFY(QFileInfo(Path("out")).isSymLink());
        QCOMPARE(QDir(Path("elsewhere")).entryList(QDir::Files | QDir::Hidden), QStringList({ "Gig.tar.bz2.part" }));
        QCOMPARE(ReadAll(Path("elsewhere/Gig.tar.bz2.part")), QByteArray("someone else's file"));
        QVERIFY(written);
        QCOMPARE(QDir(Path("out.moved")).entryList(QDir::Files | QDir::Hidden), QStringList({ "Gig.tar.bz2" }));
        QVERIFY(vxshowtest::ReadTestArchive(Path("out.moved/Gig.tar.bz2")).mContents.contains("Show/Version.dat"));
    }

    // A show is read the one way the program's own files are: an archive reached through a folder
    // that is a link below the base folder is refused like a linked archive, and so are its list
    // and its extraction.
    void archivesBehindALinkedFolderAreNotRead()
    {
        MakeInputFolder();
        QVERIFY(QDir().mkpath(Path("elsewhere")));
        QVERIFY(cArchiveManager::Archive(Path("Show"), Path("elsewhere/Gig"), cArchiveManager::COMPRESSION_BZIP2));
        QVERIFY(QFile::link(Path("elsewhere"), Path("Shows")));
        QVERIFY(QFile::link(Path("elsewhere/Gig.tar.bz2"), Path("Linked.tar.bz2")));
        SetExtraOwnBaseFolders({ mDir->path() });
        ResetOwnFileRefusals();
        vxtest::cReportCapture reports;
        const bool throughFolder = cArchiveManager::Extract(Path("Shows/Gig.tar.bz2"), Path("out"));
        const QStringList listed = cArchiveManager::GetFileList(Path("Shows/Gig.tar.bz2"));
        const bool throughLink = cArchiveManager::Extract(Path("Linked.tar.bz2"), Path("out"));
        SetExtraOwnBaseFolders({});
        ResetOwnFileRefusals();
        QVERIFY(!throughFolder);
        QVERIFY(listed.isEmpty());
        QVERIFY(!throughLink);
        QVERIFY(!QFile::exists(Path("out/Show/Version.dat")));
        QVERIFY2(reports.HasError("Could not open tar file"), qPrintable(reports.Errors().join('\n')));
        // The archive itself, reached through real folders, is read.
        QVERIFY(cArchiveManager::Extract(Path("elsewhere/Gig.tar.bz2"), Path("out")));
        QCOMPARE(ReadAll(Path("out/Show/Version.dat")), QByteArray("version\n"));
    }

    void listsOfDifferentLengthWriteNothing()
    {
        MakeInputFolder();
        vxtest::cReportCapture reports;
        QVERIFY(!cArchiveManager::Archive({ Path("Show/Version.dat") }, 8, {}, Path("x.tar"),
                                          cArchiveManager::COMPRESSION_NONE));
        QVERIFY(reports.HasError("InputFilePathList count 1 does not match ArchiveFilePathList count 0"));
        QVERIFY(!QFile::exists(Path("x.tar")));
        QVERIFY(!cArchiveManager::Archive(Path("Missing"), Path("x"), cArchiveManager::COMPRESSION_NONE));
        QVERIFY(reports.HasError("does not exist"));
    }
};

VX_TEST_CLASS(tst_ArchiveManager)

} // namespace tst_archivemanager

#include "tst_archivemanager.moc"
