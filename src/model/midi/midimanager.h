// A MIDI port as a network object. The manager parses the byte stream its transport receives, lets
// a derived class consume the messages on its MIDI channel, and passes everything else on to the
// subscribers of its MIDI data parameter; it transmits the MIDI bytes that other objects send to it
// (again after a derived class had the chance to consume them). It also turns scene recalls into
// Bank Select and Program Change, and received Program Changes into scene recalls.
//
// Parameters:
//   0  scene number (UWORD): 1-500 received transmit Bank Select (value - 1) / 128 and Program
//      Change (value - 1) mod 128; a Program Change on the channel informs bank x 128 + program + 1
//      (when 500 or less)
//   1  MIDI channel (UBYTE 0-15): a newly linked subscriber gets it; set by derived classes
//   2  MIDI data: received bytes go through OffNodeMessage (derived handlers first), then to the
//      other subscribers; the input stream is informed here once a tick (real-time bytes at once),
//      always with explicit status bytes
//   3  MIDI data, through the base handling only
//   4+ a derived class's own parameters
//
// Limits: the input assembly and SysEx buffers hold 1,024 bytes; bytes beyond are dropped. After an
// end of SysEx the parser waits for a new status byte. An off-node SysEx longer than the buffer is
// transmitted unchanged without being offered to the handlers.
//
// Runs on the message pump (messages and ticks); disabling may come from a transport's thread.
#pragma once

#include "model/devices/devicenetobject.h"
#include "net/core/parametercheck.h"
#include "net/records/midimanagerparameters.h"

#include <array>
#include <atomic>

class cAbstractMIDISendReceiver;

class cMIDIManager : public cDeviceNetObject, public sMIDIManagerParameters
{
public:
    static constexpr int kBufferSize = 1024;
    static constexpr UWORD kHighestScene = 500;
    // The forward message is informed early once it would pass this many bytes.
    static constexpr int kForwardLimit = 14999;
    // A written scene number is one word (any value: those outside 1-500 transmit nothing); a
    // shorter payload is refused, a longer one cut.
    static constexpr sParameterRange kSceneRange = sParameterRange::Raw(2);

    cMIDIManager(const char* name, cAbstractMIDISendReceiver* transport, UWORD extraParameters);
    ~cMIDIManager() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;

    // One received byte.
    virtual void ProcessMIDIInByte(UBYTE byte);
    // Handlers of complete messages on the manager's channel; true when consumed.
    virtual bool NoteOff(UBYTE note, UBYTE velocity);
    virtual bool NoteOn(UBYTE note, UBYTE velocity);
    virtual bool PolyPressure(UBYTE note, UBYTE pressure);
    virtual bool ControlChange(UBYTE controller, UBYTE value, bool fromNetwork);
    virtual bool ProgramChange(UBYTE program);
    virtual bool ChannelPressure(UBYTE pressure);
    virtual bool PitchBend(UBYTE first, UBYTE second);
    virtual bool MTCQuarterFrame(UBYTE value);
    virtual bool SongPosition(UBYTE first, UBYTE second);
    virtual bool SongSelect(UBYTE song);
    virtual bool TuneRequest();
    virtual bool RealTimeMessage(UBYTE status);
    // The complete SysEx message is in the SysEx buffer (GetSysExBytes).
    virtual bool SystemExclusive();
    virtual bool ProcessSystemCommon();
    virtual void SendMIDIBytes(const UBYTE* bytes, UWORD length);
    // MIDI bytes another object wants transmitted.
    virtual void OffNodeMessage(cVXNetMessage& message);

    // Queues the two-way link between the patch manager's parameter 0 and this manager's.
    void LinkToPatchManager(const char* patchManagerName);

    static UBYTE GetExpectedSysCommonLength(UBYTE status);

    UBYTE GetMIDIChannel() const { return mMIDIChannel; }
    UBYTE GetBank() const { return mBank; }
    void SetDisabled(bool disabled) { mDisabled.store(disabled); }
    bool IsDisabled() const { return mDisabled.load(); }
    cAbstractMIDISendReceiver* GetTransport() const { return mTransport; }

protected:
    void SetMIDIChannel(UBYTE channel) { mMIDIChannel = channel; }
    const UBYTE* GetSysExBytes() const { return mSysEx.data(); }
    int GetSysExLength() const { return mSysExLength; }
    // Transmits the bytes and informs them on the MIDI data parameter (the stage-box protocol's
    // own messages reach every MIDI-over-TCP client this way).
    void TransmitAndInform(const UBYTE* bytes, UWORD length);

private:
    // The channel-message handler of a complete message in `bytes` (status first).
    bool DispatchChannelMessage(const UBYTE* bytes, bool fromNetwork);
    void PassOn();
    void FlushForward();
    void InformRealTime(UBYTE status);
    void TransmitScene(UWORD scene);
    // The base walk of an off-node payload.
    void ParseOffNode(const cVXNetMessage& message);

    cAbstractMIDISendReceiver* mTransport;
    UBYTE mMIDIChannel = 0;
    UBYTE mBank = 0;
    std::atomic<bool> mDisabled { false };

    // Input assembly (byte 0: the current status, 0 = none).
    std::array<UBYTE, kBufferSize> mAssembly {};
    int mCount = 0;
    bool mInSysEx = false;
    bool mInSystemCommon = false;
    UBYTE mExpectedLength = 0;

    std::array<UBYTE, kBufferSize> mSysEx {};
    int mSysExLength = 0;
    std::array<UBYTE, kBufferSize> mReadBuffer {};

    // Bytes passed on this tick, informed on parameter 2 at the end of the tick.
    std::array<UBYTE, kForwardLimit + kBufferSize> mForward {};
    int mForwardCount = 0;
    cVXNetMessage mForwardMessage;
    cVXNetMessage mRealTimeMessage;
};
