/*
 * Turns a strip's fader, four rotaries and three keys into MIDI messages, and MIDI values received
 * back into fader, rotary and LED settings. Eight definitions hold the bytes to send and the last
 * value of each control, in battery-backed memory when that can be had. Moves and presses pass
 * through MoveFader, MoveRotary or KeyPressed to SendValue, which sends the MIDI bytes; received
 * values pass through EntrypointMessage to ReceiveValue, which stores them without sending, so
 * that nothing is echoed. Values are held in seven bits, while the fader and rotary parameters
 * carry twice that.
 */
#include "model/surface/stripmidicontroller.h"

#include "model/midi/mastermidistripmatcher.h"
#include "model/scenes/scenesafeparameters.h"
#include "model/surface/bankswitchermanager.h"
#include "model/surface/channellistener.h"
#include "net/core/convert.h"
#include "net/core/errorreport.h"
#include "net/core/netmethods.h"
#include "net/core/systembuilder.h"
#include "net/files/batterybackedsrammanager.h"
#include "net/records/midimanagerparameters.h"
#include "net/records/namecolourparameters.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr const sNameColourManagerName& kMIDIStripNames = sNameColourManagerParameters::kMIDIStrip;
constexpr const char* kMIDIStripSafes = sSceneSafeManagerParameters::kSceneSafeManagerName;
constexpr auto& kMIDIStripOut = sStageBoxMIDIManagerParameters::kObjectName;
constexpr auto& kMIDIStripMatcher = cMasterMIDIStripMatcher::kObjectName;
// Strip n's safe is its all-items flag (the first run of the block), not one of its items.
constexpr UWORD kSceneSafeFirst = sSceneSafeManagerParameters::kMIDIStripParameters;
// Eight definitions of 32 strips each fill matcher parameters 0 to 0xFF, so the received values
// begin right after them.
constexpr UWORD kMatcherReceivedFirst = 0x100;
// Marks the places in a definition where the control's value goes. SendValue replaces each such
// byte, so 0xFF can't be sent as a fixed byte.
constexpr UBYTE kValueByte = 0xFF;
constexpr UBYTE kOn = 127;
// The highest value that ReceiveValue reads as off. A 0 would not do the same, since a received 0
// leaves the key as it was.
constexpr UBYTE kOff = 63;
constexpr UWORD kMixTypeLabelNone = 8;

// High byte first, whatever the processor's own byte order: 0x12, 0x34 reads as 0x1234.
// WriteMarker must keep the same order, or the store would be taken as invalid and overwritten
// with defaults at each construction.
UWORD ReadMarker(const UBYTE* bytes)
{
    return static_cast<UWORD>(bytes[0] << 8 | bytes[1]);
}

void WriteMarker(UBYTE* bytes, UWORD value)
{
    bytes[0] = static_cast<UBYTE>(value >> 8);
    bytes[1] = static_cast<UBYTE>(value);
}

// Scales over the MIDI range 0 to 127, so callers pass the seven-bit value and not the doubled one
// that the parameters carry.
UBYTE RingPosition(UBYTE value)
{
    return cChannelStripControl::GetLowerDisplayPosition(0, 127, value, false);
}

} // namespace

cStripMIDIController::cStripMIDIController(const char* name, UBYTE number, cBankSwitcherManager* manager,
                                           cStageBoxDiscoveryObjectBase* discovery, cBatteryBackedSRAMManager* sram)
    : cChannelStripControl(name, kNumberOfParameters, true, STRIP_MIDI, number, manager, discovery)
{
    mFirstChannel = number;
    mChannelIndex = number;
    mMixNumber = number;
    // The memory is used as it is found, with no constructor run on it, so its contents count only
    // once the markers below have been checked.
    mStore = sram ? static_cast<sStore*>(sram->AllocateBBSRAM(sizeof(sStore))) : nullptr;
    // Without a memory manager, or when it has no room, the strip works the same from a member
    // store, but its definitions then last only as long as the object.
    if (!mStore)
        mStore = &mOwnStore;
    // One wrong marker is enough to discard the whole store.
    if (ReadMarker(mStore->mLeadingMarker) != kLeadingMarker || ReadMarker(mStore->mTrailingMarker) != kTrailingMarker)
        WriteDefaults();
    // Taken from the stored value, so it must follow the marker check; before that the value could
    // be anything.
    std::snprintf(mLevelText, sizeof mLevelText, "%5d", mStore->mDefinitions[D_FADER].mValue);
    Links();
    // Events: the MIDI messages sent and received, and the key presses.
    MarkParameterKinds(
        { { P_MIDI_OUT }, { P_RECEIVED_FIRST, kNumberOfDefinitions }, { P_MUTE_KEY }, { P_PAFL_KEY }, { P_MIX_KEY } });
}

cStripMIDIController::~cStripMIDIController()
{
    Unregister();
}

// Gives each control a three-byte message of its own. The second byte is the strip number plus an
// offset: strip 5 gets 5, 37, 69 and 101 for its four rotaries. Offsets that share a first byte
// lie at least 32 apart, so strips numbered 0 to 31 don't collide, and the largest result, 31 + 96
// = 127, still fits a MIDI data byte.
void cStripMIDIController::WriteDefaults()
{
    const UBYTE n = mStripNumber;
    const UBYTE heads[kNumberOfDefinitions] = { 0xB1, 0xB2, 0xB2, 0xB2, 0xB2, 0x91, 0x91, 0x91 };
    const UBYTE offsets[kNumberOfDefinitions] = { 0, 0, 32, 64, 96, 0, 64, 32 };
    for (int d = 0; d < kNumberOfDefinitions; ++d) {
        sDefinition& definition = mStore->mDefinitions[d];
        // Clears the last value too, so the fader and rotaries start from 0.
        std::memset(&definition, 0, sizeof definition);
        definition.mLength = 3;
        definition.mBytes[0] = heads[d];
        definition.mBytes[1] = static_cast<UBYTE>(n + offsets[d]);
        definition.mBytes[2] = kValueByte;
    }
    std::memset(mStore->mKeyModes, 0, sizeof mStore->mKeyModes);
    // The markers come after the contents they vouch for. This runs only when a marker was wrong,
    // so if it is cut short before this point the next construction starts again.
    WriteMarker(mStore->mLeadingMarker, kLeadingMarker);
    WriteMarker(mStore->mTrailingMarker, kTrailingMarker);
}

void cStripMIDIController::Links()
{
    const UBYTE n = mStripNumber;
    AddOptionalParameterLinkingCommand(kMIDIStripNames.mObjectName,
                                       MethodOf(cParameterIndex(kMIDIStripNames.NameParameter(n))), mObjectName,
                                       MethodOf(P_NAME), false, 0, 1);
    AddOptionalParameterLinkingCommand(kMIDIStripNames.mObjectName,
                                       MethodOf(cParameterIndex(kMIDIStripNames.ColourParameter(n))), mObjectName,
                                       MethodOf(P_COLOUR), false, 0, 1);
    char path[sParameterLinkingCommand::kPathSize];
    // The scene safe manager and the MIDI output are addressed with the name prefix, while the
    // names and the matcher are linked by their plain object names.
    std::snprintf(path, sizeof path, "%s%s", NamePrefix(), kMIDIStripSafes);
    AddOptionalParameterLinkingCommand(path, MethodOf(cParameterIndex(kSceneSafeFirst + n)), mObjectName,
                                       MethodOf(P_SAFE), true, 0, 1);
    std::snprintf(path, sizeof path, "%s%s", NamePrefix(), kMIDIStripOut);
    AddOptionalParameterLinkingCommand(mObjectName, MethodOf(P_MIDI_OUT), path,
                                       sMIDIManagerParameters::kBaseMIDIDataMethod, false, 0, 0);
    // Each definition goes out to the matcher, and the value it finds comes back to this strip.
    // For strip 5 and definition 2 the matcher parameters are 5 + 64 = 69 and 0x100 + 69 = 325.
    // The strip number must stay below 32, or it would run into the next definition's block.
    for (int k = 0; k < kNumberOfDefinitions; ++k) {
        AddOptionalParameterLinkingCommand(mObjectName, MethodOf(cParameterIndex(P_DEFINITION_FIRST + k)),
                                           kMIDIStripMatcher, MethodOf(cParameterIndex(n + 32 * k)), false, 0, 1);
        AddOptionalParameterLinkingCommand(kMIDIStripMatcher,
                                           MethodOf(cParameterIndex(kMatcherReceivedFirst + n + 32 * k)), mObjectName,
                                           MethodOf(cParameterIndex(P_RECEIVED_FIRST + k)), false, 0, 0);
    }
}

bool cStripMIDIController::GetKeyState(eKey key) const
{
    return key == K_MUTE ? mMute : key == K_PAFL ? mPAFL : mSelectedMix;
}

// Expects an index that is neither the MIDI output nor a definition, as EntrypointMessage deals
// with those first. The tests only name the groups with ranges of their own; the rest are one-byte
// flags.
const sParameterRange& cStripMIDIController::ParameterRange(UWORD index)
{
    if (index >= P_RECEIVED_FIRST && index < P_FADER_POSITION)
        return kReceivedValueRange;
    if (index == P_FADER_POSITION)
        return kFaderPositionRange;
    if (index >= P_ROTARY_FIRST && index < P_MUTE_STATE)
        return kRotaryRange;
    return kFlagRange; // key modes, key states and presses
}

// Sending ---------------------------------------------------------------------------------------

void cStripMIDIController::SendBytes(UWORD index, const UBYTE* bytes, UWORD length)
{
    // Every inform of raw bytes is built in the one member message, so it has to be filled and
    // sent before anything else prepares another.
    cVXNetMessage& message = PrepareInform(mInformMessage, MethodOf(cParameterIndex(index)), length);
    for (UWORD i = 0; i < length; ++i)
        message.SetUBYTE(bytes[i], i);
    InformValue(message);
}

// Sends the control's definition with the value filled in: a definition of 0xB1, 5, 0xFF with
// value 100 goes out as 0xB1, 5, 100. An unchanged value sends nothing, so callers that must send
// every time first set mValue to something else.
void cStripMIDIController::SendValue(int d, UBYTE value)
{
    sDefinition& definition = mStore->mDefinitions[d];
    if (definition.mValue == value)
        return;
    // Kept before the length is tested, so a control with an empty definition still remembers its
    // position for the displays and parameters.
    definition.mValue = value;
    // A stored length beyond the array counts as empty, which keeps the copy below within bounds.
    const UBYTE length = definition.mLength <= kMaximumLength ? definition.mLength : 0;
    if (length == 0)
        return;
    UBYTE bytes[kMaximumLength];
    for (UBYTE i = 0; i < length; ++i)
        bytes[i] = definition.mBytes[i] == kValueByte ? value : definition.mBytes[i];
    SendBytes(P_MIDI_OUT, bytes, length);
}

// Uses the layout that EntrypointMessage reads, the length and then the bytes, so a three-byte
// definition makes four. The length must already be at most kMaximumLength, which SetStatus checks
// before it calls this.
void cStripMIDIController::SendDefinition(int d)
{
    const sDefinition& definition = mStore->mDefinitions[d];
    UBYTE bytes[1 + kMaximumLength];
    bytes[0] = definition.mLength;
    std::memcpy(bytes + 1, definition.mBytes, definition.mLength);
    SendBytes(static_cast<UWORD>(P_DEFINITION_FIRST + d), bytes, static_cast<UWORD>(1 + definition.mLength));
}

// The number is padded to five places and shown beside the strip's name, only to the listener that
// made the move. Moves that come in as messages have no listener and show nothing.
void cStripMIDIController::ShowTemporaryNumber(cChannelListener* listener, int value)
{
    if (!listener || !ShowValues())
        return;
    char text[8];
    std::snprintf(text, sizeof text, "%5d", value);
    listener->SetTemporaryStripText(text, GetDisplayName().c_str());
}

// Surface ---------------------------------------------------------------------------------------

void cStripMIDIController::MoveFader(UWORD position, cChannelListener* from)
{
    // Restarts the hold-off on each move. Until it runs out, received fader values are ignored, so
    // an echo of an earlier position can't pull the fader back while it is being moved.
    mHoldOff = kFaderHoldOffTicks;
    // Two neighbouring positions share one MIDI value: 200 and 201 both give 100, so a move
    // between them sends no MIDI.
    SendValue(D_FADER, static_cast<UBYTE>(position / 2));
    SetFaderPosition(position, from);
    std::snprintf(mLevelText, sizeof mLevelText, "%5d", position / 2);
    if (from && ShowValues())
        from->SetTemporaryStripText(mLevelText, GetDisplayName().c_str());
}

// Adds the parameter inform to the move. A position that arrives as a message goes straight to
// MoveFader instead, because EntrypointMessage does its own informing.
void cStripMIDIController::FaderPositionMoved(UWORD position, cChannelListener* from)
{
    MoveFader(position, from);
    SendWord(P_FADER_POSITION, position);
}

// The value is a MIDI value of 0 to 127, and anything higher is cut to 127. It relies on the four
// rotary definitions standing in a row from D_GAIN, in the order of the manager's rotary functions
// and of the rotary parameters.
void cStripMIDIController::MoveRotary(int d, UWORD value, cChannelListener* from, bool fromSurface)
{
    const UBYTE v = static_cast<UBYTE>(value > 127 ? 127 : value);
    SendValue(d, v);
    const int function = d - D_GAIN; // 0 gain, 1 pan, 2 custom 1, 3 custom 2
    // The strip has a single ring, so it follows a rotary only while the manager has that rotary's
    // function selected.
    if (mManager && int(mManager->GetRotaryFunction()) == function)
        SetLowerDisplay(LOWER_DISPLAY_COMPRESSOR, RingPosition(v));
    if (d == D_GAIN)
        SetGainValue(v, from);
    else if (d == D_PAN)
        SetPanValue(v, from);
    else
        SetCustomRotaryValue(d == D_CUSTOM_1 ? CUSTOM_ROTARY_1 : CUSTOM_ROTARY_2, v, from);
    ShowTemporaryNumber(from, v);
    if (fromSurface) // held, and answered, as twice its MIDI value
        SendWord(static_cast<UWORD>(P_ROTARY_FIRST + function), static_cast<UWORD>(2 * v));
}

void cStripMIDIController::GainRotaryMoved(UWORD value, cChannelListener* from)
{
    MoveRotary(D_GAIN, value, from, true);
}

void cStripMIDIController::PanRotaryMoved(UWORD value, cChannelListener* from)
{
    MoveRotary(D_PAN, value, from, true);
}

void cStripMIDIController::CustomRotaryMoved(eCustomRotaryId id, UWORD value, cChannelListener* from)
{
    MoveRotary(id == CUSTOM_ROTARY_1 ? D_CUSTOM_1 : D_CUSTOM_2, value, from, true);
}

// Changes only the remembered state and the LEDs. It sends neither MIDI nor a parameter, which
// lets the receiving path use it without causing an echo; callers add what else must be told.
void cStripMIDIController::SetKeyState(eKey key, bool state, cChannelListener* except)
{
    switch (key) {
    case K_MUTE: mMute = state; SetMute(state, except); break;
    case K_PAFL: mPAFL = state; SetPAFL(state, except); break;
    case K_MIX: mSelectedMix = state; SetMixIndication(state, except); break;
    }
}

// State and press parameters alternate from P_MUTE_STATE, so key 1 has its state at offset 2 and
// its press at offset 3. The press is told first. A latching key then sends on or off and keeps
// its state, while any other key sends the on value and keeps none.
void cStripMIDIController::KeyPressed(eKey key, bool state, cChannelListener* from)
{
    const UWORD keyParameter = static_cast<UWORD>(P_MUTE_KEY + 2 * key);
    SendByte(keyParameter, state ? 1 : 0);
    const int d = int(D_MUTE) + int(key);
    if (IsLatching(key)) {
        SendValue(d, state ? kOn : kOff);
        // The mix key latched is set on the strip that pressed it too: its bank holds the key by
        // its strip (and tells the writer nothing it wrote).
        SetKeyState(key, state, key == K_MIX ? nullptr : from);
        SendByte(static_cast<UWORD>(keyParameter - 1), state ? 1 : 0);
    } else {
        // Forgetting the last value makes SendValue see a change, so each press sends 127 even
        // though the previous one did too.
        mStore->mDefinitions[d].mValue = 0;
        SendValue(d, kOn);
        if (from) {
            // The remembered state is untouched here; only the strip that was pressed gets its LED
            // set, to the opposite of the state it passed in.
            const bool shown = !state;
            if (key == K_MUTE)
                from->SetMute(shown);
            else if (key == K_PAFL)
                from->SetPAFL(shown);
            else
                from->SetMixIndication(shown);
        }
    }
}

void cStripMIDIController::MutePressed(UBYTE state, cChannelListener* from)
{
    KeyPressed(K_MUTE, state != 0, from);
}

void cStripMIDIController::PAFLPressed(UBYTE state, cChannelListener* from)
{
    KeyPressed(K_PAFL, state != 0, from);
}

void cStripMIDIController::MixSwitchChanged(UBYTE state, cChannelListener* from)
{
    KeyPressed(K_MIX, state != 0, from);
}

// MIDI received ----------------------------------------------------------------------------------

void cStripMIDIController::ReceiveValue(int d, UBYTE v)
{
    // Values are written straight into the definition and not through SendValue, which would send
    // them back out to the MIDI port. A later move to the same value also sends nothing, since it
    // is no change.
    sDefinition& definition = mStore->mDefinitions[d];
    switch (d) {
    case D_FADER:
        if (mHoldOff >= 0)
            return;
        definition.mValue = v;
        // Undoes the halving in MoveFader: a received 100 becomes position 200.
        SetFaderPosition(static_cast<UWORD>(2 * v));
        SendWord(P_FADER_POSITION, static_cast<UWORD>(2 * v));
        break;
    case D_GAIN:
    case D_PAN:
        // Shown and told as twice the MIDI value.
        definition.mValue = v;
        if (d == D_GAIN)
            SetGainValue(static_cast<UWORD>(2 * v));
        else
            SetPanValue(static_cast<UWORD>(2 * v));
        SendWord(static_cast<UWORD>(P_ROTARY_FIRST + d - D_GAIN), static_cast<UWORD>(2 * v));
        break;
    case D_CUSTOM_1:
    case D_CUSTOM_2:
        // Shown as it came; its rotary value parameter is told nothing.
        definition.mValue = v;
        SetCustomRotaryValue(d == D_CUSTOM_1 ? CUSTOM_ROTARY_1 : CUSTOM_ROTARY_2, v);
        break;
    default: {
        definition.mValue = v;
        const eKey key = static_cast<eKey>(d - D_MUTE);
        // A received 63 switches the key off and 64 switches it on. A 0, or anything above 127,
        // leaves the state alone although the value is still stored.
        if (v >= 1 && v <= 63)
            SetKeyState(key, false, nullptr);
        else if (v >= 64 && v <= 127)
            SetKeyState(key, true, nullptr);
        // Only the mute key's state is told (nobody is told one left as it was); the PAFL and mix
        // keys' LEDs follow with nothing told.
        if (key == K_MUTE)
            SendByte(P_MUTE_STATE, GetKeyState(key) ? 1 : 0);
        break;
    }
    }
}

// Messages ---------------------------------------------------------------------------------------

void cStripMIDIController::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    switch (method) {
    case M_ALL_GET_CURRENT_STORE: {
        cVXNetMessage& reply = PrepareReply(message.GetConnectionId(), message.GetSource(), M_REPLY_OK, 0);
        GetStatus(reply);
        SendNetMessage(reply);
        return;
    }
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        // A safed or filtered strip ignores this kind of recall without an answer; otherwise it is
        // carried out exactly like the plain set below.
        if (mSceneSafe || mRecallFilter)
            return;
        [[fallthrough]];
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message);
        return;
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE:
        Reset();
        return;
    default:
        break;
    }
    // Everything outside this strip's own parameters, such as the name, colour and safe links,
    // belongs to the base class.
    if (method < MethodOf(P_MIDI_OUT) || method >= MethodOf(cParameterIndex(kNumberOfParameters))) {
        cChannelStripControl::EntrypointMessage(message);
        return;
    }
    const cParameterIndex index = IndexOf(cParameterMethod(method));
    if (index == P_MIDI_OUT)
        return; // sent only
    if (index >= P_DEFINITION_FIRST && index < P_KEY_MODE_FIRST) {
        // The length byte, then that many bytes: a longer payload is cut, a shorter one refused.
        const UBYTE length = message.HasBytes(0, 1) ? std::min(message.GetUBYTE(0), kMaximumLength) : UBYTE(0);
        if (!CheckRecordPayload(mObjectName, message, static_cast<UWORD>(1 + length),
                                { { 0, kDefinitionLengthRange } }))
            return;
        const int d = index - P_DEFINITION_FIRST;
        sDefinition& definition = mStore->mDefinitions[d];
        // The last value stays as it was, so a new definition sends nothing by itself; its bytes
        // are first used when the control next changes.
        definition.mLength = length;
        for (UBYTE i = 0; i < length; ++i)
            definition.mBytes[i] = message.GetUBYTE(static_cast<UWORD>(1 + i));
        InformValue(message, &message);
        return;
    }
    // A refused payload leaves before any state is changed.
    if (!CheckParameterPayload(mObjectName, message, ParameterRange(index)))
        return;
    if (index >= P_KEY_MODE_FIRST && index < P_RECEIVED_FIRST) {
        const eKey key = static_cast<eKey>(index - P_KEY_MODE_FIRST);
        mStore->mKeyModes[key] = message.GetUBYTE(0);
        // A new mode puts the key's LED out on every connected strip.
        for (cChannelListener* listener : GetListeners()) {
            if (key == K_MUTE)
                listener->SetMute(false);
            else if (key == K_PAFL)
                listener->SetPAFL(false);
            else
                listener->SetMixIndication(false);
        }
    } else if (index >= P_RECEIVED_FIRST && index < P_FADER_POSITION) {
        const int d = index - P_RECEIVED_FIRST;
        // Tested here as well as in ReceiveValue, because returning from there would not stop the
        // inform below.
        if (d == D_FADER && mHoldOff >= 0)
            return; // a fader echo while the fader is moved here: not passed on
        ReceiveValue(d, message.GetUBYTE(0));
        // A value received from the MIDI port is an input: passed on as it came, each time.
        InformEvent(message);
        return;
    } else if (index == P_FADER_POSITION || (index >= P_ROTARY_FIRST && index < P_MUTE_STATE)) {
        // Kept in seven bits and held as twice the MIDI value: told as held, so an odd position or
        // value is told back to its writer as the even one kept, and one written back unchanged
        // is told nobody.
        const int d = index == P_FADER_POSITION ? D_FADER : D_GAIN + index - P_ROTARY_FIRST;
        if (d == D_FADER)
            MoveFader(message.GetUWORD(0), nullptr);
        else
            MoveRotary(d, static_cast<UWORD>(message.GetUWORD(0) / 2), nullptr, false);
        // Prepared only after the move, because the move may send its MIDI bytes in this same
        // member message and would overwrite a value put there earlier.
        cVXNetMessage& held = PrepareInform(mInformMessage, cParameterMethod(method), 2);
        held.SetUWORD(static_cast<UWORD>(2 * mStore->mDefinitions[d].mValue), 0);
        InformValue(held, &message);
        return;
    } else {
        // Even offsets are states and odd ones presses: offset 4 is the state of key 2 and offset
        // 5 its press.
        const UWORD offset = index - P_MUTE_STATE;
        const eKey key = static_cast<eKey>(offset / 2);
        if (offset % 2 != 0) {
            KeyPressed(key, message.GetUBYTE(0) != 0, nullptr);
            return; // a press passes on its key and state parameters itself
        }
        // Writing a state moves the LED but sends no MIDI; only a press does that.
        SetKeyState(key, message.GetUBYTE(0) != 0, nullptr);
    }
    InformValue(message, &message);
}

void cStripMIDIController::ActionTick()
{
    // Stops at -1, which means no hold-off. A count of 0 still blocks, so a hold-off set to 3 ends
    // on the fourth tick.
    if (mHoldOff >= 0)
        --mHoldOff;
}

void cStripMIDIController::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod,
                                           cParameterMethod parameterMethod)
{
    // Means something only for this strip's own parameters; lower methods go to the base class
    // before it is used.
    const UWORD index = static_cast<UWORD>(parameterMethod - kFirstParameterMethod);
    if (parameterMethod < MethodOf(P_MIDI_OUT)) {
        cChannelStripControl::UpdateNewObject(connectionId, handle, informMethod, parameterMethod);
        return;
    }
    // Starts empty, and each branch sets the length before it writes, since the size depends on
    // the parameter.
    cVXNetMessage& reply = PrepareReply(connectionId, handle, informMethod, 0);
    if (index >= P_DEFINITION_FIRST && index < P_KEY_MODE_FIRST) {
        const sDefinition& definition = mStore->mDefinitions[index - P_DEFINITION_FIRST];
        const UBYTE length = definition.mLength <= kMaximumLength ? definition.mLength : 0;
        reply.SetLength(static_cast<UWORD>(1 + length));
        reply.SetUBYTE(length, 0);
        for (UBYTE i = 0; i < length; ++i)
            reply.SetUBYTE(definition.mBytes[i], static_cast<UWORD>(1 + i));
    } else if (index >= P_KEY_MODE_FIRST && index < P_RECEIVED_FIRST) {
        reply.SetLength(1);
        reply.SetUBYTE(mStore->mKeyModes[index - P_KEY_MODE_FIRST] ? 1 : 0, 0);
    } else if (index == P_FADER_POSITION || (index >= P_ROTARY_FIRST && index < P_MUTE_STATE)) {
        const int d = index == P_FADER_POSITION ? D_FADER : D_GAIN + index - P_ROTARY_FIRST;
        reply.SetLength(2);
        // Doubled as in the informs, so a newly connected object gets the same number that
        // existing ones were told.
        reply.SetUWORD(static_cast<UWORD>(2 * mStore->mDefinitions[d].mValue), 0);
    } else if (index == P_MUTE_STATE || index == P_PAFL_STATE || index == P_MIX_STATE) {
        reply.SetLength(1);
        reply.SetUBYTE(GetKeyState(static_cast<eKey>((index - P_MUTE_STATE) / 2)) ? 1 : 0, 0);
    } else {
        // Events have no present value, so the prepared reply is dropped unsent.
        return; // sent only
    }
    SendNetMessage(reply);
}

// Status ------------------------------------------------------------------------------------------

void cStripMIDIController::GetStatus(cVXNetMessage& message) const
{
    // One version byte and three key modes, and then a length byte plus its bytes for each
    // definition. Eight definitions of three bytes make 4 + 8 * 4 = 36. The control values are not
    // part of the status.
    UWORD length = 1 + 3;
    for (const sDefinition& definition : mStore->mDefinitions)
        length = static_cast<UWORD>(length + 1 + (definition.mLength <= kMaximumLength ? definition.mLength : 0));
    message.SetLength(length);
    UWORD offset = 0;
    message.SetUBYTE(kStatusVersion, offset++);
    // SetStatus reads in this same order, and the length set above must match what is written
    // here, so a change to the layout has to be made in all three places.
    for (const sDefinition& definition : mStore->mDefinitions) {
        const UBYTE length = definition.mLength <= kMaximumLength ? definition.mLength : 0;
        message.SetUBYTE(length, offset++);
        for (UBYTE i = 0; i < length; ++i)
            message.SetUBYTE(definition.mBytes[i], offset++);
    }
    for (UBYTE mode : mStore->mKeyModes)
        message.SetUBYTE(mode ? 1 : 0, offset++);
}

void cStripMIDIController::SetStatus(const cVXNetMessage& message)
{
    if (!message.HasBytes(0, 1) || message.GetUBYTE(0) != kStatusVersion) {
        VX_REPORT_ERROR("Mismatch version numbers");
        return;
    }
    // Checked whole first: a status that does not hold eight definitions of at most 15 bytes and the
    // three key modes changes nothing.
    UWORD offset = 1;
    // Remembers where each definition's length byte lies, so the second pass needs no further
    // checks. With three-byte definitions these are 1, 5, 9 and so on to 29, and the key modes
    // follow at 33.
    UWORD starts[kNumberOfDefinitions];
    for (int d = 0; d < kNumberOfDefinitions; ++d) {
        // The order matters: the length byte must be known to exist before it is read, and to be
        // small enough before it is used to test for the rest.
        if (!message.HasBytes(offset, 1) || message.GetUBYTE(offset) > kMaximumLength
            || !message.HasBytes(static_cast<UWORD>(offset + 1), message.GetUBYTE(offset))) {
            VX_REPORT_ERROR("%s: status refused, definition %d does not fit", mObjectName, d);
            return;
        }
        starts[d] = offset;
        offset = static_cast<UWORD>(offset + 1 + message.GetUBYTE(offset));
    }
    if (!message.HasBytes(offset, 3)) {
        VX_REPORT_ERROR("%s: status refused, key modes missing", mObjectName);
        return;
    }
    for (int d = 0; d < kNumberOfDefinitions; ++d) {
        sDefinition& definition = mStore->mDefinitions[d];
        const UBYTE length = message.GetUBYTE(starts[d]);
        // The bytes are compared only when the lengths agree; otherwise the definition already
        // counts as changed.
        bool differs = length != definition.mLength;
        for (UBYTE i = 0; i < length && !differs; ++i)
            differs = definition.mBytes[i] != message.GetUBYTE(static_cast<UWORD>(starts[d] + 1 + i));
        // Only definitions that really change are told to the matcher and other listeners.
        if (!differs)
            continue;
        definition.mLength = length;
        for (UBYTE i = 0; i < length; ++i)
            definition.mBytes[i] = message.GetUBYTE(static_cast<UWORD>(starts[d] + 1 + i));
        SendDefinition(d);
    }
    for (int k = 0; k < 3; ++k) {
        // Any nonzero byte in the status is stored as 1.
        mStore->mKeyModes[k] = UBYTEToBool(message.GetUBYTE(static_cast<UWORD>(offset + k))) ? 1 : 0;
        SendByte(static_cast<UWORD>(P_KEY_MODE_FIRST + k), mStore->mKeyModes[k]);
    }
}

// Returns the controls to zero and the keys to off, and tells the MIDI port and the parameters.
// Definitions and key modes are kept.
void cStripMIDIController::Reset()
{
    for (int k = 0; k < 3; ++k) {
        const eKey key = static_cast<eKey>(k);
        SetKeyState(key, false, nullptr);
        // Cleared first so that the off value is sent even if it was also the last one. The fader
        // and rotaries below have no such step, so those already at 0 send no MIDI.
        mStore->mDefinitions[D_MUTE + k].mValue = 0;
        SendValue(D_MUTE + k, kOff);
        SendByte(static_cast<UWORD>(P_MUTE_STATE + 2 * k), 0);
    }
    SendValue(D_FADER, 0);
    SetFaderPosition(0);
    SendWord(P_FADER_POSITION, 0);
    SendValue(D_GAIN, 0);
    SetGainValue(0);
    SendValue(D_PAN, 0);
    SetPanValue(0);
    SendValue(D_CUSTOM_1, 0);
    SetCustomRotaryValue(CUSTOM_ROTARY_1, 0);
    SendValue(D_CUSTOM_2, 0);
    SetCustomRotaryValue(CUSTOM_ROTARY_2, 0);
    // One word for each rotary parameter: gain, pan and the two custom ones.
    for (UWORD k = 0; k < 4; ++k)
        SendWord(static_cast<UWORD>(P_ROTARY_FIRST + k), 0);
    SetLowerDisplay(LOWER_DISPLAY_COMPRESSOR, 0);
}

// Listeners ---------------------------------------------------------------------------------------

void cStripMIDIController::ShowRotaryFunction()
{
    if (!mManager)
        return;
    const int function = mManager->GetRotaryFunction();
    // Only functions 0 to 3 have a definition behind them; any other would index past the
    // rotaries, so the ring is left as it is.
    if (function < 0 || function > 3)
        return;
    SetLowerDisplay(LOWER_DISPLAY_COMPRESSOR, RingPosition(mStore->mDefinitions[D_GAIN + function].mValue));
}

void cStripMIDIController::RotaryFunctionChanged()
{
    ShowRotaryFunction();
}

// Brings a newly connected surface strip up to date from the stored values, without sending MIDI
// or parameters.
void cStripMIDIController::Connect(cChannelListener* listener)
{
    if (!listener)
        return;
    // The base class goes first, so the settings below, which suit a MIDI strip, replace whatever
    // it has set.
    cChannelStripControl::Connect(listener);
    listener->SetShortTypeLabel(static_cast<eChannelStripType>(kMixTypeLabelNone));
    listener->SetOn(0);
    listener->SetOnMode(2);
    mFaderShowsLevel = true;
    listener->SetFaderPosition(static_cast<UWORD>(2 * mStore->mDefinitions[D_FADER].mValue));
    listener->SetLowerDisplay(LOWER_DISPLAY_BLANK, 0);
    // The ranges are set before the values further down, and match the seven bits in which those
    // are held.
    listener->SetGainRange(0, 127);
    listener->SetPanRange(0, 127);
    listener->SetCustomRotaryRange(CUSTOM_ROTARY_1, 0, 127, false);
    listener->SetCustomRotaryRange(CUSTOM_ROTARY_2, 0, 127, false);
    // The blank display set above stays when there is no manager or when its function is not one
    // of the four rotaries.
    if (mManager) {
        const int function = mManager->GetRotaryFunction();
        if (function >= 0 && function <= 3)
            listener->SetLowerDisplay(LOWER_DISPLAY_COMPRESSOR,
                                      RingPosition(mStore->mDefinitions[D_GAIN + function].mValue));
    }
    listener->SetGainValue(mStore->mDefinitions[D_GAIN].mValue);
    listener->SetPanValue(mStore->mDefinitions[D_PAN].mValue);
    listener->SetCustomRotaryValue(CUSTOM_ROTARY_1, mStore->mDefinitions[D_CUSTOM_1].mValue);
    listener->SetCustomRotaryValue(CUSTOM_ROTARY_2, mStore->mDefinitions[D_CUSTOM_2].mValue);
    listener->SetPre(0);
    listener->SetPrePostMode(2);
    listener->SetStripText(GetDisplayName().c_str());
}

// The fader's number takes the place of the name only with a manager that is in the alternative
// view and in display mode 1. Connect and the temporary texts ask here too, so they follow the
// same choice.
std::string cStripMIDIController::GetDisplayName() const
{
    if (mManager && mManager->IsAlternativeView() && mManager->GetDisplayMode() == 1)
        return mLevelText;
    return cChannelStripControl::GetDisplayName();
}
