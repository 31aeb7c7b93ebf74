#include "console/show/preferencesarchiverrestorer.h"

#include "console/show/heldfile.h"
#include "console/show/showmemberservices.h"
#include "net/core/errorreport.h"
#include "net/files/preferencesmanager.h"
#include "net/services/datafilenames.h"
#include "net/services/datafolders.h"
#include "net/services/ownfiles.h"

#include <QFile>

cPreferencesArchiverRestorer::cPreferencesArchiverRestorer(QObject* parent)
    : cArchiverRestorerBase(parent)
{
}

cPreferencesArchiverRestorer::~cPreferencesArchiverRestorer() = default;

void cPreferencesArchiverRestorer::Archive(QDir folder)
{
    const QString section = SectionFolderPath(folder, QLatin1String(kFolderName));
    QDir().mkpath(section);
    CopyOwnFile(GetPreferencesFile(), section + QDir::separator() + QLatin1String(DataFileNames::kPreferences),
                eOwnFileCopy::Working);
}

void cPreferencesArchiverRestorer::Restore(QDir folder, UBYTE)
{
    cPreferencesManager* manager = cShowMemberServices::GetPreferencesManager();
    if (!manager) {
        VX_REPORT_ERROR("No preferences manager: the show's preferences are not restored");
        return;
    }
    cHeldFile file(SectionFilePath(folder, QLatin1String(kFolderName), QLatin1String(DataFileNames::kPreferences)), this);
    if (file && file->Exists())
        manager->RestoreFromFile(file.Get());
}
