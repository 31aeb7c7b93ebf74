// "Mix Mixer": the mixer of the mix buses themselves. Its inputs are the (up to) 20 mix outputs of
// the console (groups, auxes, mains, matrices, in this order); it computes how each feeds the
// others (groups into auxes through group sends and into the mains through main assignment and pan;
// groups, auxes and mains into the matrices through matrix sends), each mix's output gain (master
// fader, DCAs, balance) and its two listen gains. Its driver owns it and writes all of this into
// the five mix DSPs.
//
// Records. 20 records of 780 bytes in battery-backed memory, one per mix output, assigned from the
// mixer configuration in mix bus order (a stereo mix takes two records, left then right; every
// setter applied to a left record copies into the right one). Levels are SWORD in 1/256 dB with
// -32767 as off; pans are kept x 256 in ramp records so that a timed recall can fade them.
//
// Crosspoints: 32 rows (the source's bus number: groups keep their record index, auxes and mains
// add the FX send rows in front of them) x 20 columns (the destination record). A group feeds the
// active main records and the aux records; groups, auxes and mains feed the matrix records. Every
// crosspoint and listen gain is compared before it is written; output gains are written on every
// recomputation.
//
// Listen: the groups are the input side of the listen system, every other mix the output side.
// With nothing listened anywhere the mains feed the listen bus through the gains of "Main PAFL
// Gains" (taken over one-way links made at construction).
//
// The network face (parameters, status, ganging copies, stage-box MIDI setters) is described in
// mixmixerparameters.cpp. Everything runs on the message pump.
#pragma once

#include "model/audio/audiomodelhelpers.h"
#include "model/audio/dcamixers.h"
#include "model/audio/levelramp.h"
#include "net/core/audiodriver.h"
#include "net/core/netobject.h"
#include "net/core/vxtypes.h"
#include "net/records/mixerconfigurationsettings.h"
#include "net/records/mixerparameters.h"

#include <cstddef>
#include <memory>
#include <vector>

class cBatteryBackedSRAMManager;
class cChannelGangingInterface;
class cDCALevelsAndMutes;
class cDSPM5637x;
class cMixMixer;
class cMixerMIDIReporter;

class cMixMixerDriver : public cAudioDriver
{
public:
    static constexpr UWORD kCrosspointEquate = 0x8A;
    static constexpr UWORD kOutputWordEquate = 0x87;
    static constexpr UWORD kListenGainsEquate = 0x8C;
    static constexpr UWORD kOutputGainsEquate = 0x8B;
    static constexpr UWORD kMonitorTapLeftEquate = 0x8D;
    static constexpr UWORD kMonitorTapRightEquate = 0x8E;
    // The X-memory routing words of a mix output: its source and its target.
    static constexpr UWORD kRouteSourceEquate = 0xF4;
    static constexpr UWORD kRouteTargetEquate = 0xF5;
    static constexpr UWORD kBusSourceEquate = 0x48;
    static constexpr UWORD kDirectTargetEquate = 0x57;
    static constexpr UWORD kMixTargetEquate = 0x51;
    static constexpr UWORD kDisabledSourceEquate = 0x21;
    static constexpr UWORD kDisabledTargetEquate = 0x52;
    static constexpr ULONG kOutputWordRouted = 0x80000;
    static constexpr UBYTE kFirstDSP = 6;
    static constexpr UBYTE kMixesPerDSP = 4;
    static constexpr UBYTE kNumberOfMixes = 20;

    // `configuration`: the box's current mixer configuration (kept by the box identification),
    // shared with the mixer and read again on every change.
    cMixMixerDriver(cBatteryBackedSRAMManager* sram, cDCALevelsAndMutes* dcas, cChannelGangingInterface* gangs,
                    const sMixerConfigurationSettings* configuration);
    ~cMixMixerDriver() override;

    void SetCrosspointGain(UBYTE row, UBYTE mix, SWORD gain, bool invert);
    void SetMixOutputGain(UBYTE mix, SWORD gain, bool invert);
    void SetListenGain(UBYTE mix, UBYTE side, SWORD gain, bool invert);
    void SetMonitorTapGains(UBYTE channel, SWORD left, SWORD right);
    void RouteMixOutput(UBYTE mix, UBYTE sourceBus, bool direct);
    void DisableMixOutput(UBYTE mix);
    // Routes every record: groups to their own bus directly, auxes and mains to theirs through the
    // mix, every other record (matrices, unused) disabled.
    void SetupMixOutputs(const sMixerConfigurationSettings& configuration);
    // The configuration changed: the outputs are routed again and the mixer starts afresh.
    void NewMixerConfiguration();

    cMixMixer* GetMixMixer() const;

private:
    cDSPM5637x* DSPOfMix(UBYTE mix) const;

    ULONG mCrosspointBase;
    ULONG mOutputWordBase;
    ULONG mListenGainsBase;
    ULONG mOutputGainsBase;
    ULONG mMonitorTapLeft;
    ULONG mMonitorTapRight;
    const sMixerConfigurationSettings* mConfiguration;
};

class cMixMixer : public cNetObject, public cDCAMixMixer, public sMixMixerParameters
{
public:
    static constexpr UWORD kNumberOfParameters = 4466;
    static constexpr UBYTE kNumberOfMixes = 20;
    static constexpr UBYTE kNumberOfRows = 32;
    static constexpr UBYTE kNumberOfBusRows = 30;
    static constexpr UBYTE kNumberOfDCAs = 16;
    static constexpr UBYTE kNumberOfMains = 3;
    static constexpr UWORD kStartMarker = 0x7FEF;
    static constexpr UWORD kEndMarker = 0xBFBE;
    static constexpr UWORD kCentrePan = 0x2500;
    static constexpr UBYTE kCentreBalance = 37;
    static constexpr SWORD kStereoOnMono = -1536;
    static constexpr SWORD kDefaultPanGain = -1024;
    static constexpr UBYTE kStatusVersion = 4;
    static constexpr UWORD kStatusHeaderSize = 8;
    static constexpr UBYTE kNoRecord = 255;


    enum eMixType : SLONG {
        MONO_GROUP_MIX = 0,
        STEREO_GROUP_LEFT_MIX = 1,
        STEREO_GROUP_RIGHT_MIX = 2,
        MONO_AUX_MIX = 3,
        STEREO_AUX_LEFT_MIX = 4,
        STEREO_AUX_RIGHT_MIX = 5,
        MONO_MATRIX_MIX = 9,
        STEREO_MATRIX_LEFT_MIX = 10,
        STEREO_MATRIX_RIGHT_MIX = 11,
        MAIN_LEFT_MIX = 12,
        MAIN_RIGHT_MIX = 13,
        MAIN_CENTRE_MIX = 14,
        MAIN_MONO_MIX = 15,     // its own assignment (LR+M)
        MAIN_MONO_SUM_MIX = 16, // fed from the LR assignment (LR+Msum)
        UNUSED_MIX = 19,
    };

    // One mix output, 780 bytes of battery-backed state at fixed offsets.
    struct __attribute__((packed)) sMixAttributes
    {
        SLONG mType;                                  // 0: an eMixType
        UBYTE mNumber;                                // 4: within its type, from 0 (pairs once)
        UBYTE mStereo;                                // 5: one side of a stereo pair
        UBYTE mLeft;                                  // 6: the left side
        UBYTE mGroupSendOn[kNumberOfMixes];           // 7: to aux record d
        UBYTE mGroupPreFade[kNumberOfMixes];          // 27
        UBYTE mPadding1;                              // 47
        sLevelRamp mGroupSendLevel[kNumberOfMixes];   // 48
        SWORD mGroupPanLeftGain[kNumberOfMixes];      // 168 (stereo aux d)
        SWORD mGroupPanRightGain[kNumberOfMixes];     // 208
        sPanRamp mGroupSendPan[kNumberOfMixes];       // 248 (at the aux's left record)
        UBYTE mMatrixSendOn[kNumberOfMixes];          // 368: to matrix record d
        UBYTE mMatrixPreFade[kNumberOfMixes];         // 388
        sLevelRamp mMatrixSendLevel[kNumberOfMixes];  // 408
        SWORD mMatrixPanLeftGain[kNumberOfMixes];     // 528
        SWORD mMatrixPanRightGain[kNumberOfMixes];    // 568
        sPanRamp mMatrixSendPan[kNumberOfMixes];      // 608
        UBYTE mMainAssign;                            // 728: LR
        UBYTE mMainMonoAssign;                        // 729: LR+M
        UBYTE mMute;                                  // 730
        UBYTE mPhase;                                 // 731 (not used)
        sLevelRamp mFader;                            // 732
        SWORD mMainLeftGain;                          // 738
        SWORD mMainRightGain;                         // 740
        SWORD mMainCentreGain;                        // 742
        sPanRamp mMainPan;                            // 744
        UBYTE mListen;                                // 750
        UBYTE mMonitorFollow1;                        // 751
        UBYTE mMonitorFollow2;                        // 752
        UBYTE mPadding2;                              // 753
        SWORD mListenLeftGain;                        // 754
        SWORD mListenRightGain;                       // 756
        UBYTE mDCAAssign[kNumberOfDCAs];              // 758
        SWORD mBalanceLeftGain;                       // 774
        SWORD mBalanceRightGain;                      // 776
        UBYTE mBalance;                               // 778: 0-74
        UBYTE mPadding3;                              // 779

        // The defaults (type and number are left as they are); L C R mode moves the main gains to
        // the centre.
        void Initialise(UBYTE mainMixMode);
    };

    cMixMixer(cBatteryBackedSRAMManager* sram, cMixMixerDriver* driver, const sMixerConfigurationSettings* configuration,
              cDCALevelsAndMutes* dcas, cChannelGangingInterface* gangs);
    ~cMixMixer() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    // The parameter blocks this mixer answers: the first method of each and how many.
    struct sParameterExtent
    {
        UWORD mBase;
        UWORD mCount;
    };
    static std::vector<sParameterExtent> ParameterExtents();
    // Timed recall: one ramp pass every fourth tick while something moves.
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;

    // --- Model operations: apply to a record (copied into the right record when given the left
    // record of a pair) and recompute what they affect; none informs unless said -----------------
    void SetMixLevel(UBYTE mix, SWORD level);
    void SetMixMute(UBYTE mix, bool mute);
    void SetMixMainAssignment(UBYTE mix, bool assigned);
    // Copied into the right record only for a stereo group.
    void SetMixMainMonoAssignment(UBYTE mix, bool assigned);
    // Target (and with `immediate` current, then the image gains); the caller recomputes.
    void SetMixMainPan(UBYTE mix, UWORD position256, bool immediate);
    void SetMixBalance(UBYTE mix, UBYTE position);
    void SetGroupSendOn(UBYTE group, UBYTE aux, bool on);
    void SetGroupSendPreFade(UBYTE group, UBYTE aux, bool preFade);
    void SetGroupSendLevel(UBYTE group, UBYTE aux, SWORD level);
    void SetGroupSendPan(UBYTE group, UBYTE aux, UWORD position256, bool immediate);
    void SetMatrixSendOn(UBYTE mix, UBYTE matrix, bool on);
    void SetMatrixSendPreFade(UBYTE mix, UBYTE matrix, bool preFade);
    void SetMatrixSendLevel(UBYTE mix, UBYTE matrix, SWORD level);
    void SetMatrixSendPan(UBYTE mix, UBYTE matrix, UWORD position256, bool immediate);
    // Informs the muted-by-DCA indicators of the mix (and its partner).
    void SetMixDCAAssignment(UBYTE dca, UBYTE mix, bool member);
    void SetMixPAFL(UBYTE mix, bool on);
    void SetMonitorFollow1(UBYTE mix, bool on);
    void SetMonitorFollow2(UBYTE mix, bool on);
    // Main k's gain into one side of the listen bus (from "Main PAFL Gains").
    void SetMainListenGain(UBYTE side, UBYTE main, SWORD gain);

    // --- cDCAMixMixer (the DCA object) ----------------------------------------------------------
    void SetDCALevel(UBYTE dca, SWORD level) override;
    void SetDCAMute(UBYTE dca, bool mute) override;
    void SetDCAListen(UBYTE dca, bool listen) override;
    void ClearAllListens() override;
    bool IsInputSideListened() const override;
    bool IsOutputSideListened() const override;
    bool IsDCAInUse(UBYTE dca) const override;
    void SetInputAFL(bool on) override;
    void SetOutputAFL(bool on) override;
    void SuspendPAFL() override;
    void RestorePAFL() override;
    void SetNoListenActive(bool noListen) override;

    // --- The monitor manager --------------------------------------------------------------------
    void SetMonitorTapGains(UBYTE channel, SWORD left, SWORD right);
    void SetListenBusesDisabled(bool disabled);
    bool AreListenBusesDisabled() const { return mListenBusesDisabled; }

    // --- Channel ganging: copy the leader's settings to a member (informed) ---------------------
    void CopyMixLevel(UBYTE from, UBYTE to);
    void CopyMixMute(UBYTE from, UBYTE to);
    void CopyMixMainPan(UBYTE from, UBYTE to);
    void CopyGroupSendPans(UBYTE from, UBYTE to);
    void CopyMatrixSendPans(UBYTE from, UBYTE to);
    void CopyMatrixSends(UBYTE from, UBYTE to);
    void CopyMixRouting(UBYTE from, UBYTE to);

    // --- Stage-box MIDI: apply a received change (informed as received) ------------------------
    void SetStageBoxMIDIManager(cMixerMIDIReporter* manager) { mMIDIManager = manager; }
    void SetMixLevelFromRemote(UBYTE mix, UWORD level);
    void SetMixMuteFromRemote(UBYTE mix, bool mute);
    void SetMixMainAssignmentFromRemote(UBYTE mix, bool assigned);
    void SetGroupSendLevelFromRemote(UBYTE group, UBYTE aux, UWORD level);
    void SetMixDCAAssignmentFromRemote(UBYTE dca, UBYTE mix, bool member);

    // --- Status and configuration ---------------------------------------------------------------
    // Answers a store request with M_REPLY_OK and the version-4 status.
    void GetStatus(const cVXNetMessage& request);
    // Applies a status of version 2, 3 or 4 (unconditionally, or under the scene safes and the
    // recall filter); a short or unknown status is reported and nothing applied.
    void SetStatus(const cVXNetMessage& message, bool unconditional);
    // The bytes of a status with these counts (mono groups, stereo groups, mono auxes, stereo
    // auxes, mono matrices, stereo matrices, mains) and version.
    static long StatusSize(const UBYTE counts[7], UBYTE version);
    // Every record starts afresh for the configuration the driver was told of.
    void NewMixerConfiguration();
    // Informs every parameter but the main mono assignment, phase, monitor-follow flags, balance,
    // main listen gains and crosspoints.
    void InformAll();

    // --- Gains -----------------------------------------------------------------------------------
    // The fader plus every member DCA's level; off when the fader is off or a member DCA is off or
    // muted (the mix's own mute is not part of it).
    SWORD GetMixLevel(UBYTE mix) const;
    SWORD CalculateMixGain(UBYTE source, UBYTE destination, SWORD level) const;
    SWORD CalculateListenGain(UBYTE mix, UBYTE side) const;
    // The bus number (crosspoint row) of a record that can feed a matrix, and whether it is the left
    // side of a stereo mix; false (reported) for a matrix or an unused record.
    bool GetMixBussNumberFromMixOutputNumberAndStereo(UBYTE mix, UBYTE& bus, bool& stereoLeft) const;
    // A group, an aux or a main: a mix that the matrices take.
    bool FeedsMatrices(UBYTE mix) const;

    // --- Read access (pump or registry lock) ----------------------------------------------------
    const sMixAttributes& GetMixAttributes(UBYTE mix) const;
    SWORD GetCrosspoint(UBYTE row, UBYTE mix) const;
    SWORD GetListenGain(UBYTE mix, UBYTE side) const;
    UBYTE GetNumberOfGroupRecords() const { return mGroupRecords; }
    UBYTE GetFirstMainRecord() const { return mFirstMainRecord; }
    UBYTE GetFirstMatrixRecord() const { return mFirstMatrixRecord; }
    bool IsMixListened(UBYTE mix) const;
    bool IsMixDCAMuted(UBYTE mix) const;
    bool IsRampRunning() const { return mRampRunning; }
    const sMixerConfigurationSettings& GetConfiguration() const { return *mConfiguration; }

private:
    // --- Records ---------------------------------------------------------------------------------
    // A record's send fields toward destination d: matrix sends, or group sends (to auxes).
    static UBYTE SendOnOf(const sMixAttributes& r, bool matrix, UBYTE d);
    static UBYTE SendPreFadeOf(const sMixAttributes& r, bool matrix, UBYTE d);
    // A stereo aux's (group sends) or stereo matrix's (matrix sends) left record.
    static bool IsStereoDestination(SLONG type, bool matrix);
    sMixAttributes& Record(UBYTE mix) { return mRecords[mix]; }
    const sMixAttributes& Record(UBYTE mix) const { return mRecords[mix]; }
    bool IsValidMix(UBYTE mix) const { return mix < kNumberOfMixes; }
    bool IsLeftOfPair(UBYTE mix) const;
    bool IsGroup(UBYTE mix) const { return mix < mGroupRecords; }
    bool IsMainRecord(UBYTE mix) const;
    // The right record when `mix` is the left record of a pair; else null.
    sMixAttributes* Partner(UBYTE mix);
    // Applies `store` to the record and its partner.
    template <typename tStore>
    void ForRecordAndPartner(UBYTE mix, tStore store);
    void SetupAttribs();
    void SetupMainsAttribs(UBYTE& record);
    void InitialiseRecords();

    // --- Recomputation ---------------------------------------------------------------------------
    // Stores, writes and tells a changed cell; `cause` is the write of that cell, if one set it.
    void SetCrosspointGain(UBYTE row, UBYTE column, SWORD gain, const cVXNetMessage* cause = nullptr);
    void UpdateChannelCrosspoints(UBYTE mix);
    // One cell (and its stereo neighbours) of a source on a destination.
    void UpdatePairCell(UBYTE source, UBYTE row, UBYTE destination, bool pair, bool stereoDestination);
    void UpdateGroupSendCrosspoint(UBYTE group, UBYTE aux);
    void UpdateMatrixCrosspoint(UBYTE source, UBYTE matrix);
    void UpdateOutputGain(UBYTE mix);
    void UpdateListenGains(UBYTE mix);
    void UpdateAllListenGains();
    void SetImageControlGains(UBYTE mix, bool pair);
    // Stores a send field through `store` (record, destination) in the source record and its
    // partner, on both sides of a stereo destination, then recomputes the send's crosspoints.
    template <typename tStore>
    void SetSendField(UBYTE source, UBYTE destination, bool matrix, tStore store);
    void ApplyGroupSendPan(UBYTE group, UBYTE aux);
    void ApplyMatrixSendPan(UBYTE mix, UBYTE matrix);
    SWORD BalanceGain(UBYTE mix, UBYTE side) const;
    bool RampPass();

    // --- Network face (mixmixerparameters.cpp) -------------------------------------------------
    bool HandleParameter(cVXNetMessage& message);
    template <typename tApply>
    void ForEachGangMember(UBYTE mix, UBYTE attribute, tApply apply);
    void InformMute(UBYTE mix);
    void InformDCAMuted(UBYTE mix);
    void SetForAllSources(cParameterMethod allBase, UBYTE destination, bool value);
    void QueueMainListenLinks();

    const sMixerConfigurationSettings* mConfiguration;
    cMixMixerDriver* mDriver;
    cDCALevelsAndMutes* mDCAs;
    cChannelGangingInterface* mGangs;
    cMixerMIDIReporter* mMIDIManager = nullptr;
    // Battery-backed between two markers (any alignment).
    sMixAttributes* mRecords = nullptr;
    std::unique_ptr<UBYTE[]> mOwnState;

    UBYTE mGroupRecords = 0;
    UBYTE mFirstMainRecord = 0;
    UBYTE mFirstMatrixRecord = 0;
    SWORD mMatrix[kNumberOfRows][kNumberOfMixes];
    SWORD mListenGains[kNumberOfMixes][2];
    SWORD mMainListenGains[2][kNumberOfMains];
    SWORD mDCALevels[kNumberOfDCAs];
    bool mDCAMutes[kNumberOfDCAs] = {};
    bool mDCAListens[kNumberOfDCAs] = {};
    bool mInputAFL = true;
    bool mOutputAFL = true;
    bool mNoListenActive = false;
    bool mListenBusesDisabled = false;
    bool mSavedListens[kNumberOfMixes] = {};
    bool mSuspended = false;
    UBYTE mStatusCounts[7] = {};
    bool mRampRunning = false;
    int mRampCountdown = kRampTickDivider;
    cParameterInformer mInformer { *this };
};

static_assert(sizeof(cMixMixer::sMixAttributes) == 780, "the record layout of the battery-backed file");
static_assert(offsetof(cMixMixer::sMixAttributes, mGroupSendLevel) == 48);
static_assert(offsetof(cMixMixer::sMixAttributes, mGroupSendPan) == 248);
static_assert(offsetof(cMixMixer::sMixAttributes, mMatrixSendOn) == 368);
static_assert(offsetof(cMixMixer::sMixAttributes, mMatrixSendPan) == 608);
static_assert(offsetof(cMixMixer::sMixAttributes, mMainAssign) == 728);
static_assert(offsetof(cMixMixer::sMixAttributes, mFader) == 732);
static_assert(offsetof(cMixMixer::sMixAttributes, mMainPan) == 744);
static_assert(offsetof(cMixMixer::sMixAttributes, mListenLeftGain) == 754);
static_assert(offsetof(cMixMixer::sMixAttributes, mDCAAssign) == 758);
static_assert(offsetof(cMixMixer::sMixAttributes, mBalance) == 778);
