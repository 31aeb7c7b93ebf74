/*
 * Builds the audio side of the model from a fixed list of steps and then keeps it in line with
 * configuration changes. The constructor runs the table from top to bottom: later steps receive
 * pointers to objects that earlier ones made, and battery-backed memory is handed out along the
 * way. A change of mixer configuration or stereo links takes down part of the objects and builds
 * them again, reading the new settings through pointers whose targets stay with the caller. The
 * remaining methods pass names, colours, scene safes and recall filters on to the object that
 * holds them, and skip holders that do not exist.
 */
#include "model/audio/audiocoredm.h"

#include "model/audio/automicmixer.h"
#include "model/audio/channelganging.h"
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
#include "model/channels/channelmapper.h"
#include "model/channels/channelmapperusbdriver.h"
#include "model/channels/inputchannel.h"
#include "model/channels/insert.h"
#include "model/channels/mixchannel.h"
#include "model/channels/sendsourceselect.h"
#include "model/devices/dspm5637x.h"
#include "model/devices/kivsurfacemicpredriver.h"
#include "model/devices/optioncardmanager.h"
#include "model/devices/ostranedsps.h"
#include "model/devices/ostranemeteringdriver.h"
#include "model/devices/ostranemeteringsources.h"
#include "model/devices/preampoptionmanager.h"
#include "model/devices/quorlmasternode.h"
#include "model/devices/quorlmasternodedriver.h"
#include "model/devices/signalgenerator.h"
#include "model/devices/usbmanager.h"
#include "model/devices/zerodbinput.h"
#include "model/fx/fxchannelstypes.h"
#include "model/fx/fxchannelstypes.h"
#include "model/fx/fxglobaltaptempo.h"
#include "model/fx/fxmanagerdriver.h"
#include "model/fx/fxmanagerdriver.h"
#include "model/fx/fxmanagernetobject.h"
#include "model/fx/fxmanagernetobject.h"
#include "model/fx/fxunitset.h"
#include "model/fx/fxunitset.h"
#include "model/processing/channelprocessingnames.h"
#include "model/processing/compressorintermediate.h"
#include "model/processing/delaydriver.h"
#include "model/processing/delayintermediate.h"
#include "model/processing/delaysettings.h"
#include "model/processing/digitalattenuator.h"
#include "model/processing/digitalattenuatordriver.h"
#include "model/processing/directoutputglobal.h"
#include "model/processing/gateintermediate.h"
#include "model/processing/graphiceqintermediate.h"
#include "model/processing/highpassfilterintermediate.h"
#include "model/processing/legacydelay.h"
#include "model/processing/outputpolarity.h"
#include "model/processing/parametriceqdriver.h"
#include "model/processing/parametriceqintermediate.h"
#include "model/processing/peqattributesnetobject.h"
#include "model/scenes/scenesafemanager.h"
#include "model/scenes/scenesafemanagerset.h"
#include "model/selection/channelselector.h"
#include "model/selection/channelsourcelookup.h"
#include "net/core/errorreport.h"
#include "net/core/systembuilder.h"
#include "net/files/batterybackedsrammanager.h"
#include "net/records/audiocoreobjectnames.h"
#include "net/records/bustypewords.h"
#include "net/records/mixerparameters.h"
#include "net/records/namecolourparameters.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

namespace {

constexpr auto& kAudioCoreMeteringName = sAudioCoreObjectNames::kMeteringSources;
constexpr UBYTE kAudioCoreMonitorDSP = 11;
constexpr UBYTE kAudioCoreFirstEffectDSP = 12;
constexpr UWORD kAudioCoreMailboxEquate = 206;
constexpr UWORD kAudioCoreExternalTalkEquate = 200;
constexpr UWORD kAudioCoreTalkbackFilterEquate = 204;
constexpr UWORD kAudioCoreTalkbackAttenuatorEquate = 205;
constexpr UWORD kAudioCoreFXReturnEQEquate = 193;
constexpr auto& kAudioCoreInputPEQAttributes = sAudioCoreObjectNames::kInputPEQAttributes;
constexpr auto& kAudioCoreMixPEQAttributes = sAudioCoreObjectNames::kMixPEQAttributes;
constexpr auto& kAudioCoreTalkbackFilterName = sAudioCoreObjectNames::kTalkbackHighpassFilter;
constexpr double kAudioCoreFilterNormalisation = 2.0;
constexpr double kAudioCoreEQNormalisation = 8.0;
// Room for a formatted object name with its terminator. snprintf cuts a longer one off, and since
// objects are linked by name, two names cut to the same text could not be told apart.
constexpr int kAudioCoreNameSize = 96;

// The name and colour managers in the order of eNameColourManager: the manager, its default colour.
struct sAudioCoreNameColour
{
    // A reference, so the constant table can point at the name records without copying them; they
    // need static storage for that.
    const sNameColourManagerName& mManager;
    UBYTE mColour;
};

// The row number doubles as the index into mNameColourManagers, so a row has to stay at the
// position of its enumerator.
constexpr sAudioCoreNameColour kAudioCoreNameColours[cAudioCoreDM::kNumberOfNameColourManagers] = {
    { sNameColourManagerParameters::kInput, 2 },        { sNameColourManagerParameters::kMonoGroup, 4 },
    { sNameColourManagerParameters::kStereoGroup, 4 },  { sNameColourManagerParameters::kMonoAux, 6 },
    { sNameColourManagerParameters::kStereoAux, 6 },    { sNameColourManagerParameters::kMonoFXSend, 6 },
    { sNameColourManagerParameters::kStereoFXSend, 6 }, { sNameColourManagerParameters::kMain, 3 },
    { sNameColourManagerParameters::kMonoMatrix, 5 },   { sNameColourManagerParameters::kStereoMatrix, 5 },
    { sNameColourManagerParameters::kFXReturn, 2 },     { sNameColourManagerParameters::kDCA, 1 },
    { sNameColourManagerParameters::kMonitor, 1 },
};

// The monitor channels are named at every start.
constexpr const char* kAudioCoreMonitorNames[] = { "Wedge", "IEM" };

// One mix type in mix bus order, for the slot plan and the reset rule.
struct sAudioCoreMixType
{
    eChannelStripType mType;
    const char* mWord;
    // A stereo mix takes two neighbouring slots, left first; a mono mix takes one.
    bool mStereo;
    cAudioCoreDM::eNameColourManager mNameColour;
    // The right half has no name/colour manager of its own.
    bool mRightWithoutManager;
};

// The row order is the mix bus order. FirstChangedMixBus walks its counts in the same order, so
// the two tables have to change together, otherwise the wrong channels are reset after a
// configuration change.
constexpr sAudioCoreMixType kAudioCoreMixTypes[] = {
    { STRIP_MONO_GROUP, sBusTypeWords::kMonoGroup, false, cAudioCoreDM::NAME_COLOUR_MONO_GROUP, false },
    { STRIP_STEREO_GROUP, sBusTypeWords::kStereoGroup, true, cAudioCoreDM::NAME_COLOUR_STEREO_GROUP, true },
    { STRIP_MONO_AUX, sBusTypeWords::kMonoAux, false, cAudioCoreDM::NAME_COLOUR_MONO_AUX, false },
    { STRIP_STEREO_AUX, sBusTypeWords::kStereoAux, true, cAudioCoreDM::NAME_COLOUR_STEREO_AUX, false },
    { STRIP_MAIN_LR, "Main", true, cAudioCoreDM::NAME_COLOUR_MAIN, false },
    { STRIP_MONO_MATRIX, sBusTypeWords::kMonoMatrix, false, cAudioCoreDM::NAME_COLOUR_MONO_MATRIX, false },
    { STRIP_STEREO_MATRIX, sBusTypeWords::kStereoMatrix, true, cAudioCoreDM::NAME_COLOUR_STEREO_MATRIX, true },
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
        // A main mix counts once whatever its mode; PlanMixSlots turns that one into Left and
        // Right.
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
    // A mode other than none and plain left/right adds two mono mains, which follow the stereo
    // main in both slot plans.
    return c.mMainMixMode != MAIN_MIX_NONE && c.mMainMixMode != MAIN_MIX_LR;
}

// The linking groups of the parts that are built again under the same names: their queued links
// are dropped before they go (cLinkingGroupScope).
constexpr UWORD kMixSideLinks = 0x4101;
// A tag of its own, so that dropping the queued links of the input intermediates leaves those of
// the mix side in the queue, and the other way round.
constexpr UWORD kInputIntermediateLinks = 0x4102;

} // namespace

// Effect unit u returns into pair u & 1 of FX return mixer u / 2 and is fed by send u & 1 of FX
// send mixer u / 2.
class cAudioCoreDM::cFXMixerSwitches : public cFXChannelsTypesHost
{
public:
    // Holds a plain reference back to the core that owns it. The mixers are looked up at call time
    // and not stored, so a mixer that does not exist is simply skipped.
    explicit cFXMixerSwitches(cAudioCoreDM& core)
        : mCore(core)
    {
    }
    void EnableFXReturn(UBYTE unit, bool enabled) override
    {
        // Unit 5 gives mixer 5 / 2 = 2 and pair 5 & 1 = 1.
        if (cFXMixerDriver* driver = mCore.GetFXMixerDriver(static_cast<UBYTE>(unit / 2)))
            driver->SetPairEnabled(static_cast<UBYTE>(unit & 1), enabled);
    }
    void EnableFXSend(UBYTE unit, bool enabled) override
    {
        // The sends use the same split as the returns, so unit 5 is fed by send 1 of send mixer 2.
        if (cFXSendMixerDriver* driver = mCore.GetFXSendMixerDriver(static_cast<UBYTE>(unit / 2)))
            driver->SetSendEnabled(static_cast<UBYTE>(unit & 1), enabled);
    }
    void EnableFXUnit(UBYTE, bool) override {} // the unit set switches its own drivers

private:
    cAudioCoreDM& mCore;
};

// The build order. Battery-backed regions follow it: never reorder; a new object goes into a step of its own.
const cAudioCoreDM::sBuildStepEntry cAudioCoreDM::kBuildSteps[kNumberOfAudioCoreBuildSteps] = {
    { AUDIO_CORE_LOG_TABLE, "Log lookup table", &cAudioCoreDM::BuildLogTable },
    { AUDIO_CORE_ZERO_DB_MIC_PRE, "Zero dB mic-pre", &cAudioCoreDM::BuildZerodBMicPre },
    { AUDIO_CORE_OPTION_CARD_MANAGER, "Option card manager", &cAudioCoreDM::BuildOptionCardManager },
    { AUDIO_CORE_NAME_COLOUR_MANAGERS, "Name and colour managers", &cAudioCoreDM::BuildNameColourManagers },
    { AUDIO_CORE_MAIN_PAFL_GAINS, "Main PAFL gains", &cAudioCoreDM::BuildMainPAFLGains },
    { AUDIO_CORE_DCA, "DCA levels and mutes", &cAudioCoreDM::BuildDCA },
    { AUDIO_CORE_GANGING_MASTER, "Channel ganging master", &cAudioCoreDM::BuildGangingMaster },
    { AUDIO_CORE_INPUT_MIXER, "Input mixer", &cAudioCoreDM::BuildInputMixer },
    { AUDIO_CORE_FX_MIXERS, "FX return and FX send mixers", &cAudioCoreDM::BuildFXMixers },
    { AUDIO_CORE_MIX_MIXER, "Mix mixer", &cAudioCoreDM::BuildMixMixer },
    { AUDIO_CORE_REFRESH_MIXERS, "DCA state pushed to the mixers", &cAudioCoreDM::RefreshMixers },
    { AUDIO_CORE_MONITORS, "Monitor mixer and monitor manager", &cAudioCoreDM::BuildMonitors },
    { AUDIO_CORE_EXTERNAL_TALK_ATTENUATOR, "External talk to PAFL attenuator",
      &cAudioCoreDM::BuildExternalTalkAttenuator },
    { AUDIO_CORE_TALKBACK_FILTER, "Talkback high-pass filter", &cAudioCoreDM::BuildTalkbackFilter },
    { AUDIO_CORE_METERING, "Metering sources", &cAudioCoreDM::BuildMetering },
    { AUDIO_CORE_SIGNAL_GENERATOR_AND_DELAYS, "Signal generator, delay settings and PFL delays",
      &cAudioCoreDM::BuildSignalGeneratorAndDelays },
    { AUDIO_CORE_PEQ_ATTRIBUTES, "PEQ attributes", &cAudioCoreDM::BuildPEQAttributes },
    { AUDIO_CORE_INPUT_CHANNELS, "Input channels", &cAudioCoreDM::BuildInputChannels },
    { AUDIO_CORE_INPUT_INTERMEDIATES, "Input intermediates", &cAudioCoreDM::BuildInputIntermediates },
    { AUDIO_CORE_FX_RETURN_EQUALISERS, "FX return equalisers", &cAudioCoreDM::BuildFXReturnEqualisers },
    { AUDIO_CORE_SAVE_SRAM_POSITION, "Mix side SRAM position", &cAudioCoreDM::SaveSRAMPosition },
    { AUDIO_CORE_MIX_CHANNELS, "Mix channels and send source selects", &cAudioCoreDM::BuildMixChannels },
    { AUDIO_CORE_MIX_INTERMEDIATES, "Mix intermediates", &cAudioCoreDM::BuildMixIntermediates },
    { AUDIO_CORE_GANGS_AND_FX_UNITS, "Gang links, tap tempo and FX managers", &cAudioCoreDM::BuildGangsAndFXUnits },
    { AUDIO_CORE_CHANNEL_MAPPER, "Channel mapper", &cAudioCoreDM::BuildChannelMapper },
    { AUDIO_CORE_GLOBALS, "Direct output, metering sources, preamp options and FX channel types",
      &cAudioCoreDM::BuildGlobals },
    { AUDIO_CORE_SCENE_SAFE_MANAGERS, "Scene safe managers and the default recall filter file",
      &cAudioCoreDM::BuildSceneSafeManagers },
    { AUDIO_CORE_TALKBACK_ATTENUATOR, "Talkback attenuator", &cAudioCoreDM::BuildTalkbackAttenuator },
    { AUDIO_CORE_LEGACY_DELAYS, "Legacy delays", &cAudioCoreDM::BuildLegacyDelays },
    { AUDIO_CORE_AUTO_MIC_MIXER, "Automatic mic mixer", &cAudioCoreDM::BuildAutoMicMixer },
    { AUDIO_CORE_CHANNEL_SELECTOR, "Channel selector", &cAudioCoreDM::BuildChannelSelector },
    { AUDIO_CORE_OPTION_CARD_OBJECTS, "Option card set-up objects", &cAudioCoreDM::BuildOptionCardObjects },
    { AUDIO_CORE_BOARD_LINES, "Board lines 14, 13 and 12", &cAudioCoreDM::RaiseBoardLines },
};

// The pointers are stored and the settings are not copied, so the caller has to keep them alive as
// long as this object. The change methods count on this: by the time they run, mConfiguration and
// mStereoLinks already show the new settings.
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
    // Static, because the members keep pointing at these defaults after the constructor returns. A
    // null argument thus means value-initialised settings, and the code below can dereference both
    // pointers without a check.
    static const sMixerConfigurationSettings kNoConfiguration {};
    static const sInputConfigurationSettings kNoLinks {};
    if (!mConfiguration)
        mConfiguration = &kNoConfiguration;
    if (!mStereoLinks)
        mStereoLinks = &kNoLinks;
    // Runs the steps in table order. A step may use what earlier rows made, and it must not rely
    // on a later row.
    for (const sBuildStepEntry& entry : kBuildSteps) {
        // The record is stored under the step's enumerator, together with the allocated size
        // before and after the step. The difference is what the step reserved: 4000 before and
        // 4600 after means 600 bytes. Without an SRAM manager both ends are 0.
        sBuildStepRecord& record = mSteps[entry.mStep];
        record.mRan = true;
        record.mSRAMStart = AllocatedSRAM();
        (this->*entry.mRun)();
        record.mSRAMEnd = AllocatedSRAM();
    }
}

cAudioCoreDM::~cAudioCoreDM()
{
    // In the order the model is taken down: the channel selector; FX channel types, preamp options,
    // the metering sources global, the direct output global; the intermediates; the channel
    // mapper; the input channels; the mix channels and send selects; the PEQ attributes; the signal
    // generator; the delay settings; the PFL delays; the metering driver; the monitor manager and
    // monitor mixer; the input and mix mixer drivers; (FX mixers;) the FX managers and tap tempo;
    // the ganging master; the DCA object; the main PAFL gains; the scene safe managers; the name and
    // colour managers; the talkback filter; the external talk attenuator; the legacy delays; the auto
    // mic mixer; the zero-dB input, (the option card manager,) the talkback attenuator; the log table.
    auto destroy = [](auto*& object) {
        // For members held by raw pointer. Clearing the pointer makes the getters return null for
        // the rest of the teardown and makes a second call harmless, since deleting null does
        // nothing.
        delete object;
        object = nullptr;
    };
    // Comes first because the channel mapper and the preamp options hold callbacks into the
    // selector, and both still exist here to be told to let go of them.
    DestroyChannelSelector();
    mPreAmpOptions.reset();
    destroy(mMeteringSourcesGlobal);
    mDirectOutputGlobal.reset();
    // The intermediates go before the channels whose processing objects they name.
    DestroyInputIntermediates();
    for (sFXReturnEqualisers& equalisers : mFXReturnEqualisers) {
        equalisers.mIntermediate.reset();
        equalisers.mLeft.reset();
        equalisers.mRight.reset();
    }
    // The mapper was given this object as the target of its requests about inserts and
    // attenuators, and it goes before the channels those requests reach.
    mChannelMapperDriver.reset();
    for (std::unique_ptr<cInputChannel>& channel : mInputChannels)
        channel.reset();
    DestroyMixSide();
    mInputPEQAttributes.reset();
    mMixPEQAttributes.reset();
    mSignalGenerator.reset();
    mDelaySettings.reset();
    for (std::unique_ptr<cPFLDelayDriver>& delay : mPFLDelays)
        delay.reset();
    destroy(mMeteringDriver);
    destroy(mMonitorManagerDriver);
    destroy(mMonitorMixerDriver);
    destroy(mInputMixerDriver);
    destroy(mMixMixerDriver);
    for (UBYTE index = 0; index < kNumberOfFXMixers; ++index) {
        destroy(mFXMixerDrivers[index]);
        destroy(mFXSendMixerDrivers[index]);
    }
    // The FX units were handed a raw pointer to the mixer switches, so they go first and the
    // switches after them.
    mFXUnits.reset();
    mFXMixerSwitches.reset();
    // The input and mix mixer drivers were built with pointers to the ganging master and the DCA
    // object, so these two outlive them.
    destroy(mGangingMaster);
    destroy(mDCALevelsAndMutes);
    destroy(mMainPAFLGains);
    mSceneSafeManagers.reset();
    for (cNameColourManager*& manager : mNameColourManagers)
        destroy(manager);
    mTalkbackFilterIntermediate.reset();
    mTalkbackFilter.reset();
    mExternalTalkAttenuator.reset();
    mInputLegacyDelay.reset();
    mMixLegacyDelay.reset();
    mPFLLegacyDelay.reset();
    mAutoMicMixer.reset();
    mZerodBInput.reset();
    mTalkbackAttenuator.reset();
    mOptionCardManager.reset();

    if (mLogLookupTable) {
        // The lookup function and the global entry pointer both lead into the table, so they are
        // withdrawn before the table is freed.
        cOstraneMeteringSources::SetLevelLookup(nullptr);
        // The global is cleared just when it still points at this object's table; if another table
        // has been published since, that one stays in place.
        if (gLogLookupTable.load() == mLogLookupTable->GetEntries())
            gLogLookupTable.store(nullptr);
        mLogLookupTable.reset();
    }
}

void cAudioCoreDM::DestroyInputIntermediates()
{
    // Assigning an empty row frees the objects it held. Rows that are already empty, such as the
    // right input of a linked pair, pass through unchanged.
    for (sInputIntermediates& row : mInputIntermediates)
        row = sInputIntermediates {};
}

void cAudioCoreDM::DestroyMixSide()
{
    // Intermediates first, then the mix channels they refer to by name, then the send source
    // selects. The destructor and ApplyMixerConfigurationChange both use this, and the latter
    // builds the three again afterwards.
    for (sMixIntermediates& row : mMixIntermediates)
        row = sMixIntermediates {};
    for (std::unique_ptr<cMixChannel>& channel : mMixChannels)
        channel.reset();
    for (std::unique_ptr<cSendSourceSelectDriver>& select : mSendSelects)
        select.reset();
}

std::size_t cAudioCoreDM::AllocatedSRAM() const
{
    // Without an SRAM manager the position counts as 0, so the build records and the saved mix
    // side position are 0 as well.
    return mSRAMManager ? mSRAMManager->GetAllocatedSize() : 0;
}

cInputMixer* cAudioCoreDM::GetInputMixer() const
{
    // Null until the input mixer step has run and again once the destructor has deleted the
    // driver, so callers need to check.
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

cChannelMapper* cAudioCoreDM::GetChannelMapper() const
{
    return mChannelMapperDriver ? mChannelMapperDriver->GetChannelMapper() : nullptr;
}

cInputChannel* cAudioCoreDM::GetInputChannel(int input) const
{
    // The argument is a signed int, hence the test against 0 as well. An input outside the range
    // gives null and no error report.
    return input >= 0 && input < kNumberOfInputs ? mInputChannels[static_cast<std::size_t>(input)].get() : nullptr;
}

cMixChannel* cAudioCoreDM::GetMixChannel(int slot) const
{
    return slot >= 0 && slot < kNumberOfMixSlots ? mMixChannels[static_cast<std::size_t>(slot)].get() : nullptr;
}

cSendSourceSelectDriver* cAudioCoreDM::GetSendSourceSelect(int slot) const
{
    return slot >= 0 && slot < kNumberOfSendSlots ? mSendSelects[static_cast<std::size_t>(slot)].get() : nullptr;
}

cInsertIntermediate* cAudioCoreDM::GetInputInsertIntermediate(int input) const
{
    // Null also for the right input of a linked pair, since the pair shares the intermediate in
    // its left row: with inputs 4 and 5 linked, 4 returns the object and 5 returns null.
    return input >= 0 && input < kNumberOfInputs ? mInputIntermediates[static_cast<std::size_t>(input)].mInsert.get()
                                                 : nullptr;
}

cInsertIntermediate* cAudioCoreDM::GetMixInsertIntermediate(int slot) const
{
    // The same holds for mix buses: the right bus of a stereo pair has an empty row, and its left
    // bus holds the shared object.
    return slot >= 0 && slot < kNumberOfMixSlots ? mMixIntermediates[static_cast<std::size_t>(slot)].mInsert.get()
                                                 : nullptr;
}

// --- Build steps -----------------------------------------------------------------------------

void cAudioCoreDM::BuildLogTable()
{
    // The table is complete before its entries are published through the global and before the
    // metering sources receive the lookup function.
    mLogLookupTable = std::make_unique<cLogLookupTable>();
    gLogLookupTable.store(mLogLookupTable->GetEntries());
    cOstraneMeteringSources::SetLevelLookup(&cLogLookupTable::Lookup);
}

void cAudioCoreDM::BuildZerodBMicPre()
{
    mZerodBInput = std::make_unique<cZerodBInput>();
}

void cAudioCoreDM::BuildOptionCardManager()
{
    // The manager is created just when both managers exist and the option slot register reads
    // non-zero. Otherwise the pointer stays null, which BuildOptionCardObjects and GeneralFlags
    // check for.
    if (mUSBManager && mSRAMManager && mUSBManager->ReadRegister(kOptionSlotRegister) != 0)
        mOptionCardManager = std::make_unique<cOptionCardManager>(mUSBManager, *mSRAMManager);
}

void cAudioCoreDM::BuildNameColourManagers()
{
    for (int i = 0; i < kNumberOfNameColourManagers; ++i) {
        // One index serves the enum, the constant table and the member array.
        const sAudioCoreNameColour& entry = kAudioCoreNameColours[i];
        const sNameColourManagerName& manager = entry.mManager;
        mNameColourManagers[i] =
            new cNameColourManager(manager.mObjectName, manager.mChannels, entry.mColour, "", mSRAMManager, 1);
    }
    // The names are written after construction, so they replace whatever the manager holds for
    // these channels at that point.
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
    // Built before the input and mix mixers because both take this pointer. It also receives the
    // addresses of the live settings, which lets it be told later just that they changed.
    mGangingMaster = new cChannelGangingMaster(mSRAMManager, mConfiguration, mStereoLinks);
}

void cAudioCoreDM::BuildInputMixer()
{
    // Needs the DCA object and the ganging master from the two steps before.
    mInputMixerDriver =
        new cInputMixerDriver(mSRAMManager, mDCALevelsAndMutes, mGangingMaster, mConfiguration, mStereoLinks);
}

void cAudioCoreDM::BuildFXMixers()
{
    // For n = 1 to 4: "FX Return Mixer %02d" then "FX Send Mixer %02d", each with the SRAM manager,
    // the DCA object, gDSPTable[11 + n] and index n - 1.
    for (UBYTE index = 0; index < kNumberOfFXMixers; ++index) {
        // Mixer index 0 to kNumberOfFXMixers - 1 maps to consecutive DSPs from the first effect
        // DSP on, and the return and send mixers of one index share a DSP. The object names count
        // from 1, so index 0 is called number 1.
        cDSPM5637x* dsp = gDSPTable[cFXUnitSet::kFirstEffectDSP + index];
        char name[32];
        std::snprintf(name, sizeof name, sFXReturnMixerParameters::kObjectNameFormat, index + 1);
        mFXMixerDrivers[index] = new cFXMixerDriver(name, mSRAMManager, mDCALevelsAndMutes, dsp, index, mConfiguration);
        std::snprintf(name, sizeof name, sFXSendMixerParameters::kObjectNameFormat, index + 1);
        mFXSendMixerDrivers[index] = new cFXSendMixerDriver(name, mSRAMManager, mDCALevelsAndMutes, dsp, index);
    }
}

cFXMixerDriver* cAudioCoreDM::GetFXMixerDriver(UBYTE index) const
{
    // The index is unsigned, so one comparison covers the range. The mixer switches depend on the
    // null result for a unit without a mixer.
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
    // This step creates nothing. It has to follow the input, FX and mix mixer steps so that the
    // DCA state reaches mixers that already exist.
    mDCALevelsAndMutes->RefreshMixers();
}

void cAudioCoreDM::BuildMonitors()
{
    // Built before the monitor manager, and on the DSP that the talkback filter and the two
    // attenuators also use.
    mMonitorMixerDriver = new cMonitorMixerDriver(gDSPTable[kAudioCoreMonitorDSP], mSRAMManager, mDCALevelsAndMutes);
    // Every mixer holds its listen feed off while a monitor source is selected: the input mixer, the
    // four FX return and four FX send mixers (built in the step before) and the mix mixer.
    sMonitorMixers mixers;
    // Collects the mixers made by earlier steps. A mixer moved to a later row of the build table
    // would be null here and would not reach the monitor manager.
    mixers.mInputMixer = GetInputMixer();
    for (UBYTE index = 0; index < kNumberOfFXMixers; ++index) {
        if (mFXMixerDrivers[index])
            mixers.mFXReturnMixers[index] = mFXMixerDrivers[index]->GetFXMixer();
        if (mFXSendMixerDrivers[index])
            mixers.mFXSendMixers[index] = mFXSendMixerDrivers[index]->GetMixer();
    }
    mixers.mMixMixer = GetMixMixer();
    // The manager receives the collected pointers once, at construction.
    // ApplyMixerConfigurationChange keeps the mixer drivers and informs them of the change, so it
    // has no need to collect the pointers again.
    mMonitorManagerDriver = new cMonitorManagerDriver(mixers);
}

void cAudioCoreDM::BuildExternalTalkAttenuator()
{
    // The position in the DSP comes from an equate looked up by number at build time.
    mExternalTalkAttenuator = std::make_unique<cDigitalAttenuatorDriver>(
        sAudioCoreObjectNames::kExternalTalkAttenuator, gDSPTable[kAudioCoreMonitorDSP],
        cOstraneDSPs::GetEquateValue(kAudioCoreExternalTalkEquate), mSRAMManager, cDigitalAttenuatorDriver::kInputOffset);
}

void cAudioCoreDM::BuildTalkbackFilter()
{
    // The driver comes first and the intermediate second; the two are tied together by the
    // filter's object name, which both receive.
    mTalkbackFilter = std::make_unique<cParametricEQDriver>(
        kAudioCoreTalkbackFilterName, 1, gDSPTable[kAudioCoreMonitorDSP], cOstraneDSPs::GetEquateValue(kAudioCoreMailboxEquate),
        cOstraneDSPs::GetEquateValue(kAudioCoreTalkbackFilterEquate), mSRAMManager);
    // The null after the filter's name is the place of a second, right-hand object: this filter
    // has no stereo partner.
    mTalkbackFilterIntermediate = std::make_unique<cParametricEqIntermediate>(
        sAudioCoreObjectNames::kTalkbackHighpassFilterIntermediate, 1, kAudioCoreTalkbackFilterName, nullptr,
        kAudioCoreFilterNormalisation, false, true, nullptr);
}

void cAudioCoreDM::BuildMetering()
{
    // Not polled by the USB manager: the meter block is read only where a device delivers one.
    mMeteringDriver = new cOstraneMeteringDriver(kAudioCoreMeteringName, mUSBManager);
}

void cAudioCoreDM::BuildSignalGeneratorAndDelays()
{
    mSignalGenerator = std::make_unique<cSignalGeneratorDriver>(mSRAMManager);
    mDelaySettings = std::make_unique<cDelaySettings>(mSRAMManager);
    for (UBYTE pfl = 0; pfl < 2; ++pfl) {
        char name[kAudioCoreNameSize];
        // Object names count from 1 while the driver takes the index from 0, so index 0 belongs to
        // the delay with number 1 in its name.
        std::snprintf(name, sizeof name, sChannelProcessingNames::kPFLDelayFormat, pfl + 1);
        mPFLDelays[pfl] = std::make_unique<cPFLDelayDriver>(name, pfl, mSRAMManager);
    }
}

void cAudioCoreDM::BuildPEQAttributes()
{
    // Separate attribute objects for inputs and mixes. The equaliser intermediates built later
    // refer to them by these names, and the FX return equalisers use the input one.
    mInputPEQAttributes = std::make_unique<cPEQAttributesNetObject>(kAudioCoreInputPEQAttributes, mSRAMManager, false);
    mMixPEQAttributes = std::make_unique<cPEQAttributesNetObject>(kAudioCoreMixPEQAttributes, mSRAMManager, false);
}

void cAudioCoreDM::BuildInputChannels()
{
    // Every input gets its own channel object whether it is linked or not; linking shows in the
    // intermediates, which a linked pair shares.
    for (UBYTE input = 0; input < kNumberOfInputs; ++input)
        mInputChannels[input] = std::make_unique<cInputChannel>(input, mSRAMManager, mStereoLinks);
}

void cAudioCoreDM::BuildInputIntermediates()
{
    // The links queued while this scope lives carry the input group's tag, so
    // ApplyStereoLinkChange can drop those still waiting before the objects they name are deleted.
    const cLinkingGroupScope group(kInputIntermediateLinks);
    // Per input, or per stereo-linked pair at its even input (with the pair's attenuators linked
    // left to right): one intermediate of each kind, named after the first input.
    mIntermediateLinks = *mStereoLinks;
    // The links in force are copied just above, because ApplyStereoLinkChange later has to undo
    // exactly the attenuator links made here, whatever the live settings say by then.
    for (int input = 0; input < kNumberOfInputs;) {
        // Pairs start at even inputs. With pair 2 linked, input 4 handles 4 and 5 together and the
        // loop goes on at 6; unlinked, 4 and 5 get a row each.
        const bool pair = input % 2 == 0 && mStereoLinks->mStereoLinks[input / 2] != 0;
        char left[kAudioCoreNameSize];
        char right[kAudioCoreNameSize];
        char name[kAudioCoreNameSize];
        if (pair) {
            // The buffers left and right first hold the attenuator names for the pair link and are
            // then reused for the names of the processing objects.
            InputAttenuatorName(left, sizeof left, input);
            InputAttenuatorName(right, sizeof right, input + 1);
            LinkPairAttenuators(left, right, false);
        }
        // Fills the three shared buffers for one kind of processing and returns the right name, or
        // null for a single input. For a pair at input 4 the names carry the numbers 5 and 6, and
        // the intermediate is named after the left object plus a suffix.
        auto names = [&](const char* format) {
            std::snprintf(left, sizeof left, format, input + 1);
            std::snprintf(right, sizeof right, format, input + 2);
            std::snprintf(name, sizeof name, "%s%s", left, sChannelProcessingNames::kIntermediateSuffix);
            return pair ? right : nullptr;
        };
        // The row of the pair's first input holds the shared objects; the row of the second stays
        // empty.
        sInputIntermediates& row = mInputIntermediates[static_cast<std::size_t>(input)];
        // The names are made in a statement of their own before each construction: inside the
        // argument list the order of evaluation would not be fixed, so name and left might be read
        // before they were written. Each further call overwrites the buffers, so the object has to
        // be built before the next one.
        const char* second = names(sChannelProcessingNames::kInputHighpassFilter);
        row.mHighPassFilter = std::make_unique<cHighPassFilterIntermediate>(name, left, second);
        second = names(sChannelProcessingNames::kInputGateFilter);
        row.mGateSideChainFilter = std::make_unique<cParametricEqIntermediate>(name, 2, left, second,
                                                                               kAudioCoreFilterNormalisation, false,
                                                                               true, nullptr);
        second = names(sChannelProcessingNames::kInputGate);
        row.mGate = std::make_unique<cGateIntermediate>(name, left, second);
        second = names(sChannelProcessingNames::kInputPEQ);
        // The main equaliser has four bands and uses the shared attribute object; the gate and
        // compressor side-chain filters have two bands and pass null for it.
        row.mParametricEQ = std::make_unique<cParametricEqIntermediate>(
            name, 4, left, second, kAudioCoreEQNormalisation, false, true, kAudioCoreInputPEQAttributes);
        second = names(sChannelProcessingNames::kInputCompressorFilter);
        row.mCompressorSideChainFilter = std::make_unique<cParametricEqIntermediate>(
            name, 2, left, second, kAudioCoreFilterNormalisation, false, true, nullptr);
        second = names(sChannelProcessingNames::kInputCompressor);
        row.mCompressor = std::make_unique<cCompressorIntermediate>(name, left, second);
        second = names(sChannelProcessingNames::kInputInsert);
        row.mInsert = std::make_unique<cInsertIntermediate>(name, left, second);
        second = names(sChannelProcessingNames::kInputDelay);
        row.mDelay = std::make_unique<cDelayIntermediate>(name, left, second, cDelayDriver::kLongestSingleDelay);
        // Skips the right input of a pair, which has just been covered.
        input += pair ? 2 : 1;
    }
}

void cAudioCoreDM::BuildFXReturnEqualisers()
{
    // The mailbox and the base position are the same for all the returns; the DSP and the offset
    // are worked out per return below.
    const ULONG mailbox = cOstraneDSPs::GetEquateValue(kAudioCoreMailboxEquate);
    const ULONG base = cOstraneDSPs::GetEquateValue(kAudioCoreFXReturnEQEquate);
    for (int fxReturn = 0; fxReturn < kNumberOfFXReturns; ++fxReturn) {
        sFXReturnEqualisers& equalisers = mFXReturnEqualisers[static_cast<std::size_t>(fxReturn)];
        cDSPM5637x* dsp = gDSPTable[kAudioCoreFirstEffectDSP + fxReturn / 2];
        // Two returns share a DSP, and each return needs two blocks, left and right. The first
        // return of a DSP therefore starts at block 0 and the second at block 2.
        const ULONG half = static_cast<ULONG>(2 * (fxReturn % 2));
        char left[kAudioCoreNameSize];
        char right[kAudioCoreNameSize];
        char name[kAudioCoreNameSize];
        std::snprintf(left, sizeof left, sChannelProcessingNames::kFXReturnPEQ, fxReturn + 1, "Left");
        std::snprintf(right, sizeof right, sChannelProcessingNames::kFXReturnPEQ, fxReturn + 1, "Right");
        std::snprintf(name, sizeof name, sChannelProcessingNames::kFXReturnPEQIntermediate, fxReturn + 1);
        // Blocks lie 20 apart. Return 5 runs on DSP 12 + 5 / 2 = 14 with half = 2, so its left
        // side starts at base + 40 and its right side at base + 60; return 4 uses base and base +
        // 20 on the same DSP.
        equalisers.mLeft = std::make_unique<cParametricEQDriver>(left, 4, dsp, mailbox, base + 20 * half, mSRAMManager);
        equalisers.mRight =
            std::make_unique<cParametricEQDriver>(right, 4, dsp, mailbox, base + 20 * (half + 1), mSRAMManager);
        // One intermediate drives both sides, tied to them by the names left and right, so a
        // return is equalised as a stereo pair.
        equalisers.mIntermediate = std::make_unique<cParametricEqIntermediate>(
            name, 4, left, right, kAudioCoreEQNormalisation, false, true, kAudioCoreInputPEQAttributes);
    }
}

void cAudioCoreDM::SaveSRAMPosition()
{
    // Marks where the mix side begins in battery-backed memory. The mix channel step has to follow
    // directly: ApplyMixerConfigurationChange rewinds to this point and builds the mix channels
    // again, and an allocation in between would be overlaid.
    mSavedSRAMPosition = AllocatedSRAM();
}

void cAudioCoreDM::BuildMixChannels()
{
    // Runs at start-up and again after a mixer configuration change. The links queued here carry
    // the mix side tag, so they can be dropped before the objects go.
    const cLinkingGroupScope group(kMixSideLinks);
    // Both plans are made afresh from the current configuration. mMixSlots has to be filled before
    // the channels are built, and the attenuator names and the flag routing read it later.
    mMixSlots = PlanMixSlots(*mConfiguration);
    mSendSlots = PlanSendSlots(*mConfiguration);
    for (UBYTE slot = 0; slot < kNumberOfMixSlots; ++slot) {
        // A slot without a mix still gets a channel, so the number of channel objects does not
        // depend on the configuration.
        const sMixSlot& plan = mMixSlots[slot];
        mMixChannels[slot] = std::make_unique<cMixChannel>(slot, mSRAMManager, plan.mNumber, plan.mTypeWord,
                                                           plan.mHalfWord, mConfiguration);
    }
    for (UBYTE slot = 0; slot < kNumberOfSendSlots; ++slot)
        mSendSelects[slot] = std::make_unique<cSendSourceSelectDriver>(mSendSlots[slot].mName, slot, mSRAMManager);
}

void cAudioCoreDM::BuildMixIntermediates()
{
    // The same tag as for the mix channels, so one drop covers both halves of the mix side.
    const cLinkingGroupScope group(kMixSideLinks);
    // Per mix bus, or per stereo pair at its left bus (with the pair's attenuators linked left to
    // right): one intermediate of each kind, numbered after the bus.
    for (int slot = 0; slot < kNumberOfMixSlots;) {
        const sMixSlot& plan = mMixSlots[static_cast<std::size_t>(slot)];
        // PlanMixSlots puts Right directly behind Left, so the half word is enough to recognise a
        // pair. The second test keeps slot + 1 inside the array when a Left has fallen into the
        // last slot.
        const bool pair = std::strcmp(plan.mHalfWord, "Left") == 0 && slot + 1 < kNumberOfMixSlots;
        char left[kAudioCoreNameSize];
        char right[kAudioCoreNameSize];
        char name[kAudioCoreNameSize];
        if (pair) {
            MixAttenuatorName(left, sizeof left, slot);
            MixAttenuatorName(right, sizeof right, slot + 1);
            LinkPairAttenuators(left, right, false);
        }
        // For a mono bus the partner is the bus itself, which keeps the index valid. The right
        // name is then still formatted, but the lambda returns null and it goes unused.
        const sMixSlot& partner = mMixSlots[static_cast<std::size_t>(pair ? slot + 1 : slot)];
        auto names = [&](const char* format, const char* kind) {
            // The plan numbers from 0 and the object names from 1, so the third mono aux, with
            // mNumber 2, is named with 3. These names have to match those of the objects in the
            // mix channels.
            std::snprintf(left, sizeof left, format, plan.mTypeWord, plan.mNumber + 1, plan.mHalfWord);
            std::snprintf(right, sizeof right, format, partner.mTypeWord, partner.mNumber + 1, partner.mHalfWord);
            // The intermediate is numbered by its slot and not by its mix: a stereo aux in slots
            // 10 and 11 has intermediates numbered 11.
            std::snprintf(name, sizeof name, sChannelProcessingNames::kMixIntermediate, kind, slot + 1);
            return pair ? right : nullptr;
        };
        sMixIntermediates& row = mMixIntermediates[static_cast<std::size_t>(slot)];
        // As for the inputs, the names are finished before the object is constructed, and the
        // buffers are written again for the next kind.
        const char* second = names(sChannelProcessingNames::kMixPEQ, sChannelProcessingNames::kPEQKind);
        row.mParametricEQ = std::make_unique<cParametricEqIntermediate>(
            name, 4, left, second, kAudioCoreEQNormalisation, false, true, kAudioCoreMixPEQAttributes);
        second = names(sChannelProcessingNames::kMixCompressorFilter, sChannelProcessingNames::kCompressorFilterKind);
        row.mCompressorSideChainFilter = std::make_unique<cParametricEqIntermediate>(
            name, 2, left, second, kAudioCoreFilterNormalisation, false, true, nullptr);
        second = names(sChannelProcessingNames::kMixGEQ, sChannelProcessingNames::kGEQKind);
        row.mGraphicEQ = std::make_unique<cGraphicEqIntermediate>(name, cMixChannel::kGraphicEqBands, left, second);
        second = names(sChannelProcessingNames::kMixCompressor, sChannelProcessingNames::kCompressorKind);
        row.mCompressor = std::make_unique<cCompressorIntermediate>(name, left, second);
        second = names(sChannelProcessingNames::kMixInsert, sChannelProcessingNames::kInsertKind);
        row.mInsert = std::make_unique<cInsertIntermediate>(name, left, second);
        second = names(sChannelProcessingNames::kMixDelay, sChannelProcessingNames::kDelayKind);
        row.mDelay = std::make_unique<cDelayIntermediate>(name, left, second, cDelayDriver::kLongestSeriesDelay);
        // Moves past the right bus of a pair, whose row stays empty.
        slot += pair ? 2 : 1;
    }
}

void cAudioCoreDM::BuildGangsAndFXUnits()
{
    // Placed after the input and mix channel steps, so the channels exist when the gangs are
    // linked again.
    mGangingMaster->RelinkAllGangs();
    // "FX Global Tap Tempo" on DSP 11; the eight FX manager drivers, driver n on gDSPTable[12 + n / 2]
    // with the tap tempo.
    std::array<cDSPM5637x*, cFXUnitSet::kNumberOfEffectDSPs> effectDSPs {};
    // Gathers consecutive entries of the DSP table, starting at the first effect DSP; the array's
    // size decides how many.
    for (std::size_t i = 0; i < effectDSPs.size(); ++i)
        effectDSPs[i] = gDSPTable[cFXUnitSet::kFirstEffectDSP + i];
    mFXUnits = std::make_unique<cFXUnitSet>(mSRAMManager, gDSPTable[cFXUnitSet::kMixingDSP], effectDSPs);
}

void cAudioCoreDM::BuildChannelMapper()
{
    // Passes this object along as the one that answers the mapper's requests about inserts and mix
    // attenuators. Those requests reach the input and mix channels, which is why this step comes
    // after theirs.
    mChannelMapperDriver =
        std::make_unique<cChannelMapperUSBDriver>(mUSBManager, this, mSRAMManager, mConfiguration, mStereoLinks);
}

void cAudioCoreDM::BuildGlobals()
{
    mDirectOutputGlobal = std::make_unique<cDirectOutputGlobal>(mSRAMManager);
    mMeteringSourcesGlobal = new cMeteringSourcesGlobal(mSRAMManager);
    mPreAmpOptions = std::make_unique<cPreAmpOptionManager>(mSRAMManager);
    // The switches need a reference to this object and are kept in a member, because the FX units
    // receive just a raw pointer to them.
    mFXMixerSwitches = std::make_unique<cFXMixerSwitches>(*this);
    // The unit set comes from an earlier step and is used here without a null check.
    mFXUnits->CreateChannelsTypes(mFXMixerSwitches.get());
}

void cAudioCoreDM::BuildSceneSafeManagers()
{
    mSceneSafeManagers = std::make_unique<cSceneSafeManagerSet>(mSRAMManager);
    // The DCA object is built long before the scene safe managers, so it gets them through a
    // setter and not through its constructor.
    mDCALevelsAndMutes->SetSceneSafeManagers(mSceneSafeManagers->GetSceneSafeManager(),
                                             mSceneSafeManagers->GetRecallFilterManager());
}

void cAudioCoreDM::BuildTalkbackAttenuator()
{
    // Same kind of driver and same DSP as the external talk attenuator, but with its own name and
    // its own position in the DSP.
    mTalkbackAttenuator = std::make_unique<cDigitalAttenuatorDriver>(
        sAudioCoreObjectNames::kTalkbackAttenuator, gDSPTable[kAudioCoreMonitorDSP],
        cOstraneDSPs::GetEquateValue(kAudioCoreTalkbackAttenuatorEquate), mSRAMManager,
        cDigitalAttenuatorDriver::kInputOffset);
}

void cAudioCoreDM::BuildLegacyDelays()
{
    // The input delay is set up from the stereo links and the mix delay from the mixer
    // configuration. The two change methods later pass new settings to these same objects, so the
    // delays are not built again.
    mInputLegacyDelay = std::make_unique<cInputLegacyDelay>(*mStereoLinks);
    mMixLegacyDelay = std::make_unique<cMixLegacyDelay>(*mConfiguration);
    mPFLLegacyDelay = std::make_unique<cPFLLegacyDelay>();
    // Each is told "link" once.
    mInputLegacyDelay->LinkDelays(false);
    mMixLegacyDelay->LinkDelays(false);
    mPFLLegacyDelay->LinkDelays(false);
}

void cAudioCoreDM::BuildAutoMicMixer()
{
    // Keeps the link settings by pointer, so StereoLinksChanged can be called without arguments
    // after they change.
    mAutoMicMixer = std::make_unique<cAutoMicMixer>(mSRAMManager, cOstraneDSPs::GetEquateValue(kAudioCoreMailboxEquate),
                                                     mStereoLinks);
}

namespace {

// What the channel mapper tells of a channel's or a mix bus's source change, passed to the
// selector's preamp links: unlinked while the old source is in place, linked again after.
class cSelectorPatchHook : public cChannelMapperSelector
{
public:
    // An adapter between the mapper's callback interface and the selector. It does not own the
    // selector, so it has to be unregistered before the selector is deleted.
    explicit cSelectorPatchHook(cChannelSelector* selector)
        : mSelector(selector)
    {
    }
    void CreateInputPreAmpAssignments(UBYTE channel, bool before) override
    {
        // The mapper calls with before = true while the old source is still in place and again
        // with false afterwards; the selector takes the same information as 1 or 0.
        mSelector->CreateInputPreAmpAssignments(channel, before ? 1 : 0);
    }
    void CreateMixPreAmpAssignments(UBYTE bus, bool before) override
    {
        mSelector->CreateMixBusPreAmpAssignments(bus, before ? 1 : 0);
    }

private:
    cChannelSelector* mSelector;
};

} // namespace

void cAudioCoreDM::BuildChannelSelector()
{
    cChannelMapper* mapper = GetChannelMapper();
    // The selector reads channel sources through this object and holds a pointer to it, so it is
    // created first and released last.
    mSelectorSources = std::make_unique<cChannelSourceLookupOf<cChannelMapperBase>>(mapper);
    cPreAmpOptionManager* options = mPreAmpOptions.get();
    // The selector keeps this function to ask for an input's option. It captures the manager's
    // address, so the manager has to outlive the selector; without a manager it answers 0.
    auto preAmpOption = [options](UBYTE input) -> UBYTE { return options ? options->GetOption(input) : 0; };
    mChannelSelector = std::make_unique<cChannelSelector>(cChannelSelector::kObjectName, "", *mConfiguration,
                                                          *mStereoLinks, mSelectorSources.get(), preAmpOption,
                                                          mSRAMManager);
    // The selector follows the patch and the preamp options: both tell it before and after a change.
    mSelectorPatchHook = std::make_unique<cSelectorPatchHook>(mChannelSelector.get());
    // The mapper receives a raw pointer, and the hook itself stays owned here.
    // DestroyChannelSelector withdraws it again.
    if (mapper)
        mapper->RegisterChannelSelector(mSelectorPatchHook.get());
    if (options) {
        cChannelSelector* selector = mChannelSelector.get();
        // The observer captures the selector's address. If it stayed in place after the selector
        // was gone, the next option change would call into freed memory.
        options->SetOptionChangeObserver([selector](UBYTE channel, bool before) {
            selector->CreateInputPreAmpAssignments(channel, before ? 1 : 0);
        });
    }
}

void cAudioCoreDM::DestroyChannelSelector()
{
    // Both callbacks are withdrawn before anything is deleted. Either source may be absent, in
    // which case there is nothing to withdraw.
    if (cChannelMapper* mapper = GetChannelMapper())
        mapper->RegisterChannelSelector(nullptr);
    if (mPreAmpOptions)
        mPreAmpOptions->SetOptionChangeObserver({});
    // The selector goes before the hook and the source lookup, since it still holds a pointer to
    // the lookup.
    mChannelSelector.reset();
    mSelectorPatchHook.reset();
    mSelectorSources.reset();
}

void cAudioCoreDM::BuildOptionCardObjects()
{
    // Split from creating the manager: the manager comes near the start of the build, its set-up
    // objects near the end. Without a manager the step does nothing.
    if (mOptionCardManager)
        mOptionCardManager->CreateOptionCardObjects();
}

void cAudioCoreDM::RaiseBoardLines()
{
    // The pause comes before the lines are raised. Each half has its own check, so a core without
    // a USB manager still raises the lines.
    if (mUSBManager)
        mUSBManager->Pause(kBoardStartPause);
    if (gOstraneDSPs) {
        gOstraneDSPs->SetBoardLines13And14();
        gOstraneDSPs->SetBoardLine12();
    }
}

// --- Pair links and names ----------------------------------------------------------------------

void cAudioCoreDM::LinkPairAttenuators(const char* left, const char* right, bool unlink)
{
    // Queues one command for each of the two parameter indices, tying the same parameter of both
    // attenuators together. Undoing a link takes the same two names with unlink set, so the names
    // have to be formed in the same way both times.
    for (UWORD p = 0; p < 2; ++p)
        AddModelParameterLinkingCommand(left, MethodOf(cParameterIndex(p)), right, MethodOf(cParameterIndex(p)), false,
                                        unlink ? 1 : 0, 1);
}

void cAudioCoreDM::InputAttenuatorName(char* name, std::size_t size, int input)
{
    // Takes the input from 0 and writes it from 1: input 0 gives the name with number 1.
    std::snprintf(name, size, sChannelProcessingNames::kInputAttenuator, input + 1);
}

void cAudioCoreDM::MixAttenuatorName(char* name, std::size_t size, int slot) const
{
    // Reads the plan, so mMixSlots has to belong to the configuration whose attenuators are meant.
    const sMixSlot& plan = mMixSlots[static_cast<std::size_t>(slot)];
    std::snprintf(name, size, sChannelProcessingNames::kMixAttenuator, plan.mTypeWord, plan.mNumber + 1,
                  plan.mHalfWord);
}

// --- The channel mapper's requests ------------------------------------------------------------------

void cAudioCoreDM::ActivateInputInsertIntermediate(UBYTE input)
{
    // A request for an input without a channel object is dropped quietly, as in the other mapper
    // requests below.
    if (cInputChannel* channel = GetInputChannel(input))
        channel->GetInsert()->MarkInsertAssigned();
}

void cAudioCoreDM::DeactivateInputInsertIntermediate(UBYTE input)
{
    // Marks the insert object in the channel itself; the shared intermediate is not touched here.
    if (cInputChannel* channel = GetInputChannel(input))
        channel->GetInsert()->MarkInsertUnassigned();
}

void cAudioCoreDM::ActivateMixInsertIntermediate(UBYTE bus)
{
    // Each bus is marked by itself, so a stereo pair needs one call per bus.
    if (cMixChannel* channel = GetMixChannel(bus))
        channel->GetInsert()->MarkInsertAssigned();
}

void cAudioCoreDM::DeactivateMixInsertIntermediate(UBYTE bus)
{
    if (cMixChannel* channel = GetMixChannel(bus))
        channel->GetInsert()->MarkInsertUnassigned();
}

void cAudioCoreDM::WriteMixAttenuatorGain(UBYTE bus, SWORD gain)
{
    // Hands the gain over as a temporary one, through the attenuator's driver.
    if (cMixChannel* channel = GetMixChannel(bus))
        channel->GetDigitalAttenuator()->SetTemporaryGain(gain);
}

void cAudioCoreDM::RewriteMixAttenuator(UBYTE bus)
{
    // The counterpart of WriteMixAttenuatorGain: it passes no gain and asks the attenuator to
    // update its driver from its own state.
    if (cMixChannel* channel = GetMixChannel(bus))
        channel->GetDigitalAttenuator()->GetAttenuator()->UpdateDriver();
}

// --- Slot plans ------------------------------------------------------------------------------

std::array<cAudioCoreDM::sMixSlot, cAudioCoreDM::kNumberOfMixSlots>
cAudioCoreDM::PlanMixSlots(const sMixerConfigurationSettings& configuration)
{
    // Two mono groups and one stereo group, for example, give slots 0 and 1 with the numbers 0 and
    // 1, then slots 2 and 3 as Left and Right, both with number 0. Numbers restart at 0 for each
    // type.
    std::array<sMixSlot, kNumberOfMixSlots> plan {};
    int slot = 0;
    auto add = [&](const sAudioCoreMixType& type, int number, const char* half, bool manager) {
        // Buses beyond the last slot are dropped, so the plan cannot write past its array.
        if (slot >= kNumberOfMixSlots)
            return;
        sMixSlot& entry = plan[static_cast<std::size_t>(slot++)];
        // The table has one row for the mains. An empty half word marks a mono main, which gets a
        // strip type of its own; Left and Right keep the stereo type.
        entry.mType = type.mType == STRIP_MAIN_LR && half[0] == '\0' ? STRIP_MAIN_MC : type.mType;
        entry.mTypeWord = type.mWord;
        entry.mNumber = static_cast<UBYTE>(number);
        entry.mHalfWord = half;
        // A right half that shares its left half's name entry is given no manager, so a flag for
        // the pair reaches that entry once, through the left bus.
        entry.mNameColour = manager ? type.mNameColour : NAME_COLOUR_NONE;
    };
    for (const sAudioCoreMixType& type : kAudioCoreMixTypes) {
        const int count = AudioCoreMixCount(configuration, type.mType);
        for (int n = 0; n < count; ++n) {
            // The halves go in directly one after the other, Left first; the pair handling
            // elsewhere takes slot + 1 as the right half.
            if (type.mStereo) {
                add(type, n, "Left", true);
                add(type, n, "Right", !type.mRightWithoutManager);
            } else {
                add(type, n, "", true);
            }
        }
        if (type.mType == STRIP_MAIN_LR && AudioCoreHasMonoMains(configuration)) {
            // The mono mains are numbered 2 and 3, which become 3 and 4 in object names and so
            // match the numbers used for them in PlanSendSlots.
            add(type, 2, "", true);
            add(type, 3, "", true);
        }
    }
    if (slot > kNumberOfMixSlots)
        VX_REPORT_ERROR("Mixer configuration has more than %d mix buses", kNumberOfMixSlots);
    // An unused slot is numbered after itself, so that its objects' names stay unique.
    for (; slot < kNumberOfMixSlots; ++slot)
        plan[static_cast<std::size_t>(slot)].mNumber = static_cast<UBYTE>(slot);
    return plan;
}

std::array<cAudioCoreDM::sSendSlot, cAudioCoreDM::kNumberOfSendSlots>
cAudioCoreDM::PlanSendSlots(const sMixerConfigurationSettings& c)
{
    // The send order differs from the mix order: FX sends sit among the groups and auxes, and
    // matrices do not appear. With 4 mono groups, no stereo groups and 2 mono FX sends, the first
    // mono aux is mix slot 4 but send slot 6.
    std::array<sSendSlot, kNumberOfSendSlots> plan {};
    int slot = 0;
    auto add = [&](const char* word, int number, const char* half) {
        // Send slots past the end are dropped in the same way as in the mix plan.
        if (slot >= kNumberOfSendSlots)
            return;
        sSendSlot& entry = plan[static_cast<std::size_t>(slot++)];
        std::snprintf(entry.mName, sizeof entry.mName, sChannelProcessingNames::kSendSourceSelect, word, number, half);
        entry.mUnused = false;
    };
    // Numbers here start at 1 and go into the name as they are, unlike the mix plan, where 1 is
    // added when the name is made.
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
    addType(sBusTypeWords::kMonoGroup, c.mNumberOfMonoGroups, false);
    addType(sBusTypeWords::kStereoGroup, c.mNumberOfStereoGroups, true);
    addType(sBusTypeWords::kMonoFX, c.mNumberOfMonoFXSends, false);
    addType(sBusTypeWords::kMonoAux, c.mNumberOfMonoAuxes, false);
    addType(sBusTypeWords::kStereoFX, c.mNumberOfStereoFXSends, true);
    addType(sBusTypeWords::kStereoAux, c.mNumberOfStereoAuxes, true);
    // The stereo main comes first and the mono mains follow it, which SendBusOfMixBus depends on
    // when it adds an offset within the main block.
    if (c.mMainMixMode != MAIN_MIX_NONE) {
        add("Main", 1, "Left");
        add("Main", 1, "Right");
        if (AudioCoreHasMonoMains(c)) {
            add("Main", 3, "");
            add("Main", 4, "");
        }
    }
    // Leftover slots are named after their position, so a send slot 30 without a bus carries the
    // number 31 and the names stay distinct.
    for (; slot < kNumberOfSendSlots; ++slot) {
        sSendSlot& entry = plan[static_cast<std::size_t>(slot)];
        std::snprintf(entry.mName, sizeof entry.mName, sChannelProcessingNames::kSendSourceSelect, "Unused", slot + 1, "");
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
    // One row per mix type in mix bus order, with the buses a single mix takes. The mains are
    // already counted bus by bus, hence the 1.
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
        // Up to the first differing type the old and new layouts agree, so bus is valid for both.
        // With 4 mono groups and stereo groups going from 2 to 1, the answer is 4 + 1 * 2 = 6: the
        // first stereo group keeps its buses 4 and 5. The limit of 255 keeps the result within a
        // byte.
        if (count.mOld != count.mNew)
            return static_cast<UBYTE>(std::min(bus + std::min(count.mOld, count.mNew) * count.mBusesEach, 255));
        bus += count.mOld * count.mBusesEach;
    }
    // With no differing count the answer is bus 0, and the caller then resets from the first bus
    // on.
    return 0;
}

UBYTE cAudioCoreDM::SendBusOfMixBus(const sMixerConfigurationSettings& now, UBYTE mixBus)
{
    // The bus is looked up in the new configuration, since the send plan has been made from that
    // one too.
    const eChannelStripType type = now.GetChannelStripTypeForBus(mixBus);
    switch (type) {
    case STRIP_MONO_GROUP:
    case STRIP_STEREO_GROUP:
    case STRIP_MONO_AUX:
    case STRIP_STEREO_AUX:
        // Gives the first send bus of the mix, so both halves of a stereo group or aux get the
        // same number; SendSelectOfMixBus adds the step to the right half.
        return now.GetBusNumberForMix(type, now.GetMixNumberForBus(mixBus));
    case STRIP_MAIN_LR:
    case STRIP_MAIN_MC: {
        // The mains' send buses follow the stereo main: slot offset within the main block.
        const UBYTE firstMain = now.GetNumberOfMixChannel(STRIP_MAIN_LR, 0);
        // If the main block starts at mix bus 20, mix bus 22 has offset 2 and gives the third send
        // bus of the mains, the first mono one.
        return now.GetBusNumberForMix(STRIP_MAIN_LR, static_cast<UBYTE>(mixBus - firstMain));
    }
    // Matrices end up here, as they have no send source select in the send plan.
    default:
        return kNoBus;
    }
}

// --- Configuration changes -----------------------------------------------------------------------

void cAudioCoreDM::ApplyMixerConfigurationChange(const sMixerConfigurationSettings& old)
{
    // 1. The mixers learn the new configuration: the input mixer, the automatic mic mixer, the mix
    //    mixer (the FX return mixers when they exist) and the monitor mixer; the listen status
    //    follows.
    if (mInputMixerDriver)
        mInputMixerDriver->NewMixerConfiguration();
    // The automatic mic mixer has one refresh call, which serves this change and the stereo link
    // change alike.
    if (mAutoMicMixer)
        mAutoMicMixer->StereoLinksChanged();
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
    //    again over the same battery-backed bytes; the channels from the first changed bus on and
    //    the send source selects from its send bus on are reset.
    DropQueuedLinkingCommands(kMixSideLinks);
    // The queued links were dropped just before, because they name objects that are deleted here
    // and created again under names that may be the same.
    DestroyMixSide();
    // Remembers the full allocation before rewinding to the start of the mix side. The rebuilt
    // channels and selects then take the same stretch of memory again.
    const std::size_t position = AllocatedSRAM();
    if (mSRAMManager)
        mSRAMManager->SetAllocatedSize(mSavedSRAMPosition);
    BuildMixChannels();
    // From this bus on a slot may belong to a different mix than before, so the stored processing
    // would be another channel's. Buses below it keep their settings.
    mLastResetMixBus = FirstChangedMixBus(old, *mConfiguration);
    // Both results are kept in members, not just in locals, so they can be read after the change.
    mLastResetSendBus = SendBusOfMixBus(*mConfiguration, mLastResetMixBus);
    for (int slot = mLastResetMixBus; slot < kNumberOfMixSlots; ++slot)
        mMixChannels[static_cast<std::size_t>(slot)]->ResetProcessing();
    // No send bus means that the first change lies among the matrices, which have no selects to
    // reset.
    if (mLastResetSendBus != kNoBus)
        for (int slot = mLastResetSendBus; slot < kNumberOfSendSlots; ++slot)
            mSendSelects[static_cast<std::size_t>(slot)]->ResetProcessing();
    // Puts the position back behind everything built after the mix side. Without this, the next
    // allocation would land on memory those later objects use.
    if (mSRAMManager)
        mSRAMManager->SetAllocatedSize(position);

    // 4. The mix intermediates and their links.
    BuildMixIntermediates();

    // 5. The scene safe manager, the channel selector, the ganging master and the channel mapper
    //    follow; the mix legacy delay takes the new configuration.
    if (mSceneSafeManagers)
        mSceneSafeManagers->GetSceneSafeManager()->MixerConfigurationChanged();
    // The selector takes the new settings before the ganging master and the mapper are told, and
    // relinks the mix channels after them.
    if (mChannelSelector)
        mChannelSelector->SetMixerConfiguration(*mConfiguration);
    if (mGangingMaster)
        mGangingMaster->MixerConfigurationChanged();
    if (mChannelMapperDriver)
        mChannelMapperDriver->MixerConfigurationChanged();
    // Relinking waits until the mix objects exist again and the mapper has taken the new
    // configuration.
    if (mChannelSelector)
        mChannelSelector->RelinkMixChannels();
    if (mMixLegacyDelay)
        mMixLegacyDelay->NewMixerConfiguration(*mConfiguration);
}

void cAudioCoreDM::ApplyStereoLinkChange(const sInputConfigurationSettings& old)
{
    // 1.-2. The input intermediates go (with the links still queued for them), with the attenuator
    //    links of the pairs linked before.
    DropQueuedLinkingCommands(kInputIntermediateLinks);
    // Comes after the queued links are dropped, so no waiting command refers to an intermediate
    // that has gone.
    DestroyInputIntermediates();
    for (int pair = 0; pair < sInputConfigurationSettings::kNumberOfInputPairs; ++pair) {
        // Goes by the copy made when the intermediates were built and not by the argument, because
        // that copy says which attenuator links were really requested.
        if (mIntermediateLinks.mStereoLinks[pair] == 0)
            continue;
        char left[kAudioCoreNameSize];
        char right[kAudioCoreNameSize];
        // Pair 3 covers inputs 6 and 7, whose object names carry the numbers 7 and 8.
        InputAttenuatorName(left, sizeof left, 2 * pair);
        InputAttenuatorName(right, sizeof right, 2 * pair + 1);
        // The attenuators belong to the input channels, which stay, so their links do not vanish
        // with the intermediates and have to be undone by command.
        LinkPairAttenuators(left, right, true);
    }
    // 3. Ganging; the input intermediates again; the input mixer re-applies the links; the
    //    automatic mic mixer, the channel selector, the channel mapper and every input channel's
    //    direct output follow.
    if (mGangingMaster)
        mGangingMaster->InputConfigurationChanged();
    // Has to come after the unlink loop above, because it overwrites mIntermediateLinks with the
    // new links.
    BuildInputIntermediates();
    if (mInputMixerDriver)
        mInputMixerDriver->ReapplyInputConfiguration();
    if (mAutoMicMixer)
        mAutoMicMixer->StereoLinksChanged();
    // The selector is given the new links directly, while the mapper is merely told that they
    // changed and holds the pointer from its construction.
    if (mChannelSelector)
        mChannelSelector->SetInputConfiguration(*mStereoLinks);
    if (mChannelMapperDriver)
        mChannelMapperDriver->InputConfigurationChanged();
    // Applies to every input, not just to those whose link changed.
    for (std::unique_ptr<cInputChannel>& channel : mInputChannels)
        if (channel)
            channel->RefreshDirectOutput();
    // 4. Per pair whose link changed: the scene safes of both inputs are cleared; a newly linked
    //    pair's processing is reset and its preamp options cleared. 5. The input legacy delay.
    for (UBYTE pair = 0; pair < sInputConfigurationSettings::kNumberOfInputPairs; ++pair) {
        // The link values are compared as yes or no, so a change from one non-zero value to
        // another does not count as a change.
        const bool linked = mStereoLinks->mStereoLinks[pair] != 0;
        if ((old.mStereoLinks[pair] != 0) == linked)
            continue;
        const UBYTE left = static_cast<UBYTE>(2 * pair);
        if (mSceneSafeManagers) {
            // Done for a new link and for a removed one, so neither input keeps scene safes from
            // its former role.
            mSceneSafeManagers->GetSceneSafeManager()->ClearInputChannel(left);
            mSceneSafeManagers->GetSceneSafeManager()->ClearInputChannel(static_cast<UBYTE>(left + 1));
        }
        // An unlinked pair keeps its processing as it is; the reset below is for new pairs, whose
        // two sides have to start out equal.
        if (!linked)
            continue;
        // Both halves are reset one by one, as each still has a channel object of its own under
        // the shared intermediates.
        for (UBYTE input = left; input <= left + 1; ++input)
            if (cInputChannel* channel = GetInputChannel(input))
                channel->ResetProcessing();
        // Takes the pair's left input, not the pair number: pair 3 is passed as 6.
        if (mPreAmpOptions)
            mPreAmpOptions->ClearPair(left);
    }
    if (mInputLegacyDelay)
        mInputLegacyDelay->NewInputConfiguration(*mStereoLinks);
}

void cAudioCoreDM::InitialiseSafes()
{
    // This is not part of the build steps, so it is up to the owner when to call it. Without the
    // managers it does nothing.
    if (mSceneSafeManagers)
        mSceneSafeManagers->GetSceneSafeManager()->InitialiseSafes();
}

const char* cAudioCoreDM::GetBuildStepName(eAudioCoreBuildStep step)
{
    // Indexes the table directly by step, so the rows have to stand in enum order. The constructor
    // instead files its records under each row's own enumerator.
    return step < kNumberOfAudioCoreBuildSteps ? kBuildSteps[step].mName : nullptr;
}

// --- Names and colours -----------------------------------------------------------------------------

cNameColourManager* cAudioCoreDM::GetNameColourManager(eNameColourManager which) const
{
    // A value outside the enum's managers gives null, which SetNameColourFlag and the name and
    // colour methods accept.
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
    // The stereo and the mono mains share one manager and are told apart by the index.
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
    // A strip type without names, or an unknown number, gives null: the setters then do nothing,
    // GetChannelName returns null and GetChannelColour returns 0.
    default:
        return nullptr;
    }
}

const char* cAudioCoreDM::GetChannelName(int type, UBYTE index) const
{
    const cNameColourManager* manager = NameColourManagerOfType(type, index);
    // The returned text belongs to the manager and is not copied here.
    return manager ? manager->GetName(index) : nullptr;
}

void cAudioCoreDM::SetChannelName(int type, UBYTE index, const char* name)
{
    if (cNameColourManager* manager = NameColourManagerOfType(type, index))
        manager->SetName(index, name);
}

void cAudioCoreDM::SetChannelColour(int type, UBYTE index, UBYTE colour)
{
    // A colour above the limit is ignored and the old one stays; kMaxChannelColour itself is
    // accepted.
    if (colour > kMaxChannelColour)
        return;
    if (cNameColourManager* manager = NameColourManagerOfType(type, index))
        manager->SetColour(index, colour);
}

UBYTE cAudioCoreDM::GetChannelColour(int type, UBYTE index) const
{
    const cNameColourManager* manager = NameColourManagerOfType(type, index);
    // A 0 can therefore mean that there is no manager for the type, and not just a stored colour
    // of 0.
    return manager ? manager->GetColour(index) : 0;
}

// --- Scene safes and recall filters ----------------------------------------------------------------

void cAudioCoreDM::SetNameColourFlag(cNameColourManager* manager, UBYTE entry, UBYTE flag, bool safe)
{
    // Accepting null here lets callers pass on the result of a manager lookup unchecked.
    if (!manager)
        return;
    // The same routine serves scene safes and recall filters. The last argument picks the kind,
    // while flag carries the value to set.
    if (safe)
        manager->SetSceneSafe(entry, flag);
    else
        manager->SetRecallFilter(entry, flag);
}

void cAudioCoreDM::InputChannelFlags(UBYTE input, const sInputChannelSafeFlags& flags, bool safe)
{
    // The holder takes bytes 6-12, the name and colour manager byte 5 (the mixers read bytes 0-4 from
    // the scene safe managers); a linked pair's right input follows its left one.
    if (input >= cInputMixer::kNumberOfInputs)
        return;
    cNameColourManager* names = GetNameColourManager(NAME_COLOUR_INPUT);
    // Applies the flags to one input: the channel object takes the whole set and picks its own
    // bytes, while the name flag goes to the manager shared by all inputs.
    auto apply = [&](UBYTE channel) {
        if (cInputChannel* holder = GetInputChannel(channel)) {
            if (safe)
                holder->SetSceneSafe(flags);
            else
                holder->SetRecallFilter(flags);
        }
        SetNameColourFlag(names, channel, flags.mNameColour, safe);
    };
    apply(input);
    // Only a call for the left input is extended to its partner: input 6 with pair 3 linked also
    // sets 7, whereas a call for 7 sets 7 alone.
    if (input % 2 == 0 && mStereoLinks->mStereoLinks[input / 2] != 0)
        apply(static_cast<UBYTE>(input + 1));
}

void cAudioCoreDM::MixChannelFlags(UBYTE bus, const sMixChannelSafeFlags& flags, bool safe)
{
    // The holder takes its bytes, the name and colour manager of the bus's type byte 11, the send
    // source select(s) of a group, aux or main bus byte 8; a stereo pair's right bus follows.
    if (bus >= kNumberOfMixSlots)
        return;
    // Works through the plan entry of the slot, so the routing follows the configuration that the
    // mix side was last built for.
    auto apply = [&](UBYTE slot) {
        const sMixSlot& entry = mMixSlots[slot];
        if (cMixChannel* holder = GetMixChannel(slot)) {
            if (safe)
                holder->SetSceneSafe(flags);
            else
                holder->SetRecallFilter(flags);
        }
        // The entry is addressed by the mix's number within its type, not by its bus.
        SetNameColourFlag(GetNameColourManager(entry.mNameColour), entry.mNumber, flags.mNameColour, safe);
        // A bus without a send source select finds no object in SetSendSelectFlag, which then
        // returns without doing anything.
        SetSendSelectFlag(SendSelectOfMixBus(slot), flags.mRouting, safe);
    };
    apply(bus);
    // As with the inputs, only the left bus carries its partner along, and the right bus called by
    // itself stays alone.
    if (std::strcmp(mMixSlots[bus].mHalfWord, "Left") == 0 && bus + 1 < kNumberOfMixSlots)
        apply(static_cast<UBYTE>(bus + 1));
}

UBYTE cAudioCoreDM::SendSelectOfMixBus(UBYTE bus) const
{
    const UBYTE select = SendBusOfMixBus(*mConfiguration, bus);
    // A stereo group or aux gives its pair's first send bus: the right half is the next one (the
    // mains are counted bus by bus already).
    const eChannelStripType type = mMixSlots[bus].mType;
    // A stereo aux whose first send bus is 10 gives 10 for its left bus and 11 for its right one.
    // Adding 1 for the mains too would count their right half twice.
    if (select != kNoBus && (type == STRIP_STEREO_GROUP || type == STRIP_STEREO_AUX)
        && std::strcmp(mMixSlots[bus].mHalfWord, "Right") == 0)
        return static_cast<UBYTE>(select + 1);
    return select;
}

void cAudioCoreDM::SetSendSelectFlag(UBYTE slot, UBYTE flag, bool safe)
{
    // The slot is checked against the number of send slots in the getter, so an unsuitable number
    // ends here.
    cSendSourceSelectDriver* select = GetSendSourceSelect(slot);
    if (!select)
        return;
    if (safe)
        select->SetSceneSafe(flag);
    else
        select->SetRecallFilter(flag);
}

void cAudioCoreDM::FXSendFlags(UBYTE send, const sFXSendSafeFlags& flags, bool safe)
{
    // Byte 2 goes to the FX send's send source select(s), byte 4 to its name and colour entry.
    const UBYTE mono = mConfiguration->mNumberOfMonoFXSends;
    // Sends are numbered through, mono first and stereo after them. A mono send has one send bus
    // and an entry in the mono manager.
    if (send < mono) {
        SetSendSelectFlag(mConfiguration->GetBusNumberForMix(STRIP_MONO_FX_SEND, send), flags.mRouting, safe);
        SetNameColourFlag(GetNameColourManager(NAME_COLOUR_MONO_FX_SEND), send, flags.mNameColour, safe);
    } else if (send < mono + mConfiguration->mNumberOfStereoFXSends) {
        // With 4 mono and 2 stereo sends, send 5 is stereo send 5 - 4 = 1. Its entry in the stereo
        // manager is 1, and it owns two send buses, first and first + 1.
        const UBYTE stereo = static_cast<UBYTE>(send - mono);
        const UBYTE first = mConfiguration->GetBusNumberForMix(STRIP_STEREO_FX_SEND, stereo);
        SetSendSelectFlag(first, flags.mRouting, safe);
        SetSendSelectFlag(static_cast<UBYTE>(first + 1), flags.mRouting, safe);
        SetNameColourFlag(GetNameColourManager(NAME_COLOUR_STEREO_FX_SEND), stereo, flags.mNameColour, safe);
    } else {
        // A send beyond both counts has no bus in this configuration, so just its name flag is
        // stored, under its plain number.
        SetNameColourFlag(GetNameColourManager(NAME_COLOUR_MONO_FX_SEND), send, flags.mNameColour, safe);
    }
}

void cAudioCoreDM::FXReturnFlags(UBYTE half, const sFXReturnSafeFlags& flags, bool safe)
{
    // The even half speaks for the whole return: byte 6 to its two equalisers, byte 5 to its name.
    if (half % 2 != 0 || half / 2 >= kNumberOfFXReturns)
        return;
    // Half 6 stands for return 3. Half 7 was turned away above, so a return is not handled twice
    // when both halves are reported.
    const sFXReturnEqualisers& equalisers = mFXReturnEqualisers[static_cast<std::size_t>(half / 2)];
    // Unlike the other equalisers these have no channel object to pass the flag on, so both sides
    // are set here directly.
    for (cParametricEQDriver* equaliser : { equalisers.mLeft.get(), equalisers.mRight.get() }) {
        if (!equaliser)
            continue;
        if (safe)
            equaliser->SetSceneSafe(flags.mPEQ != 0);
        else
            equaliser->SetRecallFilter(flags.mPEQ != 0);
    }
    // The return has a single name entry for its two halves, indexed by return.
    SetNameColourFlag(GetNameColourManager(NAME_COLOUR_FX_RETURN), static_cast<UBYTE>(half / 2), flags.mNameColour,
                      safe);
}

void cAudioCoreDM::GeneralFlags(const sGeneralSafeFlags& flags, bool safe)
{
    // Each block below deals with one holder and stands alone, so a holder that was not built does
    // not stop the others. The driver may also exist without its master node.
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
    // Bytes 4-6 belong to the surface.
    if (cChannelMapper* mapper = GetChannelMapper()) {
        if (safe) {
            // The output polarity is held by the mapper but has a flag of its own, so it can
            // differ from the patchbay.
            mapper->SetSceneSafe(flags.mPatchbay != 0);
            mapper->GetOutputPolarity()->SetSceneSafe(flags.mOutputPolarity != 0);
        } else {
            mapper->SetRecallFilter(flags.mPatchbay != 0);
            mapper->GetOutputPolarity()->SetRecallFilter(flags.mOutputPolarity != 0);
        }
    }
    if (mTalkbackFilter) {
        if (safe)
            mTalkbackFilter->SetSceneSafe(flags.mTalkbackHPF != 0);
        else
            mTalkbackFilter->SetRecallFilter(flags.mTalkbackHPF != 0);
    }
    // The ganging master receives the flag byte itself, where most holders here get it reduced to
    // true or false.
    if (mGangingMaster) {
        if (safe)
            mGangingMaster->SetSceneSafe(flags.mChannelGanging);
        else
            mGangingMaster->SetRecallFilter(flags.mChannelGanging);
    }
    if (mDirectOutputGlobal) {
        if (safe)
            mDirectOutputGlobal->SetSceneSafe(flags.mGlobalDirectOutput != 0);
        else
            mDirectOutputGlobal->SetRecallFilter(flags.mGlobalDirectOutput != 0);
    }
    if (mAutoMicMixer) {
        if (safe)
            mAutoMicMixer->SetSceneSafe(flags.mAMM != 0);
        else
            mAutoMicMixer->SetRecallFilter(flags.mAMM != 0);
    }
    // The tap tempo belongs to the FX unit set, so a single check covers a set that does not exist
    // and one that gives no tap tempo.
    if (cFXGlobalTapTempo* tapTempo = mFXUnits ? mFXUnits->GetTapTempo() : nullptr) {
        if (safe)
            tapTempo->SetSceneSafe(flags.mFXGlobalTap != 0);
        else
            tapTempo->SetRecallFiltered(flags.mFXGlobalTap != 0);
    }
}

bool cAudioCoreDM::IsValidPreamp(UBYTE preamp) const
{
    // (Preamps 0-47 are the remote-audio master node's inputs, 48-51 the surface mic-pres.)
    if (preamp < kNumberOfPreamps)
        return true;
    // An invalid number is reported and the caller gives up, so a wrong index does not reach a
    // driver.
    VX_REPORT_ERROR("Invalid preamp safe: %d", preamp);
    return false;
}

void cAudioCoreDM::InputChannelSceneSafeChanged(UBYTE input, const sInputChannelSafeFlags& flags)
{
    // The public methods come in pairs that differ in the last argument: true writes the scene
    // safe, false the recall filter. This keeps the routing of the flags the same for both kinds.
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
    // The flag is held by the unit's net object, reached through its driver; a unit without a
    // driver is skipped.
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
    // Of a DCA's flags, this object passes on the name and colour one alone.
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

void cAudioCoreDM::PreampFlag(UBYTE preamp, bool flag, bool safe)
{
    // Preamps 0-47 are the remote-audio master node's inputs, 48-51 the surface mic-pres.
    if (!IsValidPreamp(preamp))
        return;
    // The number of inputs is also the boundary between the two groups of preamps, so the first
    // surface preamp comes directly after the last remote one.
    const bool remote = preamp < cInputMixer::kNumberOfInputs;
    // The cast gives both branches of the conditional a common pointer type; the other driver
    // converts to the base by itself.
    cAnalogueInputDriverBase* driver = remote ? static_cast<cAnalogueInputDriverBase*>(mMasterNode) : mMicPres;
    if (!driver)
        return;
    // Each driver counts its ports from 0: preamp 50 is port 50 - 48 = 2 of the surface driver,
    // while preamp 10 stays port 10 of the remote one.
    const UBYTE port = remote ? preamp : static_cast<UBYTE>(preamp - cInputMixer::kNumberOfInputs);
    if (safe)
        driver->SetSceneSafe(port, flag);
    else
        driver->SetRecallFilter(port, flag);
}

void cAudioCoreDM::PreampSceneSafeChanged(UBYTE preamp, bool safe)
{
    PreampFlag(preamp, safe, true);
}

void cAudioCoreDM::PreampRecallFilterChanged(UBYTE preamp, bool filtered)
{
    PreampFlag(preamp, filtered, false);
}
