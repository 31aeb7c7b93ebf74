#include "net/identity/diskutilities.h"

#include "net/core/errorreport.h"
#include "net/services/datafolders.h"
#include "net/services/editorsettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QStringList>
#include <unistd.h>

namespace {

QString DiskUtilitiesCleanPath(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// True when `path` lies inside `root` (both clean and absolute), `root` itself excluded.
bool DiskUtilitiesIsBelow(const QString& path, const QString& root)
{
    if (root.isEmpty() || path == root)
        return false;
    const QString prefix = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
    return path.startsWith(prefix);
}

// Removes the tree at `path` without touching its parents. Links are removed, never followed.
void DiskUtilitiesRemoveTree(const QString& path)
{
    const QFileInfo info(path);
    if (info.isSymLink()) {
        if (!QFile::remove(path))
            VX_REPORT_ERROR("Unable to remove file: %s", qUtf8Printable(path));
        return;
    }
    QDir folder(path);
    const QFileInfoList entries = folder.entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::DirsFirst);
    for (const QFileInfo& entry : entries) {
        const QString entryPath = entry.absoluteFilePath();
        if (entry.isDir() && !entry.isSymLink()) {
            DiskUtilitiesRemoveTree(entryPath);
        } else if (!QFile::remove(entryPath)) {
            VX_REPORT_ERROR("Unable to remove file: %s", qUtf8Printable(entryPath));
        }
    }
    if (folder.exists() && !QDir().rmdir(path))
        VX_REPORT_ERROR("Unable to remove directory: %s", qUtf8Printable(path));
}

QString DiskUtilitiesDataRootFor(const QString& path)
{
    QStringList roots { GetDataFolder(),     GetPersistentDataFolder(), GetDocumentsFolder(),
                        GetTempFolder(),     GetApplicationFolder() };
    if (!IsUSBDriveLocationDefault())
        roots << GetUSBDriveLocation();
    QString best;
    for (const QString& candidate : roots) {
        if (candidate.isEmpty())
            continue;
        const QString root = DiskUtilitiesCleanPath(candidate);
        if ((path == root || DiskUtilitiesIsBelow(path, root)) && root.size() > best.size())
            best = root;
    }
    return best;
}

} // namespace

void RecursivelyRemoveDirectory(const QString& path, const QString& dataRoot)
{
    if (path.isEmpty())
        return;
    const QString target = DiskUtilitiesCleanPath(path);
    const QFileInfo info(target);
    if (!info.exists() && !info.isSymLink())
        return;
    DiskUtilitiesRemoveTree(target);

    if (dataRoot.isEmpty() || QFileInfo(target).exists() || QFileInfo(target).isSymLink())
        return;
    const QString root = DiskUtilitiesCleanPath(dataRoot);
    QString parent = QFileInfo(target).path();
    // rmdir removes only empty folders and never goes through a link.
    while (DiskUtilitiesIsBelow(parent, root) && QDir().rmdir(parent))
        parent = QFileInfo(parent).path();
}

void RecursivelyRemoveDirectory(const QString& path)
{
    if (path.isEmpty())
        return;
    RecursivelyRemoveDirectory(path, DiskUtilitiesDataRootFor(DiskUtilitiesCleanPath(path)));
}

qint64 GetFreeDiskSpace(const QString& path)
{
    const QStorageInfo storage(path);
    if (!storage.isValid() || !storage.isReady())
        return 0;
    return qMax<qint64>(0, storage.bytesAvailable());
}

float GetFreeDiskSpaceFraction(const QString& path)
{
    const QStorageInfo storage(path);
    if (!storage.isValid() || !storage.isReady())
        return 0.0f;
    const qint64 total = storage.bytesTotal();
    const qint64 available = storage.bytesAvailable();
    if (total <= 0 || available < 0)
        return 0.0f;
    return static_cast<float>(available) / static_cast<float>(total);
}

void SyncFileSystem()
{
    // No effect: each save makes its own files durable (a sync of the file before its rename, then
    // of its folder). A sync of the whole machine would make every save wait for every disk.
}
