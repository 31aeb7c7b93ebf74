// The engine's "Channel Mapper": the audio patch. For every place that takes an audio signal (an
// input channel, an insert return, a mix bus's external input, an output socket, an effect input)
// it records which source feeds it, and turns every choice into an entry of the patch bay, the
// routing matrix of 32 blocks of 16 outputs (each output: source block, source channel, polarity
// invert, pending until the driver takes it). It keeps an insert return's source exclusive (a source
// patched to an insert return leaves every input channel and mix input that had it), switches mix
// buses to the talkback or the signal generator behind a short mute, and exchanges the whole patch
// as one status record for scenes and for a connected unit.
//
// Parameters (101, named in net/records/channelmapperparameters.h; a table travels as (type,
// number) byte pairs):
//   0       patch-bay block shown by 1-32 (0-31; another value is reported and dropped)
//   1-16    source block of outputs 0-15 of the shown block   17-32  their source channels
//   33      input channel sources (48)           34  local output sources (24)
//   35      input channel insert returns (48)    36  remote-port output sources (64)
//   37      I/O port output sources (64)
//   38-44   mix external inputs: mono groups 20, stereo groups 10 (pairs), mono aux 20, stereo
//           aux 10, mains 3, mono matrices 20, stereo matrices 10
//   45-51   mix insert returns, the same tables
//   52      effect unit inputs (32)              53  wedge monitor input (1)
//   54-73   talkback assigned to mix bus 0-19    74  clear every talkback assignment
//   75, 76  talkback on (two sources)            77  talkback reaches a mix (the mapper's own)
//   78      clear every talkback assignment, informing each
//   79-98   signal generator assigned to mix bus 0-19
//   99      the monitor pair follows the IEM bus 100 IEM monitor inputs (2)
// Store methods: 10 applies a status (940 bytes: version 2, the parameter-99 byte, then the tables),
// 14 too unless the patch is scene safe or recall filtered, 11 answers with the status. Version 1
// records carry remote outputs 60-63 in the places of 16-19 and are read accordingly. A status
// entry naming no existing source is applied as unpatched (one report per status), so a scene with
// a stray entry still recalls the rest of the patch.
//
// Tables, assignments and the monitor flag live in battery-backed memory; the patch bay, the
// talkback switches and the bus switching states are rebuilt at every start. The mapper also owns
// "Output Socket Polarity", whose flags it applies to the output sockets.
//
// Everything runs on the message pump. The patch bay is shared with the driver's service pass,
// which only takes entries off the pending list: entries are written under the USB manager's
// service mutex.
#pragma once

#include "model/channels/channelmapperbase.h"
#include "model/devices/usbdriverbase.h"
#include "model/processing/outputpolarity.h"
#include "net/core/parametercheck.h"

#include <array>
#include <memory>
#include <vector>

class cBatteryBackedSRAMManager;
class cChannelMapperHost;
class cChannelMapperSelector;
class cChannelMapperUSBDriver;

// An output of the patch bay.
struct sDFFOutput
{
    UBYTE mBlock;
    UBYTE mSlot;
};

struct sPatchBayEntry
{
    UBYTE mBlock = 36;
    UBYTE mChannel = 0;
    UBYTE mInvert = 0;
    UBYTE mPending = 1;
};

class cChannelMapper : public cChannelMapperBase, public cOutputPolarityOwner
{
public:
    static constexpr UWORD kNumberOfParameters = 101;
    static constexpr UBYTE kNumberOfBlocks = 32;
    static constexpr UBYTE kOutputsPerBlock = 16;
    static constexpr UWORD kFirstMarker = 0x7966;
    static constexpr UWORD kSecondMarker = 0x15A5;
    static constexpr UBYTE kStatusVersion = 2;
    static constexpr UWORD kStatusLength = 940;
    static constexpr UBYTE kUnpatchedBlock = 36;
    static constexpr UBYTE kInternalBlock = 35;
    static constexpr UBYTE kTalkbackSource = 8;
    static constexpr UBYTE kSignalGeneratorSource = 9;
    static constexpr SWORD kSwitchingGain = -0x4000;

    // The switching state of a mix bus whose source changes.
    enum eBusState : UBYTE {
        BUS_IDLE = 0,
        BUS_SILENCING = 1,
        BUS_WAITING = 2,
    };

    // `configuration` and `stereoLinks`: the box's records, copied now and again when the driver
    // reports a change. `host` and `driver` may be null (tests).
    cChannelMapper(cChannelMapperUSBDriver* driver, cChannelMapperHost* host, cBatteryBackedSRAMManager* sram,
                   const sMixerConfigurationSettings* configuration, const sInputConfigurationSettings* stereoLinks);
    ~cChannelMapper() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;

    // The source type of the mix outputs of a strip type (16 for none).
    static eAudioSourceType GetSourceTypeForStripType(int stripType);

    // cOutputPolarityOwner: the output's entry again with its new flag.
    void UpdateLocalOutputPolarity(UBYTE output) override;
    void UpdateRemoteOutputPolarity(UBYTE output) override;
    void UpdateIOPortOutputPolarity(UBYTE output) override;

    // The configurations changed (copied again from the records given at construction).
    void MixerConfigurationChanged();
    void InputConfigurationChanged();

    void RegisterChannelSelector(cChannelMapperSelector* selector) { mSelector = selector; }
    void SetSceneSafe(bool safe) { mSceneSafe = safe; }
    void SetRecallFilter(bool filtered) { mRecallFilter = filtered; }
    bool IsSceneSafe() const { return mSceneSafe; }
    bool IsRecallFiltered() const { return mRecallFilter; }

    // The patch bay (the driver's side).
    sPatchBayEntry GetPatchBayEntry(UBYTE block, UBYTE slot) const;
    // Clears the pending flag of the first pending entry (blocks 0-31 for slot 0, then slot 1 and
    // so on); false when none is pending. Service passes only.
    bool TakePendingEntry();
    bool HasPendingEntry() const;

    cOutputPolarity* GetOutputPolarity() const { return mPolarity.get(); }
    UBYTE GetShownBlock() const { return mShownBlock; }
    bool IsTalkbackActive() const { return mTalkbackOn[0] || mTalkbackOn[1]; }
    bool IsTalkbackAssigned(UBYTE bus) const { return bus < kNumberOfMixBuses && mTalkbackAssigns[bus] != 0; }
    bool IsSignalGeneratorAssigned(UBYTE bus) const
    {
        return bus < kNumberOfMixBuses && mSignalGeneratorAssigns[bus] != 0;
    }
    bool GetMonitorFollowsIEM() const { return *mMonitorFlag != 0; }
    eBusState GetBusState(UBYTE bus) const { return bus < kNumberOfMixBuses ? mBusStates[bus] : BUS_IDLE; }
    bool IsRepatchPending() const { return mRepatchPending; }

    // What parameter `index` takes from a writer: the shown block 0-31 (it picks a block of the
    // patch bay), a patch-bay source block and channel as they come, assignment, talkback and
    // monitor flags on for any byte but 0 (taken as 1),
    // a table its (type, number) pairs, each stored as it came. The clears take any payload.
    static sParameterRange ParameterRange(UWORD index);

    // The parameter of a table and the table of a parameter (kNumberOfMapperTables: none).
    static UWORD TableParameter(eMapperTable table);
    static eMapperTable ParameterTable(UWORD parameter);

    // The patch-bay output a target entry feeds.
    static sDFFOutput InputChannelOutput(UBYTE channel);
    static sDFFOutput InputInsertOutput(UBYTE channel);
    static sDFFOutput MixExternalOutput(UBYTE bus);
    static sDFFOutput MixInsertOutput(UBYTE bus);
    static sDFFOutput LocalOutput(UBYTE output);
    static sDFFOutput RemoteOutput(UBYTE output);
    static sDFFOutput IOPortOutput(UBYTE output);
    static sDFFOutput EffectInputOutput(UBYTE input);

    // The patch-bay source (block, channel) of a source with `side` added to its number; `entry`
    // is the source's index in its table (it picks the side of a stereo FX send).
    void GetSourceAddress(const sAudioSource& source, UBYTE side, UBYTE entry, UBYTE& block, UBYTE& channel) const;

    // The core step: output `output` takes `source` (with `side`); true when the patch bay changed.
    bool ConfigurePatchBay(sDFFOutput output, const sAudioSource& source, UBYTE side, UBYTE entry, bool invert);

private:
    // --- Messages -------------------------------------------------------------------------------
    void ParameterMessage(UWORD index, cVXNetMessage& message);
    void SetShownBlock(UBYTE block);
    void SetShownEntry(UWORD index, UBYTE value);
    void SetStatus(const cVXNetMessage& message);
    void GetStatus(const cVXNetMessage& request);
    bool ReadTable(const cVXNetMessage& message, UWORD offset, UBYTE entries, std::vector<sAudioSource>& sources) const;
    // A table or a byte the mapper now holds, as a change of its own, by the bus's rule
    // (cNetObject::InformValue): nobody hears it again while it does not change.
    void InformTable(UWORD parameter);
    void InformByte(UWORD parameter, UBYTE value);
    void InformShownBlock();
    void InformShownEntry(UBYTE slot);

    // --- Tables ---------------------------------------------------------------------------------
    // Applies a whole table with the rules of its parameter; true when an entry changed.
    bool ApplyTable(eMapperTable table, const std::vector<sAudioSource>& sources);
    bool ApplyInputChannels(const std::vector<sAudioSource>& sources);
    bool ApplyOutputs(eMapperTable table, const std::vector<sAudioSource>& sources);
    bool ApplyInsertReturn(eMapperTable table, UBYTE entry, const sAudioSource& source);
    bool ApplyMixExternal(int type, const std::vector<sAudioSource>& sources);
    void SetInputChannelSource(UBYTE channel, const sAudioSource& source);
    void SetMixExternalSource(int type, UBYTE entry, const sAudioSource& source);
    // Removes a source from every input channel (with a linked partner) and mix input that has it.
    void UnassignSource(const sAudioSource& source);
    // Makes every patched insert return's source exclusive (inputs first when `inputs`).
    void MakeInsertReturnsExclusive(bool inputs);
    void ActivateInsert(eMapperTable table, UBYTE entry, bool active);
    void LinkZerodB(const sAudioSource& source, bool set);
    static bool IsPreamp(const sAudioSource& source);

    // --- Patch bay ------------------------------------------------------------------------------
    void RepatchInputChannel(UBYTE channel);
    void RepatchInputInsert(UBYTE channel);
    void RepatchMixInsert(int type, UBYTE entry);
    void RepatchOutput(eMapperTable table, UBYTE entry);
    void RepatchMonitorPair();
    // The mix bus's external input from its present source (talkback, generator or the table).
    void RepatchMixBus(UBYTE bus);
    void RepatchMixExternalEntry(int type, UBYTE entry);
    void RepatchAll();
    bool IsBusFedInternally(UBYTE bus) const;
    bool IsBusFedByTalkback(UBYTE bus) const { return IsTalkbackActive() && IsTalkbackAssigned(bus); }
    void MarkBus(UBYTE bus);
    void RequestServiceIfChanged();
    // Held around every write of the patch bay (the driver's service pass reads it).
    std::unique_ptr<cUSBDriverStateGuard> LockPatchBay() const;

    // --- Talkback and signal generator ----------------------------------------------------------
    void SetTalkbackOn(int which, bool on);
    void SetTalkbackAssign(UBYTE bus, bool on);
    void ClearTalkbackAssigns(bool informEach);
    void SetSignalGeneratorAssign(UBYTE bus, bool on);
    // The right bus of the stereo pair whose left bus is `bus` (255: none).
    UBYTE RightBusOfPair(UBYTE bus) const;
    // The byte parameter `index` holds (a table parameter: 0).
    UBYTE StoredByte(UWORD index) const;
    // True when writing `value` to byte parameter `index` would leave every stored value as it is.
    bool WriteChangesNothing(UWORD index, UBYTE value) const;
    UBYTE TalkbackStatus() const;
    void InformTalkbackStatus();

    void CopyConfigurations();
    void WriteDefaults();

    cChannelMapperUSBDriver* mDriver;
    cChannelMapperHost* mHost;
    cChannelMapperSelector* mSelector = nullptr;
    const sMixerConfigurationSettings* mConfigurationSource;
    const sInputConfigurationSettings* mStereoLinkSource;
    bool mSceneSafe = false;
    bool mRecallFilter = false;
    UBYTE mShownBlock = 0;

    std::vector<std::unique_ptr<UBYTE[]>> mOwnBlocks;
    UBYTE* mTalkbackAssigns = nullptr;
    UBYTE* mSignalGeneratorAssigns = nullptr;
    UBYTE* mMonitorFlag = nullptr;

    std::array<std::array<sPatchBayEntry, kOutputsPerBlock>, kNumberOfBlocks> mPatchBay {};
    bool mPatchChanged = false;

    bool mTalkbackOn[2] = {};
    bool mRepatchPending = false;
    std::array<eBusState, kNumberOfMixBuses> mBusStates {};
    std::array<UBYTE, kNumberOfMixBuses> mBusCounters {};

    std::unique_ptr<cOutputPolarity> mPolarity;
    cVXNetMessage mScratch;
};
