// Recalling a show that holds 0, 50, 200 or 500 scenes, from RecallShow to ShowRecalled: the show
// unpacked into a private folder, every member restored, the scenes' handshake with the patch
// manager (pre-show recall, the patches folder replaced by the show's, post-show recall: the
// allocation table read again with every scene file, patch 0 recalled, the patch intermediate's
// mirror read again), and the finish marker through the message pump. On real files in a
// temporary home; the scenes are those of the console's object list under the configuration of
// bench_scenes (775 stand-in objects answering with a status; a scene file of about 81 KB), as a
// console's stores make them.
#include "bench/benchprogram.h"
#include "bench/scenebenchobjects.h"
#include "console/libraries/librarymanager.h"
#include "console/show/quicknamemanager.h"
#include "console/show/showmanager.h"
#include "console/show/showmemberservices.h"
#include "model/scenes/kivpatchmanager.h"
#include "model/scenes/patchintermediate.h"
#include "model/scenes/sceneenvironment.h"
#include "model/scenes/scenesafemanagerset.h"
#include "net/core/registryrouter.h"
#include "net/core/syscallthread.h"
#include "net/files/preferencesmanager.h"
#include "net/files/sceneplaylistmanager.h"
#include "net/identity/discovery.h"
#include "net/services/datafilenames.h"
#include "net/services/datafolders.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

namespace bench_showscenes {

using vxbenchscenes::cStandInObject;

// Runs the event loop until `done` holds (at most `limitMs`); false on time-out.
bool WaitUntil(const std::function<bool()>& done, int limitMs = 120000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > limitMs)
            return false;
        QEventLoop loop;
        QTimer::singleShot(1, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

// Runs the event loop until the show manager emits the signal (at most two minutes).
template <typename tSignal>
bool WaitForSignal(cShowManager* manager, tSignal signal)
{
    QEventLoop loop;
    bool arrived = false;
    QObject::connect(manager, signal, &loop, [&] {
        arrived = true;
        loop.quit();
    });
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    loop.exec();
    return arrived;
}

// The services of a run that a show recall reaches, as the UI manager holder makes them, and the
// scene memory of the engine: the patch manager over the stand-ins and the patch intermediate.
class cShowSceneBench
{
public:
    cShowSceneBench()
    {
        CreateRegistryRouterAndSystemBuilder(1);
        cDiscovery::Instance()->Create("", nullptr);
        SetSceneEngine(&mEngine);
        {
            cRegistryLocker locker;
            mObjects = vxbenchscenes::MakeStandIns(mEngine, true);
            mSafes = std::make_unique<cSceneSafeManagerSet>(nullptr);
            mPatchManager = std::make_unique<cKivPatchManager>(cPatchManager::kObjectName, &mEngine);
            mSafes->ConnectPatchManager(mPatchManager.get());
            mLibraries = std::make_unique<cLibraryManager>();
        }
        mPump = std::make_unique<cSyscallThread>();
        mPump->Start();
        cShowMemberServices::SetLibraryManager(mLibraries.get());
        mShows = std::make_unique<cShowManager>(nullptr);
        mPreferences = std::make_unique<cPreferencesManager>(nullptr);
        cShowMemberServices::SetPreferencesManager(mPreferences.get());
        mPlaylists = std::make_unique<cScenePlaylistManager>(nullptr);
        {
            cRegistryLocker locker;
            mIntermediate = std::make_unique<cPatchIntermediate>(mPlaylists.get());
        }
        cShowMemberServices::SetPatchIntermediate(mIntermediate.get());
    }
    ~cShowSceneBench()
    {
        cShowMemberServices::SetPatchIntermediate(nullptr);
        mShows.reset();
        cShowMemberServices::SetPreferencesManager(nullptr);
        mPreferences.reset();
        cShowMemberServices::SetLibraryManager(nullptr);
        mPump->Stop();
        mPump.reset();
        {
            cRegistryLocker locker;
            mIntermediate.reset();
            mPlaylists.reset();
            mLibraries.reset();
            mSafes->ConnectPatchManager(nullptr);
            mPatchManager.reset();
            mSafes.reset();
            mObjects.clear();
        }
        cQuickNameManager::DestroyInstance();
        SetSceneEngine(nullptr);
        cDiscovery::DestroyInstance();
        DestroyRegistryRouterAndSystemBuilder();
    }

    bool IsIdle() const { return mIntermediate->IsLoaded() && !mIntermediate->IsBusy(); }

    // Scenes 1 to `count`, each a whole store of the object list: scene 1 is stored by the patch
    // manager, the others are copies of its files, and the allocation table is rebuilt from the
    // folder (as a console that finds scene files without their table does).
    bool MakeScenes(int count)
    {
        if (!WaitUntil([&] { return IsIdle(); }))
            return false;
        if (count == 0)
            return true;
        if (!mIntermediate->StorePatch(1) || !WaitUntil([&] { return IsIdle() && mIntermediate->IsPatchAllocated(1); }))
            return false;
        const QString folder = GetPatchesFolder();
        const QString patch = folder + QString::fromLatin1(DataFileNames::PatchFile(1));
        const QString filter = folder + QString::fromLatin1(DataFileNames::PatchFilterFile(DataFileNames::PatchFile(1)));
        for (UWORD scene = 2; scene <= count; ++scene) {
            const QByteArray name = DataFileNames::PatchFile(scene);
            if (!QFile::copy(patch, folder + QString::fromLatin1(name))
                || !QFile::copy(filter, folder + QString::fromLatin1(DataFileNames::PatchFilterFile(name))))
                return false;
        }
        {
            cRegistryLocker locker;
            mPatchManager->ResetPatchAllocationTable();
        }
        return WaitUntil([&] { return IsIdle() && mIntermediate->IsPatchAllocated(static_cast<UWORD>(count)); });
    }

    bool SaveShow(const QString& name)
    {
        return mShows->ArchiveShow(name, SHOW_LOCATION_UNIT) && WaitForSignal(mShows.get(), &cShowManager::ShowArchived);
    }

    bool RecallShow(const QString& name)
    {
        const cShow show(QFileInfo(GetShowsFolder() + name + QStringLiteral(".tar.bz2")), SHOW_LOCATION_UNIT);
        return mShows->RecallShow(show) == cShowManager::RECALL_STARTED
            && WaitForSignal(mShows.get(), &cShowManager::ShowRecalled);
    }

    vxbenchscenes::cBenchSceneEngine mEngine;
    std::vector<std::unique_ptr<cStandInObject>> mObjects;
    std::unique_ptr<cSceneSafeManagerSet> mSafes;
    std::unique_ptr<cKivPatchManager> mPatchManager;
    std::unique_ptr<cLibraryManager> mLibraries;
    std::unique_ptr<cSyscallThread> mPump;
    std::unique_ptr<cShowManager> mShows;
    std::unique_ptr<cPreferencesManager> mPreferences;
    std::unique_ptr<cScenePlaylistManager> mPlaylists;
    std::unique_ptr<cPatchIntermediate> mIntermediate;
};

// A fresh home (data tree and shows) for each scene count.
void BM_RecallShowWithScenes(benchmark::State& state)
{
    const int scenes = static_cast<int>(state.range(0));
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + QStringLiteral("/data")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home.path() + QStringLiteral("/cache")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/config")));
    cShowSceneBench bench;
    if (!bench.MakeScenes(scenes)) {
        state.SkipWithError("the scenes were not stored");
        return;
    }
    const QString name = QStringLiteral("Scenes%1").arg(scenes);
    if (!bench.SaveShow(name)) {
        state.SkipWithError("the show was not saved");
        return;
    }
    for (auto _ : state) {
        if (!bench.RecallShow(name)) {
            state.SkipWithError("the show was not recalled");
            return;
        }
    }
    state.counters["scenes"] = scenes;
    if (scenes > 0 && !bench.mIntermediate->IsPatchAllocated(static_cast<UWORD>(scenes)))
        state.SkipWithError("the recalled scenes are not listed");
}

int Main(int argc, char** argv)
{
    BENCHMARK(BM_RecallShowWithScenes)->Arg(0)->Arg(50)->Arg(200)->Arg(500)->UseRealTime()->Unit(benchmark::kMillisecond);
    QCoreApplication app(argc, argv);
    return vxbench::RunBenchmarks(argc, argv);
}
VX_BENCH_MAIN(Main)

} // namespace bench_showscenes
