// "Input Mixer": the mixer of the 48 input channels, on the crosspoint base (cMixer), which does all
// the gain work. This adds the parameter numbering and handlers (with gang propagation and the
// stage-box MIDI echo), the answers to newly linked objects, the full inform, the stereo-link
// handling and the copy operations of channel ganging and stage-box MIDI. Its driver owns it and
// writes its crosspoints and monitor tap gains into the six input DSPs.
//
// Parameters: the blocks of sInputMixerParameters (net/records/mixerparameters.h), i = input 0-47.
// Levels UWORD offset binary, flags UBYTE (0/1 through UBYTEToBool), pans UWORD positions 0-74;
// crosspoint gains are written straight to the DSP, a send pan is that of the left row of a stereo
// send, the monitor-follow flags take any nonzero byte as on, the muted-by-a-DCA flags are read
// only and the three every-input blocks set one row of every input.
// Every write is informed to the other subscribers as received. Methods 10 and 14 apply a status
// (14 under the scene safes and the recall filter), 11 answers it (cMixer).
//
// A payload shorter than its parameter needs, an index past the table and a pan position above 74
// are reported and change nothing.
#pragma once

#include "model/audio/mixer.h"
#include "net/records/inputconfigurationsettings.h"
#include "net/records/mixerparameters.h"

class cChannelGangingInterface;
class cInputMixer;
class cMixerMIDIReporter;

class cInputMixerDriver : public cMixerDriver
{
public:
    // Equates of the DSP board: the crosspoint block and the monitor tap gains.
    static constexpr UWORD kCrosspointEquate = 0x80;
    static constexpr UWORD kMonitorTapLeftEquate = 0x81;
    static constexpr UWORD kMonitorTapRightEquate = 0x82;
    // 24.08 dB: a crosspoint of 0 dB is written as the coefficient of -24.08 dB.
    static constexpr SWORD kCrosspointHeadroom = 6164;
    // Below -103.9 dB a crosspoint is written as 0 without a look-up.
    static constexpr SWORD kCrosspointFloor = -26603;
    static constexpr UBYTE kInputsPerDSP = 8;

    // `configuration` and `stereoLinks` are the box's current records (kept by the box
    // identification); the driver reads them whenever it is told they changed.
    cInputMixerDriver(cBatteryBackedSRAMManager* sram, cDCALevelsAndMutes* dcas, cChannelGangingInterface* gangs,
                      const sMixerConfigurationSettings* configuration, const sInputConfigurationSettings* stereoLinks);
    ~cInputMixerDriver() override;

    void SetCrosspointGain(UBYTE input, UBYTE row, SWORD gain, bool invert) override;
    void SetMonitorTapGains(UBYTE channel, SWORD left, SWORD right) override;

    void ReapplyInputConfiguration();
    cInputMixer* GetInputMixer() const;

    // The DSP word of a crosspoint gain.
    static ULONG CrosspointCoefficient(SWORD gain, bool invert);

private:
    ULONG mCrosspointBase;
    ULONG mMonitorTapLeft;
    ULONG mMonitorTapRight;
};

class cInputMixer : public cMixer, public sInputMixerParameters
{
public:
    static constexpr UWORD kNumberOfParameters = 0x275A;
    static constexpr UBYTE kNumberOfInputs = 48;


    cInputMixer(cInputMixerDriver* driver, cBatteryBackedSRAMManager* sram,
                const sMixerConfigurationSettings& configuration, const sInputConfigurationSettings* stereoLinks,
                cDCALevelsAndMutes* dcas, cChannelGangingInterface* gangs);
    ~cInputMixer() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    // The parameter blocks this mixer answers, read-only ones included.
    static std::vector<sParameterExtent> ParameterExtents();
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;

    // --- cMixer --------------------------------------------------------------------------------
    // Brings the stereo and left flags of every record in line with the stereo-link table; linking
    // or unlinking a pair re-initialises both records.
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
    cParameterMethod GetMonitorFollow1ParamBase() const override { return kMonitorFollow1Base; }
    cParameterMethod GetMonitorFollow2ParamBase() const override { return kMonitorFollow2Base; }
    cParameterMethod GetDCAAssignParamBase() const override { return kDCAAssignBase; }
    void InformAll() override;
    sInputChannelSafeFlags GetStoreFlags(UBYTE input) const override;
    sInputChannelSafeFlags GetRecallFlags(UBYTE input) const override;

    // ApplyInputConfiguration, every crosspoint recomputed (only changes go out), InformAll, and
    // the listen status updated.
    void ReapplyInputConfiguration();

    // --- Channel ganging: copy the leader's settings to a member (informed) ---------------------
    void CopyChannelLevel(UBYTE from, UBYTE to);
    void CopyMute(UBYTE from, UBYTE to);
    void CopyMainPan(UBYTE from, UBYTE to);
    void CopySendPans(UBYTE from, UBYTE to);
    void CopyRouting(UBYTE from, UBYTE to);

    // --- Stage-box MIDI: apply a received change (informed as received) ------------------------
    void SetStageBoxMIDIManager(cMixerMIDIReporter* manager) { mMIDIManager = manager; }

private:
    // The kinds of parameter write that move gang members too.
    enum eGangKind { GANG_KIND_NONE, GANG_KIND_FADER, GANG_KIND_MUTE, GANG_KIND_PANS, GANG_KIND_ROUTING };

    // Applies a checked write; true when it is to be told (as held, InformWrite against `range`).
    bool HandleParameter(cVXNetMessage& message, sParameterRange& range);
    // The write-only parameters that set one row's flag of every input (bus assignment, send on or
    // pre-fade, by the block's base); only inputs whose flag differs are changed and informed.
    void SetRowForAllInputs(cParameterMethod allBase, UBYTE row, bool value);
    // Applies `apply` to every other member of the input's gang when the gang moves `kind`.
    template <typename tApply>
    void ForEachGangMember(UBYTE input, eGangKind kind, tApply apply);

    const sInputConfigurationSettings* mStereoLinks;
    cChannelGangingInterface* mGangs;
    cMixerMIDIReporter* mMIDIManager = nullptr;
};
