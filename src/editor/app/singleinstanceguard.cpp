#include "editor/app/singleinstanceguard.h"

#include "net/services/editorversion.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace {

QString SingleInstanceGuardLockPath(const QString& folder, const QString& key)
{
    return QDir(folder).filePath(key + QStringLiteral(".lock"));
}

} // namespace

cSingleInstanceGuard::cSingleInstanceGuard(const QString& key)
    : cSingleInstanceGuard(key, DefaultFolder())
{
}

cSingleInstanceGuard::cSingleInstanceGuard(const QString& key, const QString& folder)
    : mPath(SingleInstanceGuardLockPath(folder, key))
    , mLock(mPath)
{
    // A lock is stale only when its owner is gone, never because it is old: the editor runs for
    // days.
    mLock.setStaleLockTime(0);
}

cSingleInstanceGuard::~cSingleInstanceGuard()
{
    if (mHeld)
        mLock.unlock();
}

bool cSingleInstanceGuard::IsFirstInstance()
{
    if (mHeld)
        return true;
    // tryLock removes a lock whose owner process no longer runs and takes it.
    mHeld = mLock.tryLock(0);
    return mHeld;
}

QString cSingleInstanceGuard::DefaultFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QLatin1Char('/')
        + QString::fromLatin1(kEditorOrganisationName);
    if (!QDir(folder).exists()) {
        QDir().mkpath(QDir::cleanPath(folder + QStringLiteral("/..")));
        QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    return folder;
}
