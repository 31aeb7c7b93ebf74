// Meters fed through the router: 200 bar meters and 8 histograms in a shown window, each level
// posted to the meter's network object and delivered by the pump (Deliver), then the posted
// repaints painted (range 1) or not (range 0). Counters: pump time per value and the bar area a
// value repaints on average.
#include "bench/benchprogram.h"
#include "bench/offscreenmain.h"
#include "net/core/registryrouter.h"
#include "net/core/vxnetmessage.h"
#include "ui/meters/histogramwidget.h"
#include "ui/meters/meterwidget.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>
#include <memory>
#include <string>

namespace bench_meters {

// Posts one level to each widget's network object, empties the ring on the calling thread through
// Deliver and then, if asked, lets Qt paint; no pump thread is started here. The messages are
// built once and only their level changes from pass to pass. The router is made before the widgets
// and taken down after them, which the inner scope in the benchmark ensures.
constexpr int kBarMeters = 200;
constexpr int kHistograms = 8;

void Deliver()
{
    // Loops until the ring is empty, so messages posted by the deliveries themselves are handled
    // too before the clock is read.
    while (!GetRegistryRouter()->IsRingEmpty())
        GetRegistryRouter()->ProcessMessageBuffer();
}

void BM_MetersThroughTheRouter(benchmark::State& state)
{
    CreateRegistryRouterAndSystemBuilder(1);
    {
        QWidget window;
        window.resize(1200, 400);
        std::vector<cMeterWidget*> meters;
        std::vector<cHistogramWidget*> histograms;
        for (int i = 0; i < kBarMeters; ++i) {
            // The window owns its child widgets and deletes them at the end of the scope; the
            // vectors only borrow the pointers.
            auto* meter = new cMeterWidget(&window);
            meter->setGeometry(6 * (i % 200), 0, 5, 125);
            const std::string name = "Bench Meter " + std::to_string(i);
            meter->Setup(name.c_str(), -12288, 0, 0, nullptr, 0x7FFF, -768);
            meters.push_back(meter);
        }
        for (int i = 0; i < kHistograms; ++i) {
            auto* histogram = new cHistogramWidget(&window);
            histogram->setGeometry(240 * (i % 4), 150 + 50 * (i / 4), 230, 45);
            const std::string name = "Bench Histogram " + std::to_string(i);
            histogram->Setup(name.c_str(), -6400, 0);
            histograms.push_back(histogram);
        }
        window.show();
        // Handles the events of showing the window here, so they don't fall into the first
        // measured pass.
        QCoreApplication::processEvents();
        std::vector<cVXNetMessage> messages;
        const auto address = [&messages](cNetObject* object) {
            cVXNetMessage message(2);
            message.SetConnectionId(kLocalConnection);
            message.SetDestination(object->GetHandle());
            message.SetMethod(M_METER_WIDGET_LEVEL);
            messages.push_back(message);
        };
        for (cMeterWidget* meter : meters)
            address(meter->GetAudioObject());
        for (cHistogramWidget* histogram : histograms)
            address(histogram->GetAudioObject());
        const bool paint = state.range(0) == 1;
        double pumpSeconds = 0;
        double repaintedArea = 0;
        long values = 0;
        int step = 0;
        for (auto _ : state) {
            // Step 0 gives -12288, step 1 gives -11291, and step 13 wraps round to -11615. As 997
            // and 12288 share no factor, the levels don't soon repeat.
            const GAIN level = GAIN(-12288 + (step * 997) % 12288);
            ++step;
            std::vector<int> before;
            for (cMeterWidget* meter : meters)
                before.push_back(meter->GetInnerMeter()->GetLevelInPixels());
            // Only posting and delivery lie between the two clock reads; the pixel snapshots and
            // the painting count in the benchmark's own time but not in pump_ns_per_value.
            const auto start = std::chrono::steady_clock::now();
            for (cVXNetMessage& message : messages) {
                message.SetSWORD(level, 0);
                GetRegistryRouter()->PostNetMessage(message);
            }
            Deliver();
            pumpSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            values += long(messages.size());
            for (std::size_t i = 0; i < meters.size(); ++i) {
                const int after = meters[i]->GetInnerMeter()->GetLevelInPixels();
                // Worked out from the bar's movement, not from paint events, so it is also filled
                // without painting: 10 pixels at an inner width of 5 add 50. Histograms add no
                // area, yet their values are in the divisor.
                repaintedArea += std::abs(after - before[i]) * meters[i]->GetInnerMeter()->width();
            }
            if (paint)
                QCoreApplication::processEvents();
        }
        state.counters["pump_ns_per_value"] = values ? 1e9 * pumpSeconds / double(values) : 0;
        state.counters["bar_px_per_value"] = values ? repaintedArea / double(values) : 0;
        state.SetItemsProcessed(values);
    }
    DestroyRegistryRouterAndSystemBuilder();
}

int Main(int argc, char** argv)
{
    BENCHMARK(BM_MetersThroughTheRouter)->Arg(0)->Arg(1);
    // Widgets need a QApplication, which is why this runner is used instead of
    // vxbench::RunBenchmarks.
    return RunOffscreenBenchmarks<QApplication>(argc, argv);
}
VX_BENCH_MAIN(Main)

} // namespace bench_meters
