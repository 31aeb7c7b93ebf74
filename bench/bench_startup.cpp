// The editor program's start, as a user sees it: the program started (offscreen unless the
// environment names a platform) until it prints "Window shown" (the main window made visible) and
// until "UID Complete" (the touch-screen window and its pages ready). Each repetition starts the
// program five times in a fresh settings tree and reports the medians in milliseconds; the program
// is killed once complete. VX_EDITOR_PROGRAM names the program (default: the build's own).
#include "bench/benchprogram.h"
#include "net/services/editorsettings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

namespace bench_startup {

constexpr int kStarts = 5;
constexpr int kStartLimitMs = 60000;

QString Program()
{
    const QString named = qEnvironmentVariable("VX_EDITOR_PROGRAM");
    return named.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/../src/editor/dravo-editor")
                           : named;
}

struct sStart
{
    double mWindowMs = -1;
    double mCompleteMs = -1;
};

// One start: the times at which the two lines arrived, -1 for a line that never came.
sStart StartOnce(const QProcessEnvironment& environment)
{
    sStart start;
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer clock;
    clock.start();
    process.start(Program(), {});
    QByteArray output;
    while (start.mCompleteMs < 0 && clock.elapsed() < kStartLimitMs && process.state() != QProcess::NotRunning) {
        if (!process.waitForReadyRead(100))
            continue;
        output += process.readAll();
        if (start.mWindowMs < 0 && output.contains("Window shown"))
            start.mWindowMs = double(clock.nsecsElapsed()) / 1e6;
        if (output.contains("UID Complete in"))
            start.mCompleteMs = double(clock.nsecsElapsed()) / 1e6;
    }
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
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : { "HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME" })
        environment.insert(QString::fromLatin1(name), home.path() + QLatin1Char('/') + QString::fromLatin1(name));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    if (environment.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty())
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Straight to the main window: the settings the program reads, in the fresh tree.
    for (const char* name : { "HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME" })
        qputenv(name, environment.value(QString::fromLatin1(name)).toLocal8Bit());
    SetAskConsoleIDOnStart(false);

    std::vector<double> window;
    std::vector<double> complete;
    for (auto _ : state) {
        window.clear();
        complete.clear();
        for (int i = 0; i < kStarts; ++i) {
            const sStart start = StartOnce(environment);
            if (start.mWindowMs < 0 || start.mCompleteMs < 0) {
                state.SkipWithError("the program did not print both lines");
                return;
            }
            window.push_back(start.mWindowMs);
            complete.push_back(start.mCompleteMs);
        }
    }
    state.counters["window_ms"] = Median(window);
    state.counters["ui_complete_ms"] = Median(complete);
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
