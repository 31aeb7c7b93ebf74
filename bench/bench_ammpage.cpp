// The automatic mic mixer page over the UI manager holder's 48 input channels: building it (48
// columns and 48 overview cells with their 672 drivers, the top bar, the setup panel with its
// graph, fields and list) and deleting it again; and a drag along the whole overview strip, one
// move per pixel from the left end to the right end and back, which scrolls the channel area
// through every first input. The links the page queues are not run (the holder's own peers are
// absent), so the figures are the page's own cost (offscreen).
#include "bench/benchprogram.h"
#include "bench/offscreenmain.h"
#include "console/channels/channelmanager.h"
#include "net/core/registryrouter.h"
#include "net/core/systembuilder.h"
#include "net/identity/discovery.h"
#include "resources/artworkresources.h"
#include "touchscreen/forms/amm/ammsetupform.h"
#include "ui/images/imagemanager.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/widgets/colouredwidget.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <memory>

namespace bench_ammpage {

struct sBenchHolder
{
    sBenchHolder()
    {
        CreateRegistryRouterAndSystemBuilder(1);
        cDiscovery::Instance()->Create("", nullptr);
        cKivUIManagerHolder::Instance()->InitialEnquiryComplete(APPLICATION_MODE_AUTOMATIC_CONNECTION);
    }
    ~sBenchHolder()
    {
        cKivUIManagerHolder::DestroyInstance();
        cImageManager::DestroyInstance();
        cDiscovery::DestroyInstance();
        DestroyRegistryRouterAndSystemBuilder();
    }
    int Inputs() const
    {
        cChannelManager* channels = cKivUIManagerHolder::Instance()->GetChannelManager();
        return channels != nullptr ? int(channels->GetInputChannels().size()) : 0;
    }
};

void BM_AMMPageBuild(benchmark::State& state)
{
    sBenchHolder bench;
    int columns = 0;
    for (auto _ : state) {
        auto page = std::make_unique<cAMMSetupForm>(nullptr);
        columns = int(page->GetChannelControls().size());
        benchmark::DoNotOptimize(page.get());
        page.reset();
    }
    state.counters["inputs"] = bench.Inputs();
    state.counters["columns"] = columns;
}

void BM_AMMStripDrag(benchmark::State& state)
{
    sBenchHolder bench;
    cAMMSetupForm page(nullptr);
    page.resize(780, 460);
    cColouredWidget* strip = page.GetOverviewStrip();
    int scrolls = 0;
    for (auto _ : state) {
        scrolls = 0;
        int last = page.GetFirstActiveInput();
        for (int x = 0; x < 780; ++x) {
            emit strip->Moved(QPoint(x, 50));
            scrolls += page.GetFirstActiveInput() != last ? 1 : 0;
            last = page.GetFirstActiveInput();
        }
        for (int x = 779; x >= 0; --x) {
            emit strip->Moved(QPoint(x, 50));
            scrolls += page.GetFirstActiveInput() != last ? 1 : 0;
            last = page.GetFirstActiveInput();
        }
    }
    state.counters["scrolls"] = scrolls;
}

int Main(int argc, char** argv)
{
    BENCHMARK(BM_AMMPageBuild)->Unit(benchmark::kMillisecond)->Iterations(10);
    BENCHMARK(BM_AMMStripDrag)->Unit(benchmark::kMicrosecond);
    return RunOffscreenBenchmarks<QApplication>(argc, argv, &InitArtworkResources);
}
VX_BENCH_MAIN(Main)

} // namespace bench_ammpage
