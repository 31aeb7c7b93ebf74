// The routing model: one transaction that re-patches every receive point, and one assign.
#include "bench/benchprogram.h"
#include "console/routing/audiorecievepoint.h"
#include "console/routing/audiosendpoint.h"
#include "console/routing/audiosendrecievepointmanager.h"
#include "console/routing/channelnamesource.h"
#include "console/routing/channeltypenamesource.h"
#include "net/core/registryrouter.h"

#include <benchmark/benchmark.h>

#include <QList>
#include <memory>

namespace bench_routing {

// Drives the routing manager with name sources that return fixed strings, so looking up names
// costs next to nothing in the figures. A fixture creates the router, then the manager over those
// sources, and takes them down in reverse. The benchmarks either hand the manager a list of assign
// tasks as one transaction or call it for a single assign. Both flip a round number between 0 and
// 1 so that the requested source differs from the one set before.
class cBenchNames : public cChannelNameSource
{
public:
    QString GetName(sChannelStripKey) const override { return QStringLiteral("Channel"); }
    // Listeners can be dropped because the name here never changes.
    void AddNameChangeListener(cNameChangeListener*, sChannelStripKey) override {}
    void RemoveNameChangeListener(cNameChangeListener*, sChannelStripKey) override {}
};

class cBenchTypeNames : public cChannelTypeNameSource
{
public:
    QString GetChannelTypeName(eChannelStripType, bool, bool) const override { return QStringLiteral("Group"); }
    QString GetShortChannelTypeName(eChannelStripType, bool) const override { return QStringLiteral("Grp"); }
    // Mono gives an empty suffix whatever left says; stereo with left false gives "Right".
    QString GetChannelNameSuffix(bool stereo, bool left) const override
    {
        return stereo ? (left ? QStringLiteral("Left") : QStringLiteral("Right")) : QString();
    }
    QString GetShortChannelNameSuffix(bool stereo, bool left) const override
    {
        return stereo ? (left ? QStringLiteral("L") : QStringLiteral("R")) : QString();
    }
    QString GetStereoShortPrefix() const override { return QStringLiteral("St"); }
    QString GetStereoText() const override { return QStringLiteral("Stereo"); }
    QString GetMonoText() const override { return QStringLiteral("Mono"); }
};

struct sBenchRouting
{
    sBenchRouting()
    {
        CreateRegistryRouterAndSystemBuilder(1);
        mManager = std::make_unique<cAudioSendRecievePointManager>(cAudioSendRecievePointManager::kObjectName,
                                                                   &mNames, &mTypeNames);
    }
    ~sBenchRouting()
    {
        // The manager must go while the router still exists, so it is not left to member
        // destruction, which runs after this body.
        mManager.reset();
        DestroyRegistryRouterAndSystemBuilder();
    }

    // Both name sources are declared before the manager, which is given their addresses, so they
    // are constructed first and outlive it.
    cBenchNames mNames;
    cBenchTypeNames mTypeNames;
    std::unique_ptr<cAudioSendRecievePointManager> mManager;
};

// Every receive point but the no-target point (which is never patched) to an I/O port input;
// the two rounds alternate, so every point changes in every transaction.
void BM_RepatchAllRecievePoints(benchmark::State& state)
{
    sBenchRouting routing;
    cAudioSendRecievePointManager& manager = *routing.mManager;
    int round = 0;
    for (auto _ : state) {
        // The list is built inside the loop, so creating the tasks is part of the measured time.
        QList<cAudioSendRecievePointManager::sASRPMTask> tasks;
        tasks.reserve(kNumberOfAudioTargets);
        for (int type = TARGET_CHANNEL_INPUTS; type < kNumberOfAudioTargetTypes; ++type) {
            const auto targetType = static_cast<eAudioTargetType>(type);
            // The source index is n + round, wrapped to 0 to 63: point 63 takes input 63 in round
            // 0 and input 0 in round 1. Points 64 apart share an input.
            for (int n = 0; n < manager.GetNumberOfRecievePoints(targetType); ++n)
                tasks.append(manager.CreateAssignTask(targetType, UBYTE(n), SOURCE_IO_PORT_INPUTS,
                                                      UBYTE((n + round) % 64)));
        }
        manager.ActionTasks(tasks);
        round ^= 1;
    }
    // One less than the target count, for the no-target point that the loop skips.
    state.SetItemsProcessed(state.iterations() * (kNumberOfAudioTargets - 1));
}

// One assign, alternating between two sources.
void BM_AssignOne(benchmark::State& state)
{
    sBenchRouting routing;
    cAudioSendRecievePointManager& manager = *routing.mManager;
    int round = 0;
    for (auto _ : state) {
        // The source index alternates between 10 and 11 on the same receive point.
        manager.Assign(TARGET_CHANNEL_INPUTS, 5, SOURCE_REMOTE_INPUTS, UBYTE(10 + round));
        round ^= 1;
    }
}

int Main(int argc, char** argv)
{
    BENCHMARK(BM_RepatchAllRecievePoints)->Unit(benchmark::kMicrosecond);
    BENCHMARK(BM_AssignOne)->Unit(benchmark::kMicrosecond);
    return vxbench::RunBenchmarks(argc, argv);
}
VX_BENCH_MAIN(Main)

} // namespace bench_routing
