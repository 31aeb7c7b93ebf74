// The single-instance guard: a second holder is refused while the first lives, and a lock left by
// a process that is gone never locks the user out.
#include "editor/app/singleinstanceguard.h"
#include "support/testregistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

namespace tst_singleinstanceguard {

// Exercises cSingleInstanceGuard against real lock files in temporary folders, so no test touches
// the lock of an editor in use. A guard is built from a key and a folder, and its lock file is the
// key plus ".lock" in that folder. IsFirstInstance takes the lock or reports that it could not,
// and a refused guard can be asked again later; destroying the holder frees the lock. The rivals
// are a second guard in this process, a shell process holding the same file, a leftover file, and
// a link or folder standing where the lock file belongs.
class tst_SingleInstanceGuard : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs each private slot as a test, except that a slot ending in _data only fills the
    // table for the slot of the same name. The two names must therefore change together, or the
    // test finds no rows.
    void secondHolderIsRefused();
    void lockOfAnotherProcess_data();
    void lockOfAnotherProcess();
    void defaultFolderIsPrivate();
    void aLockPathThatIsNoPlainFileIsSaidAndNothingIsMadeOutside_data();
    void aLockPathThatIsNoPlainFileIsSaidAndNothingIsMadeOutside();

private:
    // Kept out of the slots section so that Qt Test does not run it as a test.
    static void WriteLockFile(const QString& path, qint64 pid, const QString& application);
};

// Writes three lines: process id, application name and this machine's host name. For 999999 and
// "dravo-editor" the file reads 999999, dravo-editor, then the host. It takes no flock, so the
// file alone claims an owner.
void tst_SingleInstanceGuard::WriteLockFile(const QString& path, qint64 pid, const QString& application)
{
    // The destructor closes and flushes the file on return, so the text is on disk before a guard
    // looks at it.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArray::number(pid) + '\n' + application.toUtf8() + '\n' + QSysInfo::machineHostName().toUtf8() + '\n');
}

void tst_SingleInstanceGuard::secondHolderIsRefused()
{
    QTemporaryDir folder;
    // Held by pointer so that the test can end this guard halfway through, while the folder and
    // the other guards live on.
    auto first = std::make_unique<cSingleInstanceGuard>(QStringLiteral("VX Dravo Editor"), folder.path());
    QVERIFY(first->IsFirstInstance());
    // Asking again must not make the holder refuse itself.
    QVERIFY(first->IsFirstInstance());
    QVERIFY(QFile::exists(folder.filePath(QStringLiteral("VX Dravo Editor.lock"))));
    {
        // A flock belongs to the open file and not to the process, so two guards in one process
        // can stand for two editors. This one is destroyed at the end of the block, while the
        // first still holds the lock.
        cSingleInstanceGuard second(QStringLiteral("VX Dravo Editor"), folder.path());
        QVERIFY(!second.IsFirstInstance());
    }
    // Another key is another guard.
    cSingleInstanceGuard other(QStringLiteral("Other"), folder.path());
    // Taken while the first guard still holds its own lock in the same folder, so the key alone
    // separates them.
    QVERIFY(other.IsFirstInstance());
    // Destroying the holder has to free the lock and also remove its file, which the next check
    // looks for.
    first.reset();
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("VX Dravo Editor.lock"))));
    cSingleInstanceGuard third(QStringLiteral("VX Dravo Editor"), folder.path());
    QVERIFY(third.IsFirstInstance());
}

void tst_SingleInstanceGuard::lockOfAnotherProcess_data()
{
    // The value picks the branch in the test: "runs" expects a refusal, "killed" and "gone" expect
    // the lock to be taken over.
    QTest::addColumn<QString>("owner");
    QTest::newRow("owner runs") << QStringLiteral("runs");
    QTest::newRow("owner was killed") << QStringLiteral("killed");
    QTest::newRow("file left by an owner long gone") << QStringLiteral("gone");
}

void tst_SingleInstanceGuard::lockOfAnotherProcess()
{
    QFETCH(QString, owner);
    QTemporaryDir folder;
    // Must be the very path the guard builds from its key and folder; otherwise the other process
    // would lock a different file and nothing would be contested.
    const QString lockPath = folder.filePath(QStringLiteral("VX Dravo Editor.lock"));
    // Another process that takes the lock the way the guard does (flock on the file) and then
    // sleeps: running, or killed without a chance to clean up. "gone": only a file naming a
    // process that no longer runs, as an earlier editor left it.
    QProcess holder;
    if (owner == QStringLiteral("gone")) {
        WriteLockFile(lockPath, 999999, QStringLiteral("dravo-editor"));
    } else {
        // The second "sh" becomes $0 and lockPath becomes $1. Descriptor 9 creates and opens the
        // file, and flock -n fails at once instead of waiting. The lock stays with the open
        // descriptor after flock exits, and exec turns the shell into sleep under the same process
        // id, so killing holder ends the process that keeps the lock.
        holder.start(QStringLiteral("sh"),
                     { QStringLiteral("-c"), QStringLiteral("exec 9>\"$1\"; flock -n 9 && echo held && exec sleep 30"),
                       QStringLiteral("sh"), lockPath });
        QVERIFY(holder.waitForStarted());
        QByteArray said;
        // The output is collected because it may arrive in pieces. The wait also ends when the
        // process exits, for instance because flock failed, so that the next check fails at once
        // instead of after the full timeout.
        QTRY_VERIFY((said += holder.readAllStandardOutput()).contains("held") || holder.state() != QProcess::Running);
        QCOMPARE(holder.state(), QProcess::Running);
        if (owner == QStringLiteral("killed")) {
            // A forced kill runs no cleanup: the file stays, but the kernel drops the flock with
            // the process. Waiting for the end makes sure that has happened before the guard
            // tries.
            holder.kill();
            QVERIFY(holder.waitForFinished());
        }
    }

    cSingleInstanceGuard guard(QStringLiteral("VX Dravo Editor"), folder.path());
    const bool ownerRuns = owner == QStringLiteral("runs");
    // "runs" gives false; "killed" and "gone" give true although the lock file already exists.
    QCOMPARE(guard.IsFirstInstance(), !ownerRuns);
    if (ownerRuns) {
        // A second try while the owner runs is refused too.
        QVERIFY(!guard.IsFirstInstance());
        // The same guard object is asked again after this, so a refusal must not be remembered.
        // The wait keeps the next call from racing the dying process.
        holder.kill();
        holder.waitForFinished();
        // Once its owner is gone, the same lock is taken over.
        QVERIFY(guard.IsFirstInstance());
    }
    // By now the guard holds the lock in all three rows, so its file must be there.
    QVERIFY(QFile::exists(lockPath));
}

void tst_SingleInstanceGuard::defaultFolderIsPrivate()
{
    const QString folder = cSingleInstanceGuard::DefaultFolder();
    QVERIFY(folder.startsWith(qEnvironmentVariable("XDG_CACHE_HOME")));
    // A missing path has no permissions at all, so the owner check below also proves that
    // DefaultFolder returns a folder that exists.
    const QFile::Permissions permissions = QFile::permissions(folder);
    QVERIFY(permissions & QFile::WriteOwner);
    // Mode 0700 passes; 0755 fails because others may read, and 0775 also because the group may
    // write.
    QVERIFY(!(permissions & (QFile::WriteGroup | QFile::WriteOther | QFile::ReadOther)));
}

void tst_SingleInstanceGuard::aLockPathThatIsNoPlainFileIsSaidAndNothingIsMadeOutside_data()
{
    QTest::addColumn<QString>("kind");
    // The text expected straight after the lock path in the problem message, hence the leading
    // space.
    QTest::addColumn<QString>("said");
    QTest::newRow("a link to a missing outside file") << "dangling link" << " is a link to ";
    QTest::newRow("a link to an outside file") << "link" << " is a link to ";
    QTest::newRow("a folder") << "folder" << " is not a plain file";
}

void tst_SingleInstanceGuard::aLockPathThatIsNoPlainFileIsSaidAndNothingIsMadeOutside()
{
    QFETCH(QString, kind);
    QFETCH(QString, said);
    QTemporaryDir folder;
    // A separate folder for the link's target, so that anything created by following the link
    // shows up there.
    QTemporaryDir outside;
    const QString lock = folder.filePath(QStringLiteral("VX Dravo Editor.lock"));
    const QString target = outside.filePath(QStringLiteral("made"));
    // Only this row has a target beforehand; for "dangling link" the path stays empty. The block
    // closes the file, so its content is on disk before the guard runs.
    if (kind == QLatin1String("link")) {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("outside");
    }
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(lock));
    else
        QVERIFY(QFile::link(target, lock));

    cSingleInstanceGuard guard(QStringLiteral("VX Dravo Editor"), folder.path());
    QVERIFY(!guard.IsFirstInstance());
    QVERIFY2(guard.GetProblem().startsWith(lock + said), qPrintable(guard.GetProblem()));
    // True only for "link", where the test made the file itself. For "dangling link" a plain open
    // with creation would follow the link and make the target, which this catches.
    QCOMPARE(QFileInfo::exists(target), kind == QLatin1String("link"));
    if (kind == QLatin1String("link")) {
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The target must keep its bytes: a guard that opened it through the link could have
        // truncated it or written its own lines.
        QCOMPARE(file.readAll(), QByteArray("outside"));
    }
    // Another editor that holds the lock is no problem to say.
    QTemporaryDir plain;
    cSingleInstanceGuard first(QStringLiteral("VX Dravo Editor"), plain.path());
    QVERIFY(first.IsFirstInstance());
    cSingleInstanceGuard second(QStringLiteral("VX Dravo Editor"), plain.path());
    QVERIFY(!second.IsFirstInstance());
    // An empty problem is how a caller tells a running editor from a lock path that cannot be
    // used; IsFirstInstance is false in both cases.
    QVERIFY(second.GetProblem().isEmpty());
}

VX_TEST_CLASS(tst_SingleInstanceGuard)

} // namespace tst_singleinstanceguard

#include "tst_singleinstanceguard.moc"
