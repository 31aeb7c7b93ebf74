/*
 * Keeps the scenes and recall filters of two patch managers, a master and a slave, in step. A
 * state machine driven by kTransitions first seeks both managers, sets the recall delegate, reads
 * the master's last recalled scene and both allocations, empties the slave and queues what the
 * master holds. After that each queued scene or filter is downloaded from its source into the
 * mTask members and uploaded to the other side, one task at a time. Answers and change notices
 * come in through EntrypointMessage, ActionTick starts the work when something is queued, and
 * ProcessEvent moves from state to state.
 */
#include "model/scenes/onlinepatchtransfermanager.h"

#include "model/scenes/patchintermediate.h"
#include "model/scenes/patchmanager.h"
#include "net/core/errorreport.h"
#include "net/core/netmethods.h"
#include "net/core/registryrouter.h"
#include "net/core/systembuilder.h"

#include <QMetaType>
#include <algorithm>
#include <cstring>

namespace {

using tState = cOnlinePatchTransferManager::eOnlinePatchTransferState;
using tAction = cOnlinePatchTransferManager::eOnlinePatchTransferAction;
using cOPTM = cOnlinePatchTransferManager;

constexpr UWORD kDownloadPatch = cPatchManager::M_PATCH_DOWNLOAD;                  // 0x104
constexpr UWORD kUploadStart = cPatchManager::M_PATCH_UPLOAD_START;                // 0x105
constexpr UWORD kUploadData = cPatchManager::M_PATCH_UPLOAD_DATA;                  // 0x106
constexpr UWORD kDeleteAll = cPatchManager::M_PATCH_DELETE_ALL;                    // 0x108
constexpr UWORD kSendAllocation = cPatchManager::M_PATCH_SEND_ALLOCATION;          // 0x114
constexpr UWORD kDownloadFilter = cPatchManager::M_PATCH_DOWNLOAD_RECALL_FILTER;   // 0x115
constexpr UWORD kUploadFilter = cPatchManager::M_PATCH_UPLOAD_RECALL_FILTER;       // 0x116
constexpr UWORD kSetRecallDelegate = cPatchManager::M_PATCH_SET_RECALL_DELEGATE;   // 0x117
// Not a patch manager method like the others but a parameter of the patch intermediate, set by
// sending its number as the method.
constexpr UWORD kIntermediateLastRecalled = cPatchIntermediate::P_CURRENT_PATCH;

constexpr UWORD kDeletePatch = cPatchManager::M_PATCH_DELETE;                      // 0x102

// Ties the parameter count to P_SLAVE_ALL_DELETED, which is also the upper end of the range that
// EntrypointMessage checks for its sender.
static_assert(cOPTM::kNumberOfParameters == IndexOf(cOPTM::P_SLAVE_ALL_DELETED, 1));

// A recall filter header is a two-byte scene number followed by a four-byte data length, both with
// the high byte first.
constexpr ULONG kFilterHeaderSize = 6;

// The state to enter and the action to perform once in it.
struct sTransition
{
    tState mState;
    tAction mAction;
};

// Indexed by state x 2 + event.
constexpr sTransition kTransitions[] = {
    { cOPTM::SEEKING_MASTER_STATE, cOPTM::SEEK_MASTER_ACTION }, { cOPTM::START_STATE, cOPTM::NO_ACTION },
    { cOPTM::SEEKING_SLAVE_STATE, cOPTM::SEEK_SLAVE_ACTION }, { cOPTM::START_STATE, cOPTM::NO_ACTION },
    { cOPTM::SETTING_EDITOR_RECALL_DELEGATE_STATE, cOPTM::SET_EDITOR_RECALL_DELEGATE_ACTION },
    { cOPTM::START_STATE, cOPTM::NO_ACTION },
    { cOPTM::GETTING_MASTER_LAST_RECALLED_PATCH_STATE, cOPTM::LINK_MASTER_LAST_RECALLED_PATCH_ACTION },
    { cOPTM::START_STATE, cOPTM::NO_ACTION },
    { cOPTM::SEEKING_SLAVE_PATCH_INTERMEDIATE_STATE, cOPTM::SEEK_SLAVE_PATCH_INTERMEDIATE_ACTION },
    { cOPTM::START_STATE, cOPTM::NO_ACTION },
    { cOPTM::GETTING_MASTER_PATCH_ALLOCATION_STATE, cOPTM::LINK_MASTER_PATCH_ALLOCATION_ACTION },
    { cOPTM::START_STATE, cOPTM::NO_ACTION },
    { cOPTM::GETTING_SLAVE_PATCH_ALLOCATION_STATE, cOPTM::LINK_SLAVE_PATCH_ALLOCATION_ACTION },
    { cOPTM::START_STATE, cOPTM::NO_ACTION },
    { cOPTM::CLEARING_SLAVE_PATCH_ALLOCATION_STATE, cOPTM::CLEAR_SLAVE_PATCH_ALLOCATION_ACTION },
    { cOPTM::START_STATE, cOPTM::NO_ACTION },
    { cOPTM::READY_FOR_TRANSFER_STATE, cOPTM::PREPARE_INITIAL_TANSFER_ACTION }, { cOPTM::START_STATE, cOPTM::NO_ACTION },
    { cOPTM::DOWNLOADING_STATE, cOPTM::START_DOWNLOAD_ACTION },
    { cOPTM::READY_FOR_TRANSFER_STATE, cOPTM::NO_ACTION },
    { cOPTM::UPLOADING_STATE, cOPTM::START_UPLOAD_ACTION }, { cOPTM::READY_FOR_TRANSFER_STATE, cOPTM::NO_ACTION },
    { cOPTM::DOWNLOADING_STATE, cOPTM::START_DOWNLOAD_ACTION },
    { cOPTM::READY_FOR_TRANSFER_STATE, cOPTM::NO_ACTION },
};
// The table has no state column, so a new state needs its success and failure entries at exactly
// its place in the enum order; otherwise the states after it would read the wrong pair.
static_assert(sizeof kTransitions / sizeof kTransitions[0] == 24, "two transitions per state");

} // namespace

// With `delegate` set, this program's own patch manager is the master and the unit's is the slave;
// without it the roles are swapped. The patch intermediate is sought on the slave's side in both
// cases. A path without a slash names an object of this program, which FoundObject relies on for
// its retries.
cOnlinePatchTransferManager::cOnlinePatchTransferManager(const std::string& unitName, bool delegate)
    : cOnlinePatchTransferManager(delegate ? std::string(cPatchManager::kObjectName)
                                           : unitName + "/" + cPatchManager::kObjectName,
                                  delegate ? unitName + "/" + cPatchManager::kObjectName
                                           : std::string(cPatchManager::kObjectName),
                                  delegate ? unitName + "/" + cPatchIntermediate::kObjectName
                                           : std::string(cPatchIntermediate::kObjectName),
                                  delegate)
{
}

cOnlinePatchTransferManager::cOnlinePatchTransferManager(const std::string& masterPath, const std::string& slavePath,
                                                         const std::string& intermediatePath, bool delegate)
    : QObject(nullptr)
    , cSeekObject(kObjectName, kNumberOfParameters, true, 0)
    , mDelegate(delegate)
    , mMasterPath(masterPath)
    , mSlavePath(slavePath)
    , mIntermediatePath(intermediatePath)
    , mTaskPatchContents(std::make_unique<cPatch>())
{
    // Events: the patch managers' scene and recall filter changed notices and their deletions of
    // all; the allocations and the last recalled scene are values.
    MarkParameterKinds({ { IndexOf(P_MASTER_PATCH_CHANGED), 4 }, { IndexOf(P_MASTER_ALL_DELETED), 2 } });
    // Signals with UWORD arguments can be queued to another thread only if Qt knows the type by
    // this name.
    qRegisterMetaType<UWORD>("UWORD");
    cRegistryLocker locker;
    ResetTask();
    // Starts the sequence: a success in START_STATE seeks the master, and everything after that is
    // driven by answers and ticks.
    ProcessEvent(SUCCESS_EVENT);
}

cOnlinePatchTransferManager::~cOnlinePatchTransferManager()
{
    cRegistryLocker locker;
    // Withdraws the delegate from the same manager that SetRecallDelegate told, while this object
    // is still registered. If the sequence never got that far, there is nothing to take back.
    if (mRecallDelegateSent) {
        if (mDelegate)
            SendWord(mMasterConnection, mMasterHandle, kSetRecallDelegate, kNoConnection);
        else
            SendWord(mSlaveConnection, mSlaveHandle, kSetRecallDelegate, kNoConnection);
    }
    Unregister();
}

const char* cOnlinePatchTransferManager::StateName(int state)
{
    // The names must stand in the order of the enum, since the state itself is the index; the same
    // goes for ActionName.
    static constexpr const char* kNames[] = { "START_STATE", "SEEKING_MASTER_STATE", "SEEKING_SLAVE_STATE",
                                              "SETTING_EDITOR_RECALL_DELEGATE_STATE",
                                              "GETTING_MASTER_LAST_RECALLED_PATCH_STATE",
                                              "SEEKING_SLAVE_PATCH_INTERMEDIATE_STATE",
                                              "GETTING_MASTER_PATCH_ALLOCATION_STATE",
                                              "GETTING_SLAVE_PATCH_ALLOCATION_STATE",
                                              "CLEARING_SLAVE_PATCH_ALLOCATION_STATE", "READY_FOR_TRANSFER_STATE",
                                              "DOWNLOADING_STATE", "UPLOADING_STATE" };
    return state >= 0 && state <= UPLOADING_STATE ? kNames[state] : "UNKNOWN_STATE";
}

const char* cOnlinePatchTransferManager::ActionName(int action)
{
    static constexpr const char* kNames[] = { "NO_ACTION", "SEEK_MASTER_ACTION", "SEEK_SLAVE_ACTION",
                                              "SET_EDITOR_RECALL_DELEGATE_ACTION",
                                              "LINK_MASTER_LAST_RECALLED_PATCH_ACTION",
                                              "SEEK_SLAVE_PATCH_INTERMEDIATE_ACTION",
                                              "LINK_MASTER_PATCH_ALLOCATION_ACTION",
                                              "LINK_SLAVE_PATCH_ALLOCATION_ACTION",
                                              "CLEAR_SLAVE_PATCH_ALLOCATION_ACTION", "PREPARE_INITIAL_TANSFER_ACTION",
                                              "START_DOWNLOAD_ACTION", "START_UPLOAD_ACTION" };
    return action >= 0 && action <= START_UPLOAD_ACTION ? kNames[action] : "UNKNOWN_ACTION";
}

const char* cOnlinePatchTransferManager::EventName(int event)
{
    return event == SUCCESS_EVENT ? "SUCCESS_EVENT" : event == FAILURE_EVENT ? "FAILURE_EVENT" : "UNKNOWN_EVENT";
}

// The new state is set before its action runs, because an action can raise the next event itself
// and come back in here: SET_EDITOR_RECALL_DELEGATE_ACTION does so at once, as does StartDownload
// when the queues are empty.
void cOnlinePatchTransferManager::ProcessEvent(eOnlinePatchTransferEvent event)
{
    // A failure before the initial copy is complete leaves it incomplete: the initial sequence
    // stops at the start, and a scene or recall filter that failed is missing on the slave. (An
    // empty set of queues also raises the failure event, to go back to waiting: not a failure.)
    const bool initialCopyRunning = !(mInitialPatchTransferFinished && mInitialRecallFilterTransferFinished);
    // Worked out before the transition, while mState still names the step that failed.
    const bool failed = event == FAILURE_EVENT && initialCopyRunning && mState != READY_FOR_TRANSFER_STATE
        && !mNothingToDownload;
    // Cleared before the action runs, so that a nested StartDownload can set it for its own event.
    mNothingToDownload = false;
    // For example, a failed download is state 10 and event 1, so entry 21: back to
    // READY_FOR_TRANSFER_STATE with no action.
    const sTransition& transition = kTransitions[mState * 2 + event];
    mState = transition.mState;
    PerformAction(transition.mAction);
    // The flag keeps later failures of the same initial copy from sending the signal again.
    if (failed && !mInitialTransferFailed) {
        mInitialTransferFailed = true;
        emit InitialTransferFailed();
    }
}

// Most actions send something and return, and the answer raises the next event. Those with nothing
// to wait for raise it themselves or leave the machine waiting for the tick.
void cOnlinePatchTransferManager::PerformAction(eOnlinePatchTransferAction action)
{
    switch (action) {
    case NO_ACTION:
        return;
    case SEEK_MASTER_ACTION:
        Seek(mMasterPath.c_str());
        return;
    case SEEK_SLAVE_ACTION:
        Seek(mSlavePath.c_str());
        return;
    case SEEK_SLAVE_PATCH_INTERMEDIATE_ACTION:
        Seek(mIntermediatePath.c_str());
        return;
    // No answer to the delegate message is awaited, so the step counts as done once it is sent.
    case SET_EDITOR_RECALL_DELEGATE_ACTION:
        SetRecallDelegate();
        ProcessEvent(SUCCESS_EVENT);
        return;
    // The link asks for the current value, and its arrival as P_MASTER_LAST_RECALLED is what ends
    // this state. The two allocation links below work the same way, but they stay in place and
    // keep the copies up to date.
    case LINK_MASTER_LAST_RECALLED_PATCH_ACTION:
        LinkToMe(mMasterPath, cPatchManager::P_RECALL, P_MASTER_LAST_RECALLED, 0, 0xFF);
        return;
    case LINK_MASTER_PATCH_ALLOCATION_ACTION:
        LinkToMe(mMasterPath, cPatchManager::P_ALLOCATION, P_MASTER_ALLOCATION, 0, 0xFF);
        return;
    case LINK_SLAVE_PATCH_ALLOCATION_ACTION:
        LinkToMe(mSlavePath, cPatchManager::P_ALLOCATION, P_SLAVE_ALLOCATION, 0, 0xFF);
        return;
    // The answer to this is not a reply but the slave's next allocation, which comes over the link
    // made one step earlier and moves the machine on.
    case CLEAR_SLAVE_PATCH_ALLOCATION_ACTION:
        Send(mSlaveConnection, mSlaveHandle, kDeleteAll, nullptr, 0);
        return;
    case PREPARE_INITIAL_TANSFER_ACTION:
        // Scene numbers start at 1 and the allocation array at 0, so scene 1 is entry 0.
        // StartDownload takes from the back of a queue, so the highest scene is copied first.
        for (UWORD patch = 1; patch <= kNumberOfPatches; ++patch) {
            if (mMasterAllocation[patch - 1]) {
                mMasterPatches.push_back(patch);
                mMasterRecallFilters.push_back(patch);
            }
        }
        mInitialPatchTotal = static_cast<UWORD>(mMasterPatches.size());
        mInitialRecallFilterTotal = static_cast<UWORD>(mMasterRecallFilters.size());
        // With no scenes on the master there will be no upload whose end could close the initial
        // copy, so it is closed here and the links for later changes are made.
        if (mInitialPatchTotal == 0) {
            FinishInitialPatchTransfer();
            if (mInitialRecallFilterTotal == 0)
                FinishInitialRecallFilterTransfer();
        }
        return;
    case START_DOWNLOAD_ACTION:
        StartDownload();
        return;
    case START_UPLOAD_ACTION:
        StartUpload();
        return;
    }
}

// With the paths of the first constructor, it is this program's own manager that is told the other
// unit's connection, whichever role it has.
void cOnlinePatchTransferManager::SetRecallDelegate()
{
    if (mDelegate)
        SendWord(mMasterConnection, mMasterHandle, kSetRecallDelegate, mSlaveConnection);
    else
        SendWord(mSlaveConnection, mSlaveHandle, kSetRecallDelegate, mMasterConnection);
    mRecallDelegateSent = true;
    const std::string& a = mDelegate ? mMasterPath : mSlavePath;
    const std::string& b = mDelegate ? mSlavePath : mMasterPath;
    // Recalls go from the manager holding the delegate to the other one, and the notice that a
    // recall has finished comes back the opposite way. Both links run directly between the
    // managers, not through this object.
    AddParameterLinkingCommand(a.c_str(), cPatchManager::P_RECALL, b.c_str(), cPatchManager::P_RECALL, true, 0, 0);
    AddParameterLinkingCommand(b.c_str(), cPatchManager::P_RECALL_FINISHED, a.c_str(), cPatchManager::P_RECALL_FINISHED,
                               true, 0, 0);
}

// Makes a link from a manager's parameter to one of this object's. An `unlink` of 0xFF takes the
// link away again, and a `sendCurrent` of 0xFF asks for the present value at once.
void cOnlinePatchTransferManager::LinkToMe(const std::string& source, cParameterMethod sourceMethod,
                                           cParameterMethod myMethod, UBYTE unlink, UBYTE sendCurrent)
{
    AddParameterLinkingCommand(source.c_str(), sourceMethod, mObjectName, myMethod, false, unlink, sendCurrent);
}

bool cOnlinePatchTransferManager::IsSeekingState(eOnlinePatchTransferState state)
{
    return state == SEEKING_MASTER_STATE || state == SEEKING_SLAVE_STATE
        || state == SEEKING_SLAVE_PATCH_INTERMEDIATE_STATE;
}

// Has a meaning only in the seeking states; in any other state it falls through to the
// intermediate's path.
const std::string& cOnlinePatchTransferManager::SoughtPath() const
{
    return mState == SEEKING_MASTER_STATE ? mMasterPath : mState == SEEKING_SLAVE_STATE ? mSlavePath : mIntermediatePath;
}

// Takes the answer of each seek; mState tells which of the three objects it was for.
void cOnlinePatchTransferManager::FoundObject(const char* name, UWORD connectionId, UWORD handle)
{
    if (!name || name[0] == '\0' || connectionId == kNoConnection || handle == kNoHandle) {
        // Only this program's own objects can appear late.
        if (IsSeekingState(mState) && mSeekRetries < kMaxSeekRetries
            && SoughtPath().find('/') == std::string::npos) {
            // Sought again from the tick.
            ++mSeekRetries;
            // The countdown only marks the time; ActionTick sends the seek again, and the state
            // stays as it is meanwhile.
            mSeekRetryCountdown = kSeekRetryTicks;
            return;
        }
        VX_REPORT_ERROR("Online patch transfer: \"%s\" not found in %s",
                        name && name[0] ? name : SoughtPath().c_str(), StateName(mState));
        // Retries are used up or the object belongs to another unit: the sequence falls back to
        // START_STATE, and ActionTick does not start it again from there.
        ProcessEvent(FAILURE_EVENT);
        return;
    }
    // Retries are counted for one object at a time, so the next seek gets the full number again.
    mSeekRetries = 0;
    switch (mState) {
    case SEEKING_MASTER_STATE:
        mMasterConnection = connectionId;
        mMasterHandle = handle;
        break;
    case SEEKING_SLAVE_STATE:
        mSlaveConnection = connectionId;
        mSlaveHandle = handle;
        break;
    case SEEKING_SLAVE_PATCH_INTERMEDIATE_STATE:
        // Passes on the master's last recalled scene, read one step before, so that the slave's
        // side starts from the same current scene.
        SendWord(connectionId, handle, kIntermediateLastRecalled, mLastRecalledPatch);
        break;
    default:
        break;
    }
    ProcessEvent(SUCCESS_EVENT);
}

// One byte for each scene, not zero when the scene exists; byte 0 stands for scene 1. A short
// message leaves the old copy untouched and returns false, so no state moves on it.
bool cOnlinePatchTransferManager::ReadAllocation(const cVXNetMessage& message,
                                                 std::array<bool, kNumberOfPatches>& allocation)
{
    if (message.GetLength() < kNumberOfPatches) {
        VX_REPORT_ERROR("Online patch transfer: allocation of %u bytes dropped", message.GetLength());
        return false;
    }
    for (int i = 0; i < kNumberOfPatches; ++i)
        allocation[static_cast<std::size_t>(i)] = message.GetUBYTE(static_cast<UWORD>(i)) != 0;
    return true;
}

// Notes a change to be copied. `queue` belongs to the side that changed and `other` to the
// opposite direction.
void cOnlinePatchTransferManager::Queue(std::vector<UWORD>& queue, std::vector<UWORD>& other,
                                        const cVXNetMessage& message)
{
    if (message.GetLength() < 2) {
        VX_REPORT_ERROR("Online patch transfer: change without a scene number dropped");
        return;
    }
    const UWORD patch = message.GetUWORD(0);
    if (patch < 1 || patch > kNumberOfPatches) {
        VX_REPORT_ERROR("Online patch transfer: change of scene %u dropped", patch);
        return;
    }
    // The latest change wins: if scene 7 waits to go from slave to master and is then changed on
    // the master, the first copy is dropped and 7 is queued from the master. A scene already in
    // its own queue moves to the back, so it is held once and copied next.
    std::erase(other, patch);
    std::erase(queue, patch);
    queue.push_back(patch);
}

void cOnlinePatchTransferManager::AllDeleted(bool onMaster)
{
    if (!mInitialPatchTransferFinished)
        return; // the initial transfer empties the slave itself
    // What either side changed before is gone with the scenes of both.
    for (std::vector<UWORD>* queue : { &mMasterPatches, &mSlavePatches, &mMasterRecallFilters, &mSlaveRecallFilters })
        queue->clear();
    // The running download is left to finish, and StartUpload then drops its result. In
    // UPLOADING_STATE there is nothing left to hold back, since StartUpload sends the whole copy
    // before it returns.
    if (mState == DOWNLOADING_STATE)
        mTaskVoid = true;
    // The side that reported the deletion is already empty; the other one is emptied to match.
    if (onMaster)
        Send(mSlaveConnection, mSlaveHandle, kDeleteAll, nullptr, 0);
    else
        Send(mMasterConnection, mMasterHandle, kDeleteAll, nullptr, 0);
}

bool cOnlinePatchTransferManager::FromItsPatchManager(const cVXNetMessage& message) const
{
    // The master's parameters from the master, the slave's from the slave: what they tell sets
    // the copies, deletions and the emptying of a whole scene store going the other way.
    const UWORD method = message.GetMethod();
    // Any parameter not named here counts as the master's, so a new slave parameter must be added
    // to this list or its messages are dropped.
    const bool fromSlave = method == P_SLAVE_ALLOCATION || method == P_SLAVE_PATCH_CHANGED
        || method == P_SLAVE_FILTER_CHANGED || method == P_SLAVE_ALL_DELETED;
    const UWORD connection = fromSlave ? mSlaveConnection : mMasterConnection;
    const UWORD handle = fromSlave ? mSlaveHandle : mMasterHandle;
    // Until the manager has been found its handle is kNoHandle, and nothing is accepted in its
    // name.
    if (handle != kNoHandle && message.GetSource() == handle && message.GetConnectionId() == connection)
        return true;
    VX_REPORT_ERROR("Online patch transfer: parameter 0x%04X from object %d on connection %d dropped: only the %s "
                    "patch manager tells it",
                    method, message.GetSource(), message.GetConnectionId(), fromSlave ? "slave's" : "master's");
    return false;
}

// Sorts incoming messages: the parameters from both managers, the answers to the running transfer,
// and the rest, such as the answers to seeks, for the base class.
void cOnlinePatchTransferManager::EntrypointMessage(cVXNetMessage& message)
{
    // The range test works because the numbers of all the manager parameters lie between these
    // two; one placed outside would go unchecked.
    if (message.GetMethod() >= P_MASTER_ALLOCATION && message.GetMethod() <= P_SLAVE_ALL_DELETED
        && !FromItsPatchManager(message))
        return;
    switch (message.GetMethod()) {
    case P_MASTER_ALLOCATION:
        // The copy is renewed whenever an allocation arrives, but it counts as an event only in
        // the state that waits for it. Later updates must not push the machine on.
        if (ReadAllocation(message, mMasterAllocation) && mState == GETTING_MASTER_PATCH_ALLOCATION_STATE)
            ProcessEvent(SUCCESS_EVENT);
        return;
    case P_SLAVE_ALLOCATION:
        if (ReadAllocation(message, mSlaveAllocation)
            && (mState == GETTING_SLAVE_PATCH_ALLOCATION_STATE || mState == CLEARING_SLAVE_PATCH_ALLOCATION_STATE))
            ProcessEvent(SUCCESS_EVENT);
        return;
    case P_MASTER_PATCH_CHANGED:
        Queue(mMasterPatches, mSlavePatches, message);
        return;
    case P_SLAVE_PATCH_CHANGED:
        Queue(mSlavePatches, mMasterPatches, message);
        return;
    case P_MASTER_FILTER_CHANGED:
        Queue(mMasterRecallFilters, mSlaveRecallFilters, message);
        return;
    case P_SLAVE_FILTER_CHANGED:
        Queue(mSlaveRecallFilters, mMasterRecallFilters, message);
        return;
    case P_MASTER_ALL_DELETED:
    case P_SLAVE_ALL_DELETED:
        AllDeleted(message.GetMethod() == P_MASTER_ALL_DELETED);
        return;
    case P_MASTER_LAST_RECALLED:
        // The value is needed once; one that arrives after the state has passed is ignored.
        if (mState != GETTING_MASTER_LAST_RECALLED_PATCH_STATE)
            return;
        if (message.GetLength() < 2) {
            VX_REPORT_ERROR("Online patch transfer: last recalled scene without a number dropped");
            return;
        }
        mLastRecalledPatch = message.GetUWORD(0);
        // Takes the link away again, since later recalls are of no interest here.
        LinkToMe(mMasterPath, cPatchManager::P_RECALL, P_MASTER_LAST_RECALLED, 0xFF, 0);
        ProcessEvent(SUCCESS_EVENT);
        return;
    case M_REPLY_OK:
    case M_REPLY_FAIL:
        // Outside a transfer a reply can be the answer to a seek, which the base class has to see.
        if (mState != DOWNLOADING_STATE && mState != UPLOADING_STATE)
            break;
        if (!FromTaskPatchManager(message))
            return;
        if (message.GetMethod() == M_REPLY_OK) {
            if (mState == DOWNLOADING_STATE)
                DownloadOKMessage(message);
            else
                UploadOKMessage();
        } else if (mState == DOWNLOADING_STATE) {
            // The scene was taken from its queue when the download began, so a refused one is not
            // tried again until it is reported changed. The next tick goes on with what is still
            // queued.
            ResetTask();
            ProcessEvent(FAILURE_EVENT);
        } else {
            UploadRefusedMessage();
        }
        return;
    default:
        break;
    }
    cSeekObject::EntrypointMessage(message);
}

// Does two jobs: it repeats a failed seek when the countdown runs out, and it wakes the transfer
// when work is queued.
void cOnlinePatchTransferManager::ActionTick()
{
    if (mSeekRetryCountdown > 0 && --mSeekRetryCountdown == 0 && IsSeekingState(mState)) {
        // The machine already stands in the seeking state, so just the action is repeated; an
        // event would move it on.
        const eOnlinePatchTransferAction seek = mState == SEEKING_MASTER_STATE ? SEEK_MASTER_ACTION
            : mState == SEEKING_SLAVE_STATE                                  ? SEEK_SLAVE_ACTION
                                                                             : SEEK_SLAVE_PATCH_INTERMEDIATE_ACTION;
        PerformAction(seek);
        return;
    }
    if (mState != READY_FOR_TRANSFER_STATE)
        return;
    // Needed only to leave the idle state: after an upload succeeds, the transition goes straight
    // to the next download.
    if (!mMasterPatches.empty() || !mSlavePatches.empty() || !mMasterRecallFilters.empty()
        || !mSlaveRecallFilters.empty())
        ProcessEvent(SUCCESS_EVENT);
}

// Picks the next task and asks its source for the contents. All queued scenes go before any recall
// filter, and the master's before the slave's.
void cOnlinePatchTransferManager::StartDownload()
{
    // Clears what the last task left behind, so the counts and the buffer start from zero for the
    // new download.
    ResetTask();
    // Changes queued during the initial transfer can make the queue longer than the total.
    auto done = [](UWORD total, std::size_t remaining) {
        // With a total of 10 and 8 remaining this gives 2; with 12 remaining it gives 0, where the
        // plain unsigned subtraction would wrap to a huge number.
        return static_cast<UWORD>(remaining < total ? total - remaining : 0);
    };
    // Must not be called on an empty queue; each use below follows a test for that.
    auto take = [](std::vector<UWORD>& queue) {
        const UWORD patch = queue.back();
        queue.pop_back();
        return patch;
    };
    // Indexed by mTaskDirection: 0 takes from the slave, 1 from the master.
    const UWORD sourceConnection[2] = { mSlaveConnection, mMasterConnection };
    const UWORD sourceHandle[2] = { mSlaveHandle, mMasterHandle };
    if (!mMasterPatches.empty()) {
        // Sent before the scene is taken from the queue, so the first report of a copy of 10
        // scenes is 0 of 10.
        if (!mInitialPatchTransferFinished)
            emit PatchTransferProgress(done(mInitialPatchTotal, mMasterPatches.size()), mInitialPatchTotal);
        mTaskPatch = take(mMasterPatches);
        mTaskDirection = 1;
        // Remembered until the queues run empty, when UploadOKMessage asks the side that received
        // scenes for its allocation.
        mPatchesSentToSlave = true;
        mTaskKind = TASK_PATCH;
    } else if (!mSlavePatches.empty()) {
        mTaskPatch = take(mSlavePatches);
        mTaskDirection = 0;
        mPatchesSentToMaster = true;
        mTaskKind = TASK_PATCH;
    } else if (!mMasterRecallFilters.empty()) {
        if (!mInitialRecallFilterTransferFinished)
            emit RecallFilterTransferProgress(done(mInitialRecallFilterTotal, mMasterRecallFilters.size()),
                                              mInitialRecallFilterTotal);
        mTaskPatch = take(mMasterRecallFilters);
        mTaskDirection = 1;
        mTaskKind = TASK_RECALL_FILTER;
    } else if (!mSlaveRecallFilters.empty()) {
        mTaskPatch = take(mSlaveRecallFilters);
        mTaskDirection = 0;
        mTaskKind = TASK_RECALL_FILTER;
    } else {
        // Set before the event, so that ProcessEvent takes this as a return to waiting and not as
        // a failed copy.
        mNothingToDownload = true;
        ProcessEvent(FAILURE_EVENT);
        return;
    }
    SendWord(sourceConnection[mTaskDirection], sourceHandle[mTaskDirection],
             mTaskKind == TASK_PATCH ? kDownloadPatch : kDownloadFilter, mTaskPatch);
}

// Gives up the running task and goes back to waiting. The report comes before ResetTask, which
// sets mTaskPatch to 0.
void cOnlinePatchTransferManager::FailDownload(const char* why)
{
    VX_REPORT_ERROR("Online patch transfer of scene %u failed: %s", mTaskPatch, why);
    ResetTask();
    ProcessEvent(FAILURE_EVENT);
}

// A download comes as several OK replies: the first is a header that announces the length, and the
// following ones carry the data in order. It is complete when mTaskReceived reaches the announced
// length.
void cOnlinePatchTransferManager::DownloadOKMessage(const cVXNetMessage& message)
{
    ++mTaskMessageCount;
    if (mTaskKind == TASK_PATCH) {
        cPatch& patch = *mTaskPatchContents;
        if (mTaskMessageCount == 1) {
            if (message.GetLength() != cPatch::kHeaderMessageSize)
                return FailDownload("scene header of the wrong size");
            // The announced length is checked on the raw message, before unpacking puts it into
            // the scene and the later steps count on it.
            if (message.GetULONG(316) > cPatch::kDataSize)
                return FailDownload("scene data longer than a scene holds");
            patch.UnpackHeaderFromMessage(message);
            mTaskExpectedLength = patch.mDataLength;
        } else {
            // mTaskReceived never exceeds the expected length, so this difference cannot wrap.
            // With 300 bytes announced and 200 received, a message of 101 fails the task.
            if (message.GetLength() > mTaskExpectedLength - mTaskReceived)
                return FailDownload("more scene data than announced");
            // AppendDataFromMessage moves mTaskReceived on itself; the recall filter branch below
            // does that by hand.
            if (!patch.AppendDataFromMessage(message, mTaskReceived))
                return FailDownload("scene data past the data area");
        }
        // A scene with no data is complete with its header alone, and StartUpload then turns it
        // into a deletion.
        if (mTaskReceived == mTaskExpectedLength)
            ProcessEvent(SUCCESS_EVENT);
        return;
    }
    if (mTaskKind == TASK_RECALL_FILTER) {
        if (mTaskMessageCount == 1) {
            if (message.GetLength() < kFilterHeaderSize)
                return FailDownload("recall filter header too short");
            mTaskExpectedLength = message.GetULONG(2);
            // Checked before the buffer is made, so a wrong length cannot ask for a huge
            // allocation.
            if (mTaskExpectedLength > kMaxRecallFilterSize)
                return FailDownload("recall filter longer than the limit");
            mTaskBuffer = QByteArray(static_cast<qsizetype>(mTaskExpectedLength), '\0');
        } else {
            const ULONG count = message.GetLength();
            if (count > mTaskExpectedLength - mTaskReceived)
                return FailDownload("more recall filter data than announced");
            // An empty message adds nothing and is passed over, with no copy from its payload.
            if (count)
                std::memcpy(mTaskBuffer.data() + mTaskReceived, message.GetPayloadPointer(0), count);
            mTaskReceived += count;
        }
        if (mTaskReceived == mTaskExpectedLength)
            ProcessEvent(SUCCESS_EVENT);
        return;
    }
    VX_REPORT_ERROR("Download message received with no transfer task in progress");
}

// Sends the downloaded contents to the side they did not come from: direction 1 goes to the slave,
// 0 to the master.
void cOnlinePatchTransferManager::StartUpload()
{
    const UWORD connection = mTaskDirection == 1 ? mSlaveConnection : mMasterConnection;
    const UWORD handle = mTaskDirection == 1 ? mSlaveHandle : mMasterHandle;
    // All scenes were deleted while this one was on its way, so its contents are thrown away. The
    // closing work in UploadOKMessage must still run, or the allocations would not be asked for
    // when this was the last scene.
    if (mTaskVoid && mTaskKind != TASK_NONE) {
        UploadOKMessage(); // as if the destination had answered
        return;
    }
    if (mTaskKind == TASK_PATCH && mTaskPatchContents->mDataLength == 0) {
        // The source holds no scene (deleted, or never stored): the destination's goes too; an
        // empty record stored in its place would be an unlisted scene file.
        SendWord(connection, handle, kDeletePatch, mTaskPatch);
        UploadOKMessage(); // as if the destination had answered
        return;
    }
    if (mTaskKind == TASK_PATCH) {
        // The order is fixed: the scene number, then the header, then the data. Everything goes
        // out without waiting in between, and the first OK that arrives in UPLOADING_STATE ends
        // the task.
        SendWord(connection, handle, kUploadStart, mTaskPatch);
        cVXNetMessage& header = PrepareReply(connection, handle, kUploadData, 0);
        mTaskPatchContents->PackHeaderIntoMessage(header);
        SendNetMessage(header);
        ULONG offset = 0;
        // The limit keeps the reading inside the scene's data area. PackDataIntoMessage has to
        // move `offset` on, since nothing else in the loop does.
        const ULONG length = std::min(mTaskPatchContents->mDataLength, cPatch::kDataSize);
        while (offset < length) {
            cVXNetMessage& chunk = PrepareReply(connection, handle, kUploadData, 0);
            mTaskPatchContents->PackDataIntoMessage(chunk, offset);
            SendNetMessage(chunk);
        }
        return;
    }
    if (mTaskKind == TASK_RECALL_FILTER) {
        const ULONG length = static_cast<ULONG>(mTaskBuffer.size());
        // Scene 300 with 5 bytes of data gives 01 2C 00 00 00 05. StartUpload writes the layout
        // that DownloadOKMessage reads, where the length starts at byte 2.
        const UBYTE header[kFilterHeaderSize] = { UBYTE(mTaskPatch >> 8), UBYTE(mTaskPatch), UBYTE(length >> 24),
                                                  UBYTE(length >> 16), UBYTE(length >> 8), UBYTE(length) };
        Send(connection, handle, kUploadFilter, header, kFilterHeaderSize);
        // The last slice carries whatever is left over; a filter of length 0 sends its header and
        // no slices.
        for (ULONG offset = 0; offset < length; offset += cPatch::kSliceSize) {
            const ULONG count = std::min<ULONG>(cPatch::kSliceSize, length - offset);
            Send(connection, handle, kUploadFilter, reinterpret_cast<const UBYTE*>(mTaskBuffer.constData()) + offset,
                 static_cast<UWORD>(count));
        }
        return;
    }
    VX_REPORT_ERROR("Trying to start upload with no transfer task in progress");
}

// Closes a finished task and starts the next. Besides the destination's answer, StartUpload calls
// it directly for tasks that have no answer to wait for.
void cOnlinePatchTransferManager::UploadOKMessage()
{
    if (mTaskKind == TASK_PATCH) {
        // Scenes are copied one by one, so the allocations are asked for once at the end of a run
        // and not after each scene, and just from the sides that received something.
        if (mMasterPatches.empty() && mSlavePatches.empty()) {
            if (mPatchesSentToMaster) {
                mPatchesSentToMaster = false;
                Send(mMasterConnection, mMasterHandle, kSendAllocation, nullptr, 0);
            }
            if (mPatchesSentToSlave) {
                mPatchesSentToSlave = false;
                Send(mSlaveConnection, mSlaveHandle, kSendAllocation, nullptr, 0);
            }
            // The first time the scene queues run empty, the initial copy is complete.
            if (!mInitialPatchTransferFinished)
                FinishInitialPatchTransfer();
        }
    } else if (mTaskKind == TASK_RECALL_FILTER) {
        if (mMasterRecallFilters.empty() && mSlaveRecallFilters.empty() && !mInitialRecallFilterTransferFinished)
            FinishInitialRecallFilterTransfer();
    } else {
        VX_REPORT_ERROR("Upload message received with no transfer task in progress");
    }
    ResetTask();
    // From UPLOADING_STATE this leads into StartDownload, which takes the next task or, with empty
    // queues, returns the machine to waiting.
    ProcessEvent(SUCCESS_EVENT);
}

// Reports a refused upload and goes back to waiting. The refused scene or filter is not queued
// again, and the task's contents stay until the next StartDownload resets them.
void cOnlinePatchTransferManager::UploadRefusedMessage()
{
    const bool byMaster = mTaskDirection == 0;
    if (mTaskKind == TASK_PATCH || mTaskKind == TASK_RECALL_FILTER) {
        const bool recallFilter = mTaskKind == TASK_RECALL_FILTER;
        VX_REPORT_ERROR("Online patch transfer: %s %u refused by the %s's patch manager",
                        recallFilter ? "the recall filter of scene" : "scene", mTaskPatch, byMaster ? "master" : "slave");
        emit UploadRefused(mTaskPatch, recallFilter, byMaster);
    }
    ProcessEvent(FAILURE_EVENT);
}

// The two comparisons agree in two cases: downloading with direction 1, where the master is the
// source, and uploading with direction 0, where it is the destination. In the other two cases the
// slave was asked. A late answer from the wrong side must not count towards the running task.
bool cOnlinePatchTransferManager::FromTaskPatchManager(const cVXNetMessage& message) const
{
    // Downloads come from the source, uploads go to the destination: direction 1 takes from the
    // master and gives to the slave.
    const bool master = (mState == DOWNLOADING_STATE) == (mTaskDirection == 1);
    const UWORD connection = master ? mMasterConnection : mSlaveConnection;
    const UWORD handle = master ? mMasterHandle : mSlaveHandle;
    if (message.GetSource() == handle && message.GetConnectionId() == connection)
        return true;
    VX_REPORT_ERROR("Online patch transfer: answer 0x%04X from object %d on connection %d dropped: the %s's patch "
                    "manager was asked",
                    message.GetMethod(), message.GetSource(), message.GetConnectionId(), master ? "master" : "slave");
    return false;
}

// Forgets the contents and progress of a task. mTaskKind keeps its last value until StartDownload
// picks the next task.
void cOnlinePatchTransferManager::ResetTask()
{
    mTaskVoid = false;
    mTaskPatch = 0;
    mTaskDirection = 1;
    mTaskReceived = 0;
    mTaskExpectedLength = 0;
    mTaskMessageCount = 0;
    mTaskBuffer.clear();
    mTaskPatchContents->Clear();
}

// Marks the scenes as copied and makes the links that keep both sides in step from then on. The
// change and deletion notices are events, so no current value is asked for.
void cOnlinePatchTransferManager::FinishInitialPatchTransfer()
{
    mInitialPatchTransferFinished = true;
    emit InitialPatchTranferFinished();
    LinkToMe(mMasterPath, cPatchManager::P_CONTENT_CHANGED, P_MASTER_PATCH_CHANGED, 0, 0);
    LinkToMe(mSlavePath, cPatchManager::P_CONTENT_CHANGED, P_SLAVE_PATCH_CHANGED, 0, 0);
    LinkToMe(mMasterPath, cPatchManager::P_ALL_DELETED, P_MASTER_ALL_DELETED, 0, 0);
    LinkToMe(mSlavePath, cPatchManager::P_ALL_DELETED, P_SLAVE_ALL_DELETED, 0, 0);
    // Names, descriptions and crossfade times are linked from manager to manager, so a change to
    // one of them does not pass through the queues here.
    for (UWORD method : { cPatchManager::P_NAME, cPatchManager::P_DESCRIPTION, cPatchManager::P_CROSSFADE_TIME })
        AddParameterLinkingCommand(mMasterPath.c_str(), cParameterMethod(method), mSlavePath.c_str(),
                                   cParameterMethod(method), true, 0, 0);
}

// Does the same for the recall filters, which finish after the scenes because StartDownload serves
// the scene queues first.
void cOnlinePatchTransferManager::FinishInitialRecallFilterTransfer()
{
    mInitialRecallFilterTransferFinished = true;
    emit InitialRecallFilterTranferFinished();
    LinkToMe(mMasterPath, cPatchManager::P_RECALL_FILTER_CHANGED, P_MASTER_FILTER_CHANGED, 0, 0);
    LinkToMe(mSlavePath, cPatchManager::P_RECALL_FILTER_CHANGED, P_SLAVE_FILTER_CHANGED, 0, 0);
}

// Sends one message with exactly `length` bytes of payload; `payload` may be null when the length
// is 0, since it is not read then.
void cOnlinePatchTransferManager::Send(UWORD connectionId, UWORD handle, UWORD method, const UBYTE* payload, UWORD length)
{
    cVXNetMessage& message = PrepareReply(connectionId, handle, method, length);
    if (length)
        std::memcpy(message.GetPayloadPointer(0), payload, length);
    SendNetMessage(message);
}

// Sends a 16-bit value with the high byte first: 300 goes out as 01 2C.
void cOnlinePatchTransferManager::SendWord(UWORD connectionId, UWORD handle, UWORD method, UWORD value)
{
    const UBYTE payload[2] = { UBYTE(value >> 8), UBYTE(value & 0xFF) };
    Send(connectionId, handle, method, payload, 2);
}
