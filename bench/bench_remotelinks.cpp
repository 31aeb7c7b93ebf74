// Connect-to-synced over all 33 link kinds: the whole editor program in this process connects as
// slave (argument 0) or as master (argument 1) to the headless unit program (tests/dravo-unit, a
// console built from the same model) on loopback. The figure is the time from the connection step
// "Creating parameter links..." to "Connected!" (the state CREATING_PARAMETER_LINKS_STATE to
// CONNECTED_STATE), with the number of links the step made and the whole connect (from the connect
// button to "Connected!", a master's scene transfer included). One connection per run of this
// program (the editor program runs once per process): run it with --benchmark_filter for one
// argument, three times each for a median.
#include "bench/benchprogram.h"
#include "editor/app/editorprogram.h"
#include "editor/remote/remoteconnectionmanager.h"
#include "editor/remote/remoteendtoend.h"
#include "editor/unit/unitprocess.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>

namespace bench_remotelinks {

void BM_ConnectToSynced(benchmark::State& state)
{
    using tManager = cRemoteConnectionManager;
    const bool master = state.range(0) != 0;
    for (auto _ : state) {
        vxunittest::cUnitProcess unit(QStringLiteral("../tests/dravo-unit"));
        if (!unit.Start({ "--admin-password", "secret", "--mixer-config", "2,1,4,2,4,2,2,1,1" })) {
            state.SkipWithError("the unit program did not start (build the target dravo-unit)");
            return;
        }
        vxremotetest::cInProcessEditor editor(unit, QStringLiteral("secret"));
        editor.mConnectAsMaster = master;
        QElapsedTimer clock;
        qint64 linksStarted = -1;
        qint64 connected = -1;
        ULONG links = 0;
        editor.mOnUnitFound = [&] {
            clock.start();
            QObject::connect(tManager::ExistingInstance(), &tManager::ConnectionStateChanged,
                             tManager::ExistingInstance(), [&](tManager::eState s) {
                                 if (s == tManager::CREATING_PARAMETER_LINKS_STATE)
                                     linksStarted = clock.nsecsElapsed();
                                 if (s == tManager::CONNECTED_STATE && connected < 0) {
                                     connected = clock.nsecsElapsed();
                                     links = tManager::ExistingInstance()->GetTotalParameterLinks();
                                 }
                             });
        };
        const int result = editor.Run([&](int& phase) {
            if (phase == 3 && vxremotetest::cInProcessEditor::IsConnectedWithDialogShut()) {
                phase = 4;
                editor.Finish();
            }
        });
        if (result != 0 || linksStarted < 0 || connected < 0) {
            state.SkipWithError("the editor did not connect");
            return;
        }
        state.SetIterationTime(static_cast<double>(connected - linksStarted) / 1e9);
        state.counters["links"] = static_cast<double>(links);
        state.counters["connect_ms"] = static_cast<double>(connected) / 1e6;
    }
}

int Main(int argc, char** argv)
{
    BENCHMARK(BM_ConnectToSynced)->Arg(0)->Arg(1)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
VX_BENCH_MAIN(Main)

} // namespace bench_remotelinks
