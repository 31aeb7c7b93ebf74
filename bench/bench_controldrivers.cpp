// The action tick of bound controls: one tick pass over N controls bound through driver wrappers,
// linear or non-linear, with nothing moved (the polls only) and with every control moved since the
// last tick (each informs its change once and hands its value to its interpreter). The controls
// only store their position, so the figures are those of the drivers and controllers.
#include "bench/benchprogram.h"
#include "bench/offscreenmain.h"
#include "model/surface/valuelookuptable.h"
#include "net/core/netmethods.h"
#include "net/core/registryrouter.h"
#include "net/core/vxnetmessage.h"
#include "ui/controls/usercontrol.h"
#include "ui/controls/usercontroldriverwrapper.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>
#include <string>
#include <vector>

namespace bench_controldrivers {

class cBenchControl : public cUserControl
{
public:
    cBenchControl()
        : cUserControl(nullptr)
    {
    }
    ~cBenchControl() override { EmitAboutToBeDeleted(); }
    void SetPositionFromUser(float position) override { StorePositionFromUser(position); }
    void SetPosition(float position) override { StorePosition(position); }
};

struct sBoundControls
{
    sBoundControls(int count, bool nonLinear)
    {
        CreateRegistryRouterAndSystemBuilder(1);
        for (int i = 0; i < count; ++i) {
            const std::string name = "Bench Control " + std::to_string(i);
            auto widget = std::make_unique<cBenchControl>();
            if (nonLinear)
                new cUserControlDriverWrapper(kCCFormatDbMinusInfOneDecimal, widget.get(), name.c_str(),
                                              &VALUE_LOOKUP_255, nullptr);
            else
                new cUserControlDriverWrapper(kCCFormatDbMinusInfOneDecimal, widget.get(), name.c_str(), 0, 0x8A00, 1,
                                              nullptr, eControlRepresentation::LINEAR);
            mWidgets.push_back(std::move(widget));
        }
        mTick.SetConnectionId(kLocalConnection);
        mTick.SetDestination(0); // the router
        mTick.SetMethod(M_REG_TICK);
        Tick(); // the first tick only learns
    }
    ~sBoundControls()
    {
        mWidgets.clear();
        DestroyRegistryRouterAndSystemBuilder();
    }
    void Tick()
    {
        GetRegistryRouter()->PostNetMessage(mTick);
        while (!GetRegistryRouter()->IsRingEmpty())
            GetRegistryRouter()->ProcessMessageBuffer();
    }

    std::vector<std::unique_ptr<cBenchControl>> mWidgets;
    cVXNetMessage mTick;
};

// Range 0: nothing moved; 1: every control moved before each tick.
void TickPass(benchmark::State& state, bool nonLinear)
{
    sBoundControls controls(static_cast<int>(state.range(0)), nonLinear);
    const bool move = state.range(1) != 0;
    float position = 0.0f;
    for (auto _ : state) {
        if (move) {
            position = position > 0.9f ? 0.0f : position + 0.01f;
            state.PauseTiming();
            QCoreApplication::processEvents(); // the interpreters' queued values, not timed
            for (auto& widget : controls.mWidgets)
                widget->SetPositionFromUser(position);
            state.ResumeTiming();
        }
        controls.Tick();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_LinearTickPass(benchmark::State& state)
{
    TickPass(state, false);
}

void BM_NonLinearTickPass(benchmark::State& state)
{
    TickPass(state, true);
}

int Main(int argc, char** argv)
{
    BENCHMARK(BM_LinearTickPass)->Args({ 200, 0 })->Args({ 200, 1 });
    BENCHMARK(BM_NonLinearTickPass)->Args({ 200, 0 })->Args({ 200, 1 });
    return RunOffscreenBenchmarks<QApplication>(argc, argv);
}
VX_BENCH_MAIN(Main)

} // namespace bench_controldrivers
