// "MIDI Manager": the engine's MIDI manager with the mixer's MIDI remote-control protocol. On its
// MIDI channel n:
//
//   mutes         9n code vel (vel > 3F on, otherwise off; vel 0 ignored); sent as 9n code 7F/3F code 00
//   NRPN          Bn 63 code 62 p 06 v   p 17 level, 18 main assignment, 19 echo, 20+r send level to
//                 row r (0-29), 40 DCA membership (v & 3F the DCA, v > 3F member)
//   selection     An code v (v > 0 selects the code's channel, 0 the main mix)
//   preamp gain   En i v (i 0-51; +5 dB for 0 to +60 dB for 127)
//   SysEx         F0 <maker id> 50 10 01 00 n cmd data F7: names (1 read, 2 answer, 3 write),
//                 colours (4, 5, 6), pad (7, 8, 9), phantom power (10, 11, 12)
//   MIDI clock    the tempo (parameter 5)
//
// Channel codes: 0-7 FX sends, 8-15 FX returns, 16-31 DCAs, 32-79 inputs, 96-115 the mix buses
// (groups, auxes, mains, matrices by output bus). Levels: 0 off, 1 up to 0x49FF, otherwise
// (level - 0x4A00) / 129; received v gives 0 or 0x4A00 + 129 v.
//
// Received changes are only stored with a changed flag and applied to the mixer once per tick, so a
// burst for one fader costs one mixer update. Every change the mixer makes is transmitted (the
// transmit operations) to the port and informed on parameter 2 for the MIDI-over-TCP clients.
// Every byte that reaches the manager is fed to "MIDI Strip Matcher" first.
//
// Parameters beyond the base's: 4 the selected channel (strip type, number; informed with an index
// byte), 5 the MIDI clock tempo (UWORD beats per minute). The MIDI channel lives in battery-backed
// memory. A written channel above 15 is reported ("MIDI Channel Out of range") and stored as 0; a
// written selection is the record strip type, number, index (the linked bank switcher manager's
// current mix writes all three; the index may be left out), stored as written (a strip type with no
// channel code transmits nothing), bytes past the record cut. The selection is passed on with the
// index this manager derives from its type and number. Runs on the message pump.
#pragma once

#include "model/audio/mixermidireporter.h"
#include "net/files/markedrecords.h"
#include "model/midi/midimanager.h"
#include "net/core/parametercheck.h"
#include "net/records/channelstripkey.h"
#include "net/records/midimanagerparameters.h"

#include <array>
#include <functional>
#include <memory>

class cAudioCoreDM;
class cBatteryBackedSRAMManager;
class cDCALevelsAndMutes;
class cFXGlobalTapTempo;
class cInputMixer;
class cMasterMIDIStripMatcher;
class cMixMixer;
class cFXMixer;
class cFXSendMixer;
class cStageBoxPreamps;
struct sMixerConfigurationSettings;

// The maker id of the SysEx header: the non-commercial id followed by two bytes of our own.
inline constexpr std::array<UBYTE, 3> kStageBoxSysExMakerId = { 0x7D, 0x56, 0x58 };

struct sStageBoxMIDITargets
{
    cInputMixer* mInputMixer = nullptr;
    cMixMixer* mMixMixer = nullptr;
    cDCALevelsAndMutes* mDCAs = nullptr;
    // Channel names and colours, the mixer configuration.
    cAudioCoreDM* mAudioCore = nullptr;
    // FX return i is input 2 (i mod 2) of FX return mixer i / 2; FX send i is send i mod 2 of FX
    // send mixer i / 2 (a missing mixer drops its changes).
    std::array<cFXMixer*, 4> mFXReturnMixers {};
    std::array<cFXSendMixer*, 4> mFXSendMixers {};
    cStageBoxPreamps* mPreamps = nullptr;
    cFXGlobalTapTempo* mTapTempo = nullptr;
};

class cStageBoxMIDIManager : public cMIDIManager,
                             public cMixerMIDIReporter,
                             public sStageBoxMIDIManagerParameters
{
public:
    // What the protocol reaches (the engine fills it in as it builds the manager).
    const sStageBoxMIDITargets& GetTargets() const { return mTargets; }
    static constexpr UWORD kStartMarker = 0xFEC2;
    static constexpr UWORD kEndMarker = 0x203A;
    // The selection record: strip type, number (what is read), then the index.
    static constexpr UWORD kSelectionReadBytes = 2;
    static constexpr UWORD kSelectionBytes = 3;
    static constexpr int kNumberOfInputs = 48;
    static constexpr int kNumberOfMixes = 20;
    static constexpr int kNumberOfDCAs = 16;
    static constexpr int kNumberOfFX = 8;
    static constexpr int kNumberOfPreamps = 52;
    static constexpr int kNumberOfSendRows = 30;
    static constexpr int kMixSendRows = 20;
    static constexpr int kClocksPerQuarter = 24;

    // Registers itself with the input mixer, the mix mixer and the DCA object. `sram` may be null
    // (the channel then lives in memory only).
    cStageBoxMIDIManager(const char* name, const sStageBoxMIDITargets& targets, cAbstractMIDISendReceiver* transport,
                         cBatteryBackedSRAMManager* sram);
    ~cStageBoxMIDIManager() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;

    void ProcessMIDIInByte(UBYTE byte) override;
    void OffNodeMessage(cVXNetMessage& message) override;
    bool NoteOn(UBYTE code, UBYTE velocity) override;
    bool PolyPressure(UBYTE code, UBYTE pressure) override;
    bool ControlChange(UBYTE controller, UBYTE value, bool fromNetwork) override;
    bool PitchBend(UBYTE first, UBYTE second) override;
    bool RealTimeMessage(UBYTE status) override;
    bool SystemExclusive() override;

    // Transmit operations (the mixers report their changes); an index beyond its table sends nothing.
    void SendInputMute(UBYTE input, bool mute) override;
    void SendInputLevel(UBYTE input, UWORD level) override;
    void SendInputMainAssign(UBYTE input, bool assigned) override;
    void SendInputDCAAssign(UBYTE input, UBYTE dca, bool member) override;
    void SendInputSendLevel(UBYTE input, UBYTE row, UWORD level) override;
    void SendMixMute(UBYTE mix, bool mute) override;
    void SendMixLevel(UBYTE mix, UWORD level) override;
    void SendMixMainAssign(UBYTE mix, bool assigned) override;
    void SendMixDCAAssign(UBYTE mix, UBYTE dca, bool member) override;
    void SendMixSendLevel(UBYTE mix, UBYTE row, UWORD level) override;
    void SendDCAMute(UBYTE dca, bool mute) override;
    void SendDCALevel(UBYTE dca, UWORD level) override;
    void SendFXReturnMute(UBYTE fxReturn, bool mute) override;
    void SendFXReturnLevel(UBYTE fxReturn, UWORD level) override;
    void SendFXReturnMainAssign(UBYTE fxReturn, bool assigned) override;
    void SendFXReturnDCAAssign(UBYTE fxReturn, UBYTE dca, bool member) override;
    void SendFXReturnSendLevel(UBYTE fxReturn, UBYTE row, UWORD level) override;
    void SendFXSendMute(UBYTE fxSend, bool mute) override;
    void SendFXSendLevel(UBYTE fxSend, UWORD level) override;
    void SendFXSendDCAAssign(UBYTE fxSend, UBYTE dca, bool member) override;

    // Stores the channel, in the manager and in battery-backed memory: a channel above 15 is
    // reported and stored as 0.
    void SetMIDIChannelNumber(UBYTE channel);
    UWORD GetTempo() const { return mTempo; }
    sChannelStripKey GetSelection() const { return mSelection; }
    cMasterMIDIStripMatcher* GetStripMatcher() const { return mStripMatcher.get(); }
    // Milliseconds of the MIDI clock tracker (tests hand in their own clock).
    void SetClock(std::function<ULONG()> clock) { mClock = std::move(clock); }

    static UBYTE LevelToMIDI(UWORD level);
    static UWORD MIDIToLevel(UBYTE value);
    // The channel of a code (STRIP_NONE when it has none) and back (false when the key has no code;
    // a missing mix or FX send is reported).
    static sChannelStripKey CodeToKey(UBYTE code, const sMixerConfigurationSettings& configuration);
    static bool KeyToCode(sChannelStripKey key, const sMixerConfigurationSettings& configuration, UBYTE& code);
    // True when the eight characters belong to the name set; otherwise reports the first other one.
    static bool IsValidString(const char* name, int length);

private:
    struct sPending
    {
        UWORD mValue = 0;
        bool mChanged = false;
        void Set(UWORD value)
        {
            mValue = value;
            mChanged = true;
        }
        // True (once) when a value waits; clears the flag.
        bool Take()
        {
            const bool changed = mChanged;
            mChanged = false;
            return changed;
        }
    };
    struct sPendingStrip
    {
        sPending mMute;
        sPending mLevel;
        sPending mMain;
        std::array<sPending, kNumberOfDCAs> mDCA {};
        std::array<sPending, kNumberOfSendRows> mSend {};
    };
    struct sNRPNRegisters
    {
        UBYTE mParameter = 0;
        UBYTE mCode = 0;
    };
    enum eCodeKind { KIND_NONE, KIND_FX_SEND, KIND_FX_RETURN, KIND_DCA, KIND_INPUT, KIND_MIX };
    // The strip of a code in the pending tables, or null; `kind` receives its kind.
    sPendingStrip* PendingStripOfCode(UBYTE code, eCodeKind& kind);
    bool ApplyNRPN(UBYTE code, UBYTE parameter, UBYTE value);
    void ApplyPendingChanges();
    void SetFXReporters(cMixerMIDIReporter* reporter);
    void InformSelection();
    // Tells a value of the manager's own (a selection or tempo it took from MIDI) by the bus's rule.
    void TellValue(cParameterMethod method, std::initializer_list<UBYTE> bytes);
    // The index byte of the informed selection, derived from its type and number.
    UBYTE SelectionIndex() const;
    void ClockTick();
    void SendMute(UBYTE code, bool mute);
    void SendNRPN(UBYTE code, UBYTE parameter, UBYTE value);
    void SendSysEx(UBYTE command, std::initializer_list<UBYTE> data, const char* text = nullptr, int textLength = 0);
    const sMixerConfigurationSettings& Configuration() const;

    sStageBoxMIDITargets mTargets;
    std::unique_ptr<cMasterMIDIStripMatcher> mStripMatcher;
    cMarkedSRAMRegion mChannelCell;
    sNRPNRegisters mPortNRPN;
    sNRPNRegisters mNetworkNRPN;

    std::array<sPendingStrip, kNumberOfInputs> mInputs {};
    std::array<sPendingStrip, kNumberOfMixes> mMixes {};
    std::array<sPendingStrip, kNumberOfDCAs> mDCAs {};
    std::array<sPendingStrip, kNumberOfFX> mFXReturns {};
    std::array<sPendingStrip, kNumberOfFX> mFXSends {};
    std::array<sPending, kNumberOfPreamps> mPreampGains {};
    sChannelStripKey mSelection {};
    bool mSelectionChanged = false;

    std::array<ULONG, kClocksPerQuarter> mClockStamps {};
    UBYTE mClocksSeen = 0;
    UBYTE mOldestStamp = 0;
    UWORD mTempo = 0;
    std::function<ULONG()> mClock;
};
