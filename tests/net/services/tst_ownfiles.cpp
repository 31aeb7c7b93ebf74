// The one way the program opens its own files: links at the file or among the folders below a
// base folder, folders, FIFOs, sockets, devices and sparse giants in place of a file or a folder
// (each refusal naming what is there), the size limits and the tail read, and the refusals said
// once.
#include "net/services/ownfiles.h"
#include "support/testregistry.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace tst_ownfiles {

// A base folder with an outside folder beside it; the base is one of the program's folders for
// the test's duration.
struct sOwnFilesFixture
{
    // The members are destroyed after the destructor's body, so the base folder is struck from the
    // program's folders before it is removed from the disk.
    QTemporaryDir mDir;
    QString mBase;
    QString mOutside;

    sOwnFilesFixture()
    {
        mBase = mDir.filePath(QStringLiteral("base"));
        mOutside = mDir.filePath(QStringLiteral("outside"));
        // Makes the base folder along with Data, so tests can put files into Data directly. Deeper
        // folders are left for the code under test to make.
        QDir().mkpath(mBase + QStringLiteral("/Data"));
        QDir().mkpath(mOutside);
        // The base folders and the refusals are kept outside the fixture and shared by the whole
        // process. Both are set here and put back in the destructor, which also runs when a failed
        // check leaves the test early.
        SetExtraOwnBaseFolders({ mBase });
        ResetOwnFileRefusals();
    }
    ~sOwnFilesFixture()
    {
        SetExtraOwnBaseFolders({});
        ResetOwnFileRefusals();
    }
    QString Base(const QString& name) const { return mBase + QLatin1Char('/') + name; }
    QString Outside(const QString& name) const { return mOutside + QLatin1Char('/') + name; }
    QStringList OutsideEntries() const
    {
        // Hidden entries are listed too, so a file with a leading dot left in the outside folder
        // would be noticed.
        return QDir(mOutside).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
};

// Writes with a plain QFile and not with the functions under test, so the set-up does not depend
// on them. A short write counts as a failure.
bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// A socket bound at `path` (left there when the socket is closed).
bool MakeSocket(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    // Zeroed first, so the name copied into it is followed by a terminating zero.
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    // A name as long as the array is turned down too, to leave room for that zero: an array of 108
    // bytes takes a name of 107.
    if (name.size() >= qsizetype(sizeof(address.sun_path)))
        return false;
    std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // The bind makes the entry in the folder, and it is skipped when no socket could be made.
    const bool bound = socket >= 0 && ::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    if (socket >= 0)
        ::close(socket);
    return bound;
}

// A file that cannot be opened gives the same empty result as an empty one, so the tests compare
// with content that is not empty.
QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each test makes its own sOwnFilesFixture and puts something at a path below its base folder. An
// opening that fails is judged by its result, by the refusal text handed back, and by the list
// that TakeOwnFileRefusals returns. What lies in the outside folder shows whether anything was
// reached through a link.
class tst_OwnFiles : public QObject
{
    Q_OBJECT

private slots:
    void aPlainFileIsOpenedAndMissingFoldersAreMade();
    void aMissingFileIsNoRefusal();
    void whatIsNoPlainFileIsRefusedAndNothingOutsideChanges_data();
    void whatIsNoPlainFileIsRefusedAndNothingOutsideChanges();
    void aRefusalIsSaidOnce();
    void aWholeReadIsBoundedByTheKindsLimit();
    void theTailReadOfAGiantSparseFileIsBoundedAndStartsAtALine();
    void aFileReplacedWholeIsEmptiedOnlyWhenPlain();
    void aWholeWriteKeepsTheModeAndRefusesALink();
};

void tst_OwnFiles::aPlainFileIsOpenedAndMissingFoldersAreMade()
{
    sOwnFilesFixture fixture;
    // SRAM and New do not exist yet; opening with Create has to make both.
    const QString path = fixture.Base(QStringLiteral("Data/SRAM/New/File.dat"));
    QFile file;
    QString refusal;
    QVERIFY2(OpenOwnFile(file, path, eOwnFileAccess::Create, &refusal), qPrintable(refusal));
    QVERIFY(file.write("abc") == 3);
    file.close();
    QCOMPARE(ReadBytes(path), QByteArray("abc"));
    // Blocking again once known plain: a read waits for data as usual.
    const int descriptor = OpenOwnFileDescriptor(path, eOwnFileAccess::Read);
    QVERIFY(descriptor >= 0);
    QCOMPARE(::fcntl(descriptor, F_GETFL) & O_NONBLOCK, 0);
    // With this flag the descriptor is closed when the process executes another program, so the
    // file does not stay open there.
    QVERIFY(::fcntl(descriptor, F_GETFD) & FD_CLOEXEC);
    ::close(descriptor);
    // Taken last, so it covers both openings: a plain file leaves no refusal behind.
    QVERIFY(TakeOwnFileRefusals().isEmpty());
}

void tst_OwnFiles::aMissingFileIsNoRefusal()
{
    sOwnFilesFixture fixture;
    bool missing = false;
    QFile file;
    // A missing file is reported through the last argument, which lets a caller tell it from a
    // refusal.
    QVERIFY(!OpenOwnFile(file, fixture.Base(QStringLiteral("Data/None.dat")), eOwnFileAccess::Read, nullptr, {},
                         &missing));
    QVERIFY(missing);
    QVERIFY(!OpenOwnFile(file, fixture.Base(QStringLiteral("Data/NoFolder/None.dat")), eOwnFileAccess::ReadWrite,
                         nullptr, {}, &missing));
    QVERIFY(missing);
    // ReadWrite works on what is there: unlike Create, it must not make the missing folder.
    QVERIFY(!QFileInfo::exists(fixture.Base(QStringLiteral("Data/NoFolder"))));
    QVERIFY(TakeOwnFileRefusals().isEmpty());
}

void tst_OwnFiles::whatIsNoPlainFileIsRefusedAndNothingOutsideChanges_data()
{
    // The path opened and the path the refusal names are below the base folder, or absolute; in
    // the refusal's text %1 is the named path and %2 the outside folder.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("path");
    // What the refusal must name. It differs from the path opened where a folder on the way is at
    // fault: opening Data/SRAM/Audio Core SRAM then names Data/SRAM.
    QTest::addColumn<QString>("named");
    QTest::addColumn<QString>("said");
    // The marks stay unfilled here because the temporary folders come into being in the test
    // itself, which puts their paths in.
    const QString linked = QStringLiteral("%1 is a link to %2. Links are not followed for the program's own files: ");
    const auto notPlain = [](const char* there) {
        return QStringLiteral("%1 is not a plain file (") + there + QStringLiteral(" is there): it is not opened.");
    };
    const auto notFolder = [](const char* there) {
        return QStringLiteral("%1 is not a folder (") + there + QStringLiteral(" is there): it is not opened.");
    };
    QTest::newRow("a file linked to an outside file")
        << "file link" << "Data/PatchMap.dat" << "Data/PatchMap.dat" << linked + "replace the link with a plain file.";
    // Opening such a link for creation would normally make the file it leads to, so the outside
    // folder must still be without it afterwards.
    QTest::newRow("a file linked to a missing outside file")
        << "dangling link" << "Data/lock" << "Data/lock" << linked + "replace the link with a plain file.";
    QTest::newRow("a folder linked to an outside folder")
        << "folder link" << "Data/SRAM/Audio Core SRAM" << "Data/SRAM" << linked + "replace the link with a folder.";
    QTest::newRow("a folder in place of the file")
        << "folder" << "Data/EventLog.log" << "Data/EventLog.log" << notPlain("a folder");
    QTest::newRow("a FIFO in place of the file")
        << "fifo" << "Data/EventLog.log" << "Data/EventLog.log" << notPlain("a FIFO");
    QTest::newRow("a socket in place of the file")
        << "socket" << "Data/EventLog.log" << "Data/EventLog.log" << notPlain("a socket");
    // A device that is already there, since making one takes special rights. Its path is absolute
    // and lies outside the base folder.
    QTest::newRow("a device in place of the file")
        << "device" << "/dev/null" << "/dev/null" << notPlain("a device");
    QTest::newRow("a file where a folder belongs")
        << "file as folder" << "Data/SRAM/Audio Core SRAM" << "Data/SRAM" << notFolder("a file");
    QTest::newRow("a FIFO where a folder belongs")
        << "fifo as folder" << "Data/SRAM/Audio Core SRAM" << "Data/SRAM" << notFolder("a FIFO");
    QTest::newRow("a socket where a folder belongs")
        << "socket as folder" << "Data/SRAM/Audio Core SRAM" << "Data/SRAM" << notFolder("a socket");
    QTest::newRow("a device where a folder belongs")
        << "device as folder" << "/dev/null/Audio Core SRAM" << "/dev/null" << notFolder("a device");
}

void tst_OwnFiles::whatIsNoPlainFileIsRefusedAndNothingOutsideChanges()
{
    QFETCH(QString, kind);
    QFETCH(QString, path);
    QFETCH(QString, named);
    QFETCH(QString, said);
    sOwnFilesFixture fixture;
    // An absolute path is taken as it is; the others are put below this fixture's base folder.
    const auto at = [&](const QString& name) { return name.startsWith('/') ? name : fixture.Base(name); };
    const QString full = at(path);
    QVERIFY(WriteBytes(fixture.Outside(QStringLiteral("target")), "outside"));
    const QString folder = fixture.Base(QStringLiteral("Data/SRAM"));
    if (kind == QLatin1String("file link")) {
        QVERIFY(QFile::link(fixture.Outside(QStringLiteral("target")), full));
        // Both marks are filled in one call, so a percent sign in the first path cannot be taken
        // for the second mark.
        said = said.arg(at(named), fixture.Outside(QStringLiteral("target")));
    } else if (kind == QLatin1String("dangling link")) {
        QVERIFY(QFile::link(fixture.Outside(QStringLiteral("made")), full));
        said = said.arg(at(named), fixture.Outside(QStringLiteral("made")));
    } else if (kind == QLatin1String("folder link")) {
        // The link stands at the folder, not at the file, so a file made through it would turn up
        // in the outside folder.
        QVERIFY(QFile::link(fixture.mOutside, folder));
        said = said.arg(at(named), fixture.mOutside);
    } else {
        // The device rows match none of these branches: there is nothing to make, and only the
        // text is filled in.
        if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(full));
        else if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(full).constData(), 0600), 0);
        else if (kind == QLatin1String("socket"))
            QVERIFY(MakeSocket(full));
        else if (kind == QLatin1String("file as folder"))
            QVERIFY(WriteBytes(folder, "a file"));
        else if (kind == QLatin1String("fifo as folder"))
            QCOMPARE(::mkfifo(QFile::encodeName(folder).constData(), 0600), 0);
        else if (kind == QLatin1String("socket as folder"))
            QVERIFY(MakeSocket(folder));
        said = said.arg(at(named));
    }
    // Taken after the set-up, so the target file is already in the list and any difference later
    // comes from the openings.
    const QStringList before = fixture.OutsideEntries();

    // All four kinds must give the same refusal. Create and Replace matter most, as they could
    // make or empty a file at the other end of a link.
    for (const eOwnFileAccess access :
         { eOwnFileAccess::Read, eOwnFileAccess::ReadWrite, eOwnFileAccess::Create, eOwnFileAccess::Replace }) {
        QElapsedTimer elapsed;
        elapsed.start();
        // Made anew in each round, so the text of an earlier refusal cannot pass for this one.
        QString refusal;
        QFile file;
        QVERIFY(!OpenOwnFile(file, full, access, &refusal));
        // A FIFO never makes the open wait for a writer or a reader.
        QVERIFY2(elapsed.elapsed() < 5000, qPrintable(QString::number(elapsed.elapsed())));
        QCOMPARE(refusal, said);
    }
    QByteArray content;
    QVERIFY(!ReadOwnFile(full, 1024, &content));
    QVERIFY(!ReadOwnFileTail(full, 1024, &content));
    // Only a link or something else than a folder among the folders makes the way to the file
    // itself unusable.
    const bool folderRefused = kind == QLatin1String("folder link") || kind.endsWith(QLatin1String(" as folder"));
    QCOMPARE(OwnFolderPathIsReal(full), !folderRefused);

    QCOMPARE(fixture.OutsideEntries(), before);
    // The target still has its content, so Replace did not empty it through the link.
    QCOMPARE(ReadBytes(fixture.Outside(QStringLiteral("target"))), QByteArray("outside"));
    const QStringList refusals = TakeOwnFileRefusals();
    // Four openings, two reads and the folder check lead to a single entry, with the same text
    // that the openings handed back.
    QCOMPARE(refusals, QStringList({ said }));
}

void tst_OwnFiles::aRefusalIsSaidOnce()
{
    sOwnFilesFixture fixture;
    const QString path = fixture.Base(QStringLiteral("Data/Preferences.dat"));
    // The file linked to does not exist; the last check makes sure that four attempts with Create
    // have not made it.
    QVERIFY(QFile::link(fixture.Outside(QStringLiteral("prefs")), path));
    for (int attempt = 0; attempt < 3; ++attempt)
        QVERIFY(OpenOwnFileDescriptor(path, eOwnFileAccess::Create) < 0);
    const QStringList refusals = TakeOwnFileRefusals();
    QCOMPARE(refusals.size(), 1);
    QVERIFY2(refusals.first().startsWith(path + QStringLiteral(" is a link to ")), qPrintable(refusals.first()));
    // Taking the list empties it, but the refusal still counts as said: a further attempt fails as
    // before and adds nothing.
    QVERIFY(OpenOwnFileDescriptor(path, eOwnFileAccess::Create) < 0);
    QVERIFY(TakeOwnFileRefusals().isEmpty());
    QVERIFY(!QFileInfo::exists(fixture.Outside(QStringLiteral("prefs"))));
}

void tst_OwnFiles::aWholeReadIsBoundedByTheKindsLimit()
{
    sOwnFilesFixture fixture;
    const QString path = fixture.Base(QStringLiteral("Data/Library.dat"));
    QVERIFY(WriteBytes(path, QByteArray(100, 'x')));
    QByteArray content;
    QString refusal;
    // The limit is inclusive: 100 bytes pass with a limit of 100 and are refused with 99.
    QVERIFY(ReadOwnFile(path, 100, &content, &refusal));
    QCOMPARE(content.size(), 100);
    // Emptied so that the check below speaks for the second call: a file over the limit gives no
    // content at all, not its first 99 bytes.
    content.clear();
    QVERIFY(!ReadOwnFile(path, 99, &content, &refusal));
    QVERIFY(content.isEmpty());
    QVERIFY2(refusal.contains(QStringLiteral("100 bytes, at most 99")), qPrintable(refusal));
}

void tst_OwnFiles::theTailReadOfAGiantSparseFileIsBoundedAndStartsAtALine()
{
    sOwnFilesFixture fixture;
    const QString path = fixture.Base(QStringLiteral("Data/EventLog.log"));
    {
        // The block closes the file at its end, so the lines have left QFile's buffer before the
        // tail is read.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 2 GB of holes, then two lines: the first one cut by the tail.
        if (!file.resize(qint64(2) * 1024 * 1024 * 1024))
            QSKIP("the file system takes no sparse 2 GB file");
        QVERIFY(file.seek(file.size()));
        file.write(QByteArray(30, 'a') + "\nlast line\n");
    }
    QByteArray content;
    // The last 20 bytes are nine a's, a line break and the ten bytes of the last line. The tail
    // thus starts inside the first line, and that remainder is dropped up to its line break.
    QVERIFY(ReadOwnFileTail(path, 20, &content));
    QCOMPARE(content, QByteArray("last line\n"));
    // A shorter file is read whole, its first line included.
    QVERIFY(WriteBytes(path, "one\ntwo\n"));
    // Eight bytes fit into the 20, so the read starts at the beginning of the file and there is no
    // cut line to drop.
    QVERIFY(ReadOwnFileTail(path, 20, &content));
    QCOMPARE(content, QByteArray("one\ntwo\n"));
}

void tst_OwnFiles::aFileReplacedWholeIsEmptiedOnlyWhenPlain()
{
    sOwnFilesFixture fixture;
    const QString path = fixture.Base(QStringLiteral("Data/Show.tar.part"));
    QVERIFY(WriteBytes(path, "old content"));
    // Replace has to empty the file when opening it. If it did not, writing three bytes over "old
    // content" would leave "new content".
    const int descriptor = OpenOwnFileDescriptor(path, eOwnFileAccess::Replace);
    QVERIFY(descriptor >= 0);
    QCOMPARE(::write(descriptor, "new", 3), ssize_t(3));
    ::close(descriptor);
    QCOMPARE(ReadBytes(path), QByteArray("new"));
    QVERIFY(SyncOwnFolder(fixture.Base(QStringLiteral("Data"))));
}

// A whole write replaces the file's content and keeps its mode, leaving nothing beside it; a link
// in place of the file is refused and what it leads to stays as it was.
void tst_OwnFiles::aWholeWriteKeepsTheModeAndRefusesALink()
{
    sOwnFilesFixture fixture;
    // The folder Prefs does not exist yet, so the first write has to make it.
    const QString path = fixture.Base(QStringLiteral("Data/Prefs/Preferences.dat"));
    QVERIFY(WriteOwnFileWhole(path, "first"));
    // Set between the two writes, so the second one meets a file whose mode it has to carry over.
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    QString refusal;
    QVERIFY2(WriteOwnFileWhole(path, "second"), qPrintable(refusal));
    QCOMPARE(ReadBytes(path), QByteArray("second"));
    // Qt reports the rights of the current user beside those of the owner. Here they are the same
    // person, so the two flags set above come back as four.
    QCOMPARE(QFile::permissions(path), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    // Hidden files are listed too, so a temporary file left over from the write would be found
    // whatever its name.
    QCOMPARE(QDir(fixture.Base(QStringLiteral("Data/Prefs"))).entryList(QDir::Files | QDir::Hidden),
             QStringList { QStringLiteral("Preferences.dat") });

    QVERIFY(WriteBytes(fixture.Outside(QStringLiteral("target")), "outside"));
    const QString linked = fixture.Base(QStringLiteral("Data/Prefs/Linked.dat"));
    QVERIFY(QFile::link(fixture.Outside(QStringLiteral("target")), linked));
    QVERIFY(!WriteOwnFileWhole(linked, "through", &refusal));
    QVERIFY2(refusal.contains(QStringLiteral("is a link to")), qPrintable(refusal));
    QCOMPARE(ReadBytes(fixture.Outside(QStringLiteral("target"))), QByteArray("outside"));
    // The link is still a link: the refused write has neither followed it nor put a plain file in
    // its place.
    QVERIFY(QFileInfo(linked).isSymLink());
}

VX_TEST_CLASS(tst_OwnFiles)

} // namespace tst_ownfiles

#include "tst_ownfiles.moc"
