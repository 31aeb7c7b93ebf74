// The parametric EQ graph, 800 by 200 pixels, four bands and the high-pass band: the work after
// a resize (geometry, every band's response, the sum, the grid and one paint) and after one band
// update (that band's response, the sum and one paint).
#include "net/core/registryrouter.h"
#include "net/core/systembuilder.h"
#include "ui/eqgraphs/parametricwidget.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

struct sGraph
{
    sGraph()
    {
        CreateRegistryRouterAndSystemBuilder(1);
        mWidget = std::make_unique<cParametricWidget>();
        mWidget->resize(800, 200);
        mWidget->Setup("Bench PEQ Graph Widget", kPEQModeChannel, "Bench HPF Graph Widget");
        for (UBYTE band = 0; band < 4; ++band) {
            mWidget->SetFreq(band, UWORD(mWidget->GetFreqRangeMin(band) + 4000));
            mWidget->SetGain(band, SWORD((band % 2 ? -6 : 6) * 256));
            mWidget->SetQ(band, 0x0800);
        }
    }
    ~sGraph()
    {
        mWidget.reset();
        DestroyRegistryRouterAndSystemBuilder();
    }
    void Paint()
    {
        mWidget->render(&mImage);
    }

    std::unique_ptr<cParametricWidget> mWidget;
    QImage mImage {800, 200, QImage::Format_ARGB32_Premultiplied};
};

void BM_PEQGraphAfterResize(benchmark::State& state)
{
    sGraph graph;
    int width = 800;
    for (auto _ : state) {
        width = width == 800 ? 801 : 800; // a real resize every time
        graph.mWidget->resize(width, 200);
        graph.Paint();
    }
}
BENCHMARK(BM_PEQGraphAfterResize)->Unit(benchmark::kMicrosecond);

void BM_PEQGraphAfterOneBandUpdate(benchmark::State& state)
{
    sGraph graph;
    graph.Paint();
    SWORD gain = 0;
    for (auto _ : state) {
        gain = gain == 0 ? 768 : 0;
        graph.mWidget->SetGain(1, gain);
        graph.Paint();
    }
}
BENCHMARK(BM_PEQGraphAfterOneBandUpdate)->Unit(benchmark::kMicrosecond);

void BM_PEQGraphOneBandResponse(benchmark::State& state)
{
    sGraph graph;
    graph.mWidget->ComputeResponses();
    SWORD gain = 0;
    for (auto _ : state) {
        gain = gain == 0 ? 768 : 0;
        graph.mWidget->SetGain(1, gain);
        graph.mWidget->ComputeResponses();
    }
}
BENCHMARK(BM_PEQGraphOneBandResponse)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
