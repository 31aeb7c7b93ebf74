/*
 * Keeps the unit's scenes: collects status records from the objects into a scene, writes it to its
 * file, and sends the records back to the objects on a recall. Messages pass the rights checks
 * first, then drive a four-state machine whose table picks an action and a next state for each
 * event. Seek results, status answers and a stall timer push it on. Store requests wait in a
 * queue, and recalls that come meanwhile wait in a ring. Stores and recalls share one buffer,
 * mCurrentSettings, which holds scene mCurrentPatch and is unsaved while mDirty is set; edits and
 * reads of other scenes use mWorkingPatch.
 */
#include "model/scenes/patchmanager.h"

#include "model/scenes/sceneengineinterface.h"
#include "model/scenes/sceneenvironment.h"
#include "model/scenes/scenesafemanager.h"
#include "net/core/connectionrights.h"
#include "net/core/errorreport.h"
#include "net/core/registryrouter.h"
#include "net/records/userprofile.h"
#include "net/services/datafilenames.h"
#include "net/services/datafolders.h"
#include "net/services/ownfiles.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// Padded with spaces to eight characters. StoreNamedPatch compares the terminator as well, so a
// longer name that merely begins like this is left alone.
constexpr char kEmptyName[] = "Empty   ";
constexpr char kNoName[] = "No Name ";
// Given to the buffer when a store request for patch 0 switches it from a scene to the current
// settings.
constexpr char kCurrentName[] = "Current ";
// More requests than a whole-model store needs many times over; beyond it a peer is refused.
constexpr std::size_t kMaxQueuedRequests = 8192;

// A scene holds this unit's own objects. A name of the form "host/object" is an object of another
// unit: seeking it would open a connection to that host, so no store request or recalled record
// is sought by such a name.
bool NamesAnotherUnit(const char* name, std::size_t length)
{
    // The search is bounded by the length because the recall walk passes a name straight out of a
    // record, before its terminated copy is made.
    return std::memchr(name, '/', length) != nullptr;
}

} // namespace

cPatchManager::cPatchManager(const char* name)
    : cSeekObject(name, kNumberOfParameters, true, kNameCacheSize)
    , mCurrentSettings(std::make_unique<cPatch>())
    , mWorkingPatch(std::make_unique<cPatch>())
{
    // Events: the recall requests (0x1000 is also the current patch a new subscriber is answered,
    // but a recall of the same scene again recalls again and is passed on again) and the notices
    // of deletion, recall finished, content and recall filter changes.
    MarkParameterKinds({ { IndexOf(P_RECALL) },
                         { IndexOf(P_ALL_DELETED) },
                         { IndexOf(P_RECALL_FINISHED) },
                         { IndexOf(P_RECALL_2) },
                         { IndexOf(P_RECALL_3) },
                         { IndexOf(P_CONTENT_CHANGED) },
                         { IndexOf(P_RECALL_FILTER_CHANGED) } });
    mCurrentSettings->SetName(kEmptyName);
    // mkpath also succeeds when the folder exists already, so the first start and later ones take
    // the same way.
    QDir().mkpath(GetPatchesFolder());
    ReadPatchAllocationTable();
}

cPatchManager::~cPatchManager()
{
    // Unregistering comes first, so that the table is not closed under a manager that can still be
    // found.
    Unregister();
    mTable.Close();
}

// Both pointers are kept as given and not owned. Either may be null, so code that uses them tests
// them first. The recall filter follows the recalled scene, the page filter the scene named by
// mRecallFilterPagePatch; the two may be different scenes.
void cPatchManager::SetRecallFilters(cSceneSafeManager* recallFilter, cSceneSafeManager* pageFilter)
{
    mRecallFilter = recallFilter;
    mPageFilter = pageFilter;
}

// Goes by the flags told to the pages, not by the table: a scene found unreadable loses its flag
// while its table entry stays. Takes any number; scene 1 is at index 0 and the last scene at
// kNumberOfPatches - 1, while 0 and higher numbers give false.
bool cPatchManager::IsPatchAllocated(UWORD patch) const
{
    return patch >= 1 && patch <= kNumberOfPatches && mPatchAllocated[patch - 1];
}

bool cPatchManager::ValidScene(UWORD patch, const char* what) const
{
    if (patch >= 1 && patch <= kNumberOfPatches)
        return true;
    VX_REPORT_ERROR("%s: patch %d out of range", what, patch);
    return false;
}

// The ticks are kept also when there is no scene engine to hand them to.
void cPatchManager::SetCrossfadeTicks(UWORD ticks)
{
    mSceneCrossfadeTicks = ticks;
    if (cSceneEngineInterface* engine = GetSceneEngine())
        engine->SetSceneCrossfadeTicks(ticks);
}

// --- Messages -----------------------------------------------------------------------------------

namespace {

// The permission a message that changes the stored scenes needs; kNoPermission for the others
// (recalls, reads, answers).
constexpr int kNoPermission = -2;
// A new method that changes stored scenes belongs in this list: both the rights check and the
// refusal during a show recall go by the answer given here. Methods that fall to the default pass
// both.
int PermissionForMethod(UWORD method)
{
    switch (method) {
    case cPatchManager::M_PATCH_STORE_OBJECTS:
    case cPatchManager::M_PATCH_STORE:
    case cPatchManager::M_PATCH_UPLOAD_START:
    case cPatchManager::M_PATCH_UPLOAD_DATA:
        return PERMISSION_SCENE_STORE;
    case cPatchManager::M_PATCH_REMOVE_OBJECTS:
    case cPatchManager::M_PATCH_DELETE:
    case cPatchManager::M_PATCH_DELETE_ALL:
    case cPatchManager::M_PATCH_PASTE:
    case cPatchManager::M_PATCH_REMOVE_EMBEDDED_RECALL:
    case cPatchManager::M_PATCH_UPLOAD_RECALL_FILTER:
    case cPatchManager::P_NAME:
    case cPatchManager::P_DESCRIPTION:
    case cPatchManager::P_CROSSFADE_TIME:
        return PERMISSION_SCENE_EDIT;
    case cPatchManager::M_PATCH_PRE_SHOW_RECALL:
    case cPatchManager::M_PATCH_POST_SHOW_RECALL:
        return PERMISSION_SHOW_MANAGER;
    case cPatchManager::M_PATCH_SET_RECALL_DELEGATE:
    // A recall finished is passed on to the patch intermediate, which ends the recall its pages
    // wait for: only the other patch manager of a connection tells it.
    case cPatchManager::P_RECALL_FINISHED:
        return PERMISSION_SCENE_RECALL;
    // Each makes every holder of the scene list read all its names, descriptions and crossfade
    // times again: a transfer's notice after the scenes it brought.
    case cPatchManager::M_PATCH_SEND_ALLOCATION:
        return PERMISSION_SCENE_STORE;
    default:
        return kNoPermission;
    }
}

} // namespace

// The tests before the switch depend on their order: rights, then the block during a show recall,
// then late answers, then answers to a pending seek. Only what passes them all reaches the state
// machine or a request handler.
void cPatchManager::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    // The stored scenes change only by the unit's link or a login with the right; a refused store
    // is answered as failed, so its sender does not wait, and a refused field write is refused as
    // one its check refused (its writer is told the stored field).
    const int permission = PermissionForMethod(method);
    if (permission != kNoPermission && !cConnectionRights::Instance().MayChange(message, GetObjectName(), permission)) {
        if (method == M_PATCH_STORE)
            ReplyTo(message, M_REPLY_FAIL);
        else if (method == P_NAME || method == P_DESCRIPTION || method == P_CROSSFADE_TIME)
            message.SetRefused();
        return;
    }
    // Between the pre-show and the post-show recall the table is closed and the scene files are
    // being replaced, so a change would land in scenes that are about to go.
    // M_PATCH_SEND_ALLOCATION needs the store right but changes no scene, so it is let through.
    if (mShowRecallUnderway && (permission == PERMISSION_SCENE_STORE || permission == PERMISSION_SCENE_EDIT)
        && method != M_PATCH_SEND_ALLOCATION) {
        VX_REPORT_ERROR("Scene change %d from handle %X on connection %X refused: a show is being recalled", method,
                        message.GetSource(), message.GetConnectionId());
        RefuseSceneChange(message);
        return;
    }
    // StepTimedOut notes the object whose status never came. If its answer arrives during the next
    // seek, the test below would hand it to the seek as if it were the seek's own. One late answer
    // is swallowed, then the object is forgotten.
    if ((method == M_REPLY_OK || method == M_REPLY_FAIL) && mAbandonedHandle != kNoHandle
        && message.GetSource() == mAbandonedHandle && message.GetConnectionId() == mAbandonedConnection) {
        VX_REPORT_ERROR("Late answer from handle %X ignored: its request was given up", message.GetSource());
        mAbandonedHandle = kNoHandle;
        mAbandonedConnection = kNoConnection;
        return;
    }
    // While a seek is pending a status answer belongs to the seek, so the base class takes it; the
    // outcome comes back through FoundObject. The answer is progress, so the stall count starts
    // again.
    if ((method == M_REPLY_OK || method == M_REPLY_FAIL) && IsSeekPending()) {
        mStallTicks = 0;
        cSeekObject::EntrypointMessage(message);
        return;
    }
    // A payload too short for a patch number gives kNoPatch, which lies above the last scene, so
    // the range tests in the cases below refuse it without a length test of their own.
    auto firstPatch = [&]() -> UWORD { return message.GetLength() >= 2 ? message.GetUWORD(0) : kNoPatch; };
    switch (method) {
    case M_REPLY_OK:
    case M_REPLY_FAIL:
        // A status answer counts only from the object that was asked.
        if (mState == STATE_WAITING_FOR_STATUS
            && (message.GetSource() != mFoundHandle || message.GetConnectionId() != mFoundConnection)) {
            VX_REPORT_ERROR("Answer from handle %X on connection %X ignored: waiting for handle %X",
                            message.GetSource(), message.GetConnectionId(), mFoundHandle);
            return;
        }
        mStallTicks = 0;
        // The message goes along because a successful answer carries the object's status in its
        // payload, which AddStatusToPatch copies into the scene.
        ProcessEvent(method == M_REPLY_OK ? EVENT_SUCCESS : EVENT_FAILURE, &message);
        break;
    case M_PATCH_STORE_OBJECTS:
        // Its scenes' content changes are announced once their records are written (ServeRequests).
        ProcessEvent(EVENT_STORE_OBJECTS, &message);
        break;
    case M_PATCH_REMOVE_OBJECTS: {
        const UWORD patch = firstPatch();
        ProcessEvent(EVENT_REMOVE_OBJECTS, &message);
        if (patch <= kNumberOfPatches)
            AnnouncePatch(P_CONTENT_CHANGED, patch);
        break;
    }
    case M_PATCH_DELETE:
        if (ValidScene(firstPatch(), "Delete"))
            DeletePatch(firstPatch(), &message);
        break;
    case M_PATCH_GET_NAME:
    case M_PATCH_GET_DESCRIPTION:
    case M_PATCH_GET_CROSSFADE_TIME:
        AnswerPatchField(message);
        break;
    case M_PATCH_DOWNLOAD:
        DownloadPatch(message);
        break;
    case M_PATCH_UPLOAD_START:
        UploadStart(message);
        break;
    case M_PATCH_UPLOAD_DATA:
        UploadData(message);
        break;
    case M_PATCH_GET_FREE_COUNT: {
        // With the table closed there is nothing to count; the request is still answered, so its
        // sender does not wait.
        if (!mTable.IsAvailable()) {
            ReplyTo(message, M_REPLY_FAIL);
            break;
        }
        UWORD free = 0;
        for (UWORD patch = 1; patch <= kNumberOfPatches; ++patch)
            free += mTable.IsInUse(patch) ? 0 : 1;
        // High byte first: 300 free scenes go out as 0x01 0x2C.
        const UBYTE payload[2] = { UBYTE(free >> 8), UBYTE(free) };
        Reply(message.GetConnectionId(), message.GetSource(), M_REPLY_OK, payload, 2);
        break;
    }
    case M_PATCH_DELETE_ALL:
        DeleteAll(&message);
        break;
    case M_PATCH_STORE: {
        const UWORD patch = firstPatch();
        // A whole store begins only from idle, because it takes over the shared buffer and the
        // single pair of requester fields. Patch 0, the current settings, passes the range test.
        // The answer to an accepted store comes later, when its last request is done.
        if (mState != STATE_IDLE || patch > kNumberOfPatches) {
            if (patch > kNumberOfPatches)
                VX_REPORT_ERROR("Store: patch %d out of range", patch);
            ReplyTo(message, M_REPLY_FAIL);
            break;
        }
        StorePatch(patch, message.GetConnectionId(), message.GetSource());
        break;
    }
    case M_PATCH_COPY:
        CopyPatch(message);
        break;
    case M_PATCH_PASTE:
        PastePatch(message);
        break;
    case M_PATCH_LOAD_RECALL_FILTER: {
        UWORD patch = 0;
        if (!RequestedPatch(message, kSceneRange, patch) || !mPageFilter || !mTable.IsAvailable())
            break;
        // The page filter commits while mRecallFilterPagePatch still names the scene it was
        // showing. Moving the number first would tie the old scene's edits to the new one.
        mPageFilter->CommitChanges(false);
        // A scene without a stored copy has no filter to read, so the page starts with all safes
        // at 0 instead of keeping those of the scene shown before.
        if (!mTable.IsInUse(patch)) {
            mRecallFilterPagePatch = patch;
            mPageFilter->SetAllSafes(0);
        } else {
            RecallFilterPageForceReadFilter(patch);
            mRecallFilterPagePatch = patch;
        }
        break;
    }
    case M_PATCH_PRE_SHOW_RECALL:
        PreShowRecall(message);
        break;
    case M_PATCH_POST_SHOW_RECALL:
        PostShowRecall(message);
        break;
    case M_PATCH_REMOVE_EMBEDDED_RECALL:
        RemoveEmbeddedRecall(message);
        break;
    case M_PATCH_SEND_ALLOCATION:
        // Told with the refresh flag, so holders read the names again even when no flag has
        // changed.
        AnnounceAllocation(true);
        break;
    case M_PATCH_DOWNLOAD_RECALL_FILTER:
        DownloadRecallFilter(message);
        break;
    case M_PATCH_UPLOAD_RECALL_FILTER:
        UploadRecallFilter(message);
        break;
    case M_PATCH_SET_RECALL_DELEGATE:
        // From now on recalls that arrive on this connection are not carried out here. Sending
        // kNoConnection ends the delegation, since the recall code compares with that value.
        if (message.GetLength() >= 2)
            mRecallDelegateConnection = message.GetUWORD(0);
        else
            VX_REPORT_ERROR("Recall delegate without a connection id, dropped");
        break;
    // The three recall parameters are handled alike; the message is passed on under the method it
    // came with, so subscribers can still tell them apart.
    case P_RECALL:
    case P_RECALL_2:
    case P_RECALL_3:
        RecallRequest(message);
        break;
    case P_NAME:
    case P_DESCRIPTION:
    case P_CROSSFADE_TIME:
        ParameterEdit(message);
        break;
    case P_RECALL_FINISHED:
        if (CheckParameterPayload(GetObjectName(), message, kRecallFinishedRange))
            InformEvent(message);
        break;
    default:
        cSeekObject::EntrypointMessage(message);
        break;
    }
}

// Answers a new subscriber with the value held now, under the method it asked to be informed by.
// The allocation goes out with the refresh flag set, as the newcomer has read no names yet. While
// the table is closed nothing is sent; the post-show recall announces the allocation once the
// table has been read again.
void cPatchManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod)
{
    if (parameterMethod == P_RECALL) {
        const UBYTE payload[2] = { UBYTE(mCurrentPatch >> 8), UBYTE(mCurrentPatch) };
        Reply(connectionId, handle, informMethod, payload, 2);
    } else if (parameterMethod == P_ALLOCATION) {
        if (!mTable.IsAvailable())
            return;
        PackAllocation(mOutMessage, true);
        mOutMessage.SetConnectionId(connectionId);
        mOutMessage.SetDestination(handle);
        mOutMessage.SetSource(GetHandle());
        mOutMessage.SetMethod(informMethod);
        SendNetMessage(mOutMessage);
    } else {
        VX_REPORT_ERROR("Method undefined at this level");
    }
}

// Counts ticks since the last progress, not since the store or recall began: answers set the count
// back to 0. A scene with many objects may therefore take longer than the limit in all, as long as
// no single step does.
void cPatchManager::ActionTick()
{
    if (mState == STATE_IDLE) {
        mStallTicks = 0;
        return;
    }
    if (++mStallTicks < kStallLimitTicks)
        return;
    mStallTicks = 0;
    StepTimedOut();
}

void cPatchManager::FoundObject(const char* name, UWORD connectionId, UWORD handle)
{
    // A seek that ended without an object. While seeking for a store this drops the request;
    // during a recall it skips the record.
    if (!name || connectionId == kNoConnection || handle == kNoHandle) {
        ProcessEvent(EVENT_FAILURE, nullptr);
        return;
    }
    // Both are set before the event is raised, because the success action sends to them at once:
    // the status question in a store, the record in a recall.
    mFoundHandle = handle;
    mFoundConnection = connectionId;
    ProcessEvent(EVENT_SUCCESS, nullptr);
}

// --- Answers and announcements ------------------------------------------------------------------

void cPatchManager::Reply(UWORD connectionId, UWORD handle, UWORD method, const UBYTE* payload, UWORD length)
{
    // Work that no network object asked for has no handle to answer, so the reply is dropped here
    // and callers need no test. `payload` may be null when `length` is 0.
    if (handle == kNoHandle)
        return;
    cVXNetMessage& reply = PrepareReply(connectionId, handle, method, length);
    if (length)
        std::memcpy(reply.GetPayloadPointer(0), payload, length);
    SendNetMessage(reply);
}

void cPatchManager::ReplyTo(const cVXNetMessage& request, UWORD method)
{
    Reply(request.GetConnectionId(), request.GetSource(), method);
}

// Sends an event to the parameter's subscribers, except the sender of `cause`; without a cause
// nobody is left out and this manager is named as the source. The message is built in mOutMessage,
// which other announcements use too, so its content does not outlast the next one.
void cPatchManager::Announce(cParameterMethod parameter, const UBYTE* payload, UWORD length, const cVXNetMessage* cause)
{
    if (GetNumberOfInformListItems(parameter) == 0)
        return;
    // The sender of the cause is the one left out.
    mOutMessage.SetConnectionId(cause ? cause->GetConnectionId() : kNoConnection);
    mOutMessage.SetDestination(kNoHandle);
    mOutMessage.SetSource(cause ? cause->GetSource() : GetHandle());
    mOutMessage.SetMethod(parameter);
    mOutMessage.SetLength(length);
    if (length)
        std::memcpy(mOutMessage.GetPayloadPointer(0), payload, length);
    InformEvent(mOutMessage);
}

// For a value that has to reach the holders even when it equals the one told last, where
// InformValue would go by its value rule.
void cPatchManager::AnnounceValueAgain(cParameterMethod parameter, const UBYTE* payload, UWORD length)
{
    if (GetNumberOfInformListItems(parameter) == 0)
        return;
    PrepareInform(mOutMessage, parameter, length);
    if (length)
        std::memcpy(mOutMessage.GetPayloadPointer(0), payload, length);
    RetellValue(mOutMessage);
}

void cPatchManager::AnnouncePatch(cParameterMethod parameter, UWORD patch, const cVXNetMessage* cause)
{
    const UBYTE payload[2] = { UBYTE(patch >> 8), UBYTE(patch) };
    Announce(parameter, payload, 2, cause);
}

// Byte n - 1 holds the flag of scene n, and the refresh flag follows the last scene: scene 7 is at
// byte 6 and, with 500 scenes, the refresh flag at byte 500. The flags come from mPatchAllocated,
// so a scene found unreadable is told as free.
void cPatchManager::PackAllocation(cVXNetMessage& message, bool refresh) const
{
    message.SetLength(kAllocationPayloadSize);
    UBYTE* out = message.GetPayloadPointer(0);
    std::memset(out, 0, kAllocationPayloadSize);
    for (int i = 0; i < kNumberOfPatches; ++i)
        out[i] = mPatchAllocated[i] ? 1 : 0;
    out[kNumberOfPatches] = refresh ? 1 : 0;
}

// Silent while the table is closed, so that no list is told in the middle of a show recall.
void cPatchManager::AnnounceAllocation(bool refresh)
{
    if (!mTable.IsAvailable() || GetNumberOfInformListItems(P_ALLOCATION) == 0)
        return;
    PackAllocation(mOutMessage, refresh);
    mOutMessage.SetConnectionId(kNoConnection);
    mOutMessage.SetDestination(kNoHandle);
    mOutMessage.SetSource(GetHandle());
    mOutMessage.SetMethod(P_ALLOCATION);
    // A refresh asks every holder to read the names again, which it must do each time, the flags
    // unchanged too; a change of the flags alone is told by the value rule.
    if (refresh)
        RetellValue(mOutMessage);
    else
        InformValue(mOutMessage, nullptr);
}

// --- The store and recall machine ---------------------------------------------------------------

void cPatchManager::ProcessEvent(eEvent event, cVXNetMessage* message)
{
    // Rows are the states: 0 idle, 1 seeking an object, 2 waiting for its status, 3 recalling. One
    // stored object runs so: idle with continue serves the queue, which sets state 1; found asks
    // for the status and goes to 2; the answer adds the record, goes to 0 and serves the next
    // request. Store requests may queue in states 0 to 2, but are refused during a recall, which
    // reads the buffer they would change.
    static constexpr struct
    {
        eAction mAction;
        int mNextState;
    } kTable[4][6] = {
        // failure, success, store objects, remove objects, start recall, continue
        { { ACTION_ERROR, 0 }, { ACTION_ERROR, 0 }, { ACTION_QUEUE, 0 }, { ACTION_REMOVE, 0 }, { ACTION_WALK, 3 },
          { ACTION_SERVE, 0 } },
        { { ACTION_NOT_FOUND, 0 }, { ACTION_GET_STATUS, 2 }, { ACTION_QUEUE, 1 }, { ACTION_ERROR, 1 },
          { ACTION_ERROR, 1 }, { ACTION_NONE, 1 } },
        { { ACTION_ERROR, 0 }, { ACTION_ADD_STATUS, 0 }, { ACTION_QUEUE, 2 }, { ACTION_ERROR, 2 },
          { ACTION_ERROR, 2 }, { ACTION_NONE, 2 } },
        { { ACTION_SKIP_RECORD, 3 }, { ACTION_SEND_RECORD, 3 }, { ACTION_ERROR, 3 }, { ACTION_ERROR, 3 },
          { ACTION_ERROR, 3 }, { ACTION_CONTINUE_RECALLS, 0 } },
    };
    if (event < EVENT_FAILURE || event > EVENT_CONTINUE || mState < 0 || mState > STATE_RECALLING) {
        VX_REPORT_ERROR("Unknown Patch Manager Event");
        return;
    }
    // Kept because mState is overwritten before the action runs: ACTION_ERROR must know that the
    // failure came while waiting for a status, although the state is idle by then.
    const int previous = mState;
    const auto& entry = kTable[previous][event];
    // Set before the action, because actions raise further events or set mState themselves. The
    // end of the recall walk, for example, raises a continue event from within the action and
    // relies on the row chosen here.
    mState = entry.mNextState;

    switch (entry.mAction) {
    case ACTION_NONE:
        break;
    case ACTION_ERROR:
        VX_REPORT_ERROR("cPatchManager Error - Cannot do this operation, mState = %d, Event = %d", mState, event);
        if (previous == STATE_WAITING_FOR_STATUS && event == EVENT_FAILURE) {
            ObjectFailed();
        } else if (message && event != EVENT_FAILURE && event != EVENT_SUCCESS) {
            // A request that cannot be served now is refused to its sender. Stray answers are
            // only reported: answering them could start an endless exchange of failures.
            ReplyTo(*message, M_REPLY_FAIL);
        }
        break;
    case ACTION_QUEUE:
        if (message)
            AppendStoreRequests(*message);
        // From idle this starts serving the queue at once. While an object is being sought or
        // asked the event does nothing, and the new requests wait behind the one at the head.
        ProcessEvent(EVENT_CONTINUE, nullptr);
        break;
    case ACTION_REMOVE:
        if (message)
            RemoveObjects(*message);
        break;
    case ACTION_WALK:
        SeekNextRecord();
        break;
    case ACTION_SERVE:
        ServeRequests();
        break;
    case ACTION_NOT_FOUND:
        ObjectNotFound();
        break;
    case ACTION_GET_STATUS:
        GetObjectStatus();
        break;
    case ACTION_ADD_STATUS:
        if (message)
            AddStatusToPatch(*message);
        break;
    case ACTION_SKIP_RECORD: {
        sPatchRecordView record;
        // SeekNextRecord leaves the offset on the record whose object it sought. Without this step
        // past it the same missing object would be sought again and again.
        if (mCurrentSettings->NextRecord(mWalkOffset, record))
            mWalkOffset = record.End();
        SeekNextRecord();
        break;
    }
    case ACTION_SEND_RECORD:
        // Moves the walk offset past the record itself, so the seek that follows is for the next
        // one.
        SendCurrentRecord();
        SeekNextRecord();
        break;
    case ACTION_CONTINUE_RECALLS:
        // The table has put the state back to idle by now, which the next waiting recall needs in
        // order to start.
        ServeRecallQueue();
        break;
    }
}

// --- Store --------------------------------------------------------------------------------------

void cPatchManager::LoadPatch(UWORD patch)
{
    // The scene in the buffer is newer than its file while mDirty is set, so it is not read again.
    // Any other scene replaces the buffer, and unsaved changes must be written under the old
    // number first.
    if (patch == mCurrentPatch)
        return;
    if (mDirty)
        SaveCurrentPatch();
    mCurrentPatch = patch;
    ReadPatchFromFlash(patch, *mCurrentSettings);
}

// Writes nothing for patch 0 and kNoPatch: the current settings go to disk through WritePatchZero
// at the end of ServeRequests, and kNoPatch means that the buffer belongs to no scene. A failed
// write during a whole store is remembered, so that its requester is answered with M_REPLY_FAIL.
void cPatchManager::SaveCurrentPatch()
{
    mDirty = false;
    if (mCurrentPatch == 0 || mCurrentPatch > kNumberOfPatches)
        return;
    if (!StoreNamedPatch(mCurrentPatch, *mCurrentSettings) && mFullStore)
        mFullStoreFailed = true;
}

// A scene that has records must not keep the name of an empty one, so it is renamed in the buffer
// before the file is written.
bool cPatchManager::StoreNamedPatch(UWORD patch, cPatch& p)
{
    if (p.mDataLength != 0 && std::memcmp(p.mName, kEmptyName, sizeof kEmptyName) == 0)
        p.SetName(kNoName);
    return StorePatchToFlash(patch, p);
}

// Another scene than the current one is edited in its file: an edit makes no scene current (only a
// recall does, and a recall is told), nor loads that scene's recall filter. The current scene is
// edited in place.
cPatch& cPatchManager::PatchToEdit(UWORD patch)
{
    // The result refers to one of two shared buffers. Finish the edit with StoreEditedPatch for
    // the same number before anything else reads a scene into mWorkingPatch or changes
    // mCurrentPatch.
    if (patch == mCurrentPatch)
        return *mCurrentSettings;
    mWorkingPatch->Clear();
    if (mTable.IsAvailable() && mTable.IsInUse(patch) && !ReadPatchFile(PatchFilePath(patch), *mWorkingPatch))
        mWorkingPatch->Clear();
    return *mWorkingPatch;
}

void cPatchManager::StoreEditedPatch(UWORD patch)
{
    // The same test as in PatchToEdit, so the buffer that was edited is the one written.
    if (patch == mCurrentPatch) {
        mDirty = true;
        SaveCurrentPatch();
    } else {
        StoreNamedPatch(patch, *mWorkingPatch);
    }
}

// Stores all objects into one scene. An existing scene is loaded first, so its name, description
// and crossfade time survive; its object records are then dropped and one request is queued for
// each object listed. The work goes on through the state machine after this returns, and
// ServeRequests answers the requester when the queue is empty.
void cPatchManager::StorePatch(UWORD patch, UWORD requesterConnection, UWORD requesterHandle)
{
    mRequesterConnection = requesterConnection;
    mRequesterHandle = requesterHandle;
    mFullStoreFailed = false;
    if (patch == 0) {
        if (mCurrentPatch != 0 && mDirty)
            SaveCurrentPatch();
        mCurrentPatch = 0;
        mCurrentSettings->mDataLength = 0;
        mCurrentSettings->mCrossfadeTime = 0;
    } else {
        LoadPatch(patch);
    }
    // The objects give their records anew, so the old ones go. The embedded scene recalls stay as
    // they are in the scene.
    mCurrentSettings->KeepOnlyRecordsNamed(cPatch::kEmbeddedSceneRecallName);

    sRequest request;
    request.mRequesterConnection = requesterConnection;
    request.mRequesterHandle = requesterHandle;
    request.mPatch = patch;
    char name[kObjectNameSize];
    UBYTE keys[kMaxKeyBytes];
    UBYTE keyCount = 0;
    // True for the first call only, which begins the list of objects; later calls continue from
    // where it stands.
    bool restart = true;
    while (true) {
        std::memset(name, 0, sizeof name);
        keyCount = 0;
        if (!GetNextObject(restart, name, keys, keyCount))
            break;
        restart = false;
        name[kObjectNameSize - 1] = 0;
        std::memcpy(request.mObjectName, name, sizeof name);
        request.mKeyCount = std::min<UBYTE>(keyCount, kMaxKeyBytes);
        std::memcpy(request.mKeys, keys, request.mKeyCount);
        // Marks the requests that stand or fall together: after a timeout StepTimedOut removes
        // exactly these, and their scene is announced once at the end of the store instead of
        // through mStoredUnannounced.
        request.mOfFullStore = true;
        mRequestQueue.push_back(request);
        mFullStore = true;
    }
    // Set again for the case that no object was listed: ServeRequests then finds the queue empty,
    // and still answers the requester because a whole store is marked.
    mFullStore = true;
    ProcessEvent(EVENT_CONTINUE, nullptr);
}

// Reads entries one after another: patch (2 bytes), name with its terminator, key count (1), the
// keys, update flag (1). Patch 5 with a two-letter name and two keys takes 2 + 3 + 1 + 2 + 1 = 9
// bytes. At the first bad entry the rest of the message is dropped with one failure answer;
// entries already queued stay and are served.
void cPatchManager::AppendStoreRequests(const cVXNetMessage& message)
{
    UWORD offset = 0;
    const UWORD length = message.GetLength();
    while (offset < length) {
        sRequest request;
        request.mRequesterConnection = message.GetConnectionId();
        request.mRequesterHandle = message.GetSource();
        bool valid = message.HasBytes(offset, 2);
        if (valid) {
            request.mPatch = message.GetUWORD(offset);
            offset += 2;
            const std::size_t nameLength = message.StringLength(offset);
            // The two extra bytes are the name's terminator and the key count. Both must lie in
            // the payload before they are read.
            valid = request.mPatch <= kNumberOfPatches && nameLength > 0 && nameLength < kObjectNameSize
                && message.HasBytes(offset, nameLength + 2);
            if (valid) {
                message.GetString(offset, request.mObjectName, sizeof request.mObjectName);
                offset = static_cast<UWORD>(offset + nameLength + 1);
                request.mKeyCount = message.GetUBYTE(offset++);
                // The count is tested against the size of mKeys before the copy; the extra byte is
                // the update flag behind the keys.
                valid = request.mKeyCount <= kMaxKeyBytes && message.HasBytes(offset, request.mKeyCount + 1u);
                if (valid) {
                    std::memcpy(request.mKeys, message.GetPayloadPointer(offset), request.mKeyCount);
                    offset = static_cast<UWORD>(offset + request.mKeyCount);
                    request.mUpdate = message.GetUBYTE(offset++) != 0;
                }
            }
        }
        const bool otherUnit = valid && NamesAnotherUnit(request.mObjectName, std::strlen(request.mObjectName));
        if (!valid || otherUnit || mRequestQueue.size() >= kMaxQueuedRequests) {
            VX_REPORT_ERROR("Store request from handle %X refused: %s", message.GetSource(),
                            !valid        ? "malformed entry"
                            : otherUnit ? "it names an object of another unit"
                                        : "too many requests waiting");
            ReplyTo(message, M_REPLY_FAIL);
            return;
        }
        mRequestQueue.push_back(request);
    }
}

void cPatchManager::ServeRequests()
{
    // The request being served stays at the head while its object is sought and asked. The handler
    // of the outcome removes it and calls this method again. An empty queue means that the work is
    // complete: the scene is named, saved, answered and announced, and the state goes back to
    // idle.
    if (!mRequestQueue.empty()) {
        const sRequest& request = mRequestQueue.front();
        if (request.mPatch == 0) {
            if (mCurrentPatch != 0) {
                if (mDirty)
                    SaveCurrentPatch();
                mCurrentPatch = 0;
                mCurrentSettings->mDataLength = 0;
                mCurrentSettings->SetName(kCurrentName);
                mCurrentSettings->SetDescription("");
            }
        } else {
            LoadPatch(request.mPatch);
        }
        // Set here because the table has just put the state to idle, and before the seek, so that
        // its outcome meets the seeking row whenever it comes.
        mState = STATE_SEEKING;
        if (Seek(request.mObjectName)) {
            // Never expected: this manager seeks one object at a time.
            VX_REPORT_ERROR("Seek already pending for %s", SeekName());
        }
        return;
    }

    if (mCurrentPatch != 0 && mCurrentPatch <= kNumberOfPatches) {
        // A scene that got its first records through a store has no name yet; it gets one made
        // from its number, and mDirty makes sure that the name is saved.
        if (mCurrentSettings->mName[0] == 0) {
            char name[16];
            std::snprintf(name, sizeof name, kDefaultSceneNameFormat, mCurrentPatch);
            mCurrentSettings->SetName(name);
            mDirty = true;
        }
        UBYTE payload[2 + cPatch::kNameSize];
        payload[0] = UBYTE(mCurrentPatch >> 8);
        payload[1] = UBYTE(mCurrentPatch);
        std::memcpy(payload + 2, mCurrentSettings->mName, cPatch::kNameSize);
        // Told to every holder, unchanged too: a scene's name record changes without a tell of its
        // own (a delete clears it, a refresh has the holders read the names again), so the record
        // told last is no guide to what they hold of this scene now.
        AnnounceValueAgain(P_NAME, payload, sizeof payload);
        if (mDirty)
            SaveCurrentPatch();
        // Answered after the save above, because only then is it known whether the file was
        // written.
        if (mFullStore) {
            Reply(mRequesterConnection, mRequesterHandle, mFullStoreFailed ? M_REPLY_FAIL : M_REPLY_OK);
            mFullStore = false;
            mFullStoreFailed = false;
            // Cleared first, so that AnnounceStoredPatches does not tell the same scene a second
            // time when single requests were served along with the whole store.
            mStoredUnannounced.reset(mCurrentPatch);
            AnnouncePatch(P_CONTENT_CHANGED, mCurrentPatch);
        }
        AnnounceStoredPatches();
        // Idle must be set before waiting recalls are served: in any other state the start of a
        // recall is refused by the table.
        mState = STATE_IDLE;
        ServeRecallQueue();
    } else if (mCurrentPatch == 0) {
        const bool written = WritePatchZero();
        mDirty = false;
        if (mFullStore)
            Reply(mRequesterConnection, mRequesterHandle, written ? M_REPLY_OK : M_REPLY_FAIL);
        mFullStore = false;
        AnnounceStoredPatches();
        mState = STATE_IDLE;
    } else {
        mFullStore = false;
        AnnounceStoredPatches();
        mState = STATE_IDLE;
    }
}

// Tells each scene changed by single store requests once, however many of its objects were stored.
// Patch 0 has a bit too, so the loop starts there.
void cPatchManager::AnnounceStoredPatches()
{
    if (mStoredUnannounced.none())
        return;
    for (UWORD patch = 0; patch <= kNumberOfPatches; ++patch) {
        if (!mStoredUnannounced.test(patch))
            continue;
        mStoredUnannounced.reset(patch);
        AnnouncePatch(P_CONTENT_CHANGED, patch);
    }
}

// Asks the found object for its status. A plain request sends just the keys. An update request
// sends the stored record with the new keys added, so the object can work from what the scene
// already holds. Either way the answer comes back as a status answer, and AddStatusToPatch stores
// it.
void cPatchManager::GetObjectStatus()
{
    sRequest& request = mRequestQueue.front();
    // A new question: any answer from here on is to it.
    mAbandonedHandle = kNoHandle;
    mAbandonedConnection = kNoConnection;
    if (!request.mUpdate) {
        Reply(mFoundConnection, mFoundHandle, M_ALL_GET_CURRENT_STORE, request.mKeys, request.mKeyCount);
        return;
    }
    if (request.mPatch == 0) {
        if (mCurrentPatch != 0)
            LoadPatch(0);
    } else {
        LoadPatch(request.mPatch);
    }
    sPatchRecordView record;
    if (!mCurrentSettings->FindRecord(request.mObjectName, record)) {
        VX_REPORT_ERROR("Could not Find %s in Patch %d", request.mObjectName, request.mPatch);
        // Dropped and refused: left at the head it would hold up every later request.
        Reply(request.mRequesterConnection, request.mRequesterHandle, M_REPLY_FAIL);
        mRequestQueue.pop_front();
        mState = STATE_IDLE;
        ServeRequests();
        return;
    }
    const std::size_t length = record.mStatusLength + record.mKeyCount + request.mKeyCount;
    if (length > 0xFFFF) {
        VX_REPORT_ERROR("Could not Find %s in Patch %d", request.mObjectName, request.mPatch);
        mRequestQueue.pop_front();
        mState = STATE_IDLE;
        ServeRequests();
        return;
    }
    cVXNetMessage& out = PrepareReply(mFoundConnection, mFoundHandle, M_ALL_UPDATE_CURRENT_STORE,
                                      static_cast<UWORD>(length));
    UBYTE* bytes = out.GetPayloadPointer(0);
    std::size_t at = 0;
    // The record's keys go in behind the first status byte, and the request's keys at the end.
    // Status A B C with record key K and request key N becomes A K B C N, five bytes.
    if (record.mStatusLength)
        bytes[at++] = record.mStatus[0];
    std::memcpy(bytes + at, record.mKeys, record.mKeyCount);
    at += record.mKeyCount;
    if (record.mStatusLength > 1) {
        std::memcpy(bytes + at, record.mStatus + 1, record.mStatusLength - 1u);
        at += record.mStatusLength - 1u;
    }
    std::memcpy(bytes + at, request.mKeys, request.mKeyCount);
    SendNetMessage(out);
}

void cPatchManager::AddStatusToPatch(const cVXNetMessage& answer)
{
    // Copied, because the next line destroys the queue's own entry.
    const sRequest request = mRequestQueue.front();
    mRequestQueue.pop_front();
    const bool embedded = std::strcmp(request.mObjectName, cPatch::kEmbeddedSceneRecallName) == 0;
    // A single store replaces the object's earlier record. A whole store has emptied the buffer
    // beforehand, and embedded scene recalls may occur several times in a scene, so in both cases
    // the record is simply added.
    if (!mFullStore && !embedded) {
        if (mCurrentSettings->RemoveRecordsNamed(request.mObjectName) > 0 && mCurrentSettings->mDataLength == 0
            && request.mPatch != 0) {
            DeletePatch(request.mPatch);
        }
    }
    // The requester of a whole store gets one answer at its end, not one for each object. Someone
    // else's request served in between still gets its own.
    const bool storeRequester = mFullStore && request.mRequesterHandle == mRequesterHandle
        && request.mRequesterConnection == mRequesterConnection;
    if (!request.mOfFullStore)
        mStoredUnannounced.set(request.mPatch);
    if (!mCurrentSettings->AppendRecord(request.mObjectName, request.mKeys, request.mKeyCount,
                                        answer.GetPayloadPointer(0), answer.GetLength())) {
        VX_REPORT_ERROR("Patch exceeds maximum size");
    } else {
        mDirty = true;
        if (!storeRequester)
            Reply(request.mRequesterConnection, request.mRequesterHandle, M_REPLY_OK);
    }
    ServeRequests();
}

// In a whole store a missing object costs no more than its own record: it is reported and the
// store goes on with the next request.
void cPatchManager::ObjectNotFound()
{
    const sRequest request = mRequestQueue.front();
    mRequestQueue.pop_front();
    if (mFullStore)
        VX_REPORT_ERROR("Object could not be found - %s", request.mObjectName);
    else
        Reply(request.mRequesterConnection, request.mRequesterHandle, M_REPLY_FAIL);
    ServeRequests();
}

void cPatchManager::ObjectFailed()
{
    // The object refused its status: its request goes, so that later stores are not held up.
    const sRequest request = mRequestQueue.front();
    mRequestQueue.pop_front();
    const bool storeRequester = mFullStore && request.mRequesterHandle == mRequesterHandle
        && request.mRequesterConnection == mRequesterConnection;
    if (storeRequester)
        VX_REPORT_ERROR("Object could not give its status - %s", request.mObjectName);
    else
        Reply(request.mRequesterConnection, request.mRequesterHandle, M_REPLY_FAIL);
    ServeRequests();
}

void cPatchManager::StepTimedOut()
{
    // Counts 40 ms for a tick: a limit of 250 ticks, for example, gives 10 seconds.
    constexpr int kSeconds = kStallLimitTicks * 40 / 1000;
    if (mState == STATE_RECALLING) {
        VX_REPORT_ERROR("Patch Manager: %s not found within %d s; its record is skipped", mWalkObjectName, kSeconds);
        // The old seek must be gone first, because the failure event moves on to the next record
        // and starts a new seek at once, and this manager seeks one object at a time.
        CancelSeek();
        ProcessEvent(EVENT_FAILURE, nullptr);
        return;
    }
    // Without a request to give up there is nothing to answer; going back to idle frees the
    // machine.
    if ((mState != STATE_SEEKING && mState != STATE_WAITING_FOR_STATUS) || mRequestQueue.empty()) {
        mState = STATE_IDLE;
        return;
    }
    const sRequest request = mRequestQueue.front();
    mRequestQueue.pop_front();
    if (mState == STATE_SEEKING) {
        CancelSeek();
    } else {
        // The question was already sent and may still be answered. The object is noted so that
        // EntrypointMessage can tell that answer from the ones to come.
        mAbandonedHandle = mFoundHandle;
        mAbandonedConnection = mFoundConnection;
    }
    mState = STATE_IDLE;
    // A single request fails alone, and the next one in the queue is served.
    if (!request.mOfFullStore) {
        VX_REPORT_ERROR("Patch Manager: no answer from %s within %d s; its request for patch %d failed",
                        request.mObjectName, kSeconds, request.mPatch);
        Reply(request.mRequesterConnection, request.mRequesterHandle, M_REPLY_FAIL);
        ServeRequests();
        return;
    }
    // The whole store fails: the rest of its requests go, and the half-built patch is dropped so
    // that the scene on disk stays as it was (it is read again when next needed).
    VX_REPORT_ERROR("Patch Manager: no answer from %s within %d s; the store of patch %d failed", request.mObjectName,
                    kSeconds, request.mPatch);
    // Only the requests of the failed whole store go; single requests that others queued stay and
    // are served below.
    std::erase_if(mRequestQueue, [](const sRequest& waiting) { return waiting.mOfFullStore; });
    // Without this the next LoadPatch would save the half-built scene over the good file.
    mDirty = false;
    if (mCurrentPatch <= kNumberOfPatches)
        mStoredUnannounced.reset(mCurrentPatch); // dropped with the half-built patch
    // Matches no stored scene, so the next LoadPatch cannot take the buffer for the scene and has
    // to read the file.
    mCurrentPatch = kNoPatch;
    mFullStore = false;
    mFullStoreFailed = false;
    Reply(mRequesterConnection, mRequesterHandle, M_REPLY_FAIL);
    if (!mRequestQueue.empty()) {
        ServeRequests();
    } else {
        AnnounceStoredPatches();
        ServeRecallQueue();
    }
}

// Reads entries of a patch number and a terminated name: patch 3 with a two-letter name takes 2 +
// 2 + 1 = 5 bytes. A bad entry is reported and skipped, and the rest are still served. Each change
// of scene saves the one before through LoadPatch; the last is saved after the loop.
void cPatchManager::RemoveObjects(const cVXNetMessage& message)
{
    UWORD offset = 0;
    const UWORD length = message.GetLength();
    while (message.HasBytes(offset, 2)) {
        const UWORD patch = message.GetUWORD(offset);
        offset += 2;
        char name[kObjectNameSize] {};
        const std::size_t nameLength = message.GetString(offset, name, sizeof name);
        // Limited to the payload's length, so a last name without a terminator ends the loop
        // instead of moving the offset past the end.
        offset = static_cast<UWORD>(std::min<std::size_t>(length, offset + message.StringLength(offset) + 1));
        if (patch > kNumberOfPatches || nameLength == 0) {
            VX_REPORT_ERROR("Remove objects: bad entry for patch %d", patch);
            continue;
        }
        if (patch == 0) {
            if (mCurrentPatch != 0)
                LoadPatch(0);
        } else {
            LoadPatch(patch);
        }
        if (mCurrentSettings->RemoveRecordsNamed(name) > 0) {
            mDirty = true;
            // A scene left without a record is deleted. DeletePatch clears mDirty, so the save
            // after the loop does not bring the scene back as an empty file.
            if (mCurrentSettings->mDataLength == 0 && patch != 0)
                DeletePatch(patch);
        }
    }
    if (mCurrentSettings->mDataLength != 0 && mDirty)
        SaveCurrentPatch();
    ReplyTo(message, M_REPLY_OK);
}

// --- Recall -------------------------------------------------------------------------------------

void cPatchManager::RecallRequest(cVXNetMessage& message)
{
    // None (0xFFFF) is what the parameter holds before the first recall and after a show release:
    // written back, it recalls nothing and tells nobody.
    if (message.HasBytes(0, 2) && message.GetUWORD(0) == kNoPatch)
        return;
    // A payload of the wrong form or a number outside the recall range goes no further.
    if (!CheckParameterPayload(GetObjectName(), message, kRecallRange))
        return;
    const UWORD patch = message.GetUWORD(0);
    if (mRecallDelegateConnection != kNoConnection && message.GetConnectionId() == mRecallDelegateConnection) {
        // The unit behind the delegate connection carries it out.
    } else if (RefuseUnstoredRecall(patch)) {
        // Nothing is recalled: nobody is told of a recall (no page names it current), the recall
        // is over.
        Announce(P_RECALL_FINISHED, nullptr, 0);
        return;
    } else if (mState == STATE_IDLE) {
        // Tested before StartRecall, which would overwrite the buffer: the current scene then
        // stays complete and current when the new one cannot be read.
        if (RefuseUnreadableRecall(patch)) {
            // Nothing was recalled: nobody is told of a recall, the recall is over.
            Announce(P_RECALL_FINISHED, nullptr, 0);
            return;
        }
        StartRecall(patch);
    } else {
        // One slot stays free, so that equal read and write positions mean an empty ring: with 8
        // slots, 7 recalls can wait.
        const UBYTE next = static_cast<UBYTE>((mRecallWrite + 1) % kRecallQueueSize);
        if (next == mRecallRead) {
            VX_REPORT_ERROR("Patch Recall Q is full");
        } else {
            mRecallQueue[mRecallWrite] = patch;
            mRecallWrite = next;
        }
    }
    // Recalls carried out here and delegated ones are both passed on to the subscribers; for a
    // delegated recall this is all that happens here.
    InformEvent(message);
}

void cPatchManager::LoadRecallFilterFile(UWORD patch, cSceneSafeManager* filter)
{
    if (!filter)
        return;
    // A scene without a readable filter file gets all safes at 0; otherwise the filter of the
    // scene recalled before would stay in force for this one.
    const QString path = FilterFilePath(patch);
    QFile file;
    if (!path.isEmpty() && OpenOwnFile(file, path, eOwnFileAccess::Read))
        filter->ReadFromFile(&file);
    else
        filter->SetAllSafes(0);
}

// True when the scene has no allocation flag, so there is nothing to recall. Patch 0 is not a
// scene and is not refused here. The flag is also cleared by RefuseUnreadableRecall, so a second
// recall of an unreadable scene ends here.
bool cPatchManager::RefuseUnstoredRecall(UWORD patch)
{
    // A scene being stored now is recalled once it is (the recall waits in the ring).
    if (patch == 0 || patch > kNumberOfPatches || mPatchAllocated[patch - 1]
        || (mState != STATE_IDLE && mCurrentPatch == patch))
        return false;
    VX_REPORT_TRACE("Scene %d is not stored: nothing recalled", patch);
    return true;
}

// True when the scene's file cannot be read. Only the allocation flag is cleared; the table entry
// and the files are left as they are.
bool cPatchManager::RefuseUnreadableRecall(UWORD patch)
{
    // The scene in the buffer is recalled from it, and with a delegate the unit recalls its own.
    if (patch == 0 || patch == mCurrentPatch || mRecallDelegateConnection != kNoConnection
        || !IsUnreadableScene(patch))
        return false;
    VX_REPORT_ERROR("Scene %d could not be read", patch);
    // Told with the refresh flag: the flag may have been clear already, and the holders are told
    // that this recall did not happen.
    mPatchAllocated[patch - 1] = false;
    AnnounceAllocation(true);
    return true;
}

// Puts the scene into the buffer and starts sending its records. True means that the walk is still
// under way and its end will serve the next waiting recall. False means that it is over already or
// left to the delegate's unit, so the caller has to go on with the waiting recalls.
bool cPatchManager::StartRecall(UWORD patch)
{
    if (patch != 0) {
        char text[31];
        std::snprintf(text, sizeof text, "Scene Recall: %d", patch);
        VX_REPORT_EVENT("%s", text);
    }
    // The current scene is recalled from the buffer, which may be newer than the file, so just its
    // filter is read again. If the filter page shows the same scene, its changes are committed
    // before the filter file is read.
    if (patch == mCurrentPatch && patch != 0) {
        if (mTable.IsAvailable()) {
            if (mPageFilter && mRecallFilterPagePatch == patch)
                mPageFilter->CommitChanges(false);
            if (mTable.IsInUse(patch))
                LoadRecallFilterFile(patch, mRecallFilter);
        }
    } else {
        // The buffer is about to be overwritten, so unsaved changes are written first, while
        // mCurrentPatch still names their scene.
        if (mDirty)
            SaveCurrentPatch();
        mCurrentPatch = patch;
        ReadPatchFromFlash(patch, *mCurrentSettings);
    }
    // The current number and the buffer follow the recall, but no object is set from here.
    if (mRecallDelegateConnection != kNoConnection)
        return false;
    // A scene without records sets nothing, so its end is told at once; no walk will do it later.
    if (mCurrentSettings->mDataLength == 0) {
        Announce(P_RECALL_FINISHED, nullptr, 0);
        return false;
    }
    mWalkOffset = 0;
    // 0.00390625 is 1/256: a stored time of 512 gives 512 / 256 * 25 = 50 ticks. The cast drops
    // the fraction, so 100 gives 9 and not 9.77. Set before the walk, so the time is in place when
    // the first record goes out.
    SetCrossfadeTicks(static_cast<UWORD>(mCurrentSettings->mCrossfadeTime * 0.00390625 * 25));
    ProcessEvent(EVENT_START_RECALL, nullptr);
    return mState == STATE_RECALLING;
}

// Finds the next record with a usable name and seeks its object, leaving mWalkOffset on that
// record until it is sent or skipped. When no record is left, the continue event ends the recall.
void cPatchManager::SeekNextRecord()
{
    sPatchRecordView record;
    while (mCurrentSettings->NextRecord(mWalkOffset, record)) {
        if (record.mNameLength == 0 || record.mNameLength >= kObjectNameSize
            || NamesAnotherUnit(record.mName, record.mNameLength)) {
            mWalkOffset = record.End(); // no object of this unit has this name: skipped as not found
            continue;
        }
        // Zeroed first, which terminates the copied name: the test above has made sure that it is
        // shorter than the buffer.
        std::memset(mWalkObjectName, 0, sizeof mWalkObjectName);
        std::memcpy(mWalkObjectName, record.mName, record.mNameLength);
        Seek(mWalkObjectName);
        return;
    }
    ProcessEvent(EVENT_CONTINUE, nullptr);
}

void cPatchManager::SendCurrentRecord()
{
    sPatchRecordView record;
    if (!mCurrentSettings->NextRecord(mWalkOffset, record))
        return;
    mWalkOffset = record.End();
    // Patch zero restores the current settings and uses the unconditional set; a scene uses the
    // method that depends on the safes.
    const UWORD method = mCurrentPatch == 0 ? M_ALL_SET_CURRENT_STORE : M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED;
    cVXNetMessage& out = PrepareReply(mFoundConnection, mFoundHandle, method,
                                      static_cast<UWORD>(record.mStatusLength + record.mKeyCount));
    // The same order as in GetObjectStatus: first status byte, keys, rest of the status.
    UBYTE* bytes = out.GetPayloadPointer(0);
    std::size_t at = 0;
    if (record.mStatusLength)
        bytes[at++] = record.mStatus[0];
    std::memcpy(bytes + at, record.mKeys, record.mKeyCount);
    at += record.mKeyCount;
    if (record.mStatusLength > 1)
        std::memcpy(bytes + at, record.mStatus + 1, record.mStatusLength - 1u);
    SendNetMessage(out);
}

// Takes waiting recalls until one starts a walk or the ring is empty. Also called when a walk has
// ended; an empty ring then means that everything is done, and the finish is announced at the
// bottom unless StartRecall has told it already.
void cPatchManager::ServeRecallQueue()
{
    bool announced = false;
    while (mRecallRead != mRecallWrite) {
        const UWORD patch = mRecallQueue[mRecallRead];
        // Moved on before the recall starts, because a walk that ends within StartRecall comes
        // back into this method and must not find the same entry again.
        mRecallRead = static_cast<UBYTE>((mRecallRead + 1) % kRecallQueueSize);
        // Tested again here, because the scene may have been deleted or become unreadable while
        // the recall waited.
        if (RefuseUnstoredRecall(patch) || RefuseUnreadableRecall(patch)) {
            announced = false;
            continue;
        }
        if (StartRecall(patch))
            return;
        // A recall that set no object is over at once; the next one follows.
        announced = mRecallDelegateConnection == kNoConnection;
    }
    if (!announced)
        Announce(P_RECALL_FINISHED, nullptr, 0);
}

// --- Other methods ------------------------------------------------------------------------------

void cPatchManager::ParameterEdit(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    // A copy of the write as it came, because the description's last byte is changed below and
    // InformValue needs both forms.
    const cVXNetMessage written(message);
    // Each record starts with the scene number in two bytes. The crossfade time adds two more, so
    // its length is 4; a name or description adds its whole fixed field, whatever the length of
    // the text in it.
    const bool checked = method == P_CROSSFADE_TIME
        ? CheckRecordPayload(GetObjectName(), message, 4, { { 0, kSceneRange }, { 2, kCrossfadeTimeRange } })
        : CheckRecordPayload(GetObjectName(), message,
                             static_cast<UWORD>(2 + (method == P_NAME ? cPatch::kNameSize : cPatch::kDescriptionSize)),
                             { { 0, kSceneRange } });
    if (!checked)
        return;
    if (method != P_CROSSFADE_TIME
        && !IsPrintableName(reinterpret_cast<const char*>(message.GetPayloadPointer(2)),
                            static_cast<std::size_t>(message.GetLength() - 2))) {
        VX_REPORT_ERROR("%s: scene %s holds a control character; dropped", GetObjectName(),
                        method == P_NAME ? "name" : "description");
        // Marked as refused, so that the writer can be told the stored field through
        // AnswerRefusedWrite and does not go on showing its own text.
        message.SetRefused();
        return;
    }
    const UWORD patch = message.GetUWORD(0);
    // A peer's edit of a scene this store does not hold makes no scene of it: a name-only copy
    // would be listed, stored in shows and sent on as a scene while the scene is elsewhere (the
    // peer's transfer brings the whole scene, its name with it). The peer is the writer, also when
    // another object (the scene bar's intermediate) passes its edit on. The pages' own edits of a
    // scene not stored yet still make its record.
    if (!cConnectionRights::IsOwnWrite(message) && !(mTable.IsAvailable() && mTable.IsInUse(patch))) {
        VX_REPORT_TRACE("%s: edit of scene %d from connection %d taken as nothing: the scene is not stored here",
                        GetObjectName(), patch, cConnectionRights::WriterOf(message));
        return;
    }
    // The current scene is changed in the shared buffer, any other in the working copy;
    // StoreEditedPatch below writes the one that was changed.
    cPatch& edited = PatchToEdit(patch);
    // The last byte of the field, behind the two bytes of the scene number: for a field of 300
    // bytes this is byte 301.
    if (method == P_DESCRIPTION) // the description is kept terminated, and passed on as kept
        message.SetUBYTE(0, static_cast<UWORD>(2 + cPatch::kDescriptionSize - 1));
    const UBYTE* value = message.GetPayloadPointer(2);
    if (method == P_NAME) {
        std::memcpy(edited.mName, value, cPatch::kNameSize);
    } else if (method == P_DESCRIPTION) {
        std::memcpy(edited.mDescription, value, cPatch::kDescriptionSize);
    } else {
        edited.mCrossfadeTime = message.GetUWORD(2);
    }
    StoreEditedPatch(patch);
    // Told as kept (a description terminated), with the write as it came as the cause.
    InformValue(message, &written);
}

// Clears what is held in memory first, then the files, also when the table has no such scene.
// `cause` is null for deletes that follow from emptying a scene, and then no subscriber is left
// out of the announcement.
void cPatchManager::DeletePatch(UWORD patch, const cVXNetMessage* cause)
{
    if (patch == mCurrentPatch) {
        mCurrentSettings->mDataLength = 0;
        mCurrentSettings->SetName("");
        mCurrentSettings->SetDescription("");
        // A deleted current scene must not be saved again by the next change of scene, which would
        // bring it back.
        mDirty = false;
        if (mRecallFilter)
            mRecallFilter->SetAllSafes(0);
    }
    if (patch == mRecallFilterPagePatch && mPageFilter)
        mPageFilter->SetAllSafes(0);
    if (!mTable.IsAvailable() || !mTable.IsInUse(patch))
        return;
    const QString patchFile = PatchFilePath(patch);
    const QString filterFile = FilterFilePath(patch);
    if (!patchFile.isEmpty())
        QFile::remove(patchFile);
    if (!filterFile.isEmpty())
        QFile::remove(filterFile);
    mTable.SetInUse(patch, false);
    const bool wasAllocated = mPatchAllocated[patch - 1];
    mPatchAllocated[patch - 1] = false;
    SceneMemoryChanged();
    AnnounceAllocation(true);
    // A scene whose flag was cleared earlier was already gone for the holders, so no change of its
    // content is announced.
    if (wasAllocated)
        AnnouncePatch(P_CONTENT_CHANGED, patch, cause);
}

void cPatchManager::DeleteAll(const cVXNetMessage* cause)
{
    // With patch 0 current and mDirty cleared, the buffer is not written back into a scene that is
    // being deleted.
    mCurrentPatch = 0;
    mDirty = false;
    // One event and one refresh of the list tell the deletion, instead of an announcement for each
    // scene.
    Announce(P_ALL_DELETED, nullptr, 0, cause);
    if (!mTable.IsAvailable())
        return;
    for (UWORD patch = 1; patch <= kNumberOfPatches; ++patch) {
        if (!mTable.IsInUse(patch))
            continue;
        const QString patchFile = PatchFilePath(patch);
        const QString filterFile = FilterFilePath(patch);
        if (!patchFile.isEmpty())
            QFile::remove(patchFile);
        if (!filterFile.isEmpty())
            QFile::remove(filterFile);
    }
    // Cleared after the loop, which uses the table to find the scenes whose files have to go.
    mTable.ClearAll();
    std::fill(std::begin(mPatchAllocated), std::end(mPatchAllocated), false);
    SceneMemoryChanged();
    AnnounceAllocation(true);
}

void cPatchManager::AnswerPatchField(const cVXNetMessage& message)
{
    const UWORD patch = message.GetLength() >= 2 ? message.GetUWORD(0) : kNoPatch;
    if (patch < 1 || patch > kNumberOfPatches || !mTable.IsInUse(patch)) {
        ReplyTo(message, M_REPLY_FAIL);
        return;
    }
    // Read from the file into the working copy, so a question about any scene leaves the scene in
    // the shared buffer alone.
    mWorkingPatch->Clear();
    ReadPatchFile(PatchFilePath(patch), *mWorkingPatch);
    switch (message.GetMethod()) {
    case M_PATCH_GET_NAME:
        Reply(message.GetConnectionId(), message.GetSource(), M_REPLY_OK,
              reinterpret_cast<const UBYTE*>(mWorkingPatch->mName), cPatch::kNameSize);
        break;
    case M_PATCH_GET_DESCRIPTION:
        Reply(message.GetConnectionId(), message.GetSource(), M_REPLY_OK,
              reinterpret_cast<const UBYTE*>(mWorkingPatch->mDescription), cPatch::kDescriptionSize);
        break;
    // The crossfade time: EntrypointMessage sends just the three field requests here.
    default: {
        const UBYTE payload[2] = { UBYTE(mWorkingPatch->mCrossfadeTime >> 8), UBYTE(mWorkingPatch->mCrossfadeTime) };
        Reply(message.GetConnectionId(), message.GetSource(), M_REPLY_OK, payload, 2);
        break;
    }
    }
}

void cPatchManager::AnswerRefusedWrite(const cVXNetMessage& write)
{
    // These three parameters are records of many scenes, so the answer must be for the scene named
    // in the refused write and not for the record told last.
    const UWORD method = write.GetMethod();
    if (method == P_NAME || method == P_DESCRIPTION || method == P_CROSSFADE_TIME)
        TellRefusedWriterTheStoredField(write);
    else
        cSeekObject::AnswerRefusedWrite(write);
}

// Sends the stored field back to the refused writer alone, under the method it subscribed with, so
// that it looks like any other update. A writer without a subscription is told nothing, and
// neither is one that names a scene not stored here.
void cPatchManager::TellRefusedWriterTheStoredField(const cVXNetMessage& message)
{
    const UWORD patch = message.GetLength() >= 2 ? message.GetUWORD(0) : kNoPatch;
    if (patch < 1 || patch > kNumberOfPatches || !mTable.IsInUse(patch))
        return;
    const std::vector<sInformListEntry> writers = WriterSubscriptions(message);
    if (writers.empty())
        return;
    const sInformListEntry entry = writers.front();
    mWorkingPatch->Clear();
    ReadPatchFile(PatchFilePath(patch), *mWorkingPatch);
    const UWORD field = message.GetMethod() == P_NAME          ? cPatch::kNameSize
                        : message.GetMethod() == P_DESCRIPTION ? cPatch::kDescriptionSize
                                                               : 2;
    cVXNetMessage& told =
        PrepareReply(entry.mConnectionId, entry.mHandle, entry.mMethod, static_cast<UWORD>(2 + field));
    told.SetUWORD(patch, 0);
    if (message.GetMethod() == P_NAME)
        std::memcpy(told.GetPayloadPointer(2), mWorkingPatch->mName, cPatch::kNameSize);
    else if (message.GetMethod() == P_DESCRIPTION)
        std::memcpy(told.GetPayloadPointer(2), mWorkingPatch->mDescription, cPatch::kDescriptionSize);
    else
        told.SetUWORD(mWorkingPatch->mCrossfadeTime, 2);
    SendNetMessage(told);
}

// Answers only where the sender waits for a reply, and marks the field writes as refused. Other
// scene changes are dropped with the caller's report alone.
void cPatchManager::RefuseSceneChange(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    if (method == M_PATCH_STORE || method == M_PATCH_UPLOAD_DATA)
        ReplyTo(message, M_REPLY_FAIL);
    else if (method == P_NAME || method == P_DESCRIPTION || method == P_CROSSFADE_TIME)
        message.SetRefused();
}

void cPatchManager::PreShowRecall(const cVXNetMessage& message)
{
    // A store or recall under way still needs the buffer and the table, so the show recall has to
    // be asked for again later.
    if (mState != STATE_IDLE) {
        VX_REPORT_ERROR("Patch Manager Not Idle");
        ReplyTo(message, M_REPLY_FAIL);
        return;
    }
    mShowRecallUnderway = true;
    // Saved before the table closes, as the scene's changes belong to the files in place now.
    if (mDirty)
        SaveCurrentPatch();
    mTable.Close();
    // No scene is current from here on, so the next store or recall reads the show's files instead
    // of taking the old buffer for one of its scenes.
    mCurrentPatch = kNoPatch;
    mRecallFilterPagePatch = kNoPatch;
    // Tells the holders that no scene is current; 0xFFFF stands for none.
    AnnouncePatch(P_RECALL, kNoPatch);
    mCurrentSettings->mDataLength = 0;
    mCurrentSettings->SetName(kEmptyName);
    mCurrentSettings->SetDescription("");
    // Answered last, when the table is closed and the buffer is empty, so that the sender goes on
    // only after the release is complete.
    ReplyTo(message, M_REPLY_OK);
}

void cPatchManager::PostShowRecall(const cVXNetMessage& message)
{
    // The show's files are in place (the post-show recall follows their copy): the scenes may
    // change again, also when the files cannot be taken up now.
    mShowRecallUnderway = false;
    if (mState != STATE_IDLE) {
        VX_REPORT_ERROR("Patch Manager Not Idle");
        ReplyTo(message, M_REPLY_FAIL);
        return;
    }
    // A request without a version byte counts as version 0, and so takes the shift for versions
    // below 3.
    const UBYTE version = message.GetLength() >= 1 ? message.GetUBYTE(0) : 0;
    ReadPatchAllocationTable();
    if (version < 3)
        ShiftAllocationTable();
    // Announced after the shift, so the holders read names under the final scene numbers.
    AnnounceAllocation(true);
    // Patch 0 is read from its file here even if it was current, and its records are sent to the
    // objects. If that is over at once, recalls that waited are served now; otherwise the end of
    // the walk serves them.
    if (!StartRecall(0) && mState == STATE_IDLE)
        ServeRecallQueue();
    ReplyTo(message, M_REPLY_OK);
}

// The payload is the scene number and an index that counts from 0 among the scene's embedded
// recall records: a scene with two of them takes 0 and 1, and a higher index changes nothing.
void cPatchManager::RemoveEmbeddedRecall(const cVXNetMessage& message)
{
    if (message.GetLength() < 4) {
        VX_REPORT_ERROR("Remove embedded recall too short, dropped");
        return;
    }
    const UWORD patch = message.GetUWORD(0);
    const UWORD index = message.GetUWORD(2);
    if (patch == 0 || !ValidScene(patch, "Remove embedded recall"))
        return;
    cPatch& edited = PatchToEdit(patch);
    if (edited.CountRecordsNamed(cPatch::kEmbeddedSceneRecallName) <= index)
        return;
    edited.RemoveRecordNamed(cPatch::kEmbeddedSceneRecallName, index);
    // Removing the last record leaves an empty scene, which is deleted instead of being written as
    // a file without content.
    if (edited.mDataLength == 0)
        DeletePatch(patch);
    else
        StoreEditedPatch(patch);
    AnnouncePatch(P_CONTENT_CHANGED, patch);
}
