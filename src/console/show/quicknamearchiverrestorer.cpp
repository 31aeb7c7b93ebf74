/*
 * Saves the quick names by copying the manager's file into the show, and recalls them by giving
 * the manager the show's section folder. The names themselves are not touched here: the manager
 * writes its file on each change, so the copy taken from disk is current.
 */
#include "console/show/quicknamearchiverrestorer.h"

#include "console/show/quicknamemanager.h"
#include "net/core/errorreport.h"
#include "net/services/datafilenames.h"
#include "net/services/datafolders.h"
#include "net/services/ownfiles.h"

#include <QFile>
#include <QFileInfo>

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
    const QString destination = section + QDir::separator() + name;
    QString refusal;
    // Folder and name are joined without a separator, so the folder path has to end in one.
    if (!CopyOwnFile(GetQuickNameFolder() + name, destination, eOwnFileCopy::Working, &refusal)) {
        VX_REPORT_ERROR("Quick names not saved with the show: %s", refusal.toLocal8Bit().constData());
        QFile::remove(destination);
        ArchiveFailed();
    }
}

void cQuickNameArchiverRestorer::Restore(QDir folder, UBYTE)
{
    // Makes the manager if there is none yet; whether the show's file is usable is decided in its
    // ReadFile().
    cQuickNameManager::Instance()->RestoreFromFolder(QDir(SectionFolderPath(folder, QLatin1String(kFolderName))));
}
