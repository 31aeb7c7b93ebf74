// Object messages between two processes on loopback: this process (router, pump, connection pool)
// and the test peer (tests/vxpeer) connected over TCP.
//   BM_OneWay: parameter messages sent to the peer's "Bench Sink" as fast as the sender can; the
//     batch ends with a count request the sink answers once everything before it was delivered.
//   BM_RoundTrip: one message to the peer's "Bench Echo", which sends it straight back; counters
//     give the median and the 99th percentile of the round trips.
// The peer is found next to the test executables (../tests/vxpeer) or through VX_PEER.
#include "bench/benchprogram.h"
#include "net/core/netobject.h"
#include "net/core/registryrouter.h"
#include "net/core/syscallthread.h"
#include "net/transport/networkconnection.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QProcess>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

namespace bench_transport {

// Receives the sink's counts and the echoes.
class cBenchTransportReceiver : public cNetObject
{
public:
    // The handle of this object becomes the source of the messages BenchMessage builds, which is
    // how the peer knows where to send its answers.
    cBenchTransportReceiver()
        : cNetObject("Bench Transport Receiver", 1, false, false)
    {
    }
    // Unregister runs in the destructor body, while the object is still a complete
    // cBenchTransportReceiver and its counters exist.
    ~cBenchTransportReceiver() override { Unregister(); }
    void EntrypointMessage(cVXNetMessage& message) override
    {
        if (message.GetMethod() != kFirstParameterMethod) {
            cNetObject::EntrypointMessage(message);
            return;
        }
        // The payload length tells the two answers apart: the sink's count is one 4-byte ULONG,
        // while BM_RoundTrip sends 2 bytes and gets them back, so its echo takes the other branch.
        // An echo payload of 4 bytes would be taken for a count.
        if (message.GetLength() == 4) {
            // The count is stored before the answer counter goes up, so a thread that has seen the
            // new mSinkAnswers also reads the count belonging to it.
            mSinkCount.store(message.GetULONG(0));
            mSinkAnswers.fetch_add(1);
        } else {
            mEchoes.fetch_add(1);
        }
    }
    // Atomic because the benchmark thread spins on these values without delivering messages
    // itself; they are changed from another thread.
    std::atomic<ULONG> mSinkCount { 0 };
    std::atomic<int> mSinkAnswers { 0 };
    std::atomic<int> mEchoes { 0 };
};

struct sBenchTransportSetup
{
    QProcess mPeer;
    UWORD mConnection = kNoConnection;
    UWORD mSink = 0;
    UWORD mEcho = 0;
    std::unique_ptr<cSyscallThread> mPump;
    std::unique_ptr<cBenchTransportReceiver> mReceiver;
};

// Benchmark functions receive nothing but a State, so they reach the setup through this pointer.
// It refers to a local of Main and is set before the benchmarks run.
sBenchTransportSetup* gBenchTransport = nullptr;

// Spins until value reaches target and returns false once limit has passed. It yields instead of
// sleeping, because a sleep's granularity would show up in the measured round trips.
bool WaitForAtLeast(const std::atomic<int>& value, int target, std::chrono::milliseconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (value.load(std::memory_order_acquire) < target) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::yield();
    }
    return true;
}

// Needs a setup that StartBenchTransport completed: both the connection and the receiver are read
// here without a check.
cVXNetMessage BenchMessage(UWORD destination, UWORD method, UWORD length)
{
    cVXNetMessage message(length);
    message.SetConnectionId(gBenchTransport->mConnection);
    message.SetDestination(destination);
    message.SetSource(gBenchTransport->mReceiver->GetHandle());
    message.SetMethod(method);
    return message;
}

void BM_OneWay(benchmark::State& state)
{
    const int batch = static_cast<int>(state.range(0));
    cBenchTransportReceiver& receiver = *gBenchTransport->mReceiver;
    cVXNetMessage change = BenchMessage(gBenchTransport->mSink, kFirstParameterMethod, 2);
    const cVXNetMessage request = BenchMessage(gBenchTransport->mSink, 0x100, 0);
    for (auto _ : state) {
        // Read before anything is sent; read later, the answer could already be included and the
        // wait for answers + 1 would time out.
        const int answers = receiver.mSinkAnswers.load();
        for (int i = 0; i < batch; ++i) {
            change.SetUWORD(static_cast<UWORD>(i), 0);
            SendNetMessage(change);
        }
        SendNetMessage(request);
        if (!WaitForAtLeast(receiver.mSinkAnswers, answers + 1, std::chrono::seconds(30))) {
            // SkipWithError does not leave a range-based loop by itself, hence the return.
            state.SkipWithError("the sink did not answer");
            return;
        }
        // Compared with one batch, not a running total, so the sink has to start counting afresh
        // after each request. With Arg(20000) every iteration expects exactly 20000.
        if (receiver.mSinkCount.load() != static_cast<ULONG>(batch)) {
            state.SkipWithError("messages were lost");
            return;
        }
    }
    // The count request is not included in the items, though its round trip is part of the
    // measured time.
    state.SetItemsProcessed(state.iterations() * batch);
}

void BM_RoundTrip(benchmark::State& state)
{
    cBenchTransportReceiver& receiver = *gBenchTransport->mReceiver;
    cVXNetMessage change = BenchMessage(gBenchTransport->mEcho, kFirstParameterMethod, 2);
    std::vector<double> micros;
    // Keeps the vector from reallocating inside the timed loop for the first 100000 samples.
    micros.reserve(100000);
    for (auto _ : state) {
        const int echoes = receiver.mEchoes.load();
        const auto start = std::chrono::steady_clock::now();
        SendNetMessage(change);
        if (!WaitForAtLeast(receiver.mEchoes, echoes + 1, std::chrono::seconds(5))) {
            state.SkipWithError("no echo");
            return;
        }
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(micros.begin(), micros.end());
    // Without samples there is no element to read, and size() - 1 would wrap around. With 200
    // samples the median is index 100 and the 99th percentile index 198.
    if (!micros.empty()) {
        state.counters["median_us"] = micros[micros.size() / 2];
        state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
    }
}

// Returns the rest of the first line that starts with prefix: "PORT 5000" with prefix "PORT "
// gives "5000". Without a match the result is empty, which toUInt turns into 0.
QByteArray BenchPeerValue(const QList<QByteArray>& lines, const QByteArray& prefix)
{
    for (const QByteArray& line : lines)
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed();
    return {};
}

// Starts the peer, reads its port and handles, then builds the local side and connects. On an
// early false the pump and receiver are still null, which StopBenchTransport allows for.
bool StartBenchTransport(sBenchTransportSetup& setup)
{
    QString peer = qEnvironmentVariable("VX_PEER");
    if (peer.isEmpty())
        peer = QCoreApplication::applicationDirPath() + QStringLiteral("/../tests/vxpeer");
    // Only the error channel is forwarded; standard output stays readable here for the lines
    // parsed below.
    setup.mPeer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    setup.mPeer.start(peer, { QStringLiteral("--port"), QStringLiteral("0") });
    if (!setup.mPeer.waitForStarted(10000)) {
        std::fprintf(stderr, "cannot start the peer %s\n", qPrintable(peer));
        return false;
    }
    QList<QByteArray> lines;
    while (!lines.contains("READY")) {
        // Lines already buffered are taken before waiting, since waitForReadyRead reports only new
        // data. It may also return after part of a line, in which case the loop simply waits
        // again. A peer that exits or stays silent for 10 seconds ends the start.
        if (!setup.mPeer.canReadLine() && !setup.mPeer.waitForReadyRead(10000))
            return false;
        while (setup.mPeer.canReadLine())
            lines << setup.mPeer.readLine().trimmed();
    }
    const auto port = static_cast<quint16>(BenchPeerValue(lines, "PORT ").toUInt());
    setup.mSink = static_cast<UWORD>(BenchPeerValue(lines, "HANDLE Bench Sink=").toUInt());
    setup.mEcho = static_cast<UWORD>(BenchPeerValue(lines, "HANDLE Bench Echo=").toUInt());

    cNetworkConnection::SetTCPPort(port);
    CreateRegistryRouterAndSystemBuilder(1);
    setup.mPump = std::make_unique<cSyscallThread>();
    setup.mPump->Start();
    {
        // The lock covers just the receiver's construction and is released before the blocking
        // connect.
        cRegistryLocker locker;
        setup.mReceiver = std::make_unique<cBenchTransportReceiver>();
    }
    cNetworkConnection* pool = cNetworkConnection::Instance();
    setup.mConnection = pool ? pool->ConnectToHostBlocking("127.0.0.1") : kNoConnection;
    // A handle of 0 means that its line was missing or not a number, so the benchmarks would have
    // no destination.
    return setup.mConnection != kNoConnection && setup.mSink != 0 && setup.mEcho != 0;
}

// The order matters: connections go first, then the pump stops, and only then is the receiver
// destroyed. The router goes after the receiver, whose destructor still unregisters.
void StopBenchTransport(sBenchTransportSetup& setup)
{
    cNetworkConnection::DestroyInstance();
    if (setup.mPump)
        setup.mPump->Stop();
    {
        cRegistryLocker locker;
        setup.mReceiver.reset();
    }
    DestroyRegistryRouterAndSystemBuilder();
    setup.mPeer.write("quit\n");
    setup.mPeer.closeWriteChannel();
    // The peer gets 10 seconds to act on "quit" or the closed input before it is killed.
    if (!setup.mPeer.waitForFinished(10000))
        setup.mPeer.kill();
}

int Main(int argc, char** argv)
{
    BENCHMARK(BM_OneWay)->Arg(20000)->UseRealTime()->Unit(benchmark::kMillisecond);
    BENCHMARK(BM_RoundTrip)->UseRealTime()->Unit(benchmark::kMicrosecond);

    // Created before the setup, so it outlives the QProcess in it; applicationDirPath also needs
    // the application object.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    sBenchTransportSetup setup;
    gBenchTransport = &setup;
    const bool started = StartBenchTransport(setup);
    if (started)
        benchmark::RunSpecifiedBenchmarks();
    else
        std::fprintf(stderr, "could not connect to the peer\n");
    // Also runs after a failed start, to end a peer that was already launched.
    StopBenchTransport(setup);
    benchmark::Shutdown();
    return started ? 0 : 1;
}
VX_BENCH_MAIN(Main)

} // namespace bench_transport
