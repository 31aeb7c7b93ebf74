// The parametric EQ graph, 800 by 200 pixels, four bands and the high-pass band: the work after
// a resize (geometry, every band's response, the sum, the grid and one paint) and after one band
// update (that band's response, the sum and one paint). The graphic EQ response graph, 800 by
// 200 pixels, 28 bands: after a resize (points, bar layout, grid and one paint), after one band's
// coefficients (that band, the sum by difference, the curve layer and one paint), the band
// maths alone, and one analyser level (one bar and one paint).
#include "bench/benchprogram.h"
#include "bench/offscreenmain.h"
#include "net/core/registryrouter.h"
#include "net/core/systembuilder.h"
#include "ui/eqgraphs/graphiceqfreqresponsegraph.h"
#include "ui/eqgraphs/parametricwidget.h"
#include "ui/images/imagemanager.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cmath>

namespace bench_eqgraphs {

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

// A resize and one paint, of either graph.
template <typename Graph>
void ResizeAndPaint(benchmark::State& state)
{
    Graph graph;
    int width = 800;
    for (auto _ : state) {
        width = width == 800 ? 801 : 800; // a real resize every time
        graph.mWidget->resize(width, 200);
        graph.Paint();
    }
}

void BM_PEQGraphAfterResize(benchmark::State& state)
{
    ResizeAndPaint<sGraph>(state);
}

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

// A 28-band response graph with every band's bell at its centre frequency.
struct sResponseGraph
{
    sResponseGraph()
    {
        CreateRegistryRouterAndSystemBuilder(1);
        mWidget = std::make_unique<cGraphicEQFreqResponseGraph>();
        mWidget->resize(800, 200);
        mWidget->Setup(QStringLiteral("Bench"), 28);
        for (int band = 0; band < 28; ++band)
            Bell(band, 6.0 * std::sin(band / 4.0));
    }
    ~sResponseGraph()
    {
        mWidget.reset();
        cImageManager::DestroyInstance();
        DestroyRegistryRouterAndSystemBuilder();
    }
    void Bell(int band, double dB)
    {
        const double a = std::pow(10.0, dB / 40.0);
        const double w0 = 2 * M_PI * cGraphicEQFreqResponseGraph::BandCentreFrequency(band) / 48000.0;
        const double alpha = std::sin(w0) / (2 * 4.3);
        const double a0 = 1 + alpha / a;
        mWidget->CalculateBiQuad(band, (1 + alpha * a) / a0, -2 * std::cos(w0) / a0, (1 - alpha * a) / a0,
                                 2 * std::cos(w0) / a0, -(1 - alpha / a) / a0);
    }
    void Paint() { mWidget->render(&mImage); }

    std::unique_ptr<cGraphicEQFreqResponseGraph> mWidget;
    QImage mImage {800, 200, QImage::Format_ARGB32_Premultiplied};
};

void BM_ResponseGraphAfterResize(benchmark::State& state)
{
    ResizeAndPaint<sResponseGraph>(state);
}

void BM_ResponseGraphAfterOneBandUpdate(benchmark::State& state)
{
    sResponseGraph graph;
    graph.Paint();
    double dB = 0;
    for (auto _ : state) {
        dB = dB == 0 ? 3 : 0;
        graph.Bell(9, dB);
        graph.mWidget->SetGraphIsDirty();
        graph.Paint();
    }
}

void BM_ResponseGraphOneBandResponse(benchmark::State& state)
{
    sResponseGraph graph;
    double dB = 0;
    for (auto _ : state) {
        dB = dB == 0 ? 3 : 0;
        graph.Bell(9, dB);
    }
}

void BM_ResponseGraphOneAnalyserLevel(benchmark::State& state)
{
    sResponseGraph graph;
    graph.Paint();
    GAIN level = -0x1000;
    for (auto _ : state) {
        level = level == -0x1000 ? -0x800 : -0x1000;
        graph.mWidget->ResetRTALevels();
        graph.mWidget->NewMeterValue(11, level);
        graph.Paint();
    }
}

int Main(int argc, char** argv)
{
    BENCHMARK(BM_PEQGraphAfterResize)->Unit(benchmark::kMicrosecond);
    BENCHMARK(BM_PEQGraphAfterOneBandUpdate)->Unit(benchmark::kMicrosecond);
    BENCHMARK(BM_PEQGraphOneBandResponse)->Unit(benchmark::kMicrosecond);
    BENCHMARK(BM_ResponseGraphAfterResize)->Unit(benchmark::kMicrosecond);
    BENCHMARK(BM_ResponseGraphAfterOneBandUpdate)->Unit(benchmark::kMicrosecond);
    BENCHMARK(BM_ResponseGraphOneBandResponse)->Unit(benchmark::kMicrosecond);
    BENCHMARK(BM_ResponseGraphOneAnalyserLevel)->Unit(benchmark::kMicrosecond);
    return RunOffscreenBenchmarks<QApplication>(argc, argv);
}
VX_BENCH_MAIN(Main)

} // namespace bench_eqgraphs
