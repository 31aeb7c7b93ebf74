// The dynamic EQ response graph, 515 by 262 pixels, four bells: one paint with every band's
// response dirty (four responses, eight curves), and one paint after a cycle of live gains from
// the meter (four live curves only, the cached grid reused).
#include "bench/benchprogram.h"
#include "net/core/registryrouter.h"
#include "net/core/systembuilder.h"
#include "net/core/vxnetmessage.h"
#include "ui/constants/fontdescriptor.h"
#include "ui/dyneqgraph/dyneqmeternetobject.h"
#include "ui/dyneqgraph/dyneqwidget.h"

#include <QApplication>
#include <QImage>
#include <benchmark/benchmark.h>

namespace bench_dyneqgraph {

// Times paints of the graph into an image, without a visible window. sGraph builds the widget with
// four bands, sends meter cycles and paints once, so the loops start from a settled graph. One
// benchmark then moves every band's frequency before each paint, the other only feeds new gains to
// the meter object.
class cNoDriver : public iDynEQFreqDriver
{
public:
    void FrequencyDraged(int, UWORD) override {}
};

sGraphStyleData Style()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    // A size in pixels keeps the text independent of the screen's resolution.
    font.setPixelSize(10);
    return sGraphStyleData(sFontDescriptor(font), 2, 3, 1, 2, QColor(60, 60, 60), QColor(120, 120, 120), Qt::black,
                           Qt::white);
}

const UWORD kFrequencies[] = { 15307, 25939, 41491, 52123 };
const int kGains[] = { -12, -6, 6, 12 };
const UWORD kMajorFrequencies[] = { 36707 };
const int kMajorGains[] = { 0 };
// The last four arguments are the lengths of the arrays and must change with them.
const sGainFreqGraphLineData kLineData(kFrequencies, kGains, kMajorFrequencies, kMajorGains, 4, 4, 1, 1);

struct sGraph
{
    sGraph()
    {
        CreateRegistryRouterAndSystemBuilder(1);
        const sGainFreqGraphLineDataWithLegend lines(&kLineData, nullptr, nullptr, 0, 0);
        mWidget = std::make_unique<cDynEQWidget>(&mDriver, "Bench DynEQ 1 Meter Netobject", Style(), lines);
        mWidget->resize(515, 262);
        for (int band = 0; band < 4; ++band) {
            mWidget->SetEQTypeAndQ(band, cDynEQBand::Bell, 358);
            mWidget->SetFreq(band, UWORD(20000 + band * 8000));
            mWidget->SetBandActive(band, band % 2 == 0);
            mWidget->SetThreshdBFS(band, -30.0);
            mWidget->SetRatioG(band, -0.3);
        }
        // The <= sends one cycle more than kStartupCycles, so the timed loops begin past that
        // count.
        for (int cycle = 0; cycle <= cDynEQMeterNetObject::kStartupCycles; ++cycle) {
            SendLiveGains(0);
        }
        Paint();
    }
    ~sGraph()
    {
        mWidget.reset();
        DestroyRegistryRouterAndSystemBuilder();
    }
    void SendLiveGains(int step)
    {
        cRegistryLocker locker;
        for (int band = 0; band < 4; ++band) {
            cVXNetMessage message;
            message.SetMethod(UWORD(0x100 + band));
            message.SetLength(2);
            // The gain runs through twelve steps of 256: step 0 gives -6 * 256 - 4608 = -6144,
            // step 11 gives -3328, and step 12 is back at -6144. Neighbouring steps always differ.
            message.SetSWORD(SWORD((step % 12 - 6) * 256 - 4608), 0);
            mWidget->GetMeter()->EntrypointMessage(message);
        }
    }
    void Paint() { mWidget->render(&mImage); }

    cNoDriver mDriver;
    std::unique_ptr<cDynEQWidget> mWidget;
    QImage mImage { 515, 262, QImage::Format_ARGB32_Premultiplied };
};

void BM_DynEQGraphAllResponsesDirty(benchmark::State& state)
{
    sGraph graph;
    int step = 0;
    for (auto _ : state) {
        ++step;
        for (int band = 0; band < 4; ++band) {
            // The offset differs from the previous pass even when it wraps from 63 to 0, and the
            // highest value, 44063, fits a UWORD.
            graph.mWidget->SetFreq(band, UWORD(20000 + band * 8000 + step % 64));
        }
        graph.Paint();
    }
}

void BM_DynEQGraphLiveCurvesOnly(benchmark::State& state)
{
    sGraph graph;
    int step = 0;
    for (auto _ : state) {
        // Counts up first, because the setup ended with step 0 and would otherwise be repeated.
        graph.SendLiveGains(++step);
        graph.Paint();
    }
}

int Main(int argc, char** argv)
{
    BENCHMARK(BM_DynEQGraphAllResponsesDirty)->Unit(benchmark::kMicrosecond);
    BENCHMARK(BM_DynEQGraphLiveCurvesOnly)->Unit(benchmark::kMicrosecond);

    // Has to precede the QApplication, which picks its platform when constructed; a platform
    // already set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
VX_BENCH_MAIN(Main)

} // namespace bench_dyneqgraph
