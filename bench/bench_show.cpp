// Saving and recalling a whole show with every member that exists (mixer configuration, preset
// libraries, quick names, preferences, MIDI settings) on real files: the members' files, packing with bzip2,
// unpacking into a private folder, restoring, and the finish marker through the message pump.
#include "bench/benchprogram.h"
#include "console/libraries/librarymanager.h"
#include "console/show/quicknamemanager.h"
#include "console/show/showmanager.h"
#include "console/show/showmemberservices.h"
#include "net/core/registryrouter.h"
#include "net/core/syscallthread.h"
#include "net/files/preferencesmanager.h"
#include "net/identity/discovery.h"
#include "net/services/datafolders.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <memory>

namespace bench_show {

cShowManager* gBenchShowManager = nullptr;

// Runs the event loop until the signal comes (at most 10 s); false on time-out.
template <typename tSignal>
bool BenchShowWaitFor(tSignal signal)
{
    QEventLoop loop;
    bool arrived = false;
    QObject::connect(gBenchShowManager, signal, &loop, [&] {
        arrived = true;
        loop.quit();
    });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    return arrived;
}

bool BenchShowSave()
{
    return gBenchShowManager->ArchiveShow("Bench", SHOW_LOCATION_UNIT) && BenchShowWaitFor(&cShowManager::ShowArchived);
}

bool BenchShowRecall()
{
    const cShow show(QFileInfo(GetShowsFolder() + "Bench.tar.bz2"), SHOW_LOCATION_UNIT);
    return gBenchShowManager->RecallShow(show) == cShowManager::RECALL_STARTED
        && BenchShowWaitFor(&cShowManager::ShowRecalled);
}

void BM_SaveShow(benchmark::State& state)
{
    for (auto _ : state) {
        if (!BenchShowSave())
            state.SkipWithError("save failed");
    }
}

void BM_RecallShow(benchmark::State& state)
{
    if (!BenchShowSave())
        state.SkipWithError("save failed");
    for (auto _ : state) {
        if (!BenchShowRecall())
            state.SkipWithError("recall failed");
    }
}

void BM_SaveAndRecallShow(benchmark::State& state)
{
    for (auto _ : state) {
        if (!BenchShowSave() || !BenchShowRecall())
            state.SkipWithError("save or recall failed");
    }
}

int Main(int argc, char** argv)
{
    BENCHMARK(BM_SaveShow)->UseRealTime()->Unit(benchmark::kMillisecond);
    BENCHMARK(BM_RecallShow)->UseRealTime()->Unit(benchmark::kMillisecond);
    BENCHMARK(BM_SaveAndRecallShow)->UseRealTime()->Unit(benchmark::kMillisecond);

    // Every data and show folder inside one temporary folder.
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + "/data"));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home.path() + "/cache"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + "/config"));
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);

    CreateRegistryRouterAndSystemBuilder(1);
    cDiscovery::Instance()->Create("", nullptr);
    auto pump = std::make_unique<cSyscallThread>();
    pump->Start();
    // The library, show and preferences managers as the UI manager holder makes them.
    std::unique_ptr<cLibraryManager> libraries;
    {
        cRegistryLocker locker;
        libraries = std::make_unique<cLibraryManager>();
    }
    cShowMemberServices::SetLibraryManager(libraries.get());
    auto showManager = std::make_unique<cShowManager>(nullptr);
    auto preferences = std::make_unique<cPreferencesManager>(nullptr);
    cShowMemberServices::SetPreferencesManager(preferences.get());
    gBenchShowManager = showManager.get();
    for (UWORD index = 0; index < cQuickNameManager::kNumberOfQuickNames; ++index)
        cQuickNameManager::Instance()->SetQuickNameAtIndex(QUICK_NAME_CHANNEL, QStringLiteral("Name %1").arg(index), index);

    benchmark::RunSpecifiedBenchmarks();

    gBenchShowManager = nullptr;
    showManager.reset();
    cShowMemberServices::SetPreferencesManager(nullptr);
    preferences.reset();
    cShowMemberServices::SetLibraryManager(nullptr);
    {
        cRegistryLocker locker;
        libraries.reset();
    }
    cQuickNameManager::DestroyInstance();
    pump->Stop();
    pump.reset();
    cDiscovery::DestroyInstance();
    DestroyRegistryRouterAndSystemBuilder();
    benchmark::Shutdown();
    return 0;
}
VX_BENCH_MAIN(Main)

} // namespace bench_show
