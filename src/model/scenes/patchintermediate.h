// The user interface's one client of the local patch manager, network object "Patch Intermediate".
// It mirrors what the pages show of the 500 scenes (allocation, name, description, crossfade
// time), remembers the current patch, keeps two play lists (every scene, and the cue list of the
// play-list manager) with the position of the next scene in the active one, forwards the pages'
// store, recall, delete, copy, paste, recall-filter and show-recall requests to the patch manager,
// turns the surface's scene-select keys into play-list steps and recalls, and announces every
// change through Qt signals.
//
// Parameters (payload words big-endian): 0x1000 allocation (500 flags and a refresh byte, each 0
// or 1: any other byte refuses the update), 0x1001 current patch, 0x1002 recall complete, 0x1003
// name (patch, 14 bytes), 0x1005 description (patch, 300 bytes), 0x1007-0x100A the surface's
// recall next / step next / step previous / step to the next allocated scene, 0x100B crossfade
// time of the next patch, 0x100C crossfade time of any patch (patch, time). All come from the
// patch manager through links made once it is found. The allocation, names and descriptions mirror
// the patch manager alone: sent by any other object, local or on a connection, they are dropped
// with a report. The current patch and the end of a recall are told by the patch manager or by a
// writer with the right to recall scenes (this program's own objects, its link to its unit, a
// login with the right: an editor's transfer names its last recalled scene on the unit it
// connects to as master); from any other writer they are refused with one report, so a peer
// without a login neither names a scene current nor ends a recall under way.
//
// The patch manager answers one request at a time: the busy state says which answer is awaited
// (a reload reads all 500 names, then descriptions, then crossfade times, one request each).
// While busy, StorePatch and RecallFilterPageForceLoadFilter do nothing and the show-recall
// requests answer false at once; a refresh that arrives is started by the next idle tick, and so
// is a reload after every stored scene (whose description and crossfade time the patch manager
// does not announce). Refreshes that arrive while a reload is asked for already are that reload.
// A store of StoreWhenIdle waits instead, and goes as the busy state ends, before the reload. A
// name or description the pages set while its read is under way stands: the patch manager
// answers the read before it takes the new text, so that answer is not taken.
// Idle() announces every return to the idle state, so that a page can hold a
// request back while busy and send it then (receivers on the GUI thread take it queued). A store
// the patch manager refuses is reported; PatchStored still follows, as for every answered store.
// A patch manager that stops answering (its connection gone, its answer lost) would leave the
// intermediate busy for good, with every later store dropped and every show recall refused: an
// answer that does not come within the answer time limit (30 s; the patch manager gives up its
// own stalled steps after 10 s) ends the wait with a report, as a failure (a store ends with
// PatchStoreFinished false and PatchStored, a show recall step answers false, a reload stops
// unfinished), and the intermediate is idle again.
//
// A recall of a scene the patch manager cannot read recalls nothing: the patch manager takes it off
// the list (with a refresh) and finishes; the intermediate then puts the current patch back and
// announces PatchRecallFailed.
//
// Patch numbers: 0 is the current settings (store and recall only), 1-500 the scenes; any other
// number is refused with a report, whether it comes from a page or from the network (0xFFFF, "no
// patch", is ignored silently by the recall requests). Names are cut to 14 characters and
// descriptions to 299, both Latin-1.
//
// Threads: requests, play-list operations and accessors on the GUI thread; the network entry points
// on the pump. The mirror and the play lists (with the next position and the active list) each have
// a lock; signals are emitted with no lock held and reach GUI receivers queued.
#pragma once

#include "net/core/parameteraddress.h"
#include "model/scenes/patchmanagerparameters.h"
#include "model/scenes/playlist.h"
#include "net/core/seekobject.h"
#include "net/records/surfaceidentityparameters.h"

#include <QMutex>
#include <QObject>
#include <QString>
#include <atomic>
#include <deque>
#include <string>

class cScenePlaylistManager;

class cPatchIntermediate : public QObject, public cSeekObject
{
    Q_OBJECT

public:
    static constexpr char kObjectName[] = "Patch Intermediate";
    static constexpr auto& kPatchManagerName = sPatchManagerParameters::kObjectName;
    static constexpr auto& kSurfaceSceneSelectName = sSurfaceSceneSelectParameters::kObjectName;
    static constexpr UWORD kNumberOfParameters = 13;
    static constexpr int kNumberOfPatches = 500;
    static constexpr UWORD kNoPatch = 0xFFFF;
    static constexpr int kNameLength = 14;
    static constexpr int kDescriptionSize = 300;
    static constexpr int kDefaultAnswerTimeLimitMs = 30000;

    enum eParameter : UWORD
    {
        P_ALLOCATION = 0x1000,
        P_CURRENT_PATCH = 0x1001,
        P_RECALL_COMPLETE = 0x1002,
        P_NAME = 0x1003,
        P_DESCRIPTION = 0x1005,
        P_SURFACE_RECALL_NEXT = 0x1007,
        P_SURFACE_STEP_NEXT = 0x1008,
        P_SURFACE_STEP_PREVIOUS = 0x1009,
        P_SURFACE_STEP_NEXT_ALLOCATED = 0x100A,
        P_NEXT_CROSSFADE_TIME = 0x100B,
        P_CROSSFADE_TIME = 0x100C,
    };

    enum ePatchIntermediateBusyState
    {
        BUSY_IDLE = 0,
        BUSY_READING_NAMES = 1,
        BUSY_READING_DESCRIPTIONS = 2,
        BUSY_READING_CROSSFADE_TIMES = 3,
        BUSY_STORING = 4,
        BUSY_PRE_SHOW_RECALL = 5,
        BUSY_POST_SHOW_RECALL = 6,
    };

    // Made on the GUI thread under the registry lock. `playlists` (not owned, may be null) gives the
    // cue list; `namePrefix` is the local unit's object-name prefix of the patch manager's name.
    explicit cPatchIntermediate(cScenePlaylistManager* playlists, const std::string& namePrefix = {});
    ~cPatchIntermediate() override;

    // --- Requests (GUI thread).
    void RecallPatch(UWORD patch);
    // Called with the method and the patch once a recall, recall filter load or store request has
    // gone to the patch manager (tests: what a pump thread may deliver at that moment, delivered
    // then); none by default.
    using tRequestSentHook = void (*)(UWORD method, UWORD patch);
    static void SetRequestSentHook(tRequestSentHook hook);
    // Makes a scene (1 to 500) current again without recalling it, when the settings in force are
    // already its own (a rebuilt model whose patch zero holds them); announced as a recall.
    void KeepCurrentPatch(UWORD patch);
    // True when the request was sent (false: refused, busy, or no patch manager).
    bool StorePatch(UWORD patch);
    // A store that waits its turn (the Scenes page's): the scene's recall filter loaded into the
    // page filter when `loadRecallFilter` (scenes 1 to 500), then the store. Sent at once when
    // idle; while busy it waits here and goes the moment the busy state ends, before a reload
    // asked for meanwhile (the reload follows the store, which asks for one itself), so that a
    // scene list told to be read again and again cannot keep it out. One store waits at a time: a
    // later one takes its place. WaitingStoreSent follows a store sent after a wait; it is then
    // answered as any store (PatchStoreFinished, PatchStored). While a show is being recalled
    // (from PreShowRecall until PostShowRecallComplete) it is refused, and one waiting as the
    // show recall begins is dropped (WaitingStoreDropped): it would store into the scenes the
    // show replaces, or keep the show recall from going on.
    enum class eStoreRequest
    {
        SENT,    // sent now
        WAITING, // sent when the busy state ends
        REFUSED, // not a patch number, or no patch manager (reported)
        SHOW_RECALL, // a show is being recalled (reported): the scenes are being replaced
    };
    eStoreRequest StoreWhenIdle(UWORD patch, bool loadRecallFilter);
    // Takes the waiting store of the patch back: true when it had not gone yet (it is not sent).
    bool CancelWaitingStore(UWORD patch);
    // The patch of the store waiting; 0xFFFF when none waits.
    UWORD GetWaitingStore() const;
    void DeletePatch(UWORD patch);
    void CopyPatch(UWORD patch);
    void PastePatch(UWORD patch);
    void RecallFilterPageForceLoadFilter(UWORD patch);
    void PreShowRecall();
    void PostShowRecall(UBYTE showDataVersion);
    void SetPatchName(UWORD patch, const char* text);
    void SetPatchDescription(UWORD patch, const char* text);
    // The unit this program is connected to refused a scene (or its recall filter) the patch
    // manager here holds and sent it: announced with PatchNotStoredOnUnit (on the calling
    // thread). Not a scene number: reported, nothing announced.
    void UnitRefusedPatch(UWORD patch, bool recallFilter);

    // --- Play lists (GUI thread; the surface's steps run on the pump).
    void SetNextPatchIndex(UWORD position);
    void SetActivePlaylist(int list);

    // --- Accessors (any thread).
    QString GetPatchName(UWORD patch) const;
    bool IsPatchAllocated(UWORD patch) const;
    QString GetPatchDescription(UWORD patch) const;
    UWORD GetPatchCrossfadeTime(UWORD patch) const;
    UWORD GetCurrentPatch() const { return mCurrentPatch.load(); }
    UWORD GetNextPatchIndex() const;
    int GetActivePlaylist() const;
    UWORD GetNextPatch() const;
    int GetBusyState() const { return mBusyState.load(); }
    bool IsBusy() const { return mBusyState.load() != BUSY_IDLE; }
    bool IsLoaded() const { return mLoaded.load(); }
    bool IsRecallInProgress() const { return mRecallInProgress.load(); }
    bool IsPatchManagerFound() const { return mPatchManagerHandle.load() != kNoHandle; }
    // The seek for the patch manager was answered: there is none (a run without an engine).
    bool IsPatchManagerMissing() const { return mPatchManagerMissing.load(); }
    // How long a busy state waits for the patch manager's next answer.
    void SetAnswerTimeLimit(int milliseconds) { mAnswerTimeLimitMs.store(milliseconds); }

    // --- Network entry points (message pump).
    void EntrypointMessage(cVXNetMessage& message) override;
    void ActionTick() override;
    void FoundObject(const char* name, UWORD connectionId, UWORD handle) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;
    // A writer refused a crossfade time is told the time kept here: a scene's record with that
    // scene's time (the record told last may be another scene's), the next scene's time with the
    // next scene's; other parameters as any object answers them.
    void AnswerRefusedWrite(const cVXNetMessage& write) override;

signals:
    void PatchAllocationChanged(UWORD patch);
    void PatchRecalled(QString name, UWORD patch);
    void PatchRecallComplete();
    // The patch manager could not read the scene a recall asked for and recalled nothing: the
    // scene current before stays current. Just before PatchRecallComplete.
    void PatchRecallFailed(UWORD patch);
    void PatchNameChanged(UWORD patch);
    void PatchDescriptionChanged(UWORD patch);
    void PatchStored(UWORD patch);
    // Every answered store, just before PatchStored: the patch and whether the patch manager
    // stored it.
    void PatchStoreFinished(UWORD patch, bool stored);
    // The connected unit refused the scene `patch` (its recall filter when `recallFilter`) stored
    // here: this program holds it, the unit does not.
    void PatchNotStoredOnUnit(UWORD patch, bool recallFilter);
    void PreShowRecallComplete(bool ok);
    void PostShowRecallComplete(bool ok);
    void NextPatchIndexChanged(UWORD position);
    void NextPatchChanged(QString name, UWORD patch);
    // The busy state went back to idle (on the thread that answered the request).
    void Idle();
    // A store that waited (StoreWhenIdle) went to the patch manager.
    void WaitingStoreSent(UWORD patch);
    // A store that waited (StoreWhenIdle) was not sent: a show recall began (reported).
    void WaitingStoreDropped(UWORD patch);
    // The patch manager answered a request (each step of a reload, a store, a show-recall step).
    void RequestAnswered();

public slots:
    // The play-list manager's cue list changed: rebuild list 1 (and move to its first scene when it
    // is the active list).
    void PlaylistChanged();

private:
    // True for 1-500; otherwise reports "<what>: Patch %d is not a valid patch number".
    static bool IsScene(UWORD patch, const char* what);
    // Sends a request to the patch manager; false (reported) before it was found.
    bool SendToPatchManager(UWORD method, const UBYTE* payload, UWORD length);
    bool SendPatchRequest(UWORD method, UWORD patch);
    // The same for a recall, recall filter load or store, then the request hook.
    bool SendHookedRequest(UWORD method, UWORD patch);
    // A name (description) set by the pages, counted per scene, and the read of one; true when the
    // scene's text was set since the last read was sent.
    void SendTextEdit(UWORD patch, bool description, UWORD method, const UBYTE* payload, UWORD length);
    bool SendTextRequest(UWORD patch, bool description);
    bool EditedSinceRequest(UWORD patch, bool description) const;
    // True when the message comes from the patch manager; otherwise reported.
    bool FromPatchManager(const cVXNetMessage& message) const;
    bool IsFromPatchManager(const cVXNetMessage& message) const;
    // Whether the current scene or the end of a recall may be told by the message's writer: the
    // patch manager, or a writer with the right to recall scenes; a refusal is reported.
    bool MayTellRecall(const cVXNetMessage& message) const;
    // A crossfade time is taken from the patch manager or a writer who may edit scenes.
    bool MayEditScene(cVXNetMessage& message) const;
    // Moves the busy state from idle to `state`; false when busy.
    bool EnterBusyState(int state);
    // Back to idle: the waiting store is sent, then Idle().
    void LeaveBusyState();
    // After the busy state went back to idle: the waiting store is sent, then Idle().
    void BusyStateLeft();
    // Sends the waiting store when idle; true when this call sent it (WaitingStoreSent when
    // `announce`). Any thread.
    bool SendWaitingStore(bool announce);
    // The patch manager did not answer within the limit: the busy state ends as a failure.
    void AnswerTimedOut(int state);

    // Pump.
    void AllocationUpdate(const cVXNetMessage& message);
    void StartReload();
    void ReplyReceived(const cVXNetMessage& message);
    void NameOrDescriptionReply(const cVXNetMessage& message, bool description);
    void CrossfadeReply(const cVXNetMessage& message);
    void CurrentPatchUpdate(const cVXNetMessage& message);
    void RecallComplete();
    void TextUpdate(const cVXNetMessage& message, bool description);
    void NextCrossfadeTimeReceived(cVXNetMessage& message);
    void CrossfadeTimeReceived(cVXNetMessage& message);
    void ProcessSurfaceCommands();
    // The texts of a slot, set from bytes (cut at the field size); true when the text changed.
    bool StoreText(UWORD patch, const UBYTE* bytes, std::size_t size, bool description);

    // Play lists.
    const cPlaylist& ActivePlaylistLocked() const { return mPlaylists[mActivePlaylist]; }
    // Moves the next position and announces it (when `onlyWhenChanged`, only a change).
    void MoveNextIndex(UWORD position, bool onlyWhenChanged, bool informCrossfade);
    void AnnounceNextPatch(UWORD position, UWORD nextPatch);
    // Informs the 0x100B subscribers of the patch's crossfade time (registry lock taken here).
    void InformNextCrossfadeTime(UWORD patch);

    cScenePlaylistManager* mPlaylistManager;
    std::atomic<UWORD> mPatchManagerConnection { kNoConnection };
    std::atomic<UWORD> mPatchManagerHandle { kNoHandle };
    std::atomic<bool> mPatchManagerMissing { false };
    std::atomic<UWORD> mCurrentPatch { 0 };

    mutable QMutex mMirrorLock; // guards the names, descriptions, allocation flags and crossfade times
    char mNames[kNumberOfPatches][kNameLength + 1] {};
    char mDescriptions[kNumberOfPatches][kDescriptionSize] {};
    bool mAllocated[kNumberOfPatches] {};
    UWORD mCrossfadeTimes[kNumberOfPatches] {};

    // Guards the text edit counts and orders their sends with those of the text reads.
    mutable QMutex mTextOrderLock;
    quint32 mTextEdits[2][kNumberOfPatches] {}; // names, descriptions
    quint32 mEditsAtRequest = 0;                // the scene's count when its text read was sent

    std::atomic<bool> mLoaded { false };
    bool mPostShowRecallPending = false;
    bool mPostShowRecallResult = false;
    std::atomic<int> mBusyState { BUSY_IDLE };
    std::atomic<qint64> mLastAnswerAtMs { 0 }; // when the busy state began or last got an answer
    std::atomic<int> mAnswerTimeLimitMs { kDefaultAnswerTimeLimitMs };
    std::atomic<UWORD> mRequestIndex { 0 };
    bool mReloadRequested = false;

    mutable QMutex mPlaylistLock; // guards the play lists, the next position and the active list
    UWORD mNextIndex = 0;
    int mActivePlaylist = 0;
    cPlaylist mPlaylists[2];

    // The store waiting (StoreWhenIdle): its patch, with kLoadRecallFilterFirst; kNoWaitingStore.
    static constexpr quint32 kNoWaitingStore = 0xFFFFFFFF;
    static constexpr quint32 kLoadRecallFilterFirst = 0x10000;
    std::atomic<quint32> mWaitingStore { kNoWaitingStore };
    // From a pre-show recall sent until its post-show recall is complete (or the show recall
    // failed): the scene table is released and the show's scenes replace the stored ones, so a
    // store of StoreWhenIdle is refused and one waiting is dropped.
    std::atomic<bool> mShowRecallUnderway { false };

    std::atomic<bool> mRecallInProgress { false };
    std::atomic<UWORD> mRecallSent { kNoPatch };   // the patch of the last recall sent
    std::atomic<UWORD> mCurrentBeforeRecall { 0 }; // the current patch when it was sent
    bool mRecallNotRead = false;                   // pump: the patch manager did not read it
    std::deque<UWORD> mSurfaceCommands;
};

template <> inline constexpr bool kMethodEnumeration<cPatchIntermediate::eParameter> = true;
