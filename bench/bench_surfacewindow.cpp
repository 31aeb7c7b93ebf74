// The larger console's surface window: 28 simulated strips in three banks, the processing section,
// the soft keys, the TFT and LCD panels built, the banks and the processing section linked to
// stand-ins of the surface model's objects, the "Channel Selector" and the "Metering Repeater"
// until the system builder is idle, then deleted. Offscreen; the stand-ins send no current values.
#include "bench/benchprogram.h"
#include "bench/linkstandins.h"
#include "bench/offscreenmain.h"
#include "editor/surfacecontrols/channelbankwidget.h"
#include "editor/surfacecontrols/simsurfaceimages.h"
#include "editor/surfacecontrols/surfacecontrolsenvironment.h"
#include "editor/surfacesim/editorguidialog.h"
#include "editor/surfacesim/processingsimform.h"
#include "net/core/netobject.h"
#include "net/core/registryrouter.h"
#include "net/core/systembuilder.h"
#include "net/identity/discovery.h"
#include "net/identity/kivsurfacehardwarediscoverybase.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui_editorguidialog.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace bench_surfacewindow {

using vxbench::DrainUntilIdle;

// Stand-ins of the model objects the links address.
class cStandIn : public vxbench::cLinkStandIn
{
public:
    explicit cStandIn(const std::string& name)
        : cLinkStandIn(name, 0x1060)
    {
    }
};

constexpr int kStrips = 28;
constexpr int kUserKeys = 14;

// A pattern with a single placeholder ignores the second argument, so the same helper serves names
// with one number and names with two. The text is copied into the returned string before the local
// buffer goes away.
std::string Name(const char* format, int number, int second = 0)
{
    char name[128];
    std::snprintf(name, sizeof name, format, number, second);
    return name;
}

std::vector<std::unique_ptr<cStandIn>> SurfaceModel()
{
    std::vector<std::unique_ptr<cStandIn>> model;
    // Appends to the local vector by reference, so it is usable only inside this function.
    const auto add = [&model](const std::string& name) { model.push_back(std::make_unique<cStandIn>(name)); };
    for (const char* name : { "Channel Left Bank Switcher", "Channel Middle Bank Switcher", "Channel Right Bank Switcher",
                              "Bank Switcher Manager", "Channel Selector", "Metering Repeater", "Channel Mapper",
                              "Talkback Settings", "PLL Locked Source", "Control Surface Channel Selector Lite",
                              "Control Surface Pad Switch", "Control Surface HPF In Switch", "Control Surface Gate In Switch",
                              "Control Surface PEQ In Switch", "Control Surface Compressor In Switch",
                              "Control Surface 48V LED", "Control Surface DeAtten Peak LED", "Control Surface Trim LED",
                              "Control Surface PEQ Peak LED", "Control Surface Compressor Peak LED",
                              "Control Surface PAFL LED", "Control Surface Preamp Gain Rotary",
                              "Control Surface HPF Rotary", "Control Surface Gate Threshold Rotary",
                              "Control Surface Comp Ratio Gain Rotary - Child 01",
                              "Control Surface Comp Ratio Gain Rotary - Child 02", "Control Surface Comp Threshold Rotary",
                              "Control Surface PAFL Left Peak LED", "Control Surface PAFL Right Peak LED",
                              "Control Surface PAFL Mono Peak LED" })
        add(name);
    // Each band adds three names; "LF" gives two children of "Control Surface PEQ LF Freq Width
    // Rotary" and "Control Surface PEQ LF Gain Rotary".
    for (const char* band : { "LF", "LM", "HM", "HF" }) {
        add(std::string("Control Surface PEQ ") + band + " Freq Width Rotary - Child 01");
        add(std::string("Control Surface PEQ ") + band + " Freq Width Rotary - Child 02");
        add(std::string("Control Surface PEQ ") + band + " Gain Rotary");
    }
    for (int n = 1; n <= kStrips; ++n) {
        for (const char* format :
             { "Control Surface Channel %02d Mute Switch", "Control Surface Channel %02d Select Switch",
               "Control Surface Channel %02d Mix Switch", "Control Surface Channel %02d PAFL Switch",
               "Control Surface Channel %02d DCA Mute LED", "Control Surface Motor Fader %02d" })
            add(Name(format, n));
        // Both numbers go through one pattern: strip 28, child 4 gives "Control Surface Channel
        // Rotary 28 - Child 04".
        for (int child = 1; child <= 4; ++child)
            add(Name("Control Surface Channel Rotary %02d - Child %02d", n, child));
    }
    // One radio switch manager and four layer LEDs per bank; bank 2, layer 3 gives "Control
    // Surface Fader Bank 02 Layer 03 Peak LED".
    for (int bank = 1; bank <= 3; ++bank) {
        add(Name("Control Surface Fader Bank %02d Radio Switch Manager", bank));
        for (int layer = 1; layer <= 4; ++layer)
            add(Name("Control Surface Fader Bank %02d Layer %02d Peak LED", bank, layer));
    }
    for (int n = 1; n <= 4; ++n)
        add(Name("Control Surface Left Encoder Function %02d Switch", n));
    for (int n = 1; n <= kUserKeys; ++n) {
        add(Name("Control Surface User %02d Switch", n));
        add(Name("Control Surface User %02d LED", n));
    }
    return model;
}

void BuildAndLinkSurface(benchmark::State& state)
{
    CreateRegistryRouterAndSystemBuilder(1);
    cKivSurfaceHardwareDiscoveryBase hardware;
    hardware.SetConsoleID(3);
    // Set before the first window is built. The lambda refers to the local object, which must
    // therefore outlive its use as the source.
    cSurfaceControlsEnvironment::SetHardwareDiscoverySource([&hardware] { return &hardware; });
    std::vector<std::unique_ptr<cStandIn>> model = SurfaceModel();
    int strips = 0;
    for (auto _ : state) {
        auto window = std::make_unique<cEditorGUIDialog>(nullptr);
        // Starts again each round, so the counter reports the strips of one window and not a sum
        // over the rounds.
        strips = 0;
        for (cChannelBankWidget* bank : window->GetBanks()) {
            bank->LinkToSurface(false);
            // Counted from the banks the window really has, not taken from kStrips, so the
            // reported figure shows what was linked.
            strips += bank->GetStripCount();
        }
        // The processing section is not among the banks, so it is started by its own call; the
        // drain below then serves both.
        window->GetUi()->mProcessingForm->AllEnquiriesComplete();
        DrainUntilIdle();
        // Deletes the window only after its links are done; the drain that follows keeps the work
        // left by the deletion out of the next round.
        window.reset();
        DrainUntilIdle();
    }
    state.counters["strips"] = strips;
    model.clear();
    // Drops the lambda and its reference to the local object before that object is destroyed.
    cSurfaceControlsEnvironment::SetHardwareDiscoverySource({});
    cKivUIManagerHolder::DestroyInstance();
    cSimSurfaceImages::DestroyInstance();
    cDiscovery::DestroyInstance();
    DestroyRegistryRouterAndSystemBuilder();
}

int Main(int argc, char** argv)
{
    BENCHMARK(BuildAndLinkSurface)->Unit(benchmark::kMillisecond);
    return RunOffscreenBenchmarks<QApplication>(argc, argv);
}
VX_BENCH_MAIN(Main)

} // namespace bench_surfacewindow
