// Small doubles for the surface model tests: strip controls that record what the bank switchers
// hand them, a holder of strip controls for the factory assignments, a strip display and LED
// recorder, and a rig that builds the bank switcher manager of the 140-strip model on a fresh or
// kept surface SRAM file with the discovered configuration of the local unit.
#pragma once

#include "model/surface/bankswitcher.h"
#include "model/surface/bankswitchermanager.h"
#include "model/surface/channellistener.h"
#include "model/surface/channelstripcontrol.h"
#include "model/surface/stripdisplayinterface.h"
#include "model/surface/surfacechannelsinterface.h"
#include "net/files/batterybackedsrammanager.h"
#include "net/identity/channelmapperdiscovery.h"
#include "net/identity/discovery.h"
#include "net/services/datafolders.h"
#include "support/discoveredconfiguration.h"
#include "support/nettesthelpers.h"

#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace vxsurfacetest {

// Takes the place of a real strip behind the interface the bank switchers call. Its handlers
// append to a vector or raise a counter, so a test reads the newest value with back() and must
// know that one arrived.
class cRecordingStripControl : public cChannelStripControl
{
public:
    cRecordingStripControl(const char* name, eChannelStripType type, UBYTE number, cBankSwitcherManager* manager)
        : cChannelStripControl(name, kNumberOfBaseParameters, false, type, number, manager,
                               cDiscovery::Instance()->GetDiscoveryObject())
    {
        // The name must have at least 14 characters. The copy starts at the space after the comma
        // and takes eight characters, so "Surface Strip, DCA Group 01" gives " DCA Gro".
        std::snprintf(mName, sizeof mName, "%.8s", name + 14); // after "Surface Strip,"
        mChannelIndex = number;
        mFirstChannel = number;
    }
    ~cRecordingStripControl() override = default;

    // The listener argument is dropped in these handlers, so the records show what was handed over
    // but not which strip it came from.
    void FaderMoved(UWORD level, cChannelListener*) override { mFaderLevels.push_back(level); }
    void FaderPositionMoved(UWORD position, cChannelListener*) override { mFaderPositions.push_back(position); }
    void TogglePre() override { ++mPreToggles; }
    void MixSwitchPressed(cChannelListener*) override { ++mMixPresses; }

    std::vector<UWORD> mFaderLevels;
    std::vector<UWORD> mFaderPositions;
    int mPreToggles = 0;
    int mMixPresses = 0;
};

// Every strip control the factory assignments name, plus the unused strip.
class cFakeSurfaceChannels : public cSurfaceChannelsInterface
{
public:
    // Needs a manager that already exists, because each control is constructed with its pointer.
    // It must run before the manager is initialised, so that GetChannel can answer by then.
    void Build(cBankSwitcherManager* manager)
    {
        // The unused strip stays outside the map, so Control(STRIP_NONE, 0) gives null and
        // GetUnusedChannel is the way to reach it.
        mUnused = std::make_unique<cRecordingStripControl>("Surface Strip, Unused Channel", STRIP_NONE, 0, manager);
        // Keys count from 0 while names count from 1: the call for STRIP_MAIN_MC with first 2 and
        // count 1 makes key (STRIP_MAIN_MC, 2) named "Surface Strip, Main MC 03".
        auto add = [&](eChannelStripType type, int first, int count, const char* format) {
            for (int n = first; n < first + count; ++n) {
                char name[64];
                std::snprintf(name, sizeof name, format, n + 1);
                mControls[{ type, n }] = std::make_unique<cRecordingStripControl>(name, type, UBYTE(n), manager);
            }
        };
        // Input keys run from 0 to 47. The tests for unknown keys rely on 48 and 60 having no
        // control here.
        add(STRIP_INPUT, 0, 48, "Surface Strip, Input Channel %02d");
        add(STRIP_DCA, 0, 16, "Surface Strip, DCA Group %02d");
        add(STRIP_MAIN_LR, 0, 1, "Surface Strip, Main LR %02d");
        add(STRIP_MAIN_MC, 2, 1, "Surface Strip, Main MC %02d");
        add(STRIP_MONO_AUX, 0, 4, "Surface Strip, Mono Aux %02d");
        add(STRIP_STEREO_AUX, 0, 3, "Surface Strip, Stereo Aux %02d");
        add(STRIP_STEREO_GROUP, 0, 1, "Surface Strip, Stereo Group %02d");
        add(STRIP_MONO_FX_SEND, 0, 4, "Surface Strip, Mono FX Send %02d");
        add(STRIP_FX_RETURN, 0, 8, "Surface Strip, FX Return %02d");
        add(STRIP_STEREO_MATRIX, 0, 1, "Surface Strip, Stereo Matrix %02d");
        add(STRIP_MONO_WEDGE, 0, 1, "Surface Strip, Wedge %02d");
        add(STRIP_STEREO_IEM, 0, 1, "Surface Strip, IEM %02d");
    }
    // Frees the controls, so pointers obtained earlier from Control, GetChannel or
    // GetUnusedChannel dangle afterwards. The manager has to be gone first, as Stop arranges.
    void Destroy()
    {
        mControls.clear();
        mUnused.reset();
    }

    // Uses find and not operator[], so asking for a missing key adds no empty entry. The returned
    // pointer still belongs to the map, and null means that no such strip was built.
    cRecordingStripControl* Control(eChannelStripType type, int number) const
    {
        auto it = mControls.find({ type, number });
        return it == mControls.end() ? nullptr : it->second.get();
    }

    cChannelStripControl* GetChannel(eChannelStripType type, UBYTE number) override { return Control(type, number); }
    cChannelStripControl* GetUnusedChannel() override { return mUnused.get(); }
    void SetCurrentMix(eChannelStripType type, UBYTE number, UBYTE mixIndex) override
    {
        // Passes the mix on to the controls in the map and then to the unused strip, which the map
        // does not hold and which is null before Build and after Destroy.
        for (auto& [key, control] : mControls)
            control->SelectMixChannel(type, number, mixIndex);
        if (mUnused)
            mUnused->SelectMixChannel(type, number, mixIndex);
    }
    void RotaryFunctionChanged() override { ++mRotaryFunctionChanges; }
    void CustomRotaryModeChanged(eCustomRotaryId id) override { mCustomRotaryChanges.push_back(id); }
    void RefreshMixIndications() override { ++mMixRefreshes; }
    void RefreshStripTexts() override { ++mTextRefreshes; }
    void SendOnRotariesChanged(eChannelStripType type, UBYTE number) override { mSendsOnRotaries.push_back({ type, number }); }

    std::unique_ptr<cRecordingStripControl> mUnused;
    // Owns the controls, keyed by strip type and zero-based number.
    std::map<std::pair<int, int>, std::unique_ptr<cRecordingStripControl>> mControls;
    int mRotaryFunctionChanges = 0;
    std::vector<eCustomRotaryId> mCustomRotaryChanges;
    int mMixRefreshes = 0;
    int mTextRefreshes = 0;
    std::vector<std::pair<eChannelStripType, UBYTE>> mSendsOnRotaries;
};

// Keeps the last value for each position or strip, not a history. The rig uses one object for its
// seven displays, so two displays writing the same position and line overwrite each other here.
class cRecordingStripHardware : public cStripDisplayInterface, public cStripLEDInterface
{
public:
    // The text is copied into a std::string, so it must not be null.
    void SetText(UBYTE position, UBYTE line, const char* text) override { mTexts[{ position, line }] = text; }
    void SetIndicator(UBYTE, UBYTE, bool) override {}
    void SetDCAMute(UBYTE, bool) override {}
    // A cleared position is stored as blank with value 0, which keeps it apart from a position
    // that was never drawn and has no entry.
    void ClearLowerDisplay(UBYTE position) override { mLowerDisplays[position] = { LOWER_DISPLAY_BLANK, 0 }; }
    void DrawLowerDisplay(UBYTE position, eLowerDisplayType type, UBYTE value) override
    {
        mLowerDisplays[position] = { type, value };
    }
    void SetStripPeakLED(UBYTE strip, UBYTE on) override { mPeakLEDs[strip] = on; }
    void SetStripColour(UBYTE strip, UBYTE colour) override { mColours[strip] = colour; }

    std::map<std::pair<int, int>, std::string> mTexts;
    std::map<int, int> mPeakLEDs;
    std::map<int, int> mColours;
    std::map<int, std::pair<eLowerDisplayType, int>> mLowerDisplays;
};

// The bank switcher manager of console `consoleID` with its doubles, initialised and linked.
struct sSurfaceRig
{
    // The runtime is held by reference and must outlive the rig, so declare it first.
    // Configuration, console number and displays are set before Start, which builds the manager
    // from them.
    explicit sSurfaceRig(vxtest::cTestRuntime& runtime, bool linkInputPair0 = true, ULONG consoleID = 3)
        : mRuntime(runtime)
    {
        // Fields not named here stay zero. The counts match the strips that Build makes, for
        // example four mono auxes and three stereo auxes, so change both together.
        sMixerConfigurationSettings mixer {};
        mixer.mNumberOfStereoGroups = 1;
        mixer.mNumberOfMonoFXSends = 4;
        mixer.mNumberOfMonoAuxes = 4;
        mixer.mNumberOfStereoAuxes = 3;
        mixer.mMainMixMode = MAIN_MIX_LR_M;
        mixer.mNumberOfStereoMatrices = 1;
        sInputConfigurationSettings inputs {};
        // Entry 0 links inputs 0 and 1, which changes the factory assignments: input 1 then gets
        // no strip of its own.
        inputs.mStereoLinks[0] = linkInputPair0 ? 1 : 0;
        vxtest::SetDiscoveredConfiguration(runtime, mixer, inputs);
        mHardware.SetConsoleID(consoleID);
        for (int d = 0; d < 7; ++d)
            mDisplays.push_back(&mStripHardware);
        Start();
    }
    ~sSurfaceRig() { Stop(); }

    // The order matters: the manager takes the SRAM pointer, the controls take the manager
    // pointer, and Initialise runs once the controls exist. The final drain delivers the messages
    // that starting up has queued.
    void Start()
    {
        mSRAM = std::make_unique<cBatteryBackedSRAMManager>(GetSurfaceSRAMFile(), 0x4000, false);
        mManager = std::make_unique<cBankSwitcherManager>(cDiscovery::Instance()->GetDiscoveryObject(), mHardware,
                                                          &mStripHardware, mDisplays, mSRAM.get(), mChannels);
        // The check reads mDenied at the time of the call, so a test can deny or allow a
        // permission while the rig runs.
        mManager->SetPermissionCheck([this](eUserPermissions p) { return !mDenied.count(p); });
        mChannels.Build(mManager.get());
        mManager->Initialise();
        mRuntime.Drain(100000);
    }
    // The manager goes first because it uses both the controls and the SRAM manager. Calling this
    // twice does no harm, since the second call finds nothing left to release.
    void Stop()
    {
        mManager.reset();
        mChannels.Destroy();
        mSRAM.reset();
    }
    // References from Bank and pointers to controls are invalid after this and must be fetched
    // again. The hardware records and mDenied carry over.
    void Restart()
    {
        Stop();
        Start();
    }

    cBankSwitcher& Bank(eBank bank) const { return *mManager->GetBankSwitcher(bank); }
    // Delivers a message with the method, or a change of the parameter with the index.
    void Deliver(const cNetObject& to, UWORD method, const std::vector<UBYTE>& payload, UWORD source = 0)
    {
        mRuntime.Post(vxtest::MakeMessage(to.GetHandle(), method, payload, source));
        mRuntime.Drain(100000);
    }
    void Send(const cNetObject& to, UWORD index, const std::vector<UBYTE>& payload, UWORD source = 0)
    {
        // Turns the parameter index into its method number. A source handle other than 0 marks the
        // message as written by that object.
        Deliver(to, static_cast<UWORD>(MethodOf(cParameterIndex(index))), payload, source);
    }

    vxtest::cTestRuntime& mRuntime;
    cKivSurfaceHardwareDiscoveryBase mHardware;
    cRecordingStripHardware mStripHardware;
    std::vector<cStripDisplayInterface*> mDisplays;
    cFakeSurfaceChannels mChannels;
    std::unique_ptr<cBatteryBackedSRAMManager> mSRAM;
    std::unique_ptr<cBankSwitcherManager> mManager;
    // Empty at the start, so that everything is permitted.
    std::set<eUserPermissions> mDenied;
};

// Sets entry `entry` of the mapper's table `parameter` (of `entries` entries) to (type, number).
inline void PatchSource(cChannelMapperDiscovery& mapper, UBYTE parameter, int entries, int entry, UBYTE type,
                        UBYTE number)
{
    // The message carries the whole table, so the present entries are copied and one is replaced.
    // With two bytes per entry, entry 3 lies at bytes 6 and 7. The caller must keep entry below
    // entries, and entries within the table.
    std::vector<UBYTE> payload;
    const std::vector<sAudioSource>& table = mapper.GetSourceTable(parameter);
    for (int i = 0; i < entries; ++i) {
        payload.push_back(UBYTE(table[i].mSourceType));
        payload.push_back(table[i].mSourceNumber);
    }
    payload[2 * entry] = type;
    payload[2 * entry + 1] = number;
    // Calls the mapper's handler directly, without posting a message to the runtime.
    mapper.SourceTableMessage(parameter, vxtest::MakeMessage(mapper.GetHandle(), 0, payload));
}

// The (type, number) pairs of a payload.
inline std::vector<std::pair<int, int>> PairsOf(const cVXNetMessage& message)
{
    std::vector<std::pair<int, int>> pairs;
    // An odd last byte is ignored: 5 bytes give two pairs, and an empty payload gives none.
    for (UWORD i = 0; i + 1 < message.GetLength(); i = static_cast<UWORD>(i + 2))
        pairs.push_back({ message.GetUBYTE(i), message.GetUBYTE(static_cast<UWORD>(i + 1)) });
    return pairs;
}

} // namespace vxsurfacetest
