/*
 * Builds, holds and takes down the object graph of the box. The constructor runs a fixed table of
 * steps under the registry lock; a step creates objects whose pointers later steps pass on, and it
 * can end the build by returning false. The destructor must therefore cope with steps that never
 * ran, and it follows an order of its own in which users go before what they point to. In between,
 * the box forwards timer ticks to the USB manager and answers scene queries from the audio core,
 * with fallbacks for when there is none.
 */
#include "model/engine/torvbox.h"

#include "model/audio/audiocoredm.h"
#include "model/audio/fxmixer.h"
#include "model/audio/fxsendmixer.h"
#include "model/audio/levelramp.h"
#include "model/devices/clocksourceselector.h"
#include "model/devices/dspm5637x.h"
#include "model/devices/ethernetlinkstatusdriver.h"
#include "model/devices/kivsurfacemicpredriver.h"
#include "model/devices/optioncarddriverbase.h"
#include "model/devices/optioncardmanager.h"
#include "model/devices/ostranedsps.h"
#include "model/devices/quorlmasternodedriver.h"
#include "model/devices/usbdeviceport.h"
#include "model/devices/usbmanager.h"
#include "model/midi/midimmcmediatorparameters.h"
#include "model/processing/digitaloutput.h"
#include "model/fx/fxglobaltaptempo.h"
#include "model/fx/fxunitset.h"
#include "model/engine/audiocorechannelnames.h"
#include "model/engine/dspdiagnosticmanager.h"
#include "model/engine/torvidentification.h"
#include "model/midi/mididriver.h"
#include "model/midi/midimmcmediatornetobj.h"
#include "model/midi/stageboxmidimanager.h"
#include "model/midi/stageboxmiditargets.h"
#include "model/midi/stageboxpreampports.h"
#include "model/midi/tcpmidiserver.h"
#include "model/midi/usbmidisendreceiver.h"
#include "model/scenes/embeddedpatchrecall.h"
#include "model/scenes/kivpatchmanager.h"
#include "model/scenes/sceneenvironment.h"
#include "model/scenes/scenesafeaudioconsumer.h"
#include "model/scenes/scenesafemanager.h"
#include "model/scenes/scenesafemanagerset.h"
#include "net/core/errorreport.h"
#include "net/core/registryrouter.h"
#include "net/core/systembuilder.h"
#include "net/discovery/findme.h"
#include "net/files/batterybackedsrammanager.h"
#include "net/files/userprofilemanager.h"
#include "net/records/midimanagerparameters.h"
#include "net/services/datafolders.h"
#include "net/session/editorconnectionmanager.h"

#include <QMutexLocker>
#include <QString>
#include <QThread>

namespace {

// The same names create the objects and address them in the linking commands, so the two uses
// cannot drift apart.
constexpr auto& kTorvBoxMIDIManagerName = sStageBoxMIDIManagerParameters::kObjectName;
constexpr auto& kTorvBoxMMCMediatorName = sMIDIMMCMediatorParameters::kObjectName;

} // namespace

// The build order. Battery-backed regions follow it: never reorder; a new object goes into a step of its own.
const cTorvBox::sBuildStepEntry cTorvBox::kBuildSteps[kNumberOfTorvBoxBuildSteps] = {
    { BUILD_SRAM_MANAGER, "SRAM manager", &cTorvBox::BuildSRAMManager },
    { BUILD_USB_MANAGER, "USB manager", &cTorvBox::BuildUSBManager },
    { BUILD_BOX_IDENTIFICATION, "Box identification", &cTorvBox::BuildBoxIdentification },
    { BUILD_DEVICE_CHECK, "Device check", &cTorvBox::CheckDevice },
    { BUILD_DSP_BOARD, "DSP board", &cTorvBox::BuildDSPBoard },
    { BUILD_REMOTE_AUDIO_MASTER_NODE, "Remote-audio master node driver", &cTorvBox::BuildRemoteAudioMasterNode },
    { BUILD_SURFACE_MIC_PRES, "Surface mic-pre driver", &cTorvBox::BuildSurfaceMicPres },
    { BUILD_DIGITAL_OUTPUTS, "Digital outputs 12 and 13", &cTorvBox::BuildDigitalOutputs },
    { BUILD_USB_MANAGER_ACTIVE, "USB manager active", &cTorvBox::ActivateUSBManager },
    { BUILD_AUDIO_CORE, "Audio core device manager", &cTorvBox::BuildAudioCore },
    { BUILD_AUDIO_CORE_TO_IDENTIFICATION, "Audio core to identification", &cTorvBox::GiveAudioCoreToIdentification },
    { BUILD_AUDIO_CORE_TO_REMOTE_AUDIO, "Audio core to remote-audio device manager",
      &cTorvBox::GiveAudioCoreToRemoteAudio },
    { BUILD_MIDI_DRIVER, "MIDI driver and USB MIDI send/receiver", &cTorvBox::BuildMIDIDriver },
    { BUILD_MIDI_MANAGER, "MIDI manager", &cTorvBox::BuildMIDIManager },
    { BUILD_MMC_MEDIATOR, "MMC mediator", &cTorvBox::BuildMMCMediator },
    { BUILD_OPTION_CARD_AND_CLOCK, "Option card net object and clock source selector",
      &cTorvBox::BuildOptionCardAndClock },
    { BUILD_ETHERNET_LINK_STATUS, "Ethernet link status driver", &cTorvBox::BuildEthernetLinkStatus },
    { BUILD_MIDI_MMC_LINKS, "MIDI manager to MMC mediator links", &cTorvBox::LinkMIDIAndMMC },
    { BUILD_DSP_DIAGNOSTICS, "DSP diagnostics manager", &cTorvBox::BuildDspDiagnostics },
    { BUILD_EMBEDDED_SCENE_RECALL, "Embedded scene recall", &cTorvBox::BuildEmbeddedSceneRecall },
    { BUILD_PATCH_MANAGER, "Patch manager", &cTorvBox::BuildPatchManager },
    { BUILD_SCENE_SAFES_AND_MIDI_PATCH_LINK, "Scene safes and MIDI patch link", &cTorvBox::ConnectSceneSafesAndMIDI },
    { BUILD_UNIT_SERVICES, "Discovery answerer and MIDI-over-TCP server", &cTorvBox::BuildUnitServices },
    { BUILD_EDITOR_CONNECTION_MANAGER, "Editor connection manager", &cTorvBox::BuildEditorConnectionManager },
    { BUILD_USER_PROFILE_MANAGER, "User profile manager", &cTorvBox::BuildUserProfileManager },
    { BUILD_RELEASE_DIGITAL_OUTPUTS, "Digital outputs released", &cTorvBox::ReleaseDigitalOutputs },
};

cTorvBox::cTorvBox(QObject* application, int mode, sTorvBoxOptions options)
    : mApplication(application)
    , mMode(mode)
    , mOptions(std::move(options))
{
    cRegistryLocker locker;
    // From here on this box is the scene engine although its members are still being filled, so
    // the scene getters have to test their pointers.
    SetSceneEngine(this);
    for (int i = 0; i < kNumberOfTorvBoxBuildSteps; ++i) {
        const sBuildStepEntry& entry = kBuildSteps[i];
        // The record is filed under the step's enum value, not under the loop position. It is
        // marked as run before the call, so a step that stops the build counts as run and the ones
        // after it do not.
        sBuildStepRecord& record = mSteps[entry.mStep];
        record.mRan = true;
        // The readings before and after the call bracket what the step took from battery-backed
        // memory: 100 before and 164 after means 64 bytes. Without an SRAM manager the reading is
        // 0.
        record.mSRAMStart = AllocatedSRAM();
        const bool goOn = (this->*entry.mRun)();
        record.mSRAMEnd = AllocatedSRAM();
        record.mUSBDrivers = mUSBManager ? mUSBManager->GetDriverCount() : 0;
        // Ends the build but not the object: the constructor returns normally, later members stay
        // unset, and the destructor will still run in full.
        if (!goOn)
            break;
    }
}

cTorvBox::~cTorvBox()
{
    // 1. The MIDI-over-TCP server, before the registry lock is taken: the server thread deletes the
    //    managers of the clients still connected, and that needs the lock.
    StopTCPMidiServerThread();

    cRegistryLocker locker;

    // 2. DSP diagnostics; Ethernet link status driver; USB MIDI send/receiver; MMC mediator; MIDI
    //    manager; user profile manager; MIDI driver.
    auto destroy = [](auto*& object) {
        // The pointer comes in by reference, so the member itself becomes null and later tests see
        // the object as gone. Deleting a null pointer does nothing, which covers steps that never
        // ran.
        delete object;
        object = nullptr;
    };
    destroy(mDspDiagnosticManager);
    destroy(mEthernetLinkStatus);
    destroy(mUSBMIDI);
    destroy(mMMCMediator);
    destroy(mMIDIManager);
    // The MIDI manager got this pointer among its targets, so the preamp ports go after it.
    destroy(mStageBoxPreamps);
    destroy(mUserProfileManager);
    // The USB MIDI send/receiver was made on this driver, so the driver goes after it.
    destroy(mMIDIDriver);

    // 3. The audio core device manager with the whole mixing model (and the scene safe managers
    //    the container made while the audio core makes none).
    delete mOwnSceneSafes;
    mOwnSceneSafes = nullptr;
    // The identification lives on until step 8 and would otherwise keep a pointer to the deleted
    // audio core.
    if (mIdentification && mAudioCoreDM)
        mIdentification->SetAudioCoreDM(nullptr);
    // The order of these three matters: the devices hold a plain pointer to the names object, and
    // that object reads the audio core. So the devices let go first, then the names object is
    // freed, then the audio core.
    if (mMasterNodeDriver)
        mMasterNodeDriver->WithDeviceManager([](cQuorlDeviceManager& devices) { devices.SetChannelNames(nullptr); });
    mRemoteChannelNames.reset();
    // The audio core was given the master node driver, the surface mic-pre driver, the USB manager
    // and the SRAM manager, so it has to go before all four.
    delete mAudioCoreDM;
    mAudioCoreDM = nullptr;

    // 4. Clock source selector driver; option card net object; surface mic-pre driver;
    //    remote-audio master node driver (and the digital outputs of a build that stopped early).
    for (std::unique_ptr<cDigitalOutput>& output : mDigitalOutputs)
        output.reset();
    destroy(mClockDriver);
    destroy(mOptionCardNetObject);
    delete mSurfaceMicPres;
    mSurfaceMicPres = nullptr;
    destroy(mMasterNodeDriver);

    // 5. The DSP board.
    if (gOstraneDSPs) {
        // The board was built on the USB manager, so it goes before step 6.
        delete gOstraneDSPs;
        gOstraneDSPs = nullptr;
    }

    // 6. The USB manager, kept from the tick thread while it goes.
    {
        // A tick has either ended before this point or finds the null pointer afterwards. That
        // holds only because the pointer is cleared inside the lock.
        QMutexLocker tickLocker(&mTimerTickLock);
        delete mUSBManager;
        mUSBManager = nullptr;
    }

    // 7. The embedded scene recall (with its workers), the patch manager.
    delete mEmbeddedPatchRecall;
    // The recall's name callback reads mIdentification through this box, so the recall has to be
    // gone before step 8.
    mEmbeddedPatchRecall = nullptr;
    // The identification outlives the patch manager by one step, so its pointer is taken back
    // first.
    if (mIdentification)
        mIdentification->SetPatchManager(nullptr);
    delete mPatchManager;
    mPatchManager = nullptr;

    // 8. The box identification.
    if (gTorvIdentification == mIdentification)
        gTorvIdentification = nullptr;
    delete mIdentification;
    mIdentification = nullptr;

    // 9. The SRAM manager; the file keeps its content.
    delete mSRAMManager;
    mSRAMManager = nullptr;

    // 10. The discovery answerer, then the editor connection manager.
    delete mFindMe;
    mFindMe = nullptr;
    delete mEditorConnectionManager;
    mEditorConnectionManager = nullptr;

    // Cleared only while it still names this box, so a scene engine set in the meantime stays in
    // place.
    if (GetSceneEngine() == this)
        SetSceneEngine(nullptr);
}

std::size_t cTorvBox::AllocatedSRAM() const
{
    return mSRAMManager ? mSRAMManager->GetAllocatedSize() : 0;
}

// --- Build steps -----------------------------------------------------------------------------

bool cTorvBox::BuildSRAMManager()
{
    // Has to be the first step: the identification, the audio core, the MIDI manager and several
    // drivers take this pointer in their constructors.
    mSRAMManager = new cBatteryBackedSRAMManager(GetAudioCoreSRAMFile(), kSRAMSize, false);
    return true;
}

bool cTorvBox::BuildUSBManager()
{
    // The port is handed over, so the option is empty from here on. If it was empty already,
    // cUSBManager uses its null port.
    mUSBManager = new cUSBManager(kDSPDeviceName, std::move(mOptions.mUSBPort));
    return true;
}

bool cTorvBox::BuildBoxIdentification()
{
    mIdentification = new cTorvIdentification(mApplication, mSRAMManager, this);
    // An empty option leaves the identification's own version text in place.
    if (!mOptions.mVersionText.isEmpty())
        mIdentification->SetVersionText(mOptions.mVersionText);
    gTorvIdentification = mIdentification;
    return true;
}

bool cTorvBox::CheckDevice()
{
    // Only a failed open stops the build; a port that is simply not open passes. After a stop the
    // box has its SRAM manager, USB manager and identification, but no DSP board, audio core or
    // anything later.
    if (mUSBManager->HasDeviceFailed()) {
        mConstructionStopped = 1;
        return false;
    }
    return true;
}

bool cTorvBox::BuildDSPBoard()
{
    VX_REPORT_EVENT("Program DSPs");
    gOstraneDSPs = new cOstraneDSPs(mUSBManager);
    return true;
}

bool cTorvBox::BuildRemoteAudioMasterNode()
{
    mMasterNodeDriver = new cQuorlMasterNodeDriver(mUSBManager, mSRAMManager);
    return true;
}

bool cTorvBox::BuildSurfaceMicPres()
{
    mSurfaceMicPres = new cKivSurfaceMicPreDriver(mUSBManager, mSRAMManager);
    return true;
}

// The two outputs are needed only during the build: ReleaseDigitalOutputs, the last step, frees
// them again.
bool cTorvBox::BuildDigitalOutputs()
{
    // They register with the USB manager and ask it for their one service turn.
    mDigitalOutputs[0] = std::make_unique<cDigitalOutput>(mUSBManager, 12);
    mDigitalOutputs[1] = std::make_unique<cDigitalOutput>(mUSBManager, 13);
    return true;
}

bool cTorvBox::ActivateUSBManager()
{
    // The drivers of the earlier steps were built while the manager was still inactive; those of
    // later steps meet an active one.
    mUSBManager->SetActive(true);
    return true;
}

bool cTorvBox::BuildAudioCore()
{
    // The audio core reads the identification's mixer configuration and stereo-link table, which
    // outlive it.
    mAudioCoreDM = new cAudioCoreDM(mUSBManager, mSRAMManager, mMasterNodeDriver, mSurfaceMicPres,
                                    &mIdentification->GetMixerConfiguration(),
                                    &mIdentification->GetInputConfiguration());
    return true;
}

bool cTorvBox::GiveAudioCoreToIdentification()
{
    if (mAudioCoreDM)
        mIdentification->SetAudioCoreDM(mAudioCoreDM);
    return true;
}

bool cTorvBox::GiveAudioCoreToRemoteAudio()
{
    // The remote-audio devices show the names of the channels patched to the remote outputs.
    if (!mMasterNodeDriver || !mAudioCoreDM)
        return true;
    // The box keeps ownership, and the devices get a plain pointer that the destructor takes back
    // before the object is freed. A missing driver or audio core skips this link, not the rest of
    // the build.
    mRemoteChannelNames = std::make_unique<cAudioCoreChannelNames>(mAudioCoreDM);
    cQuorlChannelNames* names = mRemoteChannelNames.get();
    mMasterNodeDriver->WithDeviceManager([names](cQuorlDeviceManager& devices) { devices.SetChannelNames(names); });
    return true;
}

bool cTorvBox::BuildMIDIDriver()
{
    mMIDIDriver = new cMIDIDriver(mUSBManager);
    mUSBMIDI = new cUSBMIDISendReceiver(mMIDIDriver);
    return true;
}

// Gathers the objects the MIDI manager may act on. Without an audio core only the preamp ports are
// set and the other targets keep their defaults, so the manager is built either way.
bool cTorvBox::BuildMIDIManager()
{
    mStageBoxPreamps = new cStageBoxPreampPorts(mMasterNodeDriver, mSurfaceMicPres);
    sStageBoxMIDITargets targets;
    targets.mPreamps = mStageBoxPreamps;
    if (mAudioCoreDM) {
        targets.mInputMixer = mAudioCoreDM->GetInputMixer();
        targets.mMixMixer = mAudioCoreDM->GetMixMixer();
        targets.mDCAs = mAudioCoreDM->GetDCALevelsAndMutes();
        targets.mAudioCore = mAudioCoreDM;
        if (const cFXUnitSet* units = mAudioCoreDM->GetFXUnits())
            targets.mTapTempo = units->GetTapTempo();
        // Index i means the same effects unit in both arrays. A missing driver leaves a null entry
        // instead of moving the later units down.
        for (UBYTE i = 0; i < targets.mFXReturnMixers.size(); ++i) {
            const cFXMixerDriver* returns = mAudioCoreDM->GetFXMixerDriver(i);
            const cFXSendMixerDriver* sends = mAudioCoreDM->GetFXSendMixerDriver(i);
            targets.mFXReturnMixers[i] = returns ? returns->GetFXMixer() : nullptr;
            targets.mFXSendMixers[i] = sends ? sends->GetMixer() : nullptr;
        }
    }
    // Takes the preamp ports, the USB MIDI send/receiver and the SRAM manager by pointer, so all
    // three must exist by now.
    mMIDIManager = new cStageBoxMIDIManager(kTorvBoxMIDIManagerName, targets, mUSBMIDI, mSRAMManager);
    return true;
}

bool cTorvBox::BuildMMCMediator()
{
    mMMCMediator = new cMIDIMMCMediatorNetObj(kTorvBoxMMCMediatorName);
    return true;
}

bool cTorvBox::BuildOptionCardAndClock()
{
    // The card manager belongs to the audio core, so this step has to follow BuildAudioCore. With
    // no card manager the type is 0. The type is read once, so the net object and the clock driver
    // agree on it.
    const cOptionCardManager* cards = GetOptionCardManager();
    mOptionCardType = cards ? cards->GetOptionCardId() : 0;
    mOptionCardNetObject = new cOptionCardNetObject(mOptionCardType);
    mClockDriver = new cClockSourceSelectorDriver(mUSBManager, mSRAMManager, mOptionCardType);
    return true;
}

bool cTorvBox::BuildEthernetLinkStatus()
{
    mEthernetLinkStatus = new cEthernetLinkStatusDriver(mUSBManager);
    return true;
}

bool cTorvBox::LinkMIDIAndMMC()
{
    // The two ends are made in different steps, so the link waits for a step after both.
    if (mMIDIManager && mMMCMediator)
        LinkMIDIManagerToMMCMediator();
    return true;
}

bool cTorvBox::BuildDspDiagnostics()
{
    mDspDiagnosticManager = new cDspDiagnosticManager;
    return true;
}

bool cTorvBox::BuildEmbeddedSceneRecall()
{
    // The name is looked up at each call, not now, so a later change of name is seen. It is
    // returned as a copy, and as an empty string when there is no identification.
    mEmbeddedPatchRecall = new cEmbeddedPatchRecall(cEmbeddedPatchRecall::kObjectName, [this] {
        return std::string(mIdentification ? mIdentification->GetName() : "");
    });
    return true;
}

bool cTorvBox::BuildPatchManager()
{
    mPatchManager = new cKivPatchManager(cPatchManager::kObjectName, this);
    mIdentification->SetPatchManager(mPatchManager);
    return true;
}

bool cTorvBox::ConnectSceneSafesAndMIDI()
{
    // The scene safe managers belong to the audio core device manager; while it makes none, the
    // container makes them here. The scenes page's filter gets the patch manager, the patch
    // manager its two filters.
    if (!(mAudioCoreDM && mAudioCoreDM->GetSceneSafeManagers()))
        mOwnSceneSafes = new cSceneSafeManagerSet(mSRAMManager);
    // Not null here: either the audio core has a set or the line above has just made one. The
    // patch manager comes from the step before, so these two steps must keep their order.
    GetSceneSafeManagers()->ConnectPatchManager(mPatchManager);
    if (mMIDIManager)
        mMIDIManager->LinkToPatchManager(cPatchManager::kObjectName);
    return true;
}

bool cTorvBox::BuildUnitServices()
{
    // An editor has neither service, so mFindMe and mTCPMidiServerThread may be unset, and the
    // methods that use them test for that.
    if (IsEditorMode())
        return true;
    mFindMe = new cFindMe(QString::fromLatin1(kFindText), QString::fromLatin1(mIdentification->GetName()), nullptr,
                          mOptions.mDiscoveryPort);
    mTCPMidiServerThread = new cTCPMidiServerThread(mOptions.mMIDIOverTCPAddress, mOptions.mMIDIOverTCPPort);
    // The constructor still holds the registry lock, so whatever the new thread does under that
    // lock waits until the build is over.
    mTCPMidiServerThread->start();
    return true;
}

bool cTorvBox::BuildEditorConnectionManager()
{
    // Every mode has one. The manager links itself both ways with the audio core's "Channel
    // Mapper" as it is made; without a channel mapper that link could never be made and would hold
    // up every later link of the system builder for the whole run, so the manager is left out then.
    cRegistryRouter* router = GetRegistryRouter();
    if (!router || !router->FindObject(cEditorConnectionManager::kChannelMapperName)) {
        VX_REPORT_EVENT("%s not built: no \"%s\" to link with", cEditorConnectionManager::kObjectName,
                        cEditorConnectionManager::kChannelMapperName);
        return true;
    }
    // A factory in the options replaces the default class. The box owns the result in both cases
    // and deletes it in its destructor.
    mEditorConnectionManager = mOptions.mCreateEditorConnectionManager ? mOptions.mCreateEditorConnectionManager()
                                                                       : new cEditorConnectionManager;
    return true;
}

bool cTorvBox::BuildUserProfileManager()
{
    // The register is read as a unit reads it; the user profile manager does not use the value.
    (void)mUSBManager->ReadRegister(kUserProfileRegister);
    mUserProfileManager = new cUserProfileManager;
    return true;
}

bool cTorvBox::ReleaseDigitalOutputs()
{
    // After a full build the same reset in the destructor finds empty pointers and does nothing;
    // it matters only when the build stopped before this step.
    for (std::unique_ptr<cDigitalOutput>& output : mDigitalOutputs)
        output.reset();
    return true;
}

// --- Operations ------------------------------------------------------------------------------

void cTorvBox::TimerTick()
{
    // The destructor takes this lock while it holds the registry lock. Nothing that runs from a
    // tick may therefore wait for the registry lock, or the two threads would block each other.
    QMutexLocker locker(&mTimerTickLock);
    if (mUSBManager)
        mUSBManager->TimerTick();
}

void cTorvBox::InitialiseSafes()
{
    // Makes the same choice as GetSceneSafeManagers: the audio core's set comes first, the box's
    // own set is used only without it, and with neither nothing happens.
    if (mAudioCoreDM && mAudioCoreDM->GetSceneSafeManagers())
        mAudioCoreDM->InitialiseSafes();
    else if (mOwnSceneSafes)
        mOwnSceneSafes->GetSceneSafeManager()->InitialiseSafes();
}

cSceneSafeManagerSet* cTorvBox::GetSceneSafeManagers() const
{
    if (mAudioCoreDM && mAudioCoreDM->GetSceneSafeManagers())
        return mAudioCoreDM->GetSceneSafeManagers();
    // Null while neither set exists, for instance after a build that stopped at the device check.
    return mOwnSceneSafes;
}

sMixerConfigurationSettings cTorvBox::GetSceneMixerConfiguration() const
{
    // Returns a copy, or default settings when there is no identification.
    return mIdentification ? mIdentification->GetMixerConfiguration() : sMixerConfigurationSettings();
}

bool cTorvBox::IsSceneInputPairLinked(UBYTE pair) const
{
    return mIdentification && mIdentification->IsInputPairLinked(pair);
}

cSceneSafeAudioConsumer* cTorvBox::GetSceneSafeAudioConsumer() const
{
    // Gives null both when there is no audio core and when its class does not implement the
    // consumer interface.
    return dynamic_cast<cSceneSafeAudioConsumer*>(mAudioCoreDM);
}

cOptionCardManager* cTorvBox::GetOptionCardManager() const
{
    return mAudioCoreDM ? mAudioCoreDM->GetOptionCardManager() : nullptr;
}

std::string cTorvBox::GetOptionCardObjectName() const
{
    // Three links can be missing: the card manager, its driver and the driver's setup object. Each
    // of them leads to an empty name.
    const cOptionCardManager* cards = GetOptionCardManager();
    const cNetObject* setup = cards && cards->GetDriver() ? cards->GetDriver()->GetSetupObject() : nullptr;
    return setup ? std::string(setup->GetObjectName()) : std::string();
}

void cTorvBox::SetSceneCrossfadeTicks(UWORD ticks)
{
    gSceneCrossfadeTicks.store(ticks);
}

UWORD cTorvBox::GetSceneCrossfadeTicks() const
{
    return gSceneCrossfadeTicks.load();
}

const char* cTorvBox::GetUSBVersionString() const
{
    // The fallback is the text cUSBManager itself gives without an open device, so callers see one
    // wording for both cases. Otherwise the pointer leads into the manager and is valid only as
    // long as the manager lives.
    return mUSBManager ? mUSBManager->GetVersionString() : "No Device";
}

int cTorvBox::GetBuildStatus() const
{
    // A callback in the options overrides the box's own result, which is 1 after a failed device
    // check.
    return mOptions.mBuildStatus ? mOptions.mBuildStatus() : mConstructionStopped;
}

void cTorvBox::LinkMIDIManagerToMMCMediator()
{
    // Two commands in opposite directions: the first names the mediator's MMC output and then the
    // manager's MIDI data method, the second the manager's channel method and then the mediator's
    // channel.
    AddParameterLinkingCommand(kTorvBoxMMCMediatorName, MethodOf(sMIDIMMCMediatorParameters::P_MMC_OUT),
                               kTorvBoxMIDIManagerName, sMIDIManagerParameters::kMIDIDataMethod, false, 0, 1);
    AddParameterLinkingCommand(kTorvBoxMIDIManagerName, sMIDIManagerParameters::kChannelMethod, kTorvBoxMMCMediatorName,
                               MethodOf(sMIDIMMCMediatorParameters::P_CHANNEL), false, 0, 1);
}

void cTorvBox::StopTCPMidiServerThread()
{
    // The thread is asked to leave its event loop and then waited for, because a QThread must not
    // be deleted while it runs. The caller must not hold the registry lock, which the thread may
    // need in order to finish.
    if (mTCPMidiServerThread) {
        mTCPMidiServerThread->quit();
        mTCPMidiServerThread->wait();
        delete mTCPMidiServerThread;
    }
    mTCPMidiServerThread = nullptr;
}

void cTorvBox::UpdateFindMeName()
{
    // The answerer was given the name as it stood at build time, so a changed name reaches it only
    // through this call.
    if (mFindMe && mIdentification)
        mFindMe->SetAnswer(QString::fromLatin1(mIdentification->GetName()));
}

// Looks the name up by table position, while the constructor files its records by the entry's enum
// value. The two agree only while the rows of kBuildSteps stand in enum order. A step beyond the
// table gives null.
const char* cTorvBox::GetBuildStepName(eTorvBoxBuildStep step)
{
    return step < kNumberOfTorvBoxBuildSteps ? kBuildSteps[step].mName : nullptr;
}

