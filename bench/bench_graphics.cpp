// The graphics factory: drawing every operation of the artwork gallery's factory section cold (a
// new factory, every pixmap drawn) and warm (every request a cache hit), the whole gallery picture,
// and decoding the touch-screen image caches.
#include "ui/graphics/artworkgallery.h"
#include "ui/graphics/graphicsfactory.h"
#include "ui/images/imagemanager.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

namespace {

void BM_GallerySamplesCold(benchmark::State& state)
{
    long pixmaps = 0;
    for (auto _ : state) {
        cGraphicsFactory::DestroyInstance();
        pixmaps += GraphicsFactorySamples().size();
    }
    state.SetItemsProcessed(pixmaps);
}
BENCHMARK(BM_GallerySamplesCold)->Unit(benchmark::kMillisecond);

void BM_GallerySamplesWarm(benchmark::State& state)
{
    GraphicsFactorySamples();
    long pixmaps = 0;
    for (auto _ : state)
        pixmaps += GraphicsFactorySamples().size();
    state.SetItemsProcessed(pixmaps);
}
BENCHMARK(BM_GallerySamplesWarm)->Unit(benchmark::kMicrosecond);

// The whole gallery picture: the factory samples (cache hits after the first round) and every
// picture of the resources decoded and tiled.
void BM_WholeGallery(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(DrawArtworkGallery());
}
BENCHMARK(BM_WholeGallery)->Unit(benchmark::kMillisecond);

void BM_ImageManagerBuild(benchmark::State& state)
{
    for (auto _ : state) {
        cImageManager::DestroyInstance();
        benchmark::DoNotOptimize(cImageManager::Instance());
    }
}
BENCHMARK(BM_ImageManagerBuild)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    cGraphicsFactory::DestroyInstance();
    cImageManager::DestroyInstance();
    return 0;
}
