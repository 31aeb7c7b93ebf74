/*
 * Carries out copy, paste and reset requests as a queue of small commands against network objects.
 * ReadRequest checks a request, which is then expanded into commands by data type and closed with
 * a report command. ProcessCommand starts the command at the front, usually with a search;
 * FoundObject and the status replies feed ProcessEvent, which acts for the current state and moves
 * to the next command. The front command stays queued until it is finished, because the sending
 * and storing steps read their object and channel from it. Copied statuses are kept in one slot
 * per data type until the next copy or Clear.
 */
#include "model/selection/copypasteresetmanager.h"

#include "model/selection/pastetables.h"
#include "net/core/errorreport.h"
#include "net/core/netmethods.h"

#include <algorithm>
#include <cstring>

namespace {

using tDataTypeList = cCopyPasteResetManager::tDataTypeList;

// Includes the FX sends, unlike IsBusWithSource, which leaves them out.
bool IsMixKey(sChannelStripKey key)
{
    return key.mStripType >= STRIP_MONO_GROUP && key.mStripType <= STRIP_STEREO_MATRIX;
}

bool IsBusWithSource(int type)
{
    return (type >= STRIP_MONO_GROUP && type <= STRIP_STEREO_AUX) || (type >= STRIP_MAIN_MC && type <= STRIP_STEREO_MATRIX);
}

bool IsFXSend(int type)
{
    return type == STRIP_MONO_FX_SEND || type == STRIP_STEREO_FX_SEND;
}

// Covers inputs and both group types by enum order; groups fall under the same permissions as
// inputs.
bool IsInputLike(int type)
{
    return type >= STRIP_INPUT && type <= STRIP_STEREO_GROUP;
}

// Auxes, mains and matrices, which have permissions of their own. No type is both input-like and
// mix-like, so at most one side of a permission test applies.
bool IsMixLike(int type)
{
    return type == STRIP_MONO_AUX || type == STRIP_STEREO_AUX || (type >= STRIP_MAIN_MC && type <= STRIP_STEREO_MATRIX);
}

} // namespace

cCopyPasteResetManager::cCopyPasteResetManager()
    : cSeekObject(kObjectName, kNumberOfParameters, false, 0)
{
    // Events: the copy, paste and reset requests and the answers to them.
    MarkParameterKinds({ { IndexOf(kCopyMethod), 5 } });
}

cCopyPasteResetManager::~cCopyPasteResetManager()
{
    // Called here while this class's members still exist; by the time the base destructors run
    // they are gone.
    Unregister();
}

void cCopyPasteResetManager::EntrypointMessage(cVXNetMessage& message)
{
    switch (message.GetMethod()) {
    case kCopyMethod:
        CopyMessage(message);
        return;
    case kPasteMethod:
        PasteMessage(message);
        return;
    case kResetMethod:
        ResetMessage(message);
        return;
    case M_REPLY_OK:
    case M_REPLY_FAIL:
        // Only a status request waits for its reply. Set and reset requests move on at once, so
        // replies that arrive in other states are left to the base class.
        if (mState == STATE_WAIT_FOR_STATUS) {
            ProcessEvent(message.GetMethod() == M_REPLY_OK ? EVENT_SUCCESS : EVENT_FAILURE, &message);
            return;
        }
        break;
    default:
        break;
    }
    cSeekObject::EntrypointMessage(message);
}

// Takes the result of a search. A missing connection or handle counts as failure, and a null name
// is accepted without comparison.
void cCopyPasteResetManager::FoundObject(const char* name, UWORD connectionId, UWORD handle)
{
    const bool seeking = mState == STATE_SEEK_FOR_GET || mState == STATE_SEEK_FOR_SET || mState == STATE_SEEK_FOR_RESET;
    if (seeking && !mCommands.empty() && name && std::strcmp(name, mCommands.front().mObjectName) != 0) {
        // The late answer of a search from before Clear: search for the current object again.
        Seek(mCommands.front().mObjectName);
        return;
    }
    // Stored before the event, because ProcessEvent may send to this address straight away.
    mFoundConnection = connectionId;
    mFoundHandle = handle;
    ProcessEvent(connectionId == kNoConnection || handle == kNoHandle ? EVENT_FAILURE : EVENT_SUCCESS, nullptr);
}

// Reads three bytes: target, strip type, strip number. On true the key names an existing channel,
// moved to the left strip of a linked pair: linked strip 7 becomes 6, unlinked 7 stays 7. On false
// nothing may be queued, and the target and key must not be used.
bool cCopyPasteResetManager::ReadRequest(const cVXNetMessage& message, eOperation operation, eTarget& target,
                                         sChannelStripKey& key)
{
    if (message.GetLength() < 3) {
        VX_REPORT_ERROR("Copy/paste/reset request of %u bytes is too short", message.GetLength());
        return false;
    }
    const UBYTE targetByte = message.GetUBYTE(0);
    // A byte beyond the last target becomes CPR_TARGET_NONE instead of an enum value with no
    // meaning, and is refused below.
    target = targetByte <= CPR_TARGET_COMPRESSOR_SCF ? static_cast<eTarget>(targetByte) : CPR_TARGET_NONE;
    key.mStripType = static_cast<eChannelStripType>(message.GetUBYTE(1));
    key.mStripNumber = message.GetUBYTE(2);
    // The refusal code tells the requester which operation was turned down. Only a disallowed
    // target or type is answered this way; a short message or a missing channel is just reported
    // as an error.
    const UBYTE refusal = operation == OPERATION_PASTE ? kCannotPaste : operation == OPERATION_RESET ? kCannotReset : kCannotCopy;
    if (target == CPR_TARGET_NONE || !IsOperationAllowed(target, key, operation)) {
        Inform(kRefusedMethod, { refusal });
        return false;
    }
    cCopyPasteResetHelpers* helpers = cCopyPasteResetHelpers::Instance();
    if (!helpers->ChannelExists(key)) {
        VX_REPORT_ERROR("Requested channel does not exist. Type: %d Number: %d", static_cast<int>(key.mStripType),
                        static_cast<int>(key.mStripNumber));
        return false;
    }
    // The left channel of a linked input pair stands for the pair.
    if (key.mStripType == STRIP_INPUT && (key.mStripNumber & 1) && helpers->IsStereoChannel(key))
        --key.mStripNumber;
    return true;
}

void cCopyPasteResetManager::CopyMessage(const cVXNetMessage& message)
{
    eTarget target;
    sChannelStripKey key;
    if (!ReadRequest(message, OPERATION_COPY, target, key))
        return;
    // Clearing is queued, not done at once, so pastes already waiting in the queue still find the
    // earlier copy.
    AddCommand(CMD_CLEAR_COPY, target, key);
    // Reads only the left side of a stereo channel; a paste then writes that one status to both
    // sides where it needs two objects.
    AddCommandsForTarget(target, key, CMD_GET_STATUS, false, GetDataTypesForTarget(target, key));
    AddCommand(CMD_STORE_COPY_SOURCE, target, key);
    AddCommand(CMD_REPORT_COPIED, target, key);
    // Noted when the request arrives, not when the copy ends. A paste that comes in while the copy
    // is still running is therefore matched against the data that will be there when its turn
    // comes.
    mRequestedCopy = { target, key };
    StartIfIdle();
}

void cCopyPasteResetManager::PasteMessage(const cVXNetMessage& message)
{
    eTarget target;
    sChannelStripKey key;
    if (!ReadRequest(message, OPERATION_PASTE, target, key))
        return;
    // Only types that were asked for in the copy and that the paste target also has are set; with
    // none in common the paste is refused.
    tDataTypeList list = GetPasteDataTypes(target, key, mRequestedCopy.mTarget, mRequestedCopy.mKey);
    if (list.empty()) {
        Inform(kRefusedMethod, { kCannotPaste });
        return;
    }
    RemoveDataTypesWithoutPermission(list, key);
    AddCommandsForTarget(target, key, CMD_SET_STATUS, true, list);
    AddCommand(CMD_REPORT_PASTED, target, key);
    StartIfIdle();
}

void cCopyPasteResetManager::ResetMessage(const cVXNetMessage& message)
{
    eTarget target;
    sChannelStripKey key;
    if (!ReadRequest(message, OPERATION_RESET, target, key))
        return;
    // A reset needs no earlier copy, so the types come from the target and channel alone.
    tDataTypeList list = GetDataTypesForTarget(target, key);
    RemoveDataTypesWithoutPermission(list, key);
    AddCommandsForTarget(target, key, CMD_RESET_STATUS, true, list);
    AddCommand(CMD_REPORT_RESET, target, key);
    StartIfIdle();
}

// Judges only the target and the strip type; ReadRequest checks separately that the channel
// exists.
bool cCopyPasteResetManager::IsOperationAllowed(eTarget target, sChannelStripKey key, eOperation operation)
{
    const int type = key.mStripType;
    switch (target) {
    case CPR_TARGET_CHANNEL:
        return !(type == STRIP_DCA || type == STRIP_MONO_WEDGE || type == STRIP_STEREO_IEM || IsFXSend(type));
    case CPR_TARGET_MIX_ASSIGNMENTS:
        // Copy and paste share one table and reset has another, so a strip type can be open to one
        // and closed to the other.
        if (operation == OPERATION_COPY || operation == OPERATION_PASTE)
            return CanPasteBlockA(type) != 0;
        if (operation == OPERATION_RESET)
            return CanPasteBlockB(type) != 0;
        return false;
    default:
        // Lets through types that lack the block: an HPF target on a matrix passes here, then gets
        // an empty list from GetDataTypesForTarget, so a paste there is refused.
        return !IsFXSend(type);
    }
}

tDataTypeList cCopyPasteResetManager::GetDataTypesForTarget(eTarget target, sChannelStripKey key)
{
    const int type = key.mStripType;
    const bool input = type == STRIP_INPUT;
    const bool mix = IsBusWithSource(type);
    switch (target) {
    case CPR_TARGET_CHANNEL:
        // A channel leaves out its preamp, its mix assignments and its direct out. The last two
        // travel with CPR_TARGET_MIX_ASSIGNMENTS, and GetPasteDataTypes may add the preamp.
        if (input)
            return { CPR_DATA_DIGITAL_ATTENUATOR, CPR_DATA_HPF, CPR_DATA_GATE, CPR_DATA_GATE_SCF, CPR_DATA_PEQ,
                     CPR_DATA_COMPRESSOR, CPR_DATA_COMPRESSOR_SCF, CPR_DATA_DELAY };
        if (mix)
            return { CPR_DATA_DIGITAL_ATTENUATOR, CPR_DATA_PEQ, CPR_DATA_GEQ, CPR_DATA_COMPRESSOR,
                     CPR_DATA_COMPRESSOR_SCF, CPR_DATA_DELAY };
        if (type == STRIP_FX_RETURN)
            return { CPR_DATA_PEQ };
        if (type == STRIP_MIDI)
            return { CPR_DATA_MIDI_STRIP };
        return {};
    case CPR_TARGET_MIX_ASSIGNMENTS:
        if (input)
            return { CPR_DATA_MIX_ASSIGNMENTS, CPR_DATA_DIRECT_OUT };
        return { CPR_DATA_MIX_ASSIGNMENTS };
    case CPR_TARGET_PREAMP_AND_TRIM:
        if (input || mix)
            return { CPR_DATA_PREAMP, CPR_DATA_DIGITAL_ATTENUATOR };
        if (IsFXSend(type))
            return { CPR_DATA_DIGITAL_ATTENUATOR };
        return {};
    case CPR_TARGET_PREAMP:
        if (input || mix)
            return { CPR_DATA_PREAMP };
        return {};
    case CPR_TARGET_TRIM:
        if (input || mix || IsFXSend(type))
            return { CPR_DATA_DIGITAL_ATTENUATOR };
        return {};
    case CPR_TARGET_HPF:
        // Both arms name the type because the conditional operator does not accept bare brace
        // lists.
        return input ? tDataTypeList { CPR_DATA_HPF } : tDataTypeList {};
    case CPR_TARGET_GATE:
        return input ? tDataTypeList { CPR_DATA_GATE, CPR_DATA_GATE_SCF } : tDataTypeList {};
    case CPR_TARGET_GATE_SCF:
        return input ? tDataTypeList { CPR_DATA_GATE_SCF } : tDataTypeList {};
    case CPR_TARGET_PEQ:
        if (input || mix || type == STRIP_FX_RETURN)
            return { CPR_DATA_PEQ };
        return {};
    case CPR_TARGET_GEQ:
        return mix ? tDataTypeList { CPR_DATA_GEQ } : tDataTypeList {};
    case CPR_TARGET_COMPRESSOR:
        if (input || mix)
            return { CPR_DATA_COMPRESSOR, CPR_DATA_COMPRESSOR_SCF };
        return {};
    case CPR_TARGET_COMPRESSOR_SCF:
        if (input || mix)
            return { CPR_DATA_COMPRESSOR_SCF };
        return {};
    default:
        return {};
    }
}

// Intersects the types of the copied and the paste target, with two exclusions and one addition
// before it. A whole input channel pasted to the PEQ target of a matrix gives just CPR_DATA_PEQ.
tDataTypeList cCopyPasteResetManager::GetPasteDataTypes(eTarget pasteTarget, sChannelStripKey pasteKey,
                                                        eTarget copyTarget, sChannelStripKey copyKey)
{
    const tDataTypeList copied = GetDataTypesForTarget(copyTarget, copyKey);
    const tDataTypeList pasted = GetDataTypesForTarget(pasteTarget, pasteKey);
    tDataTypeList result;
    // Whole channels pass only from mix to mix or from non-mix to non-mix, even though both kinds
    // share types such as the PEQ.
    if (copyTarget == CPR_TARGET_CHANNEL && pasteTarget == CPR_TARGET_CHANNEL
        && IsMixKey(copyKey) != IsMixKey(pasteKey))
        return result;
    if (copyTarget == CPR_TARGET_MIX_ASSIGNMENTS && pasteTarget == CPR_TARGET_MIX_ASSIGNMENTS
        && !IsPasteCompatible(copyKey.mStripType, pasteKey.mStripType))
        return result;
    // The channel target does not list the preamp, so the intersection alone would drop it.
    // Copying preamp and trim from an input and pasting to an input channel gives preamp and
    // attenuator if that channel is patched to a preamp, otherwise only the attenuator.
    if ((copyTarget == CPR_TARGET_PREAMP_AND_TRIM || copyTarget == CPR_TARGET_PREAMP)
        && pasteTarget == CPR_TARGET_CHANNEL && cCopyPasteResetHelpers::Instance()->HasPreamp(pasteKey))
        result.push_back(CPR_DATA_PREAMP);
    // The types in both, in type order, each once.
    for (int type = CPR_DATA_PREAMP; type <= CPR_DATA_MIDI_STRIP; ++type) {
        const auto dataType = static_cast<eCopyPasteResetDataType>(type);
        // The third search keeps out a type that was already added above.
        if (std::find(copied.begin(), copied.end(), dataType) != copied.end()
            && std::find(pasted.begin(), pasted.end(), dataType) != pasted.end()
            && std::find(result.begin(), result.end(), dataType) == result.end())
            result.push_back(dataType);
    }
    return result;
}

bool cCopyPasteResetManager::HasPermission(eUserPermissions permission) const
{
    // With no check installed every permission counts as granted.
    return !mPermissionCheck || mPermissionCheck(permission);
}

// The permission for one data type depends on the kind of channel, so the same block may be
// allowed on an input and dropped on a matrix.
void cCopyPasteResetManager::RemoveDataTypesWithoutPermission(tDataTypeList& list, sChannelStripKey key) const
{
    const int type = key.mStripType;
    const bool inputLike = IsInputLike(type);
    const bool mixLike = IsMixLike(type);
    auto lacks = [&](eCopyPasteResetDataType dataType) {
        switch (dataType) {
        case CPR_DATA_PREAMP:
            // On a mix the preamp belongs to the external input, which has its own permission.
            return (inputLike && !HasPermission(PERMISSION_PREAMP)) || (mixLike && !HasPermission(PERMISSION_EXT_IP));
        case CPR_DATA_HPF:
            return !HasPermission(PERMISSION_EQ);
        case CPR_DATA_GATE:
        case CPR_DATA_GATE_SCF:
            return !HasPermission(PERMISSION_DYNAMICS);
        case CPR_DATA_PEQ:
            return ((inputLike || type == STRIP_FX_RETURN) && !HasPermission(PERMISSION_EQ))
                || (mixLike && !HasPermission(PERMISSION_PEQ));
        case CPR_DATA_GEQ:
            return !HasPermission(PERMISSION_GEQ);
        case CPR_DATA_COMPRESSOR:
        case CPR_DATA_COMPRESSOR_SCF:
            return (inputLike && !HasPermission(PERMISSION_DYNAMICS)) || (mixLike && !HasPermission(PERMISSION_COMPRESSOR));
        case CPR_DATA_DELAY:
            return (inputLike && !HasPermission(PERMISSION_INPUT_DELAY)) || (mixLike && !HasPermission(PERMISSION_MIX_DELAY));
        case CPR_DATA_MIDI_STRIP:
            return type == STRIP_MIDI && !HasPermission(PERMISSION_MIDI);
        // The digital attenuator, direct out and mix assignments reach this branch and stay in the
        // list whatever the permissions.
        default:
            return false;
        }
    };
    list.erase(std::remove_if(list.begin(), list.end(), lacks), list.end());
}

// For steps that need no network object; the data type and object name keep their defaults.
void cCopyPasteResetManager::AddCommand(eCommandType type, eTarget target, sChannelStripKey key)
{
    sCommand command;
    command.mCommandType = type;
    command.mTarget = target;
    command.mChannelKey = key;
    mCommands.push_back(command);
}

// Names are worked out when the request is queued. A preamp command therefore keeps the source
// that was patched then, even if the patch changes before it runs.
void cCopyPasteResetManager::AddCommandsForTarget(eTarget target, sChannelStripKey key, eCommandType type, bool stereo,
                                                  const tDataTypeList& dataTypes)
{
    const cCopyPasteResetHelpers* helpers = cCopyPasteResetHelpers::Instance();
    // The flag is only a wish for both sides; a mono channel turns it off.
    if (stereo && !helpers->IsStereoChannel(key))
        stereo = false;
    for (eCopyPasteResetDataType dataType : dataTypes) {
        sCommand command;
        command.mCommandType = type;
        command.mTarget = target;
        command.mDataType = dataType;
        command.mChannelKey = key;
        // A type without a name, such as the preamp of a channel whose source has none, is left
        // out and the others go on.
        if (!helpers->GetDataNetObjectName(dataType, key, false, command.mObjectName)) {
            VX_REPORT_ERROR("Could not get object name for target");
            continue;
        }
        mCommands.push_back(command);
        // Only these two types get a second command for the right side. A trim reset on linked
        // strips 6 and 7 has key number 6 and gives attenuators 7 and 8.
        if (stereo && (dataType == CPR_DATA_PREAMP || dataType == CPR_DATA_DIGITAL_ATTENUATOR)) {
            sCommand right = command;
            // Equal names mean that both sides are one object, which must not be written twice.
            if (helpers->GetDataNetObjectName(dataType, key, true, right.mObjectName)
                && std::strcmp(right.mObjectName, command.mObjectName) != 0)
                mCommands.push_back(right);
        }
    }
}

// While a command is running nothing is started here; new commands wait at the back and are
// reached when the earlier ones finish.
void cCopyPasteResetManager::StartIfIdle()
{
    if (mState == STATE_IDLE)
        ProcessCommand();
}

void cCopyPasteResetManager::ProcessCommand()
{
    if (mCommands.empty()) {
        mState = STATE_IDLE;
        return;
    }
    // A reference into the queue, valid only until the command is popped, so it must not be used
    // after ProcessNextCommand.
    const sCommand& command = mCommands.front();
    switch (command.mCommandType) {
    case CMD_GET_STATUS:
        // Set before the search starts, because FoundObject and ProcessEvent judge the answer by
        // this state.
        mState = STATE_SEEK_FOR_GET;
        Seek(command.mObjectName);
        return;
    case CMD_SET_STATUS:
        mState = STATE_SEEK_FOR_SET;
        Seek(command.mObjectName);
        return;
    case CMD_RESET_STATUS:
        mState = STATE_SEEK_FOR_RESET;
        Seek(command.mObjectName);
        return;
    case CMD_CLEAR_COPY:
        mState = STATE_CLEAR_COPY;
        // Local steps need no answer, so they raise their own success event and share the path of
        // the network steps.
        ProcessEvent(EVENT_SUCCESS, nullptr);
        return;
    case CMD_STORE_COPY_SOURCE:
        mState = STATE_STORE_COPY_SOURCE;
        ProcessEvent(EVENT_SUCCESS, nullptr);
        return;
    case CMD_REPORT_COPIED:
    case CMD_REPORT_PASTED:
    case CMD_REPORT_RESET:
        // The first byte counts from CMD_REPORT_COPIED, which gives 1, so the order of the report
        // commands in the enum is part of the message format.
        Inform(kDoneMethod, { static_cast<UBYTE>(command.mCommandType - CMD_REPORT_COPIED + 1),
                              static_cast<UBYTE>(command.mTarget) });
        ProcessNextCommand();
        return;
    }
    VX_REPORT_ERROR("Unknown command type: %d", static_cast<int>(command.mCommandType));
}

void cCopyPasteResetManager::ProcessNextCommand()
{
    // The queue may be empty when a late answer arrives after Clear.
    if (!mCommands.empty())
        mCommands.pop_front();
    ProcessCommand();
}

void cCopyPasteResetManager::ProcessEvent(eEvent event, const cVXNetMessage* message)
{
    const char* name = mCommands.empty() ? "" : mCommands.front().mObjectName;
    // The state is saved and set to idle first, so a branch that has to wait must set its new
    // state itself, and an unexpected second event finds nothing to act on.
    const eState state = mState;
    mState = STATE_IDLE;
    if (event == EVENT_FAILURE) {
        switch (state) {
        case STATE_IDLE:
            break;
        case STATE_WAIT_FOR_STATUS:
            VX_REPORT_ERROR("Failed to find object for get status: %s", name);
            break;
        case STATE_SEEK_FOR_SET:
            VX_REPORT_ERROR("Failed to find object for set status: %s", name);
            break;
        case STATE_SEEK_FOR_RESET:
            VX_REPORT_ERROR("Failed to find object for reset status: %s", name);
            break;
        default:
            VX_REPORT_ERROR("Failed to find object: %s", name);
            break;
        }
        // A failed command is dropped and the queue goes on, so one missing object does not hold
        // up the rest.
        ProcessNextCommand();
        return;
    }
    switch (state) {
    case STATE_SEEK_FOR_GET:
        mState = STATE_WAIT_FOR_STATUS;
        SendGetStatus(M_ALL_GET_CURRENT_STORE);
        return; // the reply moves on
    case STATE_WAIT_FOR_STATUS:
        if (message)
            StoreStatus(*message);
        break;
    case STATE_SEEK_FOR_SET:
        // Moves on without waiting for an answer, as does the reset below.
        SendSetStatus();
        break;
    case STATE_SEEK_FOR_RESET:
        SendGetStatus(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE);
        break;
    case STATE_CLEAR_COPY:
        ClearCopiedData();
        break;
    case STATE_STORE_COPY_SOURCE:
        if (!mCommands.empty())
            mCompletedCopy = { mCommands.front().mTarget, mCommands.front().mChannelKey };
        break;
    case STATE_IDLE:
        // A late answer after Clear: only move on.
        break;
    }
    ProcessNextCommand();
}

// Sends both the status request and the reset, which differ only in method. Mix assignments add
// two bytes, strip type and number, since one object holds them for all channels.
void cCopyPasteResetManager::SendGetStatus(UWORD method)
{
    if (mCommands.empty())
        return;
    const sCommand& command = mCommands.front();
    const bool assignments = command.mDataType == CPR_DATA_MIX_ASSIGNMENTS;
    cVXNetMessage& request = PrepareReply(mFoundConnection, mFoundHandle, method, assignments ? 2 : 0);
    if (assignments) {
        request.SetUBYTE(static_cast<UBYTE>(command.mChannelKey.mStripType), 0);
        request.SetUBYTE(command.mChannelKey.mStripNumber, 1);
    }
    SendNetMessage(request);
}

void cCopyPasteResetManager::StoreStatus(const cVXNetMessage& reply)
{
    if (mCommands.empty())
        return;
    // Checked because the value becomes an index into mCopiedStatus.
    const int dataType = mCommands.front().mDataType;
    if (dataType <= CPR_DATA_NONE || dataType > CPR_DATA_MIDI_STRIP)
        return;
    // The new record replaces the slot even when the reply is empty; SendSetStatus then finds no
    // data and sends nothing.
    auto status = std::make_unique<sCopiedStatus>();
    if (reply.GetLength() > 0) {
        // The first byte is kept apart because a paste of mix assignments puts the strip type and
        // number between it and the rest. A reply of 5 bytes gives this byte and 4 bytes of data.
        status->mFirstByte = reply.GetUBYTE(0);
        const UBYTE* bytes = reply.GetPayloadPointer(0);
        status->mData.assign(bytes + 1, bytes + reply.GetLength());
    }
    mCopiedStatus[static_cast<std::size_t>(dataType)] = std::move(status);
}

void cCopyPasteResetManager::SendSetStatus()
{
    if (mCommands.empty())
        return;
    const sCommand& command = mCommands.front();
    const sCopiedStatus* status = mCopiedStatus[static_cast<std::size_t>(command.mDataType)].get();
    // A slot is empty when its status request failed; a reply of a single byte leaves no data
    // either.
    if (!status || status->mData.empty()) {
        VX_REPORT_ERROR("Trying to set status with no data");
        return;
    }
    const bool assignments = command.mDataType == CPR_DATA_MIX_ASSIGNMENTS;
    // Bytes before the data: the first status byte, plus strip type and number for mix
    // assignments. A copied status of 10 bytes holds 9 data bytes, so it goes out as 12 bytes for
    // assignments and as 10 for other types.
    const UWORD header = assignments ? 3 : 1;
    // A message holds at most 65,535 bytes; statuses come from messages, so they fit.
    const std::size_t length = std::min<std::size_t>(status->mData.size() + header, 0xFFFF);
    cVXNetMessage& request = PrepareReply(mFoundConnection, mFoundHandle, M_ALL_SET_CURRENT_STORE,
                                          static_cast<UWORD>(length));
    request.SetUBYTE(status->mFirstByte, 0);
    if (assignments) {
        // The channel pasted to, not the one copied from.
        request.SetUBYTE(static_cast<UBYTE>(command.mChannelKey.mStripType), 1);
        request.SetUBYTE(command.mChannelKey.mStripNumber, 2);
    }
    // Copies as much data as the limited length leaves room for after the header.
    std::memcpy(request.GetPayloadPointer(header), status->mData.data(), length - header);
    SendNetMessage(request);
}

// Leaves mRequestedCopy alone. CopyMessage sets it before the queued clear runs, so wiping it here
// would lose the request being carried out.
void cCopyPasteResetManager::ClearCopiedData()
{
    mCompletedCopy = {};
    for (auto& status : mCopiedStatus)
        status.reset();
}

// Drops waiting commands and both copy records. A search or request already sent is not called
// back: if its answer arrives while idle, ProcessEvent only moves on, and if a new search is
// running, FoundObject compares the names.
void cCopyPasteResetManager::Clear()
{
    mCommands.clear();
    ClearCopiedData();
    mRequestedCopy = {};
    mState = STATE_IDLE;
}

void cCopyPasteResetManager::Inform(UWORD method, std::initializer_list<UBYTE> payload)
{
    // The method becomes a parameter method, and the payload size is fixed before the bytes are
    // written in list order.
    cVXNetMessage& message = PrepareInform(mScratch, cParameterMethod(method), static_cast<UWORD>(payload.size()));
    UWORD offset = 0;
    for (UBYTE byte : payload)
        message.SetUBYTE(byte, offset++);
    InformEvent(message);
}
