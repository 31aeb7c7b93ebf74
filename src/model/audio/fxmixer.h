// "FX Return Mixer %02d" (1 to 4): the mixer of two stereo FX returns (inputs 0-1 and 2-3) onto the
// 32 bus rows, on the crosspoint base (cMixer), which does the gain work. Mixer m carries FX returns
// 2m and 2m + 1: input i is mono FX return channel 4m + i. The driver writes its 4 x 32 crosspoints
// into the effects DSP, bus by bus, four inputs per bus.
//
// Parameters: the blocks of sFXReturnMixerParameters (net/records/mixerparameters.h), i = input
// 0-3, b = bus 0-29; levels offset-binary UWORDs, flags a byte, pans 0-74; crosspoints are written
// straight, a mute is informed on change, the muted-by-a-DCA flags are sent only.
// Methods 10 and 14 apply a status (14 under the scene safes and the recall filter), 11 answers it.
#pragma once

#include "model/audio/mixer.h"
#include "model/scenes/safeflags.h"
#include "net/records/mixerparameters.h"

class cDSPM5637x;
class cFXMixer;
class cMixerMIDIReporter;

class cFXMixerDriver : public cMixerDriver
{
public:
    static constexpr UWORD kCrosspointEquate = 154;
    static constexpr UBYTE kNumberOfPairs = 2;

    // `dsp` may be null (nothing is written). The mixer is built with `configuration` (the engine's).
    cFXMixerDriver(const char* name, cBatteryBackedSRAMManager* sram, cDCALevelsAndMutes* dcas, cDSPM5637x* dsp,
                   UBYTE index, const sMixerConfigurationSettings* configuration = nullptr);
    ~cFXMixerDriver() override;

    void SetCrosspointGain(UBYTE input, UBYTE row, SWORD gain, bool invert) override;
    // An FX return has no monitor taps.
    void SetMonitorTapGains(UBYTE, SWORD, SWORD) override {}

    // An effect unit's return switched on or off (the FX channel types): pair 0 or 1.
    void SetPairEnabled(UBYTE pair, bool enabled);
    bool IsPairEnabled(UBYTE pair) const { return pair < kNumberOfPairs && mPairEnabled[pair]; }
    cFXMixer* GetFXMixer() const;
    ULONG GetCoefficientBase() const { return mCoefficientBase; }

private:
    cDSPM5637x* mDSP;
    ULONG mCoefficientBase;
    bool mPairEnabled[kNumberOfPairs] = { true, true };
};

class cFXMixer : public cMixer, public sFXReturnMixerParameters
{
public:
    static constexpr UWORD kNumberOfParameters = 918;
    static constexpr UBYTE kNumberOfInputs = 4;


    cFXMixer(const char* name, cFXMixerDriver* driver, cBatteryBackedSRAMManager* sram,
             const sMixerConfigurationSettings& configuration, cDCALevelsAndMutes* dcas, UBYTE index);
    ~cFXMixer() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    // The parameter blocks this mixer answers, read-only ones included.
    static std::vector<sParameterExtent> ParameterExtents();
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;

    void SetMIDIReporter(cMixerMIDIReporter* reporter) { mMIDIReporter = reporter; }
    UBYTE GetIndex() const { return mIndex; }

    // --- cMixer ----------------------------------------------------------------------------------
    // Every input not yet marked stereo is re-initialised as one side of its pair.
    void ApplyInputConfiguration() override;
    void InformMute(UBYTE input) override;
    void InformDCAMuted(UBYTE input, bool muted) override;
    void InformCrosspointGain(UBYTE input, UBYTE row) override;
    cParameterMethod GetListenParamBase() const override { return kListenBase; }
    cParameterMethod GetBusAssignParamBase() const override { return kBusAssignBase; }
    cParameterMethod GetSendOnParamBase() const override { return kSendOnBase; }
    cParameterMethod GetPreFadeParamBase() const override { return kPreFadeBase; }
    cParameterMethod GetSendLevelParamBase() const override { return kSendLevelBase; }
    cParameterMethod GetSendPanParamBase() const override { return kSendPanBase; }
    cParameterMethod GetMainAssignParamBase() const override { return kMainAssignBase; }
    cParameterMethod GetMainMonoAssignParamBase() const override { return kMainMonoAssignBase; }
    cParameterMethod GetMuteParamBase() const override { return kMuteBase; }
    cParameterMethod GetFaderParamBase() const override { return kFaderBase; }
    cParameterMethod GetMainPanParamBase() const override { return kMainPanBase; }
    cParameterMethod GetMonitorFollow1ParamBase() const override { return kFlagABase; }
    cParameterMethod GetMonitorFollow2ParamBase() const override { return kFlagBBase; }
    cParameterMethod GetDCAAssignParamBase() const override { return kDCAAssignBase; }
    void InformAll() override;
    sInputChannelSafeFlags GetStoreFlags(UBYTE input) const override;
    sInputChannelSafeFlags GetRecallFlags(UBYTE input) const override;

    // --- The stage-box MIDI manager: applied (to a pair's first input) and informed, not reported
    // back -----------------------------------------------------------------------------------------
    void SetLevelAndInform(UBYTE input, UWORD level) { SetChannelLevelFromRemote(input, level); }
    void SetMuteAndInform(UBYTE input, bool mute) { SetMuteFromRemote(input, mute); }
    void SetMainAssignmentAndInform(UBYTE input, bool assigned) { SetMainAssignmentFromRemote(input, assigned); }
    void SetSendLevelAndInform(UBYTE input, UBYTE bus, UWORD level) { SetSendLevelFromRemote(input, bus, level); }
    void SetDCAAssignmentAndInform(UBYTE dca, UBYTE input, bool member)
    {
        SetDCAAssignmentFromRemote(dca, input, member);
    }

private:
    // Applies a checked write; true when it is to be told (as held, InformWrite against `range`).
    bool HandleParameter(cVXNetMessage& message, sParameterRange& range);
    UBYTE Strip(UBYTE input) const { return static_cast<UBYTE>(2 * mIndex + input / 2); }

    cMixerMIDIReporter* mMIDIReporter = nullptr;
    UBYTE mIndex;
    // The scratch record of a conditional recall: scene safes ORed with the recall filter.
    mutable sFXReturnSafeFlags mMergedSafeFlags;
};
