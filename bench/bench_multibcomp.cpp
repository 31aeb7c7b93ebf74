// The multiband compressor display at the large panel size (573 x 227, four bands, crossovers at
// 100 Hz, 1 kHz and 5 kHz): one paint after a slope change (every section's coefficients and
// responses, every band, all three gain curves and both graphs drawn) and one paint after a
// metering round that changed the values (the live curve alone, both graphs drawn).
#include "bench/benchprogram.h"
#include "bench/offscreenmain.h"
#include "net/core/convert.h"
#include "net/core/registryrouter.h"
#include "net/core/vxnetmessage.h"
#include "ui/constants/fontdescriptor.h"
#include "ui/fxgraphs/multibcompmeternetobject.h"
#include "ui/fxgraphs/multibcompoverallgaincurvewidget.h"
#include "ui/fxgraphs/multibcompwidget.h"

#include <QApplication>
#include <QImage>
#include <benchmark/benchmark.h>
#include <memory>

namespace bench_multibcomp {

// Times the display through a fixture that owns the router, one widget and the image it is painted
// into. Its constructor configures the bands and paints once, so the setup cost falls outside the
// timed loops. One benchmark then changes the slope mode and paints; the other hands level
// messages straight to the curve graph's meter and paints. Both feed a value that differs from the
// previous iteration's, so no timed paint follows an unchanged input.
const UWORD kMinorFrequencies[] = { 10699, 21398, 36706, 47405 };
const int kMinorLevels[] = { -24, -18, -12, -6, 6, 12 };
const UWORD kMajorFrequencies[] = { 15306, 30614, 45921 };
const int kMajorLevels[] = { 0 };

struct sDisplay
{
    // The last four arguments of mLines are the lengths of the four arrays in order (4, 6, 3, 1)
    // and must follow any change to them.
    sDisplay()
        : mStyle(sFontDescriptor(QFont(QStringLiteral("DejaVu Sans"))), 0, 0, 0, 0, QColor(40, 40, 40),
                 QColor(80, 80, 80), Qt::black, Qt::white)
        , mLines(kMinorFrequencies, kMinorLevels, kMajorFrequencies, kMajorLevels, 4, 6, 3, 1)
    {
        // The router comes before the widget here, and the destructor takes them down in reverse.
        CreateRegistryRouterAndSystemBuilder(1);
        mWidget = std::make_unique<cMultiBCompWidget>("Bench MultiBandComp4 1 Meter Netobject", 0, mStyle, mLines,
                                                      nullptr);
        mWidget->resize(573, 227);
        mWidget->show();
        const UWORD codes[3] = { FrequencyToUWORD(100.0), FrequencyToUWORD(1000.0), FrequencyToUWORD(5000.0) };
        for (UBYTE c = 0; c < 3; ++c)
            mWidget->SetCrossoverFrequencies(c, codes[0], codes[1], codes[2]);
        for (UBYTE b = 0; b < 4; ++b) {
            mWidget->SetBandActive(b, true);
            // 4608 - 20 * 256 gives -512 for every band.
            mWidget->SetThreshold(b, 4608.0 - 20.0 * 256.0);
            mWidget->SetRatio(b, 30);
        }
        Paint();
    }
    ~sDisplay()
    {
        // Reset by hand because members are destroyed only after this body, when the router would
        // already be gone.
        mWidget.reset();
        DestroyRegistryRouterAndSystemBuilder();
    }
    void Paint() { mWidget->render(&mImage); }
    void Round(SWORD value)
    {
        cMultiBCompMeterNetObject& meter = *mWidget->GetGainCurveGraph()->GetMeter();
        for (UWORD band = 0; band < 4; ++band) {
            cVXNetMessage message;
            // Bands 0 to 3 use methods 0x100 to 0x103, each with a two-byte value at offset 0.
            message.SetMethod(0x100 + band);
            message.SetLength(2);
            message.SetSWORD(value, 0);
            meter.EntrypointMessage(message);
        }
    }

    sGraphStyleData mStyle;
    sGainFreqGraphLineData mLines;
    std::unique_ptr<cMultiBCompWidget> mWidget;
    // Initialised before the constructor body runs, so the Paint() there has its target.
    QImage mImage { 573, 227, QImage::Format_ARGB32_Premultiplied };
};

void BM_MultiBCompSlopeChange(benchmark::State& state)
{
    sDisplay display;
    int mode = 0;
    for (auto _ : state) {
        // The mode runs 1, 2, 0, 1 and so on.
        mode = (mode + 1) % 3;
        display.mWidget->SetSlopeMode(static_cast<eMBCompSlopeMode>(mode));
        display.Paint();
    }
}

void BM_MultiBCompMeteringRound(benchmark::State& state)
{
    sDisplay display;
    // The <= sends kStartupRounds + 1 rounds, which keeps the meter's startup out of the timed
    // loop.
    for (int round = 0; round <= cMultiBCompMeterNetObject::kStartupRounds; ++round)
        display.Round(-256);
    display.Paint();
    SWORD value = -512;
    for (auto _ : state) {
        // The first timed round sends -1024, then -512, so neither repeats the round before it.
        value = value == -512 ? -1024 : -512;
        display.Round(value);
        display.Paint();
    }
}

int Main(int argc, char** argv)
{
    BENCHMARK(BM_MultiBCompSlopeChange)->Unit(benchmark::kMicrosecond);
    BENCHMARK(BM_MultiBCompMeteringRound)->Unit(benchmark::kMicrosecond);
    return RunOffscreenBenchmarks<QApplication>(argc, argv);
}
VX_BENCH_MAIN(Main)

} // namespace bench_multibcomp
