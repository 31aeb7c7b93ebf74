// The patch store of the patch manager: the allocation table, the patch files, their recall
// filter files and PatchZero.dat in the Patches folder.
#include "model/scenes/patchmanager.h"

#include "model/scenes/scenesafemanager.h"
#include "net/core/errorreport.h"
#include "net/core/localchanges.h"
#include "net/core/registryrouter.h"
#include "net/files/filemanager.h"
#include "net/services/datafilenames.h"
#include "net/services/datafolders.h"
#include "net/services/ownfiles.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

// Callers hand this format exactly one integer for the %d.
constexpr char kNonExistentPatch[] = "Patch allocation table pointing to non existent patch: %d - possibly corrupt";

// Keeps action ticks off while a file is written and restores them afterwards.
class cActionTicksOff
{
public:
    // The constructor notes the state it found, so guards can nest: an inner one finds the ticks
    // already off and leaves them off, and the outermost one brings the first state back.
    cActionTicksOff()
        : mWereEnabled(AreActionTicksEnabled())
    {
        SetActionTicksEnabled(false);
    }
    ~cActionTicksOff() { SetActionTicksEnabled(mWereEnabled); }
    cActionTicksOff(const cActionTicksOff&) = delete;
    cActionTicksOff& operator=(const cActionTicksOff&) = delete;

private:
    bool mWereEnabled;
};

} // namespace

// --- Files --------------------------------------------------------------------------------------

QString cPatchManager::PatchesFile(const QString& name) const
{
    // The exact name is tried first and the folder index is asked only when no such file exists.
    // When the index has no match either, the exact path is returned although nothing is there,
    // which is what a first write of a new scene needs. A returned path is therefore no proof that
    // the file exists.
    const QString folder = GetPatchesFolder();
    const QString exact = folder + name;
    if (QFileInfo::exists(exact))
        return exact;
    // Names from older stores may differ in case.
    const QString entry = mFolderIndex.Find(folder, name);
    return entry.isEmpty() ? exact : folder + entry;
}

// The path comes from the name in the scene's record, never from its number, because a record may
// hold an older name or one moved there by ShiftAllocationTable. It is empty while the record has
// no name, so names must be set before a new file can be written.
QString cPatchManager::PatchFilePath(UWORD patch) const
{
    const QString name = mTable.FileName(patch);
    return name.isEmpty() ? QString() : PatchesFile(name);
}

QString cPatchManager::FilterFilePath(UWORD patch) const
{
    const QString name = mTable.FilterFileName(patch);
    return name.isEmpty() ? QString() : PatchesFile(name);
}

// An empty path, as a record without names gives, fails here before the folder is touched.
// EndWrite is called after a failed write as well, with false, so each BeginWrite has its
// counterpart.
bool cPatchManager::WriteFileAtomically(const QString& path, const QByteArray& bytes)
{
    if (path.isEmpty())
        return false;
    const QFileInfo file(path);
    QDir().mkpath(file.absolutePath());
    const QString folder = file.absolutePath() + QLatin1Char('/');
    const bool indexed = mFolderIndex.BeginWrite(folder);
    const bool written = WriteWholeFile(path, bytes);
    mFolderIndex.EndWrite(folder, file.fileName(), indexed && written);
    return written;
}

bool cPatchManager::CopyFileAtomically(const QString& from, const QString& to)
{
    // The source is read whole into memory before the target is touched, so a missing or refused
    // source leaves the target as it was.
    QByteArray content;
    if (from.isEmpty() || !ReadOwnFile(from, cPatch::kMaxFileSize, &content))
        return false;
    return WriteFileAtomically(to, content);
}

// The size is checked before the file is loaded and the image before it is parsed. On every
// failure p keeps its former contents, which is why callers clear it first.
bool cPatchManager::ReadPatchFile(const QString& path, cPatch& p)
{
    QFile file;
    // Only a plain file is opened: a FIFO or device would block or never end.
    if (path.isEmpty() || !OpenOwnFile(file, path, eOwnFileAccess::Read))
        return false;
    if (file.size() > cPatch::kMaxFileSize) {
        VX_REPORT_ERROR("Scene file %s not read: %lld bytes, at most %lld expected", path.toLocal8Bit().constData(),
                        static_cast<long long>(file.size()), static_cast<long long>(cPatch::kMaxFileSize));
        return false;
    }
    const QByteArray image = file.readAll();
    // A scene file cut short, emptied or overwritten is not taken for a scene: it would read as
    // one with fewer records, or none.
    if (!cPatch::IsWholeFileImage(image)) {
        VX_REPORT_ERROR("Scene file %s could not be read whole (%lld bytes)", path.toLocal8Bit().constData(),
                        static_cast<long long>(image.size()));
        return false;
    }
    p.ParseFileImage(image);
    return true;
}

// True only for a listed scene whose file exists but cannot be read; a free record or a missing
// file gives false. The trial read overwrites mWorkingPatch, so a caller must not be keeping a
// scene there.
bool cPatchManager::IsUnreadableScene(UWORD patch)
{
    if (patch < 1 || patch > kNumberOfPatches || !mTable.IsAvailable() || !mTable.IsInUse(patch))
        return false;
    const QString path = PatchFilePath(patch);
    if (path.isEmpty() || !QFileInfo::exists(path))
        return false; // a record pointing nowhere: the table is rebuilt when the scene is read
    mWorkingPatch->Clear();
    return !ReadPatchFile(path, *mWorkingPatch);
}

bool cPatchManager::WriteFilterFile(UWORD patch, cSceneSafeManager* filter)
{
    // The filter is first written to memory, so one that fails to serialise never replaces the
    // stored file. The record needs its names by now, else FilterFilePath is empty and the write
    // fails.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!filter || !filter->WriteToFile(&buffer))
        return false;
    return WriteFileAtomically(FilterFilePath(patch), buffer.data());
}

void cPatchManager::ForgetUnstoredRecord(UWORD patch)
{
    // A scene that could not be written leaves no files the table does not list (the filter copied
    // for it, anything under its names) and no names in its free record.
    for (const QString& path : { PatchFilePath(patch), FilterFilePath(patch) })
        if (!path.isEmpty())
            QFile::remove(path);
    // The names go only after the files are removed, since both paths above are built from them.
    mTable.SetNames(patch, QByteArray(), QByteArray());
    mTable.SetInUse(patch, false);
    mPatchAllocated[patch - 1] = false;
}

void cPatchManager::SceneMemoryChanged()
{
    vx::NoteLocalChange();
}

// Only the marks are cleared here: unlike ForgetUnstoredRecord, this leaves the names in the
// record and removes no files.
void cPatchManager::FreeCorruptRecord(UWORD patch)
{
    mTable.SetInUse(patch, false);
    mPatchAllocated[patch - 1] = false;
}

// --- The allocation table -----------------------------------------------------------------------

void cPatchManager::ReadPatchAllocationTable()
{
    bool resized = false;
    if (!mTable.Open(GetPatchMapFile(), resized))
        return;
    // A table whose size changed is not read record by record but rebuilt from the files in the
    // Patches folder.
    if (resized) {
        ResetPatchAllocationTable();
        return;
    }
    for (UWORD patch = 1; patch <= kNumberOfPatches; ++patch) {
        mPatchAllocated[patch - 1] = false;
        if (!mTable.IsInUse(patch))
            continue;
        const QString path = PatchFilePath(patch);
        // A record needs both names and an existing scene file to survive. A filter file that is
        // missing on disk does not free it.
        if (path.isEmpty() || mTable.FilterFileName(patch).isEmpty() || !QFileInfo::exists(path)) {
            VX_REPORT_ERROR(kNonExistentPatch, patch - 1);
            FreeCorruptRecord(patch);
            continue;
        }
        // Cleared first because a failed read leaves mWorkingPatch untouched, and the length
        // tested below would then be that of the scene read before.
        mWorkingPatch->Clear();
        if (!ReadPatchFile(path, *mWorkingPatch))
            VX_REPORT_ERROR("Failed to open patch file");
        // In use and allocated differ: a record is in use when it has a scene file, and allocated
        // only when that scene holds data. A scene with just a name is in use but not allocated,
        // and an unreadable one also stays in use.
        mPatchAllocated[patch - 1] = mWorkingPatch->mDataLength != 0;
    }
}

// The table is rebuilt from the folder listing in two passes, numbered names first, so that a
// digit-only name cannot take a record which a numbered file owns. mWorkingPatch is overwritten on
// the way, which matters to callers that are filling it.
void cPatchManager::ResetPatchAllocationTable()
{
    mTable.ClearAll();
    std::fill(std::begin(mPatchAllocated), std::end(mPatchAllocated), false);
    if (!mTable.IsAvailable())
        return;

    static const QRegularExpression patchName(QStringLiteral("^Patch([0-9]+)\\.dat$"));
    static const QRegularExpression digitName(QStringLiteral("^[0-9]+\\.dat$"));
    const QStringList entries = QDir(GetPatchesFolder()).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);

    // Enters a listed file under a record and reads it to learn whether it holds data. An
    // unreadable file still gets its record, so the scene stays listed.
    auto take = [&](UWORD patch, const QString& name) {
        const QByteArray fileName = name.toLatin1();
        mTable.SetNames(patch, fileName, DataFileNames::PatchFilterFile(fileName));
        mTable.SetInUse(patch, true);
        mWorkingPatch->Clear();
        if (!ReadPatchFile(GetPatchesFolder() + name, *mWorkingPatch))
            VX_REPORT_ERROR("Failed to open patch file");
        mPatchAllocated[patch - 1] = mWorkingPatch->mDataLength != 0;
    };

    // The names this store writes go back to their own records.
    for (const QString& name : entries) {
        const QRegularExpressionMatch match = patchName.match(name);
        if (!match.hasMatch())
            continue;
        bool ok = false;
        const uint patch = match.captured(1).toUInt(&ok);
        // Patch12.dat goes to record 12, while Patch0.dat and numbers too large are passed over.
        // Patch01.dat and Patch1.dat both mean record 1; the first in the listing takes it and the
        // IsInUse test skips the other.
        if (ok && patch >= 1 && patch <= kNumberOfPatches && !mTable.IsInUse(static_cast<UWORD>(patch)))
            take(static_cast<UWORD>(patch), name);
    }
    // Digit-only names of older stores fill the free records in listing order.
    UWORD next = 1;
    // The listing is sorted as text, so 10.dat comes before 2.dat and gets the lower free record.
    for (const QString& name : entries) {
        if (!digitName.match(name).hasMatch())
            continue;
        // A name refused here uses up no record, because next has not moved yet.
        if (name.size() > sPatchMapEntry::kNameSize - 1 - 6) {
            VX_REPORT_ERROR("Patch file name too long for the allocation table: %s", qPrintable(name));
            continue;
        }
        // next is kept between names and only moves up. The record just taken is now in use, so
        // the following name steps past it.
        while (next <= kNumberOfPatches && mTable.IsInUse(next))
            ++next;
        if (next > kNumberOfPatches) {
            VX_REPORT_ERROR("No free record for patch file %s", qPrintable(name));
            break;
        }
        take(next, name);
    }
    AnnounceAllocation(true);
}

// Moves every record down by one number: record 2 becomes 1, record 3 becomes 2, and the last ends
// up free. What record 1 held is overwritten. Files are not renamed, so record 1 may afterwards
// name Patch2.dat.
void cPatchManager::ShiftAllocationTable()
{
    if (!mTable.IsAvailable())
        return;
    // The order must be ascending: each record is copied down before the next step overwrites it.
    // The clearing of next lasts only for the last record, as the others are filled again one step
    // later.
    for (UWORD patch = 1; patch < kNumberOfPatches; ++patch) {
        sPatchMapEntry* entry = mTable.EntryForPatch(patch);
        sPatchMapEntry* next = mTable.EntryForPatch(static_cast<UWORD>(patch + 1));
        *entry = *next;
        mPatchAllocated[patch - 1] = mPatchAllocated[patch];
        next->mInUse = 0;
        next->mPatchFileName[0] = 0;
        next->mFilterFileName[0] = 0;
        mPatchAllocated[patch] = false;
    }
    // The entries were changed directly through their pointers, so the table is synced once after
    // the whole move.
    mTable.Sync();
}

// --- Patches ------------------------------------------------------------------------------------

void cPatchManager::ReadPatchFromFlash(UWORD patch, cPatch& p)
{
    // Scene 0 has no record in the table; it lives in its own file. When that file cannot be
    // opened or is too large, p stays as the caller passed it.
    if (patch == 0) {
        QFile file;
        if (OpenOwnFile(file, GetPatchZeroFile(), eOwnFileAccess::Read)
            && file.size() <= cPatch::kMaxFileSize)
            p.Deserialize(file);
        return;
    }
    if (!ValidScene(patch, "Read patch") || !mTable.IsAvailable())
        return;
    // A record whose file is missing takes up to three passes: the first rebuilds the table, the
    // second frees the record if the file is still missing, and the third finds it free and
    // returns an empty scene.
    for (int attempt = 0;; ++attempt) {
        // Edits of this scene's filter on the Scenes page are committed before the filter file is
        // read below.
        if (mPageFilter && patch == mRecallFilterPagePatch)
            mPageFilter->CommitChanges(false);
        if (!mTable.IsInUse(patch)) {
            p.Clear();
            if (mRecallFilter)
                mRecallFilter->SetAllSafes(0);
            return;
        }
        const QString path = PatchFilePath(patch);
        if (path.isEmpty() || mTable.FilterFileName(patch).isEmpty() || !QFileInfo::exists(path)) {
            VX_REPORT_ERROR(kNonExistentPatch, patch);
            if (attempt > 0) {
                // Still pointing nowhere after a rebuild: the record goes.
                FreeCorruptRecord(patch);
                continue;
            }
            VX_REPORT_ERROR("Resetting allocation table");
            ResetPatchAllocationTable();
            continue;
        }
        // Cleared first: an unreadable file must not leave another scene's records under this
        // number.
        p.Clear();
        if (!ReadPatchFile(path, p)) {
            VX_REPORT_ERROR("Failed to open patch file");
            p.Clear();
        }
        // Reading a scene also loads its filter into mRecallFilter, whichever cPatch the caller
        // asked to have filled.
        LoadRecallFilterFile(patch, mRecallFilter);
        return;
    }
}

// The scene file is written before the record is marked in use, so a new scene is listed only once
// its file exists. Returns false when nothing was stored; a scene that existed before then keeps
// its record.
bool cPatchManager::StorePatchToFlash(UWORD patch, const cPatch& p)
{
    if (!ValidScene(patch, "Store patch") || !mTable.IsAvailable())
        return false;
    cActionTicksOff ticksOff;
    // Taken before the Scenes page's filter is committed: that commit makes a new scene an empty
    // one (its filter and an empty scene file), which a failed store must take away again.
    const bool wasInUse = mTable.IsInUse(patch);
    if (mPageFilter && patch == mRecallFilterPagePatch)
        mPageFilter->CommitChanges(true);

    // A scene already in use keeps its file names, older ones included. If the commit above has
    // just created the scene, this branch is skipped, so the filter it wrote is not replaced by
    // the default one. A failed copy of the default filter is reported but does not stop the
    // store.
    if (!mTable.IsInUse(patch) || PatchFilePath(patch).isEmpty() || FilterFilePath(patch).isEmpty()) {
        const QByteArray fileName = DataFileNames::PatchFile(patch);
        mTable.SetNames(patch, fileName, DataFileNames::PatchFilterFile(fileName));
        const QString defaultFilter = GetDataFolder() + QLatin1String(DataFileNames::kDefaultSceneFilter);
        if (!CopyFileAtomically(defaultFilter, FilterFilePath(patch)))
            VX_REPORT_ERROR("Copy failed, Recall Filter for Scene %d may not be at defaults", patch);
    }
    if (!WriteFileAtomically(PatchFilePath(patch), p.FileImage())) {
        VX_REPORT_ERROR("Failed to open patch file");
        if (!wasInUse) {
            // The commit may already have announced the new scene as an empty one. In that case
            // its removal has to be announced too.
            const bool madeEmpty = mTable.IsInUse(patch);
            ForgetUnstoredRecord(patch);
            if (madeEmpty)
                AnnounceAllocation(false);
        }
        return false;
    }
    mTable.SetInUse(patch, true);
    mPatchAllocated[patch - 1] = p.mDataLength != 0;
    SceneMemoryChanged();
    AnnounceAllocation(false);
    return true;
}

// Sets the names and writes a scene without data, but no filter file. CommitRecallFilterPage and
// UploadRecallFilter call it before they write a filter, because FilterFilePath needs the names it
// sets.
bool cPatchManager::CreateEmptyPatchFile(UWORD patch)
{
    if (!ValidScene(patch, "Create patch") || !mTable.IsAvailable())
        return false;
    const QByteArray fileName = DataFileNames::PatchFile(patch);
    mTable.SetNames(patch, fileName, DataFileNames::PatchFilterFile(fileName));
    const cPatch empty;
    if (!WriteFileAtomically(PatchFilePath(patch), empty.FileImage())) {
        VX_REPORT_ERROR("Failed to open patch file");
        // Only a record that was free is cleaned up; one in use keeps its files.
        if (!mTable.IsInUse(patch))
            ForgetUnstoredRecord(patch);
        return false;
    }
    mTable.SetInUse(patch, true);
    mPatchAllocated[patch - 1] = false;
    SceneMemoryChanged();
    AnnounceAllocation(false);
    return true;
}

// Writes the current settings to the file that ReadPatchFromFlash reads for scene 0. No allocation
// record is involved.
bool cPatchManager::WritePatchZero()
{
    if (!WriteFileAtomically(GetPatchZeroFile(), mCurrentSettings->FileImage())) {
        VX_REPORT_ERROR("Failed to open patch file");
        return false;
    }
    return true;
}

void cPatchManager::RecallFilterPageForceReadFilter(UWORD patch)
{
    if (!mPageFilter || !ValidScene(patch, "Recall filter page"))
        return;
    // If the scene file is missing, the table is rebuilt once and the lookup tried again. When the
    // scene is free after that, or its file is still missing, the page ends up with
    // SetAllSafes(0).
    for (int attempt = 0; attempt < 2; ++attempt) {
        const QString path = PatchFilePath(patch);
        if (!path.isEmpty() && QFileInfo::exists(path)) {
            LoadRecallFilterFile(patch, mPageFilter);
            return;
        }
        VX_REPORT_ERROR(kNonExistentPatch, patch);
        VX_REPORT_ERROR("Resetting allocation table");
        ResetPatchAllocationTable();
        if (!mTable.IsInUse(patch))
            break;
    }
    mPageFilter->SetAllSafes(0);
}

void cPatchManager::CommitRecallFilterPage()
{
    const UWORD patch = mRecallFilterPagePatch;
    if (patch == 0 || patch == kNoPatch || !mPageFilter || !mTable.IsAvailable())
        return;
    // A filter can be stored only for a scene that exists, so a free record first becomes an empty
    // scene.
    if (!mTable.IsInUse(patch) && !CreateEmptyPatchFile(patch))
        return;
    if (!WriteFilterFile(patch, mPageFilter)) {
        VX_REPORT_ERROR("Failed to write the recall filter of scene %d", patch);
        return;
    }
    SceneMemoryChanged();
    // ReloadPageAfterFilterUpload sets this flag because UploadRecallFilter sends the announcement
    // itself. It holds back one announcement and is then used up.
    if (mSuppressFilterChangedOnce)
        mSuppressFilterChangedOnce = false;
    else
        AnnouncePatch(P_RECALL_FILTER_CHANGED, patch);
}
