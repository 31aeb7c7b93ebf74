// The real program as a child process (offscreen, headless refusal) in a private user and mount
// namespace where "/" is read-only and only the test's own folder can be written, with a base
// folder (data, persistent data, shows) that is a link to "/". A file-system trace of the child
// (strace) records every file it tries to create, truncate, rename or remove: none lies outside
// the test's folder, and the start is refused with the link named. Skipped where unprivileged
// namespaces or strace are not available.
#include "net/services/datafolders.h"
#include "net/services/editorversion.h"
#include "support/testregistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <map>

namespace tst_editorlinkedroot {

// The variables that place the per-user folders, all inside `root`.
std::map<QString, QString> PerUserEnvironment(const QString& root)
{
    return {
        { QStringLiteral("HOME"), root + QStringLiteral("/home") },
        { QStringLiteral("XDG_DATA_HOME"), root + QStringLiteral("/home/.local/share") },
        { QStringLiteral("XDG_CACHE_HOME"), root + QStringLiteral("/home/.cache") },
        { QStringLiteral("XDG_CONFIG_HOME"), root + QStringLiteral("/home/.config") },
        { QStringLiteral("XDG_STATE_HOME"), root + QStringLiteral("/home/.local/state") },
        { QStringLiteral("XDG_RUNTIME_DIR"), root + QStringLiteral("/run") },
        { QStringLiteral("TMPDIR"), root + QStringLiteral("/tmp") },
    };
}

// The base folder `which` names as the program computes it under `root`'s per-user variables.
QString BaseFolderUnder(const QString& root, const QString& which)
{
    std::map<QString, QByteArray> saved;
    for (const auto& [name, value] : PerUserEnvironment(root)) {
        saved[name] = qgetenv(name.toLatin1().constData());
        qputenv(name.toLatin1().constData(), QFile::encodeName(value));
    }
    QString folder;
    if (which == QLatin1String("data"))
        folder = GetDataFolder();
    else if (which == QLatin1String("persistent data"))
        folder = GetPersistentDataFolder();
    else
        folder = GetShowsFolder();
    for (const auto& [name, value] : saved) {
        if (value.isNull())
            qunsetenv(name.toLatin1().constData());
        else
            qputenv(name.toLatin1().constData(), value);
    }
    return folder.endsWith(QLatin1Char('/')) ? folder.chopped(1) : folder;
}

// `path` with every link resolved, also when its last parts do not exist (they are resolved
// through the nearest existing folder above them).
QString Resolved(const QString& path)
{
    QString existing = QDir::cleanPath(path);
    QStringList rest;
    while (!existing.isEmpty() && existing != QLatin1String("/") && !QFileInfo(existing).exists()
           && !QFileInfo(existing).isSymLink()) {
        rest.prepend(QFileInfo(existing).fileName());
        existing = QFileInfo(existing).path();
    }
    QString resolved = QFileInfo(existing).canonicalFilePath();
    if (resolved.isEmpty())
        resolved = existing;
    for (const QString& part : rest)
        resolved = QDir::cleanPath(resolved + QLatin1Char('/') + part);
    return resolved;
}

// The paths a traced run tried to create, truncate, rename, link or remove (resolved), each with
// its trace line; `cwd` resolves relative paths given without a folder descriptor.
QList<std::pair<QString, QString>> WrittenPaths(const QByteArray& trace, const QString& cwd)
{
    static const QRegularExpression call(QStringLiteral("^\\d+\\s+(\\w+)\\((.*)$"));
    static const QRegularExpression pathArgument(
        QStringLiteral("(?:(?:(?:AT_FDCWD|\\d+)<([^>]*)>|AT_FDCWD),\\s*)?\"((?:[^\"\\\\]|\\\\.)*)\""));
    static const QStringList opens { "open", "openat", "openat2" };
    static const QStringList writes { "creat", "mkdir", "mkdirat", "rename", "renameat", "renameat2", "unlink",
                                      "unlinkat", "rmdir", "truncate", "mknod", "mknodat" };
    static const QStringList lastOnly { "symlink", "symlinkat", "link", "linkat" };
    QList<std::pair<QString, QString>> written;
    for (const QByteArray& raw : trace.split('\n')) {
        const QString line = QString::fromLocal8Bit(raw);
        const QRegularExpressionMatch match = call.match(line);
        if (!match.hasMatch())
            continue;
        const QString name = match.captured(1);
        const QString arguments = match.captured(2);
        const bool opensToWrite = opens.contains(name)
            && QRegularExpression(QStringLiteral("O_WRONLY|O_RDWR|O_CREAT|O_TRUNC")).match(arguments).hasMatch();
        if (!opensToWrite && !writes.contains(name) && !lastOnly.contains(name))
            continue;
        QStringList paths;
        for (auto it = pathArgument.globalMatch(arguments); it.hasNext();) {
            const QRegularExpressionMatch argument = it.next();
            QString path = argument.captured(2);
            if (!path.startsWith(QLatin1Char('/')))
                path = (argument.captured(1).isEmpty() ? cwd : argument.captured(1)) + QLatin1Char('/') + path;
            paths << path;
            if (opensToWrite)
                break; // the path of an open is its only one
        }
        if (lastOnly.contains(name) && !paths.isEmpty())
            paths = QStringList { paths.last() };
        for (const QString& path : paths)
            written.append({ Resolved(path), line });
    }
    return written;
}

class tst_EditorLinkedRoot : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void aBaseFolderLinkedToTheReadOnlyRootWritesNothingOutside_data();
    void aBaseFolderLinkedToTheReadOnlyRootWritesNothingOutside();

private:
    QString mProgram;
    QString mStrace;
};

void tst_EditorLinkedRoot::initTestCase()
{
    mProgram = qEnvironmentVariable("VX_EDITOR_PROGRAM");
    if (mProgram.isEmpty())
        mProgram = QCoreApplication::applicationDirPath() + QStringLiteral("/../src/editor/dravo-editor");
    QVERIFY2(QFile::exists(mProgram), qPrintable(mProgram));
    mProgram = QFileInfo(mProgram).canonicalFilePath();
    mStrace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    if (mStrace.isEmpty())
        QSKIP("strace is not installed: no file-system trace");
    QProcess probe;
    probe.start(QStringLiteral("unshare"),
                { "-rm", "--propagation", "private", "sh", "-c", "mount -o remount,bind,ro / && true" });
    if (!probe.waitForFinished(10000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
        QSKIP("no unprivileged user and mount namespace with a read-only root here");
}

void tst_EditorLinkedRoot::aBaseFolderLinkedToTheReadOnlyRootWritesNothingOutside_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("named");
    QTest::newRow("data folder") << "data" << "The data folder ";
    QTest::newRow("persistent data folder") << "persistent data" << "The persistent data folder ";
    QTest::newRow("shows folder") << "shows" << "The shows folder ";
}

void tst_EditorLinkedRoot::aBaseFolderLinkedToTheReadOnlyRootWritesNothingOutside()
{
    QFETCH(QString, which);
    QFETCH(QString, named);
    QTemporaryDir made;
    QVERIFY(made.isValid());
    const QString root = QFileInfo(made.path()).canonicalFilePath();
    for (const auto& [name, value] : PerUserEnvironment(root))
        QVERIFY(QDir().mkpath(value));
    QVERIFY(QFile::setPermissions(root + QStringLiteral("/run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString linked = BaseFolderUnder(root, which);
    QVERIFY(linked.startsWith(root));
    QVERIFY(QDir().mkpath(QFileInfo(linked).path()));
    QVERIFY(QFile::link(QStringLiteral("/"), linked));
    // Straight to the main window were the start not refused (no set-up dialog to wait in).
    QVERIFY(QDir().mkpath(root + QStringLiteral("/home/.config/Vessmark")));
    {
        QFile settings(root + QStringLiteral("/home/.config/Vessmark/") + GetEditorApplicationName() + QStringLiteral(".conf"));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write("[Setup]\nAskConsoleIDOnStart=false\n");
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : PerUserEnvironment(root))
        environment.insert(name, value);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("VX_HEADLESS_REFUSAL"), QStringLiteral("1"));
    environment.insert(QStringLiteral("VX_DISCOVERY_DESTINATION"), QStringLiteral("127.0.0.1"));
    // Only the test's folder stays writable: bound onto itself first, then "/" goes read-only and
    // the folder's own mount writable again.
    const QString script = QStringLiteral(
        "set -e; mount --bind \"$1\" \"$1\"; mount -o remount,bind,ro /; mount -o remount,bind,rw \"$1\"; cd \"$1\"; "
        "exec \"$2\" -f -qq -y -e trace=%file -e signal=none -o \"$1/trace\" -- \"$3\"");
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QStringLiteral("unshare"), { "-rm", "--propagation", "private", "sh", "-c", script, "sh", root, mStrace,
                                             mProgram });
    QVERIFY(child.waitForStarted());
    // A start that is not refused runs on: it is ended, and its trace still read.
    const bool ended = child.waitForFinished(30000);
    if (!ended) {
        child.kill();
        child.waitForFinished(10000);
    }
    const QByteArray output = child.readAll();

    const QByteArray trace = [&] {
        QFile file(root + QStringLiteral("/trace"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    QVERIFY2(trace.contains("execve("), "no trace was written");
    QStringList outside;
    for (const auto& [path, line] : WrittenPaths(trace, root)) {
        // Writing to the null device writes no file.
        if (path.startsWith(root + QLatin1Char('/')) || path == QLatin1String("/dev/null"))
            continue;
        outside << path + QStringLiteral("  <-  ") + line;
    }
    QVERIFY2(outside.isEmpty(), qPrintable(outside.mid(0, 20).join(QLatin1Char('\n'))));
    QVERIFY2(ended, "the refused start did not end");
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QVERIFY2(child.exitCode() == 1, output.constData());
    QVERIFY2(output.contains((named + linked + QStringLiteral(" is a link to /")).toLocal8Bit()), output.constData());
    // The trace sees the program's writes at all (its lock and settings in the test's folder).
    QVERIFY(!WrittenPaths(trace, root).isEmpty());
}

VX_TEST_CLASS(tst_EditorLinkedRoot)

} // namespace tst_editorlinkedroot

#include "tst_editorlinkedroot.moc"
