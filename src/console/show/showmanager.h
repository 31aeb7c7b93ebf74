// Saves and recalls shows and keeps the lists of shows.
//
// Saving asks every member (archiver/restorer) to write its piece of the console state into a
// fresh private working folder "Show", packs the folder into "<name>.tar.bz2" in the unit's or
// the USB drive's shows folder and removes the folder. Recalling unpacks a show archive into a
// fresh private folder, checks its version (2 to 8), tells every member whether the mixer
// configuration changes, sends a changed configuration to the unit, asks every member to restore,
// and announces the end only after every message that the restorers posted has been delivered:
// a finish marker posted to the "ShowFinishedNotifier" object follows them through the message
// queue. The net object "Show Manager Net Object" publishes the recall state (1 while recalling)
// and the last show recalled, which is also kept in "LastShowRecalled.dat" of the data folder.
//
// Shows come from USB drives and other people: an archive is unpacked only as the archive
// manager allows (files and folders below "Show/", within a size limit), into a private folder
// (mode 0700) that is removed after every recall, failed ones included; a failed recall changes
// neither the current show nor the data folder. A failed save never loses the old show: the
// archive replaces it only when it was written whole, and the failure is reported
// (ShowArchiveFailed) instead of ShowArchived(); so does a save of which a member could not write
// its piece. An archive being written is "<name>.tar.bz2.part" until it is whole; such a file left
// behind by a run that ended during a save is removed at the next start (finished shows are never
// touched). A recall first checks every file the members will restore from (a plain file, readable,
// within the size of its kind) and the show's mixer configuration (present, valid and not all
// zero, which is what a missing or unreadable file gives): a show that fails is refused before
// anything changes, with a report naming the file. A save or recall that makes no progress (no
// member finishing or reporting progress) within the time limit ends with a report naming the
// members that did not finish (the time is measured on a monotonic clock, which tests hand in; a
// member still copying the show's scene files on a thread of its own finishes the copy from the
// working folder, which stays until then); a second save or recall while one runs, or while such a
// copy ends, is refused. Show names that could leave the shows folder are refused.
//
// Everything runs on the GUI thread but CopyShow (which may run on a pool thread), GetCurrentShow
// (read by the connection manager on the pump) and the unpacking of a show being recalled (a thread
// of its own, which writes only into the recall's private folder and is waited for when the
// manager goes). The members' completion signals arrive queued.
#pragma once

#include "console/show/archivemanager.h"
#include "console/show/show.h"
#include "net/core/vxtypes.h"
#include "net/records/mixerconfigurationsettings.h"
#include "net/session/editorconnectionmanager.h"

#include <QDir>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QTimer>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

class QTemporaryDir;
class QThread;
class cArchiverRestorerBase;
class cMonotonicClock;
class cMixConfigurationArchiverRestorer;
class cShowFinishedNotifier;
class cShowManagerNetObject;

class cShowManager : public QObject
{
    Q_OBJECT

public:
    enum eRecallResult {
        RECALL_STARTED = 0,
        RECALL_UNPACK_FAILED = 1,
        RECALL_NO_VERSION_FILE = 2,
        RECALL_BAD_VERSION = 3,
        // A save or recall is under way.
        RECALL_REFUSED = 4,
        // A member's file is not readable or too large (GetRecallProblem says which); nothing was
        // changed. A show whose mixer configuration is missing or invalid is recalled with the
        // configuration unchanged, and says so.
        RECALL_BAD_MEMBER = 5,
    };
    enum eShowCopyResult { SHOW_COPY_SUCCESS = 0, SHOW_COPY_NAME_EXISTS = 1, SHOW_COPY_FAILED = 2 };
    // RENAME_FAILED: the file could not be renamed (reported); the show keeps its name.
    enum eRenameResult
    {
        RENAME_DONE = 0,
        RENAME_NAME_EXISTS = 1,
        RENAME_NOT_LISTED = 2,
        RENAME_REFUSED = 3,
        RENAME_FAILED = 4,
    };

    static constexpr char kWorkingFolderName[] = "Show";
    static constexpr char kVersionFileName[] = "Version.dat";
    static constexpr UBYTE kShowVersion = 8;
    static constexpr UBYTE kOldestShowVersion = 2;
    // The longest time a save or recall may go without progress.
    static constexpr int kDefaultTimeLimitMs = 10000;
    static constexpr auto& kEditorConnectionManagerName = cEditorConnectionManager::kObjectName;

    explicit cShowManager(QObject* parent = nullptr);
    ~cShowManager() override;

    // Starts saving the state as `name` to location 1 or 2; ShowArchived() or ShowArchiveFailed()
    // follows. False (reported, nothing follows) for a refused name or location, or while a save
    // or recall is under way.
    bool ArchiveShow(const QString& name, eShowLocation location);
    // Starts recalling the show (an eRecallResult): the show is unpacked on a thread of its own
    // while the event loop goes on, then checked and restored. After RECALL_STARTED,
    // ShowRecalled(name) or ShowRecallFailed() follows; RecallingShow() once the show was unpacked
    // and accepted. Refused at once: while a save or recall runs, and a show that is no plain file.
    int RecallShow(const cShow& show);
    // After ShowRecallFailed(): why the show was refused once it was unpacked (RECALL_UNPACK_FAILED,
    // RECALL_NO_VERSION_FILE, RECALL_BAD_VERSION, RECALL_BAD_MEMBER), or RECALL_STARTED for a recall
    // that had started restoring (GetRecallProblem says what was not restored).
    int GetRecallResult() const { return mRecallResult; }
    // Links the net object's recall state to the local "Editor Connection Manager" (send current).
    void LinkToEditorConnectionManager();
    // A show recalled elsewhere: stores the name, emits ShowRecalled and writes the file. A name
    // that could not be a show's is refused with a report.
    void SetLastShowRecalled(const QString& name);

    // --- Show lists and files.
    // Factory, unit and (when the drive is present) USB shows; emits ShowsChanged().
    void RefreshShowLists();
    void AddShowsInFolder(const QString& folder, eShowLocation location);
    // The first show of that location with exactly that name, or null.
    cShow* FindShow(eShowLocation location, const QString& name) const;
    bool IsShowNameFree(const cShow& show, eShowLocation location) const;
    // Deletes the show's file and takes the descriptor off the list (deleting it when the list
    // owned it); emits ShowsChanged().
    void RemoveShow(cShow* show);
    // An eRenameResult.
    int RenameShow(cShow* show, const QString& newName);
    // Copies the show's file into the shows folder of location 1 or 2. Callable from a pool thread;
    // `show` must stay alive during the call. The lists are rebuilt on the GUI thread.
    // With `replace` a show of that name at the destination is replaced, but only once the copy is
    // complete (a failed copy leaves it as it was).
    eShowCopyResult CopyShow(cShow* show, eShowLocation destination, bool replace = false);
    // Called by CopyShow with the copy's target path once the copy is complete, just before it is
    // renamed into place (tests: the shows folder swapped for a link at that moment); none by default.
    static void SetCopyRenameHook(std::function<void(const QString& target)> hook);
    // The descriptors (owned by the manager; valid until the next rebuild).
    QList<cShow*> GetShows() const;
    // The shows folder of a location (the USB one below the chosen drive folder); empty for a
    // USB location without a drive folder.
    static QString GetShowsFolderOf(eShowLocation location);

    QString GetLastShowRecalled() const { return mLastShowRecalled; }
    // Why the last recall was refused with RECALL_BAD_MEMBER, or, after ShowRecallFailed, what of
    // the show was not recalled, one line each (empty when no member said).
    QString GetRecallProblem() const { return mRecallProblem; }
    // The show being or last recalled; from any thread.
    cShow GetCurrentShow() const;
    // A save or recall under way, or a member of a recall ended at its time limit still working on
    // a thread of its own (the scene files being copied).
    bool IsBusy() const;
    cShowManagerNetObject* GetNetObject() const { return mNetObject; }
    cShowFinishedNotifier* GetFinishedNotifier() const { return mShowFinishedNotifier; }

    // Takes the member into the list (after the others) and connects its completion signals.
    void AppendArchiverRestorer(cArchiverRestorerBase* member);
    const QList<cArchiverRestorerBase*>& GetArchiverRestorers() const { return mArchiverRestorers; }

    void SetTimeLimit(int milliseconds);
    // The clock the time limit is measured on (not owned; null: the process's steady clock).
    void SetClock(const cMonotonicClock* clock);
    void SetExtractLimits(const cArchiveManager::sExtractLimits& limits);

signals:
    void ShowsChanged();
    void RecallingShow();
    void ShowRecalled(const QString& name);
    void ShowArchived();
    void ShowArchiveFailed();
    void ShowRecallFailed();
    // A relay: RecallingShow is connected to it queued, and it to CallRestorers queued.
    void InvokeLaterCallRestorers();

public slots:
    void USBHotplugChanged(bool present);
    void ArchiveComplete();
    void RestoreComplete();
    void CallRestorers();
    void RecallPatchZeroDelivered();
    // A member moved on: the time limit starts again.
    void MemberProgressed();
    // Ends the save or recall under way when the time limit has passed on the clock since it
    // started or a member last moved on; otherwise the limit's timer waits for the rest. The timer
    // calls it; a test that moves the clock itself calls it to have the clock looked at at once.
    void CheckTimeLimit();

private:
    enum eOperation { OPERATION_NONE, OPERATION_SAVE, OPERATION_RECALL };

    void CreateMembers();
    // Removes the "<name>.tar.bz2.part" files a save cut short left in a shows folder.
    static void RemoveUnfinishedArchives(const QString& folder);
    // Removes the working roots (ShowSave-*, ShowRecall-*) that no show manager of this process holds.
    static void RemoveStaleWorkingRoots();
    // Every file the members will restore from is a plain, readable file within the size of its
    // kind, and the mixer configuration reads and is valid; otherwise the problem, naming the file.
    QString CheckShowMembers(sMixerConfigurationSettings& configuration);
    // The unpacking thread has ended: the show is checked and its restore starts, or the recall
    // fails with its reason.
    void ShowUnpacked(bool unpacked);
    // The version file and the members' files of the unpacked show: RECALL_STARTED when it may be
    // restored, else the eRecallResult that refuses it (reported).
    int AcceptUnpackedShow(const cShow& show);
    // A member's step runs on a thread of its own.
    bool IsMemberThreadRunning() const;
    // Ends the unpacking thread (at its next entry when it is still unpacking) and waits for it.
    void StopUnpacking();
    void ReadLastShowRecalledFile();
    void WriteLastShowRecalledFile(const QString& name);
    // A fresh private folder below the temporary folder; false (reported) when none can be made.
    bool MakeWorkingRoot(const char* templateName);
    void RemoveWorkingRoot();
    QDir GetWorkingFolder() const;
    // The name of every member that has not ended the step, for reports.
    QString UnfinishedMembers(bool archive) const;
    // Starts the time limit from now.
    void StartTimeLimit();
    void OperationTimedOut();
    // Ends a save without packing it (reported by the caller).
    void AbandonSave();
    void FinishSave();
    void EndRecall();
    void SetCurrentShow(const cShow& show);
    void ClearShows();

    cShowManagerNetObject* mNetObject = nullptr;
    cShowFinishedNotifier* mShowFinishedNotifier = nullptr;
    cMixConfigurationArchiverRestorer* mMixConfigurationArchiverRestorer = nullptr;
    QList<cArchiverRestorerBase*> mArchiverRestorers;

    mutable QMutex mShowsLock; // guards mShows
    QList<cShow*> mShows;

    QString mArchiveName;
    eShowLocation mArchiveLocation = SHOW_LOCATION_UNIT;
    UBYTE mRecallVersion = 0;
    sMixerConfigurationSettings mRecallConfiguration;
    bool mRecallConfigurationValid = false;
    QString mRecallProblem;
    QString mLastShowRecalled;
    mutable QMutex mCurrentShowLock; // guards mCurrentShow
    cShow mCurrentShow;

    eOperation mOperation = OPERATION_NONE;
    bool mArchiving = false;
    bool mRestoring = false;
    bool mAwaitingFinishMarker = false;
    std::unique_ptr<QTemporaryDir> mWorkingRoot;
    QThread* mUnpacker = nullptr;
    std::atomic<bool> mUnpackCancelled { false };
    cShow mUnpackingShow;
    int mRecallResult = RECALL_STARTED;
    QTimer mTimeLimit;
    int mTimeLimitMs = kDefaultTimeLimitMs;
    const cMonotonicClock* mClock = nullptr;
    // When the operation started or a member last moved on, on mClock.
    std::int64_t mLastMoveMs = 0;
    cArchiveManager::sExtractLimits mExtractLimits;
};
