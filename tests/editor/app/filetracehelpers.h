// Helpers of the tests that run the real program as a child under a file-system trace: the
// per-user folders placed inside the test's folder, and the paths a traced run tried to write.
#pragma once

#include "net/services/datafolders.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QProcess>
#include <QMap>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <map>
#include <utility>

namespace filetracetest {

// The program to run traced and the trace tool; `mSkip` says why no traced run is possible here
// (no strace, no unprivileged user and mount namespace with a read-only root).
struct sTraceTools
{
    QString mProgram;
    QString mStrace;
    QString mSkip;
};

inline sTraceTools FindTraceTools()
{
    sTraceTools tools;
    tools.mProgram = qEnvironmentVariable("VX_EDITOR_PROGRAM");
    if (tools.mProgram.isEmpty())
        tools.mProgram = QCoreApplication::applicationDirPath() + QStringLiteral("/../src/editor/dravo-editor");
    if (QFile::exists(tools.mProgram))
        tools.mProgram = QFileInfo(tools.mProgram).canonicalFilePath();
    tools.mStrace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    if (tools.mStrace.isEmpty()) {
        tools.mSkip = QStringLiteral("strace is not installed: no file-system trace");
        return tools;
    }
    QProcess probe;
    probe.start(QStringLiteral("unshare"),
                { "-rm", "--propagation", "private", "sh", "-c", "mount -o remount,bind,ro / && true" });
    if (!probe.waitForFinished(10000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
        tools.mSkip = QStringLiteral("no unprivileged user and mount namespace with a read-only root here");
    return tools;
}

// The variables that place the per-user folders, all inside `root`.
inline std::map<QString, QString> PerUserEnvironment(const QString& root)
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
inline QString BaseFolderUnder(const QString& root, const QString& which)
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
inline QString Resolved(const QString& path)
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

// The lines of a trace of several threads, a call cut by another thread's ("<unfinished ...>")
// joined with the rest of it ("<... name resumed>"), so that each line holds a whole call.
inline QStringList JoinedCalls(const QByteArray& trace)
{
    static const QRegularExpression resumed(QStringLiteral("^(\\d+)\\s+<\\.\\.\\. \\w+ resumed>(.*)$"));
    static const QRegularExpression thread(QStringLiteral("^(\\d+)\\s"));
    static const QLatin1String unfinished(" <unfinished ...>");
    QStringList lines;
    QMap<QString, qsizetype> pending;
    for (const QByteArray& raw : trace.split('\n')) {
        const QString line = QString::fromLocal8Bit(raw);
        const QRegularExpressionMatch rest = resumed.match(line);
        if (rest.hasMatch()) {
            if (pending.contains(rest.captured(1)))
                lines[pending.take(rest.captured(1))] += rest.captured(2);
            continue;
        }
        if (line.endsWith(unfinished)) {
            pending.insert(thread.match(line).captured(1), lines.size());
            lines << line.chopped(unfinished.size());
            continue;
        }
        lines << line;
    }
    return lines;
}

// The paths a traced run tried to create, truncate, rename, link or remove (resolved), each with
// its trace line; `cwd` resolves relative paths given without a folder descriptor. An open that
// the system refused because the path is a link (O_NOFOLLOW: ELOOP) touched nothing and is left
// out.
inline QList<std::pair<QString, QString>> WrittenPaths(const QByteArray& trace, const QString& cwd)
{
    static const QRegularExpression call(QStringLiteral("^\\d+\\s+(\\w+)\\((.*)$"));
    static const QRegularExpression pathArgument(
        QStringLiteral("(?:(?:(?:AT_FDCWD|\\d+)<([^>]*)>|AT_FDCWD),\\s*)?\"((?:[^\"\\\\]|\\\\.)*)\""));
    static const QStringList opens { "open", "openat", "openat2" };
    static const QStringList writes { "creat", "mkdir", "mkdirat", "rename", "renameat", "renameat2", "unlink",
                                      "unlinkat", "rmdir", "truncate", "mknod", "mknodat" };
    static const QStringList lastOnly { "symlink", "symlinkat", "link", "linkat" };
    QList<std::pair<QString, QString>> written;
    for (const QString& line : JoinedCalls(trace)) {
        const QRegularExpressionMatch match = call.match(line);
        if (!match.hasMatch())
            continue;
        const QString name = match.captured(1);
        const QString arguments = match.captured(2);
        const bool opensToWrite = opens.contains(name)
            && QRegularExpression(QStringLiteral("O_WRONLY|O_RDWR|O_CREAT|O_TRUNC")).match(arguments).hasMatch();
        if (!opensToWrite && !writes.contains(name) && !lastOnly.contains(name))
            continue;
        if (opensToWrite && arguments.contains(QLatin1String("O_NOFOLLOW")) && arguments.contains(QLatin1String("= -1 ELOOP")))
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

} // namespace filetracetest
