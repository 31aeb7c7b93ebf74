/*
 * Saves the console's settings as one show archive and puts them back, and keeps the lists of
 * factory, unit and USB shows. A save gives the members a working folder to write into, waits
 * until each has ended, then packs the folder. A recall unpacks the archive on a thread, checks
 * the result, lets the members restore from it and ends when a marker message has come back
 * through the message pump. Most steps are queued slots that ask the operation, the restoring and
 * the marker flags whether they still apply. One working root and one time limit serve both
 * operations, so a second one is refused while the first runs.
 */
#include "console/show/showmanager.h"

#include "console/libraries/librarymanager.h"
#include "console/show/heldfile.h"
#include "console/show/libraryarchiverrestorer.h"
#include "console/show/meteringviewsarchiverrestorer.h"
#include "console/show/midisettingsarchiverrestorer.h"
#include "console/show/paflsettingsarchiverrestorer.h"
#include "console/show/preampoptionarchiverrestorer.h"
#include "console/show/mixconfigurationarchiverrestorer.h"
#include "console/show/preferencesarchiverrestorer.h"
#include "console/show/quicknamearchiverrestorer.h"
#include "console/show/scenearchiverrestorer.h"
#include "console/show/showdiscovery.h"
#include "console/show/showfinishednotifier.h"
#include "console/show/showmanagernetobject.h"
#include "console/show/storelinearchiverrestorer.h"
#include "net/core/errorreport.h"
#include "net/core/localchanges.h"
#include "net/core/monotonicclock.h"
#include "net/core/registryrouter.h"
#include "net/core/systembuilder.h"
#include "net/files/filemanager.h"
#include "net/identity/diskutilities.h"
#include "net/services/datafolders.h"
#include "net/services/ownfiles.h"
#include "model/scenes/patch.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Gives the bytes for a %s in a report. The array is a temporary that lives to the end of the full
// expression, so constData() may be used inside the report call but not kept after it.
QByteArray ShowManagerText(const QString& text)
{
    return text.toLocal8Bit();
}

// The largest file of a show's member, by the member's folder (the first part of the path below
// the show's folder).
qint64 ShowMemberFileLimit(const QString& relativePath)
{
    // For "a/b/c" the first section is "a". A path without a slash gives back the whole name,
    // which could equal a folder's name, so the test for a slash is what tells a file directly in
    // the show's folder.
    const QString folder = relativePath.section(QLatin1Char('/'), 0, 0);
    if (!relativePath.contains(QLatin1Char('/')) || folder == QLatin1String(cMixConfigurationArchiverRestorer::kFolderName))
        return DataFileLimits::kLineFile;
    if (folder == QLatin1String(cLibraryArchiverRestorer::kFolderName))
        return cLibraryManager::kMaxLibraryFileSize;
    if (folder == QLatin1String(cSceneArchiverRestorer::kPatchesSection))
        return cPatch::kMaxFileSize;
    // A folder with no case of its own gets the settings limit, so a new member with larger files
    // needs a case above or its shows are refused at recall.
    return DataFileLimits::kSettingsFile;
}

// Locked because CopyShow, which runs the hook, may be called on a thread other than the
// manager's.
QMutex sCopyRenameHookLock;
std::function<void(const QString&)> sCopyRenameHook; // guarded by sCopyRenameHookLock

void RunCopyRenameHook(const QString& target)
{
    // The hook is copied under the lock and called after it is released. The mutex is not
    // recursive, so a hook that called SetCopyRenameHook with the lock held would deadlock.
    std::function<void(const QString&)> hook;
    {
        QMutexLocker locker(&sCopyRenameHookLock);
        hook = sCopyRenameHook;
    }
    if (hook)
        hook(target);
}

} // namespace

// An empty function takes the hook away again. A copy that has already fetched the old hook still
// calls it.
void cShowManager::SetCopyRenameHook(std::function<void(const QString& target)> hook)
{
    QMutexLocker locker(&sCopyRenameHookLock);
    sCopyRenameHook = std::move(hook);
}

// Builds the network objects and members first, clears what an earlier run left behind, and lists
// the shows last, so that the lists are read after the cleaning.
cShowManager::cShowManager(QObject* parent)
    : QObject(parent)
    , mClock(&cMonotonicClock::Shared())
{
    {
        // The registry stays locked while the network objects and the members are made, and is
        // released before files are read and folders swept.
        cRegistryLocker locker;
        mNetObject = new cShowManagerNetObject(this);
        CreateMembers();
        mShowFinishedNotifier = new cShowFinishedNotifier;
    }
    // Fires once per start. CheckTimeLimit starts it again itself when the members have moved in
    // the meantime.
    mTimeLimit.setSingleShot(true);
    connect(&mTimeLimit, &QTimer::timeout, this, &cShowManager::CheckTimeLimit);

    ReadLastShowRecalledFile();

    RemoveStaleWorkingRoots();
    RemoveUnfinishedArchives(GetShowsFolderOf(SHOW_LOCATION_UNIT));
    if (cFileManager::Instance()->IsUSBPresent())
        RemoveUnfinishedArchives(GetShowsFolderOf(SHOW_LOCATION_USB));

    connect(cFileManager::Instance(), &cFileManager::USBHotplugChanged, this, &cShowManager::USBHotplugChanged);
    // Two queued hops lie between RecallingShow and CallRestorers. Slots connected to
    // RecallingShow, and events already waiting in the loop, get their turn before the members
    // start to restore.
    connect(this, &cShowManager::RecallingShow, this, &cShowManager::InvokeLaterCallRestorers, Qt::QueuedConnection);
    connect(this, &cShowManager::InvokeLaterCallRestorers, this, &cShowManager::CallRestorers, Qt::QueuedConnection);
    connect(mShowFinishedNotifier, &cShowFinishedNotifier::StateChangedSignal, this,
            &cShowManager::RecallPatchZeroDelivered, Qt::QueuedConnection);

    RefreshShowLists();
}

cShowManager::~cShowManager()
{
    // The unpacking thread writes into the working root and reads the manager's cancel flag, so it
    // has to end before either goes.
    StopUnpacking();
    // A member's thread still reading the working folder (the copy of a show's scenes) ends
    // first: the patches folder the next run takes up is the show's whole, never half of it.
    for (cArchiverRestorerBase* member : mArchiverRestorers)
        member->WaitForThread();
    mTimeLimit.stop();
    RemoveWorkingRoot();
    ClearShows();
    cRegistryLocker locker;
    delete mShowFinishedNotifier;
    mShowFinishedNotifier = nullptr;
    delete mNetObject;
    mNetObject = nullptr;
    // The members go with this object, as its children.
}

// The members, in the order in which they archive and restore. The mixer configuration is kept
// apart. Members that reach model objects by name take the local unit's object-name prefix.
void cShowManager::CreateMembers()
{
    // The order of the calls below is the order of every later loop over the members, so moving a
    // line changes the order of saving and restoring.
    const QByteArray prefix = ShowDiscoveryNamePrefix();
    // Not appended to the list: a save asks this member separately, and a recall reads its
    // configuration in CheckShowMembers and sends it in CallRestorers. Hence its restore and
    // progress signals are not connected.
    mMixConfigurationArchiverRestorer = new cMixConfigurationArchiverRestorer(this);
    connect(mMixConfigurationArchiverRestorer, &cArchiverRestorerBase::ArchiveComplete, this,
            &cShowManager::ArchiveComplete, Qt::QueuedConnection);
    AppendArchiverRestorer(new cLibraryArchiverRestorer(this));
    AppendArchiverRestorer(new cMeteringViewsArchiverRestorer(this));
    AppendArchiverRestorer(new cQuickNameArchiverRestorer(this));
    AppendArchiverRestorer(new cPreferencesArchiverRestorer(this));
    AppendArchiverRestorer(new cSignalGeneratorArchiverRestorer(this, prefix.constData()));
    AppendArchiverRestorer(new cTalkbackArchiverRestorer(this));
    // The same class serves twice, once for the inputs and once for the mixes, told apart by the
    // object names given.
    AppendArchiverRestorer(new cPEQAttributesArchiverRestorer(this, prefix.constData(),
                                                              cPEQAttributesArchiverRestorer::kInputObjectName,
                                                              cPEQAttributesArchiverRestorer::kInputModelObjectName));
    AppendArchiverRestorer(new cPEQAttributesArchiverRestorer(this, prefix.constData(),
                                                              cPEQAttributesArchiverRestorer::kMixObjectName,
                                                              cPEQAttributesArchiverRestorer::kMixModelObjectName));
    AppendArchiverRestorer(new cAudioClockSourceArchiverRestorer(this, prefix.constData()));
    AppendArchiverRestorer(new cMIDISettingsArchiverRestorer(this));
    AppendArchiverRestorer(new cSceneSafesArchiverRestorer(this, prefix.constData()));
    AppendArchiverRestorer(new cBankSwitcherManagerArchiverRestorer(this));
    AppendArchiverRestorer(new cPAFLSettingsArchiverRestorer(this));
    AppendArchiverRestorer(new cPreAmpOptionArchiverRestorer(this));
    AppendArchiverRestorer(new cSceneArchiverRestorer(this));
}

// An empty folder means that no USB drive is chosen. QDir would take an empty path as the current
// directory, so it is turned away first.
void cShowManager::RemoveUnfinishedArchives(const QString& folder)
{
    if (folder.isEmpty())
        return;
    // The passing name that CopyShow uses is the show's file name plus the part suffix. The
    // pattern asks for both suffixes in a row, so a finished show, which ends in the show suffix,
    // does not match.
    const QString pattern = QStringLiteral("*") + QLatin1String(cShow::kShowSuffix)
        + QLatin1String(cArchiveManager::kPartSuffix);
    for (const QFileInfo& entry : QDir(folder).entryInfoList({ pattern }, QDir::Files | QDir::Hidden | QDir::System)) {
        // Removed from the folder as opened: a folder on the way that became a link is not followed.
        if (!RemoveOwnFile(entry.absoluteFilePath()))
            VX_REPORT_ERROR("Could not remove the unfinished show %s", ShowManagerText(entry.fileName()).constData());
        else
            VX_REPORT_EVENT("Unfinished show %s removed", ShowManagerText(entry.fileName()).constData());
    }
}

// Takes the member over as a child and puts it at the end of the working order. The connections
// are queued, so a member that ends inside Archive or Restore, or on a thread of its own, is
// handled later on the manager's thread and not in the middle of the loop that started it.
void cShowManager::AppendArchiverRestorer(cArchiverRestorerBase* member)
{
    member->setParent(this);
    mArchiverRestorers.append(member);
    connect(member, &cArchiverRestorerBase::ArchiveComplete, this, &cShowManager::ArchiveComplete,
            Qt::QueuedConnection);
    connect(member, &cArchiverRestorerBase::RestoreComplete, this, &cShowManager::RestoreComplete,
            Qt::QueuedConnection);
    connect(member, &cArchiverRestorerBase::Progress, this, &cShowManager::MemberProgressed, Qt::QueuedConnection);
}

// A sign of life from a member starts the limit anew. With the timer stopped nothing happens, so a
// signal that arrives after the operation has ended does not start the limit again.
void cShowManager::MemberProgressed()
{
    if (mTimeLimit.isActive())
        StartTimeLimit();
}

// Notes the time besides starting the timer, since CheckTimeLimit measures the quiet time by the
// clock and not by the timer having fired.
void cShowManager::StartTimeLimit()
{
    mLastMoveMs = mClock->NowMs();
    mTimeLimit.start(mTimeLimitMs);
}

void cShowManager::CheckTimeLimit()
{
    // The limit watches the members' steps: a recall's starts once its show is unpacked (ending it
    // earlier would take the working folder from under the unpacking thread).
    if (mOperation == OPERATION_NONE || mUnpacker)
        return;
    // The timer may fire before the clock agrees that the limit is over. With a limit of 60000 ms
    // and 45000 ms of quiet, it starts again for the remaining 15000 ms; at 60000 ms or more the
    // operation is ended.
    const std::int64_t quiet = mClock->NowMs() - mLastMoveMs;
    if (quiet < mTimeLimitMs) {
        mTimeLimit.start(static_cast<int>(mTimeLimitMs - quiet));
        return;
    }
    OperationTimedOut();
}

// A running timer keeps its interval, but the comparison in CheckTimeLimit uses the new value at
// once.
void cShowManager::SetTimeLimit(int milliseconds)
{
    mTimeLimitMs = milliseconds;
}

// Null goes back to the shared clock. Another clock stays the caller's and has to live as long as
// it is set here.
void cShowManager::SetClock(const cMonotonicClock* clock)
{
    mClock = clock ? clock : &cMonotonicClock::Shared();
}

// Used from the next recall on. RecallShow works on a copy and overwrites the required top folder
// and the cancel flag, so setting those two here has no effect.
void cShowManager::SetExtractLimits(const cArchiveManager::sExtractLimits& limits)
{
    mExtractLimits = limits;
}

// --- The last show recalled ------------------------------------------------------------------

void cShowManager::ReadLastShowRecalledFile()
{
    // A missing, oversized or unreadable file leaves the name as it was, without a report.
    cHeldFile file(GetLastShowRecalledFile(), this);
    if (!file || !file->Exists() || !file->CheckReadSize(DataFileLimits::kLineFile))
        return;
    UBYTE version = 0;
    // Accepts the versions from the oldest known to the present one. A file of a later version is
    // passed over, as its layout is not known here.
    if (!file->ReadVersion(version) || version < kOldestShowVersion || version > kShowVersion)
        return;
    const QString name = file->ReadBoundedLine(cShow::kMaxShowNameLength);
    file.Release();
    if (name.isEmpty())
        return;
    // The name comes from a file that could hold anything, so it has to pass the same test as a
    // name given for a save.
    if (!cShow::IsValidShowName(name)) {
        VX_REPORT_ERROR("The last show recalled is no show name: not shown");
        return;
    }
    mLastShowRecalled = name;
    emit ShowRecalled(name);
}

void cShowManager::WriteLastShowRecalledFile(const QString& name)
{
    cHeldFile file(GetLastShowRecalledFile(), this);
    if (!file) {
        VX_REPORT_ERROR("Could not get file");
        return;
    }
    file->WriteVersion(kShowVersion);
    QTextStream& stream = file->GetTextStream();
    stream << name << '\n';
    // QTextStream holds text in a buffer of its own. It has to be emptied into the file before the
    // file is flushed and truncated, or both would work without the name.
    stream.flush();
    file->Flush();
    file->Truncate();
}

// An empty name is accepted and means that no show was recalled: it is written as an empty line,
// which ReadLastShowRecalledFile skips. Another name must be valid, or the name in memory and the
// file both stay unchanged.
void cShowManager::SetLastShowRecalled(const QString& name)
{
    if (!name.isEmpty() && !cShow::IsValidShowName(name)) {
        VX_REPORT_ERROR("Show name refused as last show recalled: \"%s\"", ShowManagerText(name).constData());
        return;
    }
    mLastShowRecalled = name;
    emit ShowRecalled(name);
    WriteLastShowRecalledFile(name);
}

void cShowManager::LinkToEditorConnectionManager()
{
    AddParameterLinkingCommand(cShowManagerNetObject::kObjectName,
                               cParameterMethod(cShowManagerNetObject::M_SHOW_RECALL_STATE),
                               kEditorConnectionManagerName, MethodOf(cParameterIndex(0)), false, 0, 1);
}

// Returns a copy made under the lock, so a caller on another thread does not see a show that
// SetCurrentShow is just replacing.
cShow cShowManager::GetCurrentShow() const
{
    QMutexLocker locker(&mCurrentShowLock);
    return mCurrentShow;
}

void cShowManager::SetCurrentShow(const cShow& show)
{
    QMutexLocker locker(&mCurrentShowLock);
    mCurrentShow = show;
}

// --- The working folder ----------------------------------------------------------------------

namespace {

// The working roots of the show managers of this process (more than one lives in some tests):
// they are not stale.
QMutex& ShowManagerLiveRootsLock()
{
    static QMutex lock;
    return lock;
}

// Hands out the set itself without locking. Whoever uses it has to hold ShowManagerLiveRootsLock
// for as long as the reference is in use.
QSet<QString>& ShowManagerLiveRoots()
{
    static QSet<QString> roots;
    return roots;
}

} // namespace

void cShowManager::RemoveStaleWorkingRoots()
{
    // A save or recall cut off by a crash or a kill leaves its working root behind.
    const QDir temp(GetTempFolder());
    // These patterns match the templates that ArchiveShow and RecallShow pass to MakeWorkingRoot.
    // A template changed there but not here would leave its folders lying after a crash.
    const QStringList patterns { QStringLiteral("ShowSave-*"), QStringLiteral("ShowRecall-*") };
    QMutexLocker locker(&ShowManagerLiveRootsLock());
    for (const QFileInfo& entry : temp.entryInfoList(patterns, QDir::AllEntries | QDir::Hidden | QDir::System)) {
        // The set holds absolute paths made by QFileInfo, as in MakeWorkingRoot, so the entry has
        // to be compared in the same form.
        if (ShowManagerLiveRoots().contains(entry.absoluteFilePath()))
            continue;
        // A link goes itself; a folder with its tree, never following links inside it.
        const bool removed = entry.isDir() && !entry.isSymLink() ? QDir(entry.absoluteFilePath()).removeRecursively()
                                                                  : QFile::remove(entry.absoluteFilePath());
        if (removed)
            VX_REPORT_EVENT("Working folder %s of an unfinished show left behind, removed",
                            ShowManagerText(entry.fileName()).constData());
        else
            VX_REPORT_ERROR("Unable to remove directory: %s", ShowManagerText(entry.absoluteFilePath()).constData());
    }
}

// Replaces any root still held with a fresh, uniquely named one and lists it as live, so that
// another manager of this process does not sweep it away. On failure no root is left, which is
// what the callers' early returns count on.
bool cShowManager::MakeWorkingRoot(const char* templateName)
{
    RemoveWorkingRoot();
    mWorkingRoot = std::make_unique<QTemporaryDir>(GetTempFolder() + QLatin1String(templateName));
    if (!mWorkingRoot->isValid()) {
        VX_REPORT_ERROR("Could not make a working folder in %s: %s", ShowManagerText(GetTempFolder()).constData(),
                        ShowManagerText(mWorkingRoot->errorString()).constData());
        mWorkingRoot.reset();
        return false;
    }
    QMutexLocker locker(&ShowManagerLiveRootsLock());
    ShowManagerLiveRoots().insert(QFileInfo(mWorkingRoot->path()).absoluteFilePath());
    return true;
}

// Does nothing without a root, so the exit paths can call it without asking. The path leaves the
// live set before the folder is deleted: if the deletion fails, a later sweep may take the folder
// as stale.
void cShowManager::RemoveWorkingRoot()
{
    if (mWorkingRoot) {
        QMutexLocker locker(&ShowManagerLiveRootsLock());
        ShowManagerLiveRoots().remove(QFileInfo(mWorkingRoot->path()).absoluteFilePath());
    }
    // QTemporaryDir removes its tree without following links.
    if (mWorkingRoot && !mWorkingRoot->remove())
        VX_REPORT_ERROR("Unable to remove directory: %s", ShowManagerText(mWorkingRoot->path()).constData());
    mWorkingRoot.reset();
}

// The folder lies one level below the working root; recall demands the same name as the archive's
// top folder. Without a root the path is empty, which Qt reads as the current directory, so a root
// must exist before the result is used.
QDir cShowManager::GetWorkingFolder() const
{
    return QDir(mWorkingRoot ? mWorkingRoot->filePath(QLatin1String(kWorkingFolderName)) : QString());
}

// Names the members that have not ended, for the time limit's report. The "successful" queries
// tell that a member has ended, not that it went well: ArchiveComplete asks for failures
// separately. The mixer configuration counts for saves alone, as it does not restore with the
// others.
QString cShowManager::UnfinishedMembers(bool archive) const
{
    QStringList names;
    if (archive && !mMixConfigurationArchiverRestorer->WasArchiveSuccessful())
        names << QLatin1String(mMixConfigurationArchiverRestorer->GetMemberName());
    for (cArchiverRestorerBase* member : mArchiverRestorers) {
        if (!(archive ? member->WasArchiveSuccessful() : member->WasRestoreSuccessful()))
            names << QLatin1String(member->GetMemberName());
    }
    return names.join(QStringLiteral(", "));
}

// --- Saving ----------------------------------------------------------------------------------

bool cShowManager::ArchiveShow(const QString& name, eShowLocation location)
{
    // The checks that need no folder come first, so a refused save leaves nothing behind. True
    // means that the save has begun; its outcome comes later through ShowArchived or
    // ShowArchiveFailed.
    if (!cShow::IsValidShowName(name)) {
        VX_REPORT_ERROR("Show name refused: \"%s\"", ShowManagerText(name).constData());
        return false;
    }
    if (location != SHOW_LOCATION_UNIT && location != SHOW_LOCATION_USB) {
        VX_REPORT_ERROR("Unsupported Show Archive Location");
        return false;
    }
    if (GetShowsFolderOf(location).isEmpty()) {
        VX_REPORT_ERROR("No USB drive chosen: show \"%s\" not saved", ShowManagerText(name).constData());
        return false;
    }
    if (IsBusy()) {
        VX_REPORT_ERROR("Show \"%s\" not saved: a show is being saved or recalled", ShowManagerText(name).constData());
        return false;
    }
    // From here on the working root exists, and each early return below has to remove it again.
    if (!MakeWorkingRoot("ShowSave-XXXXXX"))
        return false;
    const QDir folder = GetWorkingFolder();
    if (!QDir().mkpath(folder.absolutePath())) {
        VX_REPORT_ERROR("Could not make the working folder %s", ShowManagerText(folder.absolutePath()).constData());
        RemoveWorkingRoot();
        return false;
    }
    mArchiveName = name;
    mArchiveLocation = location;
    {
        // The version file is written before the members start, and the inner scope lets go of it
        // before they do. A recall refuses a show without this file.
        cHeldFile version(folder.absolutePath() + QDir::separator() + QLatin1String(kVersionFileName), this);
        if (!version) {
            VX_REPORT_ERROR("Could not get file");
            RemoveWorkingRoot();
            return false;
        }
        version->WriteVersion(kShowVersion);
        if (!version->FinishRewrite()) {
            // Let go of by hand, because the folder that holds the file is deleted on the next
            // line, before the scope ends.
            version.Release();
            RemoveWorkingRoot();
            return false;
        }
    }
    mOperation = OPERATION_SAVE;
    mArchiving = true;
    StartTimeLimit();
    // Failures are cleared for the whole group before the first member starts, so one left from an
    // earlier save does not count against this one.
    mMixConfigurationArchiverRestorer->ClearArchiveFailure();
    for (cArchiverRestorerBase* member : mArchiverRestorers)
        member->ClearArchiveFailure();
    mMixConfigurationArchiverRestorer->Archive(folder);
    for (cArchiverRestorerBase* member : mArchiverRestorers)
        member->Archive(folder);
    // Members that ended inside the call emit nothing: look once more when this pass is over.
    QMetaObject::invokeMethod(this, &cShowManager::ArchiveComplete, Qt::QueuedConnection);
    return true;
}

// Runs for each member's end signal and once more from ArchiveShow, in no fixed order, and goes on
// only when the mixer configuration and the listed members have all ended. With two of them still
// writing, the next two signals may each return early and the last one finishes the save.
void cShowManager::ArchiveComplete()
{
    // Signals still queued after the save was finished or abandoned end here, so a show is not
    // packed twice.
    if (!mArchiving)
        return;
    MemberProgressed();
    if (!mMixConfigurationArchiverRestorer->WasArchiveSuccessful())
        return;
    // Built anew on each call. The return inside the loop drops a partial list, so failures are
    // judged once nobody writes into the folder any more.
    QStringList failed;
    if (mMixConfigurationArchiverRestorer->HasArchiveFailed())
        failed << QLatin1String(mMixConfigurationArchiverRestorer->GetMemberName());
    for (cArchiverRestorerBase* member : mArchiverRestorers) {
        if (!member->WasArchiveSuccessful())
            return;
        if (member->HasArchiveFailed())
            failed << QLatin1String(member->GetMemberName());
    }
    // One failed member is enough to drop the whole save, and an older show of that name stays as
    // it was because nothing has been packed yet.
    if (!failed.isEmpty()) {
        VX_REPORT_ERROR("Show \"%s\" not saved: %s could not save its part", ShowManagerText(mArchiveName).constData(),
                        ShowManagerText(failed.join(QStringLiteral(", "))).constData());
        AbandonSave();
        return;
    }
    FinishSave();
}

// Clears the archiving flag first, so that queued end signals do nothing. The failure signal goes
// out last, when the folder is gone and the operation is back to none.
void cShowManager::AbandonSave()
{
    mArchiving = false;
    mTimeLimit.stop();
    RemoveWorkingRoot();
    mOperation = OPERATION_NONE;
    emit ShowArchiveFailed();
}

// Packs on the calling thread, so the event loop stands still until the archive is written. The
// working folder goes whether packing worked or not.
void cShowManager::FinishSave()
{
    mArchiving = false;
    mTimeLimit.stop();
    // The show's whole name, dots and all, followed by the suffix: "Gig 1.5" is never "Gig 1".
    const QString output = GetShowsFolderOf(mArchiveLocation) + mArchiveName + QLatin1String(cShow::kShowSuffix);
    const bool packed =
        cArchiveManager::ArchiveFolderTo(GetWorkingFolder().absolutePath(), output, cArchiveManager::COMPRESSION_BZIP2);
    if (packed && mArchiveLocation == SHOW_LOCATION_USB)
        SyncFileSystem();
    RemoveWorkingRoot();
    mOperation = OPERATION_NONE;
    // The lists are read again before the signal below, so that a slot of ShowArchived finds the
    // new show in them.
    RefreshShowLists();
    if (packed) {
        vx::NoteLocalChange();
        emit ShowArchived();
    } else {
        VX_REPORT_ERROR("Show \"%s\" could not be saved", ShowManagerText(mArchiveName).constData());
        emit ShowArchiveFailed();
    }
}

// --- Recalling -------------------------------------------------------------------------------

int cShowManager::RecallShow(const cShow& show)
{
    // Cleared ahead of the checks, so that a recall refused below does not show the problem text
    // of an earlier one.
    mRecallProblem.clear();
    if (IsBusy()) {
        VX_REPORT_ERROR("Show \"%s\" not recalled: a show is being saved or recalled",
                        ShowManagerText(show.GetName()).constData());
        return RECALL_REFUSED;
    }
    // A link, FIFO or device named like a show could block the editor or lead out of the folder.
    if (!IsPlainFile(show.GetFile().absoluteFilePath())) {
        VX_REPORT_ERROR("Show \"%s\" is not a plain file: not recalled", ShowManagerText(show.GetName()).constData());
        return RECALL_UNPACK_FAILED;
    }
    if (!MakeWorkingRoot("ShowRecall-XXXXXX"))
        return RECALL_UNPACK_FAILED;
    // Works on a copy of the limits. The required top folder is the name that GetWorkingFolder
    // appends, so an accepted archive has its files where the members look for them.
    cArchiveManager::sExtractLimits limits = mExtractLimits;
    limits.mRequiredTopFolder = QLatin1String(kWorkingFolderName);
    limits.mCancel = &mUnpackCancelled;
    // StopUnpacking leaves the flag at true, even after a normal end, so without this reset the
    // second recall would be cancelled at its start.
    mUnpackCancelled.store(false);
    mOperation = OPERATION_RECALL;
    mRecallResult = RECALL_STARTED;
    // Kept as a copy, because a refresh of the show lists during unpacking deletes the list's
    // descriptors.
    mUnpackingShow = cShow(show.GetFile(), show.GetLocation());
    // Unpacking a show of many scenes takes a while: the pages go on meanwhile.
    auto unpacked = std::make_shared<std::atomic<bool>>(false);
    // The thread gets copies of the path, the root and the limits, and shares the result flag. The
    // limits still hold a pointer to the manager's cancel flag, which is why the manager has to
    // wait for the thread before it goes.
    mUnpacker = QThread::create([archive = show.GetFile().absoluteFilePath(), root = mWorkingRoot->path(), limits,
                                 unpacked] { unpacked->store(cArchiveManager::Extract(archive, root, limits)); });
    mUnpacker->setObjectName(QStringLiteral("Show Unpacker"));
    // The signal comes from the unpacking thread. With the manager as context the lambda is queued
    // to the manager's own thread, so ShowUnpacked may touch its state without a lock.
    connect(mUnpacker, &QThread::finished, this, [this, unpacked] { ShowUnpacked(unpacked->load()); });
    mUnpacker->start();
    // Says that unpacking has begun and no more. A show refused later is told by ShowRecallFailed,
    // with the reason kept in mRecallResult.
    return RECALL_STARTED;
}

// Serves both to cut unpacking short and to clear up after a normal end. In the second case the
// cancel flag comes too late to matter and the wait is short. The pointer is set to null because
// ShowUnpacked and CheckTimeLimit read it as "still unpacking".
void cShowManager::StopUnpacking()
{
    if (!mUnpacker)
        return;
    mUnpackCancelled.store(true);
    mUnpacker->wait();
    delete mUnpacker;
    mUnpacker = nullptr;
}

void cShowManager::ShowUnpacked(bool unpacked)
{
    if (!mUnpacker)
        return;
    // The thread is ended before the result is looked at, so nothing writes into the folder while
    // it is checked or removed.
    StopUnpacking();
    const cShow show = mUnpackingShow;
    const int result = unpacked ? AcceptUnpackedShow(show) : int(RECALL_UNPACK_FAILED);
    if (!unpacked)
        VX_REPORT_ERROR("Show \"%s\" could not be unpacked", ShowManagerText(show.GetName()).constData());
    // Up to this point nothing of the console was changed, so a refused show leaves the current
    // show and the last name as they were.
    if (result != RECALL_STARTED) {
        RemoveWorkingRoot();
        mOperation = OPERATION_NONE;
        mRecallResult = result;
        emit ShowRecallFailed();
        return;
    }
    SetCurrentShow(show);
    // Set in memory alone; ShowRecalled and the file wait until the finish marker has arrived
    // without a failed member.
    mLastShowRecalled = show.GetName();
    // Unpacking had no time limit. It starts here, with the members' part of the recall.
    StartTimeLimit();
    mNetObject->ShowRecallStarted();
    emit RecallingShow();
}

// Checks the version before the members, and returns RECALL_STARTED when the show may be restored.
// Nothing has been sent to the console yet, so this is the last point at which a show can be
// refused without effect.
int cShowManager::AcceptUnpackedShow(const cShow& show)
{
    const QString versionPath = GetWorkingFolder().absolutePath() + QDir::separator() + QLatin1String(kVersionFileName);
    if (!QFileInfo(versionPath).isFile()) {
        VX_REPORT_ERROR("Show \"%s\" has no version file", ShowManagerText(show.GetName()).constData());
        return RECALL_NO_VERSION_FILE;
    }
    {
        cHeldFile version(versionPath, this);
        UBYTE number = 0;
        // The conditions are tried from left to right: the size is checked before anything is
        // read, and the number is compared only after it was read.
        if (!version || !version->CheckReadSize(DataFileLimits::kLineFile) || !version->ReadVersion(number)
            || number < kOldestShowVersion || number > kShowVersion) {
            version.Release();
            VX_REPORT_ERROR("Show \"%s\" has an unreadable or unknown version", ShowManagerText(show.GetName()).constData());
            return RECALL_BAD_VERSION;
        }
        // Handed to each member's Restore, so that a member can tell which version wrote its
        // files.
        mRecallVersion = number;
    }
    mRecallProblem = CheckShowMembers(mRecallConfiguration);
    if (!mRecallProblem.isEmpty()) {
        VX_REPORT_ERROR("Show \"%s\" not recalled: %s", ShowManagerText(show.GetName()).constData(),
                        ShowManagerText(mRecallProblem).constData());
        return RECALL_BAD_MEMBER;
    }
    return RECALL_STARTED;
}

// Walks the whole unpacked tree and returns the first problem as a text, or an empty string when
// there is none. The configuration read at the end is kept for CallRestorers.
QString cShowManager::CheckShowMembers(sMixerConfigurationSettings& configuration)
{
    const QDir folder = GetWorkingFolder();
    // Hidden and system entries are asked for as well, since FIFOs, devices and broken links would
    // otherwise be left out and pass unnoticed. The iterator does not go down into linked folders.
    QDirIterator entries(folder.absolutePath(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QFileInfo entry = entries.nextFileInfo();
        const QString path = folder.relativeFilePath(entry.absoluteFilePath());
        // The link test comes first because isDir() follows links: a link to a folder would pass
        // for a folder and be skipped below.
        if (entry.isSymLink() || (!entry.isDir() && !IsPlainFile(entry.absoluteFilePath())))
            return path + QStringLiteral(" is not a plain file");
        if (entry.isDir())
            continue;
        if (!entry.isReadable())
            return path + QStringLiteral(" cannot be read");
        // The limit depends on the first folder of the path. A file of exactly the limit passes;
        // one byte more refuses the show.
        const qint64 limit = ShowMemberFileLimit(path);
        if (entry.size() > limit)
            return QStringLiteral("%1 holds %2 bytes, at most %3 expected").arg(path).arg(entry.size()).arg(limit);
    }
    // A missing, unreadable or invalid configuration does not refuse the show: the rest of it is
    // restored with the configuration left as it is (every count at 0 is a configuration a show may
    // be saved with, the configuration page allows it).
    bool read = false;
    configuration = mMixConfigurationArchiverRestorer->ReadMixerConfiguration(folder, &read);
    mRecallConfigurationValid = read && configuration.IsValid();
    return QString();
}

// Arrives through two queued hops, in which the recall may have ended, so it first makes sure that
// a recall is open, has its folder and has not begun to restore.
void cShowManager::CallRestorers()
{
    if (mOperation != OPERATION_RECALL || mRestoring || mAwaitingFinishMarker || !mWorkingRoot)
        return;
    const QDir folder = GetWorkingFolder();
    // Read when the recall was accepted.
    const sMixerConfigurationSettings configuration = mRecallConfiguration;
    if (!mRecallConfigurationValid)
        VX_REPORT_ERROR("Show: \"%s\" contained an invalid mixer configuration",
                        ShowManagerText(mLastShowRecalled).constData());
    // Changed means three things, tried in order: the show's configuration is valid, the present
    // one could be read, and the two differ. If the present one cannot be read, nothing is sent
    // and the members are told that there is no change.
    sMixerConfigurationSettings current {};
    const bool changed = mRecallConfigurationValid && ShowDiscoveryMixerConfiguration(current)
                         && !(configuration == current);
    // Every member hears of the coming change before the configuration is sent, and the sending
    // comes before the first Restore. Members may rely on this order.
    for (cArchiverRestorerBase* member : mArchiverRestorers)
        member->RestoreStarting(changed);
    if (changed)
        ShowDiscoverySendMixerConfiguration(configuration);
    // Set before the members start, because RestoreComplete takes a cleared flag as a sign that no
    // restore is under way.
    mRestoring = true;
    for (cArchiverRestorerBase* member : mArchiverRestorers)
        member->ClearRestoreFailure();
    for (cArchiverRestorerBase* member : mArchiverRestorers)
        member->Restore(folder, mRecallVersion);
    // Members that end inside Restore may send no signal, so one check is queued for after this
    // pass. Without it, such a recall would wait until its time limit.
    QMetaObject::invokeMethod(this, &cShowManager::RestoreComplete, Qt::QueuedConnection);
}

bool cShowManager::IsMemberThreadRunning() const
{
    for (cArchiverRestorerBase* member : mArchiverRestorers) {
        if (member->IsThreadRunning())
            return true;
    }
    return false;
}

// A member's thread can outlive a recall that ran into its time limit. Starting another operation
// then would make MakeWorkingRoot delete the folder the thread still reads, so the manager counts
// as busy until it has ended.
bool cShowManager::IsBusy() const
{
    return mOperation != OPERATION_NONE || IsMemberThreadRunning();
}

void cShowManager::RestoreComplete()
{
    if (!mRestoring) {
        // A recall ended at its time limit while a member copied: its working folder was kept
        // for that member, which has ended now.
        if (mOperation == OPERATION_NONE && mWorkingRoot && !IsMemberThreadRunning())
            RemoveWorkingRoot();
        return;
    }
    MemberProgressed();
    // Waits for every member to end; which of them failed is asked when the marker arrives.
    for (cArchiverRestorerBase* member : mArchiverRestorers) {
        if (!member->WasRestoreSuccessful())
            return;
    }
    RemoveWorkingRoot();
    // Behind every message the restorers posted: delivered after all of them.
    cVXNetMessage marker(1);
    marker.SetConnectionId(kLocalConnection);
    marker.SetDestination(mShowFinishedNotifier->GetHandle());
    marker.SetSource(kNoHandle);
    marker.SetMethod(cShowFinishedNotifier::M_STATE);
    marker.SetUBYTE(1, 0);
    // The awaiting flag is set before the marker is sent, so that its delivery is recognised.
    // Clearing the restoring flag keeps a further end signal from sending a second marker. The
    // operation stays a recall and the time limit runs on, so a marker that does not come back
    // also ends the recall.
    mAwaitingFinishMarker = true;
    mRestoring = false;
    SendNetMessage(marker);
}

// Ends the recall once the marker has passed through the pump. State 0 means that the marker was
// already dealt with.
void cShowManager::RecallPatchZeroDelivered()
{
    if (mShowFinishedNotifier->GetState() == 0)
        return;
    // Reset before the awaiting flag is asked, so a marker that arrives after its recall was given
    // up is used up here and changes nothing else.
    mShowFinishedNotifier->ResetState();
    if (!mAwaitingFinishMarker)
        return;
    mAwaitingFinishMarker = false;
    mTimeLimit.stop();
    mOperation = OPERATION_NONE;
    mNetObject->ShowRecallFinished();
    // The show's settings and scenes are the editor's now (while online, the unit's as well).
    vx::NoteLocalChange();
    const QString name = mLastShowRecalled;
    // A member whose piece could not be put in place (a scene file not written, the patch manager
    // not taking the scenes) makes the recall a failure, never "complete".
    QStringList failed;
    QStringList notRestored;
    for (cArchiverRestorerBase* member : mArchiverRestorers) {
        if (member->HasRestoreFailed()) {
            failed << QLatin1String(member->GetMemberName());
            notRestored << member->GetNotRestored();
        }
    }
    if (!failed.isEmpty()) {
        // The pieces that were not restored, one below the other, as the problem text of this
        // recall. It is set before the failure signal, so a slot can read it.
        mRecallProblem = notRestored.join(QLatin1Char('\n'));
        VX_REPORT_ERROR("Show \"%s\" not fully recalled: %s could not be restored", ShowManagerText(name).constData(),
                        ShowManagerText(failed.join(QStringLiteral(", "))).constData());
        emit ShowRecallFailed();
        return;
    }
    // Reached with no failed member. On a failure the file keeps the name it had.
    emit ShowRecalled(name);
    WriteLastShowRecalledFile(name);
}

// Gives up a recall that is under way. Both flags are cleared first, so a late end signal or a
// late marker does not bring it back. If the folder is kept for a running thread, the first branch
// of RestoreComplete removes it when that member ends.
void cShowManager::EndRecall()
{
    mRestoring = false;
    mAwaitingFinishMarker = false;
    // A member still copying from the working folder on a thread of its own (the scene files, on
    // a slow disk) copies it whole: the folder goes once that member has ended, and the manager
    // stays busy until then.
    if (!IsMemberThreadRunning())
        RemoveWorkingRoot();
    mOperation = OPERATION_NONE;
    mNetObject->ShowRecallFinished();
    emit ShowRecallFailed();
}

// The report depends on how far the operation got. During a save or a restore it names the members
// still open; with the restoring flag cleared there is none to name.
void cShowManager::OperationTimedOut()
{
    mTimeLimit.stop();
    if (mOperation == OPERATION_SAVE) {
        VX_REPORT_ERROR("Show \"%s\" not saved: no end from %s", ShowManagerText(mArchiveName).constData(),
                        ShowManagerText(UnfinishedMembers(true)).constData());
        AbandonSave();
    } else if (mOperation == OPERATION_RECALL) {
        if (mRestoring)
            VX_REPORT_ERROR("Recall of show \"%s\" ended: no end from %s", ShowManagerText(mLastShowRecalled).constData(),
                            ShowManagerText(UnfinishedMembers(false)).constData());
        else
            VX_REPORT_ERROR("Recall of show \"%s\" ended: the restore did not finish in time",
                            ShowManagerText(mLastShowRecalled).constData());
        EndRecall();
    }
}

// The argument is not used: RefreshShowLists asks the file manager itself whether a drive is
// present, so plugging in and pulling out take the same path.
void cShowManager::USBHotplugChanged(bool)
{
    RefreshShowLists();
}

// --- Show lists and files --------------------------------------------------------------------

QString cShowManager::GetShowsFolderOf(eShowLocation location)
{
    // An empty result means that there is no such folder, as with no USB drive chosen, and callers
    // have to test for it. FinishSave and CopyShow append the file name directly, so a folder
    // given here has to end in a separator.
    switch (location) {
    case SHOW_LOCATION_FACTORY:
        return GetFactoryShowsFolder();
    case SHOW_LOCATION_UNIT:
        return GetShowsFolder();
    case SHOW_LOCATION_USB: {
        const QString usb = cFileManager::Instance()->GetUSBFolder();
        return usb.isEmpty() ? QString() : usb + GetUSBShowsFolder();
    }
    }
    return QString();
}

// Deletes the descriptors as well, so every pointer handed out by GetShows or FindShow is invalid
// afterwards.
void cShowManager::ClearShows()
{
    QMutexLocker locker(&mShowsLock);
    qDeleteAll(mShows);
    mShows.clear();
}

// The list is a copy, but its pointers still lead to the manager's own descriptors. They hold
// until the next refresh or until that show is removed.
QList<cShow*> cShowManager::GetShows() const
{
    QMutexLocker locker(&mShowsLock);
    return mShows;
}

// Builds the lists from the disk again and replaces each descriptor, even for shows that did not
// change. A caller that wants to keep a show across this call needs a copy of it.
void cShowManager::RefreshShowLists()
{
    ClearShows();
    AddShowsInFolder(GetShowsFolderOf(SHOW_LOCATION_FACTORY), SHOW_LOCATION_FACTORY);
    AddShowsInFolder(GetShowsFolderOf(SHOW_LOCATION_UNIT), SHOW_LOCATION_UNIT);
    if (cFileManager::Instance()->IsUSBPresent())
        AddShowsInFolder(GetShowsFolderOf(SHOW_LOCATION_USB), SHOW_LOCATION_USB);
    emit ShowsChanged();
}

void cShowManager::AddShowsInFolder(const QString& folder, eShowLocation location)
{
    if (folder.isEmpty())
        return;
    // The folder is reached as the program's own files are: from the drive or the documents folder,
    // never through a link (a shows folder swapped for one between two probes of the drive lists
    // nothing from elsewhere); a link in it is not listed (to a folder, it could lead back up the
    // tree).
    QList<sOwnFolderEntry> entries;
    QString refusal;
    bool missing = false;
    // A folder that does not exist yet is normal, as on a drive without shows, and is passed over
    // without a report.
    if (!ListOwnFolder(folder, &entries, &refusal, &missing)) {
        if (!missing)
            VX_REPORT_ERROR("Shows not listed: %s", refusal.toLocal8Bit().constData());
        return;
    }
    // cleanPath drops a trailing slash, so exactly one is put back: "a/b/" and "a/b" both become
    // "a/b/".
    const QString path = QDir::cleanPath(folder) + QLatin1Char('/');
    for (const sOwnFolderEntry& entry : std::as_const(entries)) {
        // The name filter of a folder listing, which takes folders too and ignores case.
        if (!entry.mName.endsWith(QLatin1String(cShow::kShowSuffix), Qt::CaseInsensitive))
            continue;
        // Folders get here only when their name carries the show suffix; others were passed over
        // above.
        if (entry.mKind == sOwnFolderEntry::eKind::Folder) {
            AddShowsInFolder(path + entry.mName, location);
            continue;
        }
        // Only plain files are shows: no links, FIFOs or devices.
        if (entry.mKind != sOwnFolderEntry::eKind::File)
            continue;
        auto* show = new cShow(QFileInfo(path + entry.mName), location);
        // Locked for the append alone. The function calls itself for folders, and holding this
        // non-recursive mutex across that call would deadlock.
        QMutexLocker locker(&mShowsLock);
        mShows.append(show);
    }
}

// Compares the name exactly, with case, within one location. The result belongs to the list and is
// null when nothing matches.
cShow* cShowManager::FindShow(eShowLocation location, const QString& name) const
{
    QMutexLocker locker(&mShowsLock);
    for (cShow* show : mShows) {
        if (show->GetLocation() == location && show->GetName() == name)
            return show;
    }
    return nullptr;
}

// Looks at the list in memory and not at the disk, so CopyShow also probes for the target file.
bool cShowManager::IsShowNameFree(const cShow& show, eShowLocation location) const
{
    return FindShow(location, show.GetName()) == nullptr;
}

// Takes the show off the list first, so that no other thread can find it there while its file
// goes. A file that is already missing is not reported. After the call a pointer to a listed show
// is no longer valid.
void cShowManager::RemoveShow(cShow* show)
{
    bool owned = false;
    {
        QMutexLocker locker(&mShowsLock);
        owned = mShows.removeAll(show) > 0;
    }
    const QString path = show->GetFile().absoluteFilePath();
    QString refusal;
    bool missing = false;
    if (!RemoveOwnFile(path, &refusal, &missing) && !missing)
        VX_REPORT_ERROR("Error Removing Show File: %s", refusal.toLocal8Bit().constData());
    // A descriptor that is not the list's belongs to the caller.
    if (owned)
        delete show;
    SyncFileSystem();
    vx::NoteLocalChange();
    emit ShowsChanged();
}

int cShowManager::RenameShow(cShow* show, const QString& newName)
{
    if (!cShow::IsValidShowName(newName)) {
        VX_REPORT_ERROR("Show name refused: \"%s\"", ShowManagerText(newName).constData());
        return RENAME_REFUSED;
    }
    // The new file stays in the folder of the old one, so a show keeps its location when renamed.
    const QString newPath = show->GetFile().absolutePath() + QDir::separator() + newName
        + QLatin1String(cShow::kShowSuffix);
    if (QFileInfo::exists(newPath))
        return RENAME_NAME_EXISTS;
    {
        QMutexLocker locker(&mShowsLock);
        if (!mShows.contains(show))
            return RENAME_NOT_LISTED;
    }
    QString refusal;
    bool taken = false;
    if (!show->Rename(newName, &refusal, &taken)) {
        // The name was free at the first check but a file has appeared since. It gets the same
        // answer as a name found taken at the start.
        if (taken)
            return RENAME_NAME_EXISTS;
        VX_REPORT_ERROR("Show \"%s\" could not be renamed: %s", ShowManagerText(show->GetName()).constData(),
                        refusal.toLocal8Bit().constData());
        return RENAME_FAILED;
    }
    SyncFileSystem();
    // The refresh deletes the descriptor passed in, so after RENAME_DONE the caller has to look
    // the show up by its new name.
    RefreshShowLists();
    vx::NoteLocalChange();
    return RENAME_DONE;
}

cShowManager::eShowCopyResult cShowManager::CopyShow(cShow* show, eShowLocation destination, bool replace)
{
    // A copy of the descriptor, because the list may be refreshed and the original deleted while
    // the file is being copied on another thread.
    const cShow source = *show;
    if (!replace && !IsShowNameFree(source, destination))
        return SHOW_COPY_NAME_EXISTS;
    if (destination != SHOW_LOCATION_UNIT && destination != SHOW_LOCATION_USB) {
        VX_REPORT_ERROR("Shows are copied to the unit or the USB drive only");
        return SHOW_COPY_FAILED;
    }
    const QString folder = GetShowsFolderOf(destination);
    // Made folder by folder from the drive or the documents folder, never through a link.
    QString made;
    // The empty folder, meaning no USB drive chosen, is tested first, so no folder is made for it.
    if (folder.isEmpty() || !MakeOwnFolder(folder, &made)) {
        VX_REPORT_ERROR("Could not make the shows folder %s: %s", ShowManagerText(folder).constData(),
                        made.toLocal8Bit().constData());
        return SHOW_COPY_FAILED;
    }
    if (!IsPlainFile(source.GetFile().absoluteFilePath())) {
        VX_REPORT_ERROR("Show \"%s\" is not a plain file: not copied", ShowManagerText(source.GetName()).constData());
        return SHOW_COPY_FAILED;
    }
    const QString target = folder + source.GetFile().fileName();
    if (!replace && QFileInfo::exists(target))
        return SHOW_COPY_NAME_EXISTS;
    // Source and target would be one file here, with nothing to gain from the copy.
    if (replace && QFileInfo(target).absoluteFilePath() == source.GetFile().absoluteFilePath()) {
        VX_REPORT_ERROR("A show cannot replace itself");
        return SHOW_COPY_FAILED;
    }
    // Copied under a passing name, so that a failed copy never leaves a broken show behind. The copy
    // is made and renamed relative to the shows folder as opened, so that the folder swapped for a
    // link meanwhile does not take the rename elsewhere.
    QString refusal;
    const int shows = OpenOwnFolderDescriptor(folder, false, &refusal);
    if (shows < 0) {
        VX_REPORT_ERROR("Could not copy show \"%s\": %s", ShowManagerText(source.GetName()).constData(),
                        refusal.toLocal8Bit().constData());
        return SHOW_COPY_FAILED;
    }
    const QString part = target + QLatin1String(cArchiveManager::kPartSuffix);
    // The calls below work relative to the opened folder, so they need bare file names, as bytes
    // in the encoding of the file system.
    const QByteArray partName = QFile::encodeName(QFileInfo(part).fileName());
    const QByteArray targetName = QFile::encodeName(QFileInfo(target).fileName());
    ::unlinkat(shows, partName.constData(), 0);
    bool copied = CopyOwnFileAt(source.GetFile().absoluteFilePath(), shows, part, eOwnFileCopy::Durable, &refusal);
    bool taken = false;
    if (copied) {
        // Runs at the moment when the copy is complete under its passing name and the target is
        // not yet touched.
        RunCopyRenameHook(target);
        // rename(2) puts the complete copy in place of an old show in one step; without `replace`
        // a show made there since the check stays (a drive that cannot tell is renamed over).
        int renamed = replace ? ::renameat(shows, partName.constData(), shows, targetName.constData())
                              : ::renameat2(shows, partName.constData(), shows, targetName.constData(),
                                            RENAME_NOREPLACE);
        // renameat2 answers EINVAL when the file system does not know the no-replace flag; then
        // the plain rename is the way left.
        if (renamed != 0 && !replace && errno == EINVAL)
            renamed = ::renameat(shows, partName.constData(), shows, targetName.constData());
        if (renamed != 0) {
            // errno is read right after the rename, before another call can change it. EEXIST
            // without replace means that the name was taken meanwhile, which the caller can answer
            // by asking to replace.
            taken = !replace && errno == EEXIST;
            refusal = QString::fromLocal8Bit(std::strerror(errno));
            copied = false;
        }
    }
    if (taken) {
        ::unlinkat(shows, partName.constData(), 0);
        ::close(shows);
        return SHOW_COPY_NAME_EXISTS;
    }
    if (!copied) {
        ::unlinkat(shows, partName.constData(), 0);
        ::close(shows);
        VX_REPORT_ERROR("Could not copy show \"%s\": %s", ShowManagerText(source.GetName()).constData(),
                        refusal.toLocal8Bit().constData());
        return SHOW_COPY_FAILED;
    }
    // The copy was synced before the rename; the rename is kept by a sync of its folder.
    SyncOwnFolderAt(shows);
    ::close(shows);
    if (destination == SHOW_LOCATION_USB)
        SyncFileSystem();
    // The lists are rebuilt on the manager's own thread. Called from another one, the refresh is
    // queued, so the new show may not be listed yet when this function returns.
    if (QThread::currentThread() == thread())
        RefreshShowLists();
    else
        QMetaObject::invokeMethod(this, &cShowManager::RefreshShowLists, Qt::QueuedConnection);
    return SHOW_COPY_SUCCESS;
}
