/*
 * Saves and recalls the scene files as a chain of steps, each started by the answer to the one
 * before. A save has patch 0 stored and then copies the folder; a recall runs the pre-show step, a
 * copying thread and the post-show step, and ends in EndRestore(). WhenIdle() holds the single
 * step being waited for, and StopWaiting() clears it together with its connections before the next
 * one begins. The completion flags say that a chain has ended, not that it went well: failures
 * travel through ArchiveFailed() and RestoreFailed().
 */
#include "console/show/scenearchiverrestorer.h"

#include "console/show/showmemberservices.h"
#include "model/scenes/patchintermediate.h"
#include "net/core/convert.h"
#include "net/core/errorreport.h"
#include "net/identity/diskutilities.h"
#include "net/services/datafilenames.h"
#include "net/services/datafolders.h"
#include "net/services/ownfiles.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <atomic>
#include <memory>

namespace {

const QString kScenesNotRestored = QStringLiteral("the scenes");

} // namespace

cSceneArchiverRestorer::cSceneArchiverRestorer(QObject* parent)
    : cArchiverRestorerSeekObjectBase(parent, kObjectName, kSoftControlManagerName)
{
    // Single shot because RetryRequest() starts the timer again itself, and does so just while a
    // step is still not accepted.
    mRetry.setSingleShot(true);
    mRetry.setInterval(kRetryIntervalMs);
    connect(&mRetry, &QTimer::timeout, this, &cSceneArchiverRestorer::RetryRequest);
}

cSceneArchiverRestorer::~cSceneArchiverRestorer()
{
    // The copying thread emits Progress() on this object, so it has to end before the object goes.
    WaitForCopier();
    StopWaiting();
}

bool cSceneArchiverRestorer::ArchiveReplyReceived(const cVXNetMessage&, const QDir&)
{
    return true;
}

// Returns to waiting for nothing. It runs at the start of a save or recall and when an awaited
// answer comes, so that an earlier step's connection does not serve the next one. With nothing
// waiting it has no effect.
void cSceneArchiverRestorer::StopWaiting()
{
    mRetry.stop();
    mPendingRequest = nullptr;
    disconnect(mWaitConnection);
    mWaitConnection = {};
    disconnect(mProgressConnection);
    mProgressConnection = {};
}

void cSceneArchiverRestorer::WhenIdle(std::function<bool(cPatchIntermediate&)> request)
{
    mPendingRequest = std::move(request);
    mWaitReported = false;
    // A progress connection still in place is kept: a second one would count each answer twice.
    if (!mProgressConnection && mIntermediate)
        mProgressConnection = connect(mIntermediate, &cPatchIntermediate::RequestAnswered, this,
                                      &cArchiverRestorerBase::Progress, Qt::QueuedConnection);
    RetryRequest();
}

// Tries the pending step once. It is dropped when the intermediate is idle and accepts it; a
// missing patch manager, a busy intermediate or a refusal leaves it pending for the next timer
// shot.
void cSceneArchiverRestorer::RetryRequest()
{
    // The pointer becomes null when the intermediate is destroyed; the retries then end and the
    // member stays unfinished.
    if (!mPendingRequest || !mIntermediate)
        return;
    if (!mIntermediate->IsPatchManagerFound()) {
        if (!mWaitReported)
            VX_REPORT_ERROR("%s: waiting for the patch manager", GetMemberName());
        // One report for each request: at a try every 20 ms there would otherwise be about 50 a
        // second.
        mWaitReported = true;
    } else if (mIntermediate->GetBusyState() == cPatchIntermediate::BUSY_IDLE && mPendingRequest(*mIntermediate)) {
        mPendingRequest = nullptr;
        return;
    }
    mRetry.start();
}

// --- Saving ----------------------------------------------------------------------------------

void cSceneArchiverRestorer::Archive(QDir folder)
{
    // A recall's thread may still be filling the patches folder, which is the folder this save
    // copies from.
    WaitForCopier();
    StopWaiting();
    mArchiveComplete = false;
    mArchiveFolder = folder;
    mIntermediate = cShowMemberServices::GetPatchIntermediate();
    if (!mIntermediate || mIntermediate->IsPatchManagerMissing()) {
        VX_REPORT_EVENT("%s: no patch manager; the scenes are saved as they are", GetMemberName());
        CopyPatchesToArchive();
        return;
    }
    mWaitConnection = connect(mIntermediate, &cPatchIntermediate::PatchStoreFinished, this,
                              &cSceneArchiverRestorer::PatchStoreFinished);
    // StorePatch() answers whether the request was taken, so a refused store stays pending and is
    // tried again.
    WhenIdle([](cPatchIntermediate& intermediate) { return intermediate.StorePatch(0); });
}

void cSceneArchiverRestorer::PatchStoreFinished(UWORD patch, bool stored)
{
    // Stores of other scenes are announced by the same signal; just patch 0 is the answer to this
    // save.
    if (patch != 0)
        return;
    StopWaiting();
    if (!QFileInfo(mArchiveFolder.absolutePath()).isDir()) {
        VX_REPORT_ERROR("%s: the show being saved is gone; the scenes are not copied", GetMemberName());
        // Neither the flag nor the signal is given, so a save already given up does not appear to
        // complete.
        return;
    }
    if (!stored) {
        VX_REPORT_ERROR("%s: the current settings could not be stored; the show is not saved", GetMemberName());
        ArchiveFailed();
        // The failure is recorded first, then the member still counts as finished, so the save
        // ends now instead of running into the time limit.
        mArchiveComplete = true;
        emit ArchiveComplete();
        return;
    }
    CopyPatchesToArchive();
}

void cSceneArchiverRestorer::CopyPatchesToArchive()
{
    const QString target = SectionFolderPath(mArchiveFolder, QLatin1String(kPatchesSection));
    QDir().mkpath(target);
    bool copied = CopyFiles(GetPatchesFolder(), target);
    // A read-only data folder keeps the current settings in the temporary folder: they go into
    // the show in their place.
    const QString patchZero = GetPatchZeroFile();
    // When the patch 0 file lies inside the patches folder, CopyFiles() has already taken it.
    if (!patchZero.startsWith(GetPatchesFolder()) && QFileInfo::exists(patchZero)) {
        const QString destination = target + QDir::separator() + QLatin1String(DataFileNames::kPatchZero);
        // CopyFiles() may have brought an older patch 0 from the patches folder; it has to make
        // way for the current one.
        QFile::remove(destination);
        // The copy stands left of the && so that it runs even after an earlier failure, while that
        // failure is still kept in the result.
        copied = CopyOwnFile(patchZero, destination, eOwnFileCopy::Working) && copied;
    }
    if (!copied)
        ArchiveFailed();
    mArchiveComplete = true;
    emit ArchiveComplete();
}

// Runs on the GUI thread for a save and on the copying thread for a recall, so it is static and
// touches no member. One failed file does not stop the rest; it makes the result false.
bool cSceneArchiverRestorer::CopyFiles(const QString& from, const QString& to, const std::function<void()>& progress)
{
    bool copied = true;
    const QDir source(from);
    int count = 0;
    for (const QFileInfo& entry : source.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name)) {
        // Reports as the 50th, 100th and so on file is about to be copied: 1000 files give 20
        // calls. Without a callback nothing is counted.
        if (progress && ++count % kFilesPerProgress == 0)
            progress();
        const QString destination = to + QDir::separator() + entry.fileName();
        QFile::remove(destination);
        if (!CopyOwnFile(entry.absoluteFilePath(), destination, eOwnFileCopy::Working)) {
            VX_REPORT_ERROR("Could not copy scene file %s", entry.fileName().toLocal8Bit().constData());
            // No part of a scene file is left behind.
            QFile::remove(destination);
            copied = false;
        }
    }
    return copied;
}

// --- Recalling -------------------------------------------------------------------------------

void cSceneArchiverRestorer::RestoreStarting(bool mixerConfigurationChanged)
{
    if (!IsFound()) {
        VX_REPORT_ERROR("cSceneArchiverRestorer - Seek Failed / Incomplete");
        return;
    }
    // The payload is one byte, 1 for a changed configuration and 0 otherwise. Restore() does not
    // depend on this message having been sent.
    SendToModelObject(sSoftControlsLayout::kHoldMethod, QByteArray(1, char(BoolToUBYTE(mixerConfigurationChanged))));
}

void cSceneArchiverRestorer::Restore(QDir folder, UBYTE showVersion)
{
    WaitForCopier();
    StopWaiting();
    mRestoreComplete = false;
    mRestoreFolder = folder;
    // Kept for PostShowRecall(), which is asked for after the pre-show step and the copy.
    mShowVersion = showVersion;
    mIntermediate = cShowMemberServices::GetPatchIntermediate();
    if (!mIntermediate || mIntermediate->IsPatchManagerMissing()) {
        VX_REPORT_EVENT("%s: no patch manager; the scenes are not recalled", GetMemberName());
        // Ends as finished without RestoreFailed(), since leaving the scenes alone is the intended
        // result in this case.
        EndRestore();
        return;
    }
    mWaitConnection = connect(mIntermediate, &cPatchIntermediate::PreShowRecallComplete, this,
                              &cSceneArchiverRestorer::PreShowRecallComplete, Qt::QueuedConnection);
    // PreShowRecall() gives no acceptance to test, so the step counts as accepted once it has been
    // called.
    WhenIdle([](cPatchIntermediate& intermediate) {
        intermediate.PreShowRecall();
        return true;
    });
}

void cSceneArchiverRestorer::PreShowRecallComplete(bool ok)
{
    StopWaiting();
    if (!ok) {
        VX_REPORT_ERROR("PreShowRecall did not Complete");
        RestoreFailed(kScenesNotRestored);
        EndRestore();
        return;
    }
    // The patch manager has let go of its files: the show's scenes take their place on a thread of
    // their own (a thousand files of a show of 500 scenes), every kFilesPerProgress of them counting
    // as progress.
    const QString patches = GetPatchesFolder();
    const QString dataFolder = GetDataFolder();
    const QString source = SectionFolderPath(mRestoreFolder, QLatin1String(kPatchesSection));
    // Shared by the thread and the finished handler, so the result outlives whichever of the two
    // lambdas goes first. It starts false, so it tells of success just when the copy has said so.
    auto copied = std::make_shared<std::atomic<bool>>(false);
    // The paths are captured by value: the thread reads no path member that a later save or recall
    // could change.
    mCopier = QThread::create([this, patches, dataFolder, source, copied] {
        // The folder is emptied first, so scenes the show does not have are not left among its
        // own.
        RecursivelyRemoveDirectory(patches, dataFolder);
        QDir().mkpath(patches);
        copied->store(CopyFiles(source, patches, [this] { emit Progress(); }));
    });
    mCopier->setObjectName(QStringLiteral("Scene Restorer"));
    // With this object as context, the handler runs in this object's thread and not in the one
    // that ended.
    connect(mCopier, &QThread::finished, this, [this, copied] { ScenesCopied(copied->load()); });
    mCopier->start();
}

void cSceneArchiverRestorer::WaitForCopier()
{
    if (!mCopier)
        return;
    // A QThread has to have ended before it is deleted. The wait blocks the calling thread until
    // the copy is done.
    mCopier->wait();
    delete mCopier;
    mCopier = nullptr;
}

void cSceneArchiverRestorer::ScenesCopied(bool copied)
{
    // The queued finished call can arrive after WaitForCopier() has already collected the thread
    // elsewhere; there is then nothing left to continue.
    if (!mCopier)
        return;
    WaitForCopier();
    // A failed copy is recorded but the chain goes on: the patch manager has let go of its files
    // and still has to be asked to take up what is there.
    if (!copied)
        RestoreFailed(kScenesNotRestored);
    // The intermediate may have been destroyed while the files were being copied.
    if (!mIntermediate) {
        VX_REPORT_ERROR("%s: the patch intermediate is gone; the scenes are not taken up", GetMemberName());
        RestoreFailed(kScenesNotRestored);
        EndRestore();
        return;
    }
    mWaitConnection = connect(mIntermediate, &cPatchIntermediate::PostShowRecallComplete, this,
                              &cSceneArchiverRestorer::PostShowRecallComplete, Qt::QueuedConnection);
    const UBYTE version = mShowVersion;
    WhenIdle([version](cPatchIntermediate& intermediate) {
        intermediate.PostShowRecall(version);
        return true;
    });
}

void cSceneArchiverRestorer::PostShowRecallComplete(bool ok)
{
    StopWaiting();
    if (!ok) {
        VX_REPORT_ERROR("PostShowRecall did not Complete");
        RestoreFailed(kScenesNotRestored);
    }
    EndRestore();
}

void cSceneArchiverRestorer::EndRestore()
{
    // Set before the signal, so a slot that asks WasRestoreSuccessful() gets true.
    mRestoreComplete = true;
    emit RestoreComplete();
}
