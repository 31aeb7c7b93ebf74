// The benchmark program: every bench_*.cpp compiles into one program (vxbench, in unity batches,
// so the files share the parsing of Qt's and Google Benchmark's headers) and registers its main
// with VX_BENCH_MAIN. The name the program is started by (the build links bench_messages to
// vxbench, and so on) or else its first argument picks the file whose main runs. A file registers
// its benchmarks in its main, so each name runs its own file's benchmarks only.
//
// A benchmark file keeps everything in a namespace named after the file (bench_messages.cpp ->
// `namespace bench_messages`), so the files of a unity batch never collide.
#pragma once

#include <benchmark/benchmark.h>

namespace vxbench {

using tBenchMain = int (*)(int argc, char** argv);

// Registers the main of a benchmark file under the file's base name.
bool RegisterBenchMain(const char* sourceFile, tBenchMain main);

// The main of a file that needs no Qt application: the benchmarks chosen on the command line.
inline int RunBenchmarks(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace vxbench

#define VX_BENCH_MAIN(function)                                                                    \
    static const bool vxRegisteredBenchMain = vxbench::RegisterBenchMain(__FILE__, &function);
