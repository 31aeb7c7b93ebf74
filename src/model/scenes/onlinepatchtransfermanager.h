// "Online Patch Transfer Manager": keeps the editor's scenes in step with a connected unit's. It
// finds the unit's patch manager (the master) and the editor's own (the slave), sets up the recall
// delegate between them, passes the master's last recalled scene to the patch intermediate, clears
// the slave and copies every scene the master holds, then every recall filter, to the slave. After
// that initial transfer it copies each scene or recall filter that changes on either side to the
// other. One scene or filter moves at a time, as a download from its source followed by an upload
// to its destination, on a table-driven state machine.
//
// Parameters (received through links, eParameter): the master's and the slave's allocation, scene
// changed and recall filter changed, the master's last recalled scene, and the notices of each that
// all its scenes were deleted.
//
// More than one editor on a unit: a scene or recall filter an editor brings to the unit is told by
// the unit's patch manager to every other holder (not back to the editor that brought it), so each
// other editor's transfer copies it too; a scene deleted on one side (a download that finds no
// scene) is deleted on the other, not stored there as an empty record; and the deletion of all the
// scenes of one side (another editor connecting as master empties the unit's) empties the other
// side, whichever is the master, the scenes that follow arriving one by one; the changes waiting to
// be copied either way then are void. A change noticed on one side for a scene waiting to be copied
// from the other takes its place (the later change wins).
//
// Its parameters are taken only from the patch manager each belongs to (the connection and handle
// found for it): another object or a peer that writes them is reported and changes nothing.
//
// Transfers are bounded: scene data at 0x1F800 bytes, a recall filter at kMaxRecallFilterSize; a
// larger announcement or more data than announced fails that transfer (its failure event), and
// nothing is written past a buffer. Runs on the message pump; the signals are emitted there.
//
// Which side wins: with the delegate flag clear (the editor connected as slave) the unit's patch
// manager is the master and the editor's own the slave; with the flag set (connected as master)
// the editor's own patch manager is the master and the unit's the slave, so that the editor's
// scenes replace the unit's. Either way the editor's patch manager is the one given the recall
// delegate, and the patch intermediate told the last recalled scene is the slave side's.
//
// A failure before both initial transfers have finished (an object not found, a refused or broken
// download or upload) is announced with InitialTransferFailed(): the initial copy is then
// incomplete. An upload the destination refuses (M_REPLY_FAIL), at any time, is reported and
// announced with UploadRefused: the two sides then hold different scenes (or recall filters) under
// that number. The answers to a download and an upload are taken only from the patch manager
// asked (its connection and handle); any other object's is reported and dropped. An object of another unit ("<unit>/...") that is not found is not sought again: it
// exists from the unit's start, unlike the editor's own patch intermediate.
#pragma once

#include "net/core/parameteraddress.h"
#include "model/scenes/patch.h"
#include "net/core/seekobject.h"

#include <QByteArray>
#include <QObject>
#include <array>
#include <memory>
#include <string>
#include <vector>

class cOnlinePatchTransferManager : public QObject, public cSeekObject
{
    Q_OBJECT
public:
    static constexpr char kObjectName[] = "Online Patch Transfer Manager";
    // Its parameters: what the patch managers' links inform it of (allocation: 500 flags; scene
    // and recall filter changed: UWORD scene; last recalled: UWORD scene).
    enum eParameter : UWORD
    {
        P_MASTER_ALLOCATION = 0x1000,
        P_SLAVE_ALLOCATION = 0x1001,
        P_MASTER_PATCH_CHANGED = 0x1002,
        P_SLAVE_PATCH_CHANGED = 0x1003,
        P_MASTER_FILTER_CHANGED = 0x1004,
        P_SLAVE_FILTER_CHANGED = 0x1005,
        P_MASTER_LAST_RECALLED = 0x1006,
        P_MASTER_ALL_DELETED = 0x1007,
        P_SLAVE_ALL_DELETED = 0x1008,
    };
    static constexpr UWORD kNumberOfParameters = 9;
    static constexpr int kNumberOfPatches = 500;
    static constexpr ULONG kMaxRecallFilterSize = 15000;
    // An object not found while seeking is sought again every kSeekRetryTicks ticks, up to
    // kMaxSeekRetries times (the editor's own patch intermediate appears only once its initial
    // enquiry is complete, which may come after the connection); then the transfer stops.
    static constexpr int kSeekRetryTicks = 12;
    static constexpr int kMaxSeekRetries = 75;

    enum eOnlinePatchTransferEvent : int
    {
        SUCCESS_EVENT = 0,
        FAILURE_EVENT = 1,
    };

    enum eOnlinePatchTransferAction : int
    {
        NO_ACTION = 0,
        SEEK_MASTER_ACTION,
        SEEK_SLAVE_ACTION,
        SET_EDITOR_RECALL_DELEGATE_ACTION,
        LINK_MASTER_LAST_RECALLED_PATCH_ACTION,
        SEEK_SLAVE_PATCH_INTERMEDIATE_ACTION,
        LINK_MASTER_PATCH_ALLOCATION_ACTION,
        LINK_SLAVE_PATCH_ALLOCATION_ACTION,
        CLEAR_SLAVE_PATCH_ALLOCATION_ACTION,
        PREPARE_INITIAL_TANSFER_ACTION,
        START_DOWNLOAD_ACTION,
        START_UPLOAD_ACTION,
    };

    enum eOnlinePatchTransferState : int
    {
        START_STATE = 0,
        SEEKING_MASTER_STATE,
        SEEKING_SLAVE_STATE,
        SETTING_EDITOR_RECALL_DELEGATE_STATE,
        GETTING_MASTER_LAST_RECALLED_PATCH_STATE,
        SEEKING_SLAVE_PATCH_INTERMEDIATE_STATE,
        GETTING_MASTER_PATCH_ALLOCATION_STATE,
        GETTING_SLAVE_PATCH_ALLOCATION_STATE,
        CLEARING_SLAVE_PATCH_ALLOCATION_STATE,
        READY_FOR_TRANSFER_STATE,
        DOWNLOADING_STATE,
        UPLOADING_STATE,
    };

    // Without the delegate flag: the master "<unit>/Patch Manager", the slave the local "Patch
    // Manager" and the local "Patch Intermediate". With it: the master the local "Patch Manager",
    // the slave "<unit>/Patch Manager" and "<unit>/Patch Intermediate".
    cOnlinePatchTransferManager(const std::string& unitName, bool delegate);
    // The same with the three paths given (tests and programs that name them otherwise).
    cOnlinePatchTransferManager(const std::string& masterPath, const std::string& slavePath,
                                const std::string& intermediatePath, bool delegate);
    ~cOnlinePatchTransferManager() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void ActionTick() override;
    void FoundObject(const char* name, UWORD connectionId, UWORD handle) override;

    void ProcessEvent(eOnlinePatchTransferEvent event);

    eOnlinePatchTransferState GetState() const { return mState; }
    UWORD GetLastRecalledPatch() const { return mLastRecalledPatch; }
    bool IsInitialPatchTransferFinished() const { return mInitialPatchTransferFinished; }
    bool IsInitialRecallFilterTransferFinished() const { return mInitialRecallFilterTransferFinished; }

    static const char* StateName(int state);
    static const char* ActionName(int action);
    static const char* EventName(int event);

signals:
    void InitialPatchTranferFinished();
    void InitialRecallFilterTranferFinished();
    void PatchTransferProgress(UWORD done, UWORD total);
    void RecallFilterTransferProgress(UWORD done, UWORD total);
    // The initial copy cannot complete (emitted once).
    void InitialTransferFailed();
    // The patch manager an upload went to refused it: the scene `patch`, or its recall filter
    // when `recallFilter`, is not stored there. `byMaster`: the master refused it (the upload
    // went from the slave to the master).
    void UploadRefused(UWORD patch, bool recallFilter, bool byMaster);

private:
    enum eTaskKind : int
    {
        TASK_PATCH = 0,
        TASK_RECALL_FILTER = 1,
        TASK_NONE = 2,
    };

    void PerformAction(eOnlinePatchTransferAction action);
    static bool IsSeekingState(eOnlinePatchTransferState state);
    // The path sought in a seeking state.
    const std::string& SoughtPath() const;
    void SetRecallDelegate();
    void StartDownload();
    void StartUpload();
    void DownloadOKMessage(const cVXNetMessage& message);
    void UploadOKMessage();
    void UploadRefusedMessage();
    // Whether an answer comes from the patch manager the task under way asked (the source while
    // downloading, the destination while uploading); reported when it does not.
    bool FromTaskPatchManager(const cVXNetMessage& message) const;
    void ResetTask();
    void FailDownload(const char* why);
    void FinishInitialPatchTransfer();
    void FinishInitialRecallFilterTransfer();
    void Send(UWORD connectionId, UWORD handle, UWORD method, const UBYTE* payload, UWORD length);
    void SendWord(UWORD connectionId, UWORD handle, UWORD method, UWORD value);
    void LinkToMe(const std::string& source, cParameterMethod sourceMethod, cParameterMethod myMethod, UBYTE unlink,
                  UBYTE sendCurrent);
    bool ReadAllocation(const cVXNetMessage& message, std::array<bool, kNumberOfPatches>& allocation);
    // Queues the scene of the message; the same scene waiting in `other` (to go the other way)
    // or already in `queue` is taken out first.
    void Queue(std::vector<UWORD>& queue, std::vector<UWORD>& other, const cVXNetMessage& message);
    // One side (the master when `onMaster`) deleted all its scenes: every change waiting and a
    // download under way are void, the other side is emptied.
    void AllDeleted(bool onMaster);
    // Whether a parameter came from the patch manager it belongs to (the master's or the slave's,
    // as found); reported and false for any other sender.
    bool FromItsPatchManager(const cVXNetMessage& message) const;

    eOnlinePatchTransferState mState = START_STATE;
    int mSeekRetries = 0;
    int mSeekRetryCountdown = 0;
    bool mDelegate;
    std::string mMasterPath;
    std::string mSlavePath;
    std::string mIntermediatePath;
    UWORD mMasterConnection = kNoConnection;
    UWORD mMasterHandle = kNoHandle;
    UWORD mSlaveConnection = kNoConnection;
    UWORD mSlaveHandle = kNoHandle;
    UWORD mLastRecalledPatch = 0;
    std::array<bool, kNumberOfPatches> mMasterAllocation {};
    std::array<bool, kNumberOfPatches> mSlaveAllocation {};
    std::vector<UWORD> mMasterPatches;       // A
    std::vector<UWORD> mSlavePatches;        // B
    std::vector<UWORD> mMasterRecallFilters; // C
    std::vector<UWORD> mSlaveRecallFilters;  // D
    UWORD mInitialPatchTotal = 0;
    UWORD mInitialRecallFilterTotal = 0;
    bool mInitialPatchTransferFinished = false;
    bool mInitialRecallFilterTransferFinished = false;

    eTaskKind mTaskKind = TASK_NONE;
    UWORD mTaskPatch = 0;
    UBYTE mTaskDirection = 1; // 1 master to slave, 0 slave to master
    std::unique_ptr<cPatch> mTaskPatchContents;
    QByteArray mTaskBuffer;
    ULONG mTaskExpectedLength = 0;
    ULONG mTaskReceived = 0;
    UWORD mTaskMessageCount = 0;
    bool mPatchesSentToMaster = false;
    bool mPatchesSentToSlave = false;
    bool mRecallDelegateSent = false;
    bool mInitialTransferFailed = false;
    // The task under way copies what the master deleted since: it is not given to the slave.
    bool mTaskVoid = false;
    // Set while the failure event only says that every queue is empty.
    bool mNothingToDownload = false;
};

template <> inline constexpr bool kMethodEnumeration<cOnlinePatchTransferManager::eParameter> = true;
