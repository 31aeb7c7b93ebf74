// The main of a benchmark that needs a Qt application: the offscreen platform unless the
// environment names one, the application (QApplication for widgets, QGuiApplication for
// pictures), then the benchmarks chosen on the command line.
#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <benchmark/benchmark.h>

// `prepare` runs once the application exists (resources to register, for instance).
template <typename tApplication>
int RunOffscreenBenchmarks(int argc, char** argv, void (*prepare)() = nullptr)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    tApplication application(argc, argv);
    if (prepare)
        prepare();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
