/*
 * Copies the internal library file into the show's section on saving, and on recall passes the
 * show's copy to the library manager, which does the actual replacing. Problems are reported and
 * marked through ArchiveFailed or RestoreFailed.
 */
#include "console/show/libraryarchiverrestorer.h"

#include "console/libraries/librarymanager.h"
#include "console/show/heldfile.h"
#include "console/show/showmemberservices.h"
#include "net/core/errorreport.h"
#include "net/services/datafilenames.h"
#include "net/services/datafolders.h"
#include "net/services/ownfiles.h"

#include <QFile>
#include <QFileInfo>

cLibraryArchiverRestorer::cLibraryArchiverRestorer(QObject* parent)
    : cArchiverRestorerBase(parent)
{
}

cLibraryArchiverRestorer::~cLibraryArchiverRestorer() = default;

void cLibraryArchiverRestorer::Archive(QDir folder)
{
    const QString section = SectionFolderPath(folder, QLatin1String(kFolderName));
    QDir().mkpath(section);
    const QString source = GetLibraryFile();
    const QString destination = section + QDir::separator() + QLatin1String(DataFileNames::kLibrary);
    // A copy already in the section is kept, not overwritten.
    if (QFile::exists(destination))
        return;
    // No library file yet: nothing to save. One that is there is copied the one way (a link or a
    // FIFO in its place is refused, not followed) and within the size a library file may have.
    const QFileInfo entry(source);
    // exists() follows links and is false for a dangling one; the second test sends such a link on
    // to the copy, which refuses it.
    if (!entry.exists() && !entry.isSymLink())
        return;
    QString refusal;
    if (!CopyOwnFile(source, destination, eOwnFileCopy::Working, &refusal, cLibraryManager::kMaxLibraryFileSize)) {
        VX_REPORT_ERROR("Libraries not saved with the show: %s could not be copied: %s",
                        source.toLocal8Bit().constData(), refusal.toLocal8Bit().constData());
        // A partial copy left behind would pass the exists test above as a finished one on the
        // next Archive into this folder.
        QFile::remove(destination);
        ArchiveFailed();
    }
}

void cLibraryArchiverRestorer::Restore(QDir folder, UBYTE)
{
    cLibraryManager* manager = cShowMemberServices::GetLibraryManager();
    if (!manager) {
        VX_REPORT_ERROR("No library manager: the show's libraries are not restored");
        RestoreFailed(QStringLiteral("the libraries"));
        return;
    }
    cHeldFile file(SectionFilePath(folder, QLatin1String(kFolderName), QLatin1String(DataFileNames::kLibrary)), this,
                   cLibraryManager::kMaxLibraryFileSize);
    // Tested before the manager is called, so the present libraries stay as they are when the
    // show's file is missing or held.
    if (!file || !file->Exists()) {
        VX_REPORT_ERROR("The show's library file cannot be had: the show's libraries are not restored");
        RestoreFailed(QStringLiteral("the libraries"));
        return;
    }
    // Each returned name is a library left out; an empty list marks no failure.
    for (const QString& leftOut : manager->RestoreLibrariesFromFile(file.Get()))
        RestoreFailed(leftOut);
}
