#include "model/audio/audiocoredm.h"

#include "model/audio/channelmapperstandin.h"
#include "model/audio/dcalevelsandmutes.h"
#include "model/audio/inputmixer.h"
#include "model/audio/loglookuptable.h"
#include "model/audio/mainpaflgains.h"
#include "model/devices/ostranedsps.h"
#include "model/devices/ostranemeteringdriver.h"
#include "model/devices/ostranemeteringsources.h"
#include "model/devices/usbmanager.h"
#include "model/scenes/scenesafemanager.h"
#include "model/scenes/scenesafemanagerset.h"
#include "net/core/errorreport.h"
#include "net/files/batterybackedsrammanager.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr char kAudioCoreMeteringName[] = "Metering Sources";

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

// The build order. Battery-backed regions follow it: never reorder, only fill placeholders.
const cAudioCoreDM::sBuildStepEntry cAudioCoreDM::kBuildSteps[kNumberOfAudioCoreBuildSteps] = {
    { AUDIO_CORE_LOG_TABLE, "Log lookup table", &cAudioCoreDM::BuildLogTable, true },
    { AUDIO_CORE_ZERO_DB_MIC_PRE, "Zero dB mic-pre", &cAudioCoreDM::BuildZerodBMicPre, false },
    { AUDIO_CORE_OPTION_CARD_MANAGER, "Option card manager", &cAudioCoreDM::BuildOptionCardManager, false },
    { AUDIO_CORE_NAME_COLOUR_MANAGERS, "Name and colour managers", &cAudioCoreDM::BuildNameColourManagers, false },
    { AUDIO_CORE_MAIN_PAFL_GAINS, "Main PAFL gains", &cAudioCoreDM::BuildMainPAFLGains, true },
    { AUDIO_CORE_DCA, "DCA levels and mutes", &cAudioCoreDM::BuildDCA, true },
    { AUDIO_CORE_GANGING_MASTER, "Channel ganging master", &cAudioCoreDM::BuildGangingMaster, false },
    { AUDIO_CORE_INPUT_MIXER, "Input mixer", &cAudioCoreDM::BuildInputMixer, true },
    { AUDIO_CORE_FX_MIXERS, "FX return and FX send mixers", &cAudioCoreDM::BuildFXMixers, false },
    { AUDIO_CORE_MIX_MIXER, "Mix mixer", &cAudioCoreDM::BuildMixMixer, false },
    { AUDIO_CORE_REFRESH_MIXERS, "DCA state pushed to the mixers", &cAudioCoreDM::RefreshMixers, true },
    { AUDIO_CORE_MONITORS, "Monitor mixer and monitor manager", &cAudioCoreDM::BuildMonitors, false },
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
      false },
    { AUDIO_CORE_CHANNEL_MAPPER, "Channel mapper", &cAudioCoreDM::BuildChannelMapper, true },
    { AUDIO_CORE_GLOBALS, "Direct output, metering sources, preamp options and FX channel types",
      &cAudioCoreDM::BuildGlobals, false },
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
    // In the order the model is taken down: (channel selector; FX channel types, preamp options,
    // metering sources global, direct output global; intermediates;) the channel mapper; (input
    // channels; mix channels and send selects; PEQ attributes; signal generator; delay settings; PFL
    // delays;) the metering driver; (monitors;) the input (and mix) mixer drivers; (FX mixers; FX
    // managers; tap tempo; ganging;) the DCA object; the main PAFL gains; the scene safe managers;
    // (name and colour managers; talkback filter; external talk attenuator; legacy delays; auto mic
    // mixer; zero-dB input; option card manager; talkback attenuator;) the log lookup table.
    delete mChannelMapper;
    mChannelMapper = nullptr;
    delete mMeteringDriver;
    mMeteringDriver = nullptr;
    delete mInputMixerDriver;
    mInputMixerDriver = nullptr;
    delete mDCALevelsAndMutes;
    mDCALevelsAndMutes = nullptr;
    delete mMainPAFLGains;
    mMainPAFLGains = nullptr;
    mSceneSafeManagers.reset();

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
    // When register 0x10 of the USB device reads nonzero: cOptionCardManager (USB manager, SRAM).
}

void cAudioCoreDM::BuildNameColourManagers()
{
    // The 13 cNameColourManager (name, channels, default colour, "", SRAM, first number 1) in the
    // order of eNameColourManager: inputs 48/2, mono groups 30/4, stereo groups 15/4, mono auxes
    // 30/6, stereo auxes 15/6, mono FX sends 8/6, stereo FX sends 8/6, mains 3/3, mono matrices 20/5,
    // stereo matrices 10/5, FX returns 8/2, DCAs 16/1, monitors 2/1; then the monitor entries are
    // named "Wedge" and "IEM".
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
    // cChannelGangingMaster (this, SRAM, mixer configuration) "Channel Ganging"; the input mixer
    // driver below then gets it in place of null.
}

void cAudioCoreDM::BuildInputMixer()
{
    mInputMixerDriver = new cInputMixerDriver(mSRAMManager, mDCALevelsAndMutes, nullptr, mConfiguration, mStereoLinks);
}

void cAudioCoreDM::BuildFXMixers()
{
    // For n = 1 to 4: "FX Return Mixer %02d" then "FX Send Mixer %02d", each with the SRAM manager,
    // the DCA object, gDSPTable[11 + n] and index n - 1.
}

void cAudioCoreDM::BuildMixMixer()
{
    // cMixMixerDriver (SRAM, DCA object, ganging master).
}

void cAudioCoreDM::RefreshMixers()
{
    mDCALevelsAndMutes->RefreshMixers();
}

void cAudioCoreDM::BuildMonitors()
{
    // The monitor mixer driver on DSP 11; the monitor manager driver with the input mixer, the FX
    // return mixer drivers, the mix mixer and the FX send mixer drivers.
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
    // The ganging master relinks every gang; "FX Global Tap Tempo" on DSP 11; the eight FX manager
    // drivers, driver n on gDSPTable[12 + n / 2] with the tap tempo.
}

void cAudioCoreDM::BuildChannelMapper()
{
    mChannelMapper = new cChannelMapperStandIn;
}

void cAudioCoreDM::BuildGlobals()
{
    // The direct output global; "Global Metering Sources"; the preamp option manager; "FX Channels
    // Types Name".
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
    // When the option card manager exists: its card's set-up objects.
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

    // 5. The scene safe manager (and the channel selector, the ganging master and the channel
    //    mapper driver; the channel selector again; the mix legacy delay) follow.
    if (mSceneSafeManagers)
        mSceneSafeManagers->GetSceneSafeManager()->MixerConfigurationChanged();
}

void cAudioCoreDM::ApplyStereoLinkChange(const sInputConfigurationSettings& old)
{
    // 1.-2. (The input intermediates go, with the attenuator links of the pairs linked before.)
    // 3. (Ganging;) the input intermediates again; the input mixer re-applies the links (and the
    //    automatic mic mixer, the channel selector, the channel mapper and every input channel's
    //    direct output follow).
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
