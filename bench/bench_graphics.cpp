// The graphics factory: drawing every operation of the artwork gallery's factory section cold (a
// new factory, every pixmap drawn) and warm (every request a cache hit), the whole gallery picture,
// and decoding the touch-screen image caches.
#include "bench/benchprogram.h"
#include "ui/graphics/artworkgallery.h"
#include "ui/graphics/graphicsfactory.h"
#include "ui/images/imagemanager.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

namespace bench_graphics {

void BM_GallerySamplesCold(benchmark::State& state)
{
    long pixmaps = 0;
    for (auto _ : state) {
        cGraphicsFactory::DestroyInstance();
        pixmaps += GraphicsFactorySamples().size();
    }
    state.SetItemsProcessed(pixmaps);
}

void BM_GallerySamplesWarm(benchmark::State& state)
{
    GraphicsFactorySamples();
    long pixmaps = 0;
    for (auto _ : state)
        pixmaps += GraphicsFactorySamples().size();
    state.SetItemsProcessed(pixmaps);
}

// The whole gallery picture: the factory samples (cache hits after the first round) and every
// picture of the resources decoded and tiled.
void BM_WholeGallery(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(DrawArtworkGallery());
}

void BM_ImageManagerBuild(benchmark::State& state)
{
    for (auto _ : state) {
        cImageManager::DestroyInstance();
        benchmark::DoNotOptimize(cImageManager::Instance());
    }
}

int Main(int argc, char** argv)
{
    BENCHMARK(BM_GallerySamplesCold)->Unit(benchmark::kMillisecond);
    BENCHMARK(BM_GallerySamplesWarm)->Unit(benchmark::kMicrosecond);
    BENCHMARK(BM_WholeGallery)->Unit(benchmark::kMillisecond);
    BENCHMARK(BM_ImageManagerBuild)->Unit(benchmark::kMillisecond);

    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    cGraphicsFactory::DestroyInstance();
    cImageManager::DestroyInstance();
    return 0;
}
VX_BENCH_MAIN(Main)

} // namespace bench_graphics
