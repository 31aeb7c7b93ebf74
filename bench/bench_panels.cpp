// The styled panel and the north toolbar: the work after a resize (the cached look rendered again,
// then one paint) against a paint from the cache.
#include "bench/benchprogram.h"
#include "bench/offscreenmain.h"
#include "ui/toolbars/northtoolbar.h"
#include "ui/widgets/styledpanel.h"

#include <QApplication>
#include <QImage>
#include <benchmark/benchmark.h>

namespace bench_panels {

// Renders a panel or a toolbar into an image that exists before timing starts, so allocating it is
// not measured. The resize benchmarks switch between two widths one pixel apart, while the cached
// one paints the same panel at a constant size. The panel's style number comes from the benchmark
// argument, so each style is reported separately.
struct sPanel
{
    explicit sPanel(int style)
    {
        mPanel.resize(260, 200);
        mPanel.SetStyle(style, false);
        mPanel.SetTitle(QStringLiteral("OPTIONS"), 40);
    }
    void Paint() { mPanel.render(&mImage); }

    cStyledPanel mPanel;
    // 261 is the wider of the two widths used, so both fit.
    QImage mImage { 261, 200, QImage::Format_ARGB32_Premultiplied };
};

void BM_StyledPanelAfterResize(benchmark::State& state)
{
    sPanel panel(int(state.range(0)));
    // Must equal the width set in sPanel's constructor, or the first timed resize could change
    // nothing.
    int width = 260;
    for (auto _ : state) {
        width = width == 260 ? 261 : 260; // a real resize every time
        panel.mPanel.resize(width, 200);
        panel.Paint();
    }
}

void BM_StyledPanelCachedPaint(benchmark::State& state)
{
    sPanel panel(int(state.range(0)));
    // This untimed paint fills the cache that the loop measures.
    panel.Paint();
    for (auto _ : state)
        panel.Paint();
}

void BM_NorthToolbarAfterResize(benchmark::State& state)
{
    cNorthToolbar toolbar;
    toolbar.SetTitle(QStringLiteral("Setup"));
    // Sized for the wider step, 791.
    QImage image(791, 40, QImage::Format_ARGB32_Premultiplied);
    int width = 790;
    for (auto _ : state) {
        width = width == 790 ? 791 : 790;
        toolbar.resize(width, 40);
        toolbar.render(&image);
    }
}

int Main(int argc, char** argv)
{
    BENCHMARK(BM_StyledPanelAfterResize)->Arg(3)->Arg(8)->Unit(benchmark::kMicrosecond);
    BENCHMARK(BM_StyledPanelCachedPaint)->Arg(3)->Arg(8)->Unit(benchmark::kMicrosecond);
    BENCHMARK(BM_NorthToolbarAfterResize)->Unit(benchmark::kMicrosecond);
    return RunOffscreenBenchmarks<QApplication>(argc, argv);
}
VX_BENCH_MAIN(Main)

} // namespace bench_panels
