// The kinetic table and the help lookup: one frame of a 500-row table flung at 60 frames per
// second (a fling tick and the repaint of the viewport; the tick alone; a flick is drawn again
// whenever a fling has run out), and ShowHelpPath on a tag tree of 2,000
// nodes (both help files read, the path climbed, the page loaded).
#include "bench/benchprogram.h"
#include "bench/offscreenmain.h"
#include "net/core/monotonicclock.h"
#include "ui/tabs/helpviewer.h"
#include "ui/tabs/tableview.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace bench_tabs {

class cBenchClock : public cMonotonicClock
{
public:
    std::int64_t NowMs() const override { return mNow; }
    std::int64_t mNow = 1000;
};

struct sFlungTable
{
    sFlungTable()
        : mModel(500, 8)
    {
        for (int row = 0; row < 500; ++row)
            for (int column = 0; column < 8; ++column)
                mModel.setItem(row, column, new QStandardItem(QStringLiteral("Scene %1 / %2").arg(row).arg(column)));
        mView = std::make_unique<cTableView>(nullptr, &mClock);
        mView->setModel(&mModel);
        mView->resize(655, 454);
        mView->show();
    }
    void Send(QEvent::Type type, QPoint point)
    {
        QMouseEvent event(type, point, mView->viewport()->mapToGlobal(point),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(mView->viewport(), &event);
    }
    // A flick up or down (alternating, so that the fling never rests at an end for long).
    void Flick()
    {
        const int direction = mDown ? -1 : 1;
        mDown = !mDown;
        QPoint point(300, direction < 0 ? 400 : 50);
        Send(QEvent::MouseButtonPress, point);
        for (int move = 0; move < 6; ++move) {
            mClock.mNow += 1;
            point.ry() += direction * 40;
            Send(QEvent::MouseMove, point);
        }
        Send(QEvent::MouseButtonRelease, point);
    }

    cBenchClock mClock;
    QStandardItemModel mModel;
    std::unique_ptr<cTableView> mView;
    QImage mFrame { 655, 454, QImage::Format_ARGB32_Premultiplied };
    bool mDown = true;
};

void BM_TableFlingFrame(benchmark::State& state)
{
    sFlungTable table;
    table.Flick();
    for (auto _ : state) {
        if (!table.mView->IsFlinging())
            table.Flick();
        table.mView->DecelerationTimeout();
        table.mView->viewport()->render(&table.mFrame);
    }
    state.counters["frames_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

// The fling tick alone (scroll position and bar values; the repaint waits for the event loop).
void BM_TableFlingTick(benchmark::State& state)
{
    sFlungTable table;
    table.Flick();
    for (auto _ : state) {
        if (!table.mView->IsFlinging())
            table.Flick();
        table.mView->DecelerationTimeout();
    }
}

// A tag tree of 2,000 nodes: 20 sections of 10 pages of 9 leaves; leaves have no target, so a
// path to a leaf climbs to its page.
struct sLargeHelpSet
{
    sLargeHelpSet()
    {
        mFolder = mDir.path() + QStringLiteral("/Help/");
        QDir().mkpath(mFolder);
        QByteArray tags = "<DravoHelpTree>\n<node tag=\"Default\" target=\"Home\"/>\n";
        QByteArray map = "<map>\n<mapID target=\"Home\" url=\"home.html\"/>\n";
        int nodes = 1;
        for (int section = 0; section < 20; ++section) {
            tags += "<node tag=\"S" + QByteArray::number(section) + "\" target=\"Section" + QByteArray::number(section) +
                    "\">\n";
            map += "<mapID target=\"Section" + QByteArray::number(section) + "\" url=\"page.html\"/>\n";
            ++nodes;
            for (int page = 0; page < 10; ++page) {
                const QByteArray name = "P" + QByteArray::number(section) + "_" + QByteArray::number(page);
                tags += "<node tag=\"" + name + "\" target=\"" + name + "#top\">\n";
                map += "<mapID target=\"" + name + "\" url=\"page.html\"/>\n";
                ++nodes;
                for (int leaf = 0; leaf < 9 && nodes < 2000; ++leaf, ++nodes)
                    tags += "<node tag=\"L" + QByteArray::number(leaf) + "\"/>\n";
                tags += "</node>\n";
            }
            tags += "</node>\n";
        }
        tags += "</DravoHelpTree>\n";
        map += "</map>\n";
        Write("tags.xml", tags);
        Write("map.xml", map);
        Write("home.html", "<html><body><p>Home</p></body></html>");
        Write("page.html", "<html><body><p><a name=\"top\">Top</a></p><p>Text</p></body></html>");
    }
    void Write(const char* name, const QByteArray& content)
    {
        QFile file(mFolder + QLatin1String(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(content);
    }

    QTemporaryDir mDir;
    QString mFolder;
};

void BM_ShowHelpPath2000Nodes(benchmark::State& state)
{
    sLargeHelpSet set;
    cHelpViewer viewer(nullptr, set.mFolder);
    viewer.resize(700, 500);
    const QStringList path { QStringLiteral("S19"), QStringLiteral("P19_9"), QStringLiteral("L8") };
    for (auto _ : state)
        viewer.ShowHelpPath(path);
    if (!viewer.GetSource().toString().endsWith(QStringLiteral("page.html#top")))
        state.SkipWithError("the path did not resolve");
}

int Main(int argc, char** argv)
{
    BENCHMARK(BM_TableFlingFrame)->Unit(benchmark::kMicrosecond);
    BENCHMARK(BM_TableFlingTick)->Unit(benchmark::kMicrosecond);
    BENCHMARK(BM_ShowHelpPath2000Nodes)->Unit(benchmark::kMicrosecond);
    return RunOffscreenBenchmarks<QApplication>(argc, argv);
}
VX_BENCH_MAIN(Main)

} // namespace bench_tabs
