#include "console/show/archiverrestorerbase.h"

#include <QMetaObject>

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
