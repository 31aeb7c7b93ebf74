// Transfers of whole scenes and recall filters to and from a peer, and the user's copy and paste.
#include "model/scenes/patchmanager.h"

#include "model/scenes/scenesafemanager.h"
#include "net/core/errorreport.h"
#include "net/services/datafilenames.h"
#include "net/services/datafolders.h"
#include "net/services/ownfiles.h"

#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <cstring>

namespace {

// Where the patch header (cPatch::PackHeaderIntoMessage) carries its data length.
constexpr UWORD kUploadHeaderDataLengthAt = 316;
// A recall filter upload's header: UWORD scene, ULONG size.
constexpr UWORD kFilterUploadHeaderSize = 6;

} // namespace

// Checks the payload before reading the scene number from its start. patch is written only on
// success, and the caller's range decides which numbers pass.
bool cPatchManager::RequestedPatch(cVXNetMessage& message, const sParameterRange& range, UWORD& patch) const
{
    if (!CheckParameterPayload(GetObjectName(), message, range))
        return false;
    patch = message.GetUWORD(0);
    return true;
}

void cPatchManager::DownloadPatch(cVXNetMessage& message)
{
    UWORD patch = 0;
    if (!RequestedPatch(message, kRecallRange, patch)) {
        ReplyTo(message, M_REPLY_FAIL);
        return;
    }
    // Scene 0 stands for the current settings. StorePatch gets the requester's connection and
    // handle, and this method sends no answer of its own for it.
    if (patch == 0) {
        if (mState != STATE_IDLE) {
            VX_REPORT_ERROR("Trying to save current settings whilst patch manager busy");
            ReplyTo(message, M_REPLY_FAIL);
            return;
        }
        StorePatch(0, message.GetConnectionId(), message.GetSource());
        return;
    }
    // The scene is read into the shared mWorkingPatch, which must stay untouched until the last
    // slice has been sent.
    mWorkingPatch->Clear();
    ReadPatchFromFlash(patch, *mWorkingPatch);
    cVXNetMessage& out = PrepareReply(message.GetConnectionId(), message.GetSource(), M_REPLY_OK, 0);
    mWorkingPatch->PackHeaderIntoMessage(out);
    SendNetMessage(out);
    ULONG offset = 0;
    // A scene without data is answered with the header alone, since the loop below then has
    // nothing to send.
    const ULONG length = std::min(mWorkingPatch->mDataLength, cPatch::kDataSize);
    // PackDataIntoMessage has to move offset forward, as nothing else in the loop does. The
    // message prepared for the header is reused for each slice.
    while (offset < length) {
        mWorkingPatch->PackDataIntoMessage(out, offset);
        SendNetMessage(out);
    }
}

// Finds the upload of the sender, known by connection and handle together, so several handles on
// one connection can upload side by side. Each hit gets a fresh number from mUploadMoves, which
// makes the lowest number the one idle longest. With make false an unknown sender gets null; with
// make true it gets a new entry.
cPatchManager::sUpload* cPatchManager::UploadOf(const cVXNetMessage& message, bool make)
{
    const UWORD connection = message.GetConnectionId();
    std::size_t held = 0;
    sUpload* stalest = nullptr;
    for (const std::unique_ptr<sUpload>& upload : mUploads) {
        if (upload->mConnection != connection)
            continue;
        if (upload->mHandle == message.GetSource()) {
            upload->mLastMoved = ++mUploadMoves;
            return upload.get();
        }
        ++held;
        if (!stalest || upload->mLastMoved < stalest->mLastMoved)
            stalest = upload.get();
    }
    if (!make)
        return nullptr;
    // A full connection gives up its stalest upload: of uploads last moved at 5, 9 and 7, the one
    // at 5 goes. Uploads on other connections are neither counted nor dropped.
    if (held >= kMaxUploadsPerConnection && stalest) {
        VX_REPORT_ERROR("Upload from handle %X on connection %u abandoned: handle %X started another on that "
                        "connection, which holds at most %u at a time",
                        stalest->mHandle, connection, message.GetSource(),
                        static_cast<unsigned>(kMaxUploadsPerConnection));
        // The handle is copied out first because the erase destroys the upload, and its owner
        // still has to be told of the failure.
        const UWORD abandonedHandle = stalest->mHandle;
        std::erase_if(mUploads, [stalest](const std::unique_ptr<sUpload>& entry) { return entry.get() == stalest; });
        Reply(connection, abandonedHandle, M_REPLY_FAIL);
    }
    auto upload = std::make_unique<sUpload>();
    upload->mConnection = connection;
    upload->mHandle = message.GetSource();
    upload->mLastMoved = ++mUploadMoves;
    mUploads.push_back(std::move(upload));
    // The pointer stays valid when mUploads grows, since the vector holds only owning pointers. It
    // ends when the entry is erased.
    return mUploads.back().get();
}

// One entry can carry a scene upload and a filter upload at the same time, so it goes only when
// both have ended. The caller must not use its pointer after this call.
void cPatchManager::ForgetIdleUpload(const sUpload* upload)
{
    if (upload && !upload->mActive && !upload->mFilterActive)
        std::erase_if(mUploads, [upload](const std::unique_ptr<sUpload>& entry) { return entry.get() == upload; });
}

void cPatchManager::RemoveConnection(UWORD connectionId)
{
    cSeekObject::RemoveConnection(connectionId);
    // Unfinished uploads simply vanish with their connection. Nothing of them has reached a file
    // yet, because storing waits for the last byte.
    std::erase_if(mUploads, [connectionId](const std::unique_ptr<sUpload>& upload) {
        return upload->mConnection == connectionId;
    });
}

void cPatchManager::UploadStart(cVXNetMessage& message)
{
    // A start that names no patch leaves an upload under way as it is.
    UWORD patch = 0;
    if (!RequestedPatch(message, kRecallRange, patch))
        return;
    sUpload* upload = UploadOf(message, true);
    if (!upload)
        return; // its data is refused as data without a start
    // The buffer is made on the first start and used again when the same sender starts anew; the
    // fields below then begin the transfer from zero.
    if (!upload->mPatch)
        upload->mPatch = std::make_unique<cPatch>();
    upload->mTarget = patch;
    upload->mActive = true;
    upload->mHeaderReceived = false;
    upload->mOffset = 0;
    // The current settings stop counting as this scene, and their unsaved changes are dropped.
    // Otherwise CopyPatch could save them over the scene that was uploaded.
    if (mCurrentPatch == patch) {
        mCurrentPatch = kNoPatch;
        mDirty = false;
    }
}

// Takes the messages after UploadStart: the first must be the header, the following ones are data
// until the announced length is reached. Only then is the scene stored and the sender answered,
// while a failure on the way ends the upload at once.
void cPatchManager::UploadData(cVXNetMessage& message)
{
    sUpload* upload = UploadOf(message, false);
    // Ends the scene part and answers the sender. The entry may be erased here, so neither upload
    // nor received may be touched after finish; target is copied out below for that reason.
    auto finish = [&](UWORD answer) {
        upload->mActive = false;
        upload->mHeaderReceived = false;
        ForgetIdleUpload(upload);
        ReplyTo(message, answer);
    };
    if (!upload || !upload->mActive) {
        VX_REPORT_ERROR("Upload data without an upload start, refused");
        ReplyTo(message, M_REPLY_FAIL);
        return;
    }
    cPatch& received = *upload->mPatch;
    const UWORD target = upload->mTarget;

    if (!upload->mHeaderReceived) {
        // The header: its exact size and a data length a scene can hold, else the upload fails;
        // its crossfade time is taken as it comes.
        if (message.GetLength() != cPatch::kHeaderMessageSize) {
            VX_REPORT_ERROR("Upload header of %d bytes refused", message.GetLength());
            finish(M_REPLY_FAIL);
            return;
        }
        // The announced length is checked before the header is unpacked, so received never carries
        // a length beyond what a scene can hold.
        if (message.GetULONG(kUploadHeaderDataLengthAt) > cPatch::kDataSize) {
            VX_REPORT_ERROR("Upload of %u bytes refused: a scene holds at most %u", message.GetULONG(kUploadHeaderDataLengthAt),
                            cPatch::kDataSize);
            finish(M_REPLY_FAIL);
            return;
        }
        received.Clear();
        received.UnpackHeaderFromMessage(message);
        upload->mHeaderReceived = true;
        upload->mOffset = 0;
        // A scene with data waits for the next message. One without data is complete with its
        // header and is settled right here.
        if (received.mDataLength != 0)
            return;
        // Only the first five characters count, so "Empty 3" matches too. Such a scene is
        // acknowledged but not stored, and whatever the target held stays.
        if (std::memcmp(received.mName, "Empty", 5) == 0) {
            finish(M_REPLY_OK);
            return;
        }
        // A scene of just a name cannot go to the current settings, so target 0 fails here.
        if (target == 0 || !StorePatchToFlash(target, received)) {
            VX_REPORT_ERROR("Failed to store Preset Name");
            finish(M_REPLY_FAIL);
            return;
        }
        finish(M_REPLY_OK);
        AnnouncePatch(P_CONTENT_CHANGED, target, &message);
        return;
    }

    // With 1000 bytes announced and 900 received, a message of 200 would reach 1100 and ends the
    // upload.
    if (upload->mOffset + message.GetLength() > received.mDataLength
        || !received.AppendDataFromMessage(message, upload->mOffset)) {
        VX_REPORT_ERROR("Upload data past the announced length refused");
        finish(M_REPLY_FAIL);
        return;
    }
    // Still incomplete: the sender gets no answer for the slices in between.
    if (upload->mOffset != received.mDataLength)
        return;
    // An upload to 0 replaces the current settings in memory; no file is written and no change is
    // announced.
    if (target == 0) {
        *mCurrentSettings = received;
        mCurrentPatch = 0;
        mDirty = false;
    } else if (!StorePatchToFlash(target, received)) {
        VX_REPORT_ERROR("Failed to store Scene");
        finish(M_REPLY_FAIL);
        return;
    }
    finish(M_REPLY_OK);
    // A scene a peer brought is told to the other holders of this store's scenes (another editor's
    // transfer copies it from here), the peer that brought it left out.
    if (target != 0)
        AnnouncePatch(P_CONTENT_CHANGED, target, &message);
}

void cPatchManager::DownloadRecallFilter(cVXNetMessage& message)
{
    UWORD patch = 0;
    if (!RequestedPatch(message, kSceneRange, patch)) {
        ReplyTo(message, M_REPLY_FAIL);
        return;
    }
    // Filter edits still open on the Scenes page are committed first, so the file read below
    // includes them.
    if (mTable.IsAvailable() && patch == mRecallFilterPagePatch && mPageFilter)
        mPageFilter->CommitChanges(false);
    QByteArray bytes;
    if (mTable.IsInUse(patch)) {
        const QString path = FilterFilePath(patch);
        QFile file;
        if (!path.isEmpty() && OpenOwnFile(file, path, eOwnFileAccess::Read)) {
            // Reading one byte past the limit is enough to notice a file that is too long without
            // loading all of it.
            bytes = file.read(static_cast<qint64>(kMaxFilterSize) + 1);
            if (bytes.size() > static_cast<qsizetype>(kMaxFilterSize)) {
                VX_REPORT_ERROR("Recall filter of scene %d longer than %u bytes, not sent", patch, kMaxFilterSize);
                bytes.clear();
            }
        }
    }
    // A free scene, a file that cannot be opened and a filter over the limit all give size 0, and
    // then only the header is sent.
    const ULONG size = static_cast<ULONG>(bytes.size());
    // The scene number and the size go out high byte first: scene 3 with 300 bytes gives 00 03 00
    // 00 01 2C. UploadRecallFilter expects the same layout.
    const UBYTE header[6] = { UBYTE(patch >> 8), UBYTE(patch), UBYTE(size >> 24), UBYTE(size >> 16),
                              UBYTE(size >> 8), UBYTE(size) };
    Reply(message.GetConnectionId(), message.GetSource(), M_REPLY_OK, header, sizeof header);
    for (qsizetype offset = 0; offset < bytes.size(); offset += cPatch::kSliceSize) {
        const qsizetype count = std::min<qsizetype>(cPatch::kSliceSize, bytes.size() - offset);
        Reply(message.GetConnectionId(), message.GetSource(), M_REPLY_OK,
              reinterpret_cast<const UBYTE*>(bytes.constData() + offset), static_cast<UWORD>(count));
    }
}

// Resets only the filter half of the entry, since a scene upload from the same sender may still be
// running in it.
void cPatchManager::ClearFilterUpload(sUpload& upload)
{
    upload.mFilterActive = false;
    upload.mFilterPatch = 0;
    upload.mFilterSize = 0;
    upload.mFilterReceived = 0;
    upload.mFilterData.clear();
}

// A filter upload has no start message: when none is under way for the sender, the message is
// taken as the header, otherwise as data. The filter is collected in memory and written once
// complete.
void cPatchManager::UploadRecallFilter(cVXNetMessage& message)
{
    sUpload* upload = UploadOf(message, false);
    if (!upload || !upload->mFilterActive) {
        // The header: the scene and the size (at most kMaxFilterSize); one report when refused
        // or cut.
        if (message.GetLength() >= kFilterUploadHeaderSize && message.GetULONG(2) > kMaxFilterSize) {
            VX_REPORT_ERROR("Recall filter upload of %u bytes refused", message.GetULONG(2));
            ReplyTo(message, M_REPLY_FAIL);
            return;
        }
        if (!CheckRecordPayload(GetObjectName(), message, kFilterUploadHeaderSize, { { 0, kSceneRange } })) {
            ReplyTo(message, M_REPLY_FAIL);
            return;
        }
        // The entry is made only after the header has passed, so a refused header cannot push out
        // another upload on the connection.
        if (!upload && !(upload = UploadOf(message, true))) {
            ReplyTo(message, M_REPLY_FAIL);
            return;
        }
        upload->mFilterPatch = message.GetUWORD(0);
        upload->mFilterSize = message.GetULONG(2);
        // The buffer gets its full size at once, at most kMaxFilterSize, and the slices are copied
        // into place.
        upload->mFilterData.fill('\0', static_cast<qsizetype>(upload->mFilterSize));
        upload->mFilterReceived = 0;
        upload->mFilterActive = true;
    } else {
        const ULONG count = message.GetLength();
        // What has been received never exceeds the size, so this subtraction cannot wrap. With 80
        // of 100 bytes received, a message of 30 is more than the 20 left and ends the upload.
        if (count > upload->mFilterSize - upload->mFilterReceived) {
            VX_REPORT_ERROR("Recall filter data past the announced size refused");
            ClearFilterUpload(*upload);
            ForgetIdleUpload(upload);
            ReplyTo(message, M_REPLY_FAIL);
            return;
        }
        if (count)
            std::memcpy(upload->mFilterData.data() + upload->mFilterReceived, message.GetPayloadPointer(0), count);
        upload->mFilterReceived += count;
    }
    // A header announcing size 0 passes straight through, as 0 of 0 bytes are already there.
    if (upload->mFilterReceived != upload->mFilterSize)
        return;
    const UWORD patch = upload->mFilterPatch;
    bool ok = true;
    // Size 0 asks for the default filter, any other size brings a filter of its own. A free scene
    // is created for a real filter, but with size 0 it stays free and the upload still succeeds.
    if (upload->mFilterSize != 0) {
        if (!mTable.IsInUse(patch) && !CreateEmptyPatchFile(patch))
            ok = false;
        if (ok && !WriteFileAtomically(FilterFilePath(patch), upload->mFilterData)) {
            VX_REPORT_ERROR("Failed to write the recall filter of scene %d", patch);
            ok = false;
        }
    } else if (mTable.IsInUse(patch)) {
        const QString defaultFilter = GetDataFolder() + QLatin1String(DataFileNames::kDefaultSceneFilter);
        if (!CopyFileAtomically(defaultFilter, FilterFilePath(patch))) {
            VX_REPORT_ERROR("Copy failed, Recall Filter for Scene %d may not be at defaults", patch);
            ok = false;
        }
    }
    // The scene number was copied out above because the entry may be gone after these two calls.
    ClearFilterUpload(*upload);
    ForgetIdleUpload(upload);
    if (ok) {
        SceneMemoryChanged();
        ReloadPageAfterFilterUpload(patch);
    }
    ReplyTo(message, ok ? M_REPLY_OK : M_REPLY_FAIL);
    // As a scene: told to the other holders, the peer that brought it left out.
    if (ok)
        AnnouncePatch(P_RECALL_FILTER_CHANGED, patch, &message);
}

void cPatchManager::ReloadPageAfterFilterUpload(UWORD patch)
{
    if (patch != mRecallFilterPagePatch || !mPageFilter)
        return;
    if (mTable.IsInUse(patch)) {
        // UploadRecallFilter announces this change itself, with the sender left out, so the next
        // announcement from CommitRecallFilterPage is held back.
        mSuppressFilterChangedOnce = true;
        RecallFilterPageForceReadFilter(patch);
    } else {
        mPageFilter->SetAllSafes(0);
    }
}

// The copy is a snapshot in two files of its own, so later changes to the scene do not reach it.
// mCopiedPatch tells PastePatch whether there is anything to paste.
void cPatchManager::CopyPatch(cVXNetMessage& message)
{
    UWORD patch = 0;
    if (!RequestedPatch(message, kSceneRange, patch))
        return;
    // Unsaved changes are in the current settings only, while the copy is taken from the file, so
    // they are saved first.
    if (patch == mCurrentPatch && mDirty)
        SaveCurrentPatch();
    // The former copy goes before anything else can fail, so a scene copied earlier cannot be
    // pasted in place of this one.
    QFile::remove(GetCopiedPatchFile());
    QFile::remove(GetCopiedPatchFilterFile());
    mCopiedPatch = patch;
    if (!mTable.IsInUse(patch)) {
        mCopiedPatch = kNoPatch;
        return;
    }
    if (!CopyFileAtomically(PatchFilePath(patch), GetCopiedPatchFile())) {
        VX_REPORT_ERROR("Copy of scene %d failed", patch);
        mCopiedPatch = kNoPatch;
        return;
    }
    // A failure here does not cancel the copy; PastePatch then removes the destination's filter
    // file under the new name.
    CopyFileAtomically(FilterFilePath(patch), GetCopiedPatchFilterFile());
}

void cPatchManager::PastePatch(cVXNetMessage& message)
{
    UWORD patch = 0;
    if (!RequestedPatch(message, kSceneRange, patch) || mCopiedPatch == kNoPatch || !mTable.IsAvailable())
        return;

    // 1. The destination's name (or a made one) and description stay.
    LoadPatch(patch);
    bool nameMade = false;
    char name[cPatch::kNameSize];
    // Name and description are taken now because mCurrentSettings is overwritten with the pasted
    // scene further down.
    std::memcpy(name, mCurrentSettings->mName, sizeof name);
    if (name[0] == 0) {
        char made[16];
        std::snprintf(made, sizeof made, kDefaultSceneNameFormat, patch);
        // The rest of the field is filled with zeros. A made name as long as the field is cut to
        // fit and then has no closing zero.
        std::memset(name, 0, sizeof name);
        std::memcpy(name, made, std::min(sizeof name, std::strlen(made)));
        nameMade = true;
    }
    char description[cPatch::kDescriptionSize];
    std::memcpy(description, mCurrentSettings->mDescription, sizeof description);

    // 2.-4. The copied records and filter under the destination's number. The new files are
    // written over the old ones, so a failed write leaves the old scene as it was.
    const QString oldPatchFile = mTable.IsInUse(patch) ? PatchFilePath(patch) : QString();
    const QString oldFilterFile = mTable.IsInUse(patch) ? FilterFilePath(patch) : QString();
    // If the copied file cannot be read, the paste goes on with an empty scene under the
    // destination's name.
    mWorkingPatch->Clear();
    if (!ReadPatchFile(GetCopiedPatchFile(), *mWorkingPatch))
        mWorkingPatch->Clear();
    mWorkingPatch->RemoveRecordsNamed(cPatch::kEmbeddedSceneRecallName);
    std::memcpy(mWorkingPatch->mName, name, sizeof name);
    std::memcpy(mWorkingPatch->mDescription, description, sizeof description);

    // The destination gets its standard file names even if it had an older one: a scene kept in
    // 7.dat moves to the new name, and 7.dat is removed below.
    const QByteArray fileName = DataFileNames::PatchFile(patch);
    const QString newPatchFile = GetPatchesFolder() + QString::fromLatin1(fileName);
    const QString newFilterFile = GetPatchesFolder() + QString::fromLatin1(DataFileNames::PatchFilterFile(fileName));
    if (!WriteFileAtomically(newPatchFile, mWorkingPatch->FileImage())) {
        VX_REPORT_ERROR("Failed to open patch file");
        return;
    }
    if (!CopyFileAtomically(GetCopiedPatchFilterFile(), newFilterFile))
        QFile::remove(newFilterFile);
    // Usually the old and new files are the same one, and removing the old would then delete the
    // scene just written. They are compared as files, so two spellings of one path count as equal.
    if (!oldPatchFile.isEmpty() && QFileInfo(oldPatchFile) != QFileInfo(newPatchFile))
        QFile::remove(oldPatchFile);
    if (!oldFilterFile.isEmpty() && QFileInfo(oldFilterFile) != QFileInfo(newFilterFile))
        QFile::remove(oldFilterFile);
    // The record changes only after the scene file is in place, so a failed write above leaves the
    // table as it was.
    mTable.SetNames(patch, fileName, DataFileNames::PatchFilterFile(fileName));
    mTable.SetInUse(patch, true);
    SceneMemoryChanged();

    // 5.-7. The buffer, the filters and the announcements.
    mCurrentPatch = patch;
    mDirty = false;
    // The scene is read back from its file, which fills the current settings and loads the pasted
    // filter into mRecallFilter as well.
    ReadPatchFromFlash(patch, *mCurrentSettings);
    mPatchAllocated[patch - 1] = mCurrentSettings->mDataLength != 0;
    if (patch == mRecallFilterPagePatch)
        RecallFilterPageForceReadFilter(patch);
    AnnounceAllocation(nameMade);
    // Content is announced only if the pasted scene holds data, whereas the filter change is
    // announced in either case.
    if (mPatchAllocated[patch - 1])
        AnnouncePatch(P_CONTENT_CHANGED, patch);
    AnnouncePatch(P_RECALL_FILTER_CHANGED, patch);
}
