// The file manager and its pooled files on real files in a temporary data folder: one holder at a
// time, folder chains, the version line, rewrites that leave no old tail, whole-file
// replacement, Latin-1 text, and the table used from two threads at once.
#include "net/files/filestesthelpers.h"
#include "net/services/ownfiles.h"
#include "support/nettesthelpers.h"
#include "support/nopermissionoverride.h"
#include "support/temporarydatatree.h"
#include "support/testregistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <memory>
#include <sys/stat.h>

namespace tst_filemanager {

using vxfilestest::ReadAll;
using vxfilestest::WriteAll;

// Drives the file manager against real files. A test asks cFileManager for a file under a
// requester, works through the cFile it gets, releases it with the same requester and then reads
// the disk on its own, so that text still held in a buffer cannot pass for stored bytes. Failures
// are expected as a result value plus a report, and a cReportCapture has to exist before the call
// that reports. Disk trouble is brought about by permissions, file size limits, a hook in the
// middle of a write and a killed second program.
class tst_FileManager : public QObject
{
    Q_OBJECT

private:
    // Held by pointer so that init() can build it and cleanup() destroy it around each test. Paths
    // from DataPath() are for use only while it lives.
    std::unique_ptr<vxfilestest::cTemporaryDataTree> mTree;
    // Only the addresses of these two members are used, as the identities of two requesters; their
    // values are never read.
    int mRequesterA = 0;
    int mRequesterB = 0;

    // Joins the parts without a separator, so it counts on GetDataFolder() ending in one, and
    // relative must not begin with one.
    QString DataPath(const QString& relative) const { return GetDataFolder() + relative; }

private slots:
    // Qt Test runs this before each data row too, so a row finds none of the files an earlier row
    // made. The "missing" row further down depends on that.
    void init()
    {
        mTree = std::make_unique<vxfilestest::cTemporaryDataTree>();
        QVERIFY(mTree->IsValid());
    }

    void cleanup() { mTree.reset(); }

    // A path has one holder until that holder releases it. The test walks through a repeated
    // request, a foreign request, a foreign release, the holder's own release and then a new
    // holder.
    void oneHolderAtATimeWithFolderChainCreated()
    {
        cFileManager* manager = cFileManager::Instance();
        const QString path = DataPath(QStringLiteral("x/a.dat"));
        // The folder has to be missing at first, or the checks after GetFile would not show that
        // the call made the chain.
        QVERIFY(!QFileInfo::exists(QFileInfo(path).path()));

        cFile* file = manager->GetFile(sFileDef { path, false }, &mRequesterA);
        QVERIFY(file);
        QVERIFY(file->Exists());
        QVERIFY(QFileInfo(path).isFile());
        QCOMPARE(file->Size(), qint64(0));

        // The holder asking again gets the same file; another requester gets nothing.
        QCOMPARE(manager->GetFile(sFileDef { path, false }, &mRequesterA), file);
        QCOMPARE(manager->GetFile(sFileDef { path, false }, &mRequesterB), static_cast<cFile*>(nullptr));
        // A release by someone else changes nothing.
        manager->ReleaseFile(file, &mRequesterB);
        // Still one entry: the holder's second request added none, and the foreign release removed
        // none.
        QCOMPARE(manager->GetNumberOfFiles(), 1);
        QCOMPARE(manager->GetFile(sFileDef { path, false }, &mRequesterB), static_cast<cFile*>(nullptr));

        file->GetTextStream() << "held" << Qt::endl;
        // The holder asked twice, yet one release is enough to empty the table: requests are not
        // counted.
        manager->ReleaseFile(file, &mRequesterA);
        QCOMPARE(manager->GetNumberOfFiles(), 0);

        cFile* second = manager->GetFile(sFileDef { path, false }, &mRequesterB);
        QVERIFY(second);
        QVERIFY(second->IsOpen());
        // The new holder reads from the start of the file, although the last one stopped writing
        // at its end.
        QCOMPARE(second->GetTextStream().readLine(), QStringLiteral("held"));
        manager->ReleaseFile(second, &mRequesterB);
    }

    // Two spellings that differ only in the separator share one entry and so one holder; two that
    // differ in case are two entries and can be held at the same time.
    void separatorsNameOneFileButCaseDoesNot()
    {
        cFileManager* manager = cFileManager::Instance();
        const QString slash = DataPath(QStringLiteral("sep/File.dat"));
        QString backslash = slash;
        // Only the separator before the file name changes. The data folder's own path keeps its
        // "/", so the path asked for is a mixed one.
        backslash.replace(GetDataFolder() + QStringLiteral("sep/"), GetDataFolder() + QStringLiteral("sep\\"));

        // A path given with "\\" names the file at the "/" path, also on disk.
        cFile* file = manager->GetFile(sFileDef { backslash, false }, &mRequesterA);
        QVERIFY(file);
        // The file keeps the spelling it was first asked for with, while the lookup and the disk
        // go by the "/" form.
        QCOMPARE(file->GetFileName(), backslash);
        QVERIFY(QFileInfo(slash).isFile());
        // Where a backslash is an ordinary character in a name, an unconverted path would leave a
        // file called "sep\File.dat" in the data folder itself. The single entry "sep" rules that
        // out.
        QCOMPARE(QDir(GetDataFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList { "sep" });
        QCOMPARE(manager->GetFile(sFileDef { slash, false }, &mRequesterB), static_cast<cFile*>(nullptr));
        QCOMPARE(manager->GetFile(sFileDef { slash, false }, &mRequesterA), file);

        cFile* other = manager->GetFile(sFileDef { DataPath(QStringLiteral("sep/file.dat")), false }, &mRequesterB);
        QVERIFY(other);
        QVERIFY(other != file);
        QCOMPARE(manager->GetNumberOfFiles(), 2);
        manager->ReleaseFile(file, &mRequesterA);
        manager->ReleaseFile(other, &mRequesterB);
        QCOMPARE(manager->GetNumberOfFiles(), 0);
    }

    // A missing requester is reported, but the request is still served, and the file then waits
    // for its first real holder.
    void nullRequesterAndNullFileAreReported()
    {
        vxtest::cReportCapture reports;
        cFileManager* manager = cFileManager::Instance();
        const QString path = DataPath(QStringLiteral("nobody.dat"));
        cFile* file = manager->GetFile(sFileDef { path, false }, nullptr);
        QVERIFY(file);
        QVERIFY(reports.HasError(QStringLiteral("No Requester Provided")));
        // Without a holder, the next requester becomes the holder.
        QCOMPARE(manager->GetFile(sFileDef { path, false }, &mRequesterA), file);
        // A has taken the empty place by asking, so B is now refused as for any held file.
        QCOMPARE(manager->GetFile(sFileDef { path, false }, &mRequesterB), static_cast<cFile*>(nullptr));
        manager->ReleaseFile(file, &mRequesterA);

        manager->ReleaseFile(nullptr, &mRequesterA);
        QVERIFY(reports.HasError(QStringLiteral("Attempt to Release a NULL File")));
        // A file that was released already is not touched again.
        manager->ReleaseFile(file, &mRequesterA);
        // The pointer came back a second time with the right requester and found no entry, so the
        // count stays at 0 instead of going wrong.
        QCOMPARE(manager->GetNumberOfFiles(), 0);
    }

    // isVersionLine is the result expected of ReadVersion and version the number it gives.
    // nextLine is what the text stream reads afterwards: the line after a version line, or the
    // first line itself when it was none, since a failed attempt must not use it up.
    void readVersion_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("isVersionLine");
        QTest::addColumn<uint>("version");
        QTest::addColumn<QString>("nextLine");

        QTest::newRow("3") << QByteArray("{START_VX_VERSION}3{END_VX_VERSION}\nbody\n") << true << 3u << "body";
        QTest::newRow("300") << QByteArray("{START_VX_VERSION}300{END_VX_VERSION}\nbody\n") << true << 300u << "body";
        // The markers alone make a version line. A number that is absent, as here, or unreadable,
        // as in the next row, gives 0 with the result still true.
        QTest::newRow("empty number") << QByteArray("{START_VX_VERSION}{END_VX_VERSION}\nbody\n") << true << 0u
                                      << "body";
        QTest::newRow("no number") << QByteArray("{START_VX_VERSION}x{END_VX_VERSION}\nbody\n") << true << 0u
                                   << "body";
        // The CR belongs to the line end: it must not count as text after the end marker, nor show
        // up at the end of "body".
        QTest::newRow("CR LF") << QByteArray("{START_VX_VERSION}7{END_VX_VERSION}\r\nbody\r\n") << true << 7u
                               << "body";
        QTest::newRow("text after end marker")
            << QByteArray("{START_VX_VERSION}3{END_VX_VERSION}x\nbody\n") << false << 0u
            << "{START_VX_VERSION}3{END_VX_VERSION}x";
        QTest::newRow("text before start marker")
            << QByteArray("x{START_VX_VERSION}3{END_VX_VERSION}\n") << false << 0u
            << "x{START_VX_VERSION}3{END_VX_VERSION}";
        QTest::newRow("lower case markers") << QByteArray("{start_vx_version}3{end_vx_version}\n") << false << 0u
                                            << "{start_vx_version}3{end_vx_version}";
        QTest::newRow("unversioned") << QByteArray("first line\nsecond\n") << false << 0u << "first line";
        // There is no line to give back here, so the next read is already at the end and yields an
        // empty string.
        QTest::newRow("empty file") << QByteArray() << false << 0u << QString();
        // Well formed except for its length: 18 + 100 + 16 = 134 characters. An unreadable number
        // would still give true and 0, so the false expected here comes from the length alone, and
        // all 134 characters must still be there for the next read.
        const QByteArray longLine = "{START_VX_VERSION}" + QByteArray(100, '1') + "{END_VX_VERSION}";
        QTest::newRow("too long for a version line") << longLine + "\n" << false << 0u << QString::fromLatin1(longLine);
    }

    void readVersion()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, isVersionLine);
        QFETCH(uint, version);
        QFETCH(QString, nextLine);

        const QString path = DataPath(QStringLiteral("version.dat"));
        QVERIFY(WriteAll(path, content));
        cFileManager* manager = cFileManager::Instance();
        cFile* file = manager->GetFile(sFileDef { path, false }, &mRequesterA);
        QVERIFY(file);

        // A value that no row expects, so an argument left alone can be told from a version that
        // was read as 0.
        ULONG wide = 12345;
        QCOMPARE(file->ReadVersion(wide), isVersionLine);
        QCOMPARE(wide, isVersionLine ? ULONG(version) : ULONG(12345));
        QCOMPARE(file->GetTextStream().readLine(), nextLine);

        // The byte form reads the same line again from the start; a version that does not fit
        // a byte reads as the highest, never as its low byte (300 would be 44).
        UBYTE narrow = 99;
        QCOMPARE(file->ReadVersion(narrow), isVersionLine);
        QCOMPARE(narrow, isVersionLine ? UBYTE(version > 255 ? 255 : version) : UBYTE(99));
        manager->ReleaseFile(file, &mRequesterA);
    }

    // Writing over a longer file leaves the old bytes past the new text in place. Here the old
    // file has 36 + 501 = 537 bytes and the new one 36 + 3 = 39, so 498 bytes have to be cut off.
    void shorterRewriteLeavesNoOldTail()
    {
        const QString path = DataPath(QStringLiteral("rewrite.dat"));
        QVERIFY(WriteAll(path, QByteArray("{START_VX_VERSION}1{END_VX_VERSION}\n") + QByteArray(500, 'o') + "\n"));
        cFileManager* manager = cFileManager::Instance();

        cFile* file = manager->GetFile(sFileDef { path, false }, &mRequesterA);
        QVERIFY(file);
        file->WriteVersion(5);
        file->GetTextStream() << "ab" << Qt::endl;
        file->Flush();
        // Cuts the file at the position the writing has reached, here byte 39, so it follows the
        // last write.
        file->Truncate();
        manager->ReleaseFile(file, &mRequesterA);
        QCOMPARE(ReadAll(path), QByteArray("{START_VX_VERSION}5{END_VX_VERSION}\nab\n"));

        // Rewind and truncate empty the file; the unversioned rewrite follows.
        file = manager->GetFile(sFileDef { path, false }, &mRequesterA);
        // With the position back at 0, the same Truncate cuts everything, so this time the cut
        // comes before the new text.
        file->Rewind();
        file->Truncate();
        QCOMPARE(file->Size(), qint64(0));
        file->GetTextStream() << "plain" << Qt::endl;
        manager->ReleaseFile(file, &mRequesterA);
        QCOMPARE(ReadAll(path), QByteArray("plain\n"));
    }

    // A read-only data folder (a write-protected card, a full-disk remount): its files are still
    // read, each said once; a rewrite fails with a report and the file stays whole. A file that
    // comes with the program is opened read-only however its folder is, and never written.
    void readOnlyFilesAreReadAndNotWritten_data()
    {
        // With false, the permissions on disk forbid writing. With true, they are left alone and
        // only the definition asks for read-only. The content must survive in both, but the
        // reports differ.
        QTest::addColumn<bool>("askedReadOnly");
        QTest::newRow("read-only folder") << false;
        QTest::newRow("asked read-only") << true;
    }
    void readOnlyFilesAreReadAndNotWritten()
    {
        QFETCH(bool, askedReadOnly);
        const QString path = DataPath(QStringLiteral("ro/settings.dat"));
        const QByteArray content("{START_VX_VERSION}1{END_VX_VERSION}\nkept\n");
        QVERIFY(WriteAll(path, content));
        const QString folder = QFileInfo(path).absolutePath();
        if (!askedReadOnly) {
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
            // The folder needs its own ban: new content is put in place as another file, which
            // takes write permission on the folder and not on the old file. The execute bit stays
            // so that the file in it can still be reached.
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        }
        vxtest::cReportCapture reports;
        // This and the next two variables start at values that the checks below refuse, so a step
        // that did not run cannot pass.
        bool replaced = true;
        QString read;
        bool readOnly = false;
        {
            // Permission bits do not bind root, so the guard has to last while the file is opened,
            // replaced and released.
            vxtest::cNoPermissionOverride obeyPermissions;
            cFileManager* manager = cFileManager::Instance();
            sFileDef definition { path, false };
            definition.mReadOnly = askedReadOnly;
            cFile* file = manager->GetFile(definition, &mRequesterA);
            QVERIFY(file);
            readOnly = file->IsOpenedReadOnly();
            ULONG version = 0;
            QVERIFY(file->ReadVersion(version));
            read = file->GetTextStream().readLine();
            replaced = file->ReplaceContent("other\n");
            manager->ReleaseFile(file, &mRequesterA);
        }
        // The permissions come back before the gathered results are checked: a failing check
        // returns at once and would leave a folder whose files cannot be removed.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        QVERIFY(readOnly);
        QCOMPARE(read, QStringLiteral("kept"));
        QVERIFY(!replaced);
        QCOMPARE(ReadAll(path), content);
        // Opening read-only on request is nothing to report, hence 0. The file that cannot be
        // written gives this line once, although it is both opened and refused a rewrite.
        QCOMPARE(reports.CountErrors(QStringLiteral("Cannot write ") + path + QStringLiteral(": it is read only")),
                 askedReadOnly ? 0 : 1);
        QVERIFY(reports.HasError(askedReadOnly ? QStringLiteral("Read-only file, not written") : QStringLiteral("Cannot write")));
        // Falling back to reading is not a failure to open, so no such line may appear.
        QCOMPARE(reports.CountErrors(QStringLiteral("Cannot open: ")), 0);
        // Nothing else was made beside it.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList { QStringLiteral("settings.dat") });
    }

    // A rewrite on a full disk fails and leaves the file whole (never cut where the disk ended).
    void aRewriteOnAFullDiskKeepsTheFileWhole()
    {
        const QString path = DataPath(QStringLiteral("full/settings.dat"));
        const QByteArray content("{START_VX_VERSION}1{END_VX_VERSION}\nold\n");
        QVERIFY(WriteAll(path, content));
        cFileManager* manager = cFileManager::Instance();
        cFile* file = manager->GetFile(sFileDef { path, false }, &mRequesterA);
        QVERIFY(file);
        vxtest::cReportCapture reports;
        bool replaced = true;
        {
            // A limit on the file size takes the place of the full disk. The old content, 36 + 4 =
            // 40 bytes, is under 64, while the 500 new bytes go past it and the write ends with
            // EFBIG. The limit is lifted with the block, before the release and the checks.
            const vxtest::cFileSizeLimit full(64);
            replaced = file->ReplaceContent(QByteArray(500, 'n'));
        }
        manager->ReleaseFile(file, &mRequesterA);
        QVERIFY(!replaced);
        // The line names the disk's reason, not the save's "Unknown error" after a short write.
        QVERIFY(reports.HasError(QStringLiteral("Cannot write: ") + path + QStringLiteral(" - ")
                                 + QString::fromLocal8Bit(std::strerror(EFBIG))));
        QCOMPARE(ReadAll(path), content);
        // Hidden files are listed too, so a leftover whose name starts with a dot would be found.
        QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden), QStringList { "settings.dat" });
    }

    void versionOperationsOnAnUnopenableFileAreReported()
    {
        vxtest::cReportCapture reports;
        // A folder stands where the file should be: it cannot be opened as a file.
        const QString path = DataPath(QStringLiteral("folder.dat"));
        QVERIFY(QDir().mkpath(path));
        cFileManager* manager = cFileManager::Instance();
        cFile* file = manager->GetFile(sFileDef { path, false }, &mRequesterA);
        // A file that could not be opened still comes back as an object; null is what a refused
        // requester gets. A caller therefore has to ask IsOpen() as well.
        QVERIFY(file);
        QVERIFY(!file->IsOpen());
        QVERIFY(reports.HasError(QStringLiteral("Not a plain file, not opened: ")));
        UBYTE version = 7;
        QVERIFY(!file->ReadVersion(version));
        // A failed read leaves the caller's variable as it was.
        QCOMPARE(version, UBYTE(7));
        file->WriteVersion(3);
        QVERIFY(reports.HasError(QStringLiteral("Cannot read version from unopened file")));
        QVERIFY(reports.HasError(QStringLiteral("Cannot write version to unopened file")));
        manager->ReleaseFile(file, &mRequesterA);
        // The unopened file took an entry in the table like any other and needed its release.
        QCOMPARE(manager->GetNumberOfFiles(), 0);
    }

    // Nothing but a plain file is opened: a FIFO would block the read, a device never end, and a
    // link would read or create a file elsewhere.
    void onlyPlainFilesAreOpened_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("fifo") << "fifo";
        QTest::newRow("link to a fifo") << "link to fifo";
        QTest::newRow("link to a device") << "link to device";
        // The target here is a plain file, so looking only at what the link leads to would let it
        // through: the link itself has to be noticed.
        QTest::newRow("link to a file elsewhere") << "link to file";
        // Opening this one for writing would create the missing target.
        QTest::newRow("link to nothing") << "dangling link";
    }
    void onlyPlainFilesAreOpened()
    {
        QFETCH(QString, kind);
        const QString path = DataPath(QStringLiteral("hostile.dat"));
        const QString elsewhere = DataPath(QStringLiteral("elsewhere/target.dat"));
        QVERIFY(QDir().mkpath(QFileInfo(elsewhere).path()));
        QFile::remove(path);
        QFile::remove(elsewhere);
        // For the link row the FIFO is made at the far end, and the link to it follows below.
        if (kind == "fifo" || kind == "link to fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(kind == "fifo" ? path : elsewhere).constData(), 0600), 0);
        if (kind == "link to file")
            QVERIFY(WriteAll(elsewhere, "kept\n"));
        // A link can be made without its target, so the dangling row needs nothing at the other
        // end.
        if (kind.startsWith("link") || kind == "dangling link")
            QVERIFY(QFile::link(kind == "link to device" ? QStringLiteral("/dev/zero") : elsewhere, path));

        vxtest::cReportCapture reports;
        cFileManager* manager = cFileManager::Instance();
        cFile* file = manager->GetFile(sFileDef { path, false }, &mRequesterA);
        QVERIFY(file);
        QVERIFY(!file->IsOpen());
        // Something does stand at the path in each row, yet Exists() is false for anything but a
        // plain file.
        QVERIFY(!file->Exists());
        QVERIFY(reports.HasError(QStringLiteral("Not a plain file, not opened: ")));
        // An unopened file reads as if at its end, with a null string, and the next line shows
        // that it refuses new content.
        QVERIFY(file->ReadBoundedLine(100).isNull());
        QVERIFY(!file->ReplaceContent("new\n"));
        manager->ReleaseFile(file, &mRequesterA);
        // Neither the opening nor the attempt to replace the content may have reached the far end:
        // no target was created here, and the existing one below keeps its bytes.
        if (kind == "dangling link")
            QVERIFY(!QFileInfo::exists(elsewhere));
        if (kind == "link to file")
            QCOMPARE(ReadAll(elsewhere), QByteArray("kept\n"));
        QFile::remove(path);
        QFile::remove(elsewhere);
    }

    // A line longer than asked for gives its first characters and is skipped whole; the next line
    // reads as it is.
    void boundedLinesSkipTheRestOfALongLine_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QList<bool>>("tooLong");
        QTest::newRow("short") << QByteArray("abc\nde\n") << QStringList { "abc", "de" } << QList<bool> { false, false };
        // The limit of 4 does not count the line end: "abcd" fits and is not marked, while "abcde"
        // in the next row gives "abcd" and is.
        QTest::newRow("exactly the limit") << QByteArray("abcd\nx\n") << QStringList { "abcd", "x" }
                                           << QList<bool> { false, false };
        QTest::newRow("one more") << QByteArray("abcde\nx\n") << QStringList { "abcd", "x" }
                                  << QList<bool> { true, false };
        QTest::newRow("much longer") << QByteArray(100000, 'a') + "\nx\n" << QStringList { "aaaa", "x" }
                                     << QList<bool> { true, false };
        // With no line end to look for, skipping the rest has to stop at the end of the file.
        QTest::newRow("long last line") << QByteArray(40000, 'a') << QStringList { "aaaa" } << QList<bool> { true };
    }
    void boundedLinesSkipTheRestOfALongLine()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, lines);
        QFETCH(QList<bool>, tooLong);
        const QString path = DataPath(QStringLiteral("lines.dat"));
        QVERIFY(WriteAll(path, content));
        cFileManager* manager = cFileManager::Instance();
        cFile* file = manager->GetFile(sFileDef { path, false }, &mRequesterA);
        QVERIFY(file);
        for (int i = 0; i < lines.size(); ++i) {
            // Starts as the opposite of what the row expects, so the call has to set it both ways,
            // to false as well as to true.
            bool cut = !tooLong.at(i);
            QCOMPARE(file->ReadBoundedLine(4, &cut), lines.at(i));
            QCOMPARE(cut, tooLong.at(i));
        }
        // A null string marks the end of the file; the flag may be left out.
        QVERIFY(file->ReadBoundedLine(4).isNull());
        manager->ReleaseFile(file, &mRequesterA);
    }

    void textIsLatin1BothWays()
    {
        const QString path = DataPath(QStringLiteral("latin1.dat"));
        const QString text = QStringLiteral("Gr\u00f6\u00dfe \u00e9t\u00e9 \u00ff");
        cFileManager* manager = cFileManager::Instance();
        cFile* file = manager->GetFile(sFileDef { path, false }, &mRequesterA);
        file->GetTextStream() << text << Qt::endl;
        manager->ReleaseFile(file, &mRequesterA);
        // The raw bytes are compared because a round trip alone proves little: UTF-8 in both
        // directions would also read back correctly, but it stores two bytes for each accented
        // letter.
        QCOMPARE(ReadAll(path), text.toLatin1() + "\n");

        file = manager->GetFile(sFileDef { path, false }, &mRequesterA);
        QCOMPARE(file->GetTextStream().readLine(), text);
        manager->ReleaseFile(file, &mRequesterA);
    }

    void replaceContentSwapsTheWholeFile()
    {
        const QString path = DataPath(QStringLiteral("whole/replace.dat"));
        QVERIFY(WriteAll(path, QByteArray(1000, 'x')));
        cFileManager* manager = cFileManager::Instance();
        cFile* file = manager->GetFile(sFileDef { path, false }, &mRequesterA);
        QVERIFY(file->ReplaceContent("new\ncontent\n"));
        QCOMPARE(ReadAll(path), QByteArray("new\ncontent\n"));
        // The held file now reads the new content from the start.
        QCOMPARE(file->GetTextStream().readLine(), QStringLiteral("new"));
        // 4 + 8 = 12 bytes. The path now names another file, so a handle left on the old one would
        // still tell 1000.
        QCOMPARE(file->Size(), qint64(12));
        manager->ReleaseFile(file, &mRequesterA);
        // No temporary file is left beside it.
        QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files), QStringList { QStringLiteral("replace.dat") });
    }

    // A file that already holds the bytes is left as it is (same inode, nothing written, so a full
    // or read-only disk does not matter); any other is written, and where the disk is full that
    // fails with the reason as before.
    void aFileThatHoldsTheBytesIsNotWrittenAgain_data()
    {
        // A null value means that there is no file at all, while an empty one means a file of 0
        // bytes; the test tells them apart with isNull().
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("written");
        QTest::newRow("same bytes") << QByteArray("3\nAdmin\n") << QByteArray("3\nAdmin\n") << false;
        QTest::newRow("both empty") << QByteArray("") << QByteArray("") << false;
        // The sizes agree, so only a comparison of the bytes themselves finds the difference.
        QTest::newRow("same size, one byte other") << QByteArray("3\nAdmin\n") << QByteArray("3\nAdmiN\n") << true;
        QTest::newRow("longer") << QByteArray("abc") << QByteArray("abcd") << true;
        QTest::newRow("shorter") << QByteArray("abcd") << QByteArray("abc") << true;
        QTest::newRow("missing") << QByteArray() << QByteArray("abc") << true;
    }

    void aFileThatHoldsTheBytesIsNotWrittenAgain()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, content);
        QFETCH(bool, written);
        const QString path = DataPath(QStringLiteral("same/file.dat"));
        QVERIFY(CreateFolderForFile(path));
        if (!before.isNull())
            QVERIFY(WriteAll(path, before));
        // Shows whether the path still names the same file: a replacement brings a new inode, a
        // file left alone keeps its own.
        const quint64 inode = vxtest::InodeOf(path);

        QString reason;
        bool stored = false;
        {
            // With no byte allowed, a save that succeeds cannot have written any content. For two
            // empty contents the limit proves nothing, and the inode check below has to do it.
            const vxtest::cFileSizeLimit full(0);
            stored = WriteWholeFile(path, content, &reason);
        }
        QCOMPARE(stored, !written);
        QCOMPARE(reason.isEmpty(), !written);
        // This holds in each row: either nothing needed writing, or the failed save left the old
        // file, or its absence, as it was.
        QCOMPARE(vxtest::InodeOf(path), inode);
        QCOMPARE(QFileInfo::exists(path), !before.isNull());

        // With room on the disk the file that differs is replaced.
        QVERIFY(WriteWholeFile(path, content));
        QCOMPARE(ReadAll(path), content);
        // Even with room on the disk, equal content must not lead to a new file.
        QCOMPARE(vxtest::InodeOf(path) != inode, written);

        // A held file given its own content again keeps it and still reads from the start.
        cFileManager* manager = cFileManager::Instance();
        cFile* file = manager->GetFile(sFileDef { path, false }, &mRequesterA);
        QVERIFY(file);
        const quint64 held = vxtest::InodeOf(path);
        {
            const vxtest::cFileSizeLimit full(0);
            QVERIFY(file->ReplaceContent(content));
        }
        // The held file came through ReplaceContent under a limit of 0, so it was recognised as
        // equal too and not replaced.
        QCOMPARE(vxtest::InodeOf(path), held);
        QCOMPARE(file->GetTextStream().readAll().toLatin1(), content);
        manager->ReleaseFile(file, &mRequesterA);
    }

    // A folder of the file's chain swapped for a link once the chain is checked: the write stays in
    // the folder that was checked (now under another name) and nothing reaches where the link leads.
    void aFolderSwappedForALinkMidWriteIsNotFollowed()
    {
        const QString folder = DataPath(QStringLiteral("Libraries"));
        const QString path = folder + QStringLiteral("/Library.dat");
        QVERIFY(WriteAll(path, "old"));
        QTemporaryDir outside;
        QVERIFY(outside.isValid());
        int swaps = 0;
        // Called with the path of the file while the write is under way. The rename comes first
        // because the link needs the folder's name to be free, and only a swap in which both steps
        // worked is counted.
        SetOwnFileWholeWriteHook([&](const QString& written) {
            if (written == path && QFile::rename(folder, folder + QStringLiteral(".moved"))
                && QFile::link(outside.path(), folder))
                ++swaps;
        });
        QString reason;
        const bool written = WriteWholeFile(path, "new", &reason);
        // Taken off before the checks, which may return early: the hook refers to local variables
        // of this function, and a later save would still call it.
        SetOwnFileWholeWriteHook(nullptr);
        // Without exactly one swap, the checks below would pass without having tested anything.
        QCOMPARE(swaps, 1);
        QCOMPARE(QDir(outside.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        QVERIFY2(written, qPrintable(reason));
        // The old folder name now leads outside, so the result has to be looked for under the new
        // one.
        QCOMPARE(ReadAll(folder + QStringLiteral(".moved/Library.dat")), QByteArray("new"));
        QCOMPARE(QDir(folder + QStringLiteral(".moved")).entryList(QDir::Files | QDir::Hidden),
                 QStringList { QStringLiteral("Library.dat") });
    }

    void moveAndCopy()
    {
        const QString path = DataPath(QStringLiteral("mc/source.dat"));
        const QString copy = DataPath(QStringLiteral("mc/copies/copy.dat"));
        const QString moved = DataPath(QStringLiteral("mc/moved/moved.dat"));
        QVERIFY(WriteAll(path, "payload\n"));
        cFileManager* manager = cFileManager::Instance();

        cFile* file = manager->GetFile(sFileDef { path, false }, &mRequesterA);
        // The folder mc/copies does not exist yet; the copy makes it, as the move below makes
        // mc/moved.
        file->Copy(copy);
        QCOMPARE(ReadAll(copy), QByteArray("payload\n"));
        // The copy closed the file; asking again opens it.
        QCOMPARE(manager->GetFile(sFileDef { path, false }, &mRequesterA), file);
        QVERIFY(file->IsOpen());

        file->Move(moved);
        QCOMPARE(ReadAll(moved), QByteArray("payload\n"));
        QVERIFY(file->IsOpen());
        // The held file does not follow its content: it is open again on an empty file, while the
        // 8 bytes are at the new path.
        QCOMPARE(file->Size(), qint64(0));
        manager->ReleaseFile(file, &mRequesterA);
    }

    void filesStillOpenAtDestructionAreReported()
    {
        vxtest::cReportCapture reports;
        cFile* file = cFileManager::Instance()->GetFile(sFileDef { DataPath(QStringLiteral("left.dat")), false },
                                                        &mRequesterA);
        QVERIFY(file);
        // The file is left unreleased on purpose, and its pointer is not used from here on.
        cFileManager::DestroyInstance();
        QCOMPARE(reports.CountErrors(QStringLiteral("File not Closed")), 1);
        // The next pass gets a new, empty manager.
        QCOMPARE(cFileManager::Instance()->GetNumberOfFiles(), 0);
    }

    // A program killed (kill -9) right after a save finds the file whole on its next start: the
    // last save it reported, or a later one, never a part of one.
    void aFileSavedJustBeforeAKillIsWhole()
    {
        const QString path = DataPath(QStringLiteral("Patches/Patch1.dat"));
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        for (int kill = 0; kill < 3; ++kill) {
            QProcess probe;
            probe.setProgram(QCoreApplication::applicationDirPath() + QStringLiteral("/vxsaveprobe"));
            probe.setArguments({ path });
            probe.start();
            QVERIFY(probe.waitForStarted());
            // Killed at once after a save it reported, later each time.
            QByteArray said;
            // Stands for no save reported yet. It is below 0, so even the first round waits for
            // one.
            int last = -1;
            // The rounds wait until save 0, 5 and 10 has been reported. The loop also ends when
            // the probe stops by itself, so a failing probe does not hang the test.
            while (last < kill * 5 && probe.state() == QProcess::Running) {
                probe.waitForReadyRead(100);
                said += probe.readAllStandardOutput();
                // A read can end inside a line, so all the output is split afresh each time. A
                // number cut short, such as 1 for 12, is never above the real one and cannot raise
                // last too far.
                const QList<QByteArray> lines = said.split('\n');
                for (const QByteArray& line : lines)
                    if (line.startsWith("saved "))
                        last = qMax(last, line.mid(6).toInt());
            }
            probe.kill();
            QVERIFY(probe.waitForFinished(10000));
            // Without a report the probe failed on its own, and its error text is shown. The
            // report also matters because the file of the round before is still there: only after
            // a save by this run does the content belong to it.
            QVERIFY2(last >= 0, probe.readAllStandardError().constData());
            const QByteArray content = ReadAll(path);
            const qsizetype end = content.indexOf('\n');
            QVERIFY(end > 0);
            const int generation = content.left(end).toInt();
            // The kill can fall after a further save whose line was not read, so with last at 5
            // the file may hold 6. A lower number would mean that a reported save was lost.
            QVERIFY2(generation >= last, qPrintable(QStringLiteral("%1 < %2").arg(generation).arg(last)));
            // All 262144 bytes must be the one value of that generation, so a shortened file or a
            // mix of two saves is found.
            QCOMPARE(content.mid(end + 1), QByteArray(256 * 1024, static_cast<char>(generation % 256)));
        }
    }

    void tableIsSafeFromTwoThreadsAtOnce()
    {
        // Two threads (as the GUI thread and the pump) ask for and release the same few files;
        // a file must never be held by both, and every one must be gone at the end.
        constexpr int kPaths = 3;
        constexpr int kRounds = 1500;
        QStringList paths;
        for (int i = 0; i < kPaths; ++i)
            paths << DataPath(QStringLiteral("threads/%1.dat").arg(i));
        // One slot for each path, with the requester that believes it holds the file, or null.
        // This record is separate from the manager's table and so can contradict it.
        std::atomic<void*> holders[kPaths] = {};
        std::atomic<int> overlaps { 0 };
        std::atomic<int> acquired { 0 };
        cFileManager* manager = cFileManager::Instance();

        const auto work = [&](void* requester) {
            for (int round = 0; round < kRounds; ++round) {
                // Both threads go through the paths in the same order, 0, 1, 2, 0 and so on, which
                // makes them meet. A refused request gives up the round instead of waiting.
                const int index = round % kPaths;
                cFile* file = manager->GetFile(sFileDef { paths.at(index), false }, requester);
                if (!file)
                    continue;
                ++acquired;
                void* expected = nullptr;
                // Succeeds only if the slot was null. If it was not, the other thread holds the
                // same file at this moment, and that is counted as an overlap.
                if (!holders[index].compare_exchange_strong(expected, requester))
                    ++overlaps;
                file->Rewind();
                file->GetTextStream() << round << Qt::endl;
                file->Flush();
                file->Truncate();
                // Cleared before the release: right after it the other thread may get the file,
                // and a slot still taken would count as an overlap that never was.
                holders[index].store(nullptr);
                manager->ReleaseFile(file, requester);
            }
        };
        // The threads need different requesters, since the same one would be given a held file
        // again as its holder.
        std::unique_ptr<QThread> pump(QThread::create(work, static_cast<void*>(&mRequesterB)));
        pump->start();
        work(&mRequesterA);
        // The work refers to local variables, so the counters are read and the function left only
        // after the thread has ended.
        QVERIFY(pump->wait(60000));

        QCOMPARE(overlaps.load(), 0);
        // If every request had been refused, there would be no overlaps either, and the check
        // above would mean nothing.
        QVERIFY(acquired.load() > 0);
        QCOMPARE(manager->GetNumberOfFiles(), 0);
        for (const QString& path : paths)
            QVERIFY(QFileInfo(path).isFile());
    }
};

VX_TEST_CLASS(tst_FileManager)

} // namespace tst_filemanager

#include "tst_filemanager.moc"
