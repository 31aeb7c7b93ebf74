// A bank of the simulated surface: 12 channel strips built (widgets, drivers and menus) and linked
// to stand-ins of their bank switcher and surface channel objects, until the system builder is
// idle, then deleted. Offscreen; the stand-ins send no current values.
#include "bench/benchprogram.h"
#include "bench/linkstandins.h"
#include "bench/offscreenmain.h"
#include "editor/surfacecontrols/simsurfaceimages.h"
#include "editor/surfacecontrols/surfacecontrolsenvironment.h"
#include "editor/surfacesim/simchannelstripwidget.h"
#include "net/core/netobject.h"
#include "net/core/registryrouter.h"
#include "net/core/systembuilder.h"
#include "net/identity/discovery.h"
#include "net/identity/kivsurfacehardwarediscoverybase.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace bench_simchannelstrips {

using vxbench::DrainUntilIdle;

// Stand-ins of the model objects the links address.
class cStandIn : public vxbench::cLinkStandIn
{
public:
    explicit cStandIn(const std::string& name)
        : cLinkStandIn(name, 0x400)
    {
    }
};

constexpr int kStrips = 12;

// Fills the one number into the pattern, padded by %02d: 7 in "Control Surface Motor Fader %02d"
// gives "Control Surface Motor Fader 07". A result over 95 characters would be cut, not overrun
// the buffer.
std::string Name(const char* format, int number)
{
    char name[96];
    std::snprintf(name, sizeof name, format, number);
    return name;
}

// The benchmark library may call this several times while it settles on an iteration count, so the
// teardown has to undo the global setup each time.
void BuildAndLinkBank(benchmark::State& state)
{
    CreateRegistryRouterAndSystemBuilder(1);
    cKivSurfaceHardwareDiscoveryBase hardware;
    hardware.SetConsoleID(3);
    // The lambda holds a reference to the local object, so the source must be replaced before this
    // function returns.
    cSurfaceControlsEnvironment::SetHardwareDiscoverySource([&hardware] { return &hardware; });
    std::vector<std::unique_ptr<cStandIn>> model;
    model.push_back(std::make_unique<cStandIn>("Channel Left Bank Switcher"));
    model.push_back(std::make_unique<cStandIn>("Bank Switcher Manager"));
    for (int n = 1; n <= kStrips; ++n) {
        for (const char* format :
             { "Control Surface Channel %02d Mute Switch", "Control Surface Channel %02d Select Switch",
               "Control Surface Channel %02d Mix Switch", "Control Surface Channel %02d PAFL Switch",
               "Control Surface Channel %02d DCA Mute LED", "Control Surface Motor Fader %02d" })
            model.push_back(std::make_unique<cStandIn>(Name(format, n)));
        // Name takes one number, so two results are joined: strip 3, child 2 gives "Control
        // Surface Channel Rotary 03 - Child 02".
        for (int child = 1; child <= 4; ++child)
            model.push_back(std::make_unique<cStandIn>(
                Name("Control Surface Channel Rotary %02d", n) + Name(" - Child %02d", child)));
    }
    for (auto _ : state) {
        std::vector<std::unique_ptr<cSimChannelStripWidget>> strips;
        for (int i = 0; i < kStrips; ++i)
            strips.push_back(std::make_unique<cSimChannelStripWidget>(BANK_LEFT, UBYTE(i), nullptr));
        for (auto& strip : strips)
            strip->LinkToSurface(false);
        // Carries out the pending links while the strips still exist, and keeps that work inside
        // the timed round.
        DrainUntilIdle();
        strips.clear();
        // Finishes what the deletion leaves queued, so the next round starts with an idle builder.
        DrainUntilIdle();
    }
    state.counters["strips"] = kStrips;
    model.clear();
    cSurfaceControlsEnvironment::SetHardwareDiscoverySource({});
    cSimSurfaceImages::DestroyInstance();
    cDiscovery::DestroyInstance();
    DestroyRegistryRouterAndSystemBuilder();
}

int Main(int argc, char** argv)
{
    BENCHMARK(BuildAndLinkBank)->Unit(benchmark::kMillisecond);
    return RunOffscreenBenchmarks<QApplication>(argc, argv);
}
VX_BENCH_MAIN(Main)

} // namespace bench_simchannelstrips
