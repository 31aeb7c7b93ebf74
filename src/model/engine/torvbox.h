// The engine container: the one object that builds, owns and finally deletes the local audio core
// as a console builds it (battery-backed state, the USB manager of the DSP device, the box
// identification, the DSP board, device drivers, the mixing model, MIDI objects, the patch
// manager and the user profile manager). The editor builds it in editor mode (1): no discovery
// answerer and no MIDI-over-TCP server. Any other mode builds a unit's engine, which answers
// discovery requests.
//
// Build order. The objects are made in the fixed order of eTorvBoxBuildStep; battery-backed
// regions are handed out in that order, so the same order finds the same records at the next
// start. An object added later goes into its own step and nowhere else.
//
// Threads: construction and destruction on the GUI thread under the registry lock, before the
// message pump runs and after it has stopped; TimerTick on the action-tick thread (the USB
// manager's mutex serialises its servicing with the pump's); everything built runs on the pump.
#pragma once

#include "model/scenes/sceneengineinterface.h"
#include "net/core/vxtypes.h"
#include "net/discovery/findtexts.h"
#include "net/discovery/unit.h"
#include "net/files/firmwareversionsmaster.h"

#include <QByteArray>
#include <QHostAddress>
#include <QMutex>
#include <QtGlobal>
#include <cstddef>
#include <functional>
#include <memory>

class QObject;
class QThread;
class cAudioCoreDM;
class cClockSourceSelectorDriver;
class cEthernetLinkStatusDriver;
class cMIDIDriver;
class cMIDIMMCMediatorNetObj;
class cOptionCardNetObject;
class cQuorlMasterNodeDriver;
class cStageBoxMIDIManager;
class cStageBoxPreampPorts;
class cAudioCoreChannelNames;
class cUSBMIDISendReceiver;
class cBatteryBackedSRAMManager;
class cDspDiagnosticManager;
class cEditorConnectionManager;
class cEmbeddedPatchRecall;
class cFindMe;
class cKivSurfaceMicPreDriver;
class cKivPatchManager;
class cOptionCardManager;
class cSceneSafeManagerSet;
class cTorvIdentification;
class cUSBDevicePort;
class cUSBManager;
class cDigitalOutput;
class cUserProfileManager;

enum eTorvBoxBuildStep : UBYTE
{
    BUILD_SRAM_MANAGER = 0,           // the audio core SRAM file, 524,288 bytes, kept
    BUILD_USB_MANAGER,                // "/dev/vx_usb_dsp"
    BUILD_BOX_IDENTIFICATION,         // "Torv Box Identification", gTorvIdentification
    BUILD_DEVICE_CHECK,               // stops the build when the device failed to open
    BUILD_DSP_BOARD,                  // "Program DSPs"; cOstraneDSPs, gOstraneDSPs, gDSPTable
    BUILD_REMOTE_AUDIO_MASTER_NODE,   // cQuorlMasterNodeDriver (USB, SRAM): "Quorl Master Node"
    BUILD_SURFACE_MIC_PRES,           // cKivSurfaceMicPreDriver (USB, SRAM): the four surface preamps
    BUILD_DIGITAL_OUTPUTS,            // cDigitalOutput for ports 12 and 13, kept until the end of the build
    BUILD_USB_MANAGER_ACTIVE,         // cUSBManager::SetActive(true)
    BUILD_AUDIO_CORE,                 // cAudioCoreDM (USB, SRAM, master node, mic pres): the mixing model
    BUILD_AUDIO_CORE_TO_IDENTIFICATION, // the identification gets the audio core (when there is one)
    BUILD_AUDIO_CORE_TO_REMOTE_AUDIO, // the remote-audio device manager gets the audio core's channel names
    BUILD_MIDI_DRIVER,                // cMIDIDriver, then cUSBMIDISendReceiver
    BUILD_MIDI_MANAGER,               // cStageBoxMIDIManager "MIDI Manager" (SRAM: its MIDI channel)
    BUILD_MMC_MEDIATOR,               // cMIDIMMCMediatorNetObj "MIDI MMC Mediator"
    BUILD_OPTION_CARD_AND_CLOCK,      // cOptionCardNetObject, cClockSourceSelectorDriver (SRAM: the source)
    BUILD_ETHERNET_LINK_STATUS,       // cEthernetLinkStatusDriver
    BUILD_MIDI_MMC_LINKS,             // LinkMIDIManagerToMMCMediator (once both exist)
    BUILD_DSP_DIAGNOSTICS,            // "DSP Diagnostic Manager"
    BUILD_EMBEDDED_SCENE_RECALL,      // cEmbeddedPatchRecall "Embedded Scene Recall"
    BUILD_PATCH_MANAGER,              // cKivPatchManager "Patch Manager", to the identification
    BUILD_SCENE_SAFES_AND_MIDI_PATCH_LINK, // scene safe managers (the container's own while the audio core
                                      // makes none) and the patch manager; the MIDI manager's link to it
    BUILD_UNIT_SERVICES,              // unit mode: cFindMe "Dravo Find"; cTCPMidiServerThread
    BUILD_EDITOR_CONNECTION_MANAGER,  // cEditorConnectionManager "Editor Connection Manager"
    BUILD_USER_PROFILE_MANAGER,       // device register 0x15, then "User Profile Manager"
    BUILD_RELEASE_DIGITAL_OUTPUTS,    // the two digital outputs go again (and leave the USB manager)
    kNumberOfTorvBoxBuildSteps
};

// What a test or the application may choose of the engine; the defaults build the product.
struct sTorvBoxOptions
{
    // The UDP port of the discovery answerer (unit mode only).
    quint16 mDiscoveryPort = kUnitDiscoveryPort;
    // Where a unit's MIDI-over-TCP server listens (tests: loopback and port 0).
    QHostAddress mMIDIOverTCPAddress = QHostAddress::Any;
    quint16 mMIDIOverTCPPort = 51325;
    // The port of the DSP device; null: the product's null port (no device on a desktop).
    std::unique_ptr<cUSBDevicePort> mUSBPort;
    // The application's build status, reported as the box type; empty: the container's own
    // construction-stopped flag (which the application keeps as its build status).
    std::function<int()> mBuildStatus;
    // The version text of the identification answer; empty: the editor's version text.
    QByteArray mVersionText;
    // Makes the editor connection manager, for a unit that adds its own policy around the
    // manager's handling (a null result: the unit takes no editors); empty: the plain manager.
    std::function<cEditorConnectionManager*()> mCreateEditorConnectionManager;
};

class cTorvBox : public cEngineBoxVersionSource, public cSceneEngineInterface
{
public:
    static constexpr int kEditorMode = 1;
    static constexpr int kUnitMode = 0;
    static constexpr ULONG kSRAMSize = 0x80000;
    static constexpr char kDSPDeviceName[] = "/dev/vx_usb_dsp";
    static constexpr auto& kFindText = sFindTexts::kConsole;
    static constexpr UBYTE kUserProfileRegister = 0x15;

    struct sBuildStepRecord
    {
        bool mRan = false;
        // The SRAM bytes the step's objects took: [mSRAMStart, mSRAMEnd).
        std::size_t mSRAMStart = 0;
        std::size_t mSRAMEnd = 0;
        // The USB manager's driver count as the step ended.
        int mUSBDrivers = 0;
    };

    cTorvBox(QObject* application, int mode, sTorvBoxOptions options = {});
    ~cTorvBox() override;
    cTorvBox(const cTorvBox&) = delete;
    cTorvBox& operator=(const cTorvBox&) = delete;

    // The USB manager's timer tick (action-tick thread, every 40 ms).
    void TimerTick();
    // Has the scene safe manager push every stored scene safe (through the audio core device
    // manager when it owns the safes).
    void InitialiseSafes();
    // The USB manager's version text; "No Device" when no device is open.
    const char* GetUSBVersionString() const override;
    bool HasDeviceError() const override { return mConstructionStopped != 0; }
    // The option card manager of the audio core device manager (null without one).
    cOptionCardManager* GetOptionCardManager() const;
    // Queues the two one-way links between "MIDI MMC Mediator" and "MIDI Manager".
    void LinkMIDIManagerToMMCMediator();
    // Stops, waits for and deletes the MIDI-over-TCP server thread when there is one.
    void StopTCPMidiServerThread();
    // Gives the discovery answerer the identification's name, when there is an answerer.
    void UpdateFindMeName();

    // 1 when the build stopped early (the device failed to open), else 0.
    int GetConstructionStopped() const { return mConstructionStopped; }
    // The application's build status (see sTorvBoxOptions::mBuildStatus).
    int GetBuildStatus() const;
    int GetMode() const { return mMode; }
    bool IsEditorMode() const { return mMode == kEditorMode; }

    cBatteryBackedSRAMManager* GetSRAMManager() const { return mSRAMManager; }
    cUSBManager* GetUSBManager() const { return mUSBManager; }
    cTorvIdentification* GetIdentification() const { return mIdentification; }
    cAudioCoreDM* GetAudioCoreDM() const { return mAudioCoreDM; }
    cKivSurfaceMicPreDriver* GetSurfaceMicPres() const { return mSurfaceMicPres; }
    cDspDiagnosticManager* GetDspDiagnosticManager() const { return mDspDiagnosticManager; }
    cUserProfileManager* GetUserProfileManager() const { return mUserProfileManager; }
    cStageBoxMIDIManager* GetMIDIManager() const { return mMIDIManager; }
    cMIDIDriver* GetMIDIDriver() const { return mMIDIDriver; }
    cClockSourceSelectorDriver* GetClockSourceSelectorDriver() const { return mClockDriver; }
    cOptionCardNetObject* GetOptionCardNetObject() const { return mOptionCardNetObject; }
    cEthernetLinkStatusDriver* GetEthernetLinkStatusDriver() const { return mEthernetLinkStatus; }
    cQuorlMasterNodeDriver* GetMasterNodeDriver() const { return mMasterNodeDriver; }
    cFindMe* GetFindMe() const { return mFindMe; }
    cEditorConnectionManager* GetEditorConnectionManager() const { return mEditorConnectionManager; }
    QThread* GetTCPMidiServerThread() const { return mTCPMidiServerThread; }
    cKivPatchManager* GetPatchManager() const { return mPatchManager; }
    cEmbeddedPatchRecall* GetEmbeddedPatchRecall() const { return mEmbeddedPatchRecall; }
    // The scene safe managers: the audio core's, or the container's own while it makes none.
    cSceneSafeManagerSet* GetSceneSafeManagers() const;

    // What the scene memory reads of the engine (registered while the container lives).
    sMixerConfigurationSettings GetSceneMixerConfiguration() const override;
    bool IsSceneInputPairLinked(UBYTE pair) const override;
    cSceneSafeAudioConsumer* GetSceneSafeAudioConsumer() const override;
    std::string GetOptionCardObjectName() const override;
    // The crossfade of the scene being recalled becomes the fade length that the mixers and the
    // DCA object read while they apply the recalled statuses.
    void SetSceneCrossfadeTicks(UWORD ticks) override;
    UWORD GetSceneCrossfadeTicks() const;

    // The build steps in order and their names.
    static const char* GetBuildStepName(eTorvBoxBuildStep step);
    const sBuildStepRecord& GetBuildStepRecord(eTorvBoxBuildStep step) const { return mSteps[step]; }

private:
    using tBuildStep = bool (cTorvBox::*)();
    struct sBuildStepEntry
    {
        eTorvBoxBuildStep mStep;
        const char* mName;
        tBuildStep mRun;
    };
    static const sBuildStepEntry kBuildSteps[kNumberOfTorvBoxBuildSteps];

    // Each step answers false to stop the build.
    bool BuildSRAMManager();
    bool BuildUSBManager();
    bool BuildBoxIdentification();
    bool CheckDevice();
    bool BuildDSPBoard();
    bool BuildRemoteAudioMasterNode();
    bool BuildSurfaceMicPres();
    bool BuildDigitalOutputs();
    bool ActivateUSBManager();
    bool BuildAudioCore();
    bool GiveAudioCoreToIdentification();
    bool GiveAudioCoreToRemoteAudio();
    bool BuildMIDIDriver();
    bool BuildMIDIManager();
    bool BuildMMCMediator();
    bool BuildOptionCardAndClock();
    bool BuildEthernetLinkStatus();
    bool LinkMIDIAndMMC();
    bool BuildDspDiagnostics();
    bool BuildEmbeddedSceneRecall();
    bool BuildPatchManager();
    bool ConnectSceneSafesAndMIDI();
    bool BuildUnitServices();
    bool BuildEditorConnectionManager();
    bool BuildUserProfileManager();
    bool ReleaseDigitalOutputs();

    std::size_t AllocatedSRAM() const;

    QObject* mApplication;
    int mMode;
    sTorvBoxOptions mOptions;
    int mConstructionStopped = 0;
    sBuildStepRecord mSteps[kNumberOfTorvBoxBuildSteps];

    cUSBManager* mUSBManager = nullptr;
    cBatteryBackedSRAMManager* mSRAMManager = nullptr;
    cTorvIdentification* mIdentification = nullptr;
    cAudioCoreDM* mAudioCoreDM = nullptr;
    cKivSurfaceMicPreDriver* mSurfaceMicPres = nullptr;
    cDspDiagnosticManager* mDspDiagnosticManager = nullptr;
    QThread* mTCPMidiServerThread = nullptr;
    cUserProfileManager* mUserProfileManager = nullptr;
    cMIDIDriver* mMIDIDriver = nullptr;
    cUSBMIDISendReceiver* mUSBMIDI = nullptr;
    cStageBoxMIDIManager* mMIDIManager = nullptr;
    cStageBoxPreampPorts* mStageBoxPreamps = nullptr;
    // What the remote-audio devices are told of the channels on the remote outputs.
    std::unique_ptr<cAudioCoreChannelNames> mRemoteChannelNames;
    // The drivers of the digital output ports 12 and 13, which live only while the box is built.
    std::unique_ptr<cDigitalOutput> mDigitalOutputs[2];
    cMIDIMMCMediatorNetObj* mMMCMediator = nullptr;
    cOptionCardNetObject* mOptionCardNetObject = nullptr;
    cClockSourceSelectorDriver* mClockDriver = nullptr;
    cEthernetLinkStatusDriver* mEthernetLinkStatus = nullptr;
    cQuorlMasterNodeDriver* mMasterNodeDriver = nullptr;
    cFindMe* mFindMe = nullptr;
    cEditorConnectionManager* mEditorConnectionManager = nullptr;
    cKivPatchManager* mPatchManager = nullptr;
    cEmbeddedPatchRecall* mEmbeddedPatchRecall = nullptr;
    cSceneSafeManagerSet* mOwnSceneSafes = nullptr;
    // The installed option card type (byte 13 of the option card manager's state; 0 without one).
    UBYTE mOptionCardType = 0;

    // Keeps TimerTick off the USB manager while the destructor deletes it.
    QMutex mTimerTickLock;
};
