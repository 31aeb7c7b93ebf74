// Metering: one 96-level frame from the unit through the metering repeater, with no meters and
// with a meter on every level of the frame, and what those meters then do with the utility (the
// parameter point of each meter and one ballistics step per reading).
#include "bench/benchprogram.h"
#include "net/records/meteringutility.h"
#include "console/metering/ostranemeteringrepeater.h"
#include "net/core/netobject.h"
#include "net/core/registryrouter.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace bench_metering {

constexpr int kFrameLevels = 96;

// A meter's network side: takes its level and keeps it.
class cBenchMeter : public cNetObject
{
public:
    explicit cBenchMeter(const char* name)
        : cNetObject(name, 1, false, false)
    {
    }
    ~cBenchMeter() override { Unregister(); }
    void EntrypointMessage(cVXNetMessage& message) override
    {
        if (message.GetMethod() == kFirstParameterMethod && message.GetLength() >= 2) {
            mLevel = message.GetSWORD(0);
            return;
        }
        cNetObject::EntrypointMessage(message);
    }
    GAIN mLevel = 0;
};

struct sBenchMetering
{
    explicit sBenchMetering(int meters)
    {
        CreateRegistryRouterAndSystemBuilder(1);
        mRepeater = std::make_unique<cOstraneMeteringRepeater>();
        mFrame.SetLength(2 * kFrameLevels);
        for (int i = 0; i < kFrameLevels; ++i)
            mFrame.SetSWORD(GAIN(-2000 - 10 * i), UWORD(2 * i));
        mFrame.SetConnectionId(kLocalConnection);
        mFrame.SetDestination(mRepeater->GetHandle());
        mFrame.SetMethod(cOstraneMeteringRepeater::kFirstFrameMethod);
        for (int i = 0; i < meters; ++i) {
            const std::string name = "Meter " + std::to_string(i);
            mMeters.push_back(std::make_unique<cBenchMeter>(name.c_str()));
            cVXNetMessage subscribe(10);
            subscribe.SetConnectionId(kLocalConnection);
            subscribe.SetDestination(mRepeater->GetHandle());
            subscribe.SetMethod(M_OBJECT_ADD_TO_INFORM_LIST);
            subscribe.SetUWORD(kLocalConnection, 0);
            subscribe.SetUWORD(mMeters.back()->GetHandle(), 2);
            subscribe.SetUWORD(kFirstParameterMethod, 4);
            subscribe.SetUWORD(cMeteringUtility::GetParamPoint(eMeterType(1 + i / 48), UBYTE(i % 48)), 6);
            subscribe.SetUBYTE(0, 8);
            subscribe.SetUBYTE(0, 9);
            Deliver(subscribe);
        }
    }
    ~sBenchMetering()
    {
        mMeters.clear();
        mRepeater.reset();
        DestroyRegistryRouterAndSystemBuilder();
    }
    void Deliver(const cVXNetMessage& message)
    {
        GetRegistryRouter()->PostNetMessage(message);
        while (!GetRegistryRouter()->IsRingEmpty())
            GetRegistryRouter()->ProcessMessageBuffer();
    }

    std::unique_ptr<cOstraneMeteringRepeater> mRepeater;
    std::vector<std::unique_ptr<cBenchMeter>> mMeters;
    cVXNetMessage mFrame;
};

// One frame posted and delivered; its levels go to as many meters as the argument says.
void BM_RepeaterFrame(benchmark::State& state)
{
    sBenchMetering metering(int(state.range(0)));
    for (auto _ : state)
        metering.Deliver(metering.mFrame);
    state.counters["meters"] = double(metering.mMeters.size());
    state.SetItemsProcessed(state.iterations() * kFrameLevels);
}

// What 96 meters do per frame with the utility: the parameter point of each and one ballistics
// step towards its reading.
void BM_UtilityForAFrame(benchmark::State& state)
{
    std::vector<GAIN> shown(kFrameLevels, GAIN(-32767));
    for (auto _ : state) {
        UWORD points = 0;
        for (int i = 0; i < kFrameLevels; ++i) {
            points = UWORD(points + cMeteringUtility::GetParamPoint(eMeterType(1 + i / 48), UBYTE(i % 48)));
            shown[std::size_t(i)] = cMeteringUtility::ApplyBallistics(shown[std::size_t(i)], GAIN(-2000 - 10 * i), 0x7FFF, -300);
        }
        benchmark::DoNotOptimize(points);
        benchmark::DoNotOptimize(shown.data());
    }
    state.SetItemsProcessed(state.iterations() * kFrameLevels);
}

int Main(int argc, char** argv)
{
    BENCHMARK(BM_RepeaterFrame)->Arg(0)->Arg(kFrameLevels);
    BENCHMARK(BM_UtilityForAFrame);
    return vxbench::RunBenchmarks(argc, argv);
}
VX_BENCH_MAIN(Main)

} // namespace bench_metering
