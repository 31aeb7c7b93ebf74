/*
 * Keeps what the left, middle and right fader banks share: options and custom rotary settings in
 * one stored block, plus the selected channel and the current mix in memory. A parameter write
 * enters at EntrypointMessage, is checked for length and range, changes that state, reaches the
 * banks or the channels interface and is then usually told to the subscribers. New subscribers and
 * saved statuses are answered from the same state. The constructor creates the banks, and
 * Initialise must follow to bind them and set a first mix and selection. When the mixer
 * configuration changes, the banks must let go of their strip controls before these are rebuilt.
 */
#include "model/surface/bankswitchermanager.h"

#include "model/surface/bankswitcher.h"
#include "model/surface/channelstripcontrol.h"
#include "model/surface/radioswitchmanager.h"
#include "model/surface/sendonrotariesmanager.h"
#include "model/surface/surfacechannelsinterface.h"
#include "model/surface/surfacecontrolnames.h"
#include "model/surface/surfacestate.h"
#include "net/core/convert.h"
#include "net/core/errorreport.h"
#include "net/core/switchobject.h"
#include "net/core/systembuilder.h"
#include "net/identity/stageboxdiscoveryobjectbase.h"
#include "net/records/midimanagerparameters.h"

#include <cstdio>
#include <cstring>

namespace {

// The enum values serve as indexes too: into mBanks, into the stored layer links and, with 4
// added, into the scene safe and recall filter records. The order matters as well, because
// ApplyLayerLinks takes the first linked bank it meets here as the leader.
constexpr eBank kBanks[] = { BANK_LEFT, BANK_MIDDLE, BANK_RIGHT };

// Copying with memcpy lets a 32-bit value sit at an unaligned place in the stored block. The bytes
// are in the machine's own order, so a field written by WriteLong must be read back with this
// function.
ULONG ReadLong(const UBYTE* bytes)
{
    ULONG value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

void WriteLong(UBYTE* bytes, ULONG value)
{
    std::memcpy(bytes, &value, sizeof value);
}

// The id is multiplied into an offset within the stored modes and keys, so this test has to come
// before such a read or write.
bool IsValidId(eCustomRotaryId id)
{
    return id == CUSTOM_ROTARY_1 || id == CUSTOM_ROTARY_2;
}

} // namespace

cBankSwitcherManager::cBankSwitcherManager(cStageBoxDiscoveryObjectBase* discovery,
                                           const cKivSurfaceHardwareDiscoveryBase& hardware, cStripLEDInterface* leds,
                                           const std::vector<cStripDisplayInterface*>& displays,
                                           cBatteryBackedSRAMManager* sram, cSurfaceChannelsInterface& channels)
    : cNetObject(kObjectName, kNumberOfParameters, false, false)
    , mDiscovery(discovery)
    , mHardware(hardware)
    , mChannels(channels)
{
    // Events: the GEQ flip key presses and the request to clear all freezes.
    MarkParameterKinds({ { P_GEQ_FLIP_KEY }, { P_CLEAR_ALL_FREEZES } });
    // The rotaries manager gets the store first, then this object asks for its block, then the
    // banks are given it. A request carries a size and no name, so keep this order: it is what
    // ties a block to its user from one start to the next.
    mSendOnRotaries = std::make_unique<cSendOnRotariesManager>(*this, sram);
    if (sram) {
        mState = static_cast<sState*>(sram->AllocateBBSRAM(sizeof(sState)));
    } else {
        // Without a store the same layout lives in owned memory, so the rest of the class works
        // through mState in both cases. It is cleared so that the guard check below reads defined
        // bytes.
        mOwnState = std::make_unique<sState>();
        std::memset(mOwnState.get(), 0, sizeof(sState));
        mState = mOwnState.get();
    }
    // One wrong guard word is enough to discard the whole block. This has to be settled before the
    // banks are made, because their options are copied from this state further down.
    if (ReadStateWord(mState->mFirstGuard) != kFirstGuard || ReadStateWord(mState->mSecondGuard) != kSecondGuard)
        SetDefaults();
    const QList<eBank>& present = mHardware.GetBankList();
    for (eBank bank : kBanks) {
        // A bank the hardware lacks is still created, with zero strips at offset zero. Loops over
        // the banks therefore need no null check.
        const UBYTE strips = present.contains(bank) ? mHardware.GetNumberOfStripsForBank(bank) : 0;
        const UBYTE offset = present.contains(bank) ? mHardware.GetStripOffsetForBank(bank) : 0;
        mBanks[bank] = std::make_unique<cBankSwitcher>(mHardware.GetBankSwitcherName(bank).c_str(), *this, leds, bank,
                                                       displays, sram, strips, offset, cBankSwitcher::kNumberOfLayers,
                                                       mChannels, mHardware.GetConsoleID());
    }
    // The banks hold their own copies of the follow options, so the restored values can be handed
    // over only now that all three exist.
    CopyOptionsToBanks();
    LinkManagerControls();
}

cBankSwitcherManager::~cBankSwitcherManager()
{
    Unregister();
    // The banks hold a reference to this manager, so they are destroyed here, while its members
    // still exist, and before the rotaries manager goes.
    for (auto& bank : mBanks)
        bank.reset();
    mSendOnRotaries.reset();
}

// Everything not set below starts at zero: the follow options are off, no layers are linked and
// both custom rotaries have mode 0 with an empty key. The guards are written last, after the
// values they vouch for.
void cBankSwitcherManager::SetDefaults()
{
    std::memset(mState, 0, sizeof(sState));
    mState->mRTAOption = 1;
    mState->mShowValues = 1;
    WriteStateWord(mState->mFirstGuard, kFirstGuard);
    WriteStateWord(mState->mSecondGuard, kSecondGuard);
}

// The banks bind their strips first, since selecting a channel calls into them. SetDefaultMix must
// run before RestoreDefaultMix, which applies the key it has worked out. Starting on the unused
// channel gives later code a selection to report.
void cBankSwitcherManager::Initialise()
{
    for (cBankSwitcher* bank : Banks())
        bank->Initialise();
    SetDefaultMix();
    RestoreDefaultMix();
    SelectChannel(mChannels.GetUnusedChannel());
}

// The pointers are borrowed from mBanks, so a caller must not delete them or keep them beyond the
// manager's life.
std::vector<cBankSwitcher*> cBankSwitcherManager::Banks() const
{
    return { mBanks[BANK_LEFT].get(), mBanks[BANK_MIDDLE].get(), mBanks[BANK_RIGHT].get() };
}

// Gives null for a value outside left to right, so a caller with an unchecked bank number has to
// test the result.
cBankSwitcher* cBankSwitcherManager::GetBankSwitcher(eBank bank) const
{
    return bank >= BANK_LEFT && bank <= BANK_RIGHT ? mBanks[bank].get() : nullptr;
}

// With no check installed, every permission is granted.
bool cBankSwitcherManager::UserHasPermission(eUserPermissions permission) const
{
    return !mPermissionCheck || mPermissionCheck(permission);
}

// Reads ------------------------------------------------------------------------------------------

eChannelRotaryFunction cBankSwitcherManager::GetRotaryFunction() const
{
    return static_cast<eChannelRotaryFunction>(ReadLong(mState->mRotaryFunction));
}

ULONG cBankSwitcherManager::GetDisplayMode() const
{
    return ReadLong(mState->mDisplayMode);
}

bool cBankSwitcherManager::GetShowValues() const
{
    return mState->mShowValues != 0;
}

bool cBankSwitcherManager::GetRTAOption() const
{
    return mState->mRTAOption != 0;
}

bool cBankSwitcherManager::GetSelectFollowsPAFL() const
{
    return mState->mSelectFollowsPAFL != 0;
}

// The range test comes first because the bank is then used as an index. A bank out of range counts
// as not linked.
bool cBankSwitcherManager::IsLayerLinked(eBank bank) const
{
    return bank >= BANK_LEFT && bank <= BANK_RIGHT && mState->mLayerLinks[bank] != 0;
}

const char* cBankSwitcherManager::GetNamePrefix() const
{
    return mDiscovery ? mDiscovery->GetNamePrefix() : "";
}

const sMixerConfigurationSettings& cBankSwitcherManager::GetMixerConfiguration() const
{
    // Static because a reference to it is returned, which must stay valid after the call when
    // there is no discovery object.
    static const sMixerConfigurationSettings kNone {};
    return mDiscovery ? mDiscovery->GetMixerConfiguration() : kNone;
}

const sInputConfigurationSettings& cBankSwitcherManager::GetInputConfiguration() const
{
    static const sInputConfigurationSettings kNone {};
    return mDiscovery ? mDiscovery->GetInputConfiguration() : kNone;
}

// Options ----------------------------------------------------------------------------------------

UBYTE* cBankSwitcherManager::OptionByte(cParameterIndex index) const
{
    // Gives the stored byte of one of the three follow options and null for other parameters.
    // SetOption uses the result without a test, so it may be called with these three indexes only.
    switch (index) {
    case P_SELECT_FOLLOWS_PAFL: return &mState->mSelectFollowsPAFL;
    case P_MIX_FOLLOWS_INPUT_PAFL: return &mState->mMixFollowsInputPAFL;
    case P_MIX_FOLLOWS_MIX_PAFL: return &mState->mMixFollowsMixPAFL;
    default: return nullptr;
    }
}

// The banks work from their own copies, so a change to one of these stored bytes has no effect on
// them until this has run.
void cBankSwitcherManager::CopyOptionsToBanks()
{
    for (cBankSwitcher* bank : Banks()) {
        bank->SetSelectFollowsPAFL(mState->mSelectFollowsPAFL != 0);
        bank->SetMixFollowsInputPAFL(mState->mMixFollowsInputPAFL != 0);
        bank->SetMixFollowsMixPAFL(mState->mMixFollowsMixPAFL != 0);
    }
}

// The store and the banks are touched only when the value differs, but subscribers are told either
// way, so a write that repeats the current value still gets its answer.
void cBankSwitcherManager::SetOption(cParameterIndex index, bool on, const cVXNetMessage* cause)
{
    const UBYTE byte = on ? 1 : 0;
    if (*OptionByte(index) != byte) {
        *OptionByte(index) = byte;
        CopyOptionsToBanks();
    }
    InformStored(index, &byte, 1, cause);
}

// Packs the given bytes, from offset 0, into an inform for the parameter. The cause is the write
// that led to it, or null when the change came from elsewhere, such as a restored status.
void cBankSwitcherManager::InformStored(cParameterIndex index, const UBYTE* bytes, UWORD length,
                                        const cVXNetMessage* cause)
{
    cVXNetMessage message;
    PrepareInform(message, MethodOf(index), length);
    for (UWORD i = 0; i < length; ++i)
        message.SetUBYTE(bytes[i], i);
    InformValue(message, cause);
}

// Selection and mix ------------------------------------------------------------------------------

void cBankSwitcherManager::SelectChannel(cChannelStripControl* control, const cVXNetMessage* cause)
{
    // A null control is reported and the earlier selection stays as it was, with no bank told.
    if (!control) {
        VX_REPORT_ERROR("Attempt to select non-existant channel");
        return;
    }
    // Stored before the banks are told, so that a selection made by a bank from inside the loop
    // below replaces it and is not overwritten afterwards.
    mSelectedChannel = control;
    // A bank may select again while it follows the selection (a channel it hides): the selection
    // it settles on is told once, when the outermost selection ends.
    ++mSelecting;
    for (cBankSwitcher* bank : Banks())
        bank->SelectedChannelChanged(control);
    // With one nested selection the counter goes 1, 2, 1, 0. The inner call ends at 1 and stays
    // silent, and the outer one ends at 0 and tells mSelectedChannel, which by then is the inner
    // choice, with the outer call's cause.
    if (--mSelecting == 0)
        InformSelectedChannel(cause);
}

// Used for selections that arrive as parameter writes. Selecting the current channel again just
// answers the writer and leaves the banks alone. A null control goes on to SelectChannel, which
// reports it.
void cBankSwitcherManager::ChangeSelection(cChannelStripControl* control, const cVXNetMessage* cause)
{
    if (control && control == mSelectedChannel)
        InformSelectedChannel(cause);
    else
        SelectChannel(control, cause);
}

// The mix counts as unchanged only if type, number and index all match. The same strip with
// another index, say 1 instead of 0, goes through SetMix and reaches the channels.
void cBankSwitcherManager::ChangeMix(eChannelStripType type, UBYTE number, UBYTE mixIndex, const cVXNetMessage* cause)
{
    if (mCurrentMix == sChannelStripKey { type, number } && mCurrentMixIndex == mixIndex)
        InformCurrentMix(cause);
    else
        SetMix(type, number, mixIndex, cause);
}

void cBankSwitcherManager::InformSelectedChannel(const cVXNetMessage* cause)
{
    // There is no selection before Initialise, nor while a mixer configuration change is
    // rebuilding the strips, and then nothing is told.
    if (!mSelectedChannel)
        return;
    const UBYTE bytes[3] = { static_cast<UBYTE>(mSelectedChannel->GetStripType()), mSelectedChannel->GetStripNumber(),
                             mSelectedChannel->GetChannelIndex() };
    InformStored(P_SELECTED_CHANNEL, bytes, 3, cause);
}

// The fields are set before the channels are told, and the inform reads the fields, not the
// arguments. If the channels set another mix during the call, the counter holds back the inner
// inform and the outermost call tells the final mix once.
void cBankSwitcherManager::SetMix(eChannelStripType type, UBYTE number, UBYTE mixIndex, const cVXNetMessage* cause)
{
    mCurrentMix = { type, number };
    mCurrentMixIndex = mixIndex;
    ++mMixing;
    mChannels.SetCurrentMix(type, number, mixIndex);
    if (--mMixing == 0)
        InformCurrentMix(cause);
}

void cBankSwitcherManager::InformCurrentMix(const cVXNetMessage* cause)
{
    const UBYTE bytes[3] = { static_cast<UBYTE>(mCurrentMix.mStripType), mCurrentMix.mStripNumber, mCurrentMixIndex };
    InformStored(P_CURRENT_MIX, bytes, kCurrentMixBytes, cause);
}

// The default depends on the mixer configuration, so it has to be worked out again after that
// changes. With at least one main mix channel it is main LR number 0, otherwise an empty key.
void cBankSwitcherManager::SetDefaultMix()
{
    mDefaultMix = GetMixerConfiguration().GetNumberOfMainMixChannels() > 0 ? sChannelStripKey { STRIP_MAIN_LR, 0 }
                                                                          : sChannelStripKey {};
}

void cBankSwitcherManager::RestoreDefaultMix()
{
    SetMix(mDefaultMix.mStripType, mDefaultMix.mStripNumber, 0);
}

// Custom rotaries --------------------------------------------------------------------------------

eCustomRotaryMode cBankSwitcherManager::GetCustomRotaryMode(eCustomRotaryId id) const
{
    if (!IsValidId(id)) {
        VX_REPORT_ERROR("Unknown Custom Rotary ID %d", static_cast<int>(id));
        return CUSTOM_ROTARY_MODE_0;
    }
    // The modes are stored as 32-bit values one after the other, so id 0 reads bytes 0 to 3 and id
    // 1 reads bytes 4 to 7.
    return static_cast<eCustomRotaryMode>(ReadLong(mState->mCustomModes + 4 * id));
}

sChannelStripKey cBankSwitcherManager::GetCustomRotaryChannelStripKey(eCustomRotaryId id) const
{
    if (!IsValidId(id)) {
        VX_REPORT_ERROR("Unknown Custom Rotary ID %d", static_cast<int>(id));
        return {};
    }
    // A stored key takes eight bytes: the type in the first four, the number in the fifth, then
    // three unused ones. For id 1 the type starts at byte 8 and the number is byte 12.
    const UBYTE* key = mState->mCustomKeys + 8 * id;
    return { static_cast<eChannelStripType>(ReadLong(key)), key[4] };
}

// An unknown id is reported and then handled as custom rotary 1, so the caller still gets a usable
// function. GetCustomIDFromRotaryFunction falls back in the same way.
eChannelRotaryFunction cBankSwitcherManager::GetRotaryFunctionFromCustomID(eCustomRotaryId id)
{
    if (id == CUSTOM_ROTARY_2)
        return ROTARY_FUNCTION_CUSTOM_2;
    if (id != CUSTOM_ROTARY_1)
        VX_REPORT_ERROR("Unknown Custom Rotary ID: %d", static_cast<int>(id));
    return ROTARY_FUNCTION_CUSTOM_1;
}

eCustomRotaryId cBankSwitcherManager::GetCustomIDFromRotaryFunction(eChannelRotaryFunction function)
{
    if (function == ROTARY_FUNCTION_CUSTOM_2)
        return CUSTOM_ROTARY_2;
    if (function != ROTARY_FUNCTION_CUSTOM_1)
        VX_REPORT_ERROR("Not a Custom Rotary Function: %d", static_cast<int>(function));
    return CUSTOM_ROTARY_1;
}

// The strips have one rotary function at a time, so at most one of the two custom rotaries is
// active.
bool cBankSwitcherManager::IsCustomRotaryActive(eCustomRotaryId id) const
{
    return GetRotaryFunction() == GetRotaryFunctionFromCustomID(id);
}

// Only stores. The caller must have checked the id, and it is also the caller who tells the
// channels and the subscribers. The eight bytes are cleared first so that the unused ones hold
// zero.
void cBankSwitcherManager::SetCustomRotary(eCustomRotaryId id, eCustomRotaryMode mode, sChannelStripKey key)
{
    WriteLong(mState->mCustomModes + 4 * id, static_cast<ULONG>(mode));
    UBYTE* stored = mState->mCustomKeys + 8 * id;
    std::memset(stored, 0, 8);
    WriteLong(stored, static_cast<ULONG>(key.mStripType));
    stored[4] = key.mStripNumber;
}

// The result says whether the message could be read, not whether its setting was taken. A refused
// mode or channel type still returns true with the old setting kept, so the caller goes on to tell
// the setting in force.
bool cBankSwitcherManager::NewCustomRotaryModeMessage(const cVXNetMessage& message, eCustomRotaryId id)
{
    if (!IsValidId(id)) {
        VX_REPORT_ERROR("Unknown Custom Rotary ID %d", static_cast<int>(id));
        return false;
    }
    // An empty message yields 0 here merely to avoid reading a missing byte. The length test that
    // follows refuses it. Channel mode needs three bytes (mode, type, number), the other modes
    // just one.
    const UBYTE mode = message.HasBytes(0, 1) ? message.GetUBYTE(0) : 0;
    if (!message.HasBytes(0, 1) || (mode == CUSTOM_ROTARY_MODE_CHANNEL && !message.HasBytes(0, 3))) {
        VX_REPORT_ERROR("Custom rotary mode message too short (%u bytes)", message.GetLength());
        return false;
    }
    if (mode == CUSTOM_ROTARY_MODE_CHANNEL) {
        const UBYTE type = message.GetUBYTE(1);
        // The accepted types are one unbroken range of the enum, both ends included, so the order
        // of the strip types matters here.
        if (type < STRIP_MONO_AUX || type > STRIP_STEREO_FX_SEND)
            VX_REPORT_ERROR("Custom rotaries cannot send to channel type %d", type);
        else
            SetCustomRotary(id, CUSTOM_ROTARY_MODE_CHANNEL, { static_cast<eChannelStripType>(type), message.GetUBYTE(2) });
    } else if (mode <= CUSTOM_ROTARY_MODE_5) {
        // The empty key wipes the channel of an earlier channel mode, so switching back to that
        // mode has to name its channel again.
        SetCustomRotary(id, static_cast<eCustomRotaryMode>(mode), {});
    } else {
        VX_REPORT_ERROR("Unknown custom rotary mode %d", mode);
    }
    // Runs after a refusal too, in which case the channels are notified although the stored
    // setting is unchanged.
    mChannels.CustomRotaryModeChanged(id);
    return true;
}

void cBankSwitcherManager::SendCustomRotaryModeMessage(cVXNetMessage& message, eCustomRotaryId id)
{
    if (!IsValidId(id)) {
        VX_REPORT_ERROR("Unknown Custom Rotary ID %d", static_cast<int>(id));
        return;
    }
    // A stored mode above the last known one is reported, yet the answer is still sent, so the new
    // subscriber is not left without a value.
    const eCustomRotaryMode mode = GetCustomRotaryMode(id);
    if (mode > CUSTOM_ROTARY_MODE_5)
        VX_REPORT_ERROR("Unknown custom rotary mode %d", static_cast<int>(mode));
    FillCustomRotaryModeMessage(message, id);
    SendNetMessage(message);
}

// The length follows the mode: three bytes with type and number in channel mode, otherwise the
// mode alone. Informs and answers to new subscribers both use this, so the two have the same
// layout.
void cBankSwitcherManager::FillCustomRotaryModeMessage(cVXNetMessage& message, eCustomRotaryId id) const
{
    const eCustomRotaryMode mode = GetCustomRotaryMode(id);
    const sChannelStripKey key = GetCustomRotaryChannelStripKey(id);
    const bool channel = mode == CUSTOM_ROTARY_MODE_CHANNEL;
    message.SetLength(channel ? 3 : 1);
    message.SetUBYTE(static_cast<UBYTE>(mode), 0);
    if (channel) {
        message.SetUBYTE(static_cast<UBYTE>(key.mStripType), 1);
        message.SetUBYTE(key.mStripNumber, 2);
    }
}

void cBankSwitcherManager::InformCustomRotary(eCustomRotaryId id, const cVXNetMessage* cause)
{
    cVXNetMessage inform;
    // The id is added to the first rotary's method, so the two rotary parameters must stay next to
    // each other and in the order of their ids. The length is left at 0 because the fill sets it.
    PrepareInform(inform, MethodOf(P_CUSTOM_ROTARY_1) + id, 0);
    FillCustomRotaryModeMessage(inform, id);
    InformValue(inform, cause);
}

// Messages ---------------------------------------------------------------------------------------

void cBankSwitcherManager::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    if (method == M_ALL_SET_CURRENT_STORE || method == M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED) {
        SetStatus(message);
        return;
    }
    if (method == M_ALL_GET_CURRENT_STORE) {
        cVXNetMessage& reply = PrepareReply(message.GetConnectionId(), message.GetSource(), M_REPLY_OK, 0);
        GetStatus(reply);
        SendNetMessage(reply);
        return;
    }
    // Methods outside this object's own parameters, and parameter 10, belong to the base class.
    // Below this point the method is known to map to a valid index.
    if (method < kFirstParameterMethod || method >= MethodOf(cParameterIndex(kNumberOfParameters))
        || method == MethodOf(cParameterIndex(10))) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    const cParameterIndex index = IndexOf(cParameterMethod(method));
    // A selection is read by type and number: the editor's channel buttons send those two bytes
    // alone (the channel index that follows from the surface is not needed on arrival).
    const UWORD needed = index == P_CURRENT_MIX || index == P_LAYER_LINKS      ? 3
        : index == P_SELECTED_CHANNEL                                        ? 2
        : index == P_CLEAR_ALL_FREEZES || index == P_IGNORED_12              ? 0
                                                                             : 1;
    // Checked once here, so the cases below can read their bytes directly. The custom rotaries
    // need one byte at this stage, as the two extra ones of channel mode are checked where the
    // mode is read.
    if (!message.HasBytes(0, needed)) {
        VX_REPORT_ERROR("%s: parameter %u too short (%u bytes)", mObjectName, index.Value(), message.GetLength());
        return;
    }
    // A value that fails its check returns before any state is touched. Parameters missing from
    // this chain are judged later: a selection by whether its channel is found, a custom rotary by
    // its own mode and type tests.
    if (index == P_SELECT_FOLLOWS_PAFL || index == P_MIX_FOLLOWS_INPUT_PAFL || index == P_MIX_FOLLOWS_MIX_PAFL
        || index == P_ALTERNATIVE_VIEW) {
        if (!CheckParameterPayload(mObjectName, message, kFlagRange))
            return;
    } else if (index == P_RELAY || index == P_DISPLAY_MODE || index == P_ROTARY_FUNCTION || index == P_RTA_OPTION
               || index == P_SHOW_VALUES) {
        if (!CheckParameterPayload(mObjectName, message, kByteRange))
            return;
    } else if (index == P_CURRENT_MIX) {
        if (!CheckRecordPayload(mObjectName, message, kCurrentMixBytes, {}))
            return;
    } else if (index == P_LAYER_LINKS) {
        if (!CheckRecordPayload(mObjectName, message, 3, { { 0, kFlagRange }, { 1, kFlagRange }, { 2, kFlagRange } }))
            return;
    }
    // Parameters that need no payload may arrive empty, so byte 0 is read only if it was required.
    const UBYTE byte = needed ? message.GetUBYTE(0) : 0;
    switch (index) {
    case P_RELAY:
        mState->mRelay = byte;
        InformStored(index, &mState->mRelay, 1, &message);
        break;
    case P_SELECT_FOLLOWS_PAFL:
    case P_MIX_FOLLOWS_INPUT_PAFL:
    case P_MIX_FOLLOWS_MIX_PAFL:
        SetOption(index, byte != 0, &message);
        break;
    case P_GEQ_FLIP_KEY:
        // A release is dropped here and is not passed on either, so a press followed by a release
        // turns the page once.
        if (byte == 0)
            break;
        // Without the permission the banks stay as they are, but the press is still passed on to
        // the subscribers below.
        if (UserHasPermission(PERMISSION_GEQ)) {
            for (cBankSwitcher* bank : Banks())
                bank->GEQFlipPressed();
            // Applied after the loop, when all three banks have handled the press, so that linked
            // banks end on the layer of the first linked one.
            ApplyLayerLinks();
        }
        // A key press, passed on as it came: each press flips the page again.
        InformEvent(message);
        break;
    case P_SELECTED_CHANNEL: {
        cChannelStripControl* control =
            mChannels.GetChannel(static_cast<eChannelStripType>(byte), message.GetUBYTE(1));
        // Type none means no channel: it selects the unused channel whatever number came with it.
        // For other types a channel that was not found stays null and is reported by
        // SelectChannel.
        if (static_cast<eChannelStripType>(byte) == STRIP_NONE)
            control = mChannels.GetUnusedChannel();
        ChangeSelection(control, &message);
        break;
    }
    case P_CURRENT_MIX:
        ChangeMix(static_cast<eChannelStripType>(byte), message.GetUBYTE(1), message.GetUBYTE(2), &message);
        break;
    case P_DISPLAY_MODE:
        WriteLong(mState->mDisplayMode, byte);
        InformStored(index, &byte, 1, &message);
        break;
    case P_CLEAR_ALL_FREEZES:
        for (cBankSwitcher* bank : Banks())
            bank->ClearAllFreezes();
        break;
    case P_RTA_OPTION:
        mState->mRTAOption = byte;
        InformStored(index, &mState->mRTAOption, 1, &message);
        break;
    case P_ALTERNATIVE_VIEW:
        // Kept in memory only, not in the stored block. The order of the two refreshes matters:
        // the strip texts are renewed first, then banks on a flip page (page 0 means no flip) are
        // refreshed, so that their band texts come last.
        mAlternativeView = byte;
        mChannels.RefreshStripTexts();
        for (cBankSwitcher* bank : Banks()) {
            if (bank->GetFlipPage() != 0)
                bank->RefreshGEQFlip();
        }
        break;
    case P_IGNORED_12:
        break;
    case P_ROTARY_FUNCTION:
        // Stored and told to the strips; not told to the parameter's subscribers.
        WriteLong(mState->mRotaryFunction, byte);
        mChannels.RotaryFunctionChanged();
        break;
    case P_CUSTOM_ROTARY_1:
    case P_CUSTOM_ROTARY_2:
    {
        const eCustomRotaryId id = index == P_CUSTOM_ROTARY_1 ? CUSTOM_ROTARY_1 : CUSTOM_ROTARY_2;
        // Subscribers are told the setting now in force: a refused mode or channel leaves the old one,
        // and the pages and keys must not show the refused one.
        if (NewCustomRotaryModeMessage(message, id))
            InformCustomRotary(id, &message);
        break;
    }
    case P_SHOW_VALUES:
        mState->mShowValues = byte;
        InformStored(index, &mState->mShowValues, 1, &message);
        break;
    case P_LAYER_LINKS:
        // A link is stored as exactly 0 or 1. The links are applied before they are told, so
        // linked banks already share a layer when subscribers hear of it.
        for (int b = 0; b < 3; ++b)
            mState->mLayerLinks[b] = message.GetUBYTE(static_cast<UWORD>(b)) ? 1 : 0;
        ApplyLayerLinks();
        InformStored(index, mState->mLayerLinks, 3, &message);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cBankSwitcherManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod,
                                           cParameterMethod parameterMethod)
{
    // The answer is prepared for one byte, which suits most parameters. Cases with more bytes must
    // set the length before they write, and each case sends its own answer.
    cVXNetMessage& reply = PrepareReply(connectionId, handle, informMethod, 1);
    auto sendByte = [&](UBYTE value) {
        reply.SetUBYTE(value, 0);
        SendNetMessage(reply);
    };
    switch (IndexOf(cParameterMethod(parameterMethod))) {
    case P_RELAY: sendByte(mState->mRelay); break;
    case P_SELECT_FOLLOWS_PAFL: sendByte(mState->mSelectFollowsPAFL); break;
    case P_MIX_FOLLOWS_INPUT_PAFL: sendByte(mState->mMixFollowsInputPAFL); break;
    case P_MIX_FOLLOWS_MIX_PAFL: sendByte(mState->mMixFollowsMixPAFL); break;
    case P_SELECTED_CHANNEL:
        // With no selection nothing is sent. The subscriber hears of the channel when one is next
        // selected.
        if (mSelectedChannel) {
            reply.SetLength(3);
            reply.SetUBYTE(static_cast<UBYTE>(mSelectedChannel->GetStripType()), 0);
            reply.SetUBYTE(mSelectedChannel->GetStripNumber(), 1);
            reply.SetUBYTE(mSelectedChannel->GetChannelIndex(), 2);
            SendNetMessage(reply);
        }
        break;
    case P_CURRENT_MIX:
        reply.SetLength(3);
        reply.SetUBYTE(static_cast<UBYTE>(mCurrentMix.mStripType), 0);
        reply.SetUBYTE(mCurrentMix.mStripNumber, 1);
        reply.SetUBYTE(mCurrentMixIndex, 2);
        SendNetMessage(reply);
        break;
    case P_DISPLAY_MODE: sendByte(static_cast<UBYTE>(GetDisplayMode())); break;
    case P_RTA_OPTION: sendByte(mState->mRTAOption); break;
    case P_ROTARY_FUNCTION: sendByte(static_cast<UBYTE>(GetRotaryFunction())); break;
    case P_CUSTOM_ROTARY_1: SendCustomRotaryModeMessage(reply, CUSTOM_ROTARY_1); break;
    case P_CUSTOM_ROTARY_2: SendCustomRotaryModeMessage(reply, CUSTOM_ROTARY_2); break;
    case P_SHOW_VALUES: sendByte(mState->mShowValues); break;
    case P_LAYER_LINKS:
        reply.SetLength(3);
        for (UWORD b = 0; b < 3; ++b)
            reply.SetUBYTE(mState->mLayerLinks[b], b);
        SendNetMessage(reply);
        break;
    default:
        cNetObject::UpdateNewObject(connectionId, handle, informMethod, parameterMethod);
        break;
    }
}

// Status -----------------------------------------------------------------------------------------

void cBankSwitcherManager::GetStatus(cVXNetMessage& message) const
{
    // The offsets are a fixed layout that SetStatus reads back: options in 1 to 3, display mode 4,
    // RTA 5, show values 6, rotaries 7 to 12, rotary function 13 and layer links 14 to 16. New
    // data belongs at the end under a new version, so that older statuses can still be read.
    message.SetLength(kStatusLength);
    message.SetUBYTE(kStatusVersion, 0);
    message.SetUBYTE(mState->mSelectFollowsPAFL, 1);
    message.SetUBYTE(mState->mMixFollowsInputPAFL, 2);
    message.SetUBYTE(mState->mMixFollowsMixPAFL, 3);
    message.SetUBYTE(static_cast<UBYTE>(GetDisplayMode()), 4);
    message.SetUBYTE(mState->mRTAOption, 5);
    message.SetUBYTE(mState->mShowValues, 6);
    for (int id = 0; id < 2; ++id) {
        const sChannelStripKey key = GetCustomRotaryChannelStripKey(static_cast<eCustomRotaryId>(id));
        // Three bytes per rotary: id 0 takes 7 to 9 and id 1 takes 10 to 12, just before the
        // rotary function at 13.
        const UWORD at = static_cast<UWORD>(7 + 3 * id);
        message.SetUBYTE(static_cast<UBYTE>(GetCustomRotaryMode(static_cast<eCustomRotaryId>(id))), at);
        message.SetUBYTE(static_cast<UBYTE>(key.mStripType), static_cast<UWORD>(at + 1));
        message.SetUBYTE(key.mStripNumber, static_cast<UWORD>(at + 2));
    }
    message.SetUBYTE(static_cast<UBYTE>(GetRotaryFunction()), 13);
    for (UWORD b = 0; b < 3; ++b)
        message.SetUBYTE(mState->mLayerLinks[b], static_cast<UWORD>(14 + b));
}

void cBankSwitcherManager::SetStatus(const cVXNetMessage& message)
{
    const UBYTE version = message.HasBytes(0, 1) ? message.GetUBYTE(0) : 0;
    // Version 1 ends after the custom rotaries (13 bytes), version 2 adds the rotary function (14)
    // and version 3 the layer links. An empty message reads as version 0 and is refused below,
    // before anything has changed.
    const UWORD needed = version == 1 ? 13 : version == 2 ? 14 : kStatusLength;
    if (version < 1 || version > kStatusVersion || !message.HasBytes(0, needed)) {
        VX_REPORT_ERROR("Bank Swithcer Manager - Mismatch version numbers");
        return;
    }
    // The parameter number doubles as the byte offset in the status. This holds as long as the
    // three options keep the numbers 1 to 3, where GetStatus puts them.
    for (UWORD n = P_SELECT_FOLLOWS_PAFL; n <= P_MIX_FOLLOWS_MIX_PAFL; ++n) {
        const cParameterIndex index(n);
        const bool on = message.GetUBYTE(n) != 0;
        // Compared as on or off, so an option that is already right is neither stored nor told
        // again.
        if ((*OptionByte(index) != 0) != on)
            SetOption(index, on);
    }
    if (message.GetUBYTE(4) != GetDisplayMode()) {
        const UBYTE mode = message.GetUBYTE(4);
        WriteLong(mState->mDisplayMode, mode);
        InformStored(P_DISPLAY_MODE, &mode, 1);
    }
    const UBYTE rta = message.GetUBYTE(5) ? 1 : 0;
    if (rta != mState->mRTAOption) {
        mState->mRTAOption = rta;
        InformStored(P_RTA_OPTION, &mState->mRTAOption, 1);
    }
    const UBYTE show = message.GetUBYTE(6) ? 1 : 0;
    if (show != mState->mShowValues) {
        mState->mShowValues = show;
        InformStored(P_SHOW_VALUES, &mState->mShowValues, 1);
    }
    for (int id = 0; id < 2; ++id) {
        const eCustomRotaryId rotary = static_cast<eCustomRotaryId>(id);
        const UWORD at = static_cast<UWORD>(7 + 3 * id);
        const UBYTE mode = message.GetUBYTE(at);
        const sChannelStripKey key { static_cast<eChannelStripType>(message.GetUBYTE(static_cast<UWORD>(at + 1))),
                                     message.GetUBYTE(static_cast<UWORD>(at + 2)) };
        // Mode and key must both match for a rotary to be skipped. A change in the channel number
        // alone is enough to store it and tell the channels and the subscribers.
        if (mode == GetCustomRotaryMode(rotary) && key == GetCustomRotaryChannelStripKey(rotary))
            continue;
        SetCustomRotary(rotary, static_cast<eCustomRotaryMode>(mode), key);
        mChannels.CustomRotaryModeChanged(rotary);
        InformCustomRotary(rotary);
    }
    // A version 1 status says nothing about the rotary function, which therefore keeps its value.
    // The layer links came with version 3, so both older versions clear them instead of leaving
    // the earlier links in force.
    if (version == 1) {
        std::memset(mState->mLayerLinks, 0, 3);
    } else {
        const UBYTE function = message.GetUBYTE(13);
        if (function != GetRotaryFunction()) {
            WriteLong(mState->mRotaryFunction, function);
            InformStored(P_ROTARY_FUNCTION, &function, 1);
        }
        if (version == 3) {
            for (UWORD b = 0; b < 3; ++b)
                mState->mLayerLinks[b] = message.GetUBYTE(static_cast<UWORD>(14 + b)) ? 1 : 0;
            ApplyLayerLinks();
        } else {
            std::memset(mState->mLayerLinks, 0, 3);
        }
    }
    // Told for all versions and without a comparison, since the links were overwritten or cleared
    // on each path above.
    InformLayerLinks();
}

void cBankSwitcherManager::InformLayerLinks()
{
    InformStored(P_LAYER_LINKS, mState->mLayerLinks, 3);
}

// Events -----------------------------------------------------------------------------------------

void cBankSwitcherManager::BankSceneSafeChanged(const UBYTE* record, std::size_t length)
{
    // The bank flags are bytes 4, 5 and 6 for left, middle and right, so a record needs at least
    // seven bytes. A shorter one is ignored and the banks keep their flags.
    if (!record || length < 7)
        return;
    for (eBank bank : kBanks)
        mBanks[bank]->SetSceneSafe(record[4 + bank]);
}

void cBankSwitcherManager::BankRecallFilterChanged(const UBYTE* record, std::size_t length)
{
    if (!record || length < 7)
        return;
    for (eBank bank : kBanks)
        mBanks[bank]->SetRecallFilter(record[4 + bank]);
}

// The banks and the selection hold plain pointers to strip controls, which the rebuild may
// replace. They are therefore dropped before the callback runs and taken up again after it.
void cBankSwitcherManager::MixerConfigurationChanged(bool flag, const std::function<void()>& rebuildStrips)
{
    for (cBankSwitcher* bank : Banks())
        bank->ClearBoundControls();
    mSelectedChannel = nullptr;
    if (rebuildStrips)
        rebuildStrips();
    mConfigurationChange = flag ? 1 : 0;
    // Worked out after the rebuild, so that the default follows the new number of main mixes. The
    // banks are bound again before a channel is selected, as the selection is shown on the
    // controls they hold.
    SetDefaultMix();
    RestoreDefaultMix();
    for (cBankSwitcher* bank : Banks())
        bank->Rebind();
    SelectChannel(mChannels.GetUnusedChannel());
}

void cBankSwitcherManager::InputConfigurationChanged(const std::function<void()>& applyInputConfiguration)
{
    // Once a mixer configuration change has set the flag, input configuration changes are skipped
    // entirely, callback included, until a later mixer change clears it.
    if (mConfigurationChange)
        return;
    if (applyInputConfiguration)
        applyInputConfiguration();
    RestoreDefaultMix();
    // The strip controls are not dropped first, unlike in a mixer configuration change, so the
    // callback must leave the existing ones valid. Binding with the default argument connects
    // every strip again, even where its control is the same.
    for (cBankSwitcher* bank : Banks())
        bank->BindStripControls();
    SelectChannel(mChannels.GetUnusedChannel());
}

// For when the way strips show their controls may have changed: the default argument reattaches
// strips whose control stayed the same as well.
void cBankSwitcherManager::RefreshAllBanks()
{
    for (cBankSwitcher* bank : Banks())
        bank->ApplyStripAssignments();
}

void cBankSwitcherManager::SendOnRotariesChanged(eChannelStripType type, UBYTE number)
{
    mChannels.SendOnRotariesChanged(type, number);
}

// The given bank leads and the other linked banks take over its layer. If it is not linked itself
// nothing happens, and unlinked banks keep their layer.
void cBankSwitcherManager::ApplyLayerLink(eBank bank)
{
    if (!IsLayerLinked(bank))
        return;
    const UBYTE layer = mBanks[bank]->GetLayer();
    for (eBank other : kBanks) {
        if (other != bank && IsLayerLinked(other))
            mBanks[other]->FollowLayer(layer);
    }
}

// The first linked bank in the order left, middle, right leads. With links 0, 1, 1, the middle
// bank on layer 2 and the right one on layer 0, the right bank moves to layer 2 and the left one
// stays. One pass is enough, hence the return.
void cBankSwitcherManager::ApplyLayerLinks()
{
    for (eBank bank : kBanks) {
        if (IsLayerLinked(bank)) {
            ApplyLayerLink(bank);
            return;
        }
    }
}

// The mode is stored before the refresh because the mix keys show safes instead of the selected
// mix while it is on, and they have to be drawn again in both directions.
void cBankSwitcherManager::SafesModeChanged(bool on)
{
    mSafesMode = on ? 1 : 0;
    mChannels.RefreshMixIndications();
}

// In freeze mode the mix keys show which strips are frozen, so the real mix indications must be
// sent again when it ends.
void cBankSwitcherManager::FreezeModeEnded()
{
    mChannels.RefreshMixIndications();
}

// Connects parameters of this object to surface controls and other objects by name. Each end is
// given as an object name and a method, so renaming an object or renumbering a parameter affects
// these links.
void cBankSwitcherManager::LinkManagerControls()
{
    AddOptionalParameterLinkingCommand(sSurfaceControlNames::kGEQFaderFlipSwitch, M_SWITCH_STATE, kObjectName,
                                       MethodOf(P_GEQ_FLIP_KEY), false, 0, 0);
    AddOptionalParameterLinkingCommand(sSurfaceControlNames::kAltViewSwitch, M_SWITCH_STATE, kObjectName,
                                       MethodOf(P_ALTERNATIVE_VIEW), false, 0, 1);
    AddOptionalParameterLinkingCommand(kObjectName, MethodOf(P_ROTARY_FUNCTION),
                                       sSurfaceControlNames::kEncoderFunctionSwitchManager,
                                       cRadioSwitchManager::kSelectionMethod, true, 0, 1);
    char midi[sParameterLinkingCommand::kPathSize];
    // The name is put together at run time because its prefix comes from the discovery object. A
    // name too long for the buffer is cut off but still terminated.
    std::snprintf(midi, sizeof midi, "%s%s", GetNamePrefix(), sStageBoxMIDIManagerParameters::kObjectName);
    AddOptionalParameterLinkingCommand(kObjectName, MethodOf(P_CURRENT_MIX), midi, MethodOf(cParameterIndex(4)), true,
                                       0, 1);
}

// Passed straight on. The manager keeps no record of sources, so the channels interface has to
// tell the announcement of a change from the change itself by the flag.
void cBankSwitcherManager::InputSourceChanged(UBYTE inputChannel, bool aboutToChange)
{
    mChannels.InputSourceChanged(inputChannel, aboutToChange);
}

void cBankSwitcherManager::MixSourceChanged(UBYTE mix, bool aboutToChange)
{
    mChannels.MixSourceChanged(mix, aboutToChange);
}

void cBankSwitcherManager::RefreshInputStripSources()
{
    mChannels.UpdateInputSourceTexts();
}

void cBankSwitcherManager::RefreshMixStripSources()
{
    mChannels.UpdateSourceTexts();
}
