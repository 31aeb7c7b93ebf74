// Fixtures of the data-file tests: a temporary per-user data tree for the run of a test class.
#pragma once

#include "datafolders.h"
#include "filemanager.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

namespace vxfilestest {

// Points the per-user data and cache locations at a temporary folder while it exists, so that
// the data folder, the persistent data folder and the temporary folder of the system lie inside
// it; on destruction the file manager is destroyed and the locations are restored.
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

} // namespace vxfilestest
