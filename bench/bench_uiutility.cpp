// The deferred repaint, the path of every value change that reaches a widget from the network: the
// cost of one UpdateLater on the calling thread (visible and hidden widget) and of delivering a
// batch of them on the GUI thread; and building the prebuilt value lists.
#include "bench/benchprogram.h"
#include "bench/offscreenmain.h"
#include "ui/utility/kivuiutility.h"
#include "ui/utility/widgetutility.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>

namespace bench_uiutility {

// One UpdateLater on a visible widget; the posted calls are delivered outside the timing every
// 4,096 calls.
void BM_UpdateLaterVisible(benchmark::State& state)
{
    QWidget widget;
    widget.resize(40, 200);
    widget.show();
    QCoreApplication::processEvents();
    long calls = 0;
    for (auto _ : state) {
        UpdateLater(&widget);
        if ((++calls & 4095) == 0) {
            state.PauseTiming();
            QCoreApplication::processEvents();
            state.ResumeTiming();
        }
    }
    QCoreApplication::processEvents();
    state.SetItemsProcessed(state.iterations());
}

void BM_UpdateLaterHidden(benchmark::State& state)
{
    QWidget widget;
    widget.resize(40, 200);
    for (auto _ : state)
        UpdateLater(&widget);
    state.SetItemsProcessed(state.iterations());
}

// Posting a batch of UpdateLater calls and delivering them (Qt merges them into one paint).
void BM_UpdateLaterBatchDelivered(benchmark::State& state)
{
    QWidget widget;
    widget.resize(40, 200);
    widget.show();
    QCoreApplication::processEvents();
    const int batch = static_cast<int>(state.range(0));
    for (auto _ : state) {
        for (int i = 0; i < batch; ++i)
            UpdateLater(&widget);
        QCoreApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * batch);
}

void BM_BuildValueLists(benchmark::State& state)
{
    for (auto _ : state)
        cKivUIUtility::BuildValueLists();
    cKivUIUtility::ReleaseValueLists();
}

int Main(int argc, char** argv)
{
    BENCHMARK(BM_UpdateLaterVisible);
    BENCHMARK(BM_UpdateLaterHidden);
    BENCHMARK(BM_UpdateLaterBatchDelivered)->Arg(1)->Arg(100);
    BENCHMARK(BM_BuildValueLists);
    return RunOffscreenBenchmarks<QApplication>(argc, argv);
}
VX_BENCH_MAIN(Main)

} // namespace bench_uiutility
