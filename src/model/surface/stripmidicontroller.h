// A surface strip that controls no mixer channel: its fader, channel rotary (in each rotary
// function), mute, PAFL and mix keys send user-defined MIDI messages through the unit's MIDI
// manager, and incoming MIDI that the MIDI strip matcher finds for one of its eight definitions
// moves its controls back. The definitions and the three key modes live in the surface store.
//
// | index      | meaning                                                                  |
// | 0x22       | MIDI out: the bytes of one message (sent only)                           |
// | 0x23-0x2A  | definition 0-7: length byte (0-15), then the bytes (0xFF = the value)     |
// | 0x2B-0x2D  | latching mode of the mute, PAFL and mix keys                             |
// | 0x2E-0x35  | MIDI value received for definition 0-7                                   |
// | 0x36       | fader position (2 x fader value)                                         |
// | 0x37-0x3A  | 2 x rotary value in the gain, pan, custom 1 and custom 2 functions       |
// | 0x3B/3D/3F | mute / PAFL / mix state; 0x3C/3E/40 the key pressed (value = new state)  |
//
// Runs on the message pump, or under the registry lock from the bank switchers' listeners.
#pragma once

#include "model/surface/channelstripcontrol.h"
#include "net/core/parametercheck.h"

class cBatteryBackedSRAMManager;

class cStripMIDIController : public cChannelStripControl
{
public:
    static constexpr UWORD kNumberOfParameters = 65;
    static constexpr int kNumberOfDefinitions = 8;
    static constexpr UBYTE kMaximumLength = 15;
    static constexpr UWORD kLeadingMarker = 0xBB7B;
    static constexpr UWORD kTrailingMarker = 0x0481;
    static constexpr UBYTE kStatusVersion = 1;
    static constexpr int kFaderHoldOffTicks = 13;
    // What a written parameter takes: a definition's length byte 0-15 (then that many bytes); key
    // modes, key states and key presses on for any byte but 0 (stored and passed on as 1); a
    // received MIDI value any byte; the fader
    // position one of the fader's 256 positions; a rotary value up to 254 (a received gain or pan
    // is passed on as twice its MIDI value). Out-of-range positions and values are clamped.
    static constexpr sParameterRange kDefinitionLengthRange = sParameterRange::Byte(0, kMaximumLength);
    static constexpr sParameterRange kFlagRange = sParameterRange::AnyFlag();
    static constexpr sParameterRange kReceivedValueRange = sParameterRange::Raw(1);
    static constexpr sParameterRange kFaderPositionRange = sParameterRange::ClampedWord(0, 255);
    static constexpr sParameterRange kRotaryRange = sParameterRange::ClampedWord(0, 254);

    enum eDefinition { D_FADER = 0, D_GAIN, D_PAN, D_CUSTOM_1, D_CUSTOM_2, D_MUTE, D_PAFL, D_MIX };
    enum eKey { K_MUTE = 0, K_PAFL, K_MIX };
    enum eParameter : UWORD
    {
        P_MIDI_OUT = 0x22,
        P_DEFINITION_FIRST = 0x23,
        P_KEY_MODE_FIRST = 0x2B,
        P_RECEIVED_FIRST = 0x2E,
        P_FADER_POSITION = 0x36,
        P_ROTARY_FIRST = 0x37,
        P_MUTE_STATE = 0x3B,
        P_MUTE_KEY = 0x3C,
        P_PAFL_STATE = 0x3D,
        P_PAFL_KEY = 0x3E,
        P_MIX_STATE = 0x3F,
        P_MIX_KEY = 0x40,
    };

    struct sDefinition
    {
        UBYTE mLength;
        UBYTE mBytes[kMaximumLength];
        UBYTE mValue;
    };
    static_assert(sizeof(sDefinition) == 17);

    // Without a store the settings are kept in the object (defaults at every start).
    cStripMIDIController(const char* name, UBYTE number, cBankSwitcherManager* manager,
                         cStageBoxDiscoveryObjectBase* discovery, cBatteryBackedSRAMManager* sram);
    ~cStripMIDIController() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;

    void Connect(cChannelListener* listener) override;
    void RotaryFunctionChanged() override;
    void GainRotaryMoved(UWORD value, cChannelListener* from) override;
    void PanRotaryMoved(UWORD value, cChannelListener* from) override;
    void CustomRotaryMoved(eCustomRotaryId id, UWORD value, cChannelListener* from) override;
    void FaderPositionMoved(UWORD position, cChannelListener* from) override;
    void MutePressed(UBYTE state, cChannelListener* from) override;
    void PAFLPressed(UBYTE state, cChannelListener* from) override;
    void MixSwitchChanged(UBYTE state, cChannelListener* from) override;
    std::string GetDisplayName() const override;

    void SetSceneSafe(bool on) { mSceneSafe = on; }
    void SetRecallFilter(bool on) { mRecallFilter = on; }

    const sDefinition& GetDefinition(int d) const { return mStore->mDefinitions[d]; }
    bool IsLatching(eKey key) const { return mStore->mKeyModes[key] != 0; }
    bool GetKeyState(eKey key) const;
    int GetHoldOff() const { return mHoldOff; }
    // The scene status (version 1).
    void GetStatus(cVXNetMessage& message) const;

private:
    struct sStore
    {
        UBYTE mLeadingMarker[2];
        sDefinition mDefinitions[kNumberOfDefinitions];
        UBYTE mKeyModes[3];
        UBYTE mTrailingMarker[2];
    };
    static_assert(sizeof(sStore) == 2 + 8 * 17 + 3 + 2);

    void WriteDefaults();
    void Links();
    void SendValue(int definition, UBYTE value);
    void SendDefinition(int definition);
    void SendBytes(UWORD index, const UBYTE* bytes, UWORD length);
    void MoveRotary(int definition, UWORD value, cChannelListener* from, bool fromSurface);
    void MoveFader(UWORD position, cChannelListener* from);
    void KeyPressed(eKey key, bool state, cChannelListener* from);
    void SetKeyState(eKey key, bool state, cChannelListener* except);
    void ReceiveValue(int definition, UBYTE value);
    void SetStatus(const cVXNetMessage& message);
    void Reset();
    void ShowRotaryFunction();
    void ShowTemporaryNumber(cChannelListener* listener, int value);
    static const sParameterRange& ParameterRange(UWORD index);

    sStore* mStore = nullptr;
    sStore mOwnStore {};
    bool mSceneSafe = false;
    bool mRecallFilter = false;
    int mHoldOff = -1;
};
