// The switch style manager: a cached request (the lookup every switch makes on a resize), building
// a drawn set for a new size (six antialiased pictures), a key set from the graphics factory, and
// loading every picture-file style once.
#include "bench/benchprogram.h"
#include "resources/artworkresources.h"
#include "ui/graphics/graphicsfactory.h"
#include "ui/graphics/switchstylemanager.h"
#include "ui/images/switchimages.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <memory>

namespace bench_switchstyles {

void BM_CachedRequest(benchmark::State& state)
{
    cSwitchStyleManager manager;
    manager.GetSwitchImages(QSize(60, 40), GREEN_BUTTON_STYLE);
    for (auto _ : state)
        benchmark::DoNotOptimize(manager.GetSwitchImages(QSize(60, 40), GREEN_BUTTON_STYLE));
}

// One drawn set of 60 x 40 built by a new manager (made and deleted outside the timing).
void BM_DrawnSetBuild(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto manager = std::make_unique<cSwitchStyleManager>();
        state.ResumeTiming();
        benchmark::DoNotOptimize(manager->GetSwitchImages(QSize(60, 40), GREEN_BUTTON_STYLE));
        state.PauseTiming();
        manager.reset();
        state.ResumeTiming();
    }
}

// A 70 x 40 key set from the graphics factory with its faces drawn (a new factory each round,
// made outside the timing) and with its faces cached.
void BM_KeySetBuild(benchmark::State& state)
{
    const bool cachedFaces = state.range(0) != 0;
    for (auto _ : state) {
        if (!cachedFaces) {
            state.PauseTiming();
            cGraphicsFactory::DestroyInstance();
            state.ResumeTiming();
        }
        std::unique_ptr<cSwitchImages> images(cGraphicsFactory::Instance()->CreateColouredKeyImages(
            QSize(70, 40), 30, QColor(204, 204, 204), QColor(120, 120, 120)));
        benchmark::DoNotOptimize(images.get());
    }
}

// Every picture-file style (31 sets) loaded by a new manager.
void BM_FileStylesLoad(benchmark::State& state)
{
    for (auto _ : state) {
        cSwitchStyleManager manager;
        for (int style = 1; style < kNumberOfSwitchStyles; ++style)
            if ((style >= 11 && style <= 15) || (style >= 21 && style <= 28) || style >= 41)
                benchmark::DoNotOptimize(manager.GetSwitchImages(QSize(60, 40), eSwitchStyle(style)));
    }
}

int Main(int argc, char** argv)
{
    BENCHMARK(BM_CachedRequest);
    BENCHMARK(BM_DrawnSetBuild)->Unit(benchmark::kMicrosecond);
    BENCHMARK(BM_KeySetBuild)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
    BENCHMARK(BM_FileStylesLoad)->Unit(benchmark::kMillisecond);

    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    InitArtworkResources();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    cGraphicsFactory::DestroyInstance();
    return 0;
}
VX_BENCH_MAIN(Main)

} // namespace bench_switchstyles
