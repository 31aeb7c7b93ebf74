// The crosspoint mixer: the base of the input mixer and of the FX return mixers. A network object
// that mixes a fixed number of inputs onto the 32 bus rows of the console. For every input it keeps
// one attribute record in battery-backed memory (assignments, sends, main assignment and pan, mute,
// fader, listen, DCA membership, trim), and from the records, the 16 DCA levels, mutes and listens
// and the mix-bus configuration it computes one crosspoint gain per input and row. Every crosspoint
// that changes goes to the mixer's driver (which writes it into DSP memory) and is informed to the
// network; an unchanged value goes nowhere.
//
// Levels are SWORD in 1/256 dB (0 = 0 dB, -32767 = off); level parameters travel as offset-binary
// UWORD (0x8000 = 0 dB, 0 = off), status records carry plain big-endian SWORD. Pan positions run
// 0 (left) to 74 (right); a record keeps position x 256 so that a fade can move through fractions.
//
// Stereo pairs: an input with the stereo flag is one side of a pair (input 2k left, 2k + 1 right).
// Every setter applied to the left side copies the value into the right side's record; the
// crosspoints of both sides are computed from the left side's level. A pair feeds only left rows
// from the left input and right rows from the right input; on mono rows each side is 6 dB down.
//
// The derived mixers give the parameter numbering, the informs and the safe flags (pure virtual
// operations). Everything runs on the message pump (or under the registry lock).
#pragma once

#include "model/audio/audiomodelhelpers.h"
#include "model/audio/dcamixers.h"
#include "model/audio/levelramp.h"
#include "model/audio/mixersafeflags.h"
#include "net/core/audiodriver.h"
#include "net/core/netobject.h"
#include "net/core/parameteraddress.h"
#include "net/core/vxtypes.h"
#include "net/records/mixerconfigurationsettings.h"

#include <cstddef>
#include <memory>
#include <vector>

class cBatteryBackedSRAMManager;
class cDCALevelsAndMutes;
class cMixer;

// The driver of a mixer: owns it (as its audio object) and writes its crosspoints and monitor tap
// gains into the DSPs.
class cMixerDriver : public cAudioDriver
{
public:
    // `currentConfiguration`: the box's current mixer configuration (kept by the box
    // identification), which NewMixerConfiguration hands to the mixer.
    explicit cMixerDriver(const sMixerConfigurationSettings* currentConfiguration);

    virtual void SetCrosspointGain(UBYTE input, UBYTE row, SWORD gain, bool invert) = 0;
    virtual void SetMonitorTapGains(UBYTE channel, SWORD left, SWORD right) = 0;

    // Hands the box's current configuration to the mixer.
    void NewMixerConfiguration();
    cMixer* GetMixer() const;

protected:
    const sMixerConfigurationSettings* mCurrentConfiguration;
};

class cMixer : public cNetObject, public cDCAMixer
{
public:
    static constexpr int kNumberOfRows = 32;
    static constexpr UBYTE kNumberOfBusRows = 30;
    static constexpr UBYTE kListenLeftRow = 30;
    static constexpr UBYTE kListenRightRow = 31;
    static constexpr UBYTE kNumberOfDCAs = 16;
    static constexpr UWORD kStartMarker = 0xBFBC;
    static constexpr UWORD kEndMarker = 0xC0B0;
    // Each side of a pair on a mono row: -6 dB.
    static constexpr SWORD kStereoOnMonoRow = -1536;
    static constexpr UWORD kCentrePan = 0x2500;
    static constexpr UBYTE kStatusVersion = 2;
    static constexpr UWORD kStatusHeaderSize = 7;

    enum eBusType : UBYTE {
        MONO_GROUP_BUS = 0,
        STEREO_GROUP_LEFT_BUS = 1,
        STEREO_GROUP_RIGHT_BUS = 2,
        MONO_SEND_BUS = 3,
        STEREO_SEND_LEFT_BUS = 4,
        STEREO_SEND_RIGHT_BUS = 5,
        MAIN_LEFT_BUS = 9,
        MAIN_RIGHT_BUS = 10,
        MAIN_CENTRE_BUS = 11,
        MAIN_MONO_BUS = 12,     // fed by the separate mono assignment (LR+M)
        MAIN_MONO_SUM_BUS = 13, // fed by the main assignment (LR+Msum)
        LISTEN_LEFT_BUS = 14,
        LISTEN_RIGHT_BUS = 15,
        UNUSED_BUS = 16,
    };

    // One input's settings, 624 bytes of battery-backed state at fixed offsets.
    struct __attribute__((packed)) sInputAttributes
    {
        UBYTE mStereo;                          // 0: one side of a linked pair
        UBYTE mLeft;                            // 1: the left (even) side of its pair
        UBYTE mBusAssign[kNumberOfBusRows];     // 2: group assignment of row b
        UBYTE mSendOn[kNumberOfBusRows];        // 32
        UBYTE mSendPreFade[kNumberOfBusRows];   // 62
        sLevelRamp mSendLevel[kNumberOfBusRows]; // 92
        SWORD mSendPanLeftGain[kNumberOfBusRows];  // 272 (stereo sends)
        SWORD mSendPanRightGain[kNumberOfBusRows]; // 332
        sPanRamp mSendPan[kNumberOfBusRows];    // 392 (the pair's left row is used)
        UBYTE mMainAssign;                      // 572: LR
        UBYTE mMainMonoAssign;                  // 573: the separate M of LR+M
        UBYTE mMute;                            // 574
        UBYTE mPadding1;                        // 575
        sLevelRamp mFader;                      // 576
        SWORD mMainLeftGain;                    // 582
        SWORD mMainRightGain;                   // 584
        SWORD mMainCentreGain;                  // 586 (L C R)
        sPanRamp mMainPan;                      // 588
        UBYTE mListen;                          // 594
        UBYTE mMonitorFollow1;                  // 595
        UBYTE mMonitorFollow2;                  // 596
        UBYTE mPadding2;                        // 597
        SWORD mListenLeftGain;                  // 598
        SWORD mListenRightGain;                 // 600
        SWORD mStereoGroupLeftGain;             // 602
        SWORD mStereoGroupRightGain;            // 604
        UBYTE mDCAAssign[kNumberOfDCAs];        // 606
        SWORD mTrim;                            // 622

        void SetDefaults();
        // The defaults adapted to a main mix mode: L C R pans a new input to the centre; no main
        // mix ("None") clears the main assignment.
        void Initialise(UBYTE mainMixMode);
    };

    // Allocates the start marker, the records and the end marker from `sram` (in that order);
    // initialises every record when a marker is wrong. The derived constructor must then bring the
    // pair flags in line (ApplyInputConfiguration) and compute every crosspoint.
    cMixer(const char* name, UWORD numberOfParameters, cBatteryBackedSRAMManager* sram, UBYTE numberOfInputs,
           cMixerDriver* driver, const sMixerConfigurationSettings& configuration, cDCALevelsAndMutes* dcas);
    ~cMixer() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    // Timed recall: one ramp pass every fourth tick while something moves.
    void ActionTick() override;

    // --- What the derived mixers give ---------------------------------------------------------
    virtual void ApplyInputConfiguration() = 0;
    virtual void InformMute(UBYTE input) = 0;
    virtual void InformDCAMuted(UBYTE input, bool muted) = 0;
    virtual void InformCrosspointGain(UBYTE input, UBYTE row) = 0;
    virtual cParameterMethod GetListenParamBase() const = 0;
    virtual cParameterMethod GetBusAssignParamBase() const = 0;
    virtual cParameterMethod GetSendOnParamBase() const = 0;
    virtual cParameterMethod GetPreFadeParamBase() const = 0;
    virtual cParameterMethod GetSendLevelParamBase() const = 0;
    virtual cParameterMethod GetSendPanParamBase() const = 0;
    virtual cParameterMethod GetMainAssignParamBase() const = 0;
    virtual cParameterMethod GetMainMonoAssignParamBase() const = 0;
    virtual cParameterMethod GetMuteParamBase() const = 0;
    virtual cParameterMethod GetFaderParamBase() const = 0;
    virtual cParameterMethod GetMainPanParamBase() const = 0;
    virtual cParameterMethod GetMonitorFollow1ParamBase() const = 0;
    virtual cParameterMethod GetMonitorFollow2ParamBase() const = 0;
    virtual cParameterMethod GetDCAAssignParamBase() const = 0;
    virtual void InformAll() = 0;
    // The input's flags for an unconditional recall (method 10) and for a conditional one
    // (method 14: the scene safes ORed with the recall filter).
    virtual sInputChannelSafeFlags GetStoreFlags(UBYTE input) const = 0;
    virtual sInputChannelSafeFlags GetRecallFlags(UBYTE input) const = 0;

    // --- Gains ---------------------------------------------------------------------------------
    // The fader level plus every member DCA's level plus the trim; off when the fader is off or
    // a member DCA is off or muted.
    SWORD GetChannelLevel(UBYTE input) const;
    SWORD CalculateCrosspointGain(UBYTE input, UBYTE row, SWORD level) const;
    // Stores, writes to the driver and informs a changed crosspoint; an equal value does nothing.
    void SetCrosspointGain(UBYTE input, UBYTE row, SWORD gain);
    // The same without the inform.
    void WriteCrosspointGain(UBYTE input, UBYTE row, SWORD gain);
    void UpdateCrosspoint(UBYTE input, UBYTE row, bool pair, bool stereoRow);
    void UpdateChannelCrosspoints(UBYTE input);
    // Every crosspoint: the stored value is set to off silently, then the computed one is set, so
    // every crosspoint that is not off reaches the driver and the network.
    void RecalculateAllCrosspoints();

    bool IsChannelMuted(UBYTE input) const;
    bool IsChannelDCAMuted(UBYTE input) const;
    bool IsChannelMutedOrDCAMuted(UBYTE input) const;
    bool IsChannelListened(UBYTE input) const;

    // --- Attribute setters: store (and copy into the right side of a pair), recompute; none
    // informs ------------------------------------------------------------------------------------
    void SetBusAssignment(UBYTE input, UBYTE row, bool assigned);
    void SetSendOn(UBYTE input, UBYTE row, bool on);
    void SetSendPreFade(UBYTE input, UBYTE row, bool preFade);
    void SetSendLevel(UBYTE input, UBYTE row, SWORD level);
    void SetSendPan(UBYTE input, UBYTE row, UWORD position256, bool immediate);
    void SetMainAssignment(UBYTE input, bool assigned);
    void SetMainMonoAssignment(UBYTE input, bool assigned);
    void SetChannelMute(UBYTE input, bool mute);
    void SetChannelLevel(UBYTE input, SWORD level);
    // Target (and with `immediate` current, then the image gains); the caller recomputes.
    void SetMainPan(UBYTE input, UWORD position256, bool immediate);
    // This input only (no pair copy).
    void SetChannelTrim(UBYTE input, SWORD trim);
    void SetMonitorFollow1(UBYTE input, bool on);
    void SetMonitorFollow2(UBYTE input, bool on);
    void SetChannelPAFL(UBYTE input, bool on);
    void SetChannelDCAAssignment(UBYTE dca, UBYTE input, bool member);

    // What the parameters of a block accept: levels, crosspoint gains and the trim (the gain the
    // automatic mic mixer sets) as they come, pan positions up to 255 (kept x 256; the pan laws
    // report a position past 74), flags on for any byte but 0 (through UBYTEToBool, or without a
    // word), other words and bytes as they come.
    static constexpr sParameterRange kLevel = kLevelParameter;
    static constexpr sParameterRange kCrosspoint = kLevelParameter;
    static constexpr sParameterRange kPan = kPanParameter;
    static constexpr sParameterRange kTrim = kLevelParameter;
    static constexpr sParameterRange kBool = sParameterRange::Bool();
    static constexpr sParameterRange kAnyFlag = sParameterRange::AnyFlag();
    static constexpr sParameterRange kWord = sParameterRange::Raw(2);
    static constexpr sParameterRange kByte = sParameterRange::Raw(1);
    // One block of parameters of a derived mixer: its first method, the entries per input (0: one
    // per row for all inputs) and what each accepts.
    struct sParameterBlock
    {
        cParameterMethod mBase;
        UWORD mPerInput;
        sParameterRange mRange;
    };
    // Where a parameter message falls among `blocks` (in method order): its block, input, item and
    // payload word, after the payload passed its block's check (CheckParameterPayload: clamped or
    // cut in place). Null when it falls before the first block or the check refused it (reported).
    struct sParameterPlace
    {
        const sParameterBlock* mBlock = nullptr;
        UBYTE mInput = 0;
        UBYTE mItem = 0;
        UWORD mWord = 0;
    };
    sParameterPlace FindParameterBlock(cVXNetMessage& message, const sParameterBlock* blocks,
                                       std::size_t count) const;
    // The methods a block covers: its first and how many (per input for each input, or one per
    // bus row for a block of every input).
    struct sParameterExtent
    {
        UWORD mBase;
        UWORD mCount;
    };
    static std::vector<sParameterExtent> ExtentsOf(const sParameterBlock* blocks, std::size_t count, UBYTE inputs);

    // --- Remote setters (the stage-box MIDI manager, remote control): applied to the left side of
    // a pair (a DCA membership to the input itself), informed to every subscriber, not reported ---
    void SetChannelLevelFromRemote(UBYTE input, UWORD level);
    void SetMuteFromRemote(UBYTE input, bool mute);
    void SetMainAssignmentFromRemote(UBYTE input, bool assigned);
    void SetSendLevelFromRemote(UBYTE input, UBYTE row, UWORD level);
    void SetDCAAssignmentFromRemote(UBYTE dca, UBYTE input, bool member);

    // --- The DCA object ------------------------------------------------------------------------
    void SetDCALevel(UBYTE dca, SWORD level) override;
    void SetDCAMute(UBYTE dca, bool mute) override;
    void SetDCAListen(UBYTE dca, bool listen) override;
    void ClearAllListens() override;
    bool IsDCAInUse(UBYTE dca) const;
    bool IsAnyChannelListened() const;
    void SetInputAFL(bool on);

    // --- The monitor manager -------------------------------------------------------------------
    void SetMonitorTapGains(UBYTE channel, SWORD left, SWORD right);
    void SetListenBusesDisabled(bool disabled);

    // --- Status and configuration --------------------------------------------------------------
    // Answers a store request with M_REPLY_OK and the status of every input (version 2).
    void GetStatus(const cVXNetMessage& request);
    // Applies a status (unconditionally, or under the scene safes and the recall filter); returns
    // the payload bytes consumed, 0 when nothing was applied (other version, short payload).
    int SetStatus(const cVXNetMessage& message, bool unconditional);
    // Methods 11 (answer the status), 10 and 14 (apply one); false for any other method.
    bool HandleStoreMethod(const cVXNetMessage& message);
    // Re-initialises every record and crosspoint for a new bus configuration.
    void NewMixerConfiguration(const sMixerConfigurationSettings& configuration);

    // --- Read access (pump or registry lock) ---------------------------------------------------
    UBYTE GetNumberOfInputs() const { return mNumberOfInputs; }
    const sMixerConfigurationSettings& GetConfiguration() const { return mConfiguration; }
    const sInputAttributes& GetInputAttributes(UBYTE input) const;
    SWORD GetCrosspoint(UBYTE input, UBYTE row) const;
    eBusType GetBusType(UBYTE row) const;
    SWORD GetDCALevel(UBYTE dca) const { return dca < kNumberOfDCAs ? mDCALevels[dca] : kLevelOff; }
    bool IsRampRunning() const { return mRampRunning; }
    bool IsInputAFL() const { return mInputAFL; }
    bool AreListenBusesDisabled() const { return mListenBusesDisabled; }
    // Bytes of one input in a status sent with these counts.
    static int StatusInputSize(const UBYTE counts[6]);

protected:
    sInputAttributes& Record(UBYTE input) { return mRecords[input]; }
    const sInputAttributes& Record(UBYTE input) const { return mRecords[input]; }
    bool IsStereo(UBYTE input) const { return mRecords[input].mStereo != 0; }
    bool IsLeftOfPair(UBYTE input) const;
    bool IsRightOfPair(UBYTE input) const;
    // The left (even) side of a stereo pair for either side; a mono input itself.
    UBYTE LeftOfPair(UBYTE input) const;
    // The partner record to copy into (the right side) when the input is the left side of a pair.
    sInputAttributes* Partner(UBYTE input);
    // The values the mixer holds, told by the bus's rule (cParameterInformer): `cause` is the write
    // that led to the value, null for a change of the mixer's own (a recall, a recompute, a ramp).
    void InformFlag(cParameterMethod method, bool value, const cVXNetMessage* cause = nullptr)
    {
        mChanges.Flag(method, value, cause);
    }
    void InformLevel(cParameterMethod method, SWORD level, const cVXNetMessage* cause = nullptr)
    {
        mChanges.Level(method, level, cause);
    }
    // Positions 0-74 as UWORD.
    void InformPosition(cParameterMethod method, UWORD position256, const cVXNetMessage* cause = nullptr)
    {
        mChanges.Position(method, position256, cause);
    }
    // Tells the values above, and with its Changed forms the values the mixer changed of its own (a
    // gang member following its leader, a stage-box MIDI setting) only when they differ from the
    // record's old value, by the bus's rule.
    cParameterInformer mChanges { *this };
    void InformListen(UBYTE input);
    // The level the crosspoints of an input are computed from: the left side's for a right side.
    SWORD GetPairLevel(UBYTE input) const;
    // Rows 30 and 31 of an input (and of its partner).
    void UpdateListenRows(UBYTE input);
    void SetupBusAttribs();
    bool IsListenRowSideOk(UBYTE input, eBusType type) const;
    void SetImageControlGains(UBYTE input, bool pair);
    void ApplySendPan(UBYTE input, UBYTE row, bool pair);
    cDCALevelsAndMutes* GetDCAObject() const { return mDCAs; }
    cMixerDriver* GetDriver() const { return mDriver; }

private:
    // Stores a row's value through `store` (record, row) in the input's record, also on the right
    // row of a stereo row of `leftType`, and in the partner record; then recomputes the crosspoint.
    template <typename tStore>
    void SetRowAttribute(UBYTE input, UBYTE row, eBusType leftType, tStore store);
    // Stores an input's value through `store` (record) in its record and the partner's; with
    // `recompute` the input's crosspoints follow.
    template <typename tStore>
    void SetInputAttribute(UBYTE input, bool recompute, tStore store);
    void SetupMainsAttribs(UBYTE& row);
    // Stores a changed crosspoint and writes it to the driver; false when it was unchanged.
    bool StoreCrosspointGain(UBYTE input, UBYTE row, SWORD gain);
    void InitialiseRecords();
    bool SideOk(UBYTE input, eBusType type) const;
    bool RampPass();
    void ApplyInputStatus(UBYTE input, const cVXNetMessage& message, int& offset, const UBYTE counts[6],
                          const sInputChannelSafeFlags& flags, const sMixerRecallGuards& guards, UWORD fade);
    SWORD& Crosspoint(UBYTE input, UBYTE row) { return mMatrix[static_cast<std::size_t>(row) * mNumberOfInputs + input]; }

    UBYTE mNumberOfInputs;
    sMixerConfigurationSettings mConfiguration;
    cMixerDriver* mDriver;
    cDCALevelsAndMutes* mDCAs;
    eBusType mBusTypes[kNumberOfRows];
    bool mListenBusesDisabled = false;
    // Battery-backed between two markers (any alignment).
    sInputAttributes* mRecords = nullptr;
    // Pushed by the DCA object (not persistent).
    SWORD mDCALevels[kNumberOfDCAs];
    bool mDCAMutes[kNumberOfDCAs] = {};
    bool mDCAListens[kNumberOfDCAs] = {};
    // 32 rows of one gain per input.
    std::vector<SWORD> mMatrix;
    bool mInputAFL = false;
    bool mRampRunning = false;
    int mRampCountdown = kRampTickDivider;
    // The state when no battery-backed store was given.
    std::unique_ptr<UBYTE[]> mOwnState;
};

static_assert(sizeof(cMixer::sInputAttributes) == 624, "the record layout of the battery-backed file");
static_assert(offsetof(cMixer::sInputAttributes, mSendLevel) == 92);
static_assert(offsetof(cMixer::sInputAttributes, mSendPanLeftGain) == 272);
static_assert(offsetof(cMixer::sInputAttributes, mSendPanRightGain) == 332);
static_assert(offsetof(cMixer::sInputAttributes, mSendPan) == 392);
static_assert(offsetof(cMixer::sInputAttributes, mMainAssign) == 572);
static_assert(offsetof(cMixer::sInputAttributes, mFader) == 576);
static_assert(offsetof(cMixer::sInputAttributes, mMainPan) == 588);
static_assert(offsetof(cMixer::sInputAttributes, mListen) == 594);
static_assert(offsetof(cMixer::sInputAttributes, mListenLeftGain) == 598);
static_assert(offsetof(cMixer::sInputAttributes, mDCAAssign) == 606);
static_assert(offsetof(cMixer::sInputAttributes, mTrim) == 622);
