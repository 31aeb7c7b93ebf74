// The value text path of every control: interpreting a controller value (three common display
// types), the whole path from a value set on the interpreter to the two texts of a twin text
// widget on the GUI thread, and the text display's two kinds of paint (a plain repaint that copies
// the cached pixmap, and one after a text change that renders it).
#include "bench/benchprogram.h"
#include "bench/offscreenmain.h"
#include "net/records/valueinterpretation.h"
#include "ui/constants/styles.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/twintextwidget.h"
#include "ui/controls/vxccvalueinterpreterqobject.h"

#include <benchmark/benchmark.h>

#include <QApplication>

namespace bench_controls {

void BM_InterpretCCValue(benchmark::State& state)
{
    const sVXCCFormat format = state.range(0) == 0 ? kCCFormatDbMinusInfOneDecimal
                               : state.range(0) == 1 ? kCCFormatLogTime
                                                     : kCCFormatLogFrequency;
    UWORD value = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(InterpretCCValue(value, format, 1.0));
        value = static_cast<UWORD>(value + 257);
    }
    state.SetItemsProcessed(state.iterations());
}

// ThreadSafeSetValue, its queued delivery, the interpretation and both displays taking their texts.
void BM_ValueToTwinTexts(benchmark::State& state)
{
    QWidget window;
    window.resize(200, 60);
    auto* twin = new cTwinTextWidget(&FC_SWIS_BLKCN_14_255_255_255, &FC_ARIAL_7_BOLD_255_255_255, &window);
    twin->setGeometry(0, 0, 200, 60);
    cVXCCValueInterpreterQObject interpreter(0, kCCFormatDbMinusInfOneDecimal, nullptr);
    twin->ConnectValueInterpreter(&interpreter);
    window.show();
    QCoreApplication::processEvents();
    UWORD value = 1;
    for (auto _ : state) {
        interpreter.ThreadSafeSetValue(value);
        QCoreApplication::processEvents();
        value = static_cast<UWORD>(value + 257);
    }
    state.SetItemsProcessed(state.iterations());
}

// One synchronous paint of a 120 x 24 display: range 0 a plain repaint, 1 after a text change.
void BM_TextDisplayPaint(benchmark::State& state)
{
    QWidget window;
    window.resize(200, 60);
    auto* display = new cTextDisplay(QStringLiteral("-12.5"), &FC_SWIS_BLKCN_14_255_255_255, &window);
    display->setGeometry(0, 0, 120, 24);
    window.show();
    QCoreApplication::processEvents();
    const bool changeText = state.range(0) == 1;
    int i = 0;
    for (auto _ : state) {
        if (changeText)
            display->SetText(QString::number(++i));
        display->repaint();
    }
    QCoreApplication::processEvents();
    state.SetItemsProcessed(state.iterations());
}

int Main(int argc, char** argv)
{
    BENCHMARK(BM_InterpretCCValue)->Arg(0)->Arg(1)->Arg(2);
    BENCHMARK(BM_ValueToTwinTexts);
    BENCHMARK(BM_TextDisplayPaint)->Arg(0)->Arg(1);
    return RunOffscreenBenchmarks<QApplication>(argc, argv);
}
VX_BENCH_MAIN(Main)

} // namespace bench_controls
