// A temporary per-user data tree for tests of code that keeps data files: while it exists the
// per-user data and cache locations point into a temporary folder, so the data folder (SRAM files,
// unit name, preferences ...), the persistent data folder (user profiles, event logs) and the
// private temporary folder lie inside it. On destruction the file manager goes and the locations
// are restored. Header-only: tests that use it link the data-file library.
#pragma once

#include "net/files/filemanager.h"
#include "net/services/datafolders.h"

#include <QByteArray>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace vxtest {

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
    QString Path() const { return mDir.path(); }

private:
    QTemporaryDir mDir;
    QByteArray mOldData;
    QByteArray mOldCache;
};

// A file system that is full for files past a size: writes fail beyond `bytes` while it lives (and the signal that would end the process is ignored).
class cFileSizeLimit
{
public:
    explicit cFileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &mOld);
        mOldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = mOld;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~cFileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &mOld);
        std::signal(SIGXFSZ, mOldHandler);
    }
    cFileSizeLimit(const cFileSizeLimit&) = delete;
    cFileSizeLimit& operator=(const cFileSizeLimit&) = delete;

private:
    rlimit mOld {};
    void (*mOldHandler)(int) = nullptr;
};

// The inode of the file at `path` (0 when there is none): a file replaced through a temporary
// file has a new one, a file left alone keeps it.
inline quint64 InodeOf(const QString& path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? quint64(status.st_ino) : 0;
}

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

// Every file and folder below `folder` (links not followed) with the content of the files.
inline QMap<QString, QByteArray> SnapshotTree(const QString& folder)
{
    QMap<QString, QByteArray> tree;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        tree.insert(path, info.isFile() && !info.isSymLink() ? ReadAll(path) : QByteArray(info.isDir() ? "<dir>" : "<other>"));
    }
    return tree;
}

} // namespace vxtest
