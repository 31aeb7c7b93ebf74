/*
 * Keeps a local mirror of the scenes' names, descriptions, allocation and crossfade times, and
 * carries requests and edits to the patch manager over the network. Stores, show recalls and
 * reloads share one busy state: EnterBusyState claims it, ReplyReceived or AnswerTimedOut ends it,
 * and StoreWhenIdle parks one store until it is free. A refresh in AllocationUpdate starts a
 * reload that reads names, then descriptions, then crossfade times, one request at a time. Nothing
 * can be sent before FoundObject has kept the patch manager's address. The mirror and the play
 * lists have a lock each, released before signals are emitted.
 */
#include "model/scenes/patchintermediate.h"

#include "model/scenes/patchmanager.h"
#include "net/core/connectionrights.h"
#include "net/core/convert.h"
#include "net/core/errorreport.h"
#include "net/core/parametercheck.h"
#include "net/core/registryrouter.h"
#include "net/core/systembuilder.h"
#include "net/files/sceneplaylistmanager.h"
#include "net/records/userprofile.h"

#include <QMutexLocker>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <iterator>
#include <vector>

namespace {

// Given as the send-current argument of the parameter links in FoundObject whose present value is
// wanted as soon as the link stands, not only at its next change.
constexpr UBYTE kSendCurrentValue = 0xFF;

// Read from the steady clock, so setting the system time neither cuts short nor stretches a wait
// for an answer. Only differences between two readings mean anything.
qint64 NowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Reads at most size bytes, so a text that fills its field without a terminating zero still ends
// at the field. Each byte becomes one character (Latin-1).
QString PatchText(const char* bytes, std::size_t size)
{
    return QString::fromLatin1(bytes, static_cast<qsizetype>(strnlen(bytes, size)));
}

// One hook for the whole process, shared by every instance; atomic, so it can be set while
// requests are being sent.
std::atomic<cPatchIntermediate::tRequestSentHook> gRequestSentHook { nullptr };

} // namespace

// A null hook switches the notice off: SendHookedRequest tests the pointer it loaded before
// calling it.
void cPatchIntermediate::SetRequestSentHook(tRequestSentHook hook)
{
    gRequestSentHook.store(hook);
}

// Works without a play list manager too: the cue list is then filled with empty entries. The patch
// manager's address is not known yet when this returns, so requests are refused until FoundObject
// has been called with it.
cPatchIntermediate::cPatchIntermediate(cScenePlaylistManager* playlists, const std::string& namePrefix)
    : QObject(nullptr)
    , cSeekObject(kObjectName, kNumberOfParameters, true, 0)
    , mPlaylistManager(playlists)
{
    // Events: the patch manager's recalls as they come (the same scene again is a recall again),
    // its recall-finished notice and the surface's scene-select keys.
    MarkParameterKinds(
        { { IndexOf(P_CURRENT_PATCH) }, { IndexOf(P_RECALL_COMPLETE) }, { IndexOf(P_SURFACE_RECALL_NEXT), 4 } });
    // List 0 is the all-scenes list and list 1 the cue list; mActivePlaylist holds one of these
    // two numbers.
    mPlaylists[0] = cPlaylist::AllScenes();
    std::array<UWORD, cPlaylist::kLength> cues;
    cues.fill(cPlaylist::kEmpty);
    if (mPlaylistManager) {
        cues = mPlaylistManager->GetPlaylist();
        // Queued, so PlaylistChanged runs later from the event loop of this object's thread and
        // not inside the call that changed the list.
        connect(mPlaylistManager, &cScenePlaylistManager::PlaylistChanged, this, &cPatchIntermediate::PlaylistChanged,
                Qt::QueuedConnection);
    }
    mPlaylists[1] = cPlaylist::FromCueList(cues);
    const std::string manager = namePrefix + kPatchManagerName;
    Seek(manager.c_str());
}

cPatchIntermediate::~cPatchIntermediate()
{
    // Done in the destructor's body, while the members that message handlers use still exist.
    Unregister();
}

// --- Requests --------------------------------------------------------------------------------

bool cPatchIntermediate::IsScene(UWORD patch, const char* what)
{
    // Scene numbers count from 1 while the mirror's arrays count from 0, so callers may use patch
    // - 1 as an index once this has answered true. Patch 0 is refused here, though RecallPatch and
    // the stores take it.
    if (patch >= 1 && patch <= kNumberOfPatches)
        return true;
    VX_REPORT_ERROR("%s: Patch %d is not a valid patch number", what, patch);
    return false;
}

// True means the message was handed on for sending, not that the patch manager carried it out. The
// payload may be null when length is 0, as PreShowRecall passes it.
bool cPatchIntermediate::SendToPatchManager(UWORD method, const UBYTE* payload, UWORD length)
{
    // The handle is read before the connection, and FoundObject writes them the other way round:
    // whoever sees a handle here also finds the connection that belongs to it.
    const UWORD handle = mPatchManagerHandle.load();
    if (handle == kNoHandle) {
        VX_REPORT_ERROR("Patch Manager not found: request %d not sent", method);
        return false;
    }
    cVXNetMessage message(length);
    message.SetConnectionId(mPatchManagerConnection.load());
    message.SetDestination(handle);
    message.SetSource(GetHandle());
    message.SetMethod(method);
    if (length)
        std::memcpy(message.GetPayloadPointer(0), payload, length);
    SendNetMessage(message);
    return true;
}

bool cPatchIntermediate::SendPatchRequest(UWORD method, UWORD patch)
{
    // High byte first: patch 300 is 0x012C and goes as 0x01, 0x2C.
    const UBYTE payload[2] = { UBYTE(patch >> 8), UBYTE(patch) };
    return SendToPatchManager(method, payload, 2);
}

// Calls the hook only after a request that was really sent, and on the sender's thread before this
// returns.
bool cPatchIntermediate::SendHookedRequest(UWORD method, UWORD patch)
{
    if (!SendPatchRequest(method, patch))
        return false;
    if (tRequestSentHook hook = gRequestSentHook.load())
        hook(method, patch);
    return true;
}

// Claims the busy state for one request or for a whole reload. False means that another holds it
// and nothing was claimed; whoever gets true must see that the state goes back to BUSY_IDLE on
// each way out.
bool cPatchIntermediate::EnterBusyState(int state)
{
    // The wait's start is set before the state is, so the pump never sees a busy state with the
    // start of an earlier one.
    if (mBusyState.load() != BUSY_IDLE)
        return false;
    mLastAnswerAtMs.store(NowMs());
    int idle = BUSY_IDLE;
    // Two callers can both have passed the test above; the exchange lets just one of them in, and
    // the other gets false.
    return mBusyState.compare_exchange_strong(idle, state);
}

// The state is made idle first, since SendWaitingStore, called from BusyStateLeft, can send a
// parked store only if it can enter the busy state itself.
void cPatchIntermediate::LeaveBusyState()
{
    mBusyState.store(BUSY_IDLE);
    BusyStateLeft();
}

// For callers that have set BUSY_IDLE themselves because they had something to tell in between, as
// the end of a store does. Idle is emitted also when the parked store has just taken the state
// again, so a listener has to try its request and not count on its going through.
void cPatchIntermediate::BusyStateLeft()
{
    SendWaitingStore(true);
    emit Idle();
}

// Sends the parked store if the busy state is free, and returns true only if this call sent it.
// With announce set, WaitingStoreSent tells of it; StoreWhenIdle passes false because its own
// return value says so.
bool cPatchIntermediate::SendWaitingStore(bool announce)
{
    if (mShowRecallUnderway.load()) {
        // Taken out by exchange, so that a store given up is reported and signalled once even if
        // two callers get here together.
        const quint32 waiting = mWaitingStore.exchange(kNoWaitingStore);
        if (waiting != kNoWaitingStore) {
            const UWORD patch = static_cast<UWORD>(waiting & 0xFFFF);
            VX_REPORT_ERROR("Store of patch %d given up - a show is being recalled", patch);
            emit WaitingStoreDropped(patch);
        }
        return false;
    }
    // Whoever enters the store's busy state takes the store; one taken back meanwhile leaves
    // the state again.
    bool left = false;
    // If the state is busy the loop ends and the store stays parked; leaving that state or the
    // next ActionTick tries again. The state is entered before the store is taken out, so a store
    // is not lost when the state turns out to be busy.
    while (mWaitingStore.load() != kNoWaitingStore && EnterBusyState(BUSY_STORING)) {
        const quint32 waiting = mWaitingStore.exchange(kNoWaitingStore);
        if (waiting == kNoWaitingStore) {
            // Set directly and not through LeaveBusyState, which would call this method again from
            // inside its own loop. The loop then looks whether another store was parked meanwhile.
            mBusyState.store(BUSY_IDLE);
            left = true;
            continue;
        }
        const UWORD patch = static_cast<UWORD>(waiting & 0xFFFF);
        // Kept before the request goes, because the answer carries no number that is read:
        // ReplyReceived and AnswerTimedOut learn from here which patch was being stored.
        mRequestIndex.store(patch);
        if (waiting & kLoadRecallFilterFirst)
            SendHookedRequest(cPatchManager::M_PATCH_LOAD_RECALL_FILTER, patch);
        if (!SendHookedRequest(cPatchManager::M_PATCH_STORE, patch)) {
            // Only before the patch manager was found, which StoreWhenIdle waits for.
            mBusyState.store(BUSY_IDLE);
            emit PatchStoreFinished(patch, false);
            emit PatchStored(patch);
            left = true;
            continue;
        }
        if (announce)
            emit WaitingStoreSent(patch);
        return true;
    }
    // The state was held for a moment without a store going out; a request refused in that moment
    // learns from this signal that it can try again.
    if (left)
        emit Idle();
    return false;
}

// Unlike StorePatch, which gives up when busy, this parks the store and lets it go once the busy
// state is free. Patch 0 is taken only without its recall filter. REFUSED and SHOW_RECALL mean
// that nothing was parked.
cPatchIntermediate::eStoreRequest cPatchIntermediate::StoreWhenIdle(UWORD patch, bool loadRecallFilter)
{
    if (patch > kNumberOfPatches || (loadRecallFilter && patch == 0)) {
        VX_REPORT_ERROR("Store: Patch %d is not a valid patch number", patch);
        return eStoreRequest::REFUSED;
    }
    if (mPatchManagerHandle.load() == kNoHandle) {
        VX_REPORT_ERROR("Patch Manager not found: store of patch %d not sent", patch);
        return eStoreRequest::REFUSED;
    }
    if (mShowRecallUnderway.load()) {
        VX_REPORT_ERROR("Store of patch %d not sent - a show is being recalled", patch);
        return eStoreRequest::SHOW_RECALL;
    }
    // There is room for one store: with patch 5 still parked, a call for patch 7 replaces it and
    // only 7 is sent. Parking comes before the attempt to send, so a busy state left at this very
    // moment still finds the store, either by its leaver or by the call below.
    mWaitingStore.store(patch | (loadRecallFilter ? kLoadRecallFilterFirst : 0));
    return SendWaitingStore(false) ? eStoreRequest::SENT : eStoreRequest::WAITING;
}

// The parked value holds the patch together with the filter flag, so both forms are tried. True
// means the store was still parked and will not be sent; false means that it has gone, was
// replaced or was never there.
bool cPatchIntermediate::CancelWaitingStore(UWORD patch)
{
    for (const quint32 flag : { quint32(0), kLoadRecallFilterFirst }) {
        quint32 expected = patch | flag;
        if (mWaitingStore.compare_exchange_strong(expected, kNoWaitingStore))
            return true;
    }
    return false;
}

UWORD cPatchIntermediate::GetWaitingStore() const
{
    const quint32 waiting = mWaitingStore.load();
    // The mask takes off the recall filter flag, leaving the patch number in the low 16 bits.
    return waiting == kNoWaitingStore ? kNoPatch : static_cast<UWORD>(waiting & 0xFFFF);
}

// Sets and announces the current patch without asking the patch manager for a recall. Numbers
// outside the scenes, 0 included, are ignored without a report.
void cPatchIntermediate::KeepCurrentPatch(UWORD patch)
{
    if (patch < 1 || patch > kNumberOfPatches)
        return;
    mCurrentPatch.store(patch);
    emit PatchRecalled(GetPatchName(patch), patch);
}

// Shows the scene as current at once and corrects that later if the recall fails: here when the
// request cannot be sent, in RecallComplete when the scene could not be read. Patch 0 is sent on
// without the allocation test, and kNoPatch is ignored silently.
void cPatchIntermediate::RecallPatch(UWORD patch)
{
    if (patch == kNoPatch)
        return;
    if (patch > kNumberOfPatches) {
        VX_REPORT_ERROR("Patch %d is not a valid patch number", patch);
        return;
    }
    // Tested before the allocation, since with no patch manager found the report should name that
    // cause and not an empty scene.
    if (mPatchManagerHandle.load() == kNoHandle) {
        SendPatchRequest(cPatchManager::P_RECALL, patch); // reports that it is not sent
        return;
    }
    // A scene the list shows empty is not recalled: the patch manager would recall nothing, and the
    // pages would name it current.
    if (patch != 0 && !IsPatchAllocated(patch)) {
        VX_REPORT_TRACE("Scene %d is not stored: not recalled", patch);
        return;
    }
    // Kept and told before the request goes: the patch manager may answer on the pump before this
    // returns, and a recall it could not carry out puts the current patch back.
    const UWORD before = mCurrentPatch.load();
    // These two values must be in place before mRecallInProgress is set, because AllocationUpdate
    // and RecallComplete use them to judge a recall under way.
    mRecallSent.store(patch);
    mCurrentBeforeRecall.store(before);
    mRecallInProgress.store(true);
    mCurrentPatch.store(patch);
    emit PatchRecalled(patch == 0 ? QString() : GetPatchName(patch), patch);
    if (!SendHookedRequest(cPatchManager::P_RECALL, patch)) {
        mRecallInProgress.store(false);
        // Put back only if the current patch is still the one set above; an update that came in
        // between stands and is not overwritten by the older number.
        UWORD expected = patch;
        if (mCurrentPatch.compare_exchange_strong(expected, before))
            emit PatchRecalled(before == 0 ? QString() : GetPatchName(before), before);
    }
}

// Tries once and parks nothing: false means an invalid number, another request under way or no
// patch manager. After true, the result comes through PatchStoreFinished.
bool cPatchIntermediate::StorePatch(UWORD patch)
{
    if (patch > kNumberOfPatches) {
        VX_REPORT_ERROR("Store: Patch %d is not a valid patch number", patch);
        return false;
    }
    if (!EnterBusyState(BUSY_STORING))
        return false;
    mRequestIndex.store(patch);
    if (SendHookedRequest(cPatchManager::M_PATCH_STORE, patch))
        return true;
    // A store parked while the state was held here is sent by the next ActionTick at the latest.
    mBusyState.store(BUSY_IDLE);
    return false;
}

void cPatchIntermediate::DeletePatch(UWORD patch)
{
    if (IsScene(patch, "Delete"))
        SendPatchRequest(cPatchManager::M_PATCH_DELETE, patch);
}

void cPatchIntermediate::CopyPatch(UWORD patch)
{
    if (!IsScene(patch, "Copy"))
        return;
    cRegistryLocker locker;
    SendPatchRequest(cPatchManager::M_PATCH_COPY, patch);
}

// Only passes the notice on to listeners; the mirror and the busy state stay as they are.
void cPatchIntermediate::UnitRefusedPatch(UWORD patch, bool recallFilter)
{
    if (IsScene(patch, "Scene refused by the unit"))
        emit PatchNotStoredOnUnit(patch, recallFilter);
}

void cPatchIntermediate::PastePatch(UWORD patch)
{
    if (!IsScene(patch, "Paste"))
        return;
    cRegistryLocker locker;
    SendPatchRequest(cPatchManager::M_PATCH_PASTE, patch);
}

// Sent only while idle, but does not claim the busy state itself, so nothing here waits for its
// answer or times it out.
void cPatchIntermediate::RecallFilterPageForceLoadFilter(UWORD patch)
{
    if (patch == kNoPatch || !IsScene(patch, "Load recall filter"))
        return;
    if (mBusyState.load() != BUSY_IDLE)
        return;
    SendHookedRequest(cPatchManager::M_PATCH_LOAD_RECALL_FILTER, patch);
}

// First half of a show recall. When it succeeds, mShowRecallUnderway stays set until the second
// half has ended, so stores through StoreWhenIdle are turned away in the gap between the two. A
// caller told of success therefore has to go on to PostShowRecall.
void cPatchIntermediate::PreShowRecall()
{
    if (!EnterBusyState(BUSY_PRE_SHOW_RECALL)) {
        // The underway flag is left alone here: this call has not set it, and it may belong to a
        // show recall already running.
        emit PreShowRecallComplete(false);
        return;
    }
    // Before the request goes: the answer may come on the pump before this returns.
    mShowRecallUnderway.store(true);
    if (!SendToPatchManager(cPatchManager::M_PATCH_PRE_SHOW_RECALL, nullptr, 0)) {
        mShowRecallUnderway.store(false);
        mBusyState.store(BUSY_IDLE);
        emit PreShowRecallComplete(false);
    }
}

// Second half of a show recall. Once the patch manager has answered, the mirror is read again in
// full, and PostShowRecallComplete comes only after that reload, so listeners then find the new
// show's scenes.
void cPatchIntermediate::PostShowRecall(UBYTE showDataVersion)
{
    if (!EnterBusyState(BUSY_POST_SHOW_RECALL)) {
        // Each failing way out clears the flag; left set, it would keep StoreWhenIdle answering
        // SHOW_RECALL.
        mShowRecallUnderway.store(false);
        emit PostShowRecallComplete(false);
        return;
    }
    if (!SendToPatchManager(cPatchManager::M_PATCH_POST_SHOW_RECALL, &showDataVersion, 1)) {
        mShowRecallUnderway.store(false);
        mBusyState.store(BUSY_IDLE);
        emit PostShowRecallComplete(false);
    }
}

void cPatchIntermediate::SetPatchName(UWORD patch, const char* text)
{
    if (!IsScene(patch, "Set name"))
        return;
    // Zero-filled, so a shorter name is padded and a null text clears the name. A name of full
    // length goes without a terminating zero, which is why the readers bound it by the field's
    // length.
    UBYTE payload[2 + kNameLength] {};
    payload[0] = UBYTE(patch >> 8);
    payload[1] = UBYTE(patch);
    if (text)
        std::memcpy(payload + 2, text, strnlen(text, kNameLength));
    SendTextEdit(patch, false, cPatchManager::P_NAME, payload, sizeof payload);
    // The mirror follows at once without waiting for the patch manager. When the same name comes
    // back over the link, StoreText finds no change and the signal is not given twice.
    if (StoreText(patch, payload + 2, kNameLength, false))
        emit PatchNameChanged(patch);
}

void cPatchIntermediate::SetPatchDescription(UWORD patch, const char* text)
{
    if (!IsScene(patch, "Set description"))
        return;
    // Always sent at full size, so what is left of a longer description before it is overwritten
    // with zeros.
    std::vector<UBYTE> payload(2 + kDescriptionSize, 0);
    payload[0] = UBYTE(patch >> 8);
    payload[1] = UBYTE(patch);
    // 299 characters and the terminating zero fill the field.
    if (text)
        std::memcpy(payload.data() + 2, text, strnlen(text, kDescriptionSize - 1));
    SendTextEdit(patch, true, cPatchManager::P_DESCRIPTION, payload.data(), static_cast<UWORD>(payload.size()));
    if (StoreText(patch, payload.data() + 2, kDescriptionSize, true))
        emit PatchDescriptionChanged(patch);
}

// The patch must be 1 to kNumberOfPatches, since the counter is indexed without a test; both
// callers have checked it with IsScene.
void cPatchIntermediate::SendTextEdit(UWORD patch, bool description, UWORD method, const UBYTE* payload, UWORD length)
{
    // Counted and sent under the order lock: a text request sent before the edit is known by the
    // count it was sent with.
    QMutexLocker order(&mTextOrderLock);
    ++mTextEdits[description ? 1 : 0][patch - 1];
    SendToPatchManager(method, payload, length);
}

// Remembers how many edits the scene's text had seen when it was asked for. One number is enough
// because the reload asks for the next text only after the last was answered.
bool cPatchIntermediate::SendTextRequest(UWORD patch, bool description)
{
    QMutexLocker order(&mTextOrderLock);
    mEditsAtRequest = patch >= 1 && patch <= kNumberOfPatches ? mTextEdits[description ? 1 : 0][patch - 1] : 0;
    return SendPatchRequest(description ? cPatchManager::M_PATCH_GET_DESCRIPTION : cPatchManager::M_PATCH_GET_NAME,
                            patch);
}

// Tells whether an answer now arriving is older than a local edit. With 4 edits counted at the
// request and a rename sent since, the counter is 5, the two differ and the answer's text is not
// to be used.
bool cPatchIntermediate::EditedSinceRequest(UWORD patch, bool description) const
{
    if (patch < 1 || patch > kNumberOfPatches)
        return false;
    QMutexLocker order(&mTextOrderLock);
    return mTextEdits[description ? 1 : 0][patch - 1] != mEditsAtRequest;
}

// --- Accessors -------------------------------------------------------------------------------

QString cPatchIntermediate::GetPatchName(UWORD patch) const
{
    if (patch < 1 || patch > kNumberOfPatches)
        return {};
    // The text is copied into the QString under the lock, so a caller keeps a whole name even if a
    // reply overwrites the slot right after.
    QMutexLocker locker(&mMirrorLock);
    return PatchText(mNames[patch - 1], kNameLength + 1);
}

bool cPatchIntermediate::IsPatchAllocated(UWORD patch) const
{
    if (patch < 1 || patch > kNumberOfPatches)
        return false;
    QMutexLocker locker(&mMirrorLock);
    return mAllocated[patch - 1];
}

QString cPatchIntermediate::GetPatchDescription(UWORD patch) const
{
    if (patch < 1 || patch > kNumberOfPatches)
        return {};
    QMutexLocker locker(&mMirrorLock);
    return PatchText(mDescriptions[patch - 1], kDescriptionSize);
}

// A result of 0 also stands for a number that is no scene and for a time the patch manager would
// not give.
UWORD cPatchIntermediate::GetPatchCrossfadeTime(UWORD patch) const
{
    if (patch < 1 || patch > kNumberOfPatches)
        return 0;
    QMutexLocker locker(&mMirrorLock);
    return mCrossfadeTimes[patch - 1];
}

UWORD cPatchIntermediate::GetNextPatchIndex() const
{
    QMutexLocker locker(&mPlaylistLock);
    return mNextIndex;
}

int cPatchIntermediate::GetActivePlaylist() const
{
    QMutexLocker locker(&mPlaylistLock);
    return mActivePlaylist;
}

// Index and active list are read under one lock, so the entry cannot come from one list and the
// position from the other.
UWORD cPatchIntermediate::GetNextPatch() const
{
    QMutexLocker locker(&mPlaylistLock);
    return ActivePlaylistLocked().GetEntry(mNextIndex);
}

// Writes a name or description into the mirror and returns whether it differs from what was there;
// callers emit their signal only then. Null bytes or a size of 0 clear the text. Longer input is
// cut to the field, which keeps the last byte of the slot zero.
bool cPatchIntermediate::StoreText(UWORD patch, const UBYTE* bytes, std::size_t size, bool description)
{
    if (patch < 1 || patch > kNumberOfPatches)
        return false;
    char* slot = description ? mDescriptions[patch - 1] : mNames[patch - 1];
    const std::size_t field = description ? kDescriptionSize - 1 : kNameLength;
    const std::size_t length = bytes ? strnlen(reinterpret_cast<const char*>(bytes), std::min(size, field)) : 0;
    QMutexLocker locker(&mMirrorLock);
    // The length is compared first: "Intro" against "Intro B" is 5 against 7 and counts as changed
    // without comparing bytes.
    const bool changed = strnlen(slot, field + 1) != length || (length && std::memcmp(slot, bytes, length) != 0);
    // Without clearing the slot first, "End" copied over "Opening" would read "Endning".
    std::memset(slot, 0, field + 1);
    if (length)
        std::memcpy(slot, bytes, length);
    return changed;
}

// --- Play lists ------------------------------------------------------------------------------

void cPatchIntermediate::AnnounceNextPatch(UWORD position, UWORD nextPatch)
{
    // Callers have released the playlist lock before this, so a slot run directly may ask
    // GetNextPatch or GetNextPatchIndex, which take it.
    emit NextPatchIndexChanged(position);
    emit NextPatchChanged(GetPatchName(nextPatch), nextPatch);
}

// The one way to move within the active list. Position and entry are taken under the lock and
// announced after it. With onlyWhenChanged a move to the same place is silent, and informCrossfade
// decides whether the new scene's crossfade time is told as well.
void cPatchIntermediate::MoveNextIndex(UWORD position, bool onlyWhenChanged, bool informCrossfade)
{
    UWORD nextPatch = kNoPatch;
    {
        QMutexLocker locker(&mPlaylistLock);
        if (onlyWhenChanged && position == mNextIndex)
            return;
        mNextIndex = position;
        nextPatch = ActivePlaylistLocked().GetEntry(position);
    }
    AnnounceNextPatch(position, nextPatch);
    if (informCrossfade && nextPatch != kNoPatch)
        InformNextCrossfadeTime(nextPatch);
}

void cPatchIntermediate::SetNextPatchIndex(UWORD position)
{
    // Setting the position it already has is announced again, along with the crossfade time.
    MoveNextIndex(position, false, true);
}

void cPatchIntermediate::SetActivePlaylist(int list)
{
    UWORD position = 0;
    UWORD nextPatch = kNoPatch;
    {
        QMutexLocker locker(&mPlaylistLock);
        // Choosing the list already active keeps the next position; only a real change of list
        // goes to the first used entry.
        if ((list != 0 && list != 1) || list == mActivePlaylist)
            return;
        mActivePlaylist = list;
        mNextIndex = position = ActivePlaylistLocked().GetFirstUsedIndex();
        nextPatch = ActivePlaylistLocked().GetEntry(position);
    }
    AnnounceNextPatch(position, nextPatch);
}

void cPatchIntermediate::PlaylistChanged()
{
    std::array<UWORD, cPlaylist::kLength> cues;
    cues.fill(cPlaylist::kEmpty);
    if (mPlaylistManager)
        cues = mPlaylistManager->GetPlaylist();
    UWORD position = 0;
    UWORD nextPatch = kNoPatch;
    {
        QMutexLocker locker(&mPlaylistLock);
        // The cue list is kept up to date even while the all-scenes list is active, so switching
        // to it later shows the latest cues. Only the announcement depends on its being active.
        mPlaylists[1] = cPlaylist::FromCueList(cues);
        if (mActivePlaylist != 1)
            return;
        // An edit of the active cue list moves the next position back to its first used entry,
        // since the old position may now hold another scene or none.
        mNextIndex = position = mPlaylists[1].GetFirstUsedIndex();
        nextPatch = mPlaylists[1].GetEntry(position);
    }
    AnnounceNextPatch(position, nextPatch);
}

void cPatchIntermediate::InformNextCrossfadeTime(UWORD patch)
{
    cVXNetMessage message(2);
    message.SetConnectionId(kNoConnection);
    message.SetDestination(kNoHandle);
    message.SetSource(GetHandle());
    message.SetMethod(P_NEXT_CROSSFADE_TIME);
    // The time is read before the registry lock is taken, so the mirror lock is not requested
    // while the registry lock is held.
    message.SetUWORD(GetPatchCrossfadeTime(patch), 0);
    cRegistryLocker locker;
    InformValue(message, nullptr);
}

// --- Network entry points --------------------------------------------------------------------

void cPatchIntermediate::FoundObject(const char* name, UWORD connectionId, UWORD handle)
{
    // A failed search leaves the handle at kNoHandle, so later requests are refused with a report
    // instead of going to an unknown object.
    if (connectionId == kNoConnection || handle == kNoHandle) {
        VX_REPORT_ERROR("Patch Intermediate: \"%s\" not found", name ? name : "");
        mPatchManagerMissing.store(true);
        return;
    }
    // The connection is stored first: a sender that sees the handle set can rely on the connection
    // being there already.
    mPatchManagerConnection.store(connectionId);
    mPatchManagerHandle.store(handle);
    mRequestIndex.store(1);
    struct sLink
    {
        UWORD mSource;
        UWORD mDestination;
        bool mBoth;
        UBYTE mSendCurrent;
    };
    // Source parameter of the patch manager, destination parameter here, whether changes also flow
    // back, and whether the present value is sent at once. The allocation is wanted at once
    // because its refresh byte is what starts a reload in AllocationUpdate.
    static constexpr sLink kLinks[] = {
        { cPatchManager::P_RECALL, P_CURRENT_PATCH, true, kSendCurrentValue },
        { cPatchManager::P_NAME, P_NAME, true, 0 },
        { cPatchManager::P_DESCRIPTION, P_DESCRIPTION, true, 0 },
        { cPatchManager::P_CROSSFADE_TIME, P_CROSSFADE_TIME, true, 0 },
        { cPatchManager::P_ALLOCATION, P_ALLOCATION, false, kSendCurrentValue },
        { cPatchManager::P_RECALL_FINISHED, P_RECALL_COMPLETE, false, 0 },
    };
    for (const sLink& link : kLinks)
        AddParameterLinkingCommand(name, cParameterMethod(link.mSource), kObjectName,
                                   cParameterMethod(link.mDestination), link.mBoth, 0, link.mSendCurrent);
    // The surface's scene-select keys; a build without the surface model has no such object.
    using relays = sSurfaceSceneSelectParameters;
    static constexpr struct
    {
        relays::eParameter mRelay;
        UWORD mRequest;
    } kRelays[] = {
        { relays::P_RECALL_NEXT, P_SURFACE_RECALL_NEXT },
        { relays::P_STEP_NEXT, P_SURFACE_STEP_NEXT },
        { relays::P_STEP_PREVIOUS, P_SURFACE_STEP_PREVIOUS },
        { relays::P_STEP_NEXT_ALLOCATED, P_SURFACE_STEP_NEXT_ALLOCATED },
    };
    // A relay added to the surface's parameters without a row in the table stops the build here.
    static_assert(std::size(kRelays) == relays::kNumberOfParameters);
    for (const auto& link : kRelays)
        AddOptionalParameterLinkingCommand(kSurfaceSceneSelectName, relays::Method(link.mRelay), kObjectName,
                                           cParameterMethod(link.mRequest), false, 0, 0);
}

void cPatchIntermediate::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    switch (method) {
    case M_REPLY_OK:
    case M_REPLY_FAIL:
        // A reply counts as the answer to the busy request only if a request is under way and the
        // patch manager sent it. Any other reply goes to the base class and must not move a reload
        // or a store on.
        if (mBusyState.load() != BUSY_IDLE && message.GetSource() == mPatchManagerHandle.load()
            && message.GetConnectionId() == mPatchManagerConnection.load()) {
            ReplyReceived(message);
        } else {
            cSeekObject::EntrypointMessage(message);
        }
        return;
    case P_ALLOCATION:
        if (FromPatchManager(message))
            AllocationUpdate(message);
        return;
    case P_CURRENT_PATCH:
        if (MayTellRecall(message))
            CurrentPatchUpdate(message);
        return;
    case P_RECALL_COMPLETE:
        if (MayTellRecall(message))
            RecallComplete();
        return;
    case P_NAME:
        if (FromPatchManager(message))
            TextUpdate(message, false);
        return;
    case P_DESCRIPTION:
        if (FromPatchManager(message))
            TextUpdate(message, true);
        return;
    case P_SURFACE_RECALL_NEXT:
    case P_SURFACE_STEP_NEXT:
    case P_SURFACE_STEP_PREVIOUS:
    case P_SURFACE_STEP_NEXT_ALLOCATED:
        // Queued even when it can run at once, so commands run in the order of the key presses.
        // During a recall they stay queued, and RecallComplete starts them.
        mSurfaceCommands.push_back(method);
        if (!mRecallInProgress.load())
            ProcessSurfaceCommands();
        return;
    case P_NEXT_CROSSFADE_TIME:
        if (MayEditScene(message))
            NextCrossfadeTimeReceived(message);
        return;
    case P_CROSSFADE_TIME:
        if (MayEditScene(message))
            CrossfadeTimeReceived(message);
        return;
    default:
        cSeekObject::EntrypointMessage(message);
        return;
    }
}

bool cPatchIntermediate::IsFromPatchManager(const cVXNetMessage& message) const
{
    const UWORD handle = mPatchManagerHandle.load();
    // The test against kNoHandle matters before the patch manager is found: a message whose source
    // is kNoHandle would otherwise match the unset handle.
    return handle != kNoHandle && message.GetSource() == handle
        && message.GetConnectionId() == mPatchManagerConnection.load();
}

bool cPatchIntermediate::MayTellRecall(const cVXNetMessage& message) const
{
    // The patch manager tells the recalls it carried out, whoever asked for them, and passes on
    // only the recall finished notices it may take; anyone else is judged by the writer.
    return IsFromPatchManager(message)
        || cConnectionRights::Instance().MayChange(message, kObjectName, PERMISSION_SCENE_RECALL);
}

bool cPatchIntermediate::MayEditScene(cVXNetMessage& message) const
{
    // The copy the scene pages show changes only as the scene does: the patch manager judges the
    // same writer when the edit reaches it, and a copy taken from one it refuses would show a time
    // the scene does not have and hide a rightful edit of that same time later.
    if (IsFromPatchManager(message)
        || cConnectionRights::Instance().MayChange(message, kObjectName, PERMISSION_SCENE_EDIT))
        return true;
    message.SetRefused();
    return false;
}

bool cPatchIntermediate::FromPatchManager(const cVXNetMessage& message) const
{
    if (IsFromPatchManager(message))
        return true;
    VX_REPORT_ERROR("Patch Intermediate: parameter 0x%04X from object %d on connection %d dropped: only the patch "
                    "manager tells it",
                    message.GetMethod(), message.GetSource(), message.GetConnectionId());
    return false;
}

// Drives what no message would start: ending a request that got no answer, sending a parked store
// and beginning a reload that was put off.
void cPatchIntermediate::ActionTick()
{
    const int state = mBusyState.load();
    if (state != BUSY_IDLE && NowMs() - mLastAnswerAtMs.load() >= mAnswerTimeLimitMs.load())
        AnswerTimedOut(state);
    // A store waiting goes before a reload asked for (it asks for one itself).
    SendWaitingStore(true);
    // The request is cleared only after the state was entered, so a reload asked for during a busy
    // state is kept for a later tick.
    if (mReloadRequested && EnterBusyState(BUSY_READING_NAMES)) {
        mReloadRequested = false;
        StartReload();
    }
}

void cPatchIntermediate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod)
{
    if (parameterMethod != P_NEXT_CROSSFADE_TIME) {
        cSeekObject::UpdateNewObject(connectionId, handle, informMethod, parameterMethod);
        return;
    }
    const UWORD next = GetNextPatch();
    cVXNetMessage& reply = PrepareReply(connectionId, handle, informMethod, 2);
    // With no next scene the new subscriber is told 0 and not left without a value.
    reply.SetUWORD(next == kNoPatch ? 0 : GetPatchCrossfadeTime(next), 0);
    SendNetMessage(reply);
}

void cPatchIntermediate::AnswerRefusedWrite(const cVXNetMessage& write)
{
    // The crossfade times are always known here: the writer is told the time kept also when the
    // value told last is not known (a subscriber came since, answered nothing).
    if (write.GetMethod() == P_NEXT_CROSSFADE_TIME) {
        for (const sInformListEntry& entry : WriterSubscriptions(write))
            UpdateNewObject(entry.mConnectionId, entry.mHandle, entry.mMethod, P_NEXT_CROSSFADE_TIME);
        return;
    }
    if (write.GetMethod() != P_CROSSFADE_TIME) {
        cSeekObject::AnswerRefusedWrite(write);
        return;
    }
    // The record starts with the scene number and the time follows at byte 2. A write too short to
    // name a scene, or naming none, gets no answer.
    const UWORD patch = write.GetLength() >= 2 ? write.GetUWORD(0) : kNoPatch;
    if (patch < 1 || patch > kNumberOfPatches)
        return;
    for (const sInformListEntry& entry : WriterSubscriptions(write)) {
        cVXNetMessage& told = PrepareReply(entry.mConnectionId, entry.mHandle, entry.mMethod, 4);
        told.SetUWORD(patch, 0);
        told.SetUWORD(GetPatchCrossfadeTime(patch), 2);
        SendNetMessage(told);
    }
}

// The message holds one flag for each scene, then the refresh byte: scene 1 is byte 0, and the
// refresh byte is at index kNumberOfPatches.
void cPatchIntermediate::AllocationUpdate(const cVXNetMessage& message)
{
    if (message.GetLength() < kNumberOfPatches + 1) {
        VX_REPORT_ERROR("Patch Intermediate: allocation of %d bytes dropped", message.GetLength());
        return;
    }
    // Every flag and the refresh byte are read as bools: any byte but 0 is set (a byte other than
    // 0 or 1 reported by the conversion). The patch manager's unused bytes after the refresh byte
    // are not read.
    std::vector<UWORD> changed;
    {
        QMutexLocker locker(&mMirrorLock);
        for (int i = 0; i < kNumberOfPatches; ++i) {
            const bool allocated = UBYTEToBool(message.GetUBYTE(static_cast<UWORD>(i)));
            if (allocated != mAllocated[i]) {
                mAllocated[i] = allocated;
                changed.push_back(static_cast<UWORD>(i + 1));
            }
        }
    }
    // Emitted after the lock is released, as a listener may well call IsPatchAllocated, which
    // takes it.
    for (const UWORD patch : changed)
        emit PatchAllocationChanged(patch);
    if (!UBYTEToBool(message.GetUBYTE(kNumberOfPatches)))
        return;
    // The patch manager takes a scene it could not read off the list, with a refresh, instead of
    // recalling it.
    const UWORD recalled = mRecallSent.load();
    // Only noted here; RecallComplete puts the former patch back when the patch manager says that
    // the recall has ended.
    if (mRecallInProgress.load() && recalled >= 1 && recalled <= kNumberOfPatches && !IsPatchAllocated(recalled))
        mRecallNotRead = true;
    // A store waiting goes first; the reload follows it. A refresh while a reload is asked for
    // already is that reload.
    SendWaitingStore(true);
    if (EnterBusyState(BUSY_READING_NAMES))
        StartReload();
    else
        mReloadRequested = true;
}

// The busy state is already BUSY_READING_NAMES.
void cPatchIntermediate::StartReload()
{
    // With mLoaded false, each reply handler stores its answer and asks for the next scene. The
    // chain runs through names, descriptions and crossfade times from 1 to kNumberOfPatches, and
    // CrossfadeReply sets mLoaded at its end.
    mLoaded.store(false);
    mRequestIndex.store(1);
    SendTextRequest(1, false);
}

// Only the pump leaves a busy state (here and in the replies), so the state read stays current.
void cPatchIntermediate::AnswerTimedOut(int state)
{
    const int seconds = mAnswerTimeLimitMs.load() / 1000;
    switch (state) {
    case BUSY_STORING: {
        const UWORD patch = mRequestIndex.load();
        VX_REPORT_ERROR("Store: no answer from the patch manager within %d s; patch %d counted as not stored", seconds,
                        patch);
        // Its end is told before a store waiting goes.
        mBusyState.store(BUSY_IDLE);
        emit PatchStoreFinished(patch, false);
        emit PatchStored(patch);
        BusyStateLeft();
        return;
    }
    case BUSY_PRE_SHOW_RECALL:
        VX_REPORT_ERROR("Pre-show recall: no answer from the patch manager within %d s", seconds);
        // Cleared before LeaveBusyState: SendWaitingStore would otherwise take the show recall as
        // still going on and drop the parked store.
        mShowRecallUnderway.store(false);
        LeaveBusyState();
        emit PreShowRecallComplete(false);
        return;
    case BUSY_POST_SHOW_RECALL:
        VX_REPORT_ERROR("Post-show recall: no answer from the patch manager within %d s", seconds);
        mShowRecallUnderway.store(false);
        LeaveBusyState();
        emit PostShowRecallComplete(false);
        return;
    default:
        // A reload: the scenes not read yet keep what they showed; the next refresh reads them.
        VX_REPORT_ERROR("Scene list: no answer from the patch manager within %d s for patch %d; reading stopped",
                        seconds, mRequestIndex.load());
        // A post-show recall ends together with its reload, so a reload that stops ends it as
        // failed. The flag goes before the state is left, so a parked store can be sent; the
        // signal follows after.
        if (mPostShowRecallPending)
            mShowRecallUnderway.store(false);
        LeaveBusyState();
        if (mPostShowRecallPending) {
            mPostShowRecallPending = false;
            emit PostShowRecallComplete(false);
        }
        return;
    }
}

void cPatchIntermediate::ReplyReceived(const cVXNetMessage& message)
{
    const bool ok = message.GetMethod() == M_REPLY_OK;
    // Each answer starts the wait anew, so the time limit holds for a single request and not for a
    // whole reload with its many answers.
    mLastAnswerAtMs.store(NowMs());
    emit RequestAnswered();
    switch (mBusyState.load()) {
    case BUSY_READING_NAMES:
        NameOrDescriptionReply(message, false);
        break;
    case BUSY_READING_DESCRIPTIONS:
        NameOrDescriptionReply(message, true);
        break;
    case BUSY_READING_CROSSFADE_TIMES:
        CrossfadeReply(message);
        break;
    case BUSY_STORING: {
        // The patch manager announces the stored scene's name but not its description and
        // crossfade time: the mirror is read again from the next idle tick.
        const UWORD patch = mRequestIndex.load();
        if (!ok)
            VX_REPORT_ERROR("Store: the patch manager did not store patch %d", patch);
        // Asked for after a failed store too. Patch 0 has no place in the mirror and needs no
        // reading.
        if (patch >= 1 && patch <= kNumberOfPatches)
            mReloadRequested = true;
        // Its end is told before a store waiting goes.
        mBusyState.store(BUSY_IDLE);
        emit PatchStoreFinished(patch, ok);
        emit PatchStored(patch);
        BusyStateLeft();
        break;
    }
    case BUSY_PRE_SHOW_RECALL:
        // A store waiting is dropped as the show recall goes on (the show's scenes replace the
        // stored ones now); one refused may go.
        if (!ok)
            mShowRecallUnderway.store(false);
        LeaveBusyState();
        emit PreShowRecallComplete(ok);
        break;
    case BUSY_POST_SHOW_RECALL:
        // The result is kept until the reload is done. The state passes straight to reading names
        // without becoming idle, so no store or other request can slip in before the new show's
        // scenes are read.
        mPostShowRecallResult = ok;
        mPostShowRecallPending = true;
        mBusyState.store(BUSY_READING_NAMES);
        StartReload();
        break;
    default:
        break;
    }
}

// Handles one answer of the reload: stores the text, then asks for the next scene, or after the
// last one turns to the next kind of text. A scene whose text was edited meanwhile is skipped in
// the mirror, but the reload still moves on.
void cPatchIntermediate::NameOrDescriptionReply(const cVXNetMessage& message, bool description)
{
    const UWORD index = mRequestIndex.load();
    const std::size_t field = description ? kDescriptionSize : kNameLength;
    const bool ok = message.GetMethod() == M_REPLY_OK;
    // A refused request gives size 0, which clears the text in the mirror.
    const std::size_t size = ok ? std::min<std::size_t>(message.GetLength(), field) : 0;
    // The patch manager answered before it took a rename sent after the request: the answer holds
    // the text the rename replaced, and the rename stands.
    const bool overtaken = EditedSinceRequest(index, description);
    if (!overtaken && StoreText(index, size ? message.GetPayloadPointer(0) : nullptr, size, description)) {
        if (description)
            emit PatchDescriptionChanged(index);
        else
            emit PatchNameChanged(index);
    }
    if (mLoaded.load()) {
        LeaveBusyState();
        return;
    }
    if (index < kNumberOfPatches) {
        mRequestIndex.store(static_cast<UWORD>(index + 1));
        SendTextRequest(static_cast<UWORD>(index + 1), description);
        return;
    }
    // After the last name the descriptions start at scene 1 again, and after the last description
    // the crossfade times do. The new state is set before the request, so its answer reaches the
    // right handler.
    mRequestIndex.store(1);
    mBusyState.store(description ? BUSY_READING_CROSSFADE_TIMES : BUSY_READING_DESCRIPTIONS);
    if (description)
        SendPatchRequest(cPatchManager::M_PATCH_GET_CROSSFADE_TIME, 1);
    else
        SendTextRequest(1, true);
}

void cPatchIntermediate::CrossfadeReply(const cVXNetMessage& message)
{
    if (mLoaded.load())
        return;
    const UWORD index = mRequestIndex.load();
    // A refusal or an answer too short for a time is kept as 0.
    const UWORD time = message.GetMethod() == M_REPLY_OK && message.GetLength() >= 2 ? message.GetUWORD(0) : 0;
    if (index >= 1 && index <= kNumberOfPatches) {
        QMutexLocker locker(&mMirrorLock);
        mCrossfadeTimes[index - 1] = time;
    }
    if (index < kNumberOfPatches) {
        mRequestIndex.store(static_cast<UWORD>(index + 1));
        SendPatchRequest(cPatchManager::M_PATCH_GET_CROSSFADE_TIME, static_cast<UWORD>(index + 1));
        return;
    }
    mLoaded.store(true);
    // Has to come before LeaveBusyState, whose call of SendWaitingStore drops a parked store while
    // a show recall is under way.
    if (mPostShowRecallPending)
        mShowRecallUnderway.store(false);
    LeaveBusyState();
    if (mPostShowRecallPending) {
        mPostShowRecallPending = false;
        emit PostShowRecallComplete(mPostShowRecallResult);
    }
    // The reload may have brought another time for the scene that comes next, so subscribers are
    // told it again.
    const UWORD next = GetNextPatch();
    if (next != kNoPatch)
        InformNextCrossfadeTime(next);
}

// Takes the current patch as told by the patch manager or a writer with the right to recall.
// kNoPatch is accepted beside the scene numbers; patch 0 is kept without a signal.
void cPatchIntermediate::CurrentPatchUpdate(const cVXNetMessage& message)
{
    if (message.GetLength() < 2) {
        VX_REPORT_ERROR("Patch Intermediate: current patch without a number dropped");
        return;
    }
    const UWORD patch = message.GetUWORD(0);
    if (patch > kNumberOfPatches && patch != kNoPatch) {
        VX_REPORT_ERROR("Current patch: Patch %d is not a valid patch number", patch);
        return;
    }
    mCurrentPatch.store(patch);
    if (patch != 0)
        emit PatchRecalled(GetPatchName(patch), patch);
}

void cPatchIntermediate::RecallComplete()
{
    if (mRecallNotRead) {
        mRecallNotRead = false;
        const UWORD patch = mRecallSent.load();
        VX_REPORT_ERROR("Scene %d could not be read; scene %d stays current", patch, mCurrentBeforeRecall.load());
        // The former patch comes back only if the failed scene is still shown as current. If
        // another was announced meanwhile, that one stays.
        UWORD expected = patch;
        mCurrentPatch.compare_exchange_strong(expected, mCurrentBeforeRecall.load());
        emit PatchRecallFailed(patch);
    }
    // Cleared before the queued commands run: one of them may start a new recall, which sets the
    // flag again, and clearing it afterwards would hide that recall.
    mRecallInProgress.store(false);
    ProcessSurfaceCommands();
    emit PatchRecallComplete();
}

void cPatchIntermediate::TextUpdate(const cVXNetMessage& message, bool description)
{
    if (message.GetLength() < 2) {
        VX_REPORT_ERROR("Patch Intermediate: text update without a patch number dropped");
        return;
    }
    const UWORD patch = message.GetUWORD(0);
    if (!IsScene(patch, description ? "Description update" : "Name update"))
        return;
    const std::size_t field = description ? kDescriptionSize : kNameLength;
    // The text follows the two bytes of the scene number, so a message of exactly 2 bytes clears
    // it. The length was tested above, which keeps the subtraction from going below 0.
    const std::size_t size = std::min<std::size_t>(message.GetLength() - 2u, field);
    // An unchanged text ends here, so an edit made through this object and told back by the patch
    // manager is not signalled a second time.
    if (!StoreText(patch, size ? message.GetPayloadPointer(2) : nullptr, size, description))
        return;
    if (description)
        emit PatchDescriptionChanged(patch);
    else
        emit PatchNameChanged(patch);
}

// A write to the next scene's time changes that scene in the mirror. It is told first as the next
// time, then as the scene's own record, which carries the scene number in front. With no next
// scene the write is dropped.
void cPatchIntermediate::NextCrossfadeTimeReceived(cVXNetMessage& message)
{
    const UWORD next = GetNextPatch();
    if (next == kNoPatch)
        return;
    // Copied before the check, which can alter the message by clamping; InformValue is given both
    // what was written and what was kept.
    const cVXNetMessage written(message);
    if (!CheckParameterPayload(kObjectName, message, cPatchManager::kCrossfadeTimeRange))
        return;
    if (next < 1 || next > kNumberOfPatches) {
        VX_REPORT_ERROR("Patch Intermediate: crossfade time dropped");
        return;
    }
    const UWORD time = message.GetUWORD(0);
    bool changed = false;
    {
        QMutexLocker locker(&mMirrorLock);
        changed = mCrossfadeTimes[next - 1] != time;
        mCrossfadeTimes[next - 1] = time;
    }
    InformValue(message, &written);
    // The scene's own record follows only when it changed: a new subscriber is answered no record,
    // so the bus cannot know which scene's record it told last.
    if (!changed)
        return;
    cVXNetMessage change(4);
    change.SetConnectionId(kNoConnection);
    change.SetDestination(kNoHandle);
    change.SetSource(GetHandle());
    change.SetMethod(P_CROSSFADE_TIME);
    change.SetUWORD(next, 0);
    change.SetUWORD(time, 2);
    InformValue(change, nullptr);
}

// Takes a scene's record of number and time. The mirror is indexed below without a further test,
// so it depends on CheckRecordPayload having held the number to the scene range.
void cPatchIntermediate::CrossfadeTimeReceived(cVXNetMessage& message)
{
    const cVXNetMessage written(message);
    if (!CheckRecordPayload(kObjectName, message, 4,
                            { { 0, cPatchManager::kSceneRange }, { 2, cPatchManager::kCrossfadeTimeRange } }))
        return;
    const UWORD patch = message.GetUWORD(0);
    bool changed = false;
    {
        QMutexLocker locker(&mMirrorLock);
        changed = mCrossfadeTimes[patch - 1] != message.GetUWORD(2);
        mCrossfadeTimes[patch - 1] = message.GetUWORD(2);
    }
    // Keeps the next crossfade time in step when the record edited is that of the scene coming
    // next.
    if (patch == GetNextPatch())
        InformNextCrossfadeTime(patch);
    // A scene's record that stays as it was and was taken as written is told nobody: the bus
    // knows only the record told last, which may be another scene's. A clamped or cut one is
    // still told its writer.
    const bool asWritten =
        !message.WasClamped() && message.GetLength() == written.GetLength()
        && std::memcmp(message.GetPayloadPointer(0), written.GetPayloadPointer(0), message.GetLength()) == 0;
    if (changed || !asWritten)
        InformValue(message, &written);
}

// Runs queued surface commands in order until the queue is empty or a recall starts. With go,
// step, go queued, the first go sends a recall and returns; the step and the second go wait for
// RecallComplete, so the second go does not overtake the first recall.
void cPatchIntermediate::ProcessSurfaceCommands()
{
    while (!mSurfaceCommands.empty()) {
        const UWORD command = mSurfaceCommands.front();
        mSurfaceCommands.pop_front();
        if (command == P_SURFACE_RECALL_NEXT) {
            // A go recalls only a stored scene: an empty number of the all-scenes list (or a cue
            // naming a scene since deleted) recalls nothing, and the commands behind it run on, since
            // no recall completion will come to start them.
            const UWORD next = GetNextPatch();
            if (next >= 1 && next <= kNumberOfPatches && IsPatchAllocated(next)) {
                RecallPatch(next);
                return;
            }
            continue;
        }
        UWORD position = 0;
        {
            // IsPatchAllocated below takes the mirror lock while this one is held. The order is
            // playlist lock, then mirror lock; code taking them the other way round could deadlock
            // with it.
            QMutexLocker locker(&mPlaylistLock);
            const cPlaylist& list = ActivePlaylistLocked();
            position = mNextIndex;
            if (command == P_SURFACE_STEP_NEXT) {
                position = list.GetNextUsedIndex(position);
            } else if (command == P_SURFACE_STEP_PREVIOUS) {
                position = list.GetPreviousUsedIndex(position);
            } else {
                // Walks ahead over used entries until one names a stored scene. If entries 4 and 5
                // name deleted scenes and 6 a stored one, a step from 3 lands on 6. Getting the
                // same index back means the end of the list; the position then stays where it was.
                UWORD at = position;
                for (;;) {
                    const UWORD step = list.GetNextUsedIndex(at);
                    if (step == at)
                        break;
                    at = step;
                    const UWORD patch = list.GetEntry(at);
                    if (patch >= 1 && patch <= kNumberOfPatches && IsPatchAllocated(patch)) {
                        position = at;
                        break;
                    }
                }
            }
        }
        // Called after the playlist lock is released, since it takes that lock itself. A step that
        // found nowhere to go leaves the position equal and announces nothing; a step that moves
        // does not tell the crossfade time.
        MoveNextIndex(position, true, false);
    }
}
