#include "model/audio/audiocoredm.h"

#include "model/audio/channelganging.h"
#include "model/audio/channelmapperstandin.h"
#include "model/audio/dcalevelsandmutes.h"
#include "model/audio/fxmixer.h"
#include "model/audio/fxsendmixer.h"
#include "model/audio/inputmixer.h"
#include "model/audio/loglookuptable.h"
#include "model/audio/mainpaflgains.h"
#include "model/audio/meteringsourcesglobal.h"
#include "model/audio/mixmixer.h"
#include "model/audio/monitormanager.h"
#include "model/audio/monitormixer.h"
#include "model/audio/namecolourmanager.h"
#include "model/devices/dspm5637x.h"
#include "model/devices/optioncardmanager.h"
#include "model/devices/quorlmasternode.h"
#include "model/devices/quorlmasternodedriver.h"
#include "model/devices/ostranedsps.h"
#include "model/devices/ostranemeteringdriver.h"
#include "model/devices/ostranemeteringsources.h"
#include "model/devices/usbmanager.h"
#include "model/fx/fxchannelstypes.h"
#include "model/fx/fxmanagerdriver.h"
#include "model/fx/fxmanagernetobject.h"
#include "model/fx/fxunitset.h"
#include "model/scenes/scenesafemanager.h"
#include "model/scenes/scenesafemanagerset.h"
#include "net/core/errorreport.h"
#include "net/files/batterybackedsrammanager.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

namespace {

constexpr char kAudioCoreMeteringName[] = "Metering Sources";
constexpr UBYTE kAudioCoreMonitorDSP = 11;

// The name and colour managers in the order of eNameColourManager: name, channels, default colour.
struct sAudioCoreNameColour
{
    const char* mName;
    UBYTE mChannels;
    UBYTE mColour;
};

constexpr sAudioCoreNameColour kAudioCoreNameColours[cAudioCoreDM::kNumberOfNameColourManagers] = {
    { "Input Channel Name Colour Manager", 48, 2 },      { "Mono Group Channel Name Colour Manager", 30, 4 },
    { "Stereo Group Channel Name Colour Manager", 15, 4 }, { "Mono Aux Channel Name Colour Manager", 30, 6 },
    { "Stereo Aux Channel Name Colour Manager", 15, 6 }, { "Mono FX Send Channel Name Colour Manager", 8, 6 },
    { "Stereo FX Send Channel Name Colour Manager", 8, 6 }, { "Main Channel Name Colour Manager", 3, 3 },
    { "Mono Matrix Channel Name Colour Manager", 20, 5 }, { "Stereo Matrix Channel Name Colour Manager", 10, 5 },
    { "FX Return Channel Name Colour Manager", 8, 2 },   { "DCA Channel Name Colour Manager", 16, 1 },
    { "Monitor Channel Name Colour Manager", 2, 1 },
};

// The monitor channels are named at every start.
constexpr const char* kAudioCoreMonitorNames[] = { "Wedge", "IEM" };

// One mix type in mix bus order, for the slot plan and the reset rule.
struct sAudioCoreMixType
{
    eChannelStripType mType;
    const char* mWord;
    bool mStereo;
    cAudioCoreDM::eNameColourManager mNameColour;
    // The right half has no name/colour manager of its own.
    bool mRightWithoutManager;
};

constexpr sAudioCoreMixType kAudioCoreMixTypes[] = {
    { STRIP_MONO_GROUP, "Mono Group", false, cAudioCoreDM::NAME_COLOUR_MONO_GROUP, false },
    { STRIP_STEREO_GROUP, "Stereo Group", true, cAudioCoreDM::NAME_COLOUR_STEREO_GROUP, true },
    { STRIP_MONO_AUX, "Mono Aux", false, cAudioCoreDM::NAME_COLOUR_MONO_AUX, false },
    { STRIP_STEREO_AUX, "Stereo Aux", true, cAudioCoreDM::NAME_COLOUR_STEREO_AUX, false },
    { STRIP_MAIN_LR, "Main", true, cAudioCoreDM::NAME_COLOUR_MAIN, false },
    { STRIP_MONO_MATRIX, "Mono Matrix", false, cAudioCoreDM::NAME_COLOUR_MONO_MATRIX, false },
    { STRIP_STEREO_MATRIX, "Stereo Matrix", true, cAudioCoreDM::NAME_COLOUR_STEREO_MATRIX, true },
};

// Channels of a mix type in a configuration (the main pair counts as one stereo channel here; the
// mono mains are added apart).
int AudioCoreMixCount(const sMixerConfigurationSettings& c, eChannelStripType type)
{
    switch (type) {
    case STRIP_MONO_GROUP:
        return c.mNumberOfMonoGroups;
    case STRIP_STEREO_GROUP:
        return c.mNumberOfStereoGroups;
    case STRIP_MONO_AUX:
        return c.mNumberOfMonoAuxes;
    case STRIP_STEREO_AUX:
        return c.mNumberOfStereoAuxes;
    case STRIP_MAIN_LR:
        return c.mMainMixMode != MAIN_MIX_NONE ? 1 : 0;
    case STRIP_MONO_MATRIX:
        return c.mNumberOfMonoMatrices;
    case STRIP_STEREO_MATRIX:
        return c.mNumberOfStereoMatrices;
    default:
        return 0;
    }
}

bool AudioCoreHasMonoMains(const sMixerConfigurationSettings& c)
{
    return c.mMainMixMode != MAIN_MIX_NONE && c.mMainMixMode != MAIN_MIX_LR;
}

} // namespace

// Effect unit u returns into pair u & 1 of FX return mixer u / 2 and is fed by send u & 1 of FX
// send mixer u / 2.
class cAudioCoreDM::cFXMixerSwitches : public cFXChannelsTypesHost
{
public:
    explicit cFXMixerSwitches(cAudioCoreDM& core)
        : mCore(core)
    {
    }
    void EnableFXReturn(UBYTE unit, bool enabled) override
    {
        if (cFXMixerDriver* driver = mCore.GetFXMixerDriver(static_cast<UBYTE>(unit / 2)))
            driver->SetPairEnabled(static_cast<UBYTE>(unit & 1), enabled);
    }
    void EnableFXSend(UBYTE unit, bool enabled) override
    {
        if (cFXSendMixerDriver* driver = mCore.GetFXSendMixerDriver(static_cast<UBYTE>(unit / 2)))
            driver->SetSendEnabled(static_cast<UBYTE>(unit & 1), enabled);
    }
    void EnableFXUnit(UBYTE, bool) override {} // the unit set switches its own drivers

private:
    cAudioCoreDM& mCore;
};

// The build order. Battery-backed regions follow it: never reorder, only fill placeholders.
const cAudioCoreDM::sBuildStepEntry cAudioCoreDM::kBuildSteps[kNumberOfAudioCoreBuildSteps] = {
    { AUDIO_CORE_LOG_TABLE, "Log lookup table", &cAudioCoreDM::BuildLogTable, true },
    { AUDIO_CORE_ZERO_DB_MIC_PRE, "Zero dB mic-pre", &cAudioCoreDM::BuildZerodBMicPre, false },
    { AUDIO_CORE_OPTION_CARD_MANAGER, "Option card manager", &cAudioCoreDM::BuildOptionCardManager, false },
    { AUDIO_CORE_NAME_COLOUR_MANAGERS, "Name and colour managers", &cAudioCoreDM::BuildNameColourManagers, true },
    { AUDIO_CORE_MAIN_PAFL_GAINS, "Main PAFL gains", &cAudioCoreDM::BuildMainPAFLGains, true },
    { AUDIO_CORE_DCA, "DCA levels and mutes", &cAudioCoreDM::BuildDCA, true },
    { AUDIO_CORE_GANGING_MASTER, "Channel ganging master", &cAudioCoreDM::BuildGangingMaster, true },
    { AUDIO_CORE_INPUT_MIXER, "Input mixer", &cAudioCoreDM::BuildInputMixer, true },
    { AUDIO_CORE_FX_MIXERS, "FX return and FX send mixers", &cAudioCoreDM::BuildFXMixers, true },
    { AUDIO_CORE_MIX_MIXER, "Mix mixer", &cAudioCoreDM::BuildMixMixer, true },
    { AUDIO_CORE_REFRESH_MIXERS, "DCA state pushed to the mixers", &cAudioCoreDM::RefreshMixers, true },
    { AUDIO_CORE_MONITORS, "Monitor mixer and monitor manager", &cAudioCoreDM::BuildMonitors, true },
    { AUDIO_CORE_EXTERNAL_TALK_ATTENUATOR, "External talk to PAFL attenuator",
      &cAudioCoreDM::BuildExternalTalkAttenuator, false },
    { AUDIO_CORE_TALKBACK_FILTER, "Talkback high-pass filter", &cAudioCoreDM::BuildTalkbackFilter, false },
    { AUDIO_CORE_METERING, "Metering sources", &cAudioCoreDM::BuildMetering, true },
    { AUDIO_CORE_SIGNAL_GENERATOR_AND_DELAYS, "Signal generator, delay settings and PFL delays",
      &cAudioCoreDM::BuildSignalGeneratorAndDelays, false },
    { AUDIO_CORE_PEQ_ATTRIBUTES, "PEQ attributes", &cAudioCoreDM::BuildPEQAttributes, false },
    { AUDIO_CORE_INPUT_CHANNELS, "Input channels", &cAudioCoreDM::BuildInputChannels, false },
    { AUDIO_CORE_INPUT_INTERMEDIATES, "Input intermediates", &cAudioCoreDM::BuildInputIntermediates, false },
    { AUDIO_CORE_FX_RETURN_EQUALISERS, "FX return equalisers", &cAudioCoreDM::BuildFXReturnEqualisers, false },
    { AUDIO_CORE_SAVE_SRAM_POSITION, "Mix side SRAM position", &cAudioCoreDM::SaveSRAMPosition, true },
    { AUDIO_CORE_MIX_CHANNELS, "Mix channels and send source selects", &cAudioCoreDM::BuildMixChannels, true },
    { AUDIO_CORE_MIX_INTERMEDIATES, "Mix intermediates", &cAudioCoreDM::BuildMixIntermediates, false },
    { AUDIO_CORE_GANGS_AND_FX_UNITS, "Gang links, tap tempo and FX managers", &cAudioCoreDM::BuildGangsAndFXUnits,
      true },
    { AUDIO_CORE_CHANNEL_MAPPER, "Channel mapper", &cAudioCoreDM::BuildChannelMapper, true },
    { AUDIO_CORE_GLOBALS, "Direct output, metering sources, preamp options and FX channel types",
      &cAudioCoreDM::BuildGlobals, true },
    { AUDIO_CORE_SCENE_SAFE_MANAGERS, "Scene safe managers and the default recall filter file",
      &cAudioCoreDM::BuildSceneSafeManagers, true },
    { AUDIO_CORE_TALKBACK_ATTENUATOR, "Talkback attenuator", &cAudioCoreDM::BuildTalkbackAttenuator, false },
    { AUDIO_CORE_LEGACY_DELAYS, "Legacy delays", &cAudioCoreDM::BuildLegacyDelays, false },
    { AUDIO_CORE_AUTO_MIC_MIXER, "Automatic mic mixer", &cAudioCoreDM::BuildAutoMicMixer, false },
    { AUDIO_CORE_CHANNEL_SELECTOR, "Channel selector", &cAudioCoreDM::BuildChannelSelector, false },
    { AUDIO_CORE_OPTION_CARD_OBJECTS, "Option card set-up objects", &cAudioCoreDM::BuildOptionCardObjects, false },
    { AUDIO_CORE_BOARD_LINES, "Board lines 14, 13 and 12", &cAudioCoreDM::RaiseBoardLines, true },
};

cAudioCoreDM::cAudioCoreDM(cUSBManager* usbManager, cBatteryBackedSRAMManager* sram,
                           cQuorlMasterNodeDriver* masterNode, cKivSurfaceMicPreDriver* micPres,
                           const sMixerConfigurationSettings* configuration,
                           const sInputConfigurationSettings* stereoLinks)
    : mUSBManager(usbManager)
    , mSRAMManager(sram)
    , mMasterNode(masterNode)
    , mMicPres(micPres)
    , mConfiguration(configuration)
    , mStereoLinks(stereoLinks)
{
    static const sMixerConfigurationSettings kNoConfiguration {};
    static const sInputConfigurationSettings kNoLinks {};
    if (!mConfiguration)
        mConfiguration = &kNoConfiguration;
    if (!mStereoLinks)
        mStereoLinks = &kNoLinks;
    for (const sBuildStepEntry& entry : kBuildSteps) {
        sBuildStepRecord& record = mSteps[entry.mStep];
        record.mRan = true;
        record.mSRAMStart = AllocatedSRAM();
        (this->*entry.mRun)();
        record.mSRAMEnd = AllocatedSRAM();
    }
}

cAudioCoreDM::~cAudioCoreDM()
{
    // In the order the model is taken down: (channel selector; FX channel types, preamp options;)
    // the metering sources global, (direct output global; intermediates;) the channel mapper;
    // (input channels; mix channels and send selects; PEQ attributes; signal generator; delay
    // settings; PFL delays;) the metering driver; the monitor manager and monitor mixer; the input
    // and mix mixer drivers; (FX mixers; FX managers; tap tempo;) the ganging master; the DCA
    // object; the main PAFL gains; the scene safe managers; the name and colour managers;
    // (talkback filter; external talk attenuator; legacy delays; auto mic mixer; zero-dB input;
    // option card manager; talkback attenuator;) the log lookup table.
    auto destroy = [](auto*& object) {
        delete object;
        object = nullptr;
    };
    destroy(mMeteringSourcesGlobal);
    destroy(mChannelMapper);
    destroy(mMeteringDriver);
    destroy(mMonitorManagerDriver);
    destroy(mMonitorMixerDriver);
    destroy(mInputMixerDriver);
    destroy(mMixMixerDriver);
    for (UBYTE index = 0; index < kNumberOfFXMixers; ++index) {
        destroy(mFXMixerDrivers[index]);
        destroy(mFXSendMixerDrivers[index]);
    }
    mFXUnits.reset();
    mFXMixerSwitches.reset();
    destroy(mGangingMaster);
    destroy(mDCALevelsAndMutes);
    destroy(mMainPAFLGains);
    mSceneSafeManagers.reset();
    for (cNameColourManager*& manager : mNameColourManagers)
        destroy(manager);
    mOptionCardManager.reset();

    if (mLogLookupTable) {
        cOstraneMeteringSources::SetLevelLookup(nullptr);
        if (gLogLookupTable.load() == mLogLookupTable->GetEntries())
            gLogLookupTable.store(nullptr);
        mLogLookupTable.reset();
    }
}

std::size_t cAudioCoreDM::AllocatedSRAM() const
{
    return mSRAMManager ? mSRAMManager->GetAllocatedSize() : 0;
}

cInputMixer* cAudioCoreDM::GetInputMixer() const
{
    return mInputMixerDriver ? mInputMixerDriver->GetInputMixer() : nullptr;
}

cMixMixer* cAudioCoreDM::GetMixMixer() const
{
    return mMixMixerDriver ? mMixMixerDriver->GetMixMixer() : nullptr;
}

cMonitorMixer* cAudioCoreDM::GetMonitorMixer() const
{
    return mMonitorMixerDriver ? mMonitorMixerDriver->GetMonitorMixer() : nullptr;
}

cMonitorManager* cAudioCoreDM::GetMonitorManager() const
{
    return mMonitorManagerDriver ? mMonitorManagerDriver->GetMonitorManager() : nullptr;
}

// --- Build steps -----------------------------------------------------------------------------

void cAudioCoreDM::BuildLogTable()
{
    mLogLookupTable = std::make_unique<cLogLookupTable>();
    gLogLookupTable.store(mLogLookupTable->GetEntries());
    cOstraneMeteringSources::SetLevelLookup(&cLogLookupTable::Lookup);
}

void cAudioCoreDM::BuildZerodBMicPre()
{
    // cZerodBInput "Zero dB Mic-Pre".
}

void cAudioCoreDM::BuildOptionCardManager()
{
    if (mUSBManager && mSRAMManager && mUSBManager->ReadRegister(kOptionSlotRegister) != 0)
        mOptionCardManager = std::make_unique<cOptionCardManager>(mUSBManager, *mSRAMManager);
}

void cAudioCoreDM::BuildNameColourManagers()
{
    for (int i = 0; i < kNumberOfNameColourManagers; ++i) {
        const sAudioCoreNameColour& entry = kAudioCoreNameColours[i];
        mNameColourManagers[i] = new cNameColourManager(entry.mName, entry.mChannels, entry.mColour, "", mSRAMManager, 1);
    }
    cNameColourManager* monitors = mNameColourManagers[NAME_COLOUR_MONITOR];
    for (UBYTE channel = 0; channel < std::size(kAudioCoreMonitorNames); ++channel)
        monitors->SetName(channel, kAudioCoreMonitorNames[channel]);
}

void cAudioCoreDM::BuildMainPAFLGains()
{
    mMainPAFLGains = new cMainPAFLGains(mSRAMManager);
}

void cAudioCoreDM::BuildDCA()
{
    mDCALevelsAndMutes = new cDCALevelsAndMutes(mSRAMManager);
}

void cAudioCoreDM::BuildGangingMaster()
{
    mGangingMaster = new cChannelGangingMaster(mSRAMManager, mConfiguration, mStereoLinks);
}

void cAudioCoreDM::BuildInputMixer()
{
    mInputMixerDriver =
        new cInputMixerDriver(mSRAMManager, mDCALevelsAndMutes, mGangingMaster, mConfiguration, mStereoLinks);
}

void cAudioCoreDM::BuildFXMixers()
{
    // For n = 1 to 4: "FX Return Mixer %02d" then "FX Send Mixer %02d", each with the SRAM manager,
    // the DCA object, gDSPTable[11 + n] and index n - 1.
    for (UBYTE index = 0; index < kNumberOfFXMixers; ++index) {
        cDSPM5637x* dsp = gDSPTable[cFXUnitSet::kFirstEffectDSP + index];
        char name[32];
        std::snprintf(name, sizeof name, "FX Return Mixer %02d", index + 1);
        mFXMixerDrivers[index] = new cFXMixerDriver(name, mSRAMManager, mDCALevelsAndMutes, dsp, index, mConfiguration);
        std::snprintf(name, sizeof name, "FX Send Mixer %02d", index + 1);
        mFXSendMixerDrivers[index] = new cFXSendMixerDriver(name, mSRAMManager, mDCALevelsAndMutes, dsp, index);
    }
}

cFXMixerDriver* cAudioCoreDM::GetFXMixerDriver(UBYTE index) const
{
    return index < kNumberOfFXMixers ? mFXMixerDrivers[index] : nullptr;
}

cFXSendMixerDriver* cAudioCoreDM::GetFXSendMixerDriver(UBYTE index) const
{
    return index < kNumberOfFXMixers ? mFXSendMixerDrivers[index] : nullptr;
}

void cAudioCoreDM::BuildMixMixer()
{
    mMixMixerDriver = new cMixMixerDriver(mSRAMManager, mDCALevelsAndMutes, mGangingMaster, mConfiguration);
}

void cAudioCoreDM::RefreshMixers()
{
    mDCALevelsAndMutes->RefreshMixers();
}

void cAudioCoreDM::BuildMonitors()
{
    mMonitorMixerDriver = new cMonitorMixerDriver(gDSPTable[kAudioCoreMonitorDSP], mSRAMManager, mDCALevelsAndMutes);
    // The FX return and FX send mixers join the monitor manager when they are built.
    sMonitorMixers mixers;
    mixers.mInputMixer = GetInputMixer();
    mixers.mMixMixer = GetMixMixer();
    mMonitorManagerDriver = new cMonitorManagerDriver(mixers);
}

void cAudioCoreDM::BuildExternalTalkAttenuator()
{
    // "External Talk To PAFL Digital Attenuator" on DSP 11 at equate 200, gain offset 3082.
}

void cAudioCoreDM::BuildTalkbackFilter()
{
    // "Talkback Highpass Filter" (one band, DSP 11, equates 206 and 204) and its intermediate
    // "Talkback Highpass Filter - Intermediate" (one band, normalisation 2.0, no attributes).
}

void cAudioCoreDM::BuildMetering()
{
    // Not polled by the USB manager: the meter block is read only where a device delivers one.
    mMeteringDriver = new cOstraneMeteringDriver(kAudioCoreMeteringName, mUSBManager);
}

void cAudioCoreDM::BuildSignalGeneratorAndDelays()
{
    // The signal generator driver; the delay settings; "PFL %02d Delay" 01 and 02 at equate 199 on
    // DSP 11, halves 0 and 1.
}

void cAudioCoreDM::BuildPEQAttributes()
{
    // "Input Type PEQ Attributes", "Mix Type PEQ Attributes".
}

void cAudioCoreDM::BuildInputChannels()
{
    // The 48 cInputChannel (number, SRAM).
}

void cAudioCoreDM::BuildInputIntermediates()
{
    // Per input, or per stereo-linked pair at its even input: the high-pass, side-chain gate
    // filter, gate, equaliser, side-chain compressor filter, compressor, insert and delay
    // intermediates; a linked pair's digital attenuators are linked one way (parameters 0 and 1).
}

void cAudioCoreDM::BuildFXReturnEqualisers()
{
    // For FX return n = 0 to 7 on gDSPTable[12 + n / 2]: "Parametric EQ, FX Return %02d %s" Left and
    // Right (4 bands, equate 206) and "Parametric EQ, FX Return %02d - Intermediate".
}

void cAudioCoreDM::SaveSRAMPosition()
{
    mSavedSRAMPosition = AllocatedSRAM();
}

void cAudioCoreDM::BuildMixChannels()
{
    mMixSlots = PlanMixSlots(*mConfiguration);
    mSendSlots = PlanSendSlots(*mConfiguration);
    // Per mix slot a cMixChannel (slot, its name/colour manager, SRAM, number, type word, half
    // word); per send slot a cSendSourceSelectDriver (name, slot, SRAM, unused flag).
}

void cAudioCoreDM::BuildMixIntermediates()
{
    // Per mix bus, or per stereo pair at its first bus: equaliser, side-chain compressor filter,
    // graphic EQ, compressor, insert and delay intermediates; a pair's digital attenuators are
    // linked one way (parameters 0 and 1).
}

void cAudioCoreDM::BuildGangsAndFXUnits()
{
    mGangingMaster->RelinkAllGangs();
    // "FX Global Tap Tempo" on DSP 11; the eight FX manager drivers, driver n on gDSPTable[12 + n / 2]
    // with the tap tempo.
    std::array<cDSPM5637x*, cFXUnitSet::kNumberOfEffectDSPs> effectDSPs {};
    for (std::size_t i = 0; i < effectDSPs.size(); ++i)
        effectDSPs[i] = gDSPTable[cFXUnitSet::kFirstEffectDSP + i];
    mFXUnits = std::make_unique<cFXUnitSet>(mSRAMManager, gDSPTable[cFXUnitSet::kMixingDSP], effectDSPs);
}

void cAudioCoreDM::BuildChannelMapper()
{
    mChannelMapper = new cChannelMapperStandIn;
}

void cAudioCoreDM::BuildGlobals()
{
    // (The direct output global;) "Global Metering Sources"; (the preamp option manager; "FX
    // Channels Types Name".)
    mMeteringSourcesGlobal = new cMeteringSourcesGlobal(mSRAMManager);
    mFXMixerSwitches = std::make_unique<cFXMixerSwitches>(*this);
    mFXUnits->CreateChannelsTypes(mFXMixerSwitches.get());
}

void cAudioCoreDM::BuildSceneSafeManagers()
{
    mSceneSafeManagers = std::make_unique<cSceneSafeManagerSet>(mSRAMManager);
    mDCALevelsAndMutes->SetSceneSafeManagers(mSceneSafeManagers->GetSceneSafeManager(),
                                             mSceneSafeManagers->GetRecallFilterManager());
}

void cAudioCoreDM::BuildTalkbackAttenuator()
{
    // "Talkback Digital Attenuator" on DSP 11 at equate 205, gain offset 3082.
}

void cAudioCoreDM::BuildLegacyDelays()
{
    // The input legacy delay (stereo links), the mix legacy delay (configuration), the PFL legacy
    // delay, each told 0.
}

void cAudioCoreDM::BuildAutoMicMixer()
{
    // cAutoMicMixer (equate 206, SRAM).
}

void cAudioCoreDM::BuildChannelSelector()
{
    // "Channel Selector" (prefix "", configuration, stereo links, channel mapper, preamp option
    // manager, SRAM).
}

void cAudioCoreDM::BuildOptionCardObjects()
{
    if (mOptionCardManager)
        mOptionCardManager->CreateOptionCardObjects();
}

void cAudioCoreDM::RaiseBoardLines()
{
    if (mUSBManager)
        mUSBManager->Pause(kBoardStartPause);
    if (gOstraneDSPs) {
        gOstraneDSPs->SetBoardLines13And14();
        gOstraneDSPs->SetBoardLine12();
    }
}

// --- Slot plans ------------------------------------------------------------------------------

std::array<cAudioCoreDM::sMixSlot, cAudioCoreDM::kNumberOfMixSlots>
cAudioCoreDM::PlanMixSlots(const sMixerConfigurationSettings& configuration)
{
    std::array<sMixSlot, kNumberOfMixSlots> plan {};
    int slot = 0;
    auto add = [&](const sAudioCoreMixType& type, int number, const char* half, bool manager) {
        if (slot >= kNumberOfMixSlots)
            return;
        sMixSlot& entry = plan[static_cast<std::size_t>(slot++)];
        entry.mType = type.mType == STRIP_MAIN_LR && half[0] == '\0' ? STRIP_MAIN_MC : type.mType;
        entry.mTypeWord = type.mWord;
        entry.mNumber = static_cast<UBYTE>(number);
        entry.mHalfWord = half;
        entry.mNameColour = manager ? type.mNameColour : NAME_COLOUR_NONE;
    };
    for (const sAudioCoreMixType& type : kAudioCoreMixTypes) {
        const int count = AudioCoreMixCount(configuration, type.mType);
        for (int n = 0; n < count; ++n) {
            if (type.mStereo) {
                add(type, n, "Left", true);
                add(type, n, "Right", !type.mRightWithoutManager);
            } else {
                add(type, n, "", true);
            }
        }
        if (type.mType == STRIP_MAIN_LR && AudioCoreHasMonoMains(configuration)) {
            add(type, 2, "", true);
            add(type, 3, "", true);
        }
    }
    if (slot > kNumberOfMixSlots)
        VX_REPORT_ERROR("Mixer configuration has more than %d mix buses", kNumberOfMixSlots);
    return plan;
}

std::array<cAudioCoreDM::sSendSlot, cAudioCoreDM::kNumberOfSendSlots>
cAudioCoreDM::PlanSendSlots(const sMixerConfigurationSettings& c)
{
    std::array<sSendSlot, kNumberOfSendSlots> plan {};
    int slot = 0;
    auto add = [&](const char* word, int number, const char* half) {
        if (slot >= kNumberOfSendSlots)
            return;
        sSendSlot& entry = plan[static_cast<std::size_t>(slot++)];
        std::snprintf(entry.mName, sizeof entry.mName, "Send Source Select, %s %02d %s", word, number, half);
        entry.mUnused = false;
    };
    auto addType = [&](const char* word, int count, bool stereo) {
        for (int n = 1; n <= count; ++n) {
            if (stereo) {
                add(word, n, "Left");
                add(word, n, "Right");
            } else {
                add(word, n, "");
            }
        }
    };
    addType("Mono Group", c.mNumberOfMonoGroups, false);
    addType("Stereo Group", c.mNumberOfStereoGroups, true);
    addType("Mono FX", c.mNumberOfMonoFXSends, false);
    addType("Mono Aux", c.mNumberOfMonoAuxes, false);
    addType("Stereo FX", c.mNumberOfStereoFXSends, true);
    addType("Stereo Aux", c.mNumberOfStereoAuxes, true);
    if (c.mMainMixMode != MAIN_MIX_NONE) {
        add("Main", 1, "Left");
        add("Main", 1, "Right");
        if (AudioCoreHasMonoMains(c)) {
            add("Main", 3, "");
            add("Main", 4, "");
        }
    }
    for (; slot < kNumberOfSendSlots; ++slot) {
        sSendSlot& entry = plan[static_cast<std::size_t>(slot)];
        std::snprintf(entry.mName, sizeof entry.mName, "Send Source Select, %s %02d %s", "Unused", slot + 1, "");
        entry.mUnused = true;
    }
    return plan;
}

UBYTE cAudioCoreDM::FirstChangedMixBus(const sMixerConfigurationSettings& old, const sMixerConfigurationSettings& now)
{
    struct sCount
    {
        int mOld;
        int mNew;
        int mBusesEach;
    };
    const sCount counts[] = {
        { old.mNumberOfMonoGroups, now.mNumberOfMonoGroups, 1 },
        { old.mNumberOfStereoGroups, now.mNumberOfStereoGroups, 2 },
        { old.mNumberOfMonoAuxes, now.mNumberOfMonoAuxes, 1 },
        { old.mNumberOfStereoAuxes, now.mNumberOfStereoAuxes, 2 },
        { old.GetNumberOfMainMixChannels(), now.GetNumberOfMainMixChannels(), 1 },
        { old.mNumberOfMonoMatrices, now.mNumberOfMonoMatrices, 1 },
        { old.mNumberOfStereoMatrices, now.mNumberOfStereoMatrices, 2 },
    };
    int bus = 0;
    for (const sCount& count : counts) {
        if (count.mOld != count.mNew)
            return static_cast<UBYTE>(std::min(bus + std::min(count.mOld, count.mNew) * count.mBusesEach, 255));
        bus += count.mOld * count.mBusesEach;
    }
    return 0;
}

UBYTE cAudioCoreDM::SendBusOfMixBus(const sMixerConfigurationSettings& now, UBYTE mixBus)
{
    const eChannelStripType type = now.GetChannelStripTypeForBus(mixBus);
    switch (type) {
    case STRIP_MONO_GROUP:
    case STRIP_STEREO_GROUP:
    case STRIP_MONO_AUX:
    case STRIP_STEREO_AUX:
        return now.GetBusNumberForMix(type, now.GetMixNumberForBus(mixBus));
    case STRIP_MAIN_LR:
    case STRIP_MAIN_MC: {
        // The mains' send buses follow the stereo main: slot offset within the main block.
        const UBYTE firstMain = now.GetNumberOfMixChannel(STRIP_MAIN_LR, 0);
        return now.GetBusNumberForMix(STRIP_MAIN_LR, static_cast<UBYTE>(mixBus - firstMain));
    }
    default:
        return kNoBus;
    }
}

// --- Configuration changes -----------------------------------------------------------------------

void cAudioCoreDM::ApplyMixerConfigurationChange(const sMixerConfigurationSettings& old)
{
    // 1. The mixers learn the new configuration: the input mixer (and the automatic mic mixer, the
    //    mix mixer, the FX return mixers and the monitor mixer when they exist); the listen status
    //    follows.
    if (mInputMixerDriver)
        mInputMixerDriver->NewMixerConfiguration();
    if (mMixMixerDriver)
        mMixMixerDriver->NewMixerConfiguration();
    for (cFXMixerDriver* driver : mFXMixerDrivers)
        if (driver)
            driver->NewMixerConfiguration();
    if (mMonitorMixerDriver)
        mMonitorMixerDriver->Refresh();
    if (mDCALevelsAndMutes)
        mDCALevelsAndMutes->UpdatePAFLStatus(0, 0, 0);

    // 2.-3. The mix side goes (mix intermediates, mix channels, send source selects) and is built
    //    again over the same battery-backed bytes; the channels from the first changed bus on are
    //    reset.
    const std::size_t position = AllocatedSRAM();
    if (mSRAMManager)
        mSRAMManager->SetAllocatedSize(mSavedSRAMPosition);
    BuildMixChannels();
    mLastResetMixBus = FirstChangedMixBus(old, *mConfiguration);
    mLastResetSendBus = SendBusOfMixBus(*mConfiguration, mLastResetMixBus);
    if (mSRAMManager)
        mSRAMManager->SetAllocatedSize(position);

    // 4. The mix intermediates and their links.
    BuildMixIntermediates();

    // 5. The scene safe manager, (the channel selector,) the ganging master (and the channel
    //    mapper driver; the channel selector again; the mix legacy delay) follow.
    if (mSceneSafeManagers)
        mSceneSafeManagers->GetSceneSafeManager()->MixerConfigurationChanged();
    if (mGangingMaster)
        mGangingMaster->MixerConfigurationChanged();
}

void cAudioCoreDM::ApplyStereoLinkChange(const sInputConfigurationSettings& old)
{
    // 1.-2. (The input intermediates go, with the attenuator links of the pairs linked before.)
    // 3. Ganging; the input intermediates again; the input mixer re-applies the links (and the
    //    automatic mic mixer, the channel selector, the channel mapper and every input channel's
    //    direct output follow).
    if (mGangingMaster)
        mGangingMaster->InputConfigurationChanged();
    BuildInputIntermediates();
    if (mInputMixerDriver)
        mInputMixerDriver->ReapplyInputConfiguration();
    // 4. Per pair whose link changed: the scene safes of both inputs are cleared (and a newly
    //    linked pair's processing reset and its preamp options cleared). 5. (The input legacy
    //    delay.)
    for (UBYTE pair = 0; pair < sInputConfigurationSettings::kNumberOfInputPairs; ++pair) {
        if ((old.mStereoLinks[pair] != 0) == (mStereoLinks->mStereoLinks[pair] != 0) || !mSceneSafeManagers)
            continue;
        mSceneSafeManagers->GetSceneSafeManager()->ClearInputChannel(static_cast<UBYTE>(2 * pair));
        mSceneSafeManagers->GetSceneSafeManager()->ClearInputChannel(static_cast<UBYTE>(2 * pair + 1));
    }
}

void cAudioCoreDM::InitialiseSafes()
{
    if (mSceneSafeManagers)
        mSceneSafeManagers->GetSceneSafeManager()->InitialiseSafes();
}

const char* cAudioCoreDM::GetBuildStepName(eAudioCoreBuildStep step)
{
    return step < kNumberOfAudioCoreBuildSteps ? kBuildSteps[step].mName : nullptr;
}

bool cAudioCoreDM::IsBuildStepBuilt(eAudioCoreBuildStep step)
{
    return step < kNumberOfAudioCoreBuildSteps && kBuildSteps[step].mBuilt;
}

// --- Names and colours -----------------------------------------------------------------------------

cNameColourManager* cAudioCoreDM::GetNameColourManager(eNameColourManager which) const
{
    return which >= 0 && which < kNumberOfNameColourManagers ? mNameColourManagers[which] : nullptr;
}

cNameColourManager* cAudioCoreDM::NameColourManagerOfType(int type, UBYTE index) const
{
    switch (type) {
    case STRIP_INPUT:
        return GetNameColourManager(NAME_COLOUR_INPUT);
    case STRIP_MONO_GROUP:
        return GetNameColourManager(NAME_COLOUR_MONO_GROUP);
    case STRIP_STEREO_GROUP:
        return GetNameColourManager(NAME_COLOUR_STEREO_GROUP);
    case STRIP_MONO_AUX:
        return GetNameColourManager(NAME_COLOUR_MONO_AUX);
    case STRIP_STEREO_AUX:
        return GetNameColourManager(NAME_COLOUR_STEREO_AUX);
    case STRIP_MONO_FX_SEND:
    case STRIP_STEREO_FX_SEND:
        return GetNameColourManager(index < mConfiguration->mNumberOfMonoFXSends ? NAME_COLOUR_MONO_FX_SEND
                                                                                 : NAME_COLOUR_STEREO_FX_SEND);
    case STRIP_MAIN_MC:
    case STRIP_MAIN_LR:
        return GetNameColourManager(NAME_COLOUR_MAIN);
    case STRIP_MONO_MATRIX:
        return GetNameColourManager(NAME_COLOUR_MONO_MATRIX);
    case STRIP_STEREO_MATRIX:
        return GetNameColourManager(NAME_COLOUR_STEREO_MATRIX);
    case STRIP_FX_RETURN:
        return GetNameColourManager(NAME_COLOUR_FX_RETURN);
    case STRIP_DCA:
        return GetNameColourManager(NAME_COLOUR_DCA);
    default:
        return nullptr;
    }
}

const char* cAudioCoreDM::GetChannelName(int type, UBYTE index) const
{
    const cNameColourManager* manager = NameColourManagerOfType(type, index);
    return manager ? manager->GetName(index) : nullptr;
}

void cAudioCoreDM::SetChannelName(int type, UBYTE index, const char* name)
{
    if (cNameColourManager* manager = NameColourManagerOfType(type, index))
        manager->SetName(index, name);
}

void cAudioCoreDM::SetChannelColour(int type, UBYTE index, UBYTE colour)
{
    if (colour > kMaxChannelColour)
        return;
    if (cNameColourManager* manager = NameColourManagerOfType(type, index))
        manager->SetColour(index, colour);
}

UBYTE cAudioCoreDM::GetChannelColour(int type, UBYTE index) const
{
    const cNameColourManager* manager = NameColourManagerOfType(type, index);
    return manager ? manager->GetColour(index) : 0;
}

// --- Scene safes and recall filters ----------------------------------------------------------------

void cAudioCoreDM::SetNameColourFlag(cNameColourManager* manager, UBYTE entry, UBYTE flag, bool safe)
{
    if (!manager)
        return;
    if (safe)
        manager->SetSceneSafe(entry, flag);
    else
        manager->SetRecallFilter(entry, flag);
}

void cAudioCoreDM::InputChannelFlags(UBYTE input, const sInputChannelSafeFlags& flags, bool safe)
{
    // (The input channel holder takes bytes 6-12; the mixers read bytes 0-4 from the managers.)
    if (input >= cInputMixer::kNumberOfInputs)
        return;
    cNameColourManager* names = GetNameColourManager(NAME_COLOUR_INPUT);
    SetNameColourFlag(names, input, flags.mNameColour, safe);
    if (input % 2 == 0 && mStereoLinks->mStereoLinks[input / 2] != 0)
        SetNameColourFlag(names, static_cast<UBYTE>(input + 1), flags.mNameColour, safe);
}

void cAudioCoreDM::MixChannelFlags(UBYTE bus, const sMixChannelSafeFlags& flags, bool safe)
{
    // Seam: the mix channel holder takes the record and hands byte 11 to the channel's name and
    // colour manager (and the send source select byte 8); until the holders exist the audio core
    // gives byte 11 to the manager of the bus's slot itself.
    if (bus >= kNumberOfMixSlots)
        return;
    auto apply = [&](UBYTE slot) {
        const sMixSlot& entry = mMixSlots[slot];
        SetNameColourFlag(GetNameColourManager(entry.mNameColour), entry.mNumber, flags.mNameColour, safe);
    };
    apply(bus);
    if (std::strcmp(mMixSlots[bus].mHalfWord, "Left") == 0 && bus + 1 < kNumberOfMixSlots)
        apply(static_cast<UBYTE>(bus + 1));
}

void cAudioCoreDM::FXSendFlags(UBYTE send, const sFXSendSafeFlags& flags, bool safe)
{
    // (Byte 2 goes to the FX send's send source selects.)
    const UBYTE mono = mConfiguration->mNumberOfMonoFXSends;
    if (send >= mono && send < mono + mConfiguration->mNumberOfStereoFXSends)
        SetNameColourFlag(GetNameColourManager(NAME_COLOUR_STEREO_FX_SEND), static_cast<UBYTE>(send - mono),
                          flags.mNameColour, safe);
    else
        SetNameColourFlag(GetNameColourManager(NAME_COLOUR_MONO_FX_SEND), send, flags.mNameColour, safe);
}

void cAudioCoreDM::FXReturnFlags(UBYTE half, const sFXReturnSafeFlags& flags, bool safe)
{
    // (Byte 6 goes to the two equalisers of the FX return.)
    if (half % 2 != 0)
        return;
    SetNameColourFlag(GetNameColourManager(NAME_COLOUR_FX_RETURN), static_cast<UBYTE>(half / 2), flags.mNameColour,
                      safe);
}

void cAudioCoreDM::GeneralFlags(const sGeneralSafeFlags& flags, bool safe)
{
    // (Bytes 0-3 and 8-11 go to the channel mapper, the option card, the output polarity, the
    // talkback filter, the remote-audio master node, the direct output global, the auto mic mixer
    // and the tap tempo.)
    if (mMasterNode && mMasterNode->GetMasterNode()) {
        if (safe)
            mMasterNode->GetMasterNode()->SetSceneSafe(flags.mQuorlMonitorMode != 0);
        else
            mMasterNode->GetMasterNode()->SetRecallFilter(flags.mQuorlMonitorMode != 0);
    }
    if (mOptionCardManager) {
        if (safe)
            mOptionCardManager->SetSceneSafe(flags.mIOPort != 0);
        else
            mOptionCardManager->SetRecallFilter(flags.mIOPort != 0);
    }
    if (!mGangingMaster)
        return;
    if (safe)
        mGangingMaster->SetSceneSafe(flags.mChannelGanging);
    else
        mGangingMaster->SetRecallFilter(flags.mChannelGanging);
}

bool cAudioCoreDM::IsValidPreamp(UBYTE preamp) const
{
    // (Preamps 0-47 are the remote-audio master node's inputs, 48-51 the surface mic-pres.)
    if (preamp < kNumberOfPreamps)
        return true;
    VX_REPORT_ERROR("Invalid preamp safe: %d", preamp);
    return false;
}

void cAudioCoreDM::InputChannelSceneSafeChanged(UBYTE input, const sInputChannelSafeFlags& flags)
{
    InputChannelFlags(input, flags, true);
}

void cAudioCoreDM::InputChannelRecallFilterChanged(UBYTE input, const sInputChannelSafeFlags& flags)
{
    InputChannelFlags(input, flags, false);
}

void cAudioCoreDM::MixChannelSceneSafeChanged(UBYTE bus, const sMixChannelSafeFlags& flags)
{
    MixChannelFlags(bus, flags, true);
}

void cAudioCoreDM::MixChannelRecallFilterChanged(UBYTE bus, const sMixChannelSafeFlags& flags)
{
    MixChannelFlags(bus, flags, false);
}

void cAudioCoreDM::FXReturnSceneSafeChanged(UBYTE half, const sFXReturnSafeFlags& flags)
{
    FXReturnFlags(half, flags, true);
}

void cAudioCoreDM::FXReturnRecallFilterChanged(UBYTE half, const sFXReturnSafeFlags& flags)
{
    FXReturnFlags(half, flags, false);
}

void cAudioCoreDM::FXSendSceneSafeChanged(UBYTE send, const sFXSendSafeFlags& flags)
{
    FXSendFlags(send, flags, true);
}

void cAudioCoreDM::FXSendRecallFilterChanged(UBYTE send, const sFXSendSafeFlags& flags)
{
    FXSendFlags(send, flags, false);
}

void cAudioCoreDM::FXUnitSceneSafeChanged(UBYTE unit, const sFXUnitSafeFlags& flags)
{
    if (cFXManagerDriver* driver = mFXUnits ? mFXUnits->GetDriver(unit) : nullptr)
        driver->GetNetObject()->SetSceneSafe(flags.mFXUnit != 0);
}

void cAudioCoreDM::FXUnitRecallFilterChanged(UBYTE unit, const sFXUnitSafeFlags& flags)
{
    if (cFXManagerDriver* driver = mFXUnits ? mFXUnits->GetDriver(unit) : nullptr)
        driver->GetNetObject()->SetRecallFiltered(flags.mFXUnit != 0);
}

void cAudioCoreDM::DCASceneSafeChanged(UBYTE dca, const sDCASafeFlags& flags)
{
    SetNameColourFlag(GetNameColourManager(NAME_COLOUR_DCA), dca, flags.mNameColour, true);
}

void cAudioCoreDM::DCARecallFilterChanged(UBYTE dca, const sDCASafeFlags& flags)
{
    SetNameColourFlag(GetNameColourManager(NAME_COLOUR_DCA), dca, flags.mNameColour, false);
}

void cAudioCoreDM::GeneralSceneSafeChanged(const sGeneralSafeFlags& flags)
{
    GeneralFlags(flags, true);
}

void cAudioCoreDM::GeneralRecallFilterChanged(const sGeneralSafeFlags& flags)
{
    GeneralFlags(flags, false);
}

void cAudioCoreDM::PreampSceneSafeChanged(UBYTE preamp, bool)
{
    // Seam: the preamp's scene-safe setter once the analogue inputs are built.
    IsValidPreamp(preamp);
}

void cAudioCoreDM::PreampRecallFilterChanged(UBYTE preamp, bool)
{
    // Seam: the preamp's recall-filter setter once the analogue inputs are built.
    IsValidPreamp(preamp);
}
