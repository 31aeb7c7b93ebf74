// A temporary per-user data tree for tests of code that keeps data files: while it exists the
// per-user data and cache locations point into a temporary folder, so the data folder (SRAM files,
// unit name, preferences ...), the persistent data folder (user profiles, event logs) and the
// private temporary folder lie inside it. On destruction the file manager goes and the locations
// are restored. Header-only: tests that use it link the data-file library.
#pragma once

#include "net/files/filemanager.h"
#include "net/services/datafolders.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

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

} // namespace vxtest
