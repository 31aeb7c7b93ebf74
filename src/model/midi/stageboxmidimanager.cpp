/*
 * Translates between MIDI messages and the mixer: received notes, controllers and SysEx change
 * strips, and strip changes go out as MIDI. Every strip has a one-byte code (FX sends from 0, FX
 * returns from 8, DCAs from 16, inputs from 32, mixes from 96) that both directions share.
 * Received strip and preamp gain values are only noted as pending while bytes are parsed, and
 * ActionTick hands them to the mixers afterwards; SysEx commands act at once. The mixers hold a
 * pointer to this manager from constructor to destructor and report their changes through the Send
 * methods.
 */
#include "model/midi/stageboxmidimanager.h"

#include "model/audio/audiocoredm.h"
#include "model/audio/dcalevelsandmutes.h"
#include "model/audio/fxmixer.h"
#include "model/audio/fxsendmixer.h"
#include "model/audio/inputmixer.h"
#include "model/audio/mixmixer.h"
#include "model/fx/fxglobaltaptempo.h"
#include "model/midi/mastermidistripmatcher.h"
#include "model/midi/stageboxmiditargets.h"
#include "net/core/convert.h"
#include "net/core/errorreport.h"
#include "net/records/mixerconfigurationsettings.h"

#include <QDateTime>
#include <cmath>
#include <cstring>

namespace {

// Builds the status byte of a control change. The channel must be 0 to 15, since a higher value
// would spill into the bits that mark the message type.
constexpr UBYTE kController(UBYTE channel)
{
    return static_cast<UBYTE>(0xB0 | channel);
}

// These are the NRPN parameter numbers that select what a value means. Send rows count up from
// kNRPNSendFirst, so there is room for 32 rows (0x20 to 0x3F) before they would run into kNRPNDCA.
constexpr UBYTE kNRPNLevel = 0x17;
constexpr UBYTE kNRPNMain = 0x18;
constexpr UBYTE kNRPNEcho = 0x19;
constexpr UBYTE kNRPNSendFirst = 0x20;
constexpr UBYTE kNRPNDCA = 0x40;
// Counts F0, three maker bytes, 50 10, two further bytes, the channel and the command. SendSysEx
// writes this layout and SystemExclusive reads it by fixed offsets, so the two must change
// together.
constexpr UBYTE kSysExHeaderLength = 10;

// Splits the 7-bit range in half: 63 is off, 64 is on. SendMute relies on this by sending 0x3F for
// unmuted and 0x7F for muted.
bool IsOn(UBYTE value)
{
    return value > 0x3F;
}

// The 94 characters a channel name may hold.
bool IsNameCharacter(char c)
{
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ')
        return true;
    // The zero test is needed because strchr also finds the terminating zero of the list, so a
    // zero byte would otherwise count as a name character.
    return c != '\0' && std::strchr("!\"`%^&*()_-+={}[]:;@'~#\\/|?<>,.", c) != nullptr;
}

// Gives Configuration() something to refer to when there is no audio core. It is static because a
// reference to it is returned.
const sMixerConfigurationSettings& EmptyConfiguration()
{
    static const sMixerConfigurationSettings kNone {};
    return kNone;
}

} // namespace

// Restores the MIDI channel from its stored cell and then makes the manager known to the mixers
// that are present. Each target may be null. The number of parameters beyond the base class
// follows from kLastMethod, so a new method has to be placed before it to be counted.
cStageBoxMIDIManager::cStageBoxMIDIManager(const char* name, const sStageBoxMIDITargets& targets,
                                           cAbstractMIDISendReceiver* transport, cBatteryBackedSRAMManager* sram)
    : cMIDIManager(name, transport,
                   static_cast<UWORD>(IndexOf(kLastMethod, 1) - kNumberOfBaseParameters))
    , mTargets(targets)
    , mStripMatcher(std::make_unique<cMasterMIDIStripMatcher>())
    , mChannelCell(sram, 1, kStartMarker, kEndMarker)
    , mClock([] { return static_cast<ULONG>(QDateTime::currentMSecsSinceEpoch() & 0xFFFFFFFF); })
{
    // A cell that holds nothing yet is set to channel 0 before it is read. The mask below keeps
    // the channel within 0 to 15 whatever the cell contains.
    if (mChannelCell.IsFresh())
        mChannelCell.Set<UBYTE>(0, 0);
    SetMIDIChannel(mChannelCell.Get<UBYTE>(0) & 0x0F);
    if (mTargets.mInputMixer)
        mTargets.mInputMixer->SetStageBoxMIDIManager(this);
    if (mTargets.mMixMixer)
        mTargets.mMixMixer->SetStageBoxMIDIManager(this);
    if (mTargets.mDCAs)
        mTargets.mDCAs->SetStageBoxMIDIManager(this);
    SetFXReporters(this);
}

// Withdraws the pointers the constructor gave out; a mixer that kept one would report its next
// change to a destroyed manager. The targets must therefore outlive this object.
cStageBoxMIDIManager::~cStageBoxMIDIManager()
{
    Unregister();
    if (mTargets.mInputMixer)
        mTargets.mInputMixer->SetStageBoxMIDIManager(nullptr);
    if (mTargets.mMixMixer)
        mTargets.mMixMixer->SetStageBoxMIDIManager(nullptr);
    if (mTargets.mDCAs)
        mTargets.mDCAs->SetStageBoxMIDIManager(nullptr);
    SetFXReporters(nullptr);
}

// Hands the same pointer to all FX return and FX send mixers that exist. The constructor passes
// this, the destructor passes null.
void cStageBoxMIDIManager::SetFXReporters(cMixerMIDIReporter* reporter)
{
    for (cFXMixer* mixer : mTargets.mFXReturnMixers)
        if (mixer)
            mixer->SetMIDIReporter(reporter);
    for (cFXSendMixer* mixer : mTargets.mFXSendMixers)
        if (mixer)
            mixer->SetMIDIReporter(reporter);
}

const sMixerConfigurationSettings& cStageBoxMIDIManager::Configuration() const
{
    return mTargets.mAudioCore ? mTargets.mAudioCore->GetMixerConfiguration() : EmptyConfiguration();
}

// --- Levels and codes --------------------------------------------------------------------------

UBYTE cStageBoxMIDIManager::LevelToMIDI(UWORD level)
{
    // Zero is kept apart so that only a level of 0 takes this path; other levels below 0x4A00
    // become 1 and so still read as open. Above that, 129 level units make one MIDI step, rounded
    // down and capped at 127. For example, 31844 - 18944 = 12900, and 12900 / 129 = 100.
    if (level == 0)
        return 0;
    if (level < 0x4A00)
        return 1;
    return static_cast<UBYTE>(std::min<int>((level - 0x4A00) / 129, 127));
}

// Inverse of LevelToMIDI for the values 1 to 127: 100 gives 18944 + 12900 = 31844, which converts
// back to 100. The highest result is 18944 + 129 * 127 = 35327. Value 0 means level 0, not 0x4A00.
UWORD cStageBoxMIDIManager::MIDIToLevel(UBYTE value)
{
    return value == 0 ? 0 : static_cast<UWORD>(0x4A00 + 129 * (value & 0x7F));
}

// Finds the strip a code stands for under the given configuration. Codes with no strip, such as 80
// to 95, leave the key as constructed, which callers detect with IsEmpty.
sChannelStripKey cStageBoxMIDIManager::CodeToKey(UBYTE code, const sMixerConfigurationSettings& configuration)
{
    sChannelStripKey key;
    const UBYTE mono = configuration.mNumberOfMonoFXSends;
    const UBYTE stereo = configuration.mNumberOfStereoFXSends;
    // Mono FX sends come first and stereo ones follow without a gap, so the meaning of a code
    // depends on the configuration. With 4 mono and 4 stereo sends, code 5 is stereo send 1.
    if (code < 8) {
        if (code < mono)
            key = { STRIP_MONO_FX_SEND, code };
        else if (code < mono + stereo)
            key = { STRIP_STEREO_FX_SEND, static_cast<UBYTE>(code - mono) };
    } else if (code < 16) {
        key = { STRIP_FX_RETURN, static_cast<UBYTE>(code - 8) };
    } else if (code < 32) {
        key = { STRIP_DCA, static_cast<UBYTE>(code - 16) };
    } else if (code < 80) {
        key = { STRIP_INPUT, static_cast<UBYTE>(code - 32) };
    } else if (code >= 96 && code < 116) {
        // Mix codes number the buses, not the strips of one type. The configuration tells which
        // type a bus has and which number it bears within that type.
        const UBYTE bus = static_cast<UBYTE>(code - 96);
        const eChannelStripType type = configuration.GetChannelStripTypeForBus(bus);
        if (type != STRIP_NONE)
            key = { type, configuration.GetMixNumberForBus(bus) };
    }
    return key;
}

// The reverse of CodeToKey. It returns false and leaves code untouched when the strip has no code,
// so callers must test the result before using it.
bool cStageBoxMIDIManager::KeyToCode(sChannelStripKey key, const sMixerConfigurationSettings& configuration,
                                     UBYTE& code)
{
    const UBYTE number = key.mStripNumber;
    switch (key.mStripType) {
    case STRIP_MONO_FX_SEND:
        if (number >= configuration.mNumberOfMonoFXSends) {
            VX_REPORT_ERROR("Mono FX Send Channel %d does not exist", int(number));
            return false;
        }
        code = number;
        return true;
    case STRIP_STEREO_FX_SEND:
        if (number >= configuration.mNumberOfStereoFXSends) {
            VX_REPORT_ERROR("Stereo FX Send Channel %d does not exist", int(number));
            return false;
        }
        // Stereo sends are numbered after the mono ones: with 4 mono sends, stereo send 1 gets
        // code 5.
        code = static_cast<UBYTE>(configuration.mNumberOfMonoFXSends + number);
        return true;
    case STRIP_FX_RETURN:
        if (number >= kNumberOfFX)
            return false;
        code = static_cast<UBYTE>(8 + number);
        return true;
    case STRIP_DCA:
        if (number >= kNumberOfDCAs)
            return false;
        code = static_cast<UBYTE>(16 + number);
        return true;
    case STRIP_INPUT:
        if (number >= kNumberOfInputs)
            return false;
        code = static_cast<UBYTE>(32 + number);
        return true;
    case STRIP_MONO_GROUP:
    case STRIP_STEREO_GROUP:
    case STRIP_MONO_AUX:
    case STRIP_STEREO_AUX:
    case STRIP_MAIN_MC:
    case STRIP_MAIN_LR:
    case STRIP_MONO_MATRIX:
    case STRIP_STEREO_MATRIX: {
        // Turns the number within a type into a bus number. The configuration signals an unknown
        // strip with kInvalidNumber, which must be caught before 96 is added.
        const UBYTE bus = configuration.GetNumberOfMixChannel(key.mStripType, number);
        if (bus == sMixerConfigurationSettings::kInvalidNumber || bus >= kNumberOfMixes) {
            VX_REPORT_ERROR("Mix Channel Type %d Number %d does not exist", int(key.mStripType), int(number));
            return false;
        }
        code = static_cast<UBYTE>(96 + bus);
        return true;
    }
    default:
        return false;
    }
}

// Checks exactly length characters and does not stop at a terminator, so a zero byte within them
// makes the name invalid. The first bad character is reported and ends the check.
bool cStageBoxMIDIManager::IsValidString(const char* name, int length)
{
    for (int i = 0; i < length; ++i) {
        if (!IsNameCharacter(name[i])) {
            VX_REPORT_ERROR("Error in MIDI string: String contains invalid character '%c'", name[i]);
            return false;
        }
    }
    return true;
}

// Maps a code to the slot where its received values wait, and sets kind so the caller knows which
// parameters apply. Unlike CodeToKey it does not look at the configuration, so the slot is found
// by position alone. Returns null with KIND_NONE for codes outside the ranges.
cStageBoxMIDIManager::sPendingStrip* cStageBoxMIDIManager::PendingStripOfCode(UBYTE code, eCodeKind& kind)
{
    if (code < 8) {
        kind = KIND_FX_SEND;
        return &mFXSends[code];
    }
    if (code < 16) {
        kind = KIND_FX_RETURN;
        return &mFXReturns[code - 8];
    }
    if (code < 32) {
        kind = KIND_DCA;
        return &mDCAs[code - 16];
    }
    if (code < 80) {
        kind = KIND_INPUT;
        return &mInputs[code - 32];
    }
    if (code >= 96 && code < 96 + kNumberOfMixes) {
        kind = KIND_MIX;
        return &mMixes[code - 96];
    }
    kind = KIND_NONE;
    return nullptr;
}

// --- Messages ----------------------------------------------------------------------------------

void cStageBoxMIDIManager::SetMIDIChannelNumber(UBYTE channel)
{
    // An out-of-range channel is replaced by 0, not masked: 17 becomes 0, not 1. The cell is
    // written as well, so the constructor finds the same channel next time.
    if (channel > 15) {
        VX_REPORT_ERROR("MIDI Channel Out of range");
        channel = 0;
    }
    mChannelCell.Set<UBYTE>(0, channel);
    SetMIDIChannel(channel);
}

void cStageBoxMIDIManager::EntrypointMessage(cVXNetMessage& message)
{
    switch (message.GetMethod()) {
    case kChannelMethod: {
        // Any byte: a channel above 15 is reported and stored as 0 (SetMIDIChannelNumber).
        if (!CheckParameterPayload(mObjectName, message, sParameterRange::Raw(1)))
            return;
        // The copy is taken before the payload is overwritten, so InformValue gets both the byte
        // as written and the channel really in use, which differ when the written one was above
        // 15.
        const cVXNetMessage written(message);
        SetMIDIChannelNumber(message.GetUBYTE(0));
        message.SetUBYTE(GetMIDIChannel(), 0);
        InformValue(message, &written);
        break;
    }
    case kSelectionMethod: {
        // A writer may send the selection with or without the index byte; a shorter message is
        // checked against the shorter size. An index that was sent is not used, since it is
        // replaced below.
        const UWORD bytes = message.GetLength() >= kSelectionBytes ? kSelectionBytes : kSelectionReadBytes;
        // Stored as written; a strip type with no channel code transmits nothing.
        if (!CheckRecordPayload(mObjectName, message, bytes, {}))
            return;
        const UBYTE type = message.GetUBYTE(0);
        mSelection = { static_cast<eChannelStripType>(type), message.GetUBYTE(1) };
        const UBYTE status = static_cast<UBYTE>(0xA0 | GetMIDIChannel());
        // Selecting nothing is sent as pressure 0 on code 0; a real strip is sent as its code with
        // pressure 1. PolyPressure reads the pressure the same way, with 0 meaning that no
        // particular strip is named.
        if (type == STRIP_NONE) {
            const UBYTE bytes[3] = { status, 0, 0 };
            TransmitAndInform(bytes, 3);
        } else if (UBYTE code = 0; KeyToCode(mSelection, Configuration(), code)) {
            const UBYTE bytes[3] = { status, code, 1 };
            TransmitAndInform(bytes, 3);
        }
        // The message may have arrived without the index, so it is lengthened first to make room
        // for byte 2.
        message.SetLength(kSelectionBytes);
        message.SetUBYTE(SelectionIndex(), 2);
        // The strip type and number are taken as written; the index is the manager's own addition,
        // not told back to the writer (a selector told it would select again).
        InformValue(message, &message);
        break;
    }
    // A written tempo is dropped, because the value comes from the MIDI clock alone (ClockTick).
    case kTempoMethod:
        break;
    default:
        cMIDIManager::EntrypointMessage(message);
        break;
    }
}

// Sends a newly interested object the current tempo, high byte first, as ClockTick does: 120 goes
// out as 0 and 120. Other parameters are left to the base class.
void cStageBoxMIDIManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod)
{
    if (parameterMethod == kTempoMethod) {
        SendTo(connectionId, handle, informMethod, { static_cast<UBYTE>(mTempo >> 8), static_cast<UBYTE>(mTempo) });
        return;
    }
    cMIDIManager::UpdateNewObject(connectionId, handle, informMethod, parameterMethod);
}

// The strip matcher sees every byte before the base class handles it. OffNodeMessage does the same
// for bytes that arrive by network, so the matcher gets the input of both ways.
void cStageBoxMIDIManager::ProcessMIDIInByte(UBYTE byte)
{
    mStripMatcher->ProcessMIDIByte(byte);
    cMIDIManager::ProcessMIDIInByte(byte);
}

void cStageBoxMIDIManager::OffNodeMessage(cVXNetMessage& message)
{
    for (UWORD i = 0; i < message.GetLength(); ++i)
        mStripMatcher->ProcessMIDIByte(message.GetUBYTE(i));
    cMIDIManager::OffNodeMessage(message);
}

// --- Handlers ----------------------------------------------------------------------------------

bool cStageBoxMIDIManager::NoteOn(UBYTE code, UBYTE velocity)
{
    // Velocity 0 is the release that follows each mute note (see SendMute). It is consumed without
    // effect; taken as a value it would count as off and undo the mute just received.
    if (velocity == 0)
        return true;
    eCodeKind kind = KIND_NONE;
    sPendingStrip* strip = PendingStripOfCode(code, kind);
    if (!strip)
        return false;
    strip->mMute.Set(IsOn(velocity) ? 1 : 0);
    return true;
}

// Pressure above 0 selects the strip of that code, and a code without a strip is consumed without
// changing the selection. Pressure 0 selects main LR, or nothing when the configuration has no
// main mix.
bool cStageBoxMIDIManager::PolyPressure(UBYTE code, UBYTE pressure)
{
    sChannelStripKey key;
    if (pressure > 0) {
        key = CodeToKey(code, Configuration());
        if (key.IsEmpty())
            return true;
    } else if (Configuration().GetNumberOfMainMixChannels() > 0) {
        key = { STRIP_MAIN_LR, 0 };
    }
    // Only a real change is marked, so selecting the same strip again tells nobody. The news
    // itself waits for ApplyPendingChanges.
    if (key.mStripType != mSelection.mStripType || key.mStripNumber != mSelection.mStripNumber) {
        mSelection = key;
        mSelectionChanged = true;
    }
    return true;
}

bool cStageBoxMIDIManager::ControlChange(UBYTE controller, UBYTE value, bool fromNetwork)
{
    // Port and network each keep their own registers, because an NRPN is spread over several
    // controllers and messages from both may interleave. A shared pair could join the code of one
    // with the value of the other.
    sNRPNRegisters& registers = fromNetwork ? mNetworkNRPN : mPortNRPN;
    switch (controller) {
    // Controllers 99 and 98 only store the strip code and the parameter. They stay in force, so
    // several values on controller 6 can follow one selection.
    case 99:
        registers.mCode = value;
        return true;
    case 98:
        registers.mParameter = value;
        return true;
    case 6:
        return ApplyNRPN(registers.mCode, registers.mParameter, value) ||
               cMIDIManager::ControlChange(controller, value, fromNetwork);
    case 38: {
        // Controller 38 carries the fine part of a value. The 7 bits from controller 6 are all
        // that is used here, so the fine part is swallowed for a known parameter on a known strip
        // and otherwise passed on.
        const UBYTE p = registers.mParameter;
        eCodeKind kind = KIND_NONE;
        const bool known = p == kNRPNLevel || p == kNRPNMain || p == kNRPNEcho || (p >= 0x20 && p <= 0x3F) ||
                           p == kNRPNDCA;
        if (known && PendingStripOfCode(registers.mCode, kind))
            return true;
        return cMIDIManager::ControlChange(controller, value, fromNetwork);
    }
    default:
        return cMIDIManager::ControlChange(controller, value, fromNetwork);
    }
}

// Notes a received value in the pending slot of its strip. Returns false when the parameter does
// not fit the strip, and ControlChange then offers the value to the base class.
bool cStageBoxMIDIManager::ApplyNRPN(UBYTE code, UBYTE parameter, UBYTE value)
{
    // Comes before the strip lookup, so an echo is answered for codes without a strip too. It
    // still returns false, so the base class sees the value as well.
    if (parameter == kNRPNEcho) {
        SendNRPN(code, kNRPNEcho, value);
        return false;
    }
    eCodeKind kind = KIND_NONE;
    sPendingStrip* strip = PendingStripOfCode(code, kind);
    if (!strip)
        return false;
    // DCAs and FX sends have no main assignment or send rows. ApplyPendingChanges does not look at
    // those fields for them, so a value stored there would never be applied.
    const bool hasMainAndSends = kind == KIND_INPUT || kind == KIND_MIX || kind == KIND_FX_RETURN;
    if (parameter == kNRPNLevel) {
        strip->mLevel.Set(MIDIToLevel(value));
        return true;
    }
    if (parameter == kNRPNMain && hasMainAndSends) {
        strip->mMain.Set(IsOn(value) ? 1 : 0);
        return true;
    }
    if (parameter >= kNRPNSendFirst && parameter < kNRPNSendFirst + kNumberOfSendRows && hasMainAndSends) {
        strip->mSend[parameter - kNRPNSendFirst].Set(MIDIToLevel(value));
        return true;
    }
    if (parameter == kNRPNDCA && kind != KIND_DCA) {
        // A DCA number beyond the sixteen is consumed and dropped.
        const UBYTE dca = value & 0x3F;
        // One byte carries both facts: the low six bits name the DCA and bit 6 tells whether to
        // join it. 0x45 assigns DCA 5, and 0x05 removes the assignment.
        if (dca < kNumberOfDCAs)
            strip->mDCA[dca].Set(IsOn(value) ? 1 : 0);
        return true;
    }
    return false;
}

// Pitch bend is used here as a preamp gain: the first data byte is the preamp and the second the
// value, not the two halves of one number.
bool cStageBoxMIDIManager::PitchBend(UBYTE first, UBYTE second)
{
    if (first >= kNumberOfPreamps)
        return false;
    // Spreads 0 to 127 over 1280 to 15360, with the fraction cut off: 64 gives 8375. The result is
    // stored unsigned and cast back to signed when it is applied.
    const double gain = double(second) / 127.0 * 14080.0 + 1280.0;
    mPreampGains[first].Set(static_cast<UWORD>(static_cast<SWORD>(std::trunc(gain))));
    return true;
}

// A clock is used for the tempo but still reported as not handled, like the other real-time
// messages.
bool cStageBoxMIDIManager::RealTimeMessage(UBYTE status)
{
    if (status == 0xF8)
        ClockTick();
    return false;
}

// Measures the tempo over the last kClocksPerQuarter clocks. The table fills first, with no tempo
// told until it is full; after that each clock replaces the oldest stamp, so a new value can
// follow on every clock.
void cStageBoxMIDIManager::ClockTick()
{
    const ULONG now = mClock();
    ULONG from = 0;
    if (mClocksSeen < kClocksPerQuarter) {
        mClockStamps[mClocksSeen++] = now;
        if (mClocksSeen < kClocksPerQuarter)
            return;
        from = mClockStamps[0];
    } else {
        from = mClockStamps[mOldestStamp];
        mClockStamps[mOldestStamp] = now;
        mOldestStamp = static_cast<UBYTE>((mOldestStamp + 1) % kClocksPerQuarter);
    }
    // Unsigned subtraction stays right when the 32-bit millisecond clock wraps between the two
    // stamps. Clocks that all arrive within one millisecond give 0, which is skipped because it
    // cannot be divided by.
    const ULONG elapsed = now - from;
    if (elapsed == 0)
        return;
    // A quarter note lasting 500 ms gives 60000 / 500 = 120. Adding 0.5 before floor rounds to the
    // nearest whole beat per minute.
    mTempo = static_cast<UWORD>(std::min(std::floor(60000.0 / double(elapsed) + 0.5), 65535.0));
    if (mTargets.mTapTempo)
        mTargets.mTapTempo->SetTempoFromMIDI(mTempo);
    TellValue(kTempoMethod, { static_cast<UBYTE>(mTempo >> 8), static_cast<UBYTE>(mTempo) });
}

// Answers queries and carries out settings for names, colours, pads and phantom power. Only
// messages with this maker's header and this manager's channel are taken; the two bytes at offsets
// 6 and 7 are not compared.
bool cStageBoxMIDIManager::SystemExclusive()
{
    const UBYTE* bytes = GetSysExBytes();
    const int length = GetSysExLength();
    // Header, command and the closing F7.
    if (length < kSysExHeaderLength + 1 || bytes[0] != 0xF0 || bytes[4] != 0x50 || bytes[5] != 0x10 ||
        bytes[8] != GetMIDIChannel())
        return false;
    if (std::memcmp(bytes + 1, kStageBoxSysExMakerId.data(), kStageBoxSysExMakerId.size()) != 0)
        return false;
    const UBYTE command = bytes[9];
    // The data bytes between the command and F7.
    const UBYTE* data = bytes + kSysExHeaderLength;
    // The closing F7 is not data. A message of 12 bytes ending in F7 has one data byte, the
    // target; with 11 bytes there is none and the message is refused.
    int dataLength = length - kSysExHeaderLength;
    if (bytes[length - 1] == 0xF7)
        --dataLength;
    if (dataLength < 1)
        return false;
    const UBYTE target = data[0];

    switch (command) {
    case 1:
    case 3:
    case 4:
    case 6: {
        // Names and colours address codes 0 to 7 as mono FX sends by number, without asking the
        // configuration, while the other codes go through CodeToKey.
        sChannelStripKey key = target < 8 ? sChannelStripKey { STRIP_MONO_FX_SEND, target }
                                          : CodeToKey(target, Configuration());
        if (key.IsEmpty() || !mTargets.mAudioCore) {
            // A colour query gets an answer even when the strip is not found, with colour 0. The
            // other commands end without a reply.
            if (command == 4)
                SendSysEx(5, { target, 0 });
            return false;
        }
        cAudioCoreDM& core = *mTargets.mAudioCore;
        if (command == 1) {
            if (const char* name = core.GetChannelName(key.mStripType, key.mStripNumber)) {
                // The reply has a fixed width of eight characters: shorter names are filled with
                // spaces and longer ones cut. The array has no terminator, so its length is passed
                // on explicitly.
                char padded[8];
                std::memset(padded, ' ', sizeof padded);
                std::memcpy(padded, name, std::min<std::size_t>(std::strlen(name), sizeof padded));
                SendSysEx(2, { target }, padded, 8);
            }
        } else if (command == 3) {
            // Starts as eight spaces and a terminator, so a shorter name stays padded. With 5
            // characters after the target, three spaces remain. A name with an invalid character
            // changes nothing.
            char name[9] = "        ";
            const int count = std::min(dataLength - 1, 8);
            std::memcpy(name, data + 1, static_cast<std::size_t>(count));
            if (!IsValidString(name, 8))
                return false;
            core.SetChannelName(key.mStripType, key.mStripNumber, name);
        } else if (command == 4) {
            SendSysEx(5, { target, core.GetChannelColour(key.mStripType, key.mStripNumber) });
        } else {
            if (dataLength < 2)
                return false;
            core.SetChannelColour(key.mStripType, key.mStripNumber, data[1]);
        }
        return true;
    }
    case 7:
    case 9:
    case 10:
    case 12: {
        // For the preamp commands the target is a preamp number, not a strip code.
        if (target >= kNumberOfPreamps || !mTargets.mPreamps)
            return false;
        cStageBoxPreamps& preamps = *mTargets.mPreamps;
        if (command == 7) {
            // Each answer bears the number after its query: 7 is answered by 8, and 10 by 11.
            // States are sent as 0x7F or 0, which IsOn reads back correctly.
            SendSysEx(8, { target, static_cast<UBYTE>(preamps.GetPad(target) ? 0x7F : 0) });
        } else if (command == 10) {
            SendSysEx(11, { target, static_cast<UBYTE>(preamps.GetPhantomPower(target) ? 0x7F : 0) });
        } else {
            if (dataLength < 2)
                return false;
            if (command == 9)
                preamps.SetPad(target, IsOn(data[1]));
            else
                preamps.SetPhantomPower(target, IsOn(data[1]));
        }
        return true;
    }
    default:
        return false;
    }
}

// --- Applying received changes -----------------------------------------------------------------

void cStageBoxMIDIManager::ActionTick()
{
    // The base class tick runs first, so changes noted by then reach the mixers within the same
    // tick.
    cMIDIManager::ActionTick();
    ApplyPendingChanges();
}

// Passes the pending values on to the mixers. A slot holds one value, so of several received for
// it between two ticks only the last is applied, which keeps a fast fader from flooding the mixer.
void cStageBoxMIDIManager::ApplyPendingChanges()
{
    cInputMixer* inputs = mTargets.mInputMixer;
    for (UBYTE i = 0; i < kNumberOfInputs; ++i) {
        sPendingStrip& strip = mInputs[i];
        // Take stands to the left of the null test so that it runs even without a mixer; a change
        // for a missing target is then dropped and does not stay pending.
        if (strip.mMute.Take() && inputs)
            inputs->SetMuteFromRemote(i, strip.mMute.mValue != 0);
        if (strip.mLevel.Take() && inputs)
            inputs->SetChannelLevelFromRemote(i, strip.mLevel.mValue);
        for (UBYTE d = 0; d < kNumberOfDCAs; ++d)
            if (strip.mDCA[d].Take() && inputs)
                inputs->SetDCAAssignmentFromRemote(d, i, strip.mDCA[d].mValue != 0);
        if (strip.mMain.Take() && inputs)
            inputs->SetMainAssignmentFromRemote(i, strip.mMain.mValue != 0);
        for (UBYTE r = 0; r < kNumberOfSendRows; ++r)
            if (strip.mSend[r].Take() && inputs)
                inputs->SetSendLevelFromRemote(i, r, strip.mSend[r].mValue);
    }

    cMixMixer* mixes = mTargets.mMixMixer;
    for (UBYTE m = 0; m < kNumberOfMixes; ++m) {
        sPendingStrip& strip = mMixes[m];
        if (strip.mMute.Take() && mixes)
            mixes->SetMixMuteFromRemote(m, strip.mMute.mValue != 0);
        if (strip.mLevel.Take() && mixes)
            mixes->SetMixLevelFromRemote(m, strip.mLevel.mValue);
        for (UBYTE d = 0; d < kNumberOfDCAs; ++d)
            if (strip.mDCA[d].Take() && mixes)
                mixes->SetMixDCAAssignmentFromRemote(d, m, strip.mDCA[d].mValue != 0);
        if (strip.mMain.Take() && mixes)
            mixes->SetMixMainAssignmentFromRemote(m, strip.mMain.mValue != 0);
        // The mix mixer has 20 destinations: rows beyond are dropped.
        for (UBYTE r = 0; r < kNumberOfSendRows; ++r)
            if (strip.mSend[r].Take() && mixes && r < kMixSendRows)
                mixes->SetGroupSendLevelFromRemote(m, r, strip.mSend[r].mValue);
    }

    cDCALevelsAndMutes* dcas = mTargets.mDCAs;
    for (UBYTE d = 0; d < kNumberOfDCAs; ++d) {
        if (mDCAs[d].mMute.Take() && dcas)
            dcas->SetDCAMute(d, static_cast<UBYTE>(mDCAs[d].mMute.mValue));
        if (mDCAs[d].mLevel.Take() && dcas)
            dcas->SetDCALevel(d, mDCAs[d].mLevel.mValue);
    }

    for (UBYTE i = 0; i < kNumberOfFX; ++i) {
        // Each FX mixer serves two FX units. Return 3 is input 2 of mixer 1, as the returns sit on
        // inputs 0 and 2; send 3 below is number 1 of send mixer 1, as the sends are numbered 0
        // and 1.
        cFXMixer* returns = mTargets.mFXReturnMixers[i / 2];
        const UBYTE input = static_cast<UBYTE>(2 * (i % 2));
        sPendingStrip& ret = mFXReturns[i];
        if (ret.mMute.Take() && returns)
            returns->SetMuteAndInform(input, ret.mMute.mValue != 0);
        if (ret.mLevel.Take() && returns)
            returns->SetLevelAndInform(input, ret.mLevel.mValue);
        for (UBYTE d = 0; d < kNumberOfDCAs; ++d)
            if (ret.mDCA[d].Take() && returns)
                returns->SetDCAAssignmentAndInform(d, input, ret.mDCA[d].mValue != 0);
        if (ret.mMain.Take() && returns)
            returns->SetMainAssignmentAndInform(input, ret.mMain.mValue != 0);
        for (UBYTE r = 0; r < kNumberOfSendRows; ++r)
            if (ret.mSend[r].Take() && returns)
                returns->SetSendLevelAndInform(input, r, ret.mSend[r].mValue);

        cFXSendMixer* sends = mTargets.mFXSendMixers[i / 2];
        const UBYTE send = static_cast<UBYTE>(i % 2);
        sPendingStrip& fxSend = mFXSends[i];
        if (fxSend.mMute.Take() && sends)
            sends->SetMuteAndInform(send, fxSend.mMute.mValue != 0);
        if (fxSend.mLevel.Take() && sends)
            sends->SetLevelAndInform(send, fxSend.mLevel.mValue);
        for (UBYTE d = 0; d < kNumberOfDCAs; ++d)
            if (fxSend.mDCA[d].Take() && sends)
                sends->SetDCAAssignmentAndInform(d, send, fxSend.mDCA[d].mValue != 0);
    }

    for (UBYTE p = 0; p < kNumberOfPreamps; ++p)
        if (mPreampGains[p].Take() && mTargets.mPreamps)
            mTargets.mPreamps->SetPreampGain(p, static_cast<SWORD>(mPreampGains[p].mValue));

    // Several selections received within one tick are told once, with the last one standing.
    if (mSelectionChanged) {
        mSelectionChanged = false;
        InformSelection();
    }
}

// Gives the index that accompanies the selection, counted differently by type: group, aux and
// mono/centre strips as a bus number, main LR as 0, FX returns in steps of two (return 3 is 6).
// Types not handled specially use their own number.
UBYTE cStageBoxMIDIManager::SelectionIndex() const
{
    const sMixerConfigurationSettings& configuration = Configuration();
    const int type = mSelection.mStripType;
    const UBYTE number = mSelection.mStripNumber;
    // This range test depends on the order of the strip types in the enumeration, so a type
    // inserted between these two would be treated as a bus as well.
    if (type >= STRIP_MONO_GROUP && type <= STRIP_MAIN_MC)
        return configuration.GetBusNumberForMix(mSelection.mStripType, number);
    if (type == STRIP_MAIN_LR)
        return 0;
    if (type == STRIP_MONO_MATRIX || type == STRIP_STEREO_MATRIX)
        return configuration.GetNumberOfMixChannel(mSelection.mStripType, number);
    if (type == STRIP_FX_RETURN)
        return static_cast<UBYTE>(2 * number);
    return number;
}

// Tells network listeners only. A selection that came in as MIDI is not transmitted again, unlike
// one written through EntrypointMessage.
void cStageBoxMIDIManager::InformSelection()
{
    TellValue(kSelectionMethod,
              { static_cast<UBYTE>(mSelection.mStripType), mSelection.mStripNumber, SelectionIndex() });
}

// Announces a value that this manager changed itself. There is no written message behind it, hence
// the null passed to InformValue.
void cStageBoxMIDIManager::TellValue(cParameterMethod method, std::initializer_list<UBYTE> bytes)
{
    cVXNetMessage message;
    PrepareInform(message, method, static_cast<UWORD>(bytes.size()));
    std::memcpy(message.GetPayloadPointer(0), bytes.begin(), bytes.size());
    InformValue(message, nullptr);
}

// --- Transmitting ------------------------------------------------------------------------------

void cStageBoxMIDIManager::SendMute(UBYTE code, bool mute)
{
    // Unmuted is sent as 0x3F and not 0, because velocity 0 means release. The release follows at
    // once without its own status byte (running status): muting input 0 on channel 0 sends 90 20
    // 7F 20 00.
    const UBYTE velocity = mute ? 0x7F : 0x3F;
    const UBYTE bytes[5] = { static_cast<UBYTE>(0x90 | GetMIDIChannel()), code, velocity, code, 0x00 };
    TransmitAndInform(bytes, 5);
}

void cStageBoxMIDIManager::SendNRPN(UBYTE code, UBYTE parameter, UBYTE value)
{
    // One status byte serves all three controllers: 0x63 for the code, 0x62 for the parameter and
    // 0x06 for the value. Value 100 for the level of input 0 on channel 0 is B0 63 20 62 17 06 64.
    const UBYTE bytes[7] = { kController(GetMIDIChannel()), 0x63, static_cast<UBYTE>(code & 0x7F), 0x62, parameter,
                             0x06, static_cast<UBYTE>(value & 0x7F) };
    TransmitAndInform(bytes, 7);
}

void cStageBoxMIDIManager::SendSysEx(UBYTE command, std::initializer_list<UBYTE> data, const char* text,
                                     int textLength)
{
    std::vector<UBYTE> bytes { 0xF0 };
    bytes.insert(bytes.end(), kStageBoxSysExMakerId.begin(), kStageBoxSysExMakerId.end());
    bytes.insert(bytes.end(), { 0x50, 0x10, 0x01, 0x00, GetMIDIChannel(), command });
    bytes.insert(bytes.end(), data.begin(), data.end());
    // Text is cut to 7 bits because a byte with the top bit set would be taken as a status byte
    // and end the SysEx early.
    for (int i = 0; i < textLength; ++i)
        bytes.push_back(static_cast<UBYTE>(text[i]) & 0x7F);
    bytes.push_back(0xF7);
    TransmitAndInform(bytes.data(), static_cast<UWORD>(bytes.size()));
}

void cStageBoxMIDIManager::SendInputMute(UBYTE input, bool mute)
{
    if (input >= kNumberOfInputs)
        return;
    SendMute(static_cast<UBYTE>(32 + input), mute);
}

void cStageBoxMIDIManager::SendInputLevel(UBYTE input, UWORD level)
{
    if (input >= kNumberOfInputs)
        return;
    // The level being sent is newer than one received but not yet applied, so the waiting one is
    // discarded. Otherwise the next tick would set the mixer back to it. The other level, main and
    // send row methods do the same.
    mInputs[input].mLevel.mChanged = false;
    SendNRPN(static_cast<UBYTE>(32 + input), kNRPNLevel, LevelToMIDI(level));
}

void cStageBoxMIDIManager::SendInputMainAssign(UBYTE input, bool assigned)
{
    if (input >= kNumberOfInputs)
        return;
    mInputs[input].mMain.mChanged = false;
    SendNRPN(static_cast<UBYTE>(32 + input), kNRPNMain, assigned ? 0x7F : 0);
}

void cStageBoxMIDIManager::SendInputDCAAssign(UBYTE input, UBYTE dca, bool member)
{
    if (input >= kNumberOfInputs || dca >= kNumberOfDCAs)
        return;
    // Packs number and membership into one byte, as ApplyNRPN unpacks them: joining DCA 5 is 0x45,
    // leaving it 0x05.
    SendNRPN(static_cast<UBYTE>(32 + input), kNRPNDCA, static_cast<UBYTE>((dca & 0x3F) | (member ? 0x40 : 0)));
}

void cStageBoxMIDIManager::SendInputSendLevel(UBYTE input, UBYTE row, UWORD level)
{
    if (input >= kNumberOfInputs || row >= kNumberOfSendRows)
        return;
    mInputs[input].mSend[row].mChanged = false;
    // The row is part of the parameter number: row 3 is sent as parameter 0x23.
    SendNRPN(static_cast<UBYTE>(32 + input), static_cast<UBYTE>(kNRPNSendFirst + row), LevelToMIDI(level));
}

void cStageBoxMIDIManager::SendMixMute(UBYTE mix, bool mute)
{
    if (mix >= kNumberOfMixes)
        return;
    SendMute(static_cast<UBYTE>(96 + mix), mute);
}

void cStageBoxMIDIManager::SendMixLevel(UBYTE mix, UWORD level)
{
    if (mix >= kNumberOfMixes)
        return;
    mMixes[mix].mLevel.mChanged = false;
    // Mixes are reported by bus number from code 96, the same numbering that KeyToCode uses, so
    // bus 2 is code 98.
    SendNRPN(static_cast<UBYTE>(96 + mix), kNRPNLevel, LevelToMIDI(level));
}

void cStageBoxMIDIManager::SendMixMainAssign(UBYTE mix, bool assigned)
{
    if (mix >= kNumberOfMixes)
        return;
    mMixes[mix].mMain.mChanged = false;
    SendNRPN(static_cast<UBYTE>(96 + mix), kNRPNMain, assigned ? 0x7F : 0);
}

void cStageBoxMIDIManager::SendMixDCAAssign(UBYTE mix, UBYTE dca, bool member)
{
    if (mix >= kNumberOfMixes || dca >= kNumberOfDCAs)
        return;
    SendNRPN(static_cast<UBYTE>(96 + mix), kNRPNDCA, static_cast<UBYTE>((dca & 0x3F) | (member ? 0x40 : 0)));
}

void cStageBoxMIDIManager::SendMixSendLevel(UBYTE mix, UBYTE row, UWORD level)
{
    if (mix >= kNumberOfMixes || row >= kNumberOfSendRows)
        return;
    mMixes[mix].mSend[row].mChanged = false;
    SendNRPN(static_cast<UBYTE>(96 + mix), static_cast<UBYTE>(kNRPNSendFirst + row), LevelToMIDI(level));
}

void cStageBoxMIDIManager::SendDCAMute(UBYTE dca, bool mute)
{
    if (dca >= kNumberOfDCAs)
        return;
    SendMute(static_cast<UBYTE>(16 + dca), mute);
}

void cStageBoxMIDIManager::SendDCALevel(UBYTE dca, UWORD level)
{
    if (dca >= kNumberOfDCAs)
        return;
    mDCAs[dca].mLevel.mChanged = false;
    SendNRPN(static_cast<UBYTE>(16 + dca), kNRPNLevel, LevelToMIDI(level));
}

void cStageBoxMIDIManager::SendFXReturnMute(UBYTE fxReturn, bool mute)
{
    if (fxReturn >= kNumberOfFX)
        return;
    SendMute(static_cast<UBYTE>(8 + fxReturn), mute);
}

void cStageBoxMIDIManager::SendFXReturnLevel(UBYTE fxReturn, UWORD level)
{
    if (fxReturn >= kNumberOfFX)
        return;
    mFXReturns[fxReturn].mLevel.mChanged = false;
    SendNRPN(static_cast<UBYTE>(8 + fxReturn), kNRPNLevel, LevelToMIDI(level));
}

void cStageBoxMIDIManager::SendFXReturnMainAssign(UBYTE fxReturn, bool assigned)
{
    if (fxReturn >= kNumberOfFX)
        return;
    mFXReturns[fxReturn].mMain.mChanged = false;
    SendNRPN(static_cast<UBYTE>(8 + fxReturn), kNRPNMain, assigned ? 0x7F : 0);
}

void cStageBoxMIDIManager::SendFXReturnDCAAssign(UBYTE fxReturn, UBYTE dca, bool member)
{
    if (fxReturn >= kNumberOfFX || dca >= kNumberOfDCAs)
        return;
    SendNRPN(static_cast<UBYTE>(8 + fxReturn), kNRPNDCA, static_cast<UBYTE>((dca & 0x3F) | (member ? 0x40 : 0)));
}

void cStageBoxMIDIManager::SendFXReturnSendLevel(UBYTE fxReturn, UBYTE row, UWORD level)
{
    if (fxReturn >= kNumberOfFX || row >= kNumberOfSendRows)
        return;
    mFXReturns[fxReturn].mSend[row].mChanged = false;
    SendNRPN(static_cast<UBYTE>(8 + fxReturn), static_cast<UBYTE>(kNRPNSendFirst + row), LevelToMIDI(level));
}

void cStageBoxMIDIManager::SendFXSendMute(UBYTE fxSend, bool mute)
{
    if (fxSend >= kNumberOfFX)
        return;
    // FX send codes begin at 0, so the number is the code itself, with no offset to add.
    SendMute(fxSend, mute);
}

void cStageBoxMIDIManager::SendFXSendLevel(UBYTE fxSend, UWORD level)
{
    if (fxSend >= kNumberOfFX)
        return;
    mFXSends[fxSend].mLevel.mChanged = false;
    SendNRPN(fxSend, kNRPNLevel, LevelToMIDI(level));
}

void cStageBoxMIDIManager::SendFXSendDCAAssign(UBYTE fxSend, UBYTE dca, bool member)
{
    if (fxSend >= kNumberOfFX || dca >= kNumberOfDCAs)
        return;
    SendNRPN(fxSend, kNRPNDCA, static_cast<UBYTE>((dca & 0x3F) | (member ? 0x40 : 0)));
}
