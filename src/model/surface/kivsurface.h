// The root of the control-surface model: it owns every surface object and builds them in two
// phases. The constructor (phase 1) builds what depends only on the console hardware: the motor
// and processing device managers ("/dev/vx_usb_motor", "/dev/vx_usb_proc"), the surface store
// ("Surface SRAM", 0x40000 bytes), the hardware discovery, "Kiv Surface Identification", the
// motor-fader and switch/LED drivers, "Talkback Settings", the rotary driver (the processing
// section's rotaries and "Control Surface TFT Rotary"), the strip display drivers (one per four
// strips: device ids 3 to 7, and 11, 12 on console id 3), the LED brightness manager and "MIDI
// Strip Name Colour Manager". InitialEnquiryComplete (phase 2) builds what needs the local unit's
// configurations: the user identification, the bank switcher manager with the surface channels
// and every strip, "Channel Mapper Discovery", the links of the bank switcher manager, the meters
// and the processing section, "PreAmp Option Discovery", the processing section's selector
// (cSurfaceProcessingSection), "Surface Scene Select", "Surface Soft Controls", the
// copy/paste/reset manager and the mix-assignments copy/paste/reset manager with the switch
// interpreter. While it exists the root takes the scene safe managers' safes and filters of the
// banks, MIDI strips and soft keys (cSceneSafeSurfaceConsumer).
//
// A device manager whose device fails to open ends phase 1 early with build status 2 (motor) or 3
// (processing); phase 2 then builds nothing and every forwarder finds its target missing.
//
// Threads: construction, phase 2, the configuration notifications, the safes and SetSurfaceLocked
// run on their caller's thread with the registry lock held; TimerTick runs on the action-tick
// thread without it (the device managers serialise their drivers). The user identification is
// published atomically once phase 2 has made it, so permission questions from any thread see
// either nothing (no permission) or a complete object.
#pragma once

#include "model/surface/bankswitchermanagerparameters.h"
#include "model/surface/kivsurfaceuseridentification.h"
#include "model/surface/talkbacksettingsparameters.h"
#include "net/files/firmwareversionsmaster.h"
#include "net/identity/preampoptiondiscovery.h"
#include "net/records/inputconfigurationsettings.h"
#include "net/records/meteringrepeaterparameters.h"
#include "net/records/mixerconfigurationsettings.h"
#include "net/records/userprofile.h"

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

class cBankSwitcherManager;
class cBatteryBackedSRAMManager;
class cCopyPasteResetManager;
class cCopyPasteResetSwitchInterpreter;
class cKivDisplayADriver;
class cKivSurfaceHardwareDiscovery;
class cKivSurfaceHardwareDiscoveryBase;
class cKivSurfaceIdentification;
class cKT3900ChannelMapperDiscovery;
class cLEDBrightnessUSBManager;
class cMixAssignmentsCopyPasteResetManager;
class cMixAssignmentsStripAccess;
class cMotorFaderUSBDriver;
class cNameColourManager;
class cRotaryUSBDriver;
class cSceneSelectNetObject;
class cSurfaceChannels;
class cSurfaceSoftControlManager;
class cSurfaceSourceSelector;
class cSurfaceSourceStrips;
class cSwitchLEDUSBDriver;
class cTalkbackSettings;
class cUSBDevicePort;
class cUSBManager;
class cStageBoxDiscoveryObjectBase;

// The processing section's channel selector ("Control Surface Channel Selector Lite") over the
// root's rotary driver; the root makes its own unless the options give a factory.
class cSurfaceProcessingSection
{
public:
    virtual ~cSurfaceProcessingSection() = default;
    // The preamp option of `input` changed.
    virtual void PreAmpOptionChanged(UBYTE input) = 0;
    // What the channel mapper discovery tells of source changes (may be null).
    virtual cSurfaceSourceSelector* GetSourceSelector() = 0;
    // Another user logged in: what the section enables follows the new user's permissions.
    virtual void UserChanged() {}
};

struct sSurfaceProcessingParts
{
    const cKivSurfaceHardwareDiscoveryBase* mHardware = nullptr;
    cUSBManager* mProcessingDevice = nullptr;
    cSwitchLEDUSBDriver* mSwitchLEDDriver = nullptr;
    cRotaryUSBDriver* mRotaryDriver = nullptr;
    cKT3900ChannelMapperDiscovery* mChannelMapper = nullptr;
    cPreAmpOptionDiscovery* mPreAmpOptions = nullptr;
};

class cKivSurface : public cSurfaceVersionSource, public cSurfaceUserListener, public cPreAmpOptionListener
{
public:
    static constexpr char kMotorDeviceName[] = "/dev/vx_usb_motor";
    static constexpr char kProcessingDeviceName[] = "/dev/vx_usb_proc";
    static constexpr ULONG kSurfaceSRAMSize = 0x40000;
    static constexpr auto& kTalkbackSettingsName = sTalkbackSettingsParameters::kObjectName;
    static constexpr auto& kBankSwitcherManagerName = sBankSwitcherManagerParameters::kObjectName;
    static constexpr const char* kMeteringRepeaterName = sMeteringRepeaterParameters::kObjectName;
    static constexpr int kBuildOK = 0;
    static constexpr int kMotorDeviceFailed = 2;
    static constexpr int kProcessingDeviceFailed = 3;
    static constexpr UBYTE kMaxSoftKeys = 14;
    static constexpr UBYTE kMIDIStrips = 32;
    static constexpr UBYTE kMaxMainMixMode = 4;
    static constexpr std::size_t kBankRecordLength = 7;

    using tPortFactory = std::function<std::unique_ptr<cUSBDevicePort>(const char* deviceNode)>;
    using tProcessingSectionFactory = std::function<std::unique_ptr<cSurfaceProcessingSection>(const sSurfaceProcessingParts&)>;

    struct sOptions
    {
        // The port of each device node (none: the null port, which opens nothing and never fails).
        tPortFactory mPortFactory;
        // The processing section (none: the root's own selector lite).
        tProcessingSectionFactory mProcessingSection;
        // How the strips reach their mix assignments (none: the surface strips' own access).
        cMixAssignmentsStripAccess* mMixAssignmentsAccess = nullptr;
    };

    // Phase 1.
    cKivSurface();
    explicit cKivSurface(sOptions options);
    ~cKivSurface() override;
    cKivSurface(const cKivSurface&) = delete;
    cKivSurface& operator=(const cKivSurface&) = delete;

    // Phase 2; nothing when the build status is not 0 or phase 2 has run.
    void InitialEnquiryComplete();

    // Forwarders.
    void InputConfigurationChanged();
    void MixerConfigurationChanged(UBYTE flag);
    void SoftKeySceneSafeChanged(UBYTE key, UBYTE safe);
    void SoftKeyRecallFilterChanged(UBYTE key, UBYTE filtered);
    void MIDIStripSceneSafeChanged(UBYTE strip, const UBYTE* record, std::size_t length);
    void MIDIStripRecallFilterChanged(UBYTE strip, const UBYTE* record, std::size_t length);
    void BankSceneSafeChanged(const UBYTE* record, std::size_t length);
    void BankRecallFilterChanged(const UBYTE* record, std::size_t length);
    void UserChanged() override;
    void PreAmpOptionChanged(UBYTE input) override;
    void SetSurfaceLocked(UBYTE locked);
    // Action-tick thread.
    void TimerTick();

    // Whether the logged-in user has the permission: no before phase 2 and while nobody is
    // logged in. Any thread.
    bool CurrentUserHasPermission(eUserPermissions permission) const;

    // cSurfaceVersionSource
    UBYTE GetDeviceErrorCode() const override { return UBYTE(mBuildStatus); }
    const char* GetProcessingBoardVersionString() const override { return GetProcessingDeviceDescription(); }
    const char* GetMotorBoardVersionString() const override { return GetMotorDeviceDescription(); }
    const char* GetProcessingDeviceDescription() const;
    const char* GetMotorDeviceDescription() const;

    int GetBuildStatus() const { return mBuildStatus; }
    bool IsPhase2Built() const { return mPhase2Built; }
    const cKivSurfaceHardwareDiscoveryBase* GetSurfaceHardwareDiscovery() const;
    cKivSurfaceUserIdentification* GetUserIdentification() const { return mUserIdentification.load(); }
    cKivSurfaceIdentification* GetSurfaceIdentification() const { return mSurfaceIdentification; }
    cBatteryBackedSRAMManager* GetSurfaceStore() const { return mSurfaceStore; }
    cSwitchLEDUSBDriver* GetSwitchLEDDriver() const { return mSwitchLEDDriver; }
    cRotaryUSBDriver* GetRotaryDriver() const { return mRotaryDriver; }
    cMotorFaderUSBDriver* GetMotorFaderDriver() const { return mMotorFaderDriver; }
    cTalkbackSettings* GetTalkbackSettings() const { return mTalkbackSettings; }
    const std::vector<cKivDisplayADriver*>& GetDisplayDrivers() const { return mDisplayDrivers; }
    cLEDBrightnessUSBManager* GetLEDBrightnessManager() const { return mLEDBrightness; }
    cNameColourManager* GetMIDIStripNameColourManager() const { return mMIDIStripNames; }
    cBankSwitcherManager* GetBankSwitcherManager() const { return mBankSwitcherManager; }
    cSurfaceChannels* GetSurfaceChannels() const { return mSurfaceChannels; }
    cKT3900ChannelMapperDiscovery* GetChannelMapperDiscovery() const { return mChannelMapper; }
    cPreAmpOptionDiscovery* GetPreAmpOptionDiscovery() const { return mPreAmpOptions; }
    cSurfaceProcessingSection* GetProcessingSection() const { return mProcessingSection.get(); }
    cSceneSelectNetObject* GetSceneSelect() const { return mSceneSelect; }
    cSurfaceSoftControlManager* GetSoftControlManager() const { return mSoftControls; }
    cCopyPasteResetManager* GetCopyPasteResetManager() const { return mCopyPasteReset; }
    cMixAssignmentsCopyPasteResetManager* GetMixAssignmentsManager() const { return mMixAssignments; }
    cCopyPasteResetSwitchInterpreter* GetCopyPasteResetSwitchInterpreter() const { return mSwitchInterpreter; }
    const sMixerConfigurationSettings& GetMixerConfiguration() const { return mMixerConfiguration; }
    const sInputConfigurationSettings& GetInputConfiguration() const { return mInputConfiguration; }

private:
    class cSourceStrips;
    class cSceneSafes;

    void BuildPhase1();
    std::unique_ptr<cUSBDevicePort> MakePort(const char* deviceNode) const;
    const char* UnitPrefix() const;
    void LinkTFTControls();
    void LinkBankSwitcherManager();
    void LinkMeters();
    void LinkMonoMeters(UBYTE unlink);
    void LinkProcessingSection();

    sOptions mOptions;
    cKivSurfaceHardwareDiscovery* mHardwareDiscovery = nullptr;
    cKivSurfaceIdentification* mSurfaceIdentification = nullptr;
    int mBuildStatus = kBuildOK;
    bool mPhase2Built = false;
    cUSBManager* mProcessingDevice = nullptr;
    cUSBManager* mMotorDevice = nullptr;
    cSwitchLEDUSBDriver* mSwitchLEDDriver = nullptr;
    cMotorFaderUSBDriver* mMotorFaderDriver = nullptr;
    cRotaryUSBDriver* mRotaryDriver = nullptr;
    std::vector<cKivDisplayADriver*> mDisplayDrivers;
    cBatteryBackedSRAMManager* mSurfaceStore = nullptr;
    cStageBoxDiscoveryObjectBase* mDiscovery = nullptr;
    cSurfaceChannels* mSurfaceChannels = nullptr;
    cBankSwitcherManager* mBankSwitcherManager = nullptr;
    std::unique_ptr<cSourceStrips> mSourceStrips;
    // what the scene safe managers push into the surface (registered while the root exists)
    std::unique_ptr<cSceneSafes> mSceneSafes;
    cKT3900ChannelMapperDiscovery* mChannelMapper = nullptr;
    sMixerConfigurationSettings mMixerConfiguration {};
    sInputConfigurationSettings mInputConfiguration {};
    cPreAmpOptionDiscovery* mPreAmpOptions = nullptr;
    std::unique_ptr<cSurfaceProcessingSection> mProcessingSection;
    cLEDBrightnessUSBManager* mLEDBrightness = nullptr;
    cSceneSelectNetObject* mSceneSelect = nullptr;
    cSurfaceSoftControlManager* mSoftControls = nullptr;
    cCopyPasteResetManager* mCopyPasteReset = nullptr;
    std::unique_ptr<cMixAssignmentsStripAccess> mOwnMixAssignmentsAccess;
    cMixAssignmentsCopyPasteResetManager* mMixAssignments = nullptr;
    cCopyPasteResetSwitchInterpreter* mSwitchInterpreter = nullptr;
    std::atomic<cKivSurfaceUserIdentification*> mUserIdentification { nullptr };
    cTalkbackSettings* mTalkbackSettings = nullptr;
    cNameColourManager* mMIDIStripNames = nullptr;
};
