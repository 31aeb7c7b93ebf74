// The show member of the scenes: saving a show stores the current settings as patch 0 through the
// patch intermediate and then copies every plain file of the patches folder (allocation table,
// patch and recall filter files, play lists) into the show's "Patches" folder. When the patch
// manager does not store the current settings (it refuses the store, or gives it up), nothing is
// copied and the save fails (HasArchiveFailed), so the show never holds settings older than its
// other pieces. Recalling a show
// asks the patch manager to let go of its files (pre-show recall), replaces the patches folder by
// the show's "Patches" folder, and asks it to take the new files up (post-show recall, which ends
// with patch 0 recalled and the intermediate's mirror read again). Files are copied byte for
// byte. Before a restore the surface's soft-control manager ("Surface Soft Controls") is told
// whether the mixer configuration changes.
//
// The patch intermediate answers one request at a time: while it is busy (reading its mirror
// after a stored scene, say) each step waits for it, trying again every kRetryIntervalMs. A step
// that is not answered keeps the member unfinished, so the show manager's time limit ends the save
// or recall and reports this member. Every answer of the intermediate while a step waits for it
// counts as progress (Progress()), so a long reload is not cut short. A late answer to a save that has been given up (its folder
// is gone) is dropped with a report. Without a patch intermediate, or when it found no patch
// manager (a run without an engine), the patches folder is saved as it is, and a recall leaves the
// scenes untouched (both reported).
//
// GUI thread, but the copy of a show's scenes into the patches folder, which runs on a thread of its
// own (waited for when the member goes); the intermediate's signals arrive queued from the message
// pump.
#pragma once

#include "console/show/archiverrestorerseekobjectbase.h"
#include "net/records/surfacesoftcontrolsparameters.h"
#include "net/services/datafilenames.h"

#include <QDir>
#include <QMetaObject>
#include <QPointer>
#include <QTimer>
#include <functional>

class QThread;
class cPatchIntermediate;

class cSceneArchiverRestorer : public cArchiverRestorerSeekObjectBase
{
    Q_OBJECT

public:
    static constexpr char kObjectName[] = "Scene Archiver Restorer";
    static constexpr auto& kSoftControlManagerName = sSurfaceSoftControlsParameters::kObjectName;
    static constexpr auto& kPatchesSection = DataFileNames::kPatchesFolder;
    static constexpr int kRetryIntervalMs = 20;
    static constexpr int kFilesPerProgress = 50;

    explicit cSceneArchiverRestorer(QObject* parent);
    ~cSceneArchiverRestorer() override;

    bool WasArchiveSuccessful() override { return mArchiveComplete; }
    bool WasRestoreSuccessful() override { return mRestoreComplete; }
    void Archive(QDir folder) override;
    void RestoreStarting(bool mixerConfigurationChanged) override;
    void Restore(QDir folder, UBYTE showVersion) override;
    // The copy of a restore's scene files, until the patch manager has been asked to take them up.
    bool IsThreadRunning() const override { return mCopier != nullptr; }
    void WaitForThread() override { WaitForCopier(); }

public slots:
    void PatchStoreFinished(UWORD patch, bool stored);
    void PreShowRecallComplete(bool ok);
    void PostShowRecallComplete(bool ok);

protected:
    // Not used: the member asks no model object for a store.
    bool ArchiveReplyReceived(const cVXNetMessage& reply, const QDir& folder) override;

private:
    // Runs `request` once the intermediate is idle (at once when it is); `request` answers whether
    // it was accepted.
    void WhenIdle(std::function<bool(cPatchIntermediate&)> request);
    void RetryRequest();
    void StopWaiting();
    void CopyPatchesToArchive();
    void EndRestore();
    // Every plain file of `from` into `to` under its own name, `progress` called after every
    // kFilesPerProgress files. False (each file reported) when a file could not be copied.
    static bool CopyFiles(const QString& from, const QString& to, const std::function<void()>& progress = {});
    // The copying thread of a restore has ended: the patch manager is asked to take the files up.
    void ScenesCopied(bool copied);
    // Waits for the copying thread of a restore, when one runs.
    void WaitForCopier();

    QDir mArchiveFolder;
    bool mArchiveComplete = false;
    QDir mRestoreFolder;
    UBYTE mShowVersion = 0;
    bool mRestoreComplete = false;
    QPointer<cPatchIntermediate> mIntermediate;
    QMetaObject::Connection mWaitConnection;
    QMetaObject::Connection mProgressConnection;
    std::function<bool(cPatchIntermediate&)> mPendingRequest;
    bool mWaitReported = false;
    QTimer mRetry;
    QThread* mCopier = nullptr;
};
