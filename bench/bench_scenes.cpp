// Scene memory: storing and recalling a whole scene of the console's object list through the
// router, rebuilding the allocation table from a Patches folder of 500 scenes, and the patch
// intermediate's reload of its mirror. Every object of
// the list is a stand-in that answers its store request with a status of a typical size (the
// model's own objects take their place as they are built).
#include "bench/benchprogram.h"
#include "bench/scenebenchobjects.h"
#include "model/scenes/kivpatchmanager.h"
#include "model/scenes/patchintermediate.h"
#include "model/scenes/sceneengineinterface.h"
#include "model/scenes/sceneenvironment.h"
#include "model/scenes/scenesafemanagerset.h"
#include "net/core/netobject.h"
#include "net/core/registryrouter.h"
#include "net/services/datafolders.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace bench_scenes {

using vxbenchscenes::cStandInObject;
using cBenchEngine = vxbenchscenes::cBenchSceneEngine;

// Records the answers of the patch manager.
class cRequester : public cNetObject
{
public:
    cRequester()
        : cNetObject("Bench Requester", 16, false, false)
    {
    }
    ~cRequester() override { Unregister(); }
    void EntrypointMessage(cVXNetMessage& message) override
    {
        if (message.GetMethod() == M_REPLY_OK)
            ++mAnswers;
        else if (message.GetMethod() == MethodOf(cParameterIndex(7)))
            ++mRecallsFinished;
        else
            cNetObject::EntrypointMessage(message);
    }
    long mAnswers = 0;
    long mRecallsFinished = 0;
};

void Drain()
{
    cRegistryRouter* router = GetRegistryRouter();
    while (!router->IsRingEmpty())
        router->ProcessMessageBuffer();
}

void Post(UWORD destination, UWORD source, UWORD method, UWORD patch)
{
    cVXNetMessage message(2);
    message.SetConnectionId(0);
    message.SetDestination(destination);
    message.SetSource(source);
    message.SetMethod(method);
    message.SetUWORD(patch, 0);
    SendNetMessage(message);
}

// A data tree, the router, the engine, the safes, the patch manager and one stand-in per object.
class cSceneBench
{
public:
    cSceneBench()
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(mDir.path() + QStringLiteral("/data")));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(mDir.path() + QStringLiteral("/cache")));
        CreateRegistryRouterAndSystemBuilder(1);
        SetSceneEngine(&mEngine);
        cRegistryLocker locker;
        mSafes = std::make_unique<cSceneSafeManagerSet>(nullptr);
        mManager = std::make_unique<cKivPatchManager>(cPatchManager::kObjectName, &mEngine);
        mSafes->ConnectPatchManager(mManager.get());
        mRequester = std::make_unique<cRequester>();
        mObjects = vxbenchscenes::MakeStandIns(mEngine, false);
    }
    ~cSceneBench()
    {
        {
            cRegistryLocker locker;
            mObjects.clear();
            mRequester.reset();
            mManager.reset();
            mSafes.reset();
        }
        SetSceneEngine(nullptr);
        DestroyRegistryRouterAndSystemBuilder();
    }

    void Store(UWORD patch)
    {
        Post(mManager->GetHandle(), mRequester->GetHandle(), cPatchManager::M_PATCH_STORE, patch);
        Drain();
    }
    void Recall(UWORD patch)
    {
        Post(mManager->GetHandle(), mRequester->GetHandle(), cPatchManager::P_RECALL, patch);
        Drain();
    }

    QTemporaryDir mDir;
    cBenchEngine mEngine;
    std::unique_ptr<cSceneSafeManagerSet> mSafes;
    std::unique_ptr<cKivPatchManager> mManager;
    std::unique_ptr<cRequester> mRequester;
    std::vector<std::unique_ptr<cStandInObject>> mObjects;
};

// Stored scenes 1 to `count` of about 4 KB each (the allocation table is not touched).
void WriteSceneFiles(int count)
{
    cPatch patch;
    const std::vector<UBYTE> status(4000, 0x22);
    patch.AppendRecord("Object", nullptr, 0, status.data(), status.size());
    const QByteArray image = patch.FileImage();
    for (int n = 1; n <= count; ++n) {
        QFile file(GetPatchesFolder() + QStringLiteral("Patch%1.dat").arg(n));
        file.open(QIODevice::WriteOnly);
        file.write(image);
    }
}

void BM_StoreFullScene(benchmark::State& state)
{
    cSceneBench bench;
    for (auto _ : state)
        bench.Store(7);
    state.counters["objects"] = double(bench.mObjects.size());
    state.counters["bytes"] = double(bench.mManager->GetCurrentSettings().mDataLength);
    state.SetItemsProcessed(bench.mRequester->mAnswers);
}

void BM_RecallFullScene(benchmark::State& state)
{
    cSceneBench bench;
    bench.Store(7);
    bench.Store(8);
    UWORD patch = 7;
    for (auto _ : state) {
        // Alternating, so that every recall reads its patch file and its recall filter.
        bench.Recall(patch);
        patch = patch == 7 ? 8 : 7;
    }
    state.counters["objects"] = double(bench.mObjects.size());
    state.SetItemsProcessed(bench.mObjects.front()->mApplied);
}

// Scenes 1 to N stored one after the other into an empty Patches folder, as a transfer of N scenes
// to a unit stores them: every store makes a scene file and a recall filter file of a new name.
void BM_StoreNewScenes(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto bench = std::make_unique<cSceneBench>();
        state.ResumeTiming();
        for (int patch = 1; patch <= count; ++patch)
            bench->Store(static_cast<UWORD>(patch));
        state.PauseTiming();
        if (!bench->mManager->IsPatchAllocated(static_cast<UWORD>(count)))
            state.SkipWithError("the scenes were not stored");
        bench.reset();
        state.ResumeTiming();
    }
    state.counters["scenes"] = count;
}

void BM_RebuildAllocationTable(benchmark::State& state)
{
    cSceneBench bench;
    WriteSceneFiles(500);
    for (auto _ : state) {
        cRegistryLocker locker;
        bench.mManager->ResetPatchAllocationTable();
    }
    state.counters["allocated"] = double(bench.mManager->IsPatchAllocated(500));
}

// The patch intermediate reads its mirror again: 1,500 requests answered one at a time (names,
// descriptions, crossfade times), each answer of an allocated scene reading its patch file.
void BM_PatchIntermediateReload(benchmark::State& state)
{
    cSceneBench bench;
    WriteSceneFiles(int(state.range(0)));
    {
        cRegistryLocker locker;
        bench.mManager->ResetPatchAllocationTable();
    }
    std::unique_ptr<cPatchIntermediate> intermediate;
    {
        cRegistryLocker locker;
        intermediate = std::make_unique<cPatchIntermediate>(nullptr);
    }
    Drain();
    for (auto _ : state) {
        // The refresh of M_PATCH_SEND_ALLOCATION starts a reload.
        Post(bench.mManager->GetHandle(), bench.mRequester->GetHandle(), cPatchManager::M_PATCH_SEND_ALLOCATION, 0);
        Drain();
    }
    state.counters["loaded"] = double(intermediate->IsLoaded());
    cRegistryLocker locker;
    intermediate.reset();
}

int Main(int argc, char** argv)
{
    BENCHMARK(BM_StoreFullScene)->Unit(benchmark::kMillisecond);
    BENCHMARK(BM_RecallFullScene)->Unit(benchmark::kMillisecond);
    BENCHMARK(BM_StoreNewScenes)->Arg(100)->Arg(500)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
    BENCHMARK(BM_RebuildAllocationTable)->Unit(benchmark::kMillisecond);
    BENCHMARK(BM_PatchIntermediateReload)->Arg(0)->Arg(500)->Unit(benchmark::kMillisecond);
    return vxbench::RunBenchmarks(argc, argv);
}
VX_BENCH_MAIN(Main)

} // namespace bench_scenes
