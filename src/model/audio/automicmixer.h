// The automatic mic mixer, "AutoMicMixer": from a stream of per-input levels it decides which of
// the microphones assigned to it are open and computes one gain per input, which the input mixer
// adds to the channel as its trim (linked both ways). Two modes:
// - NOM: a gating mixer; open microphones are attenuated by the number of open microphones (-3,
//   -4.5 or -6 dB per doubling), closed ones fall to the depth; chair inputs open above their own
//   threshold and add an override to the others; a solo input is the only one heard; with "best
//   mic on" only the loudest non-chair input (by more than 2 dB) opens; the last microphone to
//   close stays open.
// - gain sharing: every input's gain is its level (plus its priority) relative to the power sum
//   of all assigned inputs, computed on every second levels message.
// It also writes its side-chain filter, its detector constants and one detector gain per input
// into the six input DSPs. Stereo-linked inputs cannot be assigned.
//
// Parameters (397; levels and gains offset binary unless said otherwise; i is input 0-47):
//   0          levels: 48 level A words, then 48 level B words (signed)
//   1 + i      gain of input i (the mixer's output)      49 + i   input assigned
//   97 depth   98 hold (stored / 4)   99 NOM attenuation 0-2    100 + i  priority
//   148 NOM mode (1 NOM, 0 gain sharing)   149, 150 side-chain high- and low-pass frequency codes
//   151 + i    solo                  199 + i  chair             247 chair override level
//   248        number of assigned inputs (read only)    249 best mic on
//   250 + i    fader set points (always 0 dB)           298 chair threshold (0x8000 + 16 x index)
//   299 global bypass   300 follow fader   301 + i input mute   349 + i input fader level
// Store methods 10, 11, 14 with a status of 357 bytes (a short form of 211 to 356 bytes, from an
// older version, is read as far as byte 210).
//
// Message pump only; the settings and assignments live in battery-backed memory, the running
// state starts empty at construction and after every status.
#pragma once

#include "model/audio/audiomodelhelpers.h"
#include "net/core/netobject.h"
#include "net/core/vxtypes.h"
#include "net/records/automicmixerparameters.h"
#include "net/records/mixerparameters.h"

#include <array>
#include <memory>

class cBatteryBackedSRAMManager;
struct sInputConfigurationSettings;

class cAutoMicMixer : public cNetObject, public sAutoMicMixerParameters
{
public:
    static constexpr const char* kInputMixerName = sInputMixerParameters::kObjectName;
    static constexpr int kInputs = kNumberOfInputs;
    static constexpr UWORD kNumberOfParameters = 397;
    static constexpr UWORD kStartMarker = 0x1731;
    static constexpr UWORD kEndMarker = 0x156F;
    static constexpr UWORD kStatusLength = 357;
    static constexpr UWORD kShortStatusLength = 211;
    static constexpr SWORD kLevelFloor = static_cast<SWORD>(0xA000); // -96 dB
    static constexpr SWORD kOpenThreshold = -24575;
    static constexpr UWORD kChairHold = 25;
    static constexpr int kChairThresholds = 11;

    // `transferAddress`: the coefficient mailbox of the input DSPs; `stereoLinks`: the box's
    // record (outlives the mixer; may be null).
    cAutoMicMixer(cBatteryBackedSRAMManager* sram, ULONG transferAddress, const sInputConfigurationSettings* stereoLinks);
    ~cAutoMicMixer() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;

    // The stereo links or the mixer configuration changed: inputs of linked pairs leave the mixer,
    // every assigned input's gain is off until the next levels.
    void StereoLinksChanged();

    void SetSceneSafe(bool safe) { mSceneSafe = safe; }
    void SetRecallFilter(bool filtered) { mRecallFilter = filtered; }

    // The chair threshold of an index 0-10 (1/256 dB).
    static SWORD ChairThresholdLevel(int index);
    // The NOM attenuation of x open inputs for a choice 0-2 (another choice is reported, as 0).
    static SWORD NOMAttenuation(int openInputs, int choice);

    // What parameter `index` takes from the network: settings, levels and gains as they come (the
    // setup page's ranges are its own), flags on for any byte but 0 and kept as 1, the chair
    // threshold any word (a step outside the table is reported and the kept one told).
    static sParameterRange ParameterRange(UWORD index);

    bool IsOn(int input) const;
    bool IsOpen(int input) const { return mOpen[static_cast<std::size_t>(input)]; }
    SWORD GetGain(int input) const { return mGains[static_cast<std::size_t>(input)]; }
    int GetOnCount() const { return mOnCount; }
    int GetLastMic() const { return mLastMic; }
    int GetLoudest() const { return mLoudest; }
    int GetChairThresholdIndex() const;
    // The ten side-chain filter words (high-pass, then low-pass, each a2, a1, b2, b1, b0).
    const std::array<SLONG, 10>& GetSideChainWords() const { return mSideChainWords; }

private:
    void Parameter(cParameterIndex index, cVXNetMessage& message);
    void SetOn(int input, bool on);
    void SetSolo(int input, bool on);
    void SetChair(int input, bool on);
    void Levels(const cVXNetMessage& message);
    void GainSharing();
    int GateUpdate();
    void NOMCalc();
    void ReportGains();
    void GlobalBypassRule();
    void WriteDetectorGain(int input);
    void WriteDetectorConstants();
    void WriteSideChainFilter();
    void ResetRunningState();
    void SetStatus(const cVXNetMessage& message);
    void GetStatus(const cVXNetMessage& request);
    void InformSettings();
    void LinkFader(int input);
    void LinkMuteAndFader(int input, bool bothWays);
    bool IsInputLinked(int input) const;
    bool StoreChairThreshold(int index);
    void StoreNOMAttenuation(UBYTE choice);
    // The choice NOMCalc uses: 0 for an unknown one.
    int NOMAttenuationChoice();

    // Fields of the battery-backed record.
    UBYTE Byte(std::size_t offset) const { return mRecords[offset]; }
    void SetByte(std::size_t offset, UBYTE value) { mRecords[offset] = value; }
    SWORD Word(std::size_t offset) const;
    void SetWord(std::size_t offset, SWORD value);

    const sInputConfigurationSettings* mStereoLinks;
    ULONG mTransferAddress;
    ULONG mSideChainTarget;
    ULONG mDetectorGainBase;
    ULONG mDetectorConstantBase;
    bool mSceneSafe = false;
    bool mRecallFilter = false;
    UBYTE* mRecords = nullptr;
    std::unique_ptr<UBYTE[]> mOwnRecords;

    int mOnCount = 0;
    int mLastMic = -1;
    int mLoudest = 0;
    SWORD mChairThreshold = 0;
    std::array<SWORD, kInputs> mLevelA {};
    std::array<SWORD, kInputs> mLevelB {};
    std::array<UWORD, kInputs> mHold {};
    std::array<bool, kInputs> mOpen {};
    std::array<SWORD, kInputs> mGains {};
    std::array<SWORD, kInputs> mReportedGains {};
    int mOpenChairs = 0;
    bool mSharingPhase = false;
    // An unknown NOM attenuation choice is reported once while it is kept, not at every levels
    // message (which come many times a second).
    bool mUnknownAttenuationReported = false;
    std::array<SLONG, 10> mSideChainWords {};
    cParameterInformer mInformer { *this };
};
