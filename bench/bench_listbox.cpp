// The kinetic list box of 10 to 10,000 text rows, 300 x 400 pixels: one frame of a drag scroll (a
// finger move and the viewport's paint) and one frame of a fling (a 40 ms deceleration tick and the
// paint). Only the rows that intersect the viewport are visited, so a frame costs the same whatever
// the row count; 60 frames a second leave 16.7 ms a frame.
#include "bench/benchprogram.h"
#include "bench/offscreenmain.h"
#include "net/core/monotonicclock.h"
#include "ui/lists/listboxboxwidget.h"
#include "ui/lists/listboxwidget.h"

#include <QApplication>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace bench_listbox {

class cStepClock : public cMonotonicClock
{
public:
    std::int64_t NowMs() const override { return mNow; }
    std::int64_t mNow = 1000;
};

void SendMouse(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(at), QPointF(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

// Counts the viewport's paint events, so that a frame that paints nothing cannot pass unseen.
class cPaintCounter : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        mPaints += event->type() == QEvent::Paint;
        return false;
    }
    int mPaints = 0;
};

struct sList
{
    explicit sList(int rows)
    {
        mList.SetClock(&mClock);
        mList.resize(300, 400);
        QResizeEvent resize(QSize(300, 400), QSize());
        QApplication::sendEvent(&mList, &resize);
        QStringList texts;
        texts.reserve(rows);
        for (int i = 0; i < rows; ++i)
            texts << QStringLiteral("Scene %1").arg(i + 1, 5, 10, QLatin1Char('0')); // equal lengths: equal text work
        mList.AddTextItems(texts);
        mList.SelectIndex(rows / 2);
        mList.show();
        QApplication::processEvents();
        mList.GetViewport()->installEventFilter(&mCounter);
        Paint(); // the pending centring: the middle of the list
    }
    // The viewport's paint through the window's backing store, as the deferred repaint does it.
    // (QWidget::render would also walk every child object of the list, the text rows among them,
    // to activate layouts: a cost of rendering, not of painting.)
    void Paint() { mList.GetViewport()->repaint(); }
    // A fast upward drag released at once: a fling of 40 pixels a tick.
    void StartFling()
    {
        SendMouse(mList, QEvent::MouseButtonPress, QPoint(150, 300), Qt::LeftButton, Qt::LeftButton);
        SendMouse(mList, QEvent::MouseMove, QPoint(150, 250), Qt::NoButton, Qt::LeftButton);
        mClock.mNow += 10;
        SendMouse(mList, QEvent::MouseMove, QPoint(150, 200), Qt::NoButton, Qt::LeftButton);
        SendMouse(mList, QEvent::MouseButtonRelease, QPoint(150, 200), Qt::LeftButton, Qt::NoButton);
        mList.GetDecelerationTimer()->stop(); // the benchmark runs the ticks
        // Back to the middle so that the fling never pins at an end.
        mList.SetPixelsOffset(mList.GetMaxPixelsOffset() / 2);
    }

    cStepClock mClock;
    cListboxWidget mList;
    cPaintCounter mCounter;
};

void BM_ListboxDragFrame(benchmark::State& state)
{
    sList list(static_cast<int>(state.range(0)));
    SendMouse(list.mList, QEvent::MouseButtonPress, QPoint(150, 200), Qt::LeftButton, Qt::LeftButton);
    SendMouse(list.mList, QEvent::MouseMove, QPoint(150, 180), Qt::NoButton, Qt::LeftButton); // drag starts
    bool up = true;
    for (auto _ : state) {
        list.mClock.mNow += 16;
        up = !up;
        SendMouse(list.mList, QEvent::MouseMove, QPoint(150, up ? 180 : 150), Qt::NoButton, Qt::LeftButton);
        list.Paint();
    }
    SendMouse(list.mList, QEvent::MouseButtonRelease, QPoint(150, 150), Qt::LeftButton, Qt::NoButton);
    state.SetItemsProcessed(state.iterations());
    state.counters["paints"] = benchmark::Counter(list.mCounter.mPaints, benchmark::Counter::kAvgIterations);
}

void BM_ListboxFlingFrame(benchmark::State& state)
{
    sList list(static_cast<int>(state.range(0)));
    list.StartFling();
    for (auto _ : state) {
        if (list.mList.GetVelocity() == 0.0) {
            state.PauseTiming();
            list.StartFling();
            state.ResumeTiming();
        }
        list.mList.DecelerationTimeout();
        list.Paint();
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["paints"] = benchmark::Counter(list.mCounter.mPaints, benchmark::Counter::kAvgIterations);
}

int Main(int argc, char** argv)
{
    BENCHMARK(BM_ListboxDragFrame)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
    BENCHMARK(BM_ListboxFlingFrame)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
    return RunOffscreenBenchmarks<QApplication>(argc, argv);
}
VX_BENCH_MAIN(Main)

} // namespace bench_listbox
