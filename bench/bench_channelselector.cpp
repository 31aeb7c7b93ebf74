// The channel selector: building it (its mirror and the ~4,200 link commands it queues), a
// selection that sends a mix's values on every selected parameter, and a value arriving from a
// channel at the end of the family tables (a GEQ band of the last mix). Nothing is subscribed, so
// the figures are the selector's own cost.
#include "bench/benchprogram.h"
#include "model/selection/channelselector.h"
#include "net/core/registryrouter.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace bench_channelselector {

class cNoSources : public cChannelSourceLookup
{
public:
    sAudioSource GetInputChannelSource(UBYTE) const override { return {}; }
    sAudioSource GetExternalAudioSourceFromMixNumber(UBYTE) const override { return {}; }
};

struct sBenchSelector
{
    sBenchSelector()
    {
        CreateRegistryRouterAndSystemBuilder(1);
    }
    ~sBenchSelector()
    {
        {
            cRegistryLocker locker;
            mSelector.reset();
        }
        DestroyRegistryRouterAndSystemBuilder();
    }
    void Build()
    {
        sMixerConfigurationSettings mixer;
        mixer.mNumberOfMonoAuxes = 8;
        mixer.mNumberOfStereoAuxes = 4;
        mixer.mMainMixMode = 1;
        cRegistryLocker locker;
        mSelector = std::make_unique<cChannelSelector>(cChannelSelector::kObjectName, "", mixer,
                                                       sInputConfigurationSettings {}, &mSources, nullptr, nullptr);
    }
    cNoSources mSources;
    std::unique_ptr<cChannelSelector> mSelector;
};

void BM_ChannelSelectorBuild(benchmark::State& state)
{
    sBenchSelector bench;
    for (auto _ : state) {
        bench.Build();
        cRegistryLocker locker;
        bench.mSelector.reset();
    }
}

void BM_ChannelSelectorSelectMix(benchmark::State& state)
{
    sBenchSelector bench;
    bench.Build();
    cVXNetMessage select(3);
    select.SetMethod(cChannelSelector::kChannelSelect);
    select.SetUBYTE(STRIP_MONO_AUX, 0);
    cRegistryLocker locker;
    UBYTE mix = 0;
    for (auto _ : state) {
        select.SetUBYTE(mix, 1);
        select.SetUBYTE(mix, 2);
        bench.mSelector->EntrypointMessage(select);
        mix = static_cast<UBYTE>((mix + 1) % 8);
    }
}

void BM_ChannelSelectorChannelValue(benchmark::State& state)
{
    sBenchSelector bench;
    bench.Build();
    cVXNetMessage value(2);
    value.SetMethod(static_cast<UWORD>(0x1D60 + 28 * 19 + 27));
    cRegistryLocker locker;
    UWORD level = 0;
    for (auto _ : state) {
        value.SetUWORD(level++, 0);
        bench.mSelector->EntrypointMessage(value);
    }
}

int Main(int argc, char** argv)
{
    BENCHMARK(BM_ChannelSelectorBuild)->Unit(benchmark::kMillisecond)->Iterations(20);
    BENCHMARK(BM_ChannelSelectorSelectMix)->Unit(benchmark::kMicrosecond);
    BENCHMARK(BM_ChannelSelectorChannelValue)->Unit(benchmark::kNanosecond);
    return vxbench::RunBenchmarks(argc, argv);
}
VX_BENCH_MAIN(Main)

} // namespace bench_channelselector
