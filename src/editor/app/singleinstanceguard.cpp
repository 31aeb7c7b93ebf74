#include "editor/app/singleinstanceguard.h"

#include "net/services/editorversion.h"
#include "net/services/ownfiles.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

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
{
}

cSingleInstanceGuard::~cSingleInstanceGuard()
{
    if (mHeld)
        ::unlink(QFile::encodeName(mPath).constData()); // before the lock goes, so no one locks a removed file
    if (mFile >= 0)
        ::close(mFile);
}

bool cSingleInstanceGuard::IsFirstInstance()
{
    if (mHeld)
        return true;
    mProblem.clear();
    const QByteArray path = QFile::encodeName(mPath);
    // A holder that ends removes the file and then drops its lock: a file opened just before that
    // is locked after it, but is no longer the one at the path, so it is opened again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Never made through a link, never a folder or a FIFO in its place: each is said, as the
        // editor cannot start without its lock.
        if (mFile < 0) {
            mProblem.clear();
            mFile = OpenOwnFileDescriptor(mPath, eOwnFileAccess::Create, &mProblem);
        }
        if (mFile < 0) {
            if (mProblem.isEmpty())
                mProblem = QStringLiteral("The lock file %1 cannot be made.").arg(mPath);
            return false;
        }
        if (::flock(mFile, LOCK_EX | LOCK_NB) != 0)
            return false; // another live process holds it (or the file system refuses locks)
        struct stat opened {};
        struct stat atPath {};
        if (::fstat(mFile, &opened) == 0 && ::lstat(path.constData(), &atPath) == 0 && opened.st_dev == atPath.st_dev
            && opened.st_ino == atPath.st_ino) {
            mHeld = true;
            return true;
        }
        ::close(mFile);
        mFile = -1;
    }
    return false;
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
