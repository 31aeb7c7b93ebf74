// Coefficient maths of the processing model: designing EQ bands as the intermediates do it, for
// one graphic-EQ move of all 28 bands and for a whole-console EQ recall (every band of every
// parametric and graphic EQ). A recall must stay well under one 40 ms action tick.
#include "bench/benchprogram.h"
#include "model/processing/coefficienttables.h"
#include "model/processing/filterdesign.h"
#include "model/processing/graphiceqintermediate.h"
#include "model/processing/parametriceq.h"
#include "model/processing/parametriceqintermediate.h"
#include "net/core/convert.h"
#include "net/core/registryrouter.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace bench_processing {

constexpr int kInputChannels = 48;
constexpr int kMixChannels = 20;
constexpr int kPEQBands = 4;
constexpr int kGEQBands = kGraphicEQBands;

// The router and builder the intermediates register with; their links are queued, never run.
struct sBenchRuntime
{
    sBenchRuntime() { CreateRegistryRouterAndSystemBuilder(1); }
    ~sBenchRuntime() { DestroyRegistryRouterAndSystemBuilder(); }
};

// A user gain change as a page sends it to a graphic EQ intermediate.
void SendUserGain(cGraphicEqIntermediate& geq, int band, double dB)
{
    cVXNetMessage message(2);
    message.SetConnectionId(0);
    message.SetMethod(static_cast<UWORD>(cGraphicEqIntermediate::M_FIRST_USER_GAIN + band));
    message.SetUWORD(SWORDToUWORD(static_cast<SWORD>(dB * 256.0)), 0);
    geq.EntrypointMessage(message);
}

// A move of all 28 faders, then what the intermediate computes for it: the neighbour correction
// and the design of all 28 bells.
void DesignGEQMove(cGraphicEqIntermediate& geq, int step)
{
    for (int b = 0; b < kGEQBands; ++b)
        SendUserGain(geq, b, ((b + step) % 25) - 12.0);
    geq.ModifyGainsForCombinationalGainReduction();
    for (UBYTE b = 0; b < kGEQBands; ++b)
        benchmark::DoNotOptimize(geq.Bell(geq.GetCorrectedGain(b), b));
}

void BM_GEQMove(benchmark::State& state)
{
    sBenchRuntime runtime;
    cGraphicEqIntermediate geq("Graphic EQ, Mix Channel 01 - Intermediate", kGEQBands, "Graphic EQ Block", nullptr);
    int step = 0;
    for (auto _ : state)
        DesignGEQMove(geq, ++step);
    state.SetItemsProcessed(state.iterations() * kGEQBands);
}

using tPEQs = std::vector<std::unique_ptr<cParametricEqIntermediate>>;

// The 48 input and 20 mix parametric EQs (graphic-style bells, normalisation 8).
tPEQs MakePEQs()
{
    tPEQs eqs;
    for (int c = 0; c < kInputChannels + kMixChannels; ++c) {
        const std::string name = "Parametric EQ " + std::to_string(c) + " - Intermediate";
        eqs.push_back(std::make_unique<cParametricEqIntermediate>(name.c_str(), kPEQBands, "Parametric EQ Block",
                                                                  nullptr, 8.0, false, true, nullptr));
    }
    return eqs;
}

// Every band of every parametric EQ with new gains, frequencies and widths.
void DesignPEQRecall(const tPEQs& eqs, int step)
{
    for (const auto& eq : eqs) {
        for (int b = 0; b < kPEQBands; ++b) {
            sPEQBand band;
            band.mType = static_cast<UBYTE>(b == 3 ? PEQ_HIGH_SHELF : PEQ_BELL);
            band.mGain = static_cast<SWORD>(((step + b) % 31 - 15) * 256);
            band.mFrequency = static_cast<UWORD>(18000 + 8000 * b + step % 500);
            band.mWidth = static_cast<UWORD>(256 * ((step + b) % 15));
            benchmark::DoNotOptimize(eq->ComputeBand(band, false));
        }
    }
}

void BM_PEQRecall(benchmark::State& state)
{
    sBenchRuntime runtime;
    const tPEQs eqs = MakePEQs();
    int step = 0;
    for (auto _ : state)
        DesignPEQRecall(eqs, ++step);
    state.SetItemsProcessed(state.iterations() * (kInputChannels + kMixChannels) * kPEQBands);
}

// A whole-console EQ recall: every parametric EQ band and all 20 mix graphic EQs moved.
void BM_ConsoleEQRecall(benchmark::State& state)
{
    sBenchRuntime runtime;
    const tPEQs eqs = MakePEQs();
    std::vector<std::unique_ptr<cGraphicEqIntermediate>> geqs;
    for (int m = 0; m < kMixChannels; ++m) {
        const std::string name = "Graphic EQ " + std::to_string(m) + " - Intermediate";
        geqs.push_back(std::make_unique<cGraphicEqIntermediate>(name.c_str(), kGEQBands, "Graphic EQ Block", nullptr));
    }
    int step = 0;
    for (auto _ : state) {
        DesignPEQRecall(eqs, ++step);
        for (auto& geq : geqs)
            DesignGEQMove(*geq, step);
    }
    state.SetItemsProcessed(state.iterations()
                            * ((kInputChannels + kMixChannels) * kPEQBands + kMixChannels * kGEQBands));
}

// One section of each kind of the filter functions.
void BM_FilterSection(benchmark::State& state)
{
    double b0 = 0, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double f = 1000.0;
    for (auto _ : state) {
        f = f > 15000.0 ? 40.0 : f * 1.01;
        const double g = 6.0;
        const double q = 1.5;
        const double n = 8.0;
        CalculateProportionalPeakingEQCoeffs(g, f, q, n, b0, b1, b2, a1, a2);
        benchmark::DoNotOptimize(b0);
    }
}

int Main(int argc, char** argv)
{
    BENCHMARK(BM_GEQMove)->Unit(benchmark::kMicrosecond);
    BENCHMARK(BM_PEQRecall)->Unit(benchmark::kMicrosecond);
    BENCHMARK(BM_ConsoleEQRecall)->Unit(benchmark::kMicrosecond);
    BENCHMARK(BM_FilterSection);
    return vxbench::RunBenchmarks(argc, argv);
}
VX_BENCH_MAIN(Main)

} // namespace bench_processing
