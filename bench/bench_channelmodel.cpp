// The channel model: building the channel manager (150 channels claiming their points, the mix
// channels re-patched), a mixer configuration change, an input pairing change, and patching the
// left side of a linked input pair (the right follows in the same transaction).
#include "bench/benchprogram.h"
#include "console/channels/channelmanager.h"
#include "console/managers/uinamecolourmanager.h"
#include "console/routing/audiosendrecievepointmanager.h"
#include "net/core/registryrouter.h"
#include "net/identity/discovery.h"
#include "net/identity/stageboxdiscoveryobjectbase.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace bench_channelmodel {

// Times the channel manager's construction and its reaction to new configurations and patches.
// sBenchChannels starts the router and discovery, delivers a first mixer configuration and builds
// the name and point managers, but leaves mChannels empty so that each benchmark decides when the
// channel manager is made. Configurations travel as messages into the discovery object, after
// which the benchmark itself calls the matching update method of the channel manager.
sMixerConfigurationSettings Mixer(UBYTE monoGroups, UBYTE stereoGroups, UBYTE monoAuxes, UBYTE stereoAuxes)
{
    sMixerConfigurationSettings mixer;
    mixer.mNumberOfMonoGroups = monoGroups;
    mixer.mNumberOfStereoGroups = stereoGroups;
    mixer.mNumberOfMonoFXSends = 2;
    mixer.mNumberOfStereoFXSends = 2;
    mixer.mNumberOfMonoAuxes = monoAuxes;
    mixer.mNumberOfStereoAuxes = stereoAuxes;
    mixer.mMainMixMode = MAIN_MIX_LR_M;
    mixer.mNumberOfMonoMatrices = 2;
    mixer.mNumberOfStereoMatrices = 1;
    return mixer;
}

struct sBenchChannels
{
    sBenchChannels()
    {
        CreateRegistryRouterAndSystemBuilder(1);
        cDiscovery::Instance()->Create("", nullptr);
        SetMixer(Mixer(2, 2, 4, 1));
        mNames = std::make_unique<cUINameColourManager>();
        mPoints = std::make_unique<cAudioSendRecievePointManager>(cAudioSendRecievePointManager::kObjectName,
                                                                  mNames.get(), nullptr);
    }
    ~sBenchChannels()
    {
        // The channel manager was given pointers to the other two and the point manager one to the
        // names, so they go in reverse order of creation, before discovery and the router.
        mChannels.reset();
        mPoints.reset();
        mNames.reset();
        cDiscovery::DestroyInstance();
        DestroyRegistryRouterAndSystemBuilder();
    }

    // The unit's discovery object takes the configuration as from a message.
    static void Deliver(UWORD method, const std::vector<UBYTE>& payload)
    {
        cVXNetMessage message(UWORD(payload.size()));
        for (std::size_t i = 0; i < payload.size(); ++i)
            message.SetUBYTE(payload[i], UWORD(i));
        message.SetMethod(method);
        cRegistryLocker locker;
        cDiscovery::Instance()->GetDiscoveryObject()->EntrypointMessage(message);
    }
    // Static, as is SetInputLinks, but usable only while a sBenchChannels exists, because Deliver
    // goes through the discovery object set up by its constructor.
    static void SetMixer(const sMixerConfigurationSettings& mixer)
    {
        cVXNetMessage packed(cStageBoxDiscoveryObjectBase::kMixerConfigurationMessageLength);
        // Packed into a scratch message from offset 0 and read back as plain bytes, so that
        // Deliver can build the real message and add the method.
        mixer.PackMessage(packed, 0);
        std::vector<UBYTE> bytes;
        for (UWORD i = 0; i < packed.GetLength(); ++i)
            bytes.push_back(packed.GetUBYTE(i));
        Deliver(cStageBoxDiscoveryObjectBase::kMixerConfigurationMethod, bytes);
    }
    static void SetInputLinks(UBYTE linked)
    {
        // One byte per input pair, all with the same value, so the pairs are linked or unlinked
        // together.
        Deliver(cStageBoxDiscoveryObjectBase::kInputConfigurationMethod,
                std::vector<UBYTE>(sInputConfigurationSettings::kNumberOfInputPairs, linked));
    }

    std::unique_ptr<cUINameColourManager> mNames;
    std::unique_ptr<cAudioSendRecievePointManager> mPoints;
    std::unique_ptr<cChannelManager> mChannels;
};

void BM_BuildChannelManager(benchmark::State& state)
{
    sBenchChannels bench;
    for (auto _ : state) {
        bench.mChannels = std::make_unique<cChannelManager>(bench.mPoints.get(), bench.mNames.get());
        // Teardown is part of the figure. Without this reset the next make_unique would finish
        // before the assignment freed the old manager, and two would be alive at once.
        bench.mChannels.reset();
    }
}

void BM_MixerConfigurationChange(benchmark::State& state)
{
    sBenchChannels bench;
    bench.mChannels = std::make_unique<cChannelManager>(bench.mPoints.get(), bench.mNames.get());
    bool other = false;
    for (auto _ : state) {
        // The constructor delivered Mixer(2, 2, 4, 1), so the first pass must send the other one
        // to be a real change: mono groups go from 2 to 1, stereo groups from 2 to 3, mono auxes
        // from 4 to 3.
        other = !other;
        sBenchChannels::SetMixer(other ? Mixer(1, 3, 3, 1) : Mixer(2, 2, 4, 1));
        bench.mChannels->UpdateMixChannels();
    }
}

void BM_InputPairingChange(benchmark::State& state)
{
    sBenchChannels bench;
    bench.mChannels = std::make_unique<cChannelManager>(bench.mPoints.get(), bench.mNames.get());
    bool linked = false;
    for (auto _ : state) {
        linked = !linked;
        sBenchChannels::SetInputLinks(linked ? 1 : 0);
        bench.mChannels->UpdateInputChannels();
    }
}

void BM_AssignLinkedInput(benchmark::State& state)
{
    sBenchChannels bench;
    // Linked before the channel manager is built, so it starts with the pairs in place and no
    // pairing update falls into the timed loop.
    sBenchChannels::SetInputLinks(1);
    bench.mChannels = std::make_unique<cChannelManager>(bench.mPoints.get(), bench.mNames.get());
    UBYTE source = 0;
    for (auto _ : state) {
        // Alternates 2, 0, 2 and so on, so that each pass patches a source different from the last
        // one.
        source = static_cast<UBYTE>(source == 0 ? 2 : 0);
        bench.mPoints->Assign(TARGET_CHANNEL_INPUTS, 4, SOURCE_REMOTE_INPUTS, source);
    }
}

int Main(int argc, char** argv)
{
    BENCHMARK(BM_BuildChannelManager)->Unit(benchmark::kMicrosecond);
    BENCHMARK(BM_MixerConfigurationChange)->Unit(benchmark::kMicrosecond);
    BENCHMARK(BM_InputPairingChange)->Unit(benchmark::kMicrosecond);
    BENCHMARK(BM_AssignLinkedInput)->Unit(benchmark::kMicrosecond);
    return vxbench::RunBenchmarks(argc, argv);
}
VX_BENCH_MAIN(Main)

} // namespace bench_channelmodel
