#include "console/show/archiverrestorerbase.h"

#include <QMetaObject>
#include <QMutexLocker>

cArchiverRestorerBase::cArchiverRestorerBase(QObject* parent)
    : QObject(parent)
{
}

cArchiverRestorerBase::~cArchiverRestorerBase() = default;

bool cArchiverRestorerBase::WasArchiveSuccessful()
{
    return true;
}

bool cArchiverRestorerBase::WasRestoreSuccessful()
{
    return true;
}

void cArchiverRestorerBase::RestoreStarting(bool) {}

QStringList cArchiverRestorerBase::GetNotRestored() const
{
    QMutexLocker locker(&mNotRestoredLock);
    return mNotRestored;
}

void cArchiverRestorerBase::ClearRestoreFailure()
{
    QMutexLocker locker(&mNotRestoredLock);
    mNotRestored.clear();
    mPieceNotRestored = false;
}

void cArchiverRestorerBase::RestoreFailed(const QString& what)
{
    QMutexLocker locker(&mNotRestoredLock);
    mNotRestored.append(what);
    mPieceNotRestored = true;
}

const char* cArchiverRestorerBase::GetMemberName() const
{
    return metaObject()->className();
}

QString cArchiverRestorerBase::SectionFolderPath(const QDir& folder, const QString& section)
{
    return folder.absolutePath() + QDir::separator() + section;
}

QString cArchiverRestorerBase::SectionFilePath(const QDir& folder, const QString& section, const QString& file)
{
    return SectionFolderPath(folder, section) + QDir::separator() + file;
}
