// The editor program's start as a user sees it, side by side with a plain Qt program (one label in
// a window, bench/plainqtwindow.cpp, built with the benchmarks): both are started in turns under the
// same platform (offscreen unless the environment names one), five starts each, in one fresh
// settings tree, and each start is timed from the program's start until its first window is
// exposed. Under an X server (QT_QPA_PLATFORM=xcb with DISPLAY set, e.g. Xvfb) that is the first
// MapNotify of a top-level window, which this program sees on the server itself; on the offscreen
// platform, where no server exists, it is the first exposure of a window as the program meets it
// (bench/exposurereport.cpp, loaded into both programs, writes the time). For the editor also:
// its own "Window shown" line (the main window made visible) and "UID Complete" (the touch-screen
// window and its pages ready). The programs are killed once there.
//
// Counters: the medians editor_window_ms, plain_window_ms and their ratio window_ratio,
// ui_complete_ms and complete_ratio (UI complete against the plain window), window_shown_ms, and
// the machine's load (/proc/loadavg, one minute) before and after the run. VX_EDITOR_PROGRAM and
// VX_PLAIN_PROGRAM name the programs (default: the build's own).
#include "bench/benchprogram.h"
#include "net/services/editorsettings.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <poll.h>
#include <thread>
#include <vector>
#include <xcb/xcb.h>

namespace bench_startup {

constexpr int kStarts = 5;
constexpr qint64 kStartLimitNs = 60'000'000'000;
const QByteArray kExposedLine = "VX exposed ";

qint64 MonotonicNs()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

QString BuildProgram(const char* variable, const QString& relativePath)
{
    const QString named = qEnvironmentVariable(variable);
    return named.isEmpty() ? QCoreApplication::applicationDirPath() + relativePath : named;
}

double LoadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    return file.readLine().split(' ').value(0).toDouble();
}

// The first top-level window mapped on the X server after Arm(), seen from a connection of this
// program (SubstructureNotify on the root window), on a thread of its own.
class cMapWatcher
{
public:
    cMapWatcher()
    {
        mConnection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(mConnection))
            return;
        mRoot = xcb_setup_roots_iterator(xcb_get_setup(mConnection)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_generic_error_t* error =
            xcb_request_check(mConnection, xcb_change_window_attributes_checked(mConnection, mRoot, XCB_CW_EVENT_MASK, &mask));
        if (error) {
            free(error);
            return;
        }
        mValid = true;
        mThread = std::thread([this] { Watch(); });
    }

    ~cMapWatcher()
    {
        mStop = true;
        if (mThread.joinable())
            mThread.join();
        xcb_disconnect(mConnection);
    }

    bool IsValid() const { return mValid; }

    void Arm() { mFirstMapNs = 0; }

    // The time of the first map since Arm(), 0 while none came.
    qint64 FirstMapNs() const { return mFirstMapNs; }

private:
    void Watch()
    {
        pollfd descriptor { xcb_get_file_descriptor(mConnection), POLLIN, 0 };
        while (!mStop && !xcb_connection_has_error(mConnection)) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(mConnection)) {
                const qint64 now = MonotonicNs();
                if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                    const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
                    qint64 none = 0;
                    if (map->event == mRoot && !map->override_redirect)
                        mFirstMapNs.compare_exchange_strong(none, now);
                }
                free(event);
            }
            poll(&descriptor, 1, 20);
        }
    }

    xcb_connection_t* mConnection = nullptr;
    xcb_window_t mRoot = 0;
    bool mValid = false;
    std::atomic<bool> mStop { false };
    std::atomic<qint64> mFirstMapNs { 0 };
    std::thread mThread;
};

struct sStart
{
    double mWindowMs = -1;
    double mShownMs = -1;
    double mCompleteMs = -1;
};

// One start, until the first window is exposed and, for the editor, until its pages are complete.
sStart StartOnce(const QString& program, const QProcessEnvironment& environment, cMapWatcher* watcher, bool editor)
{
    sStart start;
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (watcher)
        watcher->Arm();
    const qint64 startNs = MonotonicNs();
    const auto sinceStart = [startNs](qint64 ns) { return double(ns - startNs) / 1e6; };
    process.start(program, {});
    QByteArray output;
    qint64 exposedNs = 0;
    for (;;) {
        if (watcher && !exposedNs && watcher->FirstMapNs())
            exposedNs = watcher->FirstMapNs();
        const bool done = exposedNs && (!editor || start.mCompleteMs >= 0);
        if (done || MonotonicNs() - startNs > kStartLimitNs || process.state() == QProcess::NotRunning)
            break;
        if (!process.waitForReadyRead(watcher ? 5 : 100))
            continue;
        const qint64 readNs = MonotonicNs();
        output += process.readAll();
        const int exposed = output.indexOf(kExposedLine);
        const int end = exposed < 0 ? -1 : output.indexOf('\n', exposed);
        if (!watcher && !exposedNs && end >= 0)
            exposedNs = output.mid(exposed + kExposedLine.size(), end - exposed - kExposedLine.size()).toLongLong();
        if (editor && start.mShownMs < 0 && output.contains("Window shown"))
            start.mShownMs = sinceStart(readNs);
        if (editor && start.mCompleteMs < 0 && output.contains("UID Complete in"))
            start.mCompleteMs = sinceStart(readNs);
    }
    if (exposedNs)
        start.mWindowMs = sinceStart(exposedNs);
    process.kill();
    process.waitForFinished(5000);
    return start;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values[values.size() / 2];
}

void BM_EditorStart(benchmark::State& state)
{
    const double loadBefore = LoadAverage();
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : { "HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME" })
        environment.insert(QString::fromLatin1(name), home.path() + QLatin1Char('/') + QString::fromLatin1(name));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    if (environment.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty())
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const bool onX = environment.value(QStringLiteral("QT_QPA_PLATFORM")).startsWith(QStringLiteral("xcb"));
    const QString report = QCoreApplication::applicationDirPath() + QStringLiteral("/libvxexposurereport.so");
    const QString preload = environment.value(QStringLiteral("LD_PRELOAD"));
    environment.insert(QStringLiteral("LD_PRELOAD"), preload.isEmpty() ? report : report + QLatin1Char(':') + preload);
    // Straight to the main window: the settings the program reads, in the fresh tree.
    for (const char* name : { "HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME" })
        qputenv(name, environment.value(QString::fromLatin1(name)).toLocal8Bit());
    SetAskConsoleIDOnStart(false);

    std::unique_ptr<cMapWatcher> watcher;
    if (onX) {
        watcher = std::make_unique<cMapWatcher>();
        if (!watcher->IsValid()) {
            state.SkipWithError("QT_QPA_PLATFORM is xcb but the X server cannot be watched (DISPLAY)");
            return;
        }
    }
    const QString editorProgram = BuildProgram("VX_EDITOR_PROGRAM", QStringLiteral("/../src/editor/dravo-editor"));
    const QString plainProgram = BuildProgram("VX_PLAIN_PROGRAM", QStringLiteral("/vxplainqtwindow"));

    std::vector<double> editorWindow;
    std::vector<double> plainWindow;
    std::vector<double> shown;
    std::vector<double> complete;
    for (auto _ : state) {
        for (int i = 0; i < kStarts; ++i) {
            // In turns, each program first every other time.
            for (int turn = 0; turn < 2; ++turn) {
                if ((turn == 0) == (i % 2 == 0)) {
                    const sStart start = StartOnce(editorProgram, environment, watcher.get(), true);
                    if (start.mWindowMs < 0 || start.mShownMs < 0 || start.mCompleteMs < 0) {
                        state.SkipWithError("the editor showed no window or did not print both lines");
                        return;
                    }
                    editorWindow.push_back(start.mWindowMs);
                    shown.push_back(start.mShownMs);
                    complete.push_back(start.mCompleteMs);
                } else {
                    const sStart start = StartOnce(plainProgram, environment, watcher.get(), false);
                    if (start.mWindowMs < 0) {
                        state.SkipWithError("the plain Qt program showed no window");
                        return;
                    }
                    plainWindow.push_back(start.mWindowMs);
                }
            }
        }
    }
    const double editor = Median(editorWindow);
    const double plain = Median(plainWindow);
    state.counters["editor_window_ms"] = editor;
    state.counters["plain_window_ms"] = plain;
    state.counters["window_ratio"] = editor / plain;
    state.counters["window_shown_ms"] = Median(shown);
    state.counters["ui_complete_ms"] = Median(complete);
    state.counters["complete_ratio"] = Median(complete) / plain;
    state.counters["load_before"] = loadBefore;
    state.counters["load_after"] = LoadAverage();
}

int Main(int argc, char** argv)
{
    BENCHMARK(BM_EditorStart)->Iterations(1)->Unit(benchmark::kMillisecond);

    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
VX_BENCH_MAIN(Main)

} // namespace bench_startup
