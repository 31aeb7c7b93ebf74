/*
 * Runs two parsers over MIDI bytes, one for each direction. ActionTick reads the transport and
 * feeds ProcessMIDIInByte, which assembles messages in mAssembly across ticks, offers them to the
 * virtual handlers and gathers the declined ones in mForward for an inform at the end of the tick.
 * EntrypointMessage hands network payloads to ParseOffNode, which walks each payload by itself and
 * transmits what the handlers decline. Both directions share the handlers, the bank and the SysEx
 * buffer, so a change to one of these affects both.
 */
#include "model/midi/midimanager.h"

#include "model/midi/abstractmidisendreceiver.h"
#include "model/scenes/patchmanagerparameters.h"
#include "net/core/errorreport.h"
#include "net/core/systembuilder.h"

#include <algorithm>
#include <cstring>

namespace {

bool IsChannelStatus(UBYTE byte)
{
    return byte >= 0x80 && byte <= 0xEF;
}

// Data bytes of a channel message by its status.
int ChannelDataBytes(UBYTE status)
{
    // The low four bits are the channel, so 0x93 and 0x90 are the same kind of message.
    const UBYTE kind = status & 0xF0;
    return (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
}

} // namespace

cMIDIManager::cMIDIManager(const char* name, cAbstractMIDISendReceiver* transport, UWORD extraParameters)
    : cDeviceNetObject(name, static_cast<UWORD>(kNumberOfBaseParameters + extraParameters), true)
    , mTransport(transport)
    , mForwardMessage(static_cast<UWORD>(kForwardLimit + kBufferSize))
{
    // Events: a scene recall (sent and received) and the MIDI data on both data parameters.
    MarkParameterKinds({ { IndexOf(kSceneMethod) }, { IndexOf(kMIDIDataMethod), 2 } });
}

cMIDIManager::~cMIDIManager()
{
    Unregister();
}

void cMIDIManager::EntrypointMessage(cVXNetMessage& message)
{
    switch (message.GetMethod()) {
    case kSceneMethod:
        if (CheckParameterPayload(mObjectName, message, kSceneRange))
            TransmitScene(message.GetUWORD(0));
        break;
    case kMIDIDataMethod:
        OffNodeMessage(message);
        InformEvent(message);
        break;
    case kBaseMIDIDataMethod:
        // The qualified call skips a derived class's OffNodeMessage. The handlers that the base
        // walk reaches, such as NoteOn, are still virtual calls.
        cMIDIManager::OffNodeMessage(message);
        InformEvent(message);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cMIDIManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod)
{
    if (parameterMethod == kChannelMethod) {
        SendTo(connectionId, handle, informMethod, { mMIDIChannel });
        return;
    }
    cNetObject::UpdateNewObject(connectionId, handle, informMethod, parameterMethod);
}

void cMIDIManager::ActionTick()
{
    // While disabled, nothing is read from the transport, and bytes already gathered in mForward
    // stay there until a tick runs enabled.
    if (mDisabled.load())
        return;
    if (mTransport) {
        const int count = std::min<int>(mTransport->Read(mReadBuffer.data()), kBufferSize);
        for (int i = 0; i < count; ++i)
            ProcessMIDIInByte(mReadBuffer[static_cast<std::size_t>(i)]);
    }
    FlushForward();
}

// --- Input parser ----------------------------------------------------------------------------

void cMIDIManager::ProcessMIDIInByte(UBYTE byte)
{
    // A real-time byte may arrive in the middle of another message, so this test comes first and
    // leaves the assembly untouched. The byte is informed without being offered to
    // RealTimeMessage, which the off-node walk calls.
    if (byte >= 0xF8) {
        InformRealTime(byte);
        return;
    }
    if (IsChannelStatus(byte)) {
        // A new status starts the assembly over, so the bytes of an unfinished message are
        // discarded.
        mAssembly[0] = byte;
        mCount = 1;
        mInSysEx = false;
        mInSystemCommon = false;
        return;
    }
    if (byte == 0xF0) {
        mInSysEx = true;
        mInSystemCommon = false;
        mAssembly[0] = byte;
        mCount = 1;
        return;
    }
    if (byte == 0xF7) {
        if (mCount < kBufferSize)
            mAssembly[static_cast<std::size_t>(mCount++)] = byte;
        // SystemExclusive reads the message from mSysEx, so the copy has to come before the call.
        // PassOn takes its bytes from mAssembly and mCount instead, which is why these are cleared
        // only afterwards.
        std::memcpy(mSysEx.data(), mAssembly.data(), static_cast<std::size_t>(mCount));
        mSysExLength = mCount;
        if (!SystemExclusive())
            PassOn();
        mInSysEx = false;
        // The end of a SysEx ends any running status: data bytes wait for a new status byte.
        mAssembly[0] = 0;
        mCount = 0;
        return;
    }
    if (byte >= 0xF1) {
        mAssembly[0] = byte;
        mExpectedLength = GetExpectedSysCommonLength(byte);
        mInSysEx = false;
        mInSystemCommon = true;
        mCount = 1;
        // 0xF6 has length 1, and the unrecognised 0xF4 and 0xF5 have length 0. No data byte is
        // awaited for them, so they are passed on at once.
        if (mExpectedLength <= 1) {
            PassOn();
            mInSystemCommon = false;
        }
        return;
    }

    // A data byte.
    if (mCount == 0 || mAssembly[0] == 0 || mCount >= kBufferSize)
        return;
    mAssembly[static_cast<std::size_t>(mCount++)] = byte;
    if (mInSysEx) {
        if (mCount >= kBufferSize)
            mInSysEx = false; // too long: the SysEx is abandoned
        return;
    }
    if (mInSystemCommon) {
        if (mCount == mExpectedLength) {
            if (!ProcessSystemCommon())
                PassOn();
            mInSystemCommon = false;
            mCount = 1;
        }
        return;
    }
    const UBYTE status = mAssembly[0];
    // Data bytes that follow a finished system common message end here too, as its status is still
    // in byte 0 and is no channel status.
    if (!IsChannelStatus(status) || mCount < 1 + ChannelDataBytes(status))
        return;
    // Only messages on the manager's own channel reach the handlers; with mMIDIChannel 3, 0x93 is
    // offered to NoteOn and 0x94 is passed on.
    const bool consumed = (status & 0x0F) == mMIDIChannel && DispatchChannelMessage(mAssembly.data(), false);
    if (!consumed)
        PassOn();
    // With 90 3C 40 3E 40 the second pair lands behind the kept 0x90, so it is handled as a
    // complete note-on and passed on with its status byte.
    mCount = 1; // the status stays: running status keeps working
}

// The caller has to supply as many data bytes as the status needs, since no length is checked
// here. Only ControlChange learns which direction the message came from.
bool cMIDIManager::DispatchChannelMessage(const UBYTE* bytes, bool fromNetwork)
{
    switch (bytes[0] & 0xF0) {
    case 0x80:
        return NoteOff(bytes[1], bytes[2]);
    case 0x90:
        return NoteOn(bytes[1], bytes[2]);
    case 0xA0:
        return PolyPressure(bytes[1], bytes[2]);
    case 0xB0:
        return ControlChange(bytes[1], bytes[2], fromNetwork);
    case 0xC0:
        return ProgramChange(bytes[1]);
    case 0xD0:
        return ChannelPressure(bytes[1]);
    case 0xE0:
        return PitchBend(bytes[1], bytes[2]);
    default:
        return false;
    }
}

bool cMIDIManager::ProcessSystemCommon()
{
    switch (mAssembly[0]) {
    case 0xF1:
        return MTCQuarterFrame(mAssembly[1]);
    case 0xF2:
        return SongPosition(mAssembly[1], mAssembly[2]);
    case 0xF3:
        return SongSelect(mAssembly[1]);
    case 0xF6:
        return TuneRequest();
    default:
        return false;
    }
}

UBYTE cMIDIManager::GetExpectedSysCommonLength(UBYTE status)
{
    switch (status) {
    case 0xF1:
    case 0xF3:
        return 2;
    case 0xF2:
        return 3;
    case 0xF6:
        return 1;
    default:
        VX_REPORT_ERROR("Unrecognised Sys Common Byte");
        return 0;
    }
}

void cMIDIManager::PassOn()
{
    if (mCount <= 0)
        return;
    // Flushing before the copy keeps a message whole within one inform: with 14,990 bytes
    // gathered, a 10-byte message would make 15,000, so the earlier bytes go out first.
    if (mForwardCount + mCount > kForwardLimit)
        FlushForward();
    std::memcpy(mForward.data() + mForwardCount, mAssembly.data(), static_cast<std::size_t>(mCount));
    mForwardCount += mCount;
}

void cMIDIManager::FlushForward()
{
    if (mForwardCount == 0)
        return;
    PrepareInform(mForwardMessage, kMIDIDataMethod, static_cast<UWORD>(mForwardCount));
    std::memcpy(mForwardMessage.GetPayloadPointer(0), mForward.data(), static_cast<std::size_t>(mForwardCount));
    // Cleared before the inform, so that bytes passed on while it runs would start a new batch at
    // the front of mForward.
    mForwardCount = 0;
    InformEvent(mForwardMessage);
}

void cMIDIManager::InformRealTime(UBYTE status)
{
    // This separate message leaves mForward alone, so a real-time byte is informed ahead of
    // channel bytes still waiting for the end of the tick.
    PrepareInform(mRealTimeMessage, kMIDIDataMethod, 1);
    mRealTimeMessage.SetUBYTE(status, 0);
    InformEvent(mRealTimeMessage);
}

// --- Handlers --------------------------------------------------------------------------------

bool cMIDIManager::NoteOff(UBYTE, UBYTE)
{
    return false;
}

bool cMIDIManager::NoteOn(UBYTE, UBYTE)
{
    return false;
}

bool cMIDIManager::PolyPressure(UBYTE, UBYTE)
{
    return false;
}

bool cMIDIManager::ControlChange(UBYTE controller, UBYTE value, bool)
{
    // Bank Select of the four banks that hold the scenes.
    if (controller == 0 && value <= 3) {
        // Nothing is informed yet; the bank takes effect with the next ProgramChange. A bank above
        // 3 is not consumed and leaves mBank as it was.
        mBank = value;
        return true;
    }
    return false;
}

bool cMIDIManager::ProgramChange(UBYTE program)
{
    // Bank 3 with program 115 gives 3 x 128 + 115 + 1 = 500, the highest scene. Program 116 gives
    // 501, which recalls nothing but is consumed all the same.
    const int scene = mBank * 128 + program + 1;
    if (scene <= kHighestScene)
        // A program change recalls each time it comes, the same scene again too.
        InformEvent(kSceneMethod, { static_cast<UBYTE>(scene >> 8), static_cast<UBYTE>(scene & 0xFF) });
    return true;
}

bool cMIDIManager::ChannelPressure(UBYTE)
{
    return false;
}

bool cMIDIManager::PitchBend(UBYTE, UBYTE)
{
    return false;
}

bool cMIDIManager::MTCQuarterFrame(UBYTE)
{
    return false;
}

bool cMIDIManager::SongPosition(UBYTE, UBYTE)
{
    return false;
}

bool cMIDIManager::SongSelect(UBYTE)
{
    return false;
}

bool cMIDIManager::TuneRequest()
{
    return false;
}

bool cMIDIManager::RealTimeMessage(UBYTE)
{
    return false;
}

bool cMIDIManager::SystemExclusive()
{
    return false;
}

void cMIDIManager::SendMIDIBytes(const UBYTE* bytes, UWORD length)
{
    // Without a transport the bytes are dropped silently.
    if (mTransport && length > 0)
        mTransport->Send(bytes, length);
}

void cMIDIManager::TransmitAndInform(const UBYTE* bytes, UWORD length)
{
    SendMIDIBytes(bytes, length);
    InformEvent(kMIDIDataMethod, bytes, length);
}

// --- Scenes ----------------------------------------------------------------------------------

void cMIDIManager::TransmitScene(UWORD scene)
{
    if (scene < 1 || scene > kHighestScene)
        return;
    // Scene 300 gives bank 299 / 128 = 2 and program 299 mod 128 = 43. Keeping the bank in mBank
    // makes a later Program Change without a Bank Select count from the bank just transmitted.
    mBank = static_cast<UBYTE>((scene - 1) / 128);
    const UBYTE program = static_cast<UBYTE>((scene - 1) % 128);
    // Bank Select goes first, because the receiver applies the Program Change to the bank then
    // selected. On channel 0, scene 300 is sent as B0 00 02 C0 2B.
    const UBYTE bytes[] = { static_cast<UBYTE>(0xB0 | mMIDIChannel), 0x00, mBank,
                            static_cast<UBYTE>(0xC0 | mMIDIChannel), program };
    SendMIDIBytes(bytes, sizeof bytes);
}

void cMIDIManager::LinkToPatchManager(const char* patchManagerName)
{
    AddParameterLinkingCommand(patchManagerName, sPatchManagerParameters::P_RECALL, mObjectName, kSceneMethod, true, 0,
                               0xFF);
}

// --- Off-node parser -------------------------------------------------------------------------

void cMIDIManager::OffNodeMessage(cVXNetMessage& message)
{
    ParseOffNode(message);
}

void cMIDIManager::ParseOffNode(const cVXNetMessage& message)
{
    if (mDisabled.load())
        return;
    const int length = message.GetLength();
    const UBYTE* payload = message.GetPayloadPointer(0);
    if (!payload)
        return;
    int i = 0;
    // The running status lives only for this walk, so each payload has to begin with a status byte
    // of its own.
    UBYTE status = 0;
    while (i < length) {
        const int start = i;
        const UBYTE byte = payload[i];
        if (byte >= 0xF8) {
            ++i;
            if (byte == 0xF9 || byte == 0xFD) {
                VX_REPORT_ERROR("Invalid MIDI status byte: 0x%X", byte);
                // The walk stops here, and the rest of the payload is neither handled nor
                // transmitted.
                return;
            }
            if (!RealTimeMessage(byte))
                SendMIDIBytes(payload + start, 1);
            continue; // real-time bytes leave the running status alone
        }
        if (byte >= 0x80) {
            status = byte;
            ++i;
        } else if (status == 0) {
            return; // a data byte with no status
        }

        if (IsChannelStatus(status)) {
            const int data = ChannelDataBytes(status);
            // A message cut off by the end of the payload is dropped, as nothing is carried over
            // to the next one.
            if (length - i < data)
                return;
            // The handlers need the status in front, but under running status the payload holds
            // only data bytes, so the message is rebuilt. The second data byte is 0 for the
            // one-byte kinds.
            const UBYTE bytes[3] = { status, payload[i], data == 2 ? payload[i + 1] : UBYTE(0) };
            i += data;
            const bool consumed = (status & 0x0F) == mMIDIChannel && DispatchChannelMessage(bytes, true);
            if (!consumed)
                SendMIDIBytes(payload + start, static_cast<UWORD>(i - start));
            continue;
        }

        // System messages (the status byte was taken above); no running status after them.
        const UBYTE system = status;
        // Cleared before the switch, so that a data byte after a system message ends the walk
        // instead of being read under an older channel status.
        status = 0;
        switch (system) {
        case 0xF0: {
            int end = i;
            while (end < length && payload[end] < 0x80)
                ++end;
            if (end < length && payload[end] == 0xF7) {
                // The length counts both the start and the end byte: for F0 01 02 F7 at start 0,
                // end is 3 and the length 4.
                const int sysExLength = end + 1 - start;
                i = end + 1;
                if (sysExLength > kBufferSize) {
                    SendMIDIBytes(payload + start, static_cast<UWORD>(sysExLength));
                    break;
                }
                // Received SysEx messages use the same buffer, so a handler that needs the bytes
                // later has to copy them before it returns.
                std::memcpy(mSysEx.data(), payload + start, static_cast<std::size_t>(sysExLength));
                mSysExLength = sysExLength;
                if (!SystemExclusive())
                    SendMIDIBytes(mSysEx.data(), static_cast<UWORD>(sysExLength));
            } else if (end < length) {
                i = end; // another status byte: the SysEx is dropped
            } else {
                // No end byte was found, so the rest is transmitted as it stands and
                // SystemExclusive, which expects a complete message, is not called.
                SendMIDIBytes(payload + start, static_cast<UWORD>(length - start));
                i = length;
            }
            break;
        }
        case 0xF1:
        case 0xF2:
        case 0xF3: {
            // Song position carries two data bytes, the other two kinds one.
            const int data = system == 0xF2 ? 2 : 1;
            if (length - i < data)
                return;
            const UBYTE first = payload[i];
            const UBYTE second = data == 2 ? payload[i + 1] : UBYTE(0);
            i += data;
            bool consumed = false;
            if (system == 0xF1)
                consumed = MTCQuarterFrame(first);
            else if (system == 0xF2)
                consumed = SongPosition(first, second);
            else
                consumed = SongSelect(first);
            if (!consumed)
                SendMIDIBytes(payload + start, static_cast<UWORD>(i - start));
            break;
        }
        case 0xF6:
            if (!TuneRequest())
                SendMIDIBytes(payload + start, 1);
            break;
        case 0xF7:
            VX_REPORT_ERROR("END_OF_SYSEX, with no start");
            return;
        default:
            // 0xF4 and 0xF5 come here; the rest of the payload is left unread.
            VX_REPORT_ERROR("Invalid MIDI status byte: 0x%X", system);
            return;
        }
    }
}
