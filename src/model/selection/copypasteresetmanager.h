// "Copy Paste Reset Manager": copies the settings of one processing block (or of a whole channel)
// of one channel, pastes them on another channel and resets blocks to their defaults, without
// knowing the blocks' parameters: it finds each processing object by name, asks it for its whole
// status (M_ALL_GET_CURRENT_STORE), keeps the bytes, and later hands them to the object of another
// channel (M_ALL_SET_CURRENT_STORE) or tells an object to take its defaults
// (M_ALL_COPY_DEFAULT_TO_CURRENT_STORE). One step runs at a time from a queue.
//
// | method | direction | payload                                                  |
// | 0x1000 | in        | copy: target, strip type, strip number                   |
// | 0x1001 | in        | paste: the same                                          |
// | 0x1002 | in        | reset: the same                                          |
// | 0x1003 | informed  | done: 1 copied, 2 pasted or 3 reset; the target          |
// | 0x1004 | informed  | refused: 1 cannot copy, 3 cannot paste, 5 cannot reset   |
//
// Permissions are asked through the check the application installs (all granted without one).
// Message pump only.
#pragma once

#include "model/selection/copypasteresethelpers.h"
#include "model/selection/copypasteresetmanagerparameters.h"
#include "net/core/seekobject.h"
#include "net/records/userprofile.h"

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <vector>


class cCopyPasteResetManager : public cSeekObject, public sCopyPasteResetManagerParameters
{
public:
    static constexpr UWORD kNumberOfParameters = 11;
    static constexpr UBYTE kCannotCopy = 1;
    static constexpr UBYTE kCannotPaste = 3;
    static constexpr UBYTE kCannotReset = 5;

    enum eTarget : int
    {
        CPR_TARGET_NONE = 0,
        CPR_TARGET_CHANNEL = 1,
        CPR_TARGET_MIX_ASSIGNMENTS = 2,
        CPR_TARGET_PREAMP_AND_TRIM = 3,
        CPR_TARGET_PREAMP = 4,
        CPR_TARGET_TRIM = 5,
        CPR_TARGET_HPF = 6,
        CPR_TARGET_GATE = 7,
        CPR_TARGET_GATE_SCF = 8,
        CPR_TARGET_PEQ = 9,
        CPR_TARGET_GEQ = 10,
        CPR_TARGET_COMPRESSOR = 11,
        CPR_TARGET_COMPRESSOR_SCF = 12,
    };

    enum eCommandType : int
    {
        CMD_GET_STATUS = 0,
        CMD_SET_STATUS = 1,
        CMD_RESET_STATUS = 2,
        CMD_CLEAR_COPY = 3,
        CMD_STORE_COPY_SOURCE = 4,
        CMD_REPORT_COPIED = 5,
        CMD_REPORT_PASTED = 6,
        CMD_REPORT_RESET = 7,
    };

    enum eState : int
    {
        STATE_IDLE = 0,
        STATE_SEEK_FOR_GET = 1,
        STATE_WAIT_FOR_STATUS = 2,
        STATE_SEEK_FOR_SET = 3,
        STATE_SEEK_FOR_RESET = 4,
        STATE_CLEAR_COPY = 5,
        STATE_STORE_COPY_SOURCE = 6,
    };

    enum eEvent : int
    {
        EVENT_SUCCESS = 0,
        EVENT_FAILURE = 1,
    };

    enum eOperation : int
    {
        OPERATION_COPY = 1,
        OPERATION_PASTE = 2,
        OPERATION_RESET = 3,
    };

    using tPermissionCheck = std::function<bool(eUserPermissions)>;
    using tDataTypeList = std::vector<eCopyPasteResetDataType>;

    cCopyPasteResetManager();
    ~cCopyPasteResetManager() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void FoundObject(const char* name, UWORD connectionId, UWORD handle) override;

    void SetPermissionCheck(tPermissionCheck check) { mPermissionCheck = std::move(check); }
    // Drops the queue, the copied settings and both copy records (a configuration changed).
    void Clear();

    eState GetState() const { return mState; }
    int GetQueuedCommands() const { return static_cast<int>(mCommands.size()); }

    static bool IsOperationAllowed(eTarget target, sChannelStripKey key, eOperation operation);
    static tDataTypeList GetDataTypesForTarget(eTarget target, sChannelStripKey key);
    static tDataTypeList GetPasteDataTypes(eTarget pasteTarget, sChannelStripKey pasteKey, eTarget copyTarget,
                                           sChannelStripKey copyKey);
    void RemoveDataTypesWithoutPermission(tDataTypeList& list, sChannelStripKey key) const;

private:
    struct sCommand
    {
        eCommandType mCommandType = CMD_GET_STATUS;
        eTarget mTarget = CPR_TARGET_NONE;
        eCopyPasteResetDataType mDataType = CPR_DATA_NONE;
        sChannelStripKey mChannelKey;
        char mObjectName[cCopyPasteResetHelpers::kNameSize] {};
    };

    struct sCopiedStatus
    {
        UBYTE mFirstByte = 0;
        std::vector<UBYTE> mData;
    };

    struct sCopyRecord
    {
        eTarget mTarget = CPR_TARGET_NONE;
        sChannelStripKey mKey;
    };

    void CopyMessage(const cVXNetMessage& message);
    void PasteMessage(const cVXNetMessage& message);
    void ResetMessage(const cVXNetMessage& message);
    // Reads and checks a request; false when it was refused or is not for an existing channel.
    bool ReadRequest(const cVXNetMessage& message, eOperation operation, eTarget& target, sChannelStripKey& key);

    void AddCommand(eCommandType type, eTarget target, sChannelStripKey key);
    void AddCommandsForTarget(eTarget target, sChannelStripKey key, eCommandType type, bool stereo,
                              const tDataTypeList& dataTypes);
    void StartIfIdle();
    void ProcessCommand();
    void ProcessNextCommand();
    void ProcessEvent(eEvent event, const cVXNetMessage* message);

    void SendGetStatus(UWORD method);
    void StoreStatus(const cVXNetMessage& reply);
    void SendSetStatus();
    void ClearCopiedData();
    void Inform(UWORD method, std::initializer_list<UBYTE> payload);
    bool HasPermission(eUserPermissions permission) const;

    eState mState = STATE_IDLE;
    std::deque<sCommand> mCommands;
    sCopyRecord mCompletedCopy;
    sCopyRecord mRequestedCopy;
    UWORD mFoundConnection = kNoConnection;
    UWORD mFoundHandle = kNoHandle;
    std::array<std::unique_ptr<sCopiedStatus>, 14> mCopiedStatus;
    tPermissionCheck mPermissionCheck;
    cVXNetMessage mScratch;
};
