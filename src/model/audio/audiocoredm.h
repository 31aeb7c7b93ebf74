// The audio core device manager: the owner of the whole mixing model of the audio core. The engine
// container creates one; it builds, in a fixed order, the mixing model's objects, names and
// numbers them after the box's mixer configuration and stereo-link table, keeps them, and deletes
// them again. It owns the process-wide log lookup table. When the box identification reports a new
// mixer configuration or stereo-link table, it rebuilds the part of the model that depends on it.
//
// Build order. The objects are made in the order of eAudioCoreBuildStep. Battery-backed regions
// are handed out in that order, so the same order finds the same records at the next start: the
// input side first, then (from a saved allocation position) the mix side, which a configuration
// change rebuilds over the same bytes. An object added later goes into its own step.
//
// Requests. Besides the configuration changes below, the audio core is the hub through which the
// scene memory pushes scene safes and recall filters to the objects they guard, the MIDI and
// remote-audio managers read and write channel names and colours, the channel mapper activates
// inserts and rewrites attenuators (cChannelMapperHost), and the FX channel-type object reaches the
// FX units.
//
// Not a network object. Construction and destruction on the GUI thread under the registry lock;
// every request afterwards arrives on the message pump.
#pragma once

#include "model/audio/audiocoredminterface.h"
#include "model/channels/channelmapperhooks.h"
#include "model/scenes/scenesafeaudioconsumer.h"
#include "net/core/vxtypes.h"
#include "net/records/channelstriptype.h"
#include "net/records/inputconfigurationsettings.h"
#include "net/records/mixerconfigurationsettings.h"

#include <array>
#include <cstddef>
#include <memory>

class cAutoMicMixer;
class cBatteryBackedSRAMManager;
class cChannelGangingMaster;
class cChannelMapper;
class cChannelSelector;
class cChannelSourceLookup;
class cChannelMapperUSBDriver;
class cCompressorIntermediate;
class cDCALevelsAndMutes;
class cDelayIntermediate;
class cDelaySettings;
class cDigitalAttenuatorDriver;
class cDirectOutputGlobal;
class cFXMixerDriver;
class cFXSendMixerDriver;
class cFXUnitSet;
class cGateIntermediate;
class cGraphicEqIntermediate;
class cHighPassFilterIntermediate;
class cInputChannel;
class cInputLegacyDelay;
class cInsertIntermediate;
class cMixChannel;
class cMixLegacyDelay;
class cPEQAttributesNetObject;
class cPFLDelayDriver;
class cPFLLegacyDelay;
class cParametricEQDriver;
class cParametricEqIntermediate;
class cPreAmpOptionManager;
class cSendSourceSelectDriver;
class cSignalGeneratorDriver;
class cZerodBInput;
class cInputMixer;
class cInputMixerDriver;
class cKivSurfaceMicPreDriver;
class cOptionCardManager;
class cLogLookupTable;
class cMainPAFLGains;
class cMeteringSourcesGlobal;
class cMixMixer;
class cMixMixerDriver;
class cMonitorManager;
class cMonitorManagerDriver;
class cMonitorMixer;
class cMonitorMixerDriver;
class cNameColourManager;
class cOstraneMeteringDriver;
class cQuorlMasterNodeDriver;
class cSceneSafeManagerSet;
class cUSBManager;

enum eAudioCoreBuildStep : UBYTE
{
    AUDIO_CORE_LOG_TABLE = 0,            // the log lookup table (gLogLookupTable, the meters' level law)
    AUDIO_CORE_ZERO_DB_MIC_PRE,          // cZerodBInput "Zero dB Mic-Pre"
    AUDIO_CORE_OPTION_CARD_MANAGER,      // cOptionCardManager (USB, SRAM) when register 0x10 is nonzero
    AUDIO_CORE_NAME_COLOUR_MANAGERS,     // the 13 cNameColourManager; monitors named "Wedge", "IEM"
    AUDIO_CORE_MAIN_PAFL_GAINS,          // "Main PAFL Gains"
    AUDIO_CORE_DCA,                      // "DCA Levels and Mutes"
    AUDIO_CORE_GANGING_MASTER,           // cChannelGangingMaster "Channel Ganging"
    AUDIO_CORE_INPUT_MIXER,              // cInputMixerDriver with "Input Mixer"
    AUDIO_CORE_FX_MIXERS,                // "FX Return Mixer %02d" then "FX Send Mixer %02d", 01-04
    AUDIO_CORE_MIX_MIXER,                // cMixMixerDriver with "Mix Mixer"
    AUDIO_CORE_REFRESH_MIXERS,           // the DCA object pushes its state to the mixers
    AUDIO_CORE_MONITORS,                 // "Monitor Mixer" (DSP 11), "Monitor Manager"
    AUDIO_CORE_EXTERNAL_TALK_ATTENUATOR, // "External Talk To PAFL Digital Attenuator"
    AUDIO_CORE_TALKBACK_FILTER,          // "Talkback Highpass Filter" and its intermediate
    AUDIO_CORE_METERING,                 // "Metering Sources"
    AUDIO_CORE_SIGNAL_GENERATOR_AND_DELAYS, // signal generator, "Delay Settings", "PFL %02d Delay"
    AUDIO_CORE_PEQ_ATTRIBUTES,           // "Input Type PEQ Attributes", "Mix Type PEQ Attributes"
    AUDIO_CORE_INPUT_CHANNELS,           // the 48 cInputChannel
    AUDIO_CORE_INPUT_INTERMEDIATES,      // eight intermediates per input or pair, pair attenuator links
    AUDIO_CORE_FX_RETURN_EQUALISERS,     // "Parametric EQ, FX Return %02d %s" and intermediates
    AUDIO_CORE_SAVE_SRAM_POSITION,       // the allocation position where the mix side starts
    AUDIO_CORE_MIX_CHANNELS,             // the mix and send slot plans, cMixChannel, send source selects
    AUDIO_CORE_MIX_INTERMEDIATES,        // six intermediates per mix bus or pair, pair attenuator links
    AUDIO_CORE_GANGS_AND_FX_UNITS,       // every gang linked; "FX Global Tap Tempo", the FX managers
    AUDIO_CORE_CHANNEL_MAPPER,           // the channel mapper USB driver with "Channel Mapper"
    AUDIO_CORE_GLOBALS,                  // direct output global, "Global Metering Sources", "PreAmp Option
                                         // Manager", "FX Channels Types Name"
    AUDIO_CORE_SCENE_SAFE_MANAGERS,      // the scene safe managers (their set), the first two to the DCA
                                         // object; the set's temporary instance writes
                                         // "DefaultSceneFilter.def" when it differs
    AUDIO_CORE_TALKBACK_ATTENUATOR,      // "Talkback Digital Attenuator"
    AUDIO_CORE_LEGACY_DELAYS,            // input, mix and PFL legacy delays
    AUDIO_CORE_AUTO_MIC_MIXER,           // cAutoMicMixer "AutoMicMixer"
    AUDIO_CORE_CHANNEL_SELECTOR,         // "Channel Selector"
    AUDIO_CORE_OPTION_CARD_OBJECTS,      // the option card's set-up objects
    AUDIO_CORE_BOARD_LINES,              // pause 300 ms, then board lines 14, 13 and 12 set
    kNumberOfAudioCoreBuildSteps
};

class cAudioCoreDM : public cAudioCoreDMInterface, public cSceneSafeAudioConsumer, public cChannelMapperHost
{
public:
    static constexpr int kNumberOfMixSlots = sMixerConfigurationSettings::kMaxMixOutputs;
    static constexpr int kNumberOfSendSlots = sMixerConfigurationSettings::kMaxSendBuses;
    static constexpr int kSendSlotNameLength = 64;
    static constexpr ULONG kBoardStartPause = 300;
    // Nonzero when the mix rack has an option slot.
    static constexpr UBYTE kOptionSlotRegister = 0x10;
    static constexpr UBYTE kNoBus = 255;
    static constexpr int kNumberOfNameColourManagers = 13;
    static constexpr UBYTE kMaxChannelColour = 7;
    static constexpr UBYTE kNumberOfPreamps = 52;

    // The name and colour managers, one per strip type.
    enum eNameColourManager : SBYTE {
        NAME_COLOUR_NONE = -1,
        NAME_COLOUR_INPUT = 0,
        NAME_COLOUR_MONO_GROUP,
        NAME_COLOUR_STEREO_GROUP,
        NAME_COLOUR_MONO_AUX,
        NAME_COLOUR_STEREO_AUX,
        NAME_COLOUR_MONO_FX_SEND,
        NAME_COLOUR_STEREO_FX_SEND,
        NAME_COLOUR_MAIN,
        NAME_COLOUR_MONO_MATRIX,
        NAME_COLOUR_STEREO_MATRIX,
        NAME_COLOUR_FX_RETURN,
        NAME_COLOUR_DCA,
        NAME_COLOUR_MONITOR,
    };

    // One of the 20 mix channel slots, in mix bus order.
    struct sMixSlot
    {
        eChannelStripType mType = STRIP_NONE; // STRIP_NONE: "Unused"
        const char* mTypeWord = "Unused";     // "Mono Group" ... "Stereo Matrix", "Main"
        UBYTE mNumber = 0;                    // within the type, from 0
        const char* mHalfWord = "";           // "Left", "Right" or ""
        eNameColourManager mNameColour = NAME_COLOUR_NONE;
    };

    // One of the 30 send source select slots, in send bus order.
    struct sSendSlot
    {
        char mName[kSendSlotNameLength] = {}; // "Send Source Select, %s %02d %s"
        bool mUnused = true;
    };

    struct sBuildStepRecord
    {
        bool mRan = false;
        // The SRAM bytes the step's objects took: [mSRAMStart, mSRAMEnd).
        std::size_t mSRAMStart = 0;
        std::size_t mSRAMEnd = 0;
    };

    // `configuration` and `stereoLinks`: the box's current records (kept by the box
    // identification, which outlives the audio core). The master node and mic-pre drivers may be
    // null (a test's audio core without them).
    cAudioCoreDM(cUSBManager* usbManager, cBatteryBackedSRAMManager* sram, cQuorlMasterNodeDriver* masterNode,
                 cKivSurfaceMicPreDriver* micPres, const sMixerConfigurationSettings* configuration,
                 const sInputConfigurationSettings* stereoLinks);
    ~cAudioCoreDM() override;
    cAudioCoreDM(const cAudioCoreDM&) = delete;
    cAudioCoreDM& operator=(const cAudioCoreDM&) = delete;

    // --- cAudioCoreDMInterface (the box identification and the engine container) ----------------
    void ApplyMixerConfigurationChange(const sMixerConfigurationSettings& old) override;
    void ApplyStereoLinkChange(const sInputConfigurationSettings& old) override;
    // The scene safe manager pushes every stored scene safe.
    void InitialiseSafes() override;
    cSceneSafeManagerSet* GetSceneSafeManagers() const override { return mSceneSafeManagers.get(); }

    // --- cSceneSafeAudioConsumer (the scene safe managers) ----------------------------------
    // Each flag record reaches the objects that honour its items. Items of objects that this
    // program does not build (the option card, the remote-audio master node and its preamps 0-47)
    // are left where they are.
    void InputChannelSceneSafeChanged(UBYTE input, const sInputChannelSafeFlags& flags) override;
    void InputChannelRecallFilterChanged(UBYTE input, const sInputChannelSafeFlags& flags) override;
    void MixChannelSceneSafeChanged(UBYTE bus, const sMixChannelSafeFlags& flags) override;
    void MixChannelRecallFilterChanged(UBYTE bus, const sMixChannelSafeFlags& flags) override;
    void FXReturnSceneSafeChanged(UBYTE half, const sFXReturnSafeFlags& flags) override;
    void FXReturnRecallFilterChanged(UBYTE half, const sFXReturnSafeFlags& flags) override;
    void FXSendSceneSafeChanged(UBYTE send, const sFXSendSafeFlags& flags) override;
    void FXSendRecallFilterChanged(UBYTE send, const sFXSendSafeFlags& flags) override;
    void FXUnitSceneSafeChanged(UBYTE unit, const sFXUnitSafeFlags& flags) override;
    void FXUnitRecallFilterChanged(UBYTE unit, const sFXUnitSafeFlags& flags) override;
    void DCASceneSafeChanged(UBYTE dca, const sDCASafeFlags& flags) override;
    void DCARecallFilterChanged(UBYTE dca, const sDCASafeFlags& flags) override;
    void GeneralSceneSafeChanged(const sGeneralSafeFlags& flags) override;
    void GeneralRecallFilterChanged(const sGeneralSafeFlags& flags) override;
    void PreampSceneSafeChanged(UBYTE preamp, bool safe) override;
    void PreampRecallFilterChanged(UBYTE preamp, bool filtered) override;

    // --- cChannelMapperHost (the channel mapper) ---------------------------------------------
    // An index whose channel does not exist does nothing.
    void ActivateInputInsertIntermediate(UBYTE input) override;
    void DeactivateInputInsertIntermediate(UBYTE input) override;
    void ActivateMixInsertIntermediate(UBYTE bus) override;
    void DeactivateMixInsertIntermediate(UBYTE bus) override;
    void WriteMixAttenuatorGain(UBYTE bus, SWORD gain) override;
    void RewriteMixAttenuator(UBYTE bus) override;

    // --- Channel names and colours (the MIDI and remote-audio managers) -----------------------
    // `type`: an eChannelStripType 1-13; FX sends (6 and 7) are the mono ones below the mono FX
    // send count, else the stereo ones, with the index passed on unchanged.
    const char* GetChannelName(int type, UBYTE index) const;
    void SetChannelName(int type, UBYTE index, const char* name);
    // Colours above 7 are ignored; an unchanged colour informs nobody.
    void SetChannelColour(int type, UBYTE index, UBYTE colour);
    UBYTE GetChannelColour(int type, UBYTE index) const;
    cNameColourManager* GetNameColourManager(eNameColourManager which) const;

    // --- Slot plans ---------------------------------------------------------------------------
    static std::array<sMixSlot, kNumberOfMixSlots> PlanMixSlots(const sMixerConfigurationSettings& configuration);
    static std::array<sSendSlot, kNumberOfSendSlots> PlanSendSlots(const sMixerConfigurationSettings& configuration);
    // The first mix bus whose channel a configuration change resets: compared type by type in mix
    // bus order, the buses before the first type whose count differs plus the smaller count of
    // that type; 0 when only the FX sends changed.
    static UBYTE FirstChangedMixBus(const sMixerConfigurationSettings& old, const sMixerConfigurationSettings& now);
    // The send bus of that mix bus under `now` when it is a group, aux or main bus; kNoBus else.
    static UBYTE SendBusOfMixBus(const sMixerConfigurationSettings& now, UBYTE mixBus);

    const sMixSlot& GetMixSlot(int slot) const { return mMixSlots[static_cast<std::size_t>(slot) % kNumberOfMixSlots]; }
    const sSendSlot& GetSendSlot(int slot) const
    {
        return mSendSlots[static_cast<std::size_t>(slot) % kNumberOfSendSlots];
    }

    // --- Objects ------------------------------------------------------------------------------
    cLogLookupTable* GetLogLookupTable() const { return mLogLookupTable.get(); }
    cMainPAFLGains* GetMainPAFLGains() const { return mMainPAFLGains; }
    cDCALevelsAndMutes* GetDCALevelsAndMutes() const { return mDCALevelsAndMutes; }
    cInputMixerDriver* GetInputMixerDriver() const { return mInputMixerDriver; }
    cInputMixer* GetInputMixer() const;
    cOstraneMeteringDriver* GetMeteringDriver() const { return mMeteringDriver; }
    cChannelMapper* GetChannelMapper() const;
    cChannelMapperUSBDriver* GetChannelMapperDriver() const { return mChannelMapperDriver.get(); }
    cInputChannel* GetInputChannel(int input) const;
    cMixChannel* GetMixChannel(int slot) const;
    cSendSourceSelectDriver* GetSendSourceSelect(int slot) const;
    cZerodBInput* GetZerodBInput() const { return mZerodBInput.get(); }
    cSignalGeneratorDriver* GetSignalGenerator() const { return mSignalGenerator.get(); }
    cPreAmpOptionManager* GetPreAmpOptionManager() const { return mPreAmpOptions.get(); }
    // "Channel Selector": the selected channel's processing values (null before its step).
    cChannelSelector* GetChannelSelector() const { return mChannelSelector.get(); }
    cAutoMicMixer* GetAutoMicMixer() const { return mAutoMicMixer.get(); }
    cDirectOutputGlobal* GetDirectOutputGlobal() const { return mDirectOutputGlobal.get(); }
    cParametricEQDriver* GetTalkbackFilter() const { return mTalkbackFilter.get(); }
    cInsertIntermediate* GetInputInsertIntermediate(int input) const;
    cInsertIntermediate* GetMixInsertIntermediate(int slot) const;
    cChannelGangingMaster* GetChannelGanging() const { return mGangingMaster; }
    cMixMixerDriver* GetMixMixerDriver() const { return mMixMixerDriver; }
    cMixMixer* GetMixMixer() const;
    cMonitorMixer* GetMonitorMixer() const;
    cMonitorManager* GetMonitorManager() const;
    cMeteringSourcesGlobal* GetMeteringSourcesGlobal() const { return mMeteringSourcesGlobal; }
    // FX return and send mixer driver 0 to 3 (null past the end); the effect units.
    cFXMixerDriver* GetFXMixerDriver(UBYTE index) const;
    cFXSendMixerDriver* GetFXSendMixerDriver(UBYTE index) const;
    cFXUnitSet* GetFXUnits() const { return mFXUnits.get(); }
    // Null when the device reports no option slot.
    cOptionCardManager* GetOptionCardManager() const { return mOptionCardManager.get(); }
    const sMixerConfigurationSettings& GetMixerConfiguration() const { return *mConfiguration; }
    const sInputConfigurationSettings& GetStereoLinks() const { return *mStereoLinks; }

    // The allocation position before the mix side.
    std::size_t GetSavedSRAMPosition() const { return mSavedSRAMPosition; }
    // The first mix bus and send bus the last configuration change reset (kNoBus: none yet).
    UBYTE GetLastResetMixBus() const { return mLastResetMixBus; }
    UBYTE GetLastResetSendBus() const { return mLastResetSendBus; }

    static const char* GetBuildStepName(eAudioCoreBuildStep step);
    const sBuildStepRecord& GetBuildStepRecord(eAudioCoreBuildStep step) const { return mSteps[step]; }

private:
    using tBuildStep = void (cAudioCoreDM::*)();
    struct sBuildStepEntry
    {
        eAudioCoreBuildStep mStep;
        const char* mName;
        tBuildStep mRun;
    };
    static const sBuildStepEntry kBuildSteps[kNumberOfAudioCoreBuildSteps];

    void BuildLogTable();
    void BuildZerodBMicPre();
    void BuildOptionCardManager();
    void BuildNameColourManagers();
    void BuildMainPAFLGains();
    void BuildDCA();
    void BuildGangingMaster();
    void BuildInputMixer();
    void BuildFXMixers();
    void BuildMixMixer();
    void RefreshMixers();
    void BuildMonitors();
    void BuildExternalTalkAttenuator();
    void BuildTalkbackFilter();
    void BuildMetering();
    void BuildSignalGeneratorAndDelays();
    void BuildPEQAttributes();
    void BuildInputChannels();
    void BuildInputIntermediates();
    void BuildFXReturnEqualisers();
    void SaveSRAMPosition();
    void BuildMixChannels();
    void BuildMixIntermediates();
    void BuildGangsAndFXUnits();
    void BuildChannelMapper();
    void BuildGlobals();
    void BuildSceneSafeManagers();
    void BuildTalkbackAttenuator();
    void BuildLegacyDelays();
    void BuildAutoMicMixer();
    void BuildChannelSelector();
    void DestroyChannelSelector();
    void BuildOptionCardObjects();
    void RaiseBoardLines();

    std::size_t AllocatedSRAM() const;
    // The name and colour manager of a strip type code (null for other codes).
    cNameColourManager* NameColourManagerOfType(int type, UBYTE index) const;
    // Hands byte `flag` of a record to one entry of a manager, as scene safe or recall filter.
    void SetNameColourFlag(cNameColourManager* manager, UBYTE entry, UBYTE flag, bool safe);
    void InputChannelFlags(UBYTE input, const sInputChannelSafeFlags& flags, bool safe);
    void MixChannelFlags(UBYTE bus, const sMixChannelSafeFlags& flags, bool safe);
    void FXSendFlags(UBYTE send, const sFXSendSafeFlags& flags, bool safe);
    void FXReturnFlags(UBYTE half, const sFXReturnSafeFlags& flags, bool safe);
    void GeneralFlags(const sGeneralSafeFlags& flags, bool safe);
    bool IsValidPreamp(UBYTE preamp) const;
    void PreampFlag(UBYTE preamp, bool flag, bool safe);
    // The send source select of a mix bus's own half; kNoBus for a matrix or an empty slot.
    UBYTE SendSelectOfMixBus(UBYTE bus) const;
    void SetSendSelectFlag(UBYTE slot, UBYTE flag, bool safe);
    void DestroyInputIntermediates();
    void DestroyMixSide();
    // The digital attenuator links of a stereo pair (left to right, parameters 0 and 1).
    static void LinkPairAttenuators(const char* left, const char* right, bool unlink);
    static void InputAttenuatorName(char* name, std::size_t size, int input);
    void MixAttenuatorName(char* name, std::size_t size, int slot) const;

    cUSBManager* mUSBManager;
    cBatteryBackedSRAMManager* mSRAMManager;
    cQuorlMasterNodeDriver* mMasterNode;
    cKivSurfaceMicPreDriver* mMicPres;
    const sMixerConfigurationSettings* mConfiguration;
    const sInputConfigurationSettings* mStereoLinks;
    sBuildStepRecord mSteps[kNumberOfAudioCoreBuildSteps];

    std::unique_ptr<cLogLookupTable> mLogLookupTable;
    cNameColourManager* mNameColourManagers[kNumberOfNameColourManagers] = {};
    cMainPAFLGains* mMainPAFLGains = nullptr;
    cDCALevelsAndMutes* mDCALevelsAndMutes = nullptr;
    cChannelGangingMaster* mGangingMaster = nullptr;
    cInputMixerDriver* mInputMixerDriver = nullptr;
    cMixMixerDriver* mMixMixerDriver = nullptr;
    cMonitorMixerDriver* mMonitorMixerDriver = nullptr;
    cMonitorManagerDriver* mMonitorManagerDriver = nullptr;
    cOstraneMeteringDriver* mMeteringDriver = nullptr;
    cMeteringSourcesGlobal* mMeteringSourcesGlobal = nullptr;
    std::unique_ptr<cSceneSafeManagerSet> mSceneSafeManagers;
    static constexpr UBYTE kNumberOfFXMixers = 4;
    std::array<cFXMixerDriver*, kNumberOfFXMixers> mFXMixerDrivers {};
    std::array<cFXSendMixerDriver*, kNumberOfFXMixers> mFXSendMixerDrivers {};
    // The FX channel types' return and send switches, passed to the FX mixers.
    class cFXMixerSwitches;
    std::unique_ptr<cFXMixerSwitches> mFXMixerSwitches;
    std::unique_ptr<cFXUnitSet> mFXUnits;
    std::unique_ptr<cOptionCardManager> mOptionCardManager;

    // The channel rows, the patch and the objects around them.
    struct sInputIntermediates
    {
        std::unique_ptr<cHighPassFilterIntermediate> mHighPassFilter;
        std::unique_ptr<cParametricEqIntermediate> mGateSideChainFilter;
        std::unique_ptr<cGateIntermediate> mGate;
        std::unique_ptr<cParametricEqIntermediate> mParametricEQ;
        std::unique_ptr<cParametricEqIntermediate> mCompressorSideChainFilter;
        std::unique_ptr<cCompressorIntermediate> mCompressor;
        std::unique_ptr<cInsertIntermediate> mInsert;
        std::unique_ptr<cDelayIntermediate> mDelay;
    };
    struct sMixIntermediates
    {
        std::unique_ptr<cParametricEqIntermediate> mParametricEQ;
        std::unique_ptr<cParametricEqIntermediate> mCompressorSideChainFilter;
        std::unique_ptr<cGraphicEqIntermediate> mGraphicEQ;
        std::unique_ptr<cCompressorIntermediate> mCompressor;
        std::unique_ptr<cInsertIntermediate> mInsert;
        std::unique_ptr<cDelayIntermediate> mDelay;
    };
    struct sFXReturnEqualisers
    {
        std::unique_ptr<cParametricEQDriver> mLeft;
        std::unique_ptr<cParametricEQDriver> mRight;
        std::unique_ptr<cParametricEqIntermediate> mIntermediate;
    };
    static constexpr int kNumberOfInputs = 48;
    static constexpr int kNumberOfFXReturns = 8;

    std::unique_ptr<cZerodBInput> mZerodBInput;
    std::unique_ptr<cDigitalAttenuatorDriver> mExternalTalkAttenuator;
    std::unique_ptr<cParametricEQDriver> mTalkbackFilter;
    std::unique_ptr<cParametricEqIntermediate> mTalkbackFilterIntermediate;
    std::unique_ptr<cSignalGeneratorDriver> mSignalGenerator;
    std::unique_ptr<cDelaySettings> mDelaySettings;
    std::unique_ptr<cPFLDelayDriver> mPFLDelays[2];
    std::unique_ptr<cPEQAttributesNetObject> mInputPEQAttributes;
    std::unique_ptr<cPEQAttributesNetObject> mMixPEQAttributes;
    std::array<std::unique_ptr<cInputChannel>, kNumberOfInputs> mInputChannels;
    std::array<sInputIntermediates, kNumberOfInputs> mInputIntermediates;
    // The stereo links the input intermediates were made for.
    sInputConfigurationSettings mIntermediateLinks {};
    std::array<sFXReturnEqualisers, kNumberOfFXReturns> mFXReturnEqualisers;
    std::array<std::unique_ptr<cMixChannel>, kNumberOfMixSlots> mMixChannels;
    std::array<std::unique_ptr<cSendSourceSelectDriver>, kNumberOfSendSlots> mSendSelects;
    std::array<sMixIntermediates, kNumberOfMixSlots> mMixIntermediates;
    std::unique_ptr<cChannelMapperUSBDriver> mChannelMapperDriver;
    std::unique_ptr<cDirectOutputGlobal> mDirectOutputGlobal;
    std::unique_ptr<cPreAmpOptionManager> mPreAmpOptions;
    // The channel selector with what it reads of the patch and the hook the mapper tells of source
    // changes; the selector goes first when the model is taken down.
    std::unique_ptr<cChannelSourceLookup> mSelectorSources;
    std::unique_ptr<cChannelMapperSelector> mSelectorPatchHook;
    std::unique_ptr<cChannelSelector> mChannelSelector;
    std::unique_ptr<cDigitalAttenuatorDriver> mTalkbackAttenuator;
    std::unique_ptr<cInputLegacyDelay> mInputLegacyDelay;
    std::unique_ptr<cMixLegacyDelay> mMixLegacyDelay;
    std::unique_ptr<cPFLLegacyDelay> mPFLLegacyDelay;
    std::unique_ptr<cAutoMicMixer> mAutoMicMixer;

    std::size_t mSavedSRAMPosition = 0;
    std::array<sMixSlot, kNumberOfMixSlots> mMixSlots {};
    std::array<sSendSlot, kNumberOfSendSlots> mSendSlots {};
    UBYTE mLastResetMixBus = kNoBus;
    UBYTE mLastResetSendBus = kNoBus;
};
