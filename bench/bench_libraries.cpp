// The preset library files on real files: the manager's start with a full internal location (the
// file read and parsed), and one rewrite of that file after a change (written whole to a
// temporary file and renamed over the old one).
#include "bench/benchprogram.h"
#include "console/libraries/librarymanager.h"
#include "net/core/registryrouter.h"
#include "net/files/filemanager.h"
#include "net/services/datafolders.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <sys/resource.h>

namespace bench_libraries {

// The internal file with `count` whole-input-channel libraries of 12 rows of 60 bytes each.
void BenchLibrariesWriteFile(int count)
{
    QByteArray text = cFile::VersionLine(cLibraryManager::kLibraryFileVersion).toLatin1() + '\n';
    QByteArray row;
    for (int i = 0; i < 60; ++i)
        row += QByteArray::number((i * 37) & 0xFF, 16) + ',';
    for (int library = 0; library < count; ++library) {
        text += "[Library]\nChannel " + QByteArray::number(library) + "\nInput\n";
        for (int i = 0; i < 12; ++i)
            text += row + '\n';
        text += '\n';
    }
    CreateFolderForFile(GetLibraryFile());
    QFile file(GetLibraryFile());
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(text);
}

void BM_StartWithFullLibraryFile(benchmark::State& state)
{
    BenchLibrariesWriteFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        cRegistryLocker locker;
        auto manager = std::make_unique<cLibraryManager>();
        if (manager->GetNumberOfLibraries(LIBRARY_LOCATION_INTERNAL) != state.range(0))
            state.SkipWithError("libraries not read");
    }
}

void BM_RewriteLibraryFile(benchmark::State& state)
{
    BenchLibrariesWriteFile(static_cast<int>(state.range(0)));
    std::unique_ptr<cLibraryManager> manager;
    {
        cRegistryLocker locker;
        manager = std::make_unique<cLibraryManager>();
    }
    cLibraryManager::sLibraryKey key(QStringLiteral("Channel 0"), LIBRARY_LOCATION_INTERNAL, QStringLiteral("Input"));
    bool renamed = false;
    for (auto _ : state) {
        const QString name = renamed ? QStringLiteral("Channel 0") : QStringLiteral("Renamed");
        if (manager->RenameLibrary(key, name) != cLibraryManager::LIBRARY_COPY_DONE)
            state.SkipWithError("rename failed");
        key.mName = name;
        renamed = !renamed;
    }
    cRegistryLocker locker;
    manager.reset();
}

// Hostile internal files: many small libraries, one library of many rows, a huge sparse file. The
// counter "peakMB" is the process's peak resident size after the runs (it includes what came
// before: compare it with the other runs of the same program).
void BenchLibrariesWriteHostileFile(int kind)
{
    QByteArray text = cFile::VersionLine(cLibraryManager::kLibraryFileVersion).toLatin1() + '\n';
    if (kind == 0) {
        for (int library = 0; library < 100000; ++library)
            text += "[Library]\nL" + QByteArray::number(library) + "\nGATE\n1,\n\n";
    } else if (kind == 1) {
        text += "[Library]\nRows\nGATE\n";
        for (int row = 0; row < 100000; ++row)
            text += "1,2,3,\n";
        text += '\n';
    }
    CreateFolderForFile(GetLibraryFile());
    QFile file(GetLibraryFile());
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(text);
        if (kind == 2)
            file.resize(qint64(3) * 1024 * 1024 * 1024);
    }
}

void BM_StartWithHostileLibraryFile(benchmark::State& state)
{
    BenchLibrariesWriteHostileFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        cRegistryLocker locker;
        auto manager = std::make_unique<cLibraryManager>();
        benchmark::DoNotOptimize(manager->GetNumberOfLibraries(LIBRARY_LOCATION_INTERNAL));
    }
    struct rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    state.counters["peakMB"] = double(usage.ru_maxrss) / 1024.0;
    QFile::remove(GetLibraryFile());
    QFile::remove(GetLibraryFile() + ".unreadable");
}

int Main(int argc, char** argv)
{
    BENCHMARK(BM_StartWithFullLibraryFile)->Arg(250)->Unit(benchmark::kMillisecond);
    BENCHMARK(BM_RewriteLibraryFile)->Arg(250)->Unit(benchmark::kMillisecond);
    // 0: 100,000 libraries; 1: one library of 100,000 rows; 2: a 3 GB sparse file.
    BENCHMARK(BM_StartWithHostileLibraryFile)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + "/data"));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home.path() + "/cache"));
    QCoreApplication app(argc, argv);
    SetApplicationFolder(home.path() + "/app");
    benchmark::Initialize(&argc, argv);
    CreateRegistryRouterAndSystemBuilder(1);

    benchmark::RunSpecifiedBenchmarks();

    cFileManager::DestroyInstance();
    DestroyRegistryRouterAndSystemBuilder();
    SetApplicationFolder(QString());
    benchmark::Shutdown();
    return 0;
}
VX_BENCH_MAIN(Main)

} // namespace bench_libraries
