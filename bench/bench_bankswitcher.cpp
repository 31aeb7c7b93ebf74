// The surface's bank switching: a layer change of the left bank (12 strips let go of their
// channels and attach and push the channels of the new layer), and a scene recall of the left
// bank's assignments that binds all 48 entries again. No surface controls are linked, so the
// figures are the model's own cost.
#include "bench/benchprogram.h"
#include "model/surface/bankswitcher.h"
#include "model/surface/bankswitchermanager.h"
#include "model/surface/channelstripcontrol.h"
#include "model/surface/surfacechannelsinterface.h"
#include "net/core/registryrouter.h"
#include "net/identity/discovery.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace bench_bankswitcher {

// Times two model operations on the left bank, with a table of channel strips as the manager's
// source of channels. Each benchmark makes its own sBenchSurface, which starts the router and
// discovery, creates the manager around the still empty table, fills the table with strips that
// point back at the manager, and then initialises it. The benchmark holds the registry lock over
// its whole loop.
class cBenchChannels : public cSurfaceChannelsInterface
{
public:
    void Build(cBankSwitcherManager* manager)
    {
        mUnused = std::make_unique<cChannelStripControl>("Surface Strip, Unused Channel", 34, false, STRIP_NONE, 0,
                                                         manager, nullptr);
        for (int n = 0; n < 48; ++n) {
            char name[48];
            std::snprintf(name, sizeof name, "Surface Strip, Input Channel %02d", n + 1);
            mInputs.push_back(
                std::make_unique<cChannelStripControl>(name, 34, false, STRIP_INPUT, UBYTE(n), manager, nullptr));
        }
    }
    void Destroy()
    {
        mInputs.clear();
        mUnused.reset();
    }
    cChannelStripControl* GetChannel(eChannelStripType type, UBYTE number) override
    {
        // Numbers count from 0, so input 47 is the last strip and 48 gives null, as does every
        // other strip type and every request before Build or after Destroy.
        return type == STRIP_INPUT && number < mInputs.size() ? mInputs[number].get() : nullptr;
    }
    cChannelStripControl* GetUnusedChannel() override { return mUnused.get(); }
    void SetCurrentMix(eChannelStripType, UBYTE, UBYTE) override {}
    void RotaryFunctionChanged() override {}
    void CustomRotaryModeChanged(eCustomRotaryId) override {}
    void RefreshMixIndications() override {}
    void RefreshStripTexts() override {}
    void SendOnRotariesChanged(eChannelStripType, UBYTE) override {}

private:
    std::unique_ptr<cChannelStripControl> mUnused;
    std::vector<std::unique_ptr<cChannelStripControl>> mInputs;
};

struct sBenchSurface
{
    sBenchSurface()
    {
        CreateRegistryRouterAndSystemBuilder(1);
        cDiscovery::Instance()->Create("", nullptr);
        mHardware.SetConsoleID(3);
        // Held to the end of the constructor. The strips need the manager's pointer, so the
        // manager has to come first and Initialise waits until the strips exist.
        cRegistryLocker locker;
        mManager = std::make_unique<cBankSwitcherManager>(cDiscovery::Instance()->GetDiscoveryObject(), mHardware,
                                                          nullptr, std::vector<cStripDisplayInterface*> {}, nullptr,
                                                          mChannels);
        mChannels.Build(mManager.get());
        mManager->Initialise();
    }
    ~sBenchSurface()
    {
        {
            // The inner block releases the lock before the router is torn down; a locker at
            // function level would outlive it.
            cRegistryLocker locker;
            mManager.reset();
            mChannels.Destroy();
        }
        cDiscovery::DestroyInstance();
        DestroyRegistryRouterAndSystemBuilder();
    }

    cKivSurfaceHardwareDiscoveryBase mHardware;
    cBenchChannels mChannels;
    std::unique_ptr<cBankSwitcherManager> mManager;
};

void BM_LayerChange(benchmark::State& state)
{
    sBenchSurface bench;
    cBankSwitcher& left = *bench.mManager->GetBankSwitcher(BANK_LEFT);
    UBYTE layer = 0;
    // Declared after bench, so it is released before bench's destructor takes the lock itself.
    cRegistryLocker locker;
    for (auto _ : state) {
        layer = static_cast<UBYTE>((layer + 1) % cBankSwitcher::kNumberOfLayers);
        left.FollowLayer(layer);
    }
}

void BM_AssignmentRecall(benchmark::State& state)
{
    sBenchSurface bench;
    cBankSwitcher& left = *bench.mManager->GetBankSwitcher(BANK_LEFT);
    cVXNetMessage statuses[2];
    for (int k = 0; k < 2; ++k) {
        // Two header bytes, then 48 pairs of strip type and channel number: entry i fills bytes 2
        // + 2i and 3 + 2i, so entry 47 ends at byte 97, the last of 98.
        statuses[k].SetLength(2 + 96);
        statuses[k].SetUBYTE(cBankSwitcher::kStatusVersion, 0);
        statuses[k].SetUBYTE(12, 1);
        for (UWORD i = 0; i < 48; ++i) {
            statuses[k].SetUBYTE(STRIP_INPUT, static_cast<UWORD>(2 + 2 * i));
            // The second message is turned by half the inputs: entry 0 gets channel 24 and entry
            // 30 gets (30 + 24) % 48 = 6, so every recall changes all the entries.
            statuses[k].SetUBYTE(static_cast<UBYTE>((i + 24 * k) % 48), static_cast<UWORD>(3 + 2 * i));
        }
    }
    int k = 0;
    cRegistryLocker locker;
    for (auto _ : state) {
        k = 1 - k;
        left.SetStatus(statuses[k]);
    }
}

int Main(int argc, char** argv)
{
    BENCHMARK(BM_LayerChange)->Unit(benchmark::kMicrosecond);
    BENCHMARK(BM_AssignmentRecall)->Unit(benchmark::kMicrosecond);
    return vxbench::RunBenchmarks(argc, argv);
}
VX_BENCH_MAIN(Main)

} // namespace bench_bankswitcher
