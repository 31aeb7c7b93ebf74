/*
 * Builds the surface's devices, drivers, strips and managers step by step, ties them together with
 * named links, and passes configuration, safe, filter, user and lock changes on to them. The
 * constructor stops early when a device fails, and InitialEnquiryComplete does its work once,
 * after a complete first phase, so the forwarders test either mPhase2Built or the pointer they are
 * about to use. Control values travel over links queued through RootLink, which names both ends by
 * string. mMixerConfiguration decides which mono meter links exist, so those links are removed
 * under the old settings and made again under the new ones. The destructor deletes the surface
 * store last, because many of the objects were given it.
 */
#include "model/surface/kivsurface.h"

#include "model/audio/namecolourmanager.h"
#include "model/devices/usbdeviceport.h"
#include "model/devices/usbmanager.h"
#include "model/selection/channelselectorparameters.h"
#include "model/selection/channelsourcelookup.h"
#include "model/selection/copypasteresethelpers.h"
#include "model/selection/copypasteresetmanager.h"
#include "model/scenes/sceneenvironment.h"
#include "model/scenes/scenesafesurfaceconsumer.h"
#include "model/surface/bankswitchermanager.h"
#include "model/surface/copypasteresetswitchinterpreter.h"
#include "model/surface/kivdisplayadriver.h"
#include "model/surface/kivsurfaceidentification.h"
#include "model/surface/kt3900channelmapperdiscovery.h"
#include "model/surface/ledbrightnessusbmanager.h"
#include "model/surface/mixassignmentscopypasteresetmanager.h"
#include "model/surface/mixstrip.h"
#include "model/surface/motorfaderusbdriver.h"
#include "model/surface/processingsection.h"
#include "model/surface/radioswitchmanager.h"
#include "model/surface/rotaryusbdriver.h"
#include "model/surface/sceneselectnetobject.h"
#include "model/surface/softcontrolmanager.h"
#include "model/surface/surfacechannels.h"
#include "model/surface/surfacecontrolnames.h"
#include "model/surface/surfacelinkqueue.h"
#include "model/surface/surfacestripmixassignments.h"
#include "model/surface/switchledusbdriver.h"
#include "model/surface/talkbacksettings.h"
#include "net/core/errorreport.h"
#include "net/core/ledobject.h"
#include "net/core/netmethods.h"
#include "net/files/batterybackedsrammanager.h"
#include "net/identity/discovery.h"
#include "net/identity/kivsurfacehardwarediscovery.h"
#include "net/identity/stageboxdiscoveryobjectbase.h"
#include "net/records/meteringrepeaterparameters.h"
#include "net/records/meteringutility.h"
#include "net/records/namecolourparameters.h"
#include "net/services/datafolders.h"
#include "net/records/mixerparameters.h"

#include <cstdio>
#include <string>
#include <utility>

namespace {

// The processing section the root makes: "Control Surface Channel Selector Lite" over the parts
// the root built.
class cRootProcessingSection : public cSurfaceProcessingSection
{
public:
    // The rotary driver is dereferenced here, so parts.mRotaryDriver must not be null; the other
    // parts are passed on as pointers.
    explicit cRootProcessingSection(const sSurfaceProcessingParts& parts)
        : mSection(*parts.mRotaryDriver, parts.mSwitchLEDDriver, parts.mChannelMapper, parts.mPreAmpOptions)
    {
    }
    void PreAmpOptionChanged(UBYTE input) override { mSection.PreAmpOptionChanged(input); }
    void UserChanged() override { mSection.UserChanged(); }
    cSurfaceSourceSelector* GetSourceSelector() override { return mSection.GetSourceSelector(); }
    // This is not part of cSurfaceProcessingSection, so it has to be called while the concrete
    // type is still at hand, before the object is moved into the root's base-class pointer.
    void SetPermissionCheck(const cProcessingSection::tPermissionCheck& check) { mSection.SetPermissionCheck(check); }

private:
    cProcessingSection mSection;
};

// The display drivers' device ids, in the order the root fills its entries.
constexpr UBYTE kDisplayDeviceIds[] = { 3, 4, 5, 6, 7, 11, 12 };

// A null prefix counts as an empty one, but name must point to a string. With the prefix "A " and
// the name "B" the result is "A B".
std::string Prefixed(const char* prefix, const char* name)
{
    return std::string(prefix ? prefix : "") + name;
}

std::string InSwitch(const char* word)
{
    // snprintf cuts a name at 63 characters plus the terminator. The returned std::string copies
    // the text, so the local buffer may go.
    char name[64];
    std::snprintf(name, sizeof name, sSurfaceControlNames::kInSwitchFormat, word);
    return name;
}

std::string SelectSwitch(const char* word)
{
    char name[64];
    std::snprintf(name, sizeof name, sSurfaceControlNames::kSelectSwitchFormat, word);
    return name;
}

constexpr auto RotaryChild = &sSurfaceControlNames::RotaryChild;

void RootLink(const std::string& source, cParameterIndex sourceParameter, const std::string& destination,
              cParameterIndex destinationParameter, bool bothWays, UBYTE sendCurrentValue, UBYTE unlink = 0)
{
    // The request takes unlink before sendCurrentValue, the reverse of this function's own
    // parameters. Both are UBYTE, so swapping them would still compile and would turn a "send the
    // current value" link into an unlink. The c_str() pointers stay valid until the call returns,
    // also for temporaries built in the caller's argument list.
    QueueSurfaceLink({ source.c_str(), MethodOf(sourceParameter), destination.c_str(), MethodOf(destinationParameter),
                       bothWays, unlink, sendCurrentValue });
}

} // namespace

// The surface channels as the channel mapper discovery tells them of source changes: an input's
// gain links are made again for its new source, a mix strip relinks its gain when its own output
// bus was repatched, and the strips show their new source labels.
class cKivSurface::cSourceStrips : public cSurfaceSourceStrips
{
public:
    explicit cSourceStrips(cSurfaceChannels& channels)
        : mChannels(channels)
    {
    }
    void InputSourceChanged(UBYTE inputChannel, bool aboutToChange) override
    {
        // Input gain links are remade only from the new source, so the announcement ahead of the
        // change is dropped.
        if (aboutToChange)
            return;
        mChannels.ReassignInputPreAmp(inputChannel);
        if (cChannelStripControl* strip = mChannels.GetChannel(STRIP_INPUT, inputChannel))
            strip->UpdateSourceLabel();
    }
    // The mixes go through the surface channels, as the bank switcher manager forwards them: every
    // strip but the FX sends (whose index is a send bus, not a mix bus), then the two monitors.
    void MixSourceChanged(UBYTE mix, bool aboutToChange) override
    {
        // Both announcements, before and after the change, go on to the channels; the labels are
        // refreshed only after it, when there is a new source to show.
        mChannels.MixSourceChanged(mix, aboutToChange);
        if (!aboutToChange)
            mChannels.UpdateSourceTexts();
    }
    void RefreshInputStripSources() override
    {
        // The gain links of the inputs are remade in one call, then the labels are refreshed strip
        // by strip; an input without a strip is skipped.
        mChannels.ReassignInputPreAmps();
        for (UBYTE input = 0; input < cSurfaceChannels::kInputs; ++input) {
            if (cChannelStripControl* strip = mChannels.GetChannel(STRIP_INPUT, input))
                strip->UpdateSourceLabel();
        }
    }
    void RefreshMixStripSources() override { mChannels.UpdateSourceTexts(); }

private:
    cSurfaceChannels& mChannels;
};

// The scene safe managers' side of the root: the records as bytes to the root's forwarders.
class cKivSurface::cSceneSafes : public cSceneSafeSurfaceConsumer
{
public:
    explicit cSceneSafes(cKivSurface& root)
        : mRoot(root)
    {
    }
    void BankSceneSafeChanged(const sGeneralSafeFlags& flags) override
    {
        // The size travels with the bytes because the root checks it against kBankRecordLength
        // before it passes the record on.
        mRoot.BankSceneSafeChanged(flags.Bytes(), flags.Size());
    }
    void BankRecallFilterChanged(const sGeneralSafeFlags& flags) override
    {
        mRoot.BankRecallFilterChanged(flags.Bytes(), flags.Size());
    }
    void MIDIStripSceneSafeChanged(UBYTE strip, const sMIDIStripSafeFlags& flags) override
    {
        mRoot.MIDIStripSceneSafeChanged(strip, flags.Bytes(), flags.Size());
    }
    void MIDIStripRecallFilterChanged(UBYTE strip, const sMIDIStripSafeFlags& flags) override
    {
        mRoot.MIDIStripRecallFilterChanged(strip, flags.Bytes(), flags.Size());
    }
    void SoftKeySceneSafeChanged(UBYTE key, UBYTE flag) override { mRoot.SoftKeySceneSafeChanged(key, flag); }
    void SoftKeyRecallFilterChanged(UBYTE key, UBYTE flag) override { mRoot.SoftKeyRecallFilterChanged(key, flag); }
    UBYTE GetNumberOfUserSwitches() const override
    {
        const cKivSurfaceHardwareDiscoveryBase* hardware = mRoot.GetSurfaceHardwareDiscovery();
        return hardware ? hardware->GetNumberOfUserSwitches() : 0;
    }

private:
    cKivSurface& mRoot;
};

namespace {

// The copy/paste/reset helpers' look-up of the surface's channel mapper (one per process, as the
// helpers are).
std::unique_ptr<cChannelSourceLookup>& CopyPasteResetSourceLookup()
{
    // The function-local static is created on first use and returned by reference, so phase 2 can
    // fill it and the destructor can empty it through the same call.
    static std::unique_ptr<cChannelSourceLookup> lookup;
    return lookup;
}

} // namespace

cKivSurface::cKivSurface()
    : cKivSurface(sOptions {})
{
}

cKivSurface::cKivSurface(sOptions options)
    : mOptions(std::move(options))
{
    // The safes consumer is registered only after phase 1 has finished, and also when that phase
    // stopped early on a failed device. A safe or filter that arrives then meets null targets,
    // which the forwarders test for.
    BuildPhase1();
    mSceneSafes = std::make_unique<cSceneSafes>(*this);
    SetSceneSafeSurfaceConsumer(mSceneSafes.get());
}

std::unique_ptr<cUSBDevicePort> cKivSurface::MakePort(const char* deviceNode) const
{
    // Calling an empty std::function would throw, so a missing factory yields a null port instead.
    return mOptions.mPortFactory ? mOptions.mPortFactory(deviceNode) : nullptr;
}

void cKivSurface::BuildPhase1()
{
    mMotorDevice = new cUSBManager(kMotorDeviceName, MakePort(kMotorDeviceName));
    // The motor device is tried first, and if it fails the store and the processing device are
    // never made. A hardware discovery without a device is still created, so
    // GetSurfaceHardwareDiscovery has an object to return after either failure.
    if (mMotorDevice->HasDeviceFailed()) {
        mBuildStatus = kMotorDeviceFailed;
        mHardwareDiscovery = new cKivSurfaceHardwareDiscovery(nullptr);
        return;
    }
    mSurfaceStore = new cBatteryBackedSRAMManager(GetSurfaceSRAMFile(), kSurfaceSRAMSize, false);
    mProcessingDevice = new cUSBManager(kProcessingDeviceName, MakePort(kProcessingDeviceName));
    // Here the failed cUSBManager is kept: TimerTick still reaches it and its version string is
    // still reported. The motor device and the store exist too, but no driver does.
    if (mProcessingDevice->HasDeviceFailed()) {
        mBuildStatus = kProcessingDeviceFailed;
        mHardwareDiscovery = new cKivSurfaceHardwareDiscovery(nullptr);
        return;
    }
    mHardwareDiscovery = new cKivSurfaceHardwareDiscovery(mProcessingDevice);
    mSurfaceIdentification = new cKivSurfaceIdentification(mBuildStatus, mHardwareDiscovery);
    mMotorFaderDriver = new cMotorFaderUSBDriver(mHardwareDiscovery, mMotorDevice, mSurfaceStore);
    mSwitchLEDDriver = new cSwitchLEDUSBDriver(mHardwareDiscovery, mProcessingDevice);
    // The check captures this and asks the root at the moment it is called, not now. Until phase 2
    // publishes the user identification the answer is no.
    if (cRotaryFnRadioSwitchMgr* keys = mSwitchLEDDriver->GetEncoderFunctionManager())
        keys->SetPermissionCheck([this](eUserPermissions p) { return CurrentUserHasPermission(p); });
    // The talk switch driver is obtained from the switch/LED driver, so that driver must be built
    // before the talkback settings and deleted after them.
    mTalkbackSettings = new cTalkbackSettings(kTalkbackSettingsName, mSwitchLEDDriver->GetTalkSwitchDriver(), mSurfaceStore);
    mProcessingDevice->SetActive(true);
    mRotaryDriver = new cRotaryUSBDriver(*mHardwareDiscovery, mProcessingDevice, mSwitchLEDDriver);

    // The division drops a remainder: 20 strips give 5 drivers with ids 3 to 7, 28 give 7 and add
    // ids 11 and 12, and 30 also give 7. The second loop condition keeps d inside the id table if
    // the hardware reports more strips than it has entries for.
    const int displays = mHardwareDiscovery->GetTotalNumberOfStrips() / 4;
    for (int d = 0; d < displays && d < int(std::size(kDisplayDeviceIds)); ++d)
        mDisplayDrivers.push_back(new cKivDisplayADriver(mProcessingDevice, kDisplayDeviceIds[d]));

    mLEDBrightness = new cLEDBrightnessUSBManager(mProcessingDevice, mSurfaceStore);
    constexpr const sNameColourManagerName& midiStripNames = sNameColourManagerParameters::kMIDIStrip;
    // The MIDI strip forwarders check an index against kMIDIStrips and then use it on this
    // manager. The assertion stops the build if the two counts ever differ.
    static_assert(midiStripNames.mChannels == kMIDIStrips);
    mMIDIStripNames =
        new cNameColourManager(midiStripNames.mObjectName, midiStripNames.mChannels, 7, "", mSurfaceStore, 1);
    LinkTFTControls();
}

void cKivSurface::InitialEnquiryComplete()
{
    // After a failed phase 1 the drivers dereferenced below are null, and a second run would
    // replace, and so leak, the objects of the first.
    if (mBuildStatus != kBuildOK || mPhase2Built)
        return;
    // The configuration forwarders use this flag as leave to dereference the phase 2 objects
    // without testing them, and the destructor uses it to decide whether the copy/paste helpers
    // need taking down.
    mPhase2Built = true;

    // The identification stays in this local until the last statement of the method, so permission
    // checks asked while the phase is still building are answered with no.
    auto* users = new cKivSurfaceUserIdentification(this, mSurfaceStore);
    users->Initialise();

    mDiscovery = cDiscovery::Instance()->GetDiscoveryObject();
    // Without a discovery object both configurations keep their default values. This has to come
    // before the link methods: UnitPrefix reads mDiscovery and LinkMonoMeters reads
    // mMixerConfiguration.
    if (mDiscovery) {
        mMixerConfiguration = mDiscovery->GetMixerConfiguration();
        mInputConfiguration = mDiscovery->GetInputConfiguration();
    }

    // The strip holder first: the manager takes it at its construction and hands itself back.
    mSurfaceChannels = new cSurfaceChannels(nullptr, mDiscovery, mSurfaceStore);
    // A vector of driver pointers does not convert to a vector of interface pointers, so the range
    // constructor converts them one by one and keeps their order.
    std::vector<cStripDisplayInterface*> displays(mDisplayDrivers.begin(), mDisplayDrivers.end());
    mBankSwitcherManager = new cBankSwitcherManager(mDiscovery, *mHardwareDiscovery, mSwitchLEDDriver, displays,
                                                    mSurfaceStore, *mSurfaceChannels);
    mBankSwitcherManager->SetPermissionCheck([this](eUserPermissions p) { return CurrentUserHasPermission(p); });
    mSurfaceChannels->SetBankSwitcherManager(mBankSwitcherManager);

    mSourceStrips = std::make_unique<cSourceStrips>(*mSurfaceChannels);
    mChannelMapper = new cKT3900ChannelMapperDiscovery(cKT3900ChannelMapperDiscovery::kObjectName, mDiscovery,
                                                       mSourceStrips.get());
    // The mapper takes in both configurations before CreateStrips receives it, so the strips are
    // built over a mapper that is already up to date.
    mChannelMapper->UpdateMixerConfiguration();
    mChannelMapper->UpdateInputConfiguration();
    mSurfaceChannels->CreateStrips(mChannelMapper);
    mBankSwitcherManager->Initialise();

    // The links give their ends as strings, not pointers, which lets them be queued here although
    // the processing section is made further down.
    LinkBankSwitcherManager();
    LinkMeters();
    LinkProcessingSection();

    mPreAmpOptions = new cPreAmpOptionDiscovery(UnitPrefix(), this);

    // The braces fill the struct by position, so this order must follow its declaration. Each part
    // exists by now, the mapper and the preamp options having been made just above.
    const sSurfaceProcessingParts parts { mHardwareDiscovery, mProcessingDevice, mSwitchLEDDriver, mRotaryDriver,
                                          mChannelMapper, mPreAmpOptions };
    if (mOptions.mProcessingSection) {
        // A factory may return null. The surface then runs on without a section: the mapper gets
        // no selector, an event is reported, and UserChanged and PreAmpOptionChanged skip the
        // missing object.
        mProcessingSection = mOptions.mProcessingSection(parts);
    } else {
        auto section = std::make_unique<cRootProcessingSection>(parts);
        section->SetPermissionCheck([this](eUserPermissions p) { return CurrentUserHasPermission(p); });
        mProcessingSection = std::move(section);
    }
    if (mProcessingSection)
        mChannelMapper->SetChannelSelector(mProcessingSection->GetSourceSelector());
    else
        VX_REPORT_EVENT("Surface: no processing section (channel selector lite) in this build");

    mSceneSelect = new cSceneSelectNetObject();
    mSoftControls = new cSurfaceSoftControlManager(mHardwareDiscovery->GetNumberOfUserSwitches(),
                                                   mHardwareDiscovery->GetNumberOfUserLEDs(), mSurfaceStore);

    // The helpers are given a raw pointer to this lookup, so it is kept in the process-wide
    // holder, and the destructor destroys the helpers before it resets the holder.
    CopyPasteResetSourceLookup() = std::make_unique<cChannelSourceLookupOf<cChannelMapperDiscovery>>(mChannelMapper);
    cCopyPasteResetHelpers::Instance()->SetChannelMapper(CopyPasteResetSourceLookup().get());
    mCopyPasteReset = new cCopyPasteResetManager();
    mCopyPasteReset->SetPermissionCheck([this](eUserPermissions p) { return CurrentUserHasPermission(p); });

    // An access given in the options stays with the caller and must outlive the manager below. The
    // root's own is held in a member, which goes after the destructor body has deleted that
    // manager.
    cMixAssignmentsStripAccess* access = mOptions.mMixAssignmentsAccess;
    if (!access) {
        mOwnMixAssignmentsAccess = std::make_unique<cSurfaceStripMixAssignments>(mSurfaceChannels, mDiscovery);
        access = mOwnMixAssignmentsAccess.get();
    }
    // The manager receives the address of the member mInputConfiguration.
    // InputConfigurationChanged later overwrites that member in place, so the address remains the
    // same.
    mMixAssignments = new cMixAssignmentsCopyPasteResetManager(mBankSwitcherManager, mSurfaceChannels,
                                                               &mInputConfiguration, access, mDiscovery);
    mSwitchInterpreter = new cCopyPasteResetSwitchInterpreter(*mHardwareDiscovery, UnitPrefix());

    // Permission questions see the identification only now that the surface it serves is built.
    mUserIdentification.store(users);
}

cKivSurface::~cKivSurface()
{
    // Permission questions from other threads get no from here on, and the safes no surface.
    cKivSurfaceUserIdentification* users = mUserIdentification.exchange(nullptr);
    // The registration is cleared only while it is still this root's. If another consumer has been
    // registered since, it stays in place.
    if (GetSceneSafeSurfaceConsumer() == mSceneSafes.get())
        SetSceneSafeSurfaceConsumer(nullptr);

    // The mapper goes first because it was given both the source strips and the processing
    // section's selector, and these are destroyed further down.
    delete mChannelMapper;
    mChannelMapper = nullptr;
    delete mMotorFaderDriver;
    delete mHardwareDiscovery;
    mHardwareDiscovery = nullptr;
    delete mSurfaceIdentification;
    // The section works on the rotary driver, the switch/LED driver and the preamp options, so it
    // goes before all three.
    mProcessingSection.reset();
    delete mPreAmpOptions;
    // The mix-assignments manager and the soft controls reach strips; they go before the strips
    // only where they hold them (the manager holds none between messages).
    delete mBankSwitcherManager;
    delete mSurfaceChannels;
    mSourceStrips.reset();
    // The rotary driver and the talkback settings were built on the switch/LED driver and are
    // deleted ahead of it.
    delete mRotaryDriver;
    delete mTalkbackSettings;
    delete mSwitchLEDDriver;
    for (cKivDisplayADriver* display : mDisplayDrivers)
        delete display;
    mDisplayDrivers.clear();
    // The device is null when the motor device failed. The plain deletes around this need no such
    // test, since deleting a null pointer does nothing.
    if (mProcessingDevice)
        mProcessingDevice->SetActive(false);
    // The brightness driver is registered with the processing device: it goes first.
    delete mLEDBrightness;
    delete mProcessingDevice;
    // The identification was detached from mUserIdentification at the top and is owned only by
    // this local since then. It uses the surface store, which is still alive here.
    delete users;
    delete mMotorDevice;
    delete mMIDIStripNames;
    delete mSoftControls;
    delete mSceneSelect;
    delete mCopyPasteReset;
    delete mMixAssignments;
    delete mSwitchInterpreter;
    // Only phase 2 gives the helpers a lookup, so a root that never reached it leaves the
    // process-wide instance alone.
    if (mPhase2Built) {
        cCopyPasteResetHelpers::DestroyInstance();
        CopyPasteResetSourceLookup().reset();
    }
    // The motor fader driver, talkback settings, brightness manager, strip names, bank switcher
    // manager, channels, soft controls and user identification were all handed the store, so it
    // outlives them.
    delete mSurfaceStore;
}

const char* cKivSurface::UnitPrefix() const
{
    // Before phase 2 reads the discovery object, and when there is none, the prefix is empty and
    // Prefixed returns the bare object name.
    return mDiscovery ? mDiscovery->GetNamePrefix() : "";
}

const cKivSurfaceHardwareDiscoveryBase* cKivSurface::GetSurfaceHardwareDiscovery() const
{
    return mHardwareDiscovery;
}

const char* cKivSurface::GetProcessingDeviceDescription() const
{
    // "No Device" appears when the motor device failed, as the processing device is then never
    // created. If the processing device itself failed, its object exists and supplies the string.
    return mProcessingDevice ? mProcessingDevice->GetVersionString() : "No Device";
}

const char* cKivSurface::GetMotorDeviceDescription() const
{
    return mMotorDevice ? mMotorDevice->GetVersionString() : "No Device";
}

bool cKivSurface::CurrentUserHasPermission(eUserPermissions permission) const
{
    // The pointer is loaded once, so the null test and the call work on the same value even if
    // another thread exchanges it in between.
    const cKivSurfaceUserIdentification* users = mUserIdentification.load();
    return users && users->CurrentUserHasPermission(permission);
}

// Forwarders ----------------------------------------------------------------------------------

void cKivSurface::InputConfigurationChanged()
{
    // Phase 2 creates the objects used below together, so this one test stands in for a null check
    // on each.
    if (!mPhase2Built)
        return;
    // The old settings are copied and captured by value. The callback therefore hands the strips
    // the previous configuration whenever the manager runs it, even after mInputConfiguration has
    // been overwritten below.
    const sInputConfigurationSettings previous = mInputConfiguration;
    mBankSwitcherManager->InputConfigurationChanged(
        [this, previous] { mSurfaceChannels->NewInputConfiguration(previous); });
    mChannelMapper->UpdateInputConfiguration();
    // Without a discovery object the stored settings stay as they are, and the soft controls and
    // the mix-assignments manager are given those again.
    if (mDiscovery)
        mInputConfiguration = mDiscovery->GetInputConfiguration();
    mSoftControls->InputConfigurationChanged(mInputConfiguration);
    // A copy or a status request from before names channels and objects the change rebuilt.
    mCopyPasteReset->Clear();
    mMixAssignments->SetInputConfiguration(&mInputConfiguration);
}

void cKivSurface::MixerConfigurationChanged(UBYTE flag)
{
    if (!mPhase2Built)
        return;
    mChannelMapper->UpdateMixerConfiguration();
    // The strips are rebuilt in a callback, so the bank switcher manager chooses the moment within
    // its own handling of the change. The old mixer strips are deleted before the new ones are
    // created.
    mBankSwitcherManager->MixerConfigurationChanged(flag != 0, [this] {
        mSurfaceChannels->DeleteMixerStrips();
        mSurfaceChannels->CreateMixerStrips();
    });
    // The soft controls take the settings straight from the discovery object, because
    // mMixerConfiguration must keep the old ones until the mono meters are unlinked.
    if (mDiscovery)
        mSoftControls->MixerConfigurationChanged(mDiscovery->GetMixerConfiguration());
    mCopyPasteReset->Clear();
    // LinkMonoMeters works out its source points from mMixerConfiguration. This call must
    // therefore run before the assignment below, to name the points that were linked earlier, and
    // the second call runs after it to link the new ones. Assigning first would unlink points that
    // were never linked and leave the old meter links in place.
    LinkMonoMeters(1);
    if (mDiscovery)
        mMixerConfiguration = mDiscovery->GetMixerConfiguration();
    LinkMonoMeters(0);
}

void cKivSurface::SoftKeySceneSafeChanged(UBYTE key, UBYTE safe)
{
    // Keys run from 0 to 13, so key 14 is reported as an error. Missing soft controls are no
    // error, since they do not exist before phase 2, and the call is dropped silently.
    if (!mSoftControls || key >= kMaxSoftKeys) {
        if (key >= kMaxSoftKeys)
            VX_REPORT_ERROR("Soft key %d out of range", key);
        return;
    }
    mSoftControls->SoftKeySceneSafeChanged(key, safe);
}

void cKivSurface::SoftKeyRecallFilterChanged(UBYTE key, UBYTE filtered)
{
    if (!mSoftControls || key >= kMaxSoftKeys) {
        if (key >= kMaxSoftKeys)
            VX_REPORT_ERROR("Soft key %d out of range", key);
        return;
    }
    mSoftControls->SoftKeyRecallFilterChanged(key, filtered);
}

void cKivSurface::MIDIStripSceneSafeChanged(UBYTE strip, const UBYTE* record, std::size_t length)
{
    // Byte 1 is read below, so a record shorter than two bytes would be read past its end. Strip
    // 31 is the last one accepted.
    if (strip >= kMIDIStrips || !record || length < 2) {
        VX_REPORT_ERROR("MIDI strip %d safe record refused (%d bytes)", strip, int(length));
        return;
    }
    // The two targets come from different phases: a record that arrives before phase 2 reaches
    // only the name colour manager, which takes byte 1.
    if (mSurfaceChannels)
        mSurfaceChannels->SetMIDIStripSceneSafe(strip, record, 1);
    if (mMIDIStripNames)
        mMIDIStripNames->SetSceneSafe(strip, record[1]);
}

void cKivSurface::MIDIStripRecallFilterChanged(UBYTE strip, const UBYTE* record, std::size_t length)
{
    if (strip >= kMIDIStrips || !record || length < 2) {
        VX_REPORT_ERROR("MIDI strip %d filter record refused (%d bytes)", strip, int(length));
        return;
    }
    if (mSurfaceChannels)
        mSurfaceChannels->SetMIDIStripRecallFilter(strip, record, 1);
    if (mMIDIStripNames)
        mMIDIStripNames->SetRecallFilter(strip, record[1]);
}

void cKivSurface::BankSceneSafeChanged(const UBYTE* record, std::size_t length)
{
    // Seven bytes are the minimum, not the exact size: a longer record is accepted and passed on
    // with its full length. A good record that arrives before phase 2 is dropped without a report.
    if (!record || length < kBankRecordLength) {
        VX_REPORT_ERROR("Bank safe record refused (%d bytes)", int(length));
        return;
    }
    if (mBankSwitcherManager)
        mBankSwitcherManager->BankSceneSafeChanged(record, length);
}

void cKivSurface::BankRecallFilterChanged(const UBYTE* record, std::size_t length)
{
    if (!record || length < kBankRecordLength) {
        VX_REPORT_ERROR("Bank filter record refused (%d bytes)", int(length));
        return;
    }
    if (mBankSwitcherManager)
        mBankSwitcherManager->BankRecallFilterChanged(record, length);
}

void cKivSurface::UserChanged()
{
    // The user identification is given this root and initialised before the channels and the
    // section exist, so a user change arriving that early must find nothing to do here.
    if (mSurfaceChannels)
        mSurfaceChannels->RotaryFunctionChanged();
    // The processing controls enabled for the selected channel depend on the user's permissions
    // too; left alone they would keep the previous user's until the next selection.
    if (mProcessingSection)
        mProcessingSection->UserChanged();
}

void cKivSurface::PreAmpOptionChanged(UBYTE input)
{
    // The preamp option discovery gets this root as its listener before the processing section is
    // made and is deleted after the section is gone. The test covers both gaps.
    if (mProcessingSection)
        mProcessingSection->PreAmpOptionChanged(input);
}

void cKivSurface::SetSurfaceLocked(UBYTE locked)
{
    // The switch/LED driver receives the raw byte, while the other two get only locked or
    // unlocked: a value of 2 reaches it as 2 and them as true. All three drivers date from phase
    // 1, so locking also works before phase 2.
    if (mSwitchLEDDriver)
        mSwitchLEDDriver->SetSurfaceLocked(locked);
    if (mRotaryDriver)
        mRotaryDriver->SetSurfaceLocked(locked != 0);
    if (mMotorFaderDriver)
        mMotorFaderDriver->SetSurfaceLocked(locked != 0);
}

void cKivSurface::TimerTick()
{
    if (mProcessingDevice)
        mProcessingDevice->TimerTick();
    if (mMotorDevice)
        mMotorDevice->TimerTick();
}

// Links -------------------------------------------------------------------------------------

void cKivSurface::LinkTFTControls()
{
    RootLink(sSurfaceControlNames::kTFTRotary,
             IndexOf(cParameterMethod(cContinuousControllerWithDeltaAndInformWatch::M_WATCHED)),
             sSurfaceControlNames::kTFTLED, IndexOf(M_LED_STATE), false, 0);
}

void cKivSurface::LinkBankSwitcherManager()
{
    using P = sChannelSelectorParameters;
    // The selector's name carries the unit prefix and the bank switcher manager's does not. The
    // selected channel is linked both ways, so a selection made at either end reaches the other;
    // the notice below goes one way only.
    const std::string cs = Prefixed(UnitPrefix(), P::kObjectName);
    using manager = sBankSwitcherManagerParameters;
    RootLink(cs, IndexOf(P::kChannelSelect), kBankSwitcherManagerName, manager::P_SELECTED_CHANNEL,
             true, 1);
    RootLink(cs, IndexOf(P::kSelectionChanged), kBankSwitcherManagerName, manager::P_IGNORED_12,
             false, 0);
}

void cKivSurface::LinkMeters()
{
    using meters = sMeteringRepeaterParameters;
    // The indicators share one method and differ only in the offset, 0 to 4 in the links below.
    const auto indicator
        = [](UWORD offset) { return IndexOf(cParameterMethod(meters::Indicator(meters::kIndicatorA)), offset); };
    // The main meters show the stereo monitor's PAFL.
    RootLink(kMeteringRepeaterName,
             IndexOf(cParameterMethod(cMeteringUtility::GetParamPoint(METER_TYPE_STEREO_MONITOR_PAFL_LEFT, 0))),
             sSurfaceControlNames::kMainMeterLeft, cParameterIndex(0), false, 0);
    RootLink(kMeteringRepeaterName,
             IndexOf(cParameterMethod(cMeteringUtility::GetParamPoint(METER_TYPE_STEREO_MONITOR_PAFL_RIGHT, 0))),
             sSurfaceControlNames::kMainMeterRight, cParameterIndex(0), false, 0);
    LinkMonoMeters(0);
    RootLink(kMeteringRepeaterName, IndexOf(meters::kMirrorPreFader), sSurfaceControlNames::kGateThresholdMeter,
             cParameterIndex(0), false, 0);
    RootLink(kMeteringRepeaterName, IndexOf(meters::kMirrorGateGR), sSurfaceControlNames::kGateGRMeter,
             cParameterIndex(0), false, 0);
    RootLink(kMeteringRepeaterName, IndexOf(meters::kMirrorPostFader), sSurfaceControlNames::kCompThresholdMeter,
             cParameterIndex(0), false, 0);
    RootLink(kMeteringRepeaterName, IndexOf(meters::kMirrorCompGR), sSurfaceControlNames::kCompressorGRMeter,
             cParameterIndex(0), false, 0);
    RootLink(kMeteringRepeaterName, indicator(0), sSurfaceControlNames::kDeAttenPeakLED, cParameterIndex(0), false, 1);
    RootLink(kMeteringRepeaterName, indicator(1), sSurfaceControlNames::kPEQPeakLED, cParameterIndex(0), false, 1);
    RootLink(kMeteringRepeaterName, indicator(2), sSurfaceControlNames::kCompressorPeakLED, cParameterIndex(0), false,
             1);
    RootLink(kMeteringRepeaterName, indicator(3), sSurfaceControlNames::kPAFLLeftPeakLED, cParameterIndex(0), false, 1);
    RootLink(kMeteringRepeaterName, indicator(4), sSurfaceControlNames::kPAFLRightPeakLED, cParameterIndex(0), false,
             1);
    // The meter links of this method are queued once and not remade when the selection moves. The
    // repeater learns of the selected channel over this link instead, starting with the current
    // one.
    RootLink(kBankSwitcherManagerName, sBankSwitcherManagerParameters::P_SELECTED_CHANNEL, kMeteringRepeaterName,
             IndexOf(meters::kSelectionMethod), false, 1);
}

// With unlink 0 the two mono links are made, otherwise the same two are removed. Both calls of a
// pair must see the configuration the links were made with; one that made no links then returns
// early on removal as well.
void cKivSurface::LinkMonoMeters(UBYTE unlink)
{
    const UBYTE mode = mMixerConfiguration.mMainMixMode;
    // Modes 0 to 4 are accepted. For mode 5 or above no link is queued and the error is reported.
    if (mode > kMaxMainMixMode) {
        VX_REPORT_ERROR("Main mix mode %d: no mono meter links", mode);
        return;
    }
    using meters = sMeteringRepeaterParameters;
    // In the modes below MAIN_MIX_LR_MSUM the level and the peak come from these two fixed points
    // of the repeater.
    UWORD meter = IndexOf(meters::kEndOfFrameLevelMethod);
    UWORD peak = IndexOf(meters::kEndOfFrameMethod);
    if (mode >= MAIN_MIX_LR_MSUM) {
        const UBYTE m = mMixerConfiguration.GetNumberOfMixChannel(STRIP_MAIN_MC, 2);
        // 255 means the configuration has no such channel. It has to be caught before m is used to
        // pick a metering point.
        if (m == 255) {
            VX_REPORT_ERROR("Main mix mode %d: no mono main channel to meter", mode);
            return;
        }
        // Both points follow the mix channel: if m were 10, the level would be the post-fader
        // point of mix 10 and the peak the mix indicator method at offset 10.
        meter = IndexOf(cParameterMethod(cMeteringUtility::GetMixParamPoint(METER_TYPE_MIX_POST_FADER, m)));
        peak = IndexOf(cParameterMethod(meters::Indicator(meters::kFirstMixIndicator)), m);
    }
    RootLink(kMeteringRepeaterName, cParameterIndex(meter), sSurfaceControlNames::kMainMeterMono, cParameterIndex(0),
             false, 0, unlink);
    RootLink(kMeteringRepeaterName, cParameterIndex(peak), sSurfaceControlNames::kPAFLMonoPeakLED, cParameterIndex(0),
             false, 0, unlink);
}

void cKivSurface::LinkProcessingSection()
{
    using P = sChannelSelectorParameters;
    const std::string cs = Prefixed(UnitPrefix(), P::kObjectName);
    RootLink(Prefixed(UnitPrefix(), sDCALevelsAndMutesParameters::kObjectName),
             cParameterIndex(sDCALevelsAndMutesParameters::kAnyListenParam), sSurfaceControlNames::kPAFLLED,
             cParameterIndex(0), false, 1);
    // In this helper the selector is the source and the control the destination; toCS is the
    // reverse, starting from the control's parameter 0 and always one way. Both capture cs by
    // reference, which is fine because they are used only inside this method.
    const auto toControl
        = [&cs](UWORD parameter, const std::string& control, UWORD controlParameter, bool both, UBYTE current) {
              RootLink(cs, cParameterIndex(parameter), control, cParameterIndex(controlParameter), both, current);
          };
    const auto toCS = [&cs](UWORD parameter, const std::string& control, UBYTE current) {
        RootLink(control, cParameterIndex(0), cs, cParameterIndex(parameter), false, current);
    };

    // Preamp.
    toControl(IndexOf(P::kPhantomPower), sSurfaceControlNames::k48VLED, 0, false, 1);
    // Controls the user can move are linked both ways, so a move reaches the selector and a change
    // there returns to the control, while LEDs only receive. The preamp links ask for the current
    // value on linking; those from the gate on do not.
    toControl(IndexOf(P::kPad), sSurfaceControlNames::kPadSwitch, 0, true, 1);
    toControl(IndexOf(P::kHPFFrequency), sSurfaceControlNames::kHPFRotary, 0, true, 1);
    toControl(IndexOf(P::kHPFIn), InSwitch("HPF"), 0, true, 1);
    toControl(IndexOf(P::kPolarity), sSurfaceControlNames::kPolarityLED, 0, false, 1);
    toCS(IndexOf(P::kHPFSelectSwitch), SelectSwitch("HPF"), 1);
    toCS(IndexOf(P::kGainSelectSwitch), SelectSwitch("Gain"), 1);
    // Gate.
    toControl(IndexOf(P::kGateThreshold), sSurfaceControlNames::kGateThresholdRotary, 0, true, 0);
    toControl(IndexOf(P::kGateIn), InSwitch("Gate"), 0, true, 0);
    toCS(IndexOf(P::kGateSelectSwitch), SelectSwitch("Gate"), 0);
    // PEQ bands.
    static constexpr const char* kBands[] = { "LF", "LM", "HM", "HF" };
    // The band number picks both the control name and the selector parameter, so kBands must keep
    // the order PEQValue counts in. For b = 0 the names are made from "LF".
    for (int b = 0; b < 4; ++b) {
        char freqWidth[64];
        char gain[64];
        std::snprintf(freqWidth, sizeof freqWidth, sSurfaceControlNames::kPEQFreqWidthRotaryFormat, kBands[b]);
        std::snprintf(gain, sizeof gain, sSurfaceControlNames::kPEQGainRotaryFormat, kBands[b]);
        toControl(IndexOf(P::PEQValue(b, P::kPEQWidth)), RotaryChild(freqWidth, 2), 0, true, 0);
        // One rotary serves two values through its children: child 2 carries the width and child 1
        // the frequency. The range goes to parameter 2 of child 1, beside the frequency on
        // parameter 0, and only towards the control.
        toControl(IndexOf(P::PEQValue(b, P::kPEQRange)), RotaryChild(freqWidth, 1), 2, false, 0);
        toControl(IndexOf(P::PEQValue(b, P::kPEQFrequency)), RotaryChild(freqWidth, 1), 0, true, 0);
        toControl(IndexOf(P::PEQValue(b, P::kPEQGain)), gain, 0, true, 0);
    }
    toControl(IndexOf(P::kPEQIn), InSwitch("PEQ"), 0, true, 0);
    toCS(IndexOf(P::kPEQSelectSwitch), SelectSwitch("PEQ"), 0);
    // Compressor.
    const char* ratioGain = sSurfaceControlNames::kCompRatioGainRotary;
    toControl(IndexOf(P::kCompThreshold), sSurfaceControlNames::kCompThresholdRotary, 0, true, 0);
    toControl(IndexOf(P::kCompRatio), RotaryChild(ratioGain, 1), 0, true, 0);
    // The compressor's shared rotary is split the same way, but here child 1 is the ratio and
    // child 2 the gain, so the range belongs to child 2.
    toControl(IndexOf(P::kCompGainRange), RotaryChild(ratioGain, 2), 2, false, 0);
    toControl(IndexOf(P::kCompGain), RotaryChild(ratioGain, 2), 0, true, 0);
    toControl(IndexOf(P::kCompIn), InSwitch("Compressor"), 0, true, 0);
    toCS(IndexOf(P::kCompSelectSwitch), SelectSwitch("Compressor"), 0);
    // Routing.
    toCS(IndexOf(P::kRoutingSelectSwitch), SelectSwitch("Routing"), 0);
}
