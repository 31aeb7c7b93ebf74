// The single-instance guard: a second holder is refused while the first lives, and a lock left by
// a process that is gone never locks the user out.
#include "editor/app/singleinstanceguard.h"
#include "support/testregistry.h"

#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

namespace tst_singleinstanceguard {

class tst_SingleInstanceGuard : public QObject
{
    Q_OBJECT

private slots:
    void secondHolderIsRefused();
    void lockOfAnotherProcess_data();
    void lockOfAnotherProcess();
    void defaultFolderIsPrivate();

private:
    static void WriteLockFile(const QString& path, qint64 pid, const QString& application);
};

void tst_SingleInstanceGuard::WriteLockFile(const QString& path, qint64 pid, const QString& application)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArray::number(pid) + '\n' + application.toUtf8() + '\n' + QSysInfo::machineHostName().toUtf8() + '\n');
}

void tst_SingleInstanceGuard::secondHolderIsRefused()
{
    QTemporaryDir folder;
    auto first = std::make_unique<cSingleInstanceGuard>(QStringLiteral("VX Dravo Editor"), folder.path());
    QVERIFY(first->IsFirstInstance());
    QVERIFY(first->IsFirstInstance());
    QVERIFY(QFile::exists(folder.filePath(QStringLiteral("VX Dravo Editor.lock"))));
    {
        cSingleInstanceGuard second(QStringLiteral("VX Dravo Editor"), folder.path());
        QVERIFY(!second.IsFirstInstance());
    }
    // Another key is another guard.
    cSingleInstanceGuard other(QStringLiteral("Other"), folder.path());
    QVERIFY(other.IsFirstInstance());
    first.reset();
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("VX Dravo Editor.lock"))));
    cSingleInstanceGuard third(QStringLiteral("VX Dravo Editor"), folder.path());
    QVERIFY(third.IsFirstInstance());
}

void tst_SingleInstanceGuard::lockOfAnotherProcess_data()
{
    QTest::addColumn<bool>("ownerAlive");
    QTest::newRow("owner runs") << true;
    QTest::newRow("owner was killed") << false;
}

void tst_SingleInstanceGuard::lockOfAnotherProcess()
{
    QFETCH(bool, ownerAlive);
    QTemporaryDir folder;
    // A process that holds the lock as far as the lock file says: a running sleep, or one that
    // was killed without a chance to clean up.
    QProcess owner;
    owner.start(QStringLiteral("sleep"), { QStringLiteral("30") });
    QVERIFY(owner.waitForStarted());
    const qint64 pid = owner.processId();
    const QString lockPath = folder.filePath(QStringLiteral("VX Dravo Editor.lock"));
    WriteLockFile(lockPath, pid, QStringLiteral("sleep"));
    if (!ownerAlive) {
        owner.kill();
        QVERIFY(owner.waitForFinished());
    }

    cSingleInstanceGuard guard(QStringLiteral("VX Dravo Editor"), folder.path());
    QCOMPARE(guard.IsFirstInstance(), !ownerAlive);
    if (ownerAlive) {
        owner.kill();
        owner.waitForFinished();
        // Once its owner is gone, the same lock is taken over.
        QVERIFY(guard.IsFirstInstance());
    }
}

void tst_SingleInstanceGuard::defaultFolderIsPrivate()
{
    const QString folder = cSingleInstanceGuard::DefaultFolder();
    QVERIFY(folder.startsWith(qEnvironmentVariable("XDG_CACHE_HOME")));
    const QFile::Permissions permissions = QFile::permissions(folder);
    QVERIFY(permissions & QFile::WriteOwner);
    QVERIFY(!(permissions & (QFile::WriteGroup | QFile::WriteOther | QFile::ReadOther)));
}

VX_TEST_CLASS(tst_SingleInstanceGuard)

} // namespace tst_singleinstanceguard

#include "tst_singleinstanceguard.moc"
