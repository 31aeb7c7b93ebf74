// Fixtures of the engine tests: a temporary per-user data tree for one test, and a look at the
// sockets this process holds (to tell which ports the engine opened).
#pragma once

#include "datafolders.h"
#include "filemanager.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtGlobal>

#include <unistd.h>

namespace vxenginetest {

// Points the per-user data and cache locations at a temporary folder while it exists, so that the
// data folder (SRAM file, unit name file), the persistent data folder (user profiles) and the
// temporary folder lie inside it. On destruction the file manager goes and the locations are
// restored.
class cTemporaryDataTree
{
public:
    cTemporaryDataTree()
        : mOldData(qgetenv("XDG_DATA_HOME"))
        , mOldCache(qgetenv("XDG_CACHE_HOME"))
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(mDir.path() + QStringLiteral("/data")));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(mDir.path() + QStringLiteral("/cache")));
    }
    ~cTemporaryDataTree()
    {
        cFileManager::DestroyInstance();
        qputenv("XDG_DATA_HOME", mOldData);
        qputenv("XDG_CACHE_HOME", mOldCache);
    }
    cTemporaryDataTree(const cTemporaryDataTree&) = delete;
    cTemporaryDataTree& operator=(const cTemporaryDataTree&) = delete;

    bool IsValid() const { return mDir.isValid() && GetDataFolder().startsWith(mDir.path()); }

private:
    QTemporaryDir mDir;
    QByteArray mOldData;
    QByteArray mOldCache;
};

inline QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool WriteAll(const QString& path, const QByteArray& bytes)
{
    CreateFolderForFile(path);
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The inodes of the sockets this process holds open.
inline QSet<QString> OwnSocketInodes()
{
    QSet<QString> inodes;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString& fd : fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        char target[256] {};
        const QByteArray path = QFile::encodeName(fds.filePath(fd));
        const ssize_t length = ::readlink(path.constData(), target, sizeof target - 1);
        if (length <= 0)
            continue;
        const QString text = QString::fromLatin1(target, static_cast<int>(length));
        if (text.startsWith(QStringLiteral("socket:[")) && text.endsWith(QLatin1Char(']')))
            inodes.insert(text.mid(8, text.size() - 9));
    }
    return inodes;
}

// Local ports of this process's sockets in a /proc/net table ("tcp", "tcp6", "udp", "udp6"); with
// `listeningOnly` only TCP sockets in the LISTEN state.
inline QList<quint16> OwnPorts(const char* table, bool listeningOnly)
{
    const QSet<QString> inodes = OwnSocketInodes();
    QList<quint16> ports;
    QFile file(QStringLiteral("/proc/net/") + QLatin1String(table));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return ports;
    QTextStream stream(&file);
    stream.readLine(); // header
    while (!stream.atEnd()) {
        const QStringList fields = stream.readLine().simplified().split(QLatin1Char(' '));
        if (fields.size() < 10 || !inodes.contains(fields[9]))
            continue;
        if (listeningOnly && fields[3] != QStringLiteral("0A"))
            continue;
        const QString local = fields[1];
        ports.append(static_cast<quint16>(local.mid(local.lastIndexOf(QLatin1Char(':')) + 1).toUInt(nullptr, 16)));
    }
    return ports;
}

} // namespace vxenginetest
