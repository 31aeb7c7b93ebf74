/*
 * Moves the console's preferences in and out of a show as a file. Saving copies the data-folder
 * file straight into the show's section without involving the preferences manager. Recalling opens
 * the show's copy as a held file and leaves the reading of it to the manager.
 */
#include "console/show/preferencesarchiverrestorer.h"

#include "console/show/heldfile.h"
#include "console/show/showmemberservices.h"
#include "net/core/errorreport.h"
#include "net/files/preferencesmanager.h"
#include "net/services/datafilenames.h"
#include "net/services/datafolders.h"
#include "net/services/ownfiles.h"

#include <QFile>
#include <QFileInfo>

cPreferencesArchiverRestorer::cPreferencesArchiverRestorer(QObject* parent)
    : cArchiverRestorerBase(parent)
{
}

cPreferencesArchiverRestorer::~cPreferencesArchiverRestorer() = default;

void cPreferencesArchiverRestorer::Archive(QDir folder)
{
    const QString section = SectionFolderPath(folder, QLatin1String(kFolderName));
    QDir().mkpath(section);
    // No preferences file yet: nothing to save. One that cannot be copied (refused, unreadable)
    // fails the save rather than leaving the show without it.
    const QString source = GetPreferencesFile();
    const QFileInfo entry(source);
    // exists() follows a link, so it is false for a link whose target is gone; isSymLink() keeps
    // that case from passing as "no preferences yet" and sends it on to the copy.
    if (!entry.exists() && !entry.isSymLink())
        return;
    const QString destination = section + QDir::separator() + QLatin1String(DataFileNames::kPreferences);
    QString refusal;
    if (!CopyOwnFile(source, destination, eOwnFileCopy::Working, &refusal)) {
        VX_REPORT_ERROR("Preferences not saved with the show: %s", refusal.toLocal8Bit().constData());
        // Whatever a failed copy left at the destination is removed, so no partial file stays in
        // the show.
        QFile::remove(destination);
        ArchiveFailed();
    }
}

void cPreferencesArchiverRestorer::Restore(QDir folder, UBYTE)
{
    cPreferencesManager* manager = cShowMemberServices::GetPreferencesManager();
    if (!manager) {
        VX_REPORT_ERROR("No preferences manager: the show's preferences are not restored");
        return;
    }
    cHeldFile file(SectionFilePath(folder, QLatin1String(kFolderName), QLatin1String(DataFileNames::kPreferences)), this);
    // When the file is not held or the show has none, the manager is not called and the
    // preferences in use stay.
    if (file && file->Exists())
        manager->RestoreFromFile(file.Get());
}
