// Every strip control of the surface model: one per existing input (or input pair), FX send,
// group, aux, main, matrix, FX return, DCA and monitor channel of the mixer, 32 MIDI controller
// strips and the unassigned strip. The bank switchers and their manager, the sends-on-rotaries
// manager and the channel mapper discovery reach the strips only through it, by strip type and
// number or by broadcasts to all of them.
//
// The mixer strips follow the local unit's configurations: a mixer-configuration change rebuilds
// all of them (DeleteMixerStrips, CreateMixerStrips), an input-configuration change only the
// inputs whose pair changed (NewInputConfiguration). The MIDI strips and the unassigned strip live
// as long as this object; the MIDI strips keep their settings in the surface store.
//
// Runs on the message pump, or on the thread that builds the surface, with the registry lock.
#pragma once

#include "model/surface/surfacechannelsinterface.h"
#include "net/records/channelstripkey.h"
#include "net/records/inputconfigurationsettings.h"

#include <array>
#include <cstddef>
#include <vector>

class cBankSwitcherManager;
class cBatteryBackedSRAMManager;
class cChannelMapperDiscovery;
class cStageBoxDiscoveryObjectBase;
class cStripAuxChannel;
class cStripDCAChannel;
class cStripFXReturnChannel;
class cStripGroupChannel;
class cStripInputChannel;
class cStripMainChannel;
class cStripMatrixChannel;
class cStripMIDIController;
class cStripMonitorChannel;
class cStripUnusedChannel;

class cSurfaceChannels : public cSurfaceChannelsInterface
{
public:
    static constexpr int kInputs = 48;
    static constexpr int kMIDIStrips = 32;
    static constexpr std::size_t kAllStripsCapacity = 134;
    static constexpr std::size_t kMixStripsCapacity = 28;

    // `manager` and `discovery` may be null (tests); `sram` keeps the MIDI strips' settings.
    cSurfaceChannels(cBankSwitcherManager* manager, cStageBoxDiscoveryObjectBase* discovery,
                     cBatteryBackedSRAMManager* sram);
    ~cSurfaceChannels() override;
    cSurfaceChannels(const cSurfaceChannels&) = delete;
    cSurfaceChannels& operator=(const cSurfaceChannels&) = delete;

    // Hands over the bank switcher manager when it is made after this object (the manager takes
    // the strip holder at its construction): the MIDI and unassigned strips get it too.
    void SetBankSwitcherManager(cBankSwitcherManager* manager);
    // Stores the channel mapper and builds the mixer strips (once).
    void CreateStrips(cChannelMapperDiscovery* mapper);
    void CreateMixerStrips();
    void DeleteMixerStrips();
    // The pairs whose stereo link differs from `previous` are rebuilt (the new configuration is
    // already held by the discovery object).
    void NewInputConfiguration(const sInputConfigurationSettings& previous);

    // cSurfaceChannelsInterface
    cChannelStripControl* GetChannel(eChannelStripType type, UBYTE number) override;
    cChannelStripControl* GetChannel(sChannelStripKey key) { return GetChannel(key.mStripType, key.mStripNumber); }
    cChannelStripControl* GetUnusedChannel() override;
    void SetCurrentMix(eChannelStripType type, UBYTE number, UBYTE mixIndex) override;
    void RotaryFunctionChanged() override;
    void CustomRotaryModeChanged(eCustomRotaryId id) override;
    void RefreshMixIndications() override;
    void RefreshStripTexts() override;
    void SendOnRotariesChanged(eChannelStripType type, UBYTE number) override;
    void MixSourceChanged(UBYTE bus, bool aboutToChange) override;
    void InputSourceChanged(UBYTE input, bool aboutToChange) override;
    void UpdateSourceTexts() override;
    void UpdateInputSourceTexts() override;

    // Forwarders of the surface root (scene safes of the MIDI strips) and of the channel mapper
    // discovery (a new source for an input: its gain links are made again).
    void SetMIDIStripSceneSafe(UBYTE strip, const UBYTE* record, std::size_t length);
    void SetMIDIStripRecallFilter(UBYTE strip, const UBYTE* record, std::size_t length);
    void ReassignInputPreAmp(UBYTE input);
    void ReassignInputPreAmps();

    const std::vector<cChannelStripControl*>& GetAllStrips() const { return mAllStrips; }
    const std::vector<cChannelStripControl*>& GetMixStrips() const { return mMixStrips; }
    cStripMIDIController* GetMIDIStrip(UBYTE n) const { return n < kMIDIStrips ? mMIDIStrips[n] : nullptr; }
    sChannelStripKey GetSelectedMix() const { return { mSelectedType, mSelectedNumber }; }

private:
    void RebuildAllStrips();
    template <typename tCall>
    void ForEachMIDIStrip(tCall call);

    cBankSwitcherManager* mManager;
    cStageBoxDiscoveryObjectBase* mDiscovery;
    std::array<cStripInputChannel*, kInputs> mInputs {};
    std::array<cStripFXReturnChannel*, 8> mFXReturns {};
    std::array<cStripAuxChannel*, 8> mMonoFXSends {};
    std::array<cStripAuxChannel*, 8> mStereoFXSends {};
    std::array<cStripDCAChannel*, 16> mDCAs {};
    std::array<cStripGroupChannel*, 30> mMonoGroups {};
    std::array<cStripGroupChannel*, 15> mStereoGroups {};
    std::array<cStripAuxChannel*, 30> mMonoAuxes {};
    std::array<cStripAuxChannel*, 15> mStereoAuxes {};
    cStripMainChannel* mStereoMain = nullptr;
    cStripMainChannel* mMonoMain = nullptr;
    std::array<cStripMatrixChannel*, 20> mMonoMatrices {};
    std::array<cStripMatrixChannel*, 10> mStereoMatrices {};
    std::array<cStripMIDIController*, kMIDIStrips> mMIDIStrips {};
    std::vector<cChannelStripControl*> mAllStrips;
    std::vector<cChannelStripControl*> mMixStrips;
    cStripMonitorChannel* mWedge = nullptr;
    cStripMonitorChannel* mIEM = nullptr;
    cStripUnusedChannel* mUnused = nullptr;
    cChannelMapperDiscovery* mMapper = nullptr;
    bool mMixerStripsExist = false;
    eChannelStripType mSelectedType = STRIP_NONE;
    UBYTE mSelectedNumber = 0;
    UBYTE mSelectedBus = 0;
};
