// MIDI on the message pump: the match tree of the surface's strip matchers against a stream of
// channel messages, and one action tick of the stage-box MIDI manager after a burst of fader moves
// (the received changes are collected, so the burst costs one mixer update).
#include "bench/benchprogram.h"
#include "model/midi/abstractmidisendreceiver.h"
#include "model/midi/midimatchmanager.h"
#include "model/midi/stageboxmidimanager.h"
#include "net/core/registryrouter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

namespace bench_midi {

class cCountingListener : public cMIDIMatchTriggerListener
{
public:
    void MIDIMatchTriggered(int, const std::vector<UBYTE>&) override { ++mFired; }
    long mFired = 0;
};

// A pattern of a controller (B0 + channel, controller, wildcard value).
sMIDIMatchByteListIdentifier ControllerPattern(int identifier, UBYTE channel, UBYTE controller)
{
    sMIDIMatchByteListIdentifier pattern;
    pattern.mIdentifier = identifier;
    for (UBYTE b : { UBYTE(0xB0 | channel), controller }) {
        pattern.mNibbles.push_back({ UBYTE(b >> 4), false });
        pattern.mNibbles.push_back({ UBYTE(b & 0x0F), false });
    }
    pattern.mNibbles.push_back({ 0, true });
    pattern.mNibbles.push_back({ 0, true });
    return pattern;
}

void BM_MatchTree(benchmark::State& state)
{
    const int patterns = static_cast<int>(state.range(0));
    cCountingListener listener;
    cMIDIMatchManager tree(&listener);
    for (int i = 0; i < patterns; ++i)
        tree.AddMIDIMatchNibbleListIdentifierToTree(ControllerPattern(i, UBYTE(i % 16), UBYTE(i / 16)));
    // 3,000 controller messages on random channels and controllers.
    std::mt19937 random(7);
    std::vector<UBYTE> stream;
    for (int i = 0; i < 3000; ++i) {
        stream.push_back(UBYTE(0xB0 | (random() % 16)));
        stream.push_back(UBYTE(random() % 32));
        stream.push_back(UBYTE(random() % 128));
    }
    for (auto _ : state) {
        for (UBYTE byte : stream)
            tree.ProcessByte(byte);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(stream.size()));
    benchmark::DoNotOptimize(listener.mFired);
}

class cBurstTransport : public cAbstractMIDISendReceiver
{
public:
    UWORD Read(UBYTE* buffer) override
    {
        const std::size_t count = std::min<std::size_t>(mInput.size(), kReadBufferSize);
        std::memcpy(buffer, mInput.data(), count);
        mInput.clear();
        return static_cast<UWORD>(count);
    }
    void Send(const UBYTE*, UWORD) override {}
    std::vector<UBYTE> mInput;
};

// 100 level NRPNs for input 0 in running status (about 700 bytes), read and parsed in one tick.
void BM_StageBoxFaderBurst(benchmark::State& state)
{
    CreateRegistryRouterAndSystemBuilder(1);
    {
        cBurstTransport transport;
        cStageBoxMIDIManager manager("Bench MIDI Manager", sStageBoxMIDITargets {}, &transport, nullptr);
        std::vector<UBYTE> burst { 0xB0 };
        for (int i = 0; i < 100; ++i)
            burst.insert(burst.end(), { 0x63, 0x20, 0x62, 0x17, 0x06, UBYTE(i) });
        for (auto _ : state) {
            transport.mInput = burst;
            manager.ActionTick();
        }
        state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(burst.size()));
    }
    DestroyRegistryRouterAndSystemBuilder();
}

int Main(int argc, char** argv)
{
    BENCHMARK(BM_MatchTree)->Arg(32)->Arg(256);
    BENCHMARK(BM_StageBoxFaderBurst);
    return vxbench::RunBenchmarks(argc, argv);
}
VX_BENCH_MAIN(Main)

} // namespace bench_midi
