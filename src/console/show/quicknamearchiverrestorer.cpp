#include "console/show/quicknamearchiverrestorer.h"

#include "console/show/quicknamemanager.h"
#include "net/services/datafilenames.h"
#include "net/services/datafolders.h"
#include "net/services/ownfiles.h"

#include <QFile>

cQuickNameArchiverRestorer::cQuickNameArchiverRestorer(QObject* parent)
    : cArchiverRestorerBase(parent)
{
}

cQuickNameArchiverRestorer::~cQuickNameArchiverRestorer() = default;

void cQuickNameArchiverRestorer::Archive(QDir folder)
{
    // The manager writes its data-folder file when it is made: the copy then always exists.
    cQuickNameManager::Instance();
    const QString section = SectionFolderPath(folder, QLatin1String(kFolderName));
    QDir().mkpath(section);
    const QString name = QLatin1String(DataFileNames::kChannelQuickName);
    CopyOwnFile(GetQuickNameFolder() + name, section + QDir::separator() + name, eOwnFileCopy::Working);
}

void cQuickNameArchiverRestorer::Restore(QDir folder, UBYTE)
{
    cQuickNameManager::Instance()->RestoreFromFolder(QDir(SectionFolderPath(folder, QLatin1String(kFolderName))));
}
