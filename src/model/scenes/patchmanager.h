// The scene memory of one engine, network object "Patch Manager". It stores the current settings
// of the model as a patch by asking each covered object for its status (M_ALL_GET_CURRENT_STORE),
// recalls a patch by handing each stored record back to its object, keeps the patch store on disk
// (Patches folder: PatchMap.dat, PatchN.dat, FilterPatchN.dat, PatchZero.dat), transfers patches
// and recall filters to and from a peer, copies and pastes scenes, serves the scenes page's recall
// filter and announces every change through its parameters. Which objects a scene covers is the
// subclass's GetNextObject.
//
// Parameters: 0x1000 recall (UWORD patch; announced after each request, 0xFFFF after a show
// release), 0x1002 allocation (500 flags, a refresh byte, 500 unused bytes), 0x1003 all deleted,
// 0x1004 name (UWORD patch, 14 bytes), 0x1005 description (UWORD, 300 bytes), 0x1006 crossfade
// (UWORD, UWORD), 0x1007 recall finished, 0x1008/0x1009 recall, 0x100A content changed (UWORD;
// after a store of objects, once the requests waiting are served and the scene is written),
// 0x100B recall filter changed (UWORD).
//
// More than one peer holds this store's scenes (every editor connected to the unit keeps a copy):
// a scene or recall filter a peer uploads, and a deletion a peer asks for, are told on 0x100A /
// 0x100B (0x1003 for all) to every subscriber but that peer, so that the others copy it too. Each
// sender's scene and recall filter uploads are its own (two editors uploading at once interleave
// their messages); one connection holds at most kMaxUploadsPerConnection of them, so a peer that
// starts uploads from many handles and never ends them keeps no other connection's store out. A peer's name, description or crossfade time for a scene not held here makes no scene record and
// is told nobody (the scene comes whole with its transfer); the pages' own edits of a scene not
// stored yet make its record. A recall of a scene that holds nothing (never stored, or deleted)
// recalls nothing: it is not logged, not passed on, the current scene stays, 0x1007 ends it.
//
// A change of the stored scenes is taken only from this program's own objects, its link to its
// unit or a login with the right (cConnectionRights::MayChange; refused with one report), and so
// are a recall finished notice (0x1007, passed on to the pages' intermediate, which ends the recall
// it waits for) and M_PATCH_SEND_ALLOCATION (each makes every holder of the list read its 1,500
// names, descriptions and crossfade times again). Recalls need no login.
//
// Methods 256-279 (M_PATCH_...): see the enumeration. Patch numbers: 0 the current settings, 1-500
// the scenes, 0xFFFF none (a recall of none recalls nothing and is not announced); any other number is refused (reported, and answered M_REPLY_FAIL where an answer is
// expected). The transfer, copy and recall filter requests take their patch through the shared
// parameter check (one report; a refused upload start leaves an upload under way as it is), and an
// uploaded scene's crossfade time is clamped to the scenes page's range.
//
// Store and recall run one object at a time on a small state machine (idle, seeking, waiting for a
// status, recalling); whole-patch stores need it idle, recall requests wait in a ring of 254.
// A step that makes no progress for kStallLimitTicks action ticks (10 s) is given up and reported
// with the object's name: a whole-patch store then ends as a failure (answered M_REPLY_FAIL, the
// scene on disk stays as it was), an object request is answered M_REPLY_FAIL, and a recall skips
// that record; later requests and recalls are served. A late answer of the object given up is
// ignored.
//
// Files are written to a temporary file renamed over the old one: a failed write is reported and
// answered M_REPLY_FAIL, and the old scene stays. Message pump only.
//
// From an accepted M_PATCH_PRE_SHOW_RECALL until the M_PATCH_POST_SHOW_RECALL that follows the
// copy of the new files, the patches folder is being replaced with a show's (the copy runs on a thread of the
// show's own): every change of the stored scenes is refused, with one report each, as a refused
// right is (a store or a scene's upload data answered M_REPLY_FAIL, a field write told the stored
// field), so that no peer's scene, nor its patch 0, takes the place of the show's.
#pragma once

#include "model/scenes/patch.h"
#include "model/scenes/patchallocationtable.h"
#include "model/scenes/patchfolderindex.h"
#include "model/scenes/patchmanagerparameters.h"
#include "net/core/parametercheck.h"
#include "net/core/seekobject.h"

#include <QByteArray>
#include <QString>
#include <bitset>
#include <deque>
#include <memory>
#include <vector>

class QIODevice;
class cSceneSafeManager;

class cPatchManager : public cSeekObject, public sPatchManagerParameters
{
public:
    static constexpr UWORD kNumberOfParameters = 12;
    static constexpr UWORD kNameCacheSize = 1400;
    static constexpr UWORD kNoPatch = 0xFFFF;
    static constexpr int kNumberOfPatches = cPatchAllocationTable::kNumberOfPatches;
    static constexpr int kRecallQueueSize = 255;
    // The name a scene stored without one takes (its number).
    static constexpr char kDefaultSceneNameFormat[] = "Scene %d";
    static constexpr int kMaxKeyBytes = 24;
    static constexpr int kObjectNameSize = 64;
    static constexpr ULONG kMaxFilterSize = 15000;
    static constexpr UWORD kAllocationPayloadSize = 1001;
    // What a peer may write: a recall takes patch 0 (the current settings) or a scene; an edit names
    // a scene (the 500 records); a crossfade time (1/256 s) is any word: 0xFFFF gives 6,399 action
    // ticks, which the tick count holds.
    static constexpr sParameterRange kRecallRange = sParameterRange::Word(0, kNumberOfPatches);
    static constexpr sParameterRange kSceneRange = sParameterRange::Word(1, kNumberOfPatches);
    static constexpr sParameterRange kCrossfadeTimeRange = sParameterRange::Word(0, 0xFFFF);
    static constexpr sParameterRange kRecallFinishedRange = sParameterRange::Raw(0);
    // 10 s of 40 ms action ticks without an answer.
    static constexpr int kStallLimitTicks = 250;
    // The scene and recall filter uploads one connection holds at a time. An editor uploads from
    // one object (its patch transfer); a second place leaves room for another object of the same
    // program.
    static constexpr std::size_t kMaxUploadsPerConnection = 2;

    enum ePatchMethod : UWORD
    {
        M_PATCH_STORE_OBJECTS = 256,
        M_PATCH_REMOVE_OBJECTS = 257,
        M_PATCH_DELETE = 258,
        M_PATCH_GET_NAME = 259,
        M_PATCH_DOWNLOAD = 260,
        M_PATCH_UPLOAD_START = 261,
        M_PATCH_UPLOAD_DATA = 262,
        M_PATCH_GET_FREE_COUNT = 263,
        M_PATCH_DELETE_ALL = 264,
        M_PATCH_STORE = 265,
        M_PATCH_GET_DESCRIPTION = 268,
        M_PATCH_GET_CROSSFADE_TIME = 269,
        M_PATCH_COPY = 270,
        M_PATCH_PASTE = 271,
        M_PATCH_LOAD_RECALL_FILTER = 272,
        M_PATCH_PRE_SHOW_RECALL = 273,
        M_PATCH_POST_SHOW_RECALL = 274,
        M_PATCH_REMOVE_EMBEDDED_RECALL = 275,
        M_PATCH_SEND_ALLOCATION = 276,
        M_PATCH_DOWNLOAD_RECALL_FILTER = 277,
        M_PATCH_UPLOAD_RECALL_FILTER = 278,
        M_PATCH_SET_RECALL_DELEGATE = 279,
    };

    enum eState
    {
        STATE_IDLE = 0,
        STATE_SEEKING = 1,
        STATE_WAITING_FOR_STATUS = 2,
        STATE_RECALLING = 3,
    };

    enum eEvent
    {
        EVENT_FAILURE = 0,
        EVENT_SUCCESS = 1,
        EVENT_STORE_OBJECTS = 2,
        EVENT_REMOVE_OBJECTS = 3,
        EVENT_START_RECALL = 4,
        EVENT_CONTINUE = 5,
    };

    explicit cPatchManager(const char* name);
    ~cPatchManager() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;
    // A scene's name, description and crossfade time are fields of many scenes: the writer of a
    // refused one is told the stored field of the scene it named (TellRefusedWriterTheStoredField).
    void AnswerRefusedWrite(const cVXNetMessage& write) override;
    void FoundObject(const char* name, UWORD connectionId, UWORD handle) override;
    // A closed connection's uploads under way go with it.
    void RemoveConnection(UWORD connectionId) override;

    // The covered objects: with `restart` the list starts again; each call gives the next
    // object's name (at most 63 characters and a NUL, into 64 bytes), its key bytes (at most 24)
    // and their count; false at the end of the list.
    virtual bool GetNextObject(bool restart, char* name, UBYTE* keyBytes, UBYTE& keyCount) = 0;

    // The recall filter in force (loaded before each recall) and the scenes page's filter; either
    // may be null (no filters are loaded or committed then).
    void SetRecallFilters(cSceneSafeManager* recallFilter, cSceneSafeManager* pageFilter);
    cSceneSafeManager* GetRecallFilter() const { return mRecallFilter; }
    cSceneSafeManager* GetPageRecallFilter() const { return mPageFilter; }

    // Writes the page filter into the filter file of the scene the page shows (called by the page
    // filter's CommitChanges).
    void CommitRecallFilterPage();

    // State for tests and diagnostics.
    int GetState() const { return mState; }
    UWORD GetCurrentPatch() const { return mCurrentPatch; }
    UWORD GetRecallFilterPagePatch() const { return mRecallFilterPagePatch; }
    UWORD GetSceneCrossfadeTicks() const { return mSceneCrossfadeTicks; }
    const cPatch& GetCurrentSettings() const { return *mCurrentSettings; }
    bool IsPatchAllocated(UWORD patch) const;
    const cPatchAllocationTable& GetAllocationTable() const { return mTable; }
    // The full paths of a patch's files, empty when the record holds no usable name.
    QString PatchFilePath(UWORD patch) const;
    QString FilterFilePath(UWORD patch) const;

    // The patch store (the Patches folder and PatchMap.dat).
    void ReadPatchAllocationTable();
    void ResetPatchAllocationTable();
    void ShiftAllocationTable();
    void ReadPatchFromFlash(UWORD patch, cPatch& p);
    bool StorePatchToFlash(UWORD patch, const cPatch& p);
    bool CreateEmptyPatchFile(UWORD patch);
    bool WritePatchZero();
    void RecallFilterPageForceReadFilter(UWORD patch);

private:
    struct sRequest
    {
        UWORD mRequesterHandle = kNoHandle;
        UWORD mRequesterConnection = kNoConnection;
        UWORD mPatch = 0;
        char mObjectName[kObjectNameSize] {};
        UBYTE mKeyCount = 0;
        UBYTE mKeys[kMaxKeyBytes] {};
        bool mUpdate = false;
        // One of the requests of a whole-patch store.
        bool mOfFullStore = false;
    };

    enum eAction
    {
        ACTION_NONE,
        ACTION_ERROR,
        ACTION_QUEUE,
        ACTION_REMOVE,
        ACTION_WALK,
        ACTION_SERVE,
        ACTION_NOT_FOUND,
        ACTION_GET_STATUS,
        ACTION_ADD_STATUS,
        ACTION_SKIP_RECORD,
        ACTION_SEND_RECORD,
        ACTION_CONTINUE_RECALLS,
    };

    // Machine.
    void ProcessEvent(eEvent event, cVXNetMessage* message);
    void ServeRequests();
    void GetObjectStatus();
    void AddStatusToPatch(const cVXNetMessage& answer);
    void ObjectNotFound();
    void ObjectFailed();
    // Gives up the step that made no progress within the time limit.
    void StepTimedOut();
    void AppendStoreRequests(const cVXNetMessage& message);
    void RemoveObjects(const cVXNetMessage& message);
    void MachineError(int event);

    // Store.
    void StorePatch(UWORD patch, UWORD requesterConnection, UWORD requesterHandle);
    void SaveCurrentPatch();
    // Stores `p` as scene `patch`, a scene with records but no name named as unnamed first.
    bool StoreNamedPatch(UWORD patch, cPatch& p);
    // An edit of scene `patch` (its name, description, crossfade time or embedded recalls): the
    // settings to change (the current scene's, or another's read from its file), then stored.
    cPatch& PatchToEdit(UWORD patch);
    void StoreEditedPatch(UWORD patch);
    void LoadPatch(UWORD patch);
    bool ValidScene(UWORD patch, const char* what) const;
    // The patch a transfer or filter request names in its first word, through the shared check
    // with `range`: a short payload or a number outside the range is refused, a longer payload cut,
    // with one report.
    bool RequestedPatch(cVXNetMessage& message, const sParameterRange& range, UWORD& patch) const;

    // Recall.
    void RecallRequest(cVXNetMessage& message);
    // True when a walk over the records has started.
    bool StartRecall(UWORD patch);
    void SeekNextRecord();
    void SendCurrentRecord();
    void ServeRecallQueue();
    void LoadRecallFilterFile(UWORD patch, cSceneSafeManager* filter);

    // Other methods.
    void ParameterEdit(cVXNetMessage& message);
    // `cause`: the request of a peer (its sender is not told the change it asked for); null for
    // the manager's own deletions.
    void DeletePatch(UWORD patch, const cVXNetMessage* cause = nullptr);
    void DeleteAll(const cVXNetMessage* cause = nullptr);
    void AnswerPatchField(const cVXNetMessage& message);
    // A refused write of a scene's name, description or crossfade time (its check, a control
    // character or the writer's rights refused it): a subscriber that wrote it (an intermediate
    // passing on a peer's change) is told the stored field back, alone, so that its mirror does
    // not keep what was refused.
    void TellRefusedWriterTheStoredField(const cVXNetMessage& message);
    void PreShowRecall(const cVXNetMessage& message);
    void PostShowRecall(const cVXNetMessage& message);
    // A change of the stored scenes refused while a show recall replaces the files: a store or
    // upload data is answered M_REPLY_FAIL, a field write is refused (its writer told the stored
    // field); anything else is dropped (reported by the caller).
    void RefuseSceneChange(cVXNetMessage& message);
    void RemoveEmbeddedRecall(const cVXNetMessage& message);

    // Transfers and copy (patchmanagertransfers.cpp).
    void DownloadPatch(cVXNetMessage& message);
    void UploadStart(cVXNetMessage& message);
    void UploadData(cVXNetMessage& message);
    void DownloadRecallFilter(cVXNetMessage& message);
    void UploadRecallFilter(cVXNetMessage& message);
    struct sUpload;
    // The sender's upload entry (null when none is); made when `make`. A connection that holds
    // kMaxUploadsPerConnection entries already gives up the one that moved longest ago for it
    // (reported, and its sender answered M_REPLY_FAIL).
    sUpload* UploadOf(const cVXNetMessage& message, bool make);
    // Drops the entry when neither of its uploads is under way.
    void ForgetIdleUpload(const sUpload* upload);
    static void ClearFilterUpload(sUpload& upload);
    void ReloadPageAfterFilterUpload(UWORD patch);
    void CopyPatch(cVXNetMessage& message);
    void PastePatch(cVXNetMessage& message);

    // Files.
    QString PatchesFile(const QString& name) const;
    mutable cPatchFolderIndex mFolderIndex;
    bool WriteFileAtomically(const QString& path, const QByteArray& bytes);
    bool CopyFileAtomically(const QString& from, const QString& to);
    bool ReadPatchFile(const QString& path, cPatch& p);
    // A stored scene whose file is there but cannot be read whole (reported).
    bool IsUnreadableScene(UWORD patch);
    // A recall of such a scene changes nothing: reported "Scene %d could not be read", the scene is
    // no longer listed as stored, its file stays. False for any other patch.
    bool RefuseUnreadableRecall(UWORD patch);
    // A recall of a scene that holds nothing here (free, or a record without data) recalls nothing:
    // the scene in force stays current and nothing is set or told. False for patch 0, a stored
    // scene and the one a store under way is making.
    bool RefuseUnstoredRecall(UWORD patch);
    bool WriteFilterFile(UWORD patch, cSceneSafeManager* filter);
    // A record that was not in use and whose scene could not be written: its files go, its names too.
    void ForgetUnstoredRecord(UWORD patch);
    // The scenes changed: offline, the editor's own work (see localchanges.h).
    static void SceneMemoryChanged();
    void FreeCorruptRecord(UWORD patch);

    // Announcements and answers.
    void Announce(cParameterMethod parameter, const UBYTE* payload, UWORD length, const cVXNetMessage* cause = nullptr);
    // Tells the parameter's subscribers the patch, all but the sender of `cause` when one is given
    // (a peer that sent the change: it holds it already).
    void AnnouncePatch(cParameterMethod parameter, UWORD patch, const cVXNetMessage* cause = nullptr);
    // Tells a value parameter to every subscriber, unchanged too (RetellValue).
    void AnnounceValueAgain(cParameterMethod parameter, const UBYTE* payload, UWORD length);
    void AnnounceAllocation(bool refresh);
    // Announces the content change of every scene in mStoredUnannounced, and empties it.
    void AnnounceStoredPatches();
    void PackAllocation(cVXNetMessage& message, bool refresh) const;
    void Reply(UWORD connectionId, UWORD handle, UWORD method, const UBYTE* payload = nullptr, UWORD length = 0);
    void ReplyTo(const cVXNetMessage& request, UWORD method);
    void SetCrossfadeTicks(UWORD ticks);

    // Machine state.
    int mState = STATE_IDLE;
    // Between an accepted PreShowRecall and the PostShowRecall: the patches folder is being replaced.
    bool mShowRecallUnderway = false;
    std::unique_ptr<cPatch> mCurrentSettings;
    UWORD mCurrentPatch = kNoPatch;
    bool mDirty = false;
    UWORD mRecallFilterPagePatch = kNoPatch;
    ULONG mWalkOffset = 0;
    char mWalkObjectName[kObjectNameSize] {};
    UWORD mFoundHandle = kNoHandle;
    UWORD mFoundConnection = kNoConnection;
    UWORD mRequesterHandle = kNoHandle;
    UWORD mRequesterConnection = kNoConnection;
    bool mFullStore = false;
    // Set while the full store's patch file could not be written: its end answers FAIL.
    bool mFullStoreFailed = false;
    std::deque<sRequest> mRequestQueue;
    // The patches (0 the current settings) that object store requests changed since the last
    // announcement: their content change is announced when the requests waiting are served and the
    // patch is written, so that a peer that downloads on the announcement gets the stored records.
    std::bitset<kNumberOfPatches + 1> mStoredUnannounced;
    UWORD mRecallQueue[kRecallQueueSize] {};
    UBYTE mRecallWrite = 0;
    UBYTE mRecallRead = 0;
    UWORD mRecallDelegateConnection = kNoConnection;
    UWORD mSceneCrossfadeTicks = 0;
    // Action ticks since the last answer while not idle.
    int mStallTicks = 0;
    // The object whose status request was given up: its late answer is dropped.
    UWORD mAbandonedHandle = kNoHandle;
    UWORD mAbandonedConnection = kNoConnection;

    // Patch store.
    cPatchAllocationTable mTable;
    bool mPatchAllocated[kNumberOfPatches] {};
    bool mSuppressFilterChangedOnce = false;
    cSceneSafeManager* mRecallFilter = nullptr;
    cSceneSafeManager* mPageFilter = nullptr;

    // Transfers. The uploads under way, one per sender (its connection and handle): the uploads of
    // several peers (two editors storing at once, or one connecting as master while another
    // stores) arrive interleaved and each is taken apart from the others. A sender's entry goes
    // when neither of its uploads is under way, or with its connection. A new start abandons an
    // unfinished upload: the sender's own, and, once its connection holds its share of entries,
    // that connection's upload that moved longest ago. Every connection thus has its share at
    // any time, and the entries are bounded by the connections a program has.
    struct sUpload
    {
        UWORD mConnection = kNoConnection;
        UWORD mHandle = kNoHandle;
        // mUploadMoves when a message of this sender was last taken.
        quint64 mLastMoved = 0;
        bool mActive = false;
        bool mHeaderReceived = false;
        UWORD mTarget = 0;
        ULONG mOffset = 0;
        std::unique_ptr<cPatch> mPatch;
        bool mFilterActive = false;
        UWORD mFilterPatch = 0;
        ULONG mFilterSize = 0;
        ULONG mFilterReceived = 0;
        QByteArray mFilterData;
    };
    std::vector<std::unique_ptr<sUpload>> mUploads;
    quint64 mUploadMoves = 0;
    std::unique_ptr<cPatch> mWorkingPatch;
    UWORD mCopiedPatch = kNoPatch;

    cVXNetMessage mOutMessage;
};
