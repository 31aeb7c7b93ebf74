// The whole audio core on a DSP rack, a battery-backed file in a temporary tree and the real router,
// with a sender whose messages are delivered with everything they cause and a watcher that records
// what it is informed of.
#pragma once

#include "model/audio/audiocoredm.h"
#include "model/audio/audiotesthelpers.h"
#include "net/files/batterybackedsrammanager.h"
#include "net/services/datafolders.h"
#include "support/temporarydatatree.h"

#include <memory>
#include <vector>

namespace vxaudiotest {

// 8 mono groups, 4 + 4 FX sends, 4 mono and 2 stereo auxes, main mode 1, 2 mono matrices: 20 mix
// buses, 30 send buses.
inline sMixerConfigurationSettings ExampleConfiguration()
{
    return vxtest::MakeMixerConfiguration(8, 0, 4, 4, 4, 2, MAIN_MIX_LR, 0, 2);
}

struct sCoreRig
{
    explicit sCoreRig(const sMixerConfigurationSettings& config = ExampleConfiguration(), ULONG sramSize = 0x80000,
                      const sInputConfigurationSettings& stereoLinks = {})
        : configuration(config)
        , links(stereoLinks)
    {
        sram = std::make_unique<cBatteryBackedSRAMManager>(GetAudioCoreSRAMFile(), sramSize, false);
        Build();
    }
    ~sCoreRig()
    {
        core.reset();
        sram.reset();
    }
    sCoreRig(const sCoreRig&) = delete;
    sCoreRig& operator=(const sCoreRig&) = delete;

    void Build()
    {
        {
            cRegistryLocker locker;
            core = std::make_unique<cAudioCoreDM>(rack.Manager(), sram.get(), nullptr, nullptr, &configuration, &links);
        }
        runtime.Drain(100000);
    }
    void Send(const cNetObject& to, UWORD method, const std::vector<UBYTE>& payload)
    {
        runtime.Post(vxtest::MakeMessage(to.GetHandle(), method, payload, sender.GetHandle()));
        runtime.Drain();
    }
    void Watch(const cNetObject& object, UWORD method)
    {
        runtime.Subscribe(object, method, watcher, method);
        watcher.Clear();
    }
    void Ticks(int count)
    {
        for (int i = 0; i < count; ++i) {
            runtime.TickPass();
            rack.Recorder().AdvanceTick();
        }
    }

    vxtest::cTemporaryDataTree tree;
    vxtest::cTestRuntime runtime;
    cDSPRack rack;
    vxtest::cRecordingProbe sender { "Core Sender", 400 };
    vxtest::cRecordingProbe watcher { "Core Watcher", 400 };
    sMixerConfigurationSettings configuration;
    sInputConfigurationSettings links;
    std::unique_ptr<cBatteryBackedSRAMManager> sram;
    std::unique_ptr<cAudioCoreDM> core;
};

} // namespace vxaudiotest
