// The effect panels' picture store: what a panel pays for its sets the first time (every set of
// its kind read and built) against every later panel (the same pointer from the slot).
#include "bench/benchprogram.h"
#include "bench/offscreenmain.h"
#include "resources/artworkresources.h"
#include "ui/fx/fximages.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace bench_fximages {

// Every switch set, LED pair, value-widget set and rotary of a new store.
void BuildEverySet(cFXImages& images)
{
    for (int i = 0; i < int(eFXSwitchSet::Count); ++i)
        benchmark::DoNotOptimize(images.GetSwitchSet(eFXSwitchSet(i)));
    for (int i = 0; i < int(eFXLEDPair::Count); ++i)
        benchmark::DoNotOptimize(images.GetLEDPair(eFXLEDPair(i)));
    for (int i = 0; i < int(eFXControlImages::Count); ++i)
        benchmark::DoNotOptimize(images.GetControlImages(eFXControlImages(i)));
    for (int i = 0; i < int(eFXRotarySet::Count); ++i)
        benchmark::DoNotOptimize(images.GetRotaryImages(eFXRotarySet(i)));
}

void BM_FXImagesFirstBuild(benchmark::State& state)
{
    for (auto _ : state) {
        cFXImages images;
        BuildEverySet(images);
    }
    state.counters["sets"] = double(int(eFXSwitchSet::Count) + int(eFXLEDPair::Count) + int(eFXControlImages::Count)
                                    + int(eFXRotarySet::Count));
}

// One panel's worth: the de-esser's two switch sets, its LED pair and its three rotaries.
void BM_FXImagesDeEsserPanelFirst(benchmark::State& state)
{
    for (auto _ : state) {
        cFXImages images;
        benchmark::DoNotOptimize(images.GetDeEsserButtonSwitch());
        benchmark::DoNotOptimize(images.GetDeEsserListenSwitch());
        benchmark::DoNotOptimize(images.GetDeEsserLEDImages());
        benchmark::DoNotOptimize(images.GetDeEsserRedRotaryImages());
        benchmark::DoNotOptimize(images.GetDeEsserGreenRotaryImages());
        benchmark::DoNotOptimize(images.GetDeEsserBlackRotaryImages());
        benchmark::DoNotOptimize(images.GetDeEsserBackground());
    }
}

void BM_FXImagesCachedRequest(benchmark::State& state)
{
    cFXImages images;
    BuildEverySet(images);
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(images.GetRotaryImages(eFXRotarySet(i)));
        i = (i + 1) % int(eFXRotarySet::Count);
    }
}

void BM_FXImagesCachedBackground(benchmark::State& state)
{
    cFXImages images;
    benchmark::DoNotOptimize(images.GetDeEsserBackground());
    for (auto _ : state)
        benchmark::DoNotOptimize(images.GetDeEsserBackground());
}

int Main(int argc, char** argv)
{
    BENCHMARK(BM_FXImagesFirstBuild)->Unit(benchmark::kMillisecond);
    BENCHMARK(BM_FXImagesDeEsserPanelFirst)->Unit(benchmark::kMicrosecond);
    BENCHMARK(BM_FXImagesCachedRequest);
    BENCHMARK(BM_FXImagesCachedBackground);
    return RunOffscreenBenchmarks<QApplication>(argc, argv, &InitArtworkResources);
}
VX_BENCH_MAIN(Main)

} // namespace bench_fximages
