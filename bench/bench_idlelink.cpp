// A connected pair at idle: the whole editor program in this process connects as slave (argument
// 0) or as master (argument 1) to the headless unit program (tests/dravo-unit, a console built from
// the same model) on loopback; once "Connected!" is reached and the links are made, nobody touches
// anything for 30 s (VX_IDLE_SECONDS sets another span). The unit's meters stream all the while
// (the metering link: 11 parameters 25 times a second, by UDP), so the figures are those of a
// connected console with its meters running; the TCP and UDP columns tell the two apart.
// Figures: messages and bytes a second each way (TCP: the object link; UDP: meters), the CPU of
// the editor (this process) and of the unit program as a share of one core, and the objects that
// sent the most TCP messages (printed, most first). One connection per run of this program (the
// editor program runs once per process): run it with --benchmark_filter for one argument.
#include "bench/benchprogram.h"
#include "editor/app/editorprogram.h"
#include "editor/remote/remoteconnectionmanager.h"
#include "editor/remote/remoteendtoend.h"
#include "editor/unit/unitprocess.h"
#include "net/core/systembuilder.h"
#include "net/core/wiretally.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>

namespace bench_idlelink {

// CPU seconds (user and system) of this process.
double OwnCpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// CPU seconds of another process, from /proc/<pid>/stat (fields 14 and 15, in clock ticks).
double ProcessCpuSeconds(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = stat.readAll();
    // The command name may hold blanks: fields are counted after its closing parenthesis.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return 0;
    return double(fields[11].toLongLong() + fields[12].toLongLong()) / double(sysconf(_SC_CLK_TCK));
}

struct sSide
{
    double mTcpFrames = 0;
    double mTcpBytes = 0;
    double mUdpFrames = 0;
    double mUdpBytes = 0;
};

void BM_IdleConnected(benchmark::State& state)
{
    const bool master = state.range(0) != 0;
    const int seconds = qEnvironmentVariableIsSet("VX_IDLE_SECONDS") ? qEnvironmentVariableIntValue("VX_IDLE_SECONDS") : 30;
    for (auto _ : state) {
        vxunittest::cUnitProcess unit(QStringLiteral("../tests/dravo-unit"));
        if (!unit.Start({ "--admin-password", "secret", "--mixer-config", "2,1,4,2,4,2,2,1,1" })) {
            state.SkipWithError("the unit program did not start (build the target dravo-unit)");
            return;
        }
        vxremotetest::cInProcessEditor editor(unit, QStringLiteral("secret"));
        editor.mConnectAsMaster = master;
        editor.mRunLimitMs = 40000 + 1000LL * seconds;
        QElapsedTimer clock;
        double editorCpu = 0;
        double unitCpu = 0;
        double elapsed = 0;
        sSide fromEditor;
        std::vector<sWireTallyRow> editorRows;
        const qint64 unitPid = unit.Process().processId();
        const int result = editor.Run([&](int& phase) {
            switch (phase) {
            case 3:
                if (!vxremotetest::cInProcessEditor::IsConnectedWithDialogShut() || GetSystemBuilder()->IsBusy())
                    return;
                vxwiretally::Start();
                unit.Command("traffic-start");
                editorCpu = OwnCpuSeconds();
                unitCpu = ProcessCpuSeconds(unitPid);
                clock.start();
                phase = 4;
                return;
            case 4:
                if (clock.elapsed() < 1000LL * seconds)
                    return;
                elapsed = double(clock.nsecsElapsed()) / 1e9;
                editorCpu = OwnCpuSeconds() - editorCpu;
                unitCpu = ProcessCpuSeconds(unitPid) - unitCpu;
                vxwiretally::Stop();
                editorRows = vxwiretally::Rows();
                fromEditor = { double(vxwiretally::Totals(false).mFrames), double(vxwiretally::Totals(false).mBytes),
                               double(vxwiretally::Totals(true).mFrames), double(vxwiretally::Totals(true).mBytes) };
                unit.Command("traffic");
                phase = 5;
                return;
            case 5:
                if (unit.LinesWith(QStringLiteral("TRAFFIC END")).isEmpty())
                    return;
                editor.Finish();
                return;
            default:
                return;
            }
        });
        if (result != 0 || elapsed <= 0) {
            state.SkipWithError("the editor did not connect");
            return;
        }
        // The unit's lines: "TRAFFIC TCP|UDP <connection> <frames> <bytes> 0x<method> <object>".
        static const QRegularExpression line(QStringLiteral("^TRAFFIC (TCP|UDP) \\d+ (\\d+) (\\d+) 0x([0-9a-f]+) (.*)$"));
        sSide fromUnit;
        QStringList top;
        for (const QString& text : unit.LinesWith(QStringLiteral("TRAFFIC "))) {
            const QRegularExpressionMatch match = line.match(text);
            if (!match.hasMatch())
                continue;
            const bool udp = match.captured(1) == QStringLiteral("UDP");
            (udp ? fromUnit.mUdpFrames : fromUnit.mTcpFrames) += match.captured(2).toDouble();
            (udp ? fromUnit.mUdpBytes : fromUnit.mTcpBytes) += match.captured(3).toDouble();
            if (!udp && top.size() < 10)
                top << QStringLiteral("  unit -> editor  %1/s  \"%2\" 0x%3")
                           .arg(match.captured(2).toDouble() / elapsed, 0, 'f', 1)
                           .arg(match.captured(5), match.captured(4));
        }
        int shown = 0;
        for (const sWireTallyRow& row : editorRows) {
            if (row.mUDP || shown++ >= 10)
                continue;
            top << QStringLiteral("  editor -> unit  %1/s  \"%2\" 0x%3")
                       .arg(double(row.mFrames) / elapsed, 0, 'f', 1)
                       .arg(QString::fromLatin1(row.mObjectName.c_str()))
                       .arg(row.mMethod, 0, 16);
        }
        std::printf("%s idle %.1f s; TCP messages by object (most first, at most 10 each way):\n%s\n",
                    master ? "master" : "slave", elapsed,
                    top.isEmpty() ? "  none" : qPrintable(top.join(QLatin1Char('\n'))));
        state.SetIterationTime(elapsed);
        state.counters["editor_cpu_pct"] = 100 * editorCpu / elapsed;
        state.counters["unit_cpu_pct"] = 100 * unitCpu / elapsed;
        state.counters["tcp_msg_s_to_unit"] = fromEditor.mTcpFrames / elapsed;
        state.counters["tcp_B_s_to_unit"] = fromEditor.mTcpBytes / elapsed;
        state.counters["tcp_msg_s_to_editor"] = fromUnit.mTcpFrames / elapsed;
        state.counters["tcp_B_s_to_editor"] = fromUnit.mTcpBytes / elapsed;
        state.counters["udp_msg_s_to_editor"] = fromUnit.mUdpFrames / elapsed;
        state.counters["udp_B_s_to_editor"] = fromUnit.mUdpBytes / elapsed;
        state.counters["udp_B_s_to_unit"] = fromEditor.mUdpBytes / elapsed;
    }
}

int Main(int argc, char** argv)
{
    BENCHMARK(BM_IdleConnected)->Arg(0)->Arg(1)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
VX_BENCH_MAIN(Main)

} // namespace bench_idlelink
