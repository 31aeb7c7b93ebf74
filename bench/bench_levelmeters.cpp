// The level meters fed through the router, in a shown window. One analyser frame: the 31 left and
// 31 right band levels posted to the display's 62 peak-hold meters and the peak band to its
// driver (show-peak-band on, the peak band moving every frame), delivered by the pump (Deliver),
// then the posted repaints painted (range 1) or not (range 0). A quiet level: the same level to a
// peak-hold meter again and again after its marker has dropped, which changes no pixel; the
// counter says how many repaints were posted (0 expected).
#include "bench/benchprogram.h"
#include "bench/offscreenmain.h"
#include "net/core/registryrouter.h"
#include "net/core/vxnetmessage.h"
#include "ui/eqgraphs/rtawidget.h"
#include "ui/meters/peakholdmeterwidget.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>
#include <vector>

namespace bench_levelmeters {

void Deliver()
{
    while (!GetRegistryRouter()->IsRingEmpty())
        GetRegistryRouter()->ProcessMessageBuffer();
}

cVXNetMessage Addressed(const cNetObject* object, UWORD method, UWORD length)
{
    cVXNetMessage message(length);
    message.SetConnectionId(kLocalConnection);
    message.SetDestination(object->GetHandle());
    message.SetMethod(method);
    return message;
}

// The model objects the display links to, holding nothing.
class cStandIn : public cNetObject
{
public:
    cStandIn(const char* name, UWORD parameters)
        : cNetObject(name, parameters, false, false)
    {
    }
    ~cStandIn() override { Unregister(); }
    // Sends no current value.
    void UpdateNewObject(UWORD, UWORD, UWORD, cParameterMethod) override {}
};

// Counts the deferred repaints (queued calls) that reach a widget.
class cPostedRepaints : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MetaCall)
            ++mCount;
        return false;
    }
    long mCount = 0;
};

void BM_AnalyserFrame(benchmark::State& state)
{
    CreateRegistryRouterAndSystemBuilder(1);
    {
        cStandIn repeater("Metering Repeater", 0x400);
        cStandIn bankSwitcher("Bank Switcher Manager", 16);
        cRTAWidget display;
        display.Setup(QStringLiteral("Bench"), 31);
        Deliver();
        display.show();
        QCoreApplication::processEvents();
        display.SetShowPeakBand(true);
        std::vector<cVXNetMessage> levels;
        for (const cPeakHoldMeterWidget* meter : display.GetLeftMeters())
            levels.push_back(Addressed(meter->GetAudioObject(), M_METER_WIDGET_LEVEL, 2));
        for (const cPeakHoldMeterWidget* meter : display.GetRightMeters())
            levels.push_back(Addressed(meter->GetAudioObject(), M_METER_WIDGET_LEVEL, 2));
        cVXNetMessage peak = Addressed(display.GetRTADriver(), cRTAWidgetDriver::kPeakBandMethod, 1);
        const bool paint = state.range(0) == 1;
        double pumpSeconds = 0;
        long frames = 0;
        int step = 0;
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            for (std::size_t i = 0; i < levels.size(); ++i) {
                levels[i].SetSWORD(GAIN(-12288 + int((step * 997 + i * 389) % 12288)), 0);
                GetRegistryRouter()->PostNetMessage(levels[i]);
            }
            peak.SetUBYTE(UBYTE(1 + step % 30), 0);
            GetRegistryRouter()->PostNetMessage(peak);
            Deliver();
            pumpSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            ++frames;
            ++step;
            if (paint)
                QCoreApplication::processEvents();
        }
        state.counters["pump_us_per_frame"] = frames ? 1e6 * pumpSeconds / double(frames) : 0;
        state.SetItemsProcessed(frames * 63);
        QCoreApplication::processEvents();
    }
    DestroyRegistryRouterAndSystemBuilder();
}

void BM_QuietLevel(benchmark::State& state)
{
    CreateRegistryRouterAndSystemBuilder(1);
    {
        QWidget window;
        window.resize(40, 100);
        auto* meter = new cPeakHoldMeterWidget(&window);
        meter->Setup("Bench Quiet Meter", -12288, 0, 0, 0x7FFF, -768);
        window.show();
        QCoreApplication::processEvents();
        cVXNetMessage message = Addressed(meter->GetAudioObject(), M_METER_WIDGET_LEVEL, 2);
        message.SetSWORD(-6000, 0);
        // Past the hold time the marker stands at the level: nothing changes any more.
        for (int i = 0; i < 30; ++i) {
            GetRegistryRouter()->PostNetMessage(message);
            Deliver();
        }
        QCoreApplication::processEvents();
        cPostedRepaints repaints;
        meter->GetInnerMeter()->installEventFilter(&repaints);
        for (auto _ : state) {
            GetRegistryRouter()->PostNetMessage(message);
            Deliver();
        }
        QCoreApplication::processEvents();
        state.counters["posted_repaints"] = double(repaints.mCount);
        state.SetItemsProcessed(state.iterations());
        meter->GetInnerMeter()->removeEventFilter(&repaints);
    }
    DestroyRegistryRouterAndSystemBuilder();
}

int Main(int argc, char** argv)
{
    BENCHMARK(BM_AnalyserFrame)->Arg(0)->Arg(1);
    BENCHMARK(BM_QuietLevel);
    return RunOffscreenBenchmarks<QApplication>(argc, argv);
}
VX_BENCH_MAIN(Main)

} // namespace bench_levelmeters
