/*
 * Copies the view files into the show on saving and, on recall, coordinates the registered
 * recallers. RestoreStarting must run before Restore: it collects and prepares the recallers to
 * which Restore then hands the folder. Their ShowRecalled signals lead to one RestoreComplete when
 * the last has finished.
 */
#include "console/show/meteringviewsarchiverrestorer.h"

#include "console/show/showmemberservices.h"
#include "net/core/errorreport.h"
#include "net/services/datafolders.h"
#include "net/services/ownfiles.h"

#include <QFile>
#include <QFileInfo>

cMeteringViewsArchiverRestorer::cMeteringViewsArchiverRestorer(QObject* parent)
    : cArchiverRestorerBase(parent)
{
}

cMeteringViewsArchiverRestorer::~cMeteringViewsArchiverRestorer() = default;

void cMeteringViewsArchiverRestorer::Archive(QDir folder)
{
    const QString target = SectionFolderPath(folder, QLatin1String(kFolderName));
    QDir().mkpath(target);
    const QFileInfoList entries = QDir(GetMeteringViewsFolder()).entryInfoList(QDir::Files | QDir::NoDotAndDotDot,
                                                                               QDir::Name);
    for (const QFileInfo& entry : entries) {
        const QString copy = target + QDir::separator() + entry.fileName();
        if (QFile::exists(copy))
            continue;
        // Copied the one way: a view file that is a link (or a FIFO) is refused, not followed.
        QString refusal;
        if (!CopyOwnFile(entry.absoluteFilePath(), copy, eOwnFileCopy::Working, &refusal)) {
            VX_REPORT_ERROR("Metering view %s not saved with the show: %s", entry.fileName().toLocal8Bit().constData(),
                            refusal.toLocal8Bit().constData());
            // Removes what a failed copy may have left, which the exists test would otherwise skip
            // as already saved.
            QFile::remove(copy);
            ArchiveFailed();
        }
    }
}

void cMeteringViewsArchiverRestorer::RestoreStarting(bool mixerConfigurationChanged)
{
    mRecallers = cShowMemberServices::GetMeteringViewRecallers();
    mRestorePending = !mRecallers.isEmpty();
    // With no recallers no signal will come, so the restore counts as done from the start.
    mRestoreDone = mRecallers.isEmpty();
    for (cMeteringViewRecaller* recaller : mRecallers) {
        // Queued delivery runs the slot from the event loop, after a recaller that finishes inside
        // Restore has returned and the others have their folder. The unique flag keeps repeated
        // recalls from stacking connections.
        connect(recaller, &cMeteringViewRecaller::ShowRecalled, this,
                &cMeteringViewsArchiverRestorer::CustomMeteringManagerRecalled,
                static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::UniqueConnection));
        recaller->PrepareShowRecall(mixerConfigurationChanged);
    }
}

void cMeteringViewsArchiverRestorer::Restore(QDir folder, UBYTE)
{
    const QDir views(SectionFolderPath(folder, QLatin1String(kFolderName)));
    for (cMeteringViewRecaller* recaller : mRecallers)
        recaller->RestoreFromShow(views);
}

void cMeteringViewsArchiverRestorer::CustomMeteringManagerRecalled()
{
    // If four recallers finish inside Restore, four calls are queued: the first finds none still
    // recalling and completes, the other three stop here.
    if (!mRestorePending)
        return;
    for (const cMeteringViewRecaller* recaller : mRecallers) {
        if (recaller->IsRecallingShow())
            return;
    }
    mRestoreDone = true;
    mRestorePending = false;
    emit RestoreComplete();
}
