/*
 * Keeps a map from base names to benchmark mains and hands control to one of them.
 * RegisterBenchMain fills the map during static initialisation, so it is ready when main looks up
 * the program's own name and then, failing that, the first argument.
 */
#include "bench/benchprogram.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace vxbench {
namespace {

// A function-local static is built on first use, so registrations work whatever order the static
// initialisers run in.
std::map<std::string, tBenchMain>& Registry()
{
    static std::map<std::string, tBenchMain> registry;
    return registry;
}

// "bench/bench_messages.cpp" and "./bench_messages" both give "bench_messages".
std::string BaseName(const char* path)
{
    std::string name = path;
    const std::size_t slash = name.rfind('/');
    if (slash != std::string::npos)
        name.erase(0, slash + 1);
    const std::size_t dot = name.find('.');
    if (dot != std::string::npos)
        name.erase(dot);
    return name;
}

} // namespace

bool RegisterBenchMain(const char* sourceFile, tBenchMain main)
{
    Registry()[BaseName(sourceFile)] = main;
    return true;
}

} // namespace vxbench

// bench_messages [benchmark options], through the link of that name, or
// vxbench bench_messages [benchmark options].
int main(int argc, char** argv)
{
    auto& registry = vxbench::Registry();
    auto found = registry.find(vxbench::BaseName(argv[0]));
    std::vector<char*> arguments(argv, argv + argc);
    if (found == registry.end() && argc > 1) {
        found = registry.find(argv[1]);
        // The chosen name is dropped so that the benchmark's main sees only its options.
        if (found != registry.end())
            arguments.erase(arguments.begin() + 1);
    }
    if (found == registry.end()) {
        std::fprintf(stderr, "usage: %s <benchmark file> [benchmark options], one of:\n", argv[0]);
        for (const auto& [name, main] : registry)
            std::fprintf(stderr, "  %s\n", name.c_str());
        return 2;
    }
    const int count = int(arguments.size());
    // Keeps argv[argc] null, as for a real main; count excludes it.
    arguments.push_back(nullptr);
    return found->second(count, arguments.data());
}
